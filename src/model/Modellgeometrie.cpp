// Small operations on the model arrays shared by block parsers and the analysis.
#include "model/Modellgeometrie.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knoten.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

namespace {
constexpr double Grad = 3.14159265358979323846 / 180.0;
}

int Knoten_markieren(int Erster, int Letzter, int Schritt) {
  // A step of 0 would keep the loop below from ending and a negative one would run away from the
  // end, so both mark the first node alone.
  if (Schritt < 1) {
    if (Knoten_gueltig(Erster)) KnotBenutzt[Erster] = 1;
    return Erster + 1;
  }
  int n = Erster;
  // Numbers outside the node table are passed over but still counted: 3 to 10 by 3 marks 3, 6 and
  // 9 and returns 12. An empty range marks nothing and returns its start.
  for (; n <= Letzter; n += Schritt)
    if (Knoten_gueltig(n)) KnotBenutzt[n] = 1;
  return n;
}

int Koordinate_setzen() {
  if (!bKnotenAngelegt) return 1;
  for (int i = 1; i <= nKnot; ++i) {
    if (!KnotBenutzt[i]) continue;
    // The two coordinates read for a plane stand in x and y and move to the free axes, z first,
    // because y is overwritten next. With x = 2, y = 3 and the constant 5, mode 1 gives (5, 2, 3),
    // mode 2 (2, 5, 3) and mode 3 (2, 3, 5).
    switch (KnotEbeneModus) {
      case 1:
        zKnot[i] = yKnot[i];
        yKnot[i] = xKnot[i];
        xKnot[i] = KnotEbeneWert;
        break;
      case 2:
        zKnot[i] = yKnot[i];
        yKnot[i] = KnotEbeneWert;
        break;
      case 3:
        zKnot[i] = KnotEbeneWert;
        break;
      default:
        // Without a plane mode the node keeps its mark as well as its coordinates.
        continue;
    }
    // Taking the mark off keeps a second call from shifting the same node again.
    KnotBenutzt[i] = 0;
  }
  return 1;
}

namespace {

// Mirrors source s into target t about node k along axis 0 (x), 1 (y), 2 (z).
int spiegeln(int s, int t, int k, int Achse) {
  // All three nodes are checked before anything is written, so a refused pair leaves its target as
  // it was.
  if (!Knoten_gueltig(s) || !Knoten_gueltig(t) || !Knoten_gueltig(k)) return 0;
  double *c[3] = {xKnot, yKnot, zKnot};
  // With the mirror node at 4 and the source at 1 the target lands at 2 * 4 - 1 = 7; the other two
  // axes are copied.
  for (int a = 0; a < 3; ++a) c[a][t] = a == Achse ? 2.0 * c[a][k] - c[a][s] : c[a][s];
  KnotDefiniert[t] = 1;
  // In an open plane block the target still needs its constant coordinate, which Koordinate_setzen
  // gives only to marked nodes.
  if (KnotEbeneModus != 0) Knoten_markieren(t, t, 1);
  return 1;
}

}  // namespace

int Knoten_spiegeln() {
  const int n = Tok_n();
  int a1 = 0, b1 = 0, s1 = 1;
  const bool Bereich1 = Bereich_lesen(Tok_S(1), a1, b1, s1);
  int k = 1;
  while (k <= n && !enthaelt(Tok_S(k), ">")) ++k;
  if (k > n) return 0;
  // The mirror token "<k>A": node number from its second character, then the axis.
  const std::string &t = Tok_S(k);
  const std::string Rest = t.size() > 1 ? t.substr(1) : std::string();
  int Spiegel = 0;
  size_t p = 0;
  while (p < Rest.size() && std::isdigit(static_cast<unsigned char>(Rest[p]))) {
    Spiegel = Spiegel * 10 + (Rest[p] - '0');
    if (Spiegel > Modell_Eintraege_max) return 0;
    ++p;
  }
  const size_t px = Rest.find('X'), py = Rest.find('Y'), pz = Rest.find('Z');
  size_t best = std::string::npos;
  int Achse = -1;
  // The axis letter standing first wins, so "ZX" mirrors along z. A missing letter has position
  // npos, the largest size_t, and can't pass the comparison.
  for (auto [pos, a] : {std::pair{px, 0}, std::pair{py, 1}, std::pair{pz, 2}})
    if (pos < best) best = pos, Achse = a;
  if (Achse < 0 || !Knoten_gueltig(Spiegel)) return 0;  // no axis named: nothing to mirror
  if (!Bereich1) {
    // List form: the j-th token before the mirror token pairs with the j-th after it, so "1 2 >5X
    // 8 9" mirrors 1 to 8 and 2 to 9. A refusal midway leaves the earlier pairs mirrored.
    for (int j = 1; j <= k - 1; ++j)
      if (!spiegeln(Nr_aus_Wert(Tok_T(j)), Nr_aus_Wert(Tok_T(k + j)), Spiegel, Achse)) return 0;
    return 1;
  }
  int a2 = 0, b2 = 0, s2 = 1;
  Bereich_lesen(Tok_S(3), a2, b2, s2);
  if (s1 == 0 || s2 == 0) return 0;
  // Both ranges must hold equally many nodes, though their steps may differ: 1 to 7 by 3 and 11 to
  // 15 by 2 both give 3.
  const int Anzahl = (b1 - a1) / s1 + 1;
  if (Anzahl < 1 || (b2 - a2) / s2 + 1 != Anzahl) return 0;
  for (int i = 0; i < Anzahl; ++i)
    if (!spiegeln(a1 + i * s1, a2 + i * s2, Spiegel, Achse)) return 0;
  return 1;
}

