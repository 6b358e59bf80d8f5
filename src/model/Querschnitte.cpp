// Blocks QULI and STAQ: section rows from shape codes, direct values, rolled-profile
// parts and means of two sections; the section and stiffness factors of the members;
// the colour ranking of the sections by area.
#include "model/Querschnitte.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Formel.h"
#include "model/Kopierzeile.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Profiltabellen.h"
#include "model/Stabtabelle.h"
#include "model/Standardquerschnitte.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

double QuerEinheit = 1.0;

double Querschnittscode(const char *Art) {
  const auto b = [&](int i) { return static_cast<unsigned>(static_cast<unsigned char>(Art[i])); };
  return static_cast<double>((b(0) << 24) | (b(1) << 16) | (unsigned('.') << 8) | unsigned('.'));
}

namespace {
// Section names the QULI lines of the pass in hand defined, with the line of each.
std::map<std::string, std::string> Querschnitt_Zeilen;
}  // namespace

void Querschnitte_zuruecksetzen() {
  QuerEinheit = 1.0;
  Querschnitt_Zeilen.clear();
}

void QULI_Namen_vergessen() { Querschnitt_Zeilen.clear(); }

namespace {

constexpr double Pi = 3.14159265358979323846;
// Rolled-profile and STAQ short-form values come in cm² and cm⁴.
constexpr double cm2 = 1e-4, cm4 = 1e-8;

// Words of the line in hand, 1-based, so that a kind inserted in front can shift them.
struct Worte {
  std::vector<std::string> Text{""};
  std::vector<double> Wert{0.0};
  int n() const { return static_cast<int>(Text.size()) - 1; }
  const std::string &S(int k) const {
    static const std::string leer;
    return k >= 1 && k <= n() ? Text[k] : leer;
  }
  double T(int k) const { return k >= 1 && k <= n() ? Wert[k] : 0.0; }
};

std::string ohne_Leerzeichen(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
  return s;
}

// Opens the next row (growing the table when the lines need more), all zero.
int Querzeile_neu() {
  const int r = nQuer + 1;
  if (r > nQuerAngelegt && !Querzeilen_vergroessern(std::max(r, 2 * nQuerAngelegt))) return 0;
  if (!Querzeile_gueltig(r)) return 0;
  nQuer = r;
  for (int k = 0; k <= 6; ++k) QuerWerte[r][k] = 0.0;
  for (int k = 0; k <= 20; ++k) QuerMasse[r][k] = 0.0;
  for (int k = 0; k <= 2; ++k) QuerZusatz[r][k] = 0.0;
  QuerMinusZ[r] = 0;
  QuerName[r].clear();
  QuerMasseNamen[r] = {};
  return r;
}

void Werte_setzen(int r, const Querschnittswerte &q) {
  Querschnittswerte_setzen(r, q.A, q.Ay, q.Az, q.It, q.Iy, q.Iz);
}

Querschnittswerte Werte_der_Zeile(int r) {
  Querschnittswerte q;
  q.A = QuerWerte[r][1], q.Ay = QuerWerte[r][2], q.Az = QuerWerte[r][3];
  q.It = QuerWerte[r][4], q.Iy = QuerWerte[r][5], q.Iz = QuerWerte[r][6];
  return q;
}

Querschnittswerte Profilwerte(const Profilsatz &p) {
  Querschnittswerte q;
  q.A = p.A * cm2, q.Ay = p.Ay * cm2, q.Az = p.Az * cm2;
  q.It = p.It * cm4, q.Iy = p.Iy * cm4, q.Iz = p.Iz * cm4;
  return q;
}

// Edge distances du', do' and the third from words k, k+1, k+2; a missing or
// non-positive du' is a tenth of the governing height h, at least 0.025 m.
void Randabstaende(int r, const Worte &w, int k, double h, bool nur_Null = false) {
  const double E = QuerEinheit;
  double du = w.T(k) * E, d_o = w.T(k + 1) * E, d3 = w.T(k + 2) * E;
  const auto fehlt = [&](double v) { return nur_Null ? v == 0.0 : !(v > 0.0); };
  if (fehlt(du)) du = std::max(h / 10.0, 0.025);
  if (fehlt(d_o)) d_o = du;
  if (!(d3 > 0.0)) d3 = du;
  QuerZusatz[r][1] = du;
  QuerZusatz[r][2] = d_o;
  QuerZusatz[r][0] = d3;
}

// Values of a section named in a mean ("VD") line: an earlier row whose name begins
// with the word, else a rolled profile.
bool Teilquerschnitt(int r, const std::string &Wort, Querschnittswerte &q, std::string &Name) {
  const size_t L = std::min<size_t>(Wort.size(), 8);
  for (int i = 1; i < r; ++i) {
    if (L > 0 && QuerName[i].compare(0, L, Wort, 0, L) == 0) {
      q = Werte_der_Zeile(i);
      Name = QuerName[i];
      return true;
    }
  }
  Profilsatz p;
  p.Name = Wort;
  if (!Profil_suchen(&p)) return false;
  q = Profilwerte(p);
  Name = Wort;
  return true;
}

// The most words a section line of the shape code Art may hold, edge distances included;
// in the order in which QULI_Zeile tells the codes apart. Direct values take those of the
// 3D frame in every type, so that a line serves models of each type.
int QULI_Worte_max(const std::string &Art) {
  const struct {
    const char *Code[2];
    int Worte;
  } Formen[] = {{{"FL", "ST"}, 5},    {{"IN", nullptr}, 8}, {{"PL", nullptr}, 6}, {{"RQ", "SQ"}, 7},
                {{"SR", nullptr}, 7}, {{"DM", nullptr}, 4}, {{"RR", nullptr}, 4}, {{"P8", nullptr}, 5},
                {{"QR", "HP"}, 5},    {{"TR", nullptr}, 8}, {{"PB", "BP"}, 9},    {{"DT", "IB"}, 11},
                {{"VD", nullptr}, 4}};
  for (const auto &F : Formen)
    for (const char *c : F.Code)
      if (c && enthaelt(Art, c)) return F.Worte;
  return Tok_Anzahl_max;
}

int QULI_Zeile(Worte &w) {
  const double E = QuerEinheit, E2 = E * E, E4 = E2 * E2;
  const int r = Querzeile_neu();
  if (!r) return 0;
  QuerName[r] = w.S(1);
  // "RQ1 0.3 0.5" reads as "RQ1 RQ 0.3 0.5".
  const std::string &k2 = w.S(2);
  if (!k2.empty() && k2[0] >= '0' && k2[0] <= '9') {
    w.Text.insert(w.Text.begin() + 2, w.S(1).substr(0, 2));
    w.Wert.insert(w.Wert.begin() + 2, 0.0);
  }
  const int n = w.n();
  const std::string Art = w.S(2);
  // A value too many is not read: it was meant for something, and would be lost unsaid.
  if (n > QULI_Worte_max(Art) && !enthaelt(Eingabezeile_aktuell, ">>") &&
      !enthaelt(Eingabezeile_aktuell, "<<"))
    return Zeile_abweisen(Text_formatiert("Zu viele Werte für den Querschnitt %s: %i, höchstens %i",
                                          Art.c_str(), n - 2, QULI_Worte_max(Art) - 2));
  const auto L = [&](int k) { return w.T(k) * E; };
  double *m = QuerMasse[r];
  Querschnittswerte q;

  if (enthaelt(Art, "FL") || enthaelt(Art, "ST")) {
    const bool Steg = enthaelt(Art, "ST") && !enthaelt(Art, "FL");
    if (n < 3) return 0;
    QuerWerte[r][0] = Querschnittscode("IN");
    Profilsatz p;
    p.Name = w.S(3);
    if (Profil_suchen(&p)) {
      if (Steg && n < 4) return 0;
      q = Steg ? Stegteil_berechnen(p, L(4)) : Flanschteil_berechnen(p);
    } else {
      if (n < (Steg ? 5 : 4)) return 0;
      q = Steg ? Stegteil_frei_berechnen(L(3), L(5)) : Flanschteil_frei_berechnen(L(3), L(4));
    }
    Werte_setzen(r, q);
    return 1;
  }
  if (enthaelt(Art, "IN")) {
    const int mindestens = isFAWE ? 3 : isRAHM ? 6 : 4;
    if (n < mindestens) return 0;
    QuerWerte[r][0] = Querschnittscode("IN");
    q.A = enthaelt(w.S(3), "STAR") ? 1e8 : w.T(3) * E2;
    if (!isFAWE) q.Iy = w.T(4) * E4;
    if (isRAHM) {
      q.Iz = w.T(5) * E4;
      q.It = w.T(6) * E4;
      q.Az = n >= 7 ? w.T(7) * E2 : q.A;
      q.Ay = n >= 8 ? w.T(8) * E2 : q.A;
    } else if (!isFAWE) {
      q.Az = w.T(5) * E2;
      q.It = w.T(6) * E4;
    }
    Werte_setzen(r, q);
    return 1;
  }
  if (enthaelt(Art, "PL")) {
    if (n < 3) return 0;
    QuerWerte[r][0] = Querschnittscode("PL");
    m[1] = 1.0, m[2] = L(3);
    Werte_setzen(r, Rechteckwerte_berechnen(1.0, m[2], 0));
    Randabstaende(r, w, 4, m[2]);
    return 1;
  }
  if (enthaelt(Art, "RQ") || enthaelt(Art, "SQ") || enthaelt(Art, "SR")) {
    if (n < 4) return 0;
    const char *Code = enthaelt(Art, "SR") ? "SR" : enthaelt(Art, "SQ") ? "SQ" : "RQ";
    QuerWerte[r][0] = Querschnittscode(Code);
    m[1] = L(3), m[2] = L(4);
    Werte_setzen(r, Rechteckwerte_berechnen(m[1], m[2], Code[0] == 'S' && Code[1] == 'Q'));
    Randabstaende(r, w, 5, m[2]);
    return 1;
  }
  if (enthaelt(Art, "DM")) {
    if (n < 3) return 0;
    QuerWerte[r][0] = Querschnittscode("DM");
    m[1] = L(3), m[2] = m[1] / 2;
    double As, I, W, S, Wt;
    Rohrquerschnitt_berechnen(m[1], m[2], &q.A, &As, &I, &W, &S, &q.It, &Wt);
    q.Ay = q.Az = As, q.Iy = q.Iz = I;
    Werte_setzen(r, q);
    const double du = w.T(4) * E > 0 ? w.T(4) * E : std::max(m[1] / 10.0, 0.025);
    QuerZusatz[r][0] = QuerZusatz[r][1] = QuerZusatz[r][2] = du;
    return 1;
  }
  if (enthaelt(Art, "RR")) {
    if (n < 4) return 0;
    QuerWerte[r][0] = Querschnittscode("RR");
    m[1] = L(3), m[2] = L(4);
    double As, I, W, S, Wt;
    Rohrquerschnitt_berechnen(m[1], m[2], &q.A, &As, &I, &W, &S, &q.It, &Wt);
    q.Ay = q.Az = As, q.Iy = q.Iz = I;
    Werte_setzen(r, q);
    return 1;
  }
  if (enthaelt(Art, "P8")) {
    if (n < 3) return 0;
    QuerWerte[r][0] = Querschnittscode("P8");
    m[1] = L(3), m[2] = L(4), m[3] = w.T(5) * Pi / 180.0;
    Achteckquerschnitt_berechnen(m[1], m[2], m[3], &q.A, &q.Ay, &q.Az, &q.Iy, &q.Iz, &q.It, &m[4]);
    Werte_setzen(r, q);
    return 1;
  }
  if (enthaelt(Art, "QR") || enthaelt(Art, "HP")) {
    if (n < 4) return 0;
    const bool QR = enthaelt(Art, "QR");
    QuerWerte[r][0] = Querschnittscode(QR ? "QR" : "HP");
    if (QR)
      m[1] = m[2] = L(3), m[3] = L(4);
    else if (n == 4)
      m[1] = m[2] = L(3), m[3] = L(4);
    else
      m[1] = L(3), m[2] = L(4), m[3] = L(5);
    double Wy, Wz, Wt;
    Kastenquerschnitt_berechnen(m[1], m[2], m[3], &q.A, &q.Ay, &q.Az, &q.Iy, &q.Iz, &q.It, &Wy, &Wz, &Wt);
    Werte_setzen(r, q);
    return 1;
  }
  if (enthaelt(Art, "TR")) {
    if (n < 4) return 0;
    QuerWerte[r][0] = Querschnittscode("TR");
    m[1] = L(3), m[2] = L(4), m[3] = L(5);
    Trapezquerschnitt_berechnen(m[1], m[2], m[3], &q.A, &q.Ay, &q.Az, &q.Iy, &q.Iz, &q.It);
    Werte_setzen(r, q);
    Randabstaende(r, w, 6, m[3]);
    return 1;
  }
  if (enthaelt(Art, "PB") || enthaelt(Art, "BP")) {
    if (n < 6) return 0;
    QuerWerte[r][0] = Querschnittscode(enthaelt(Art, "PB") ? "PB" : "BP");
    m[1] = L(3), m[2] = L(4), m[3] = L(5), m[4] = L(6);
    Werte_setzen(r, Plattenbalken_berechnen(m[1], m[2], m[3], m[4]));
    Randabstaende(r, w, 7, m[2]);
    return 1;
  }
  if (enthaelt(Art, "DT") || enthaelt(Art, "IB")) {
    const bool IB = !enthaelt(Art, "DT");
    if (n < (IB ? 8 : 6)) return 0;
    QuerWerte[r][0] = Querschnittscode(IB ? "IB" : "DT");
    m[1] = L(3), m[2] = L(4), m[3] = L(5), m[4] = L(6);
    m[5] = n < 8 ? m[1] : L(7);
    m[6] = n < 8 ? m[2] : L(8);
    Werte_setzen(r, Blechtraeger_berechnen(m[1], m[2], m[3], m[4], m[5], m[6]));
    if (IB) Randabstaende(r, w, 9, m[2] + m[4] + m[6], true);
    return 1;
  }
  if (enthaelt(Art, "VD")) {
    if (n < 4) return 0;
    Querschnittswerte a, b;
    std::string Name1, Name2;
    if (!Teilquerschnitt(r, w.S(3), a, Name1) || !Teilquerschnitt(r, w.S(4), b, Name2)) return 0;
    QuerWerte[r][0] = Querschnittscode("VD");
    QuerMasseNamen[r] = {std::string(), Name1, Name2};
    Werte_setzen(r, Querschnittsmittel_bilden(a, b));
    return 1;
  }
  return 0;
}

// The section row a STAQ word names; a new row for rolled profiles, the "-Z"
// variant, rectangles "b/h" (cm), round bars "D-d" (mm) and rigid sections. 0 when
// the word names nothing.
int Querschnitt_zuordnen(const std::string &Wort) {
  std::string Name = Wort;
  int Flag = 0;
  const size_t Z = Wort.find("-Z");
  if (Z != std::string::npos) Name = Wort.substr(0, Z), Flag = 1;

  int Erste = 0;
  for (int i = 1; i <= nQuer; ++i) {
    if (ohne_Leerzeichen(QuerName[i]) != Name) continue;
    if (QuerMinusZ[i] == Flag) return i;  // also a turned row made by an earlier line
    if (!Erste) Erste = i;
  }
  if (Erste) {
    const int r = Querzeile_neu();
    if (!r) return 0;
    for (int k = 0; k <= 6; ++k) QuerWerte[r][k] = QuerWerte[Erste][k];
    for (int k = 0; k <= 6; ++k) QuerMasse[r][k] = QuerMasse[Erste][k];
    std::swap(QuerWerte[r][5], QuerWerte[r][6]);
    std::swap(QuerWerte[r][2], QuerWerte[r][3]);
    QuerName[r] = QuerName[Erste];
    QuerMinusZ[r] = Flag;
    return r;
  }

  Profilsatz p;
  p.Name = Name;
  if (Profil_suchen(&p)) {
    const int r = Querzeile_neu();
    if (!r) return 0;
    Querschnittswerte q = Profilwerte(p);
    if (Flag) std::swap(q.Iy, q.Iz), std::swap(q.Ay, q.Az);
    Werte_setzen(r, q);
    QuerName[r] = Name;
    QuerMinusZ[r] = Flag;
    return r;
  }

  std::string Vorn, Hinten;
  if (String_teilen(Name, "/", Vorn, Hinten)) {
    double b = 0, h = 0;
    std::string Grund;
    if (!Wert_lesen(Vorn, b, Grund) || !Wert_lesen(Hinten, h, Grund)) return Zeile_abweisen(Grund);
    const int r = Querzeile_neu();
    if (!r) return 0;
    QuerWerte[r][0] = Querschnittscode("RQ");
    const double A = b * h;
    Querschnittswerte q;
    q.A = A * cm2;
    q.Iy = A * h * h / 12 * cm4;
    q.Iz = A * b * b / 12 * cm4;
    q.Ay = q.Az = 5.0 / 6.0 * A * cm2;
    q.It = It_Rechteck_berechnen(b, h) * cm4;
    Werte_setzen(r, q);
    QuerMasse[r][1] = b / 100, QuerMasse[r][2] = h / 100;
    QuerZusatz[r][1] = QuerZusatz[r][2] = h / 1000;
    QuerName[r] = Name;
    QuerMinusZ[r] = Flag;
    return r;
  }
  const size_t D = Name.find("D-");
  if (D != std::string::npos) {
    double d = 0;
    std::string Grund;
    if (!Wert_lesen(Name.substr(D + 2), d, Grund)) return Zeile_abweisen(Grund);
    const int r = Querzeile_neu();
    if (!r) return 0;
    QuerWerte[r][0] = Querschnittscode("DM");
    Querschnittswerte q;
    double I, W, S, Wt, As;
    Rohrquerschnitt_berechnen(d / 10, d / 20, &q.A, &As, &I, &W, &S, &q.It, &Wt);
    q.A *= cm2, q.Ay = q.Az = As * cm2, q.Iy = q.Iz = I * cm4, q.It *= cm4;
    Werte_setzen(r, q);
    QuerMasse[r][1] = d / 1000, QuerMasse[r][2] = d / 2000;
    QuerName[r] = Name;
    return r;
  }
  if (enthaelt(Name, "STARR")) {
    const int r = Querzeile_neu();
    if (!r) return 0;
    QuerWerte[r][0] = Querschnittscode("oo");
    Querschnittswerte_setzen(r, 1e10 * cm2, 1e10 * cm2, 1e10 * cm2, 1e10 * cm4, 1e10 * cm4, 1e10 * cm4);
    QuerName[r] = Name;
    return r;
  }
  return 0;
}

// Members whose section reads "as member k - m" take it now.
void Verweise_aufloesen() {
  for (int k = 1; k <= nStab; ++k)
    if (StabQuer[k] < 0 && k + StabQuer[k] >= 1) StabQuer[k] = StabQuer[k + StabQuer[k]];
}

double *Faktorfeld(const std::string &t1) {
  if (t1 == "EA") return FaktorEA;
  if (t1 == "GZ") return FaktorGA;
  if (t1 == "EI" || t1 == "EY") return FaktorEIy;
  if (t1 == "GT") return FaktorGIt;
  if (t1 == "EZ") return FaktorEIz;
  if (t1 == "GY") return FaktorWeitere;
  return nullptr;
}

}  // namespace

