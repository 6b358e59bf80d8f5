// Material table: built-in rows, user materials of block MALI, lookups.
#include "model/Material.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "model/Blocklisten.h"
#include "model/Token_hilfen.h"
#include "model/Zerleger.h"

Materialsatz MatAktuell;

namespace {

struct Zeile_eingebaut {
  int Nr;
  char Art;
  const char *Name;
  double w[10];  // the row's numbers after the name
};

// Steel and aluminium: E, G, G2, weight, fy, (360/510), Gamma.
// Timber: E, G, G2, weight, bending, tension, compression, shear, torsion, exponent.
// Old concrete: E, strength, Tau02, Tau03, Tau012. New concrete: E, fck.
const Zeile_eingebaut Tabelle[] = {
    {1, 'S', "S-235", {210000, 81000, 81000, 78.5, 240, 360, 1.1}},
    {2, 'S', "S-355", {210000, 81000, 81000, 78.5, 360, 510, 1.1}},
    {3, 'S', "ST-37", {210000, 81000, 81000, 78.5, 240, 360, 1.71}},
    {4, 'S', "ST-52", {210000, 81000, 81000, 78.5, 360, 510, 1.71}},
    {5, 'M', "AL", {70000, 27000, 27000, 27.0}},
    {10, 'H', "NH-S7", {8000, 500, 330, 6.0, 7.0, 0.000001, 6.0, 0.9, 0.000001, 2}},
    {11, 'H', "NH-S10", {10000, 500, 330, 6.0, 10.0, 7, 8.5, 0.9, 1, 2}},
    {12, 'H', "NH-S13", {10500, 500, 330, 6.0, 13.0, 9, 11.0, 0.9, 1, 2}},
    {13, 'H', "NH-M7", {8000, 500, 330, 6.0, 7.0, 0.000001, 6.0, 0.9, 0.000001, 2}},
    {14, 'H', "NH-M10", {10000, 500, 330, 6.0, 10.0, 7, 8.5, 0.9, 1, 2}},
    {15, 'H', "NH-M13", {11500, 550, 360, 6.0, 15.0, 10, 11.0, 1.0, 1, 2}},
    {16, 'H', "NH-M17", {12500, 600, 400, 6.0, 17.0, 12, 12.0, 1.0, 1, 2}},
    {17, 'H', "LH-A", {12500, 1000, 660, 8.0, 11.0, 10.0, 10.0, 1.0, 1.6, 1}},
    {18, 'H', "LH-B", {13000, 1000, 660, 8.0, 17.0, 10.0, 13.0, 1.4, 1.6, 1}},
    {19, 'H', "LH-C", {17000, 1000, 660, 8.0, 25.0, 15.0, 20.0, 2.0, 2.0, 1}},
    {20, 'H', "BS-11", {11000, 550, 550, 5.0, 11.0, 8.5, 8.5, 1.2, 1.6, 2}},
    {21, 'H', "BS-14", {11000, 600, 600, 5.0, 14.0, 10.5, 11.0, 1.2, 1.6, 2}},
    {22, 'H', "BS-16", {12000, 650, 650, 5.0, 16.0, 11.0, 11.5, 1.3, 1.6, 2}},
    {23, 'H', "BS-18", {13000, 700, 700, 5.0, 18.0, 13.0, 13.0, 1.3, 1.6, 2}},
    {30, 'B', "B-15", {26000, 10.5, 1.2, 2.0, 0.35}},
    {31, 'B', "B-25", {30000, 17.5, 1.8, 3.0, 0.50}},
    {32, 'B', "B-35", {34000, 23.0, 2.4, 4.0, 0.60}},
    {33, 'B', "B-45", {37000, 27.0, 2.7, 4.5, 0.70}},
    {34, 'B', "B-55", {39000, 30.0, 3.0, 5.0, 0.80}},
    {35, 'B', "B-15/420", {26000, 10.5, 1.2, 2.0, 0.35}},
    {36, 'B', "B-25/420", {30000, 17.5, 1.8, 3.0, 0.50}},
    {37, 'B', "B-35/420", {34000, 23.0, 2.4, 4.0, 0.60}},
    {38, 'B', "B-45/420", {37000, 27.0, 2.7, 4.5, 0.70}},
    {39, 'B', "B-55/420", {39000, 30.0, 3.0, 5.0, 0.80}},
    {40, 'C', "C-16", {27400, 16}},
    {41, 'C', "C-20", {28800, 20}},
    {42, 'C', "C-25", {30500, 25}},
    {43, 'C', "C-30", {31900, 30}},
    {44, 'C', "C-35", {33300, 35}},
    {45, 'C', "C-40", {34500, 40}},
    {46, 'C', "C-45", {35700, 45}},
    {47, 'C', "C-50", {36800, 50}},
    {48, 'C', "C-55", {37800, 55}},
    {49, 'C', "C-60", {38800, 60}},
    {50, 'C', "C-70", {40600, 70}},
    {51, 'C', "C-80", {42300, 80}},
    {52, 'C', "C-90", {43800, 90}},
    {53, 'C', "C-100", {45200, 100}},
    {60, 'H', "C-24", {11000, 690, 690, 3.5, 24, 14, 21, 2.0, 2.0, 2}},
    {61, 'H', "C-30", {12000, 750, 750, 3.8, 30, 18, 23, 2.0, 2.0, 2}},
};

const Zeile_eingebaut *eingebaut(int Nr) {
  for (const Zeile_eingebaut &z : Tabelle)
    if (z.Nr == Nr) return &z;
  return nullptr;
}

// The MALI lines in order, without fault marks. Every line takes a number, comment and
// assignment lines too: stored inputs name their materials by these numbers.
std::vector<std::string> MALI_Zeilen() {
  std::vector<std::string> r;
  for (const std::string &s : ListeMALI) {
    std::string t = s;
    while (t.rfind("??: ", 0) == 0) t.erase(0, 4);
    r.push_back(t);
  }
  return r;
}

std::string erstes_Wort(std::string s) {
  Gross_schreiben(s);
  const size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const size_t e = s.find_first_of(" \t\r\n", a);
  return s.substr(a, e == std::string::npos ? std::string::npos : e - a);
}

// A plain whole number of a name ("3", "101"), else -1.
int als_Nummer(const std::string &Name) {
  if (Name.empty() || Name.size() > 6) return -1;
  for (char c : Name)
    if (c < '0' || c > '9') return -1;
  return std::atoi(Name.c_str());
}

}  // namespace