void Knotenkoordinaten_sichern() {
  if (!bKnotenAngelegt) return;
  for (int i = 1; i <= nKnot; ++i) {
    xKnotKopie[i] = xKnot[i];
    yKnotKopie[i] = yKnot[i];
    zKnotKopie[i] = zKnot[i];
  }
}

// The code tells which side a is: X the horizontal leg, Y the vertical leg, L the slope itself.
// For L, a = 10 at 30 degrees gives x = 8.66 and y = 5. If several letters occur, the last test
// that matches decides; with none, x and y stay unchanged.
int Laenge_projizieren(const std::string &Code, double a, double alpha, double &x, double &y) {
  const double w = alpha * Grad;
  int gefunden = 0;
  if (enthaelt(Code, "X")) x = a, y = a * std::tan(w), gefunden = 1;
  if (enthaelt(Code, "Y")) x = a / std::tan(w), y = a, gefunden = 1;
  if (enthaelt(Code, "L")) x = a * std::cos(w), y = a * std::sin(w), gefunden = 1;
  return gefunden;
}

double Stablaenge_berechnen(int m, double &Laenge, int &Anfang, int &Ende) {
  Anfang = Ende = 0;
  Laenge = 0.0;
  if (!Stab_gueltig(m)) return 0.0;
  // The end numbers are handed out before they are checked, so a length of 0 can come with nonzero
  // node numbers.
  Anfang = StabKnotLi[m];
  Ende = StabKnotRe[m];
  if (!Knoten_gueltig(Anfang) || !Knoten_gueltig(Ende)) return 0.0;
  const double dx = xKnot[Ende] - xKnot[Anfang], dy = yKnot[Ende] - yKnot[Anfang];
  // Height counts only for the structure types RAHM and FAWE; for others the length is the one in
  // the x-y plane.
  const double dz = (isRAHM || isFAWE) ? zKnot[Ende] - zKnot[Anfang] : 0.0;
  Laenge = std::sqrt(dx * dx + dy * dy + dz * dz);
  return Laenge;
}

int Lagerwinkel_holen(int Knoten, double &Wert) {
  Wert = 0.0;
  if (!LagerTab) return 0;
  // Rows count from 1, which leaves 0 free for "no support"; the row number, not Wert, tells a
  // missing support from a value of 0.
  for (int s = 1; s <= nLager; ++s) {
    if (LagerTab[s][2] == Knoten) {
      Wert = LagerWert[s];
      return s;
    }
  }
  return 0;
}

int Querschnittswerte_setzen(int Zeile_, double A, double Ay, double Az, double It, double Iy, double Iz) {
  if (!Querzeile_gueltig(Zeile_)) return 0;
  double *r = QuerWerte[Zeile_];
  r[1] = A, r[2] = Ay, r[3] = Az, r[4] = It, r[5] = Iy, r[6] = Iz;
  return 1;
}

int Ringlasten_erzeugen() {
  const double R = PAR0_Wert;
  // Solves k * (2k + 1) = nStab for k, rounded down. 36 members give (17 - 1) / 4 = 4, and the
  // loop then runs over the last k * k = 16 members, 21 to 36.
  const int k = (static_cast<int>(std::floor(std::sqrt(8.0 * nStab + 1.0))) - 1) / 4;
  for (int i = k * (k + 1) + 1; i <= k * (2 * k + 1); ++i) {
    if (!Stab_gueltig(i) || !Knoten_gueltig(StabKnotLi[i]) || !Knoten_gueltig(StabKnotRe[i])) continue;
    const double z = 0.5 * (zKnot[StabKnotLi[i]] + zKnot[StabKnotRe[i]]);
    // A radius of 0 gives 2.0, outside the range of acos, so the next line skips the member
    // instead of dividing by zero.
    const double q = R != 0.0 ? z / R : 2.0;
    if (q < -1.0 || q > 1.0) continue;  // no angle: the node lies off the sphere
    // The strain grows with the angle from the pole: 0 at z = R, 0.005 at z = 0 and 0.01 at z =
    // -R.
    Lastelement_schreiben(nLaFa, Lasttyp_Zwang_Dehnung, i, 0.01 * std::acos(q) / 3.14159265358979323846, 0, 0,
                          0);
  }
  return 0;
}

int Fehler_beenden(const std::string &Text) {
  Meldung_zeigen(Meldung_Fehler, "Schwerer Fehler", Text);
  return 0;
}
