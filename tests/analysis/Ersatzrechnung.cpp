// Test stand-ins for the power-series member and the band solver while those are not in
// the library: weak definitions, so the library's own take over as soon as they exist.
// Euler-Bernoulli member, uniform and single transverse loads, band Gauss without
// pivoting with restraints, prescribed displacements and skew supports.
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

// Types 1 and 2 keep their number only while mit_Stabausfall is set; otherwise they count as 0 and
// Stabsteifigkeit_Reihe gives them bending stiffness too.
ERSATZ int Stabtyp_wirksam(int m) {
  const int t = StabArt[m];
  return (t == 1 || t == 2) && !mit_Stabausfall ? 0 : t;
}

ERSATZ int Stabsteifigkeit_Reihe(int, int m, double K[7][7]) {
  for (int i = 0; i < 7; ++i)
    for (int j = 0; j < 7; ++j) K[i][j] = 0;
  const double L = StabLaenge[m];
  // Written as !(L > 0) so that a NaN length is caught as well; K is already all zero here.
  if (!(L > 0) || StabAusgefallen[m]) return 0;
  const double t = isROST ? StabGIt[m] : StabEA[m], EI = StabEIy[m];
  K[1][1] = K[4][4] = t / L;
  K[1][4] = K[4][1] = -t / L;
  const int k = Stabtyp_wirksam(m);
  if (k >= 1 && k <= 3) return 1;
  const double a = 12 * EI / (L * L * L), b = 6 * EI / (L * L), c = 4 * EI / L, d = 2 * EI / L;
  const double O[7][7] = {{}, {}, {0, 0, a, -b, 0, -a, -b}, {0, 0, -b, c, 0, b, d}, {},
                          {0, 0, -a, b, 0, a, b}, {0, 0, -b, d, 0, b, c}};
  // Rows and columns 1 and 4 are left out, or the empty places of O would wipe the t / L terms.
  for (int i = 2; i <= 6; ++i)
    for (int j = 2; j <= 6; ++j)
      if (i != 4 && j != 4) K[i][j] = O[i][j];
  return 1;
}

// Uniform load (type 7) and single force (type 13) perpendicular to the member; a moment
// release at B (bit 1) or at A (bit 8) for the uniform load.
ERSATZ int Einspannkraefte_berechnen(int, int m, int LaFa, double *aus) {
  for (int i = 1; i <= 6; ++i) aus[i] = 0;
  const double L = StabLaenge[m];
  if (!(L > 0)) return 0;
  const int g = GelenkLiKopie ? std::abs(GelenkLiKopie[m]) : 0;
  for (int j = 1; j <= nLast; ++j) {
    if (LastFall[j] != LaFa || LastOrt[j] != m) continue;
    const double w = LastWert1[j];
    if (LastTyp[j] == 7) {
      if (g & 1) {
        // With w = 8 and L = 2 the ends take 10 and 6, together w L = 16, and the moment at A is
        // -4.
        aus[2] += 5 * w * L / 8, aus[3] -= w * L * L / 8, aus[5] += 3 * w * L / 8;
      } else if (g & 8) {
        aus[2] += 3 * w * L / 8, aus[5] += 5 * w * L / 8, aus[6] += w * L * L / 8;
      } else {
        aus[2] += w * L / 2, aus[3] -= w * L * L / 12, aus[5] += w * L / 2, aus[6] += w * L * L / 12;
      }
    } else if (LastTyp[j] == 13) {
      // a is measured from end A. With L = 4, a = 1 and w = 64 the forces are 54 and 10, the
      // moments -36 and 12.
      const double a = LastWert3[j], b = L - a;
      aus[2] += w * b * b * (3 * a + b) / (L * L * L);
      aus[5] += w * a * a * (a + 3 * b) / (L * L * L);
      aus[3] -= w * a * b * b / (L * L);
      aus[6] += w * a * a * b / (L * L);
    }
  }
  return 1;
}

ERSATZ int GesStMatrix_schreiben(int) { return 0; }