int Material_holen(int Nummer, Materialsatz &Satz) {
  Satz = Materialsatz();  // no field of an earlier material may stay
  double w[11] = {};
  if (Nummer >= 100) {
    const std::vector<std::string> z = MALI_Zeilen();
    const size_t k = static_cast<size_t>(Nummer - 100);
    if (k >= z.size()) {
      ListeMeldung.push_back("Fehler in der Liste der Stab-Materialien");
      return 0;
    }
    std::string Text = z[k];
    Gross_schreiben(Text);
    Tok_Werte tw{};
    Tok_Texte tt;
    Tok_Arten ta{};
    Zeile_zerlegen(Text, " \n", tw, tt, ta);
    Satz.Art = 'E';
    Satz.Name = tt[1].substr(0, 37);
    for (int i = 2; i <= 5; ++i) w[i - 1] = static_cast<int>(tw[0]) >= i ? tw[i] : 0.0;
    Satz.E = w[1] * 1000.0;
    Satz.G = w[2] * 1000.0;
    Satz.G2 = w[3] * 1000.0;
    Satz.Gewicht = w[4];
    return 1;
  }
  const Zeile_eingebaut *z = eingebaut(Nummer);
  if (!z) return 0;
  for (int i = 0; i < 10; ++i) w[i + 1] = z->w[i];
  Satz.Art = z->Art;
  if (Nummer == 60 || Nummer == 61) Satz.Kennung = 'C';
  Satz.Name = z->Name;
  Satz.E = w[1] * 1000.0;
  Satz.G = w[2] * 1000.0;
  Satz.G2 = w[3] * 1000.0;
  Satz.Gewicht = w[4];
  switch (Satz.Art) {
    case 'S':
    case 'M':
      Satz.Festigkeit = w[5];
      Satz.Gamma = w[7];
      if (Satz.Gamma != 0.0) {
        Satz.zul_Biegung = Satz.zul_Zug = Satz.zul_Druck = w[5] / w[7];
        Satz.zul_Schub = Satz.zul_Torsion = w[5] / w[7] / std::sqrt(3.0);
      }
      if (Nummer == 3)
        Satz.zul_Biegung = Satz.zul_Zug = Satz.zul_Druck = 140, Satz.zul_Schub = Satz.zul_Torsion = 92;
      if (Nummer == 4)
        Satz.zul_Biegung = Satz.zul_Zug = Satz.zul_Druck = 180, Satz.zul_Schub = Satz.zul_Torsion = 139;
      break;
    case 'H':
      Satz.zul_Biegung = w[5];
      Satz.zul_Zug = w[6];
      Satz.zul_Druck = w[7];
      Satz.zul_Schub = w[8];
      Satz.zul_Torsion = w[9];
      Satz.Exponent = w[10];
      break;
    case 'B':
      Satz.G = Satz.G2 = Satz.E / 2.4;
      Satz.Gewicht = 25.0;
      Satz.Festigkeit = w[2];
      Satz.Tau02 = w[3];
      Satz.Tau03 = w[4];
      Satz.Tau012 = w[5];
      break;
    case 'C':
      Satz.G = Satz.G2 = Satz.E / 2.4;
      Satz.Festigkeit = w[2];
      Satz.Gewicht = 25.0;
      break;
  }
  return 1;
}

