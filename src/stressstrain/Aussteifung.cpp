// Bracing walls: list reading, slab stiffness, stiffness centre, principal axes, wall
// forces with their appendix printout, and the little-endian result file.
#include "stressstrain/Aussteifung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Matrizen.h"
#include "model/Zerleger.h"

// Distributes loads and an imposed strain of a rigid floor slab to its bracing walls and stores
// the result. Aussteifungsliste_lesen turns text lines into walls, loads and strain;
// Aussteifung_rechnen builds a 3x3 stiffness from them, solves for the slab's movement (u, v,
// rotation) and derives each wall's forces, the stiffness centre and the principal axes.
// AussteifungErg_schreiben and AussteifungErg_lesen carry the result record through a binary file
// whose field order both must share. Matrices and result vectors are used from index 1. The two
// globals here are touched in this code only by Aussteifung_zuruecksetzen.
Aussteifung_Ergebnis Aussteifung_Stand;
int nScheiben = 0;

namespace {

// A force column nine wide: "%9.2lf" from 0.1 up; a smaller force (walls with stiffnesses
// of order 1) in the same width with three significant digits, never as 0.00.
std::string Kraftspalte(double Q) {
  // Zero keeps the fixed form, 0.00; 0.05 becomes 5.00E-02, padded to nine places.
  char t[40];
  const double a = std::fabs(Q);
  std::snprintf(t, sizeof t, a == 0 || a >= 0.1 ? "%9.2lf" : "%9.2E", Q);
  return t;
}

constexpr double Grad_zu_Rad = 0.017453292519943295;
constexpr double Pi = 3.14159265358979323846;
constexpr double Halbes_Pi = Pi / 2;

// Below this relative size a determinant counts as zero: the walls do not hold the slab.
constexpr double Singulaer_relativ = 1e-10;

// The part of the list being read; a keyword line switches it, and it holds until the next
// keyword.
enum class Block { keiner, Scheiben, Lasten, Zwang, Text };

bool leer(const std::string &s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

// Entries without stiffness are outline points: they stay in the list and the result, but get no
// forces.
bool Steifigkeit(const Scheibe &s) { return s.k1 != 0.0 || s.k2 != 0.0; }

void Regel(FILE *f, char c) { Trennlinie_drucken(f, 72, c); }

void Steifigkeit_drucken(FILE *f, const double S[4][4]) {
  if (!f) return;
  std::fprintf(f, "//\n");
  for (int i = 1; i <= 3; ++i) std::fprintf(f, "%12.1lf   %12.1lf   %12.1lf\n", S[i][1], S[i][2], S[i][3]);
  std::fprintf(f, "//\n");
}

// Relative size of the determinant against the product of the diagonal (SPD bound).
bool singulaer(const double S[4][4]) {
  // The stiffness matrix has no negative eigenvalues, so its determinant lies between 0 and this
  // product and the ratio does not depend on the units. The negated comparison also catches NaN.
  // If all walls run along x, S[2][2] is 0 and the slab counts as not held.
  const double Diagonale = std::fabs(S[1][1] * S[2][2] * S[3][3]);
  return !(Diagonale > 0.0) || std::fabs(Determinante3_Feld(S)) <= Singulaer_relativ * Diagonale;
}

// Name slot of the result file: the name's bytes up to 8, cut between characters.
std::array<char, 8> Namensfeld(const std::string &Name) {
  // Unused bytes stay 0. Whole characters are dropped from the end: four characters of three bytes
  // each (12 bytes) shrink to two (6 bytes), as three would still need 9.
  std::array<char, 8> f{};
  std::string s = Name;
  while (s.size() > f.size()) s = UTF8_anfang(s, Zeichen_zaehlen(s) - 1);
  std::copy(s.begin(), s.end(), f.begin());
  return f;
}

std::string Name_aus(const std::array<char, 8> &f) {
  // A name that fills all 8 bytes has no closing zero, hence the bounded length.
  return std::string(f.data(), strnlen(f.data(), f.size()));
}

// Little-endian field writer and reader of the result file.
void Int32_anhaengen(std::string &b, std::int32_t v) {
  // Shifting an unsigned value gives the same bytes on every machine: 258 is written as 02 01 00
  // 00.
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
void Double_anhaengen(std::string &b, double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}
std::int32_t Int32_aus(const unsigned char *p) {
  return static_cast<std::int32_t>(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                                   std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24);
}
double Double_aus(const unsigned char *p) {
  std::uint64_t u = 0;
  // Starts at the highest byte, which stands last in the file.
  for (int i = 7; i >= 0; --i) u = u << 8 | p[i];
  double v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

// 28 bytes are the count (4) and three doubles; each of the n + 1 slots takes 8 bytes of name and
// 11 doubles, 96 in all; 256 bytes are two 4x4 matrices. Four walls give 28 + 480 + 256 = 764.
long long Dateigroesse(long long n) { return 28 + 96 * (n + 1) + 256; }

}  // namespace

// Sizes every vector to Anzahl + 1 and clears old contents. Walls use 1 to n; slot 0 stays empty
// but is written to the file too.
void Aussteifung_Ergebnis::anlegen(int Anzahl) {
  n = Anzahl;
  const auto m = static_cast<size_t>(Anzahl + 1);
  Name.assign(m, {});
  for (std::vector<double> *v : {&x, &y, &k1, &k2, &alpha}) v->assign(m, 0.0);
  for (int c = 0; c < 3; ++c) {
    Q1[c].assign(m, 0.0);
    Q2[c].assign(m, 0.0);
  }
}

// Shows each block of the list format: walls as name, x, y, k1, k2 and angle in degrees, loads as
// Fx, Fy and Mz, then the strain.
std::vector<std::string> Aussteifung_Beispiel() {
  return {"TEXT",
          "Beispiel: Bautabellen 9.Aufl. Seite 5.25",
          "ELEM",
          "W1  -0.34  5.00  49.00  1.03  90.",
          "W2   7.85  9.85   3.58  3.58  90.",
          "W3  39.85  8.00   1.60  0.    90.",
          "W4  38.00  0.15   1.60  0.     0.",
          "LAST",
          "  0  219.22  3039.",
          "0.  0.  0.",
          "ZWANG",
          " -30.E-5"};
}

// Returns 1 when the list was read, 0 with the line number and reason in Fehler. The list is
// cleared first, so after a failure it holds only what was read before the bad line.
int Aussteifungsliste_lesen(const std::vector<std::string> &Zeilen, Aussteifungsliste &Liste,
                            std::string &Fehler) {
  Liste = Aussteifungsliste();
  Fehler.clear();
  int Tiefe = 0, Lastzeilen = 0;
  Block b = Block::keiner;
  std::string Puffer;
  auto falsch = [&](size_t i, const std::string &Grund) {
    Fehler = "Aussteifungsliste prüfen\nZeile " + std::to_string(i + 1) + ": " + Grund;
    return 0;
  };
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    if (leer(Zeilen[i]) || Zeile_ueberspringen(Tiefe, Zeilen[i], Puffer) != 0) continue;
    const int nTok = static_cast<int>(Tok_Wert[0]);
    if (nTok >= 1) {
      const std::string &w = Tok_Text[1];
      static const std::pair<const char *, Block> Stichworte[] = {
          {"ELEM", Block::Scheiben}, {"LAST", Block::Lasten}, {"ZWAN", Block::Zwang}, {"TEXT", Block::Text}};
      // A keyword counts anywhere in the first word, so "ZWANG" matches "ZWAN". This also holds
      // inside the text block: a text line whose first word contains a keyword ends that block.
      const auto *k = std::find_if(std::begin(Stichworte), std::end(Stichworte),
                                   [&w](const auto &s) { return w.find(s.first) != std::string::npos; });
      if (k != std::end(Stichworte)) {
        b = k->second;
        continue;
      }
      if (w.find("ENDE") != std::string::npos) break;
    }
    // Lines before the first keyword are ignored.
    if (b == Block::keiner) continue;
    if (b == Block::Text) {
      Liste.Texte.push_back(Puffer);
      continue;
    }
    // Comes after the text block has been dealt with, so this check applies only to lines read as
    // numbers.
    if (!Zeilenfehler.empty()) return falsch(i, Zeilenfehler);
    const auto T = [](int k) { return Tok_Wert[k]; };
    if (b == Block::Scheiben) {
      if (nTok == 6) {
        Scheibe s;
        s.Name = UTF8_anfang(Tok_Text[1], 4);
        s.x = T(2);
        s.y = T(3);
        s.k1 = T(4);
        s.k2 = T(5);
        s.alpha = T(6) * Grad_zu_Rad;
        Liste.Scheiben.push_back(s);
      } else if (nTok == 4) {
        Scheibe a, e;
        a.x = T(1);
        a.y = T(2);
        e.x = T(3);
        e.y = T(4);
        Liste.Scheiben.push_back(a);
        Liste.Scheiben.push_back(e);
      } else if (nTok != 1) {
        // Not a wall and not an outline pair: an empty entry at the origin.
        Liste.Scheiben.push_back(Scheibe());
      }
    } else if (b == Block::Lasten) {
      if (nTok < 1) return falsch(i, "Lastzeile ohne Werte");
      // Only the first two load lines are used; further ones are counted and skipped.
      const int k = ++Lastzeilen;
      if (k > 2) continue;
      double *r = Liste.L[k];
      r[1] = T(1);
      if (nTok > 1) r[2] = T(2);
      if (nTok > 2) r[3] = T(3);
      // The fourth value is the factor that turns a wall's force into its moment. If it is
      // missing, the line takes over that of the line before: with 3.5 in the first line, a second
      // line of three values also gets 3.5.
      r[0] = nTok > 3 ? T(4) : Liste.L[k - 1][0];
    } else if (b == Block::Zwang) {
      if (nTok > 0) Liste.epsZw = T(1);
    }
  }
  return 1;
}

// Stiffness of one wall direction about the origin: k times the outer product of (cos a, sin a,
// lever arm). The lever arm follows from u = uo - phi*y and v = vo + phi*x. For x = 2, a = 90° and
// k = 10 the vector is (0, 1, 2), giving K[2][2] = 10, K[2][3] = 20 and K[3][3] = 40.
void Scheibensteifigkeit_berechnen(double x, double y, double a, double k, double K[4][4]) {
  const double v[4] = {0.0, std::cos(a), std::sin(a), x * std::sin(a) - y * std::cos(a)};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) K[i][j] = k * v[i] * v[j];
}

void Gesamtsteifigkeit_aufstellen(const std::vector<Scheibe> &Scheiben, double S[4][4], FILE *Liste) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) S[i][j] = 0.0;
  double K[4][4] = {};
  for (const Scheibe &s : Scheiben) {
    // Each wall acts in two directions: k1 along alpha, k2 at right angles to it.
    for (int r = 0; r < 2; ++r) {
      Scheibensteifigkeit_berechnen(s.x, s.y, s.alpha + r * Halbes_Pi, r == 0 ? s.k1 : s.k2, K);
      for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) S[i][j] += K[i][j];
    }
  }
  Steifigkeit_drucken(Liste, S);
}