ERSATZ void Up_ReSei() {
  for (int i = 1; i <= nLaFa; ++i) {
    // Cleared up to nZeilenBand, not just nFrGr, because the elimination also touches places
    // behind the last equation.
    for (int g = 1; g <= nZeilenBand; ++g) LastVektoren[i][g] = 0;
    for (int g = 1; g <= nFrGr; ++g) LagerVerschiebung[i][g] = 0;
  }
  for (int i = 1; i <= nLaFa; ++i) {
    // The end forces have no load-case index, so they must be zeroed before each case adds its
    // own.
    for (int m = 1; m <= nStab; ++m)
      for (int e = 1; e <= 2; ++e) StabEndN[m][e] = StabEndQ[m][e] = StabEndM[m][e] = 0;
    for (int j = 1; j <= nLast; ++j) {
      const int t = LastTyp[j], n = LastOrt[j];
      // Types 1 to 3 are nodal loads, 4 to 6 prescribed displacements; type 5 at a node numbered
      // from 4 goes to place 5. Repeated entries add up.
      if (LastFall[j] != i || t < 1 || t > 6 || !Knoten_gueltig(n) || KnotFrGr[n] < 1) continue;
      if (t <= 3) LastVektoren[i][KnotFrGr[n] + t - 1] += LastWert1[j];
      else LagerVerschiebung[i][KnotFrGr[n] + t - 4] += LastWert1[j];
    }
    Stablasten_einbauen(i);
    Ergebnisspalte_speichern(SpaltenIndex[i]);
  }
}

namespace {
// Reads the symmetric matrix from its upper band, diagonal in column 1: Kij(5, 3) is
// GesStMatrix[3][3] if nBand is at least 3.
double Kij(int i, int j) {
  if (j < i) std::swap(i, j);
  return j - i + 1 <= nBand ? GesStMatrix[i][j - i + 1] : 0;
}

void Schief_drehen(int Richtung) {
  if (!isORVO || LagerTab[0][0] == 0) return;
  for (int n = 1; n <= nKnot; ++n) {
    double a = 0;
    if (!Lagerwinkel_holen(n, a) || a == 0 || KnotFrGr[n] < 1) continue;
    // Richtung changes only the sign of the sine, so a call with -1 undoes a call with 1.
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

// Returns 0 with the displacements in LastVektoren, or 1 for a vanishing pivot under load.
// GesStMatrix is overwritten by the factors and must be assembled again before another call.
ERSATZ int Gleichungssystem_loesen() {
  Up_ReSei();
  double **R = LastVektoren;
  // Needs the stiffnesses of the restrained directions, so it has to come before the loop that
  // clears them.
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
      // Column r above the diagonal lies on a slant in the band: for r = 5 and j = 3 it is
      // GesStMatrix[3][3].
      if (r + 1 - j > 0) GesStMatrix[r + 1 - j][j] = 0;
    }
  }
  int Ergebnis = 0;
  double **K = GesStMatrix;
  for (int i = 1; i <= nFrGr; ++i) {
    // A direction without stiffness and without load in all cases gets pivot 1 and so stays at
    // zero.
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
      // The factor may replace the entry only now, since the update of row r still needed the old
      // value.
      K[i][j] = q;
      for (int m = 1; m <= nLaFa; ++m) R[m][r] -= q * R[m][i];
    }
    for (int m = 1; m <= nLaFa; ++m) R[m][i] /= K[i][1];
  }
  // The rows have unit diagonals by now, so back substitution needs no division.
  for (int i = nFrGr - 1; i >= 1; --i)
    for (int j = 2; j <= nBand; ++j)
      for (int m = 1; m <= nLaFa; ++m) R[m][i] -= K[i][j] * R[m][i + j - 1];
  for (int m = 1; m <= nLaFa; ++m)
    for (int g = 1; g <= nFrGr; ++g)
      if (LagerVerschiebung[m][g] != 0) R[m][g] = LagerVerschiebung[m][g];
  Schief_drehen(-1);
  return Ergebnis;
}
