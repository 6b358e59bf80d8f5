// Springs, K springs, coupling elements, coupling files and skew supports.
#include "analysis/Federn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/Rechenstand.h"
#include "analysis/Stabelement.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Eingabepfad.h"
#include "model/Knotentabelle.h"
#include "model/Lager.h"
#include "model/Lagertabelle.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

double KoppelMatrix[7][7] = {};

namespace {

// Offset 0..2 of a one-way spring letter in the spring step, -1 for none.
int Federversatz(int a) {
  switch (a) {
    case 'H':
    case 'X':
      return 0;
    case 'V':
      return 1;
    case 'M':
      return isFAWE ? 1 : 2;
    case 'Y':
      return isFAWE ? 1 : 2;
    case 'Z':
      return 2;
    default:
      return -1;
  }
}

// The band stores one triangle by rows: row i, band column j - i + 1, so the diagonal is column 1.
// The swap lets callers pass the pair in either order; (7, 4) becomes row 4, band column 4. An
// off-diagonal pair must be passed once, not mirrored.
void Band_addieren(int i, int j, double k) {
  if (i > j) std::swap(i, j);
  // Entries outside the numbered system or the band are dropped without a message, so nBand has to
  // cover every coupled pair before anything is added.
  if (i < 1 || j > nFrGr || j - i + 1 > nBand) return;
  Band_eintragen(i, j - i + 1, k);
}

// First degree of freedom of a node, 0 when the node carries none.
int Erster_FrGr(int n) { return Knoten_gueltig(n) && KnotBenutzt && KnotBenutzt[n] ? KnotFrGr[n] : 0; }

}  // namespace

// Knoten is filled as soon as the line number is valid, even when the result is 0. With KnotFrGr =
// 7 and a letter of offset 2 the result is 8.
int Feder_FrGr(int l, int &Knoten) {
  Knoten = 0;
  if (!FederTab || l < 1 || l > nFeder) return 0;
  Knoten = FederTab[l][2];
  const int o = Federtyp_FrGr(FederTab[l][1]);
  const int f = Erster_FrGr(Knoten);
  return o > 0 && f > 0 ? f + o - 1 : 0;
}

void Knotenfedern_einbauen() {
  if (!FederTab || !GesStMatrix) return;
  for (int l = 1; l <= nFeder; ++l) {
    const int a = FederTab[l][1], n = FederTab[l][2];
    const double k = FederWerte[l][1];
    const int o = Federversatz(a);
    // This must come before the node is looked up, because field 2 of a K line holds a spring line
    // number, not a node. Letters without an offset are passed over silently.
    if (a == 'K' || (o < 0 && a != 'W')) continue;
    const int f = Erster_FrGr(n);
    if (f < 1) {
      Meldung_einmal("Feder " + std::to_string(l) + " am Knoten " + std::to_string(n) +
                     " ohne Freiheitsgrade: nicht berücksichtigt");
      continue;
    }
    if (a != 'W') {
      Band_addieren(f + o, f + o, k);
      continue;
    }
    // The angle goes straight into cos and sin, so it is held in radians, unlike the degrees of
    // the couplings and supports.
    const double c = std::cos(FederWerte[l][2]), s = std::sin(FederWerte[l][2]);
    // The second axis of an inclined spring is the next degree of freedom in the plane frame and
    // the third one in the other structures.
    const int z = isORVO ? f + 1 : f + 2;
    // These three terms are k times the product of the direction (c, -s) with itself. At 45
    // degrees they are k/2, k/2 and -k/2, and the mixed term is entered once because the band
    // holds one triangle.
    Band_addieren(f, f, k * c * c);
    Band_addieren(z, z, k * s * s);
    Band_addieren(f, z, -k * c * s);
  }
}

// The result counts from 1 so that 0 can mean "no direction", while Federversatz counts from 0 and
// uses -1. A letter belonging to another structure type also gives 0.
int Federtyp_FrGr(int a) {
  if (isORVO) return a == 'H' ? 1 : a == 'V' ? 2 : a == 'M' ? 3 : 0;
  if (isROST) return a == 'X' ? 1 : a == 'V' ? 2 : a == 'Y' ? 3 : 0;
  if (isRAHM) return a >= '1' && a <= '6' ? a - '0' : 0;
  return 0;
}