int QULI_lesen() {
  if (nStab == 0 || !bStaebeAngelegt) return 0;
  const int n = Tok_n();
  if (n == 0) return 1;
  const std::string &w1 = Tok_S(1);
  if (enthaelt(w1, "[M]")) return QuerEinheit = 1.0, 1;
  if (enthaelt(w1, "[DM]")) return QuerEinheit = 0.1, 1;
  if (enthaelt(w1, "[CM]")) return QuerEinheit = 0.01, 1;
  if (enthaelt(w1, "[MM]")) return QuerEinheit = 0.001, 1;
  if (n == 1 && !beginnt_mit(w1, "[")) return 0;
  // The values from word 3 on: one that begins as a number and does not evaluate ('30,5',
  // '40cm') is a slip, not the number in front; profile names begin with a letter.
  for (int k = 3; k <= n; ++k) {
    const std::string &t = Tok_S(k);
    const size_t z = t[0] == '+' || t[0] == '-' ? 1 : 0;
    const bool Zahlbeginn = z < t.size() && ((t[z] >= '0' && t[z] <= '9') || t[z] == '.');
    if (Zahlbeginn && !Tok_Wertfehler[k].empty()) {
      Zeilenfehler = Tok_Wertfehler[k];
      return 0;
    }
  }
  // Members find the first section of a name: a second one would be read and never used.
  // The same line met again (a repeated group) defines nothing new.
  const auto Frueher = Querschnitt_Zeilen.find(w1);
  if (Frueher != Querschnitt_Zeilen.end() && Frueher->second != Zeile_wie_geschrieben)
    return Zeile_abweisen("Querschnitt " + w1 + " ist schon definiert (Zeile '" + Frueher->second +
                          "'); ein Name gilt für einen Querschnitt");
  Worte w;
  for (int k = 1; k <= n; ++k) w.Text.push_back(Tok_S(k)), w.Wert.push_back(Tok_T_roh(k));
  if (!QULI_Zeile(w)) return 0;
  if (!beginnt_mit(w1, "[")) Querschnitt_Zeilen.emplace(w1, Zeile_wie_geschrieben);
  return 1;
}