// Returns 0 with Fehler set, and before printing or touching E, when the walls do not hold the
// slab. The steps depend on their order: forces are computed from the input coordinates, and only
// then are the walls moved to the centre and turned.
int Aussteifung_rechnen(Aussteifungsliste &Liste, FILE *f, Aussteifung_Ergebnis &E, std::string &Fehler) {
  Fehler.clear();
  // A copy, because the walls are shifted and turned below while the caller's list keeps its
  // coordinates.
  std::vector<Scheibe> W = Liste.Scheiben;
  const int n = static_cast<int>(W.size());
  // A reference, so the strain loads worked out in row 3 also end up in the caller's list.
  double(&L)[4][4] = Liste.L;
  const double eps = Liste.epsZw;

  // Loads that hold the slab while the walls resist the free strain u = eps x, v = eps y.
  L[3][0] = L[3][1] = L[3][2] = L[3][3] = 0.0;
  if (eps != 0.0) {
    double K[4][4] = {};
    for (const Scheibe &s : W) {
      if (!Steifigkeit(s)) continue;
      for (int r = 0; r < 2; ++r) {
        Scheibensteifigkeit_berechnen(s.x, s.y, s.alpha + r * Halbes_Pi, r == 0 ? s.k1 : s.k2, K);
        const double u[4] = {0.0, eps * s.x, eps * s.y, 0.0};
        double w[4] = {};
        for (int i = 1; i <= 3; ++i)
          for (int j = 1; j <= 3; ++j) w[i] += K[i][j] * u[j];
        // The minus sign makes S*U plus the forces of the free strain zero, so in the strain case
        // the wall forces balance among themselves without an outer load.
        L[3][1] -= w[1];
        L[3][2] -= w[2];
        L[3][3] -= w[2] * s.x - w[1] * s.y;
      }
    }
  }

  double S[4][4];
  Gesamtsteifigkeit_aufstellen(W, S, nullptr);
  // Negative determinant of the part for pure displacement. It divides the centre coordinates
  // further down, so it is checked here along with the whole matrix.
  const double D = S[1][2] * S[2][1] - S[1][1] * S[2][2];
  if (singulaer(S) || !(std::fabs(D) > Singulaer_relativ * std::fabs(S[1][1] * S[2][2]))) {
    Fehler =
        "Die Wände halten die Deckenscheibe nicht (Verschiebung oder Drehung frei, z. B. alle Wände "
        "parallel oder auf einen Punkt gerichtet).\nEs wird nichts berechnet.";
    return 0;
  }

  for (const std::string &t : Liste.Texte) {
    Regel(f, '~');
    if (f) std::fprintf(f, "%s\n", t.c_str());
  }
  Steifigkeit_drucken(f, S);

  double U[4][4] = {};
  for (int c = 1; c <= 3; ++c)
    if (c < 3 || eps != 0.0) GlSystem3_Feld(nullptr, S, L[c], U[c]);

  auto P = [f](const char *Format, auto... a) {
    if (f) std::fprintf(f, Format, a...);
  };
  // A. wall data
  Regel(f, '-');
  P("%-72s\n", "Scheiben-Daten");
  P("  Nr.   x-M      y-M         k1             k2           Alpha \n");
  Regel(f, '.');
  for (const Scheibe &s : W)
    if (Steifigkeit(s))
      P("%4s %8.3lf %8.3lf   %.4E    %.4E   %8.2lf \n", s.Name.c_str(), s.x, s.y, s.k1, s.k2,
        s.alpha * 180.0 / Pi);
  // B. loads
  Regel(f, '-');
  P("Last-Daten      LF1                  LF2                 Zwang\n");
  Regel(f, '.');
  P("            Fx =%9.2lf        Fx =%9.2lf                       \n", L[1][1], L[2][1]);
  P("            Fy =%9.2lf        Fy =%9.2lf         epsZw =%8.5lf \n", L[1][2], L[2][2], eps);
  P("            Mz =%9.2lf        Mz =%9.2lf                       \n", L[1][3], L[2][3]);
  // C. displacements at the input origin
  Regel(f, '~');
  P("Verformungen im Nullpunkt der Eingabe \n");
  P("                LF1                  LF2                 Zwang\n");
  Regel(f, '.');
  P("            uo =%+.4E     uo =%+.4E      uo =%+.4E\n", U[1][1], U[2][1], U[3][1]);
  P("            vo =%+.4E     vo =%+.4E      vo =%+.4E\n", U[1][2], U[2][2], U[3][2]);
  P("            phi=%+.4E     phi=%+.4E      phi=%+.4E\n", U[1][3], U[2][3], U[3][3]);
  Regel(f, '.');
  P("Hinweis 1:  Bei den Verformungen ist gegebenenfalls noch der \n");
  P("            Faktor (k-Eingabe/k-wirklich) zu berücksichtigen.\n");
  P("        2:  Für die Verf. eines beliebigen Punktes der Deckenscheibe\n");
  P("            gilt bei Lasteinwirkung:\n");
  P("                [u = uo - phi*y]            [v = vo + phi*x]\n");
  P("            und bei Zwangeinwirkung\n");
  P("                [u = uo - phi*y + epsZw*x]  [v = vo + phi*x +  epsZw*y]\n");
  // D. stiffness centre: the point about which a force causes no rotation
  const double xM = (S[1][3] * S[2][1] - S[1][1] * S[2][3]) / D;
  const double yM = (S[1][3] * S[2][2] - S[1][2] * S[2][3]) / D;
  // E. wall forces
  E.anlegen(n);
  Regel(f, '~');
  P("Kraftgrößen     LF1                  LF2                 Zwang\n");
  P("  Nr.       Q         M          Q         M          Q         M       \n");
  Regel(f, '.');
  for (int i = 1; i <= n; ++i) {
    const Scheibe &s = W[i - 1];
    E.Name[i] = Namensfeld(s.Name);
    E.x[i] = s.x;
    E.y[i] = s.y;
    E.k1[i] = s.k1;
    E.k2[i] = s.k2;
    E.alpha[i] = s.alpha;
    // The coordinates are already stored at this point, so outline points reach the result with
    // zero forces.
    if (!Steifigkeit(s)) continue;
    for (int r = 0; r < 2; ++r) {
      const double a = s.alpha + r * Halbes_Pi, k = r == 0 ? s.k1 : s.k2;
      const double c = std::cos(a), sn = std::sin(a), rr = s.x * sn - s.y * c;
      double Q[4];
      // The bracket is the slab's displacement at the wall along direction a; times k it gives the
      // force.
      for (int lf = 1; lf <= 2; ++lf) Q[lf] = k * (U[lf][1] * c + U[lf][2] * sn + U[lf][3] * rr);
      // The strain case adds the free strain to the solved movement, matching the loads built from
      // it above.
      Q[3] = k * ((U[3][1] + eps * s.x) * c + (U[3][2] + eps * s.y) * sn + U[3][3] * rr);
      std::vector<double> *Ziel = r == 0 ? E.Q1 : E.Q2;
      for (int lf = 1; lf <= 3; ++lf) Ziel[lf - 1][i] = Q[lf];
      if (r == 0)
        P("%4s-1", s.Name.c_str());
      else
        P("    -2");
      // Moments are only printed, as force times the load case's factor; the strain case prints 0.
      P("%s %s  %s %s  %s %s \n", Kraftspalte(Q[1]).c_str(), Kraftspalte(Q[1] * L[1][0]).c_str(),
        Kraftspalte(Q[2]).c_str(), Kraftspalte(Q[2] * L[2][0]).c_str(), Kraftspalte(Q[3]).c_str(),
        Kraftspalte(0.0).c_str());
    }
  }
  // F. origin to M
  for (Scheibe &s : W) {
    s.x -= xM;
    s.y -= yM;
  }
  Gesamtsteifigkeit_aufstellen(W, S, f);
  // G. principal axes
  const double th = 0.5 * std::atan2(-S[1][2], (S[1][1] - S[2][2]) / 2.0);
  for (Scheibe &s : W) {
    const double x = s.x * std::cos(th) - s.y * std::sin(th);
    const double y = s.x * std::sin(th) + s.y * std::cos(th);
    s.x = x;
    s.y = y;
    s.alpha += th;
  }
  Gesamtsteifigkeit_aufstellen(W, S, f);
  // H. centre, principal stiffnesses
  Regel(f, '-');
  P("Schubmittelpunkt M bzw. Lage der Hauptachsen:\n");
  P("xM = %-9.2lf       yM  = %-9.2lf       al[°]= %-9.2lf\n", xM, yM, th * 180.0 / Pi);
  Regel(f, '-');
  P("Hauptachsen-Steifigkeiten:\n");
  P("K-I= %-.4E     K-II= %-.4E     K-phi= %-.4E   \n", S[1][1], S[2][2], S[3][3]);
  Regel(f, '~');
  if (f) std::fflush(f);
  // I. result record
  E.xM = xM;
  E.yM = yM;
  E.Winkel = th;
  for (int c = 0; c < 4; ++c)
    for (int j = 0; j < 4; ++j) {
      E.L[c][j] = L[c][j];
      E.U[c][j] = c == 0 ? 0.0 : U[c][j];
    }
  // Row 0 of U belongs to no load case and carries the centre and the angle.
  E.U[0][1] = xM;
  E.U[0][2] = yM;
  E.U[0][3] = th;
  // Replaces the copied moment factor by the sum of the absolute loads, which is 0 exactly when
  // the load case is empty: 0, 219.22 and 3039 give 3258.22. It has to follow the copy loop, which
  // would overwrite it.
  for (int c = 1; c <= 2; ++c) E.L[c][0] = std::fabs(L[c][1]) + std::fabs(L[c][2]) + std::fabs(L[c][3]);
  E.L[3][0] = eps;
  E.L[0][0] = E.L[0][1] = E.L[0][2] = E.L[0][3] = 0.0;
  return 1;
}