// Both modes run the same selection, so the width returned by mode 2 before assembly covers
// exactly the springs that mode 1 adds later.
int KFedern_einbauen(int Modus) {
  int Breite = 0;
  if (!FederTab) return 0;
  for (int l = 1; l <= nFeder; ++l) {
    if (FederTab[l][1] != 'K') continue;
    const int s = FederTab[l][2], t = FederTab[l][3];
    int ns = 0, nt = 0;
    // s and t are spring line numbers; the degree of freedom comes from the node and letter of
    // each. A K line that points to another K line gets 0 here and is skipped.
    const int gs = Feder_FrGr(s, ns), gt = Feder_FrGr(t, nt);
    if (gs < 1 || gt < 1) {
      Meldung_einmal("Koppelfeder " + std::to_string(l) + ": Federzeilen " + std::to_string(s) + " und " +
                     std::to_string(t) + " ohne passenden Freiheitsgrad, nicht berücksichtigt");
      continue;
    }
    // Degrees of freedom 4 and 11 need a width of 8, the diagonal included.
    const int w = std::abs(gs - gt) + 1;
    Breite = std::max(Breite, w);
    // Only the coupling term is entered, with the sign of the input; no diagonal terms are added
    // here.
    if (Modus == 1 && GesStMatrix) Band_addieren(gs, gt, FederWerte[l][1]);
  }
  return Breite;
}

void Koppelelement_einbauen(int k, double E[7][7]) {
  const double a = KoppelWerte[k][7] * M_PI / 180.0, c = std::cos(a), s = std::sin(a);
  const double C1 = KoppelWerte[k][1], C2 = KoppelWerte[k][2], C3 = KoppelWerte[k][3];
  double B[4][4] = {};
  // The angle turns directions 1 and 3 in the grillage, 1 and 2 otherwise; the remaining one keeps
  // its stiffness. At 90 degrees the two turned stiffnesses simply change places and the mixed
  // term vanishes.
  if (isROST) {
    B[1][1] = c * c * C1 + s * s * C3;
    B[1][3] = B[3][1] = -c * s * (C1 - C3);
    B[3][3] = s * s * C1 + c * c * C3;
    B[2][2] = C2;
  } else {
    B[1][1] = c * c * C1 + s * s * C2;
    B[1][2] = B[2][1] = -c * s * (C1 - C2);
    B[2][2] = s * s * C1 + c * c * C2;
    B[3][3] = C3;
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) {
      // Equal blocks on the diagonal and negative ones beside it make the forces depend only on
      // the difference of the two nodes' displacements.
      E[i][j] = E[i + 3][j + 3] = B[i][j];
      E[i][j + 3] = E[i + 3][j] = -B[i][j];
    }
}