int STAQ_lesen() {
  if (nStab == 0 || !bStaebeAngelegt) return 0;
  const int n = Tok_n();
  if (n == 0) return 1;
  const std::string t1 = Tok_S(1);
  if (double *Feld = Faktorfeld(t1)) {
    if (n < 3) return 0;
    const double f = Tok_T(2);
    for (int t = 3; t <= n; ++t)
      if (!Auswahl_gehen(
              Tok_S(t),
              [&](int m) { return Stab_gueltig(m) ? (Feld[m] = f, true) : Nummer_fehlt("Stab", m); }, nStab))
        return 0;
    bStabFaktoren = 1;
    return 1;
  }
  if (enthaelt(t1, "WIE") || enthaelt(t1, "wie")) {
    if (!Kopierzeile_lesen([](int k, int q) { StabQuer[k] = StabQuer[q]; })) return 0;
    Verweise_aufloesen();
    return 1;
  }
  const int r = Querschnitt_zuordnen(t1);
  if (!r) return 0;
  if (n == 1) {
    for (int m = 1; m <= nStab; ++m) StabQuer[m] = r;
  } else {
    for (int t = 2; t <= n; ++t)
      if (!Auswahl_gehen(
              Tok_S(t),
              [&](int m) { return Stab_gueltig(m) ? (StabQuer[m] = r, true) : Nummer_fehlt("Stab", m); },
              nStab))
        return 0;
  }
  Verweise_aufloesen();
  return 1;
}

void Querschnitte_sortieren() {
  if (!Block_vorhanden[Platz_STAB] || !Block_vorhanden[Platz_STAM] || !Block_vorhanden[Platz_QULI]) return;
  if (!bStaebeAngelegt) return;
  const int N = std::min(nQuer, nQuerAngelegt);
  std::vector<double> Schluessel(N + 1, 0.0);
  for (int m = 1; m <= nStab; ++m) {
    const int q = StabQuer[m];
    if (q >= 1 && q <= N) Schluessel[q] = QuerWerte[q][1] * 1e4;
  }
  std::vector<int> Folge(N);
  for (int i = 0; i < N; ++i) Folge[i] = i + 1;
  std::stable_sort(Folge.begin(), Folge.end(), [&](int a, int b) { return Schluessel[a] > Schluessel[b]; });
  std::vector<int> Rang(N + 1, 0);
  for (int i = 0; i < N; ++i) Rang[Folge[i]] = i + 1;
  for (int m = 1; m <= nStab; ++m) {
    const int q = StabQuer[m];
    if (StabFarbe[m] == 0 && q >= 1 && q <= N) StabFarbe[m] = Rang[q];
  }
}