// Collects the whole file in memory and writes it in one go; returns 1 on success, otherwise 0.
int AussteifungErg_schreiben(const std::filesystem::path &Pfad, const Aussteifung_Ergebnis &E) {
  std::string b;
  b.reserve(static_cast<size_t>(Dateigroesse(E.n)));
  Int32_anhaengen(b, E.n);
  for (double v : {E.xM, E.yM, E.Winkel}) Double_anhaengen(b, v);
  for (const auto &f : E.Name) b.append(f.data(), f.size());
  for (const std::vector<double> *v :
       {&E.x, &E.y, &E.k1, &E.k2, &E.alpha, &E.Q1[0], &E.Q1[1], &E.Q1[2], &E.Q2[0], &E.Q2[1], &E.Q2[2]})
    for (double d : *v) Double_anhaengen(b, d);
  for (const auto *M : {&E.L, &E.U})
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) Double_anhaengen(b, (*M)[i][j]);
  // Vectors that do not fit E.n are refused before the file is opened, so an existing file is left
  // as it is.
  if (static_cast<long long>(b.size()) != Dateigroesse(E.n)) return 0;
  FILE *f = Arbeitsdatei_oeffnen(Pfad, "w");
  if (!f) return 0;
  const bool gut = std::fwrite(b.data(), 1, b.size(), f) == b.size() && std::fflush(f) == 0;
  // fclose stands first so that the file is closed even when writing failed; its own result counts
  // too, as buffered data may fail only then.
  return std::fclose(f) == 0 && gut ? 1 : 0;
}