int Materialnummer_bestimmen(const std::string &Eingabe) {
  std::string Name = Eingabe;
  Gross_schreiben(Name);
  const std::vector<std::string> mali = MALI_Zeilen();
  // The user's own materials first, by their exact name: a name that merely contains
  // a built-in word ("STAHL2", "ALU-X") stays the user's.
  for (size_t k = 0; k < mali.size(); ++k)
    if (erstes_Wort(mali[k]) == Name) return 100 + static_cast<int>(k);
  const int Nr = als_Nummer(Name);
  if (Nr >= 0) {
    if ((Nr >= 1 && eingebaut(Nr)) || (Nr >= 100 && static_cast<size_t>(Nr - 100) < mali.size())) return Nr;
  }
  static const std::pair<const char *, int> Woerter[] = {
      {"S-235", 1},     {"S-355", 2},     {"ST-37", 3},     {"ST-52", 4},     {"ST", 3},
      {"AL", 5},        {"NH-S7", 10},    {"NH-S10", 11},   {"NH-S13", 12},   {"NH-M7", 13},
      {"NH-M10", 14},   {"NH-M13", 15},   {"NH-M17", 16},   {"NH", 11},       {"LH-A", 17},
      {"LH-B", 18},     {"LH-C", 19},     {"BS-11", 20},    {"BS-14", 21},    {"BS-16", 22},
      {"BS-18", 23},    {"B-15/420", 35}, {"B-25/420", 36}, {"B-35/420", 37}, {"B-45/420", 38},
      {"B-55/420", 39}, {"B-15", 30},     {"B-25", 31},     {"B-35", 32},     {"B-45", 33},
      {"B-55", 34},     {"C-16", 40},     {"C-20", 41},     {"C-25", 42},     {"C-30", 43},
      {"C-35", 44},     {"C-40", 45},     {"C-45", 46},     {"C-50", 47},     {"C-55", 48},
      {"C-60", 49},     {"C-70", 50},     {"C-80", 51},     {"C-90", 52},     {"C-100", 53},
      {"C-24", 60},
  };
  // The shorter built-in words are aliases of the family ("STAHL" steel, "ALU"
  // aluminium, "NH" softwood); the longer names are tested before them.
  for (const auto &[Wort, Nummer] : Woerter)
    if (Name.find(Wort) != std::string::npos) return Nummer;
  // A MALI name that begins with the given name ("HOLZ" finds "HOLZ1").
  for (size_t k = 0; k < mali.size(); ++k)
    if (!Name.empty() && erstes_Wort(mali[k]).rfind(Name, 0) == 0) return 100 + static_cast<int>(k);
  ListeMeldung.push_back("Fehler in der Materialliste");
  return 0;
}

// The values are read here as Material_holen will read them, so that a slip ('21O000',
// '78.5kN') is named with its line instead of giving a material of another stiffness.
int MALI_lesen() {
  const int n = Tok_n();
  if (n < 2) return 0;
  for (int k = 2; k <= std::min(n, 5); ++k) Tok_T(k);
  if (!Wertfehler_gelesen.empty()) return 0;
  if (!(Tok_T(2) > 0) || Tok_T(2) > Eingabewert_max)
    return Zeile_abweisen(
        Text_formatiert("E-Modul %g N/mm² nicht möglich (0 < E <= %g)", Tok_T(2), Eingabewert_max));
  for (int k = 3; k <= std::min(n, 5); ++k)
    if (Tok_T(k) < 0 || Tok_T(k) > Eingabewert_max)
      return Zeile_abweisen(Text_formatiert("Wert %g nicht möglich (0 <= Wert <= %g): %s", Tok_T(k),
                                            Eingabewert_max, Tok_S(k).c_str()));
  return 1;
}
