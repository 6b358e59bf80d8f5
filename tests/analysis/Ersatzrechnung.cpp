// Test stand-ins for the band solver while it is not in the library: weak definitions, so
// the library's own take over as soon as they exist. Band Gauss without pivoting with
// restraints, prescribed displacements and skew supports.
#include <cmath>

#include "analysis/Bandloeser.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

#define ERSATZ __attribute__((weak))

ERSATZ int GesStMatrix_schreiben(int) { return 0; }

ERSATZ void Up_ReSei() {
  for (int i = 1; i <= nLaFa; ++i) {
    for (int g = 1; g <= nZeilenBand; ++g) LastVektoren[i][g] = 0;
    for (int g = 1; g <= nFrGr; ++g) LagerVerschiebung[i][g] = 0;
  }
  for (int i = 1; i <= nLaFa; ++i) {
    for (int m = 1; m <= nStab; ++m)
      for (int e = 1; e <= 2; ++e) StabEndN[m][e] = StabEndQ[m][e] = StabEndM[m][e] = 0;
    for (int j = 1; j <= nLast; ++j) {
      const int t = LastTyp[j], n = LastOrt[j];
      if (LastFall[j] != i || t < 1 || t > 6 || !Knoten_gueltig(n) || KnotFrGr[n] < 1) continue;
      if (t <= 3) LastVektoren[i][KnotFrGr[n] + t - 1] += LastWert1[j];
      else LagerVerschiebung[i][KnotFrGr[n] + t - 4] += LastWert1[j];
    }
    Stablasten_einbauen(i);
    Ergebnisspalte_speichern(SpaltenIndex[i]);
  }
}

namespace {
double Kij(int i, int j) {
  if (j < i) std::swap(i, j);
  return j - i + 1 <= nBand ? GesStMatrix[i][j - i + 1] : 0;
}

void Schief_drehen(int Richtung) {
  if (!isORVO || LagerTab[0][0] == 0) return;
  for (int n = 1; n <= nKnot; ++n) {
    double a = 0;
    if (!Lagerwinkel_holen(n, a) || a == 0 || KnotFrGr[n] < 1) continue;
    const double b = -a * M_PI / 180, c = std::cos(b), s = Richtung * std::sin(b);
    const int f = KnotFrGr[n];
    for (int m = 1; m <= nLaFa; ++m) {
      const double r1 = LastVektoren[m][f], r2 = LastVektoren[m][f + 1];
      LastVektoren[m][f] = r1 * c + r2 * s;
      LastVektoren[m][f + 1] = -r1 * s + r2 * c;
    }
  }
}
}  // namespace

ERSATZ int Gleichungssystem_loesen() {
  Up_ReSei();
  double **R = LastVektoren;
  for (int m = 1; m <= nLaFa; ++m)
    for (int i = 1; i <= nFrGr; ++i)
      for (int j = 1; j <= nFrGr; ++j) R[m][i] -= Kij(i, j) * LagerVerschiebung[m][j];
  Schief_drehen(1);
  for (int e = 1; e <= nFessel; ++e) {
    const int r = FesselListe[e];
    GesStMatrix[r][1] = 1;
    for (int m = 1; m <= nLaFa; ++m) R[m][r] = 0;
    for (int j = 2; j <= nBand; ++j) {
      GesStMatrix[r][j] = 0;
      if (r + 1 - j > 0) GesStMatrix[r + 1 - j][j] = 0;
    }
  }
  int Ergebnis = 0;
  double **K = GesStMatrix;
  for (int i = 1; i <= nFrGr; ++i) {
    if (K[i][1] <= 1e-9) {
      double S = 0;
      for (int m = 1; m <= nLaFa; ++m) S += std::abs(R[m][i]);
      if (S == 0) K[i][1] = 1;
      else return 1;
    }
    for (int j = 2; j <= nBand; ++j) {
      const int r = i + j - 1;
      const double q = K[i][j] / K[i][1];
      if (i != nFrGr)
        for (int k = j; k <= nBand; ++k) K[r][k - j + 1] -= q * K[i][k];
      K[i][j] = q;
      for (int m = 1; m <= nLaFa; ++m) R[m][r] -= q * R[m][i];
    }
    for (int m = 1; m <= nLaFa; ++m) R[m][i] /= K[i][1];
  }
  for (int i = nFrGr - 1; i >= 1; --i)
    for (int j = 2; j <= nBand; ++j)
      for (int m = 1; m <= nLaFa; ++m) R[m][i] -= K[i][j] * R[m][i + j - 1];
  for (int m = 1; m <= nLaFa; ++m)
    for (int g = 1; g <= nFrGr; ++g)
      if (LagerVerschiebung[m][g] != 0) R[m][g] = LagerVerschiebung[m][g];
  Schief_drehen(-1);
  return Ergebnis;
}