int Koppeldatei_lesen(int Flag, double M[7][7], int k) {
  if (k < 1 || k > nLink || static_cast<size_t>(k) >= KoppelDatei.size()) return 0;
  const std::filesystem::path Pfad = Datei_zur_Eingabe(KoppelDatei[k]);
  // The same data-only reader as the LINK line: numbers, no formulas, row count checked.
  std::vector<std::vector<double>> Zeilen;
  std::vector<std::string> Texte;
  std::string Fehler;
  if (KoppelDatei[k].empty() || !Koppeldatei_Werte_lesen(Pfad, nFG_Knoten, Zeilen, Fehler, &Texte)) {
    Meldung_zeigen(Meldung_Warnung, "",
                   Fehler.empty() ? "Die Koppel-Datei kann nicht geöffnet werden" : Fehler);
    return 0;
  }
  const int g = Erster_FrGr(KoppelKnotI[k]);
  // Only the band needs degrees of freedom; with flag 1 the block can be read for a node that has
  // none.
  if (Flag == 0 && g < 1) {
    Meldung_einmal("Koppel-Datei am Knoten " + std::to_string(KoppelKnotI[k]) +
                   " ohne Freiheitsgrade: nicht berücksichtigt");
    return 0;
  }
  for (int r = 1; r <= nFG_Knoten; ++r) {
    // Row r starts at its diagonal, so with six degrees of freedom row 1 has 6 values and row 6
    // has one.
    const int n = nFG_Knoten - r + 1;
    const std::vector<double> &Z = Zeilen[r - 1];
    const int Anzahl = static_cast<int>(Z.size());
    if (Anzahl != n)
      Meldung_zeigen(Meldung_Warnung, Texte[r - 1],
                     "Die Koppel-Datei am Knoten " + std::to_string(KoppelKnotI[k]) + " hat in Zeile " +
                         std::to_string(r) + " " + std::to_string(Anzahl) + " statt " + std::to_string(n) +
                         " Werte; fehlende Werte zählen 0. Bitte die Koppel-Datei prüfen.");
    for (int i = 1; i <= n; ++i) {
      const double v = i <= Anzahl ? Z[i - 1] : 0.0;
      if (Flag == 0) {
        // The file row and the band row both start at the diagonal, so value i goes into band
        // column i unchanged.
        if (GesStMatrix && g + r - 1 <= nFrGr && i <= nBand) Band_eintragen(g + r - 1, i, v);
      } else {
        M[r][r + i - 1] = M[r + i - 1][r] = v;
      }
    }
  }
  return 1;
}

int Lagerdrehung_einbauen(int m) {
  if (!LagerTab || LagerTab[0][0] == 0) return 0;
  double aA = 0, aB = 0;
  const int sA = Lagerwinkel_holen(StabKnotLi[m], aA);
  const int sB = Lagerwinkel_holen(StabKnotRe[m], aB);
  if ((sA == 0 && sB == 0) || (aA == 0 && aB == 0)) return 0;
  double T[7][7] = {};
  for (int i = 1; i <= 6; ++i) T[i][i] = 1.0;
  // o is 0 for the left end and 3 for the right one. Only the first two directions of that end are
  // turned; the third keeps its 1 on the diagonal.
  const auto Setzen = [&T](int o, double Winkel) {
    if (Winkel == 0) return;
    // The support angle is in degrees and enters with reversed sign: 30 degrees give T[1][1] =
    // 0.866, T[1][2] = 0.5 and T[2][1] = -0.5.
    const double b = -Winkel * M_PI / 180.0;
    T[o + 1][o + 1] = T[o + 2][o + 2] = std::cos(b);
    T[o + 1][o + 2] = -std::sin(b);
    T[o + 2][o + 1] = std::sin(b);
  };
  Setzen(0, aA);
  Setzen(3, aB);
  double KT[7][7] = {};
  // The product K T needs its own array, because the second pass overwrites Elementmatrix_2D with
  // the transposed T times K T.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j)
      for (int l = 1; l <= 6; ++l) KT[i][j] += Elementmatrix_2D[i][l] * T[l][j];
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      double s = 0;
      for (int l = 1; l <= 6; ++l) s += T[l][i] * KT[l][j];
      Elementmatrix_2D[i][j] = s;
    }
  return 1;
}

void StmPrint(int, int) {}

int Feder_suchen(int Buchstabe, int Knoten) {
  for (int l = 1; FederTab && l <= nFeder; ++l)
    if (FederTab[l][1] == Buchstabe && FederTab[l][2] == Knoten) return l;
  return 0;
}

int Feder_Richtung_suchen(int Knoten, const std::string &Text) {
  if (Richtung_aus_Text(Text) == 0) return 0;
  for (int l = 1; FederTab && l <= nFeder; ++l)
    if (FederTab[l][2] == Knoten) return l;
  return 0;
}

int Richtung_aus_Text(const std::string &Text) {
  static const char *Namen[] = {"MZ", "MY", "MX", "FZ", "FY", "FX"};
  for (int i = 0; i < 6; ++i)
    if (Text.find(Namen[i]) != std::string::npos) return 6 - i;
  return 0;
}