// Returns 1 and fills E, or returns 0 with the reason in Grund and leaves E unchanged.
int AussteifungErg_lesen(const std::filesystem::path &Pfad, Aussteifung_Ergebnis &E, std::string &Grund) {
  std::ifstream in(Pfad, std::ios::binary);
  if (!in) {
    Grund = "Datei nicht lesbar";
    return 0;
  }
  unsigned char Kopf[4];
  if (!in.read(reinterpret_cast<char *>(Kopf), 4)) {
    Grund = "Datei zu kurz";
    return 0;
  }
  const long long n = Int32_aus(Kopf);
  std::error_code ec;
  const auto Groesse = static_cast<long long>(std::filesystem::file_size(Pfad, ec));
  // Tested before the buffer is allocated: a wrong count cannot ask for memory the file does not
  // back, and the reads below use up exactly the bytes loaded.
  if (ec || n < 0 || Groesse != Dateigroesse(n)) {
    Grund = "Dateigröße passt nicht zur Zahl der Scheiben";
    return 0;
  }
  std::vector<unsigned char> b(static_cast<size_t>(Groesse - 4));
  if (!in.read(reinterpret_cast<char *>(b.data()), static_cast<std::streamsize>(b.size()))) {
    Grund = "Datei zu kurz";
    return 0;
  }
  Aussteifung_Ergebnis R;
  R.anlegen(static_cast<int>(n));
  const unsigned char *p = b.data();
  // Takes the next double and moves on; the calls must follow the order in
  // AussteifungErg_schreiben.
  auto D = [&p] {
    const double v = Double_aus(p);
    p += 8;
    return v;
  };
  R.xM = D();
  R.yM = D();
  R.Winkel = D();
  for (auto &f : R.Name) {
    std::memcpy(f.data(), p, f.size());
    p += f.size();
  }
  for (std::vector<double> *v :
       {&R.x, &R.y, &R.k1, &R.k2, &R.alpha, &R.Q1[0], &R.Q1[1], &R.Q1[2], &R.Q2[0], &R.Q2[1], &R.Q2[2]})
    for (double &d : *v) d = D();
  for (auto *M : {&R.L, &R.U})
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) (*M)[i][j] = D();
  // Handed over only when everything has been read.
  E = std::move(R);
  return 1;
}

// Walls count from 1; index 0 gives an empty name.
std::string Scheibenname(const Aussteifung_Ergebnis &E, int i) { return Name_aus(E.Name[i]); }

// Clears the result and the count together, so that neither outlives the other.
void Aussteifung_zuruecksetzen() {
  Aussteifung_Stand = Aussteifung_Ergebnis();
  nScheiben = 0;
}
