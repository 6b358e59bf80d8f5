// Member stiffness and assembly of the plane frame, grillage and 3D truss; right-hand sides
// of the load cases.
#include "analysis/Steifigkeitsmatrix.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/Bandloeser.h"
#include "analysis/Federn.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dreiecktabelle.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

namespace {

// Index 0 is cleared along with the used range 1..6, so a loop that starts at 0 also finds defined
// values.
void Matrix6_nullen(double K[7][7]) {
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j <= 6; ++j) K[i][j] = 0.0;
}

bool Knoten_ok(int k) { return Knoten_gueltig(k); }

bool Fortschritt_zeigen() { return iLastzugModus == 0 && job_Berechnung != Job_Knicken; }

// Adds a force to LastVektoren[i] at degree of freedom g when g is a real equation.
void Last_addieren(int i, int g, double w) {
  // Slots without an equation carry number 0; dropping them here lets callers pass all six slots
  // unchecked.
  if (g >= 1 && g <= nFrGr) LastVektoren[i][g] += w;
}

}  // namespace

// The 3D truss gets its matrix directly in global axes, slots 1..3 for the left node and 4..6 for
// the right one, so it needs no rotation later. The other structure types leave the local matrix
// to Stabsteifigkeit_Reihe.
void Stabsteifigkeit_aufstellen(int m) {
  if (!isFAWE) {
    Stabsteifigkeit_Reihe(1, m, Elementmatrix_2D);
    return;
  }
  Matrix6_nullen(Elementmatrix_2D);
  if (StabAusgefallen[m] != 0) return;
  Stabgeometrie_holen(m);
  const double L = LAktuell;
  // The product is below 1 as soon as one end node is 0. The matrix is already cleared, so a
  // failed or degenerate member adds nothing to the band.
  if (KnotLiAktuell * KnotReAktuell < 1 || !(L > 0)) return;
  // f is the elastic axial stiffness, e the geometric stiffness from the normal force StabNII. A
  // positive force stiffens the member sideways, a negative one softens it.
  const double f = StabEA[m] / L, e = StabNII[m] / L;
  const double x[3] = {dxAktuell / L, dyAktuell / L, dzAktuell / L};
  const double g = std::sqrt(x[0] * x[0] + x[1] * x[1]), Ag = g * L;
  double y[3], z[3];
  // A vertical member has no horizontal projection and the general formulas would divide by zero,
  // so global y is taken as the first transverse axis.
  if (g < 1e-12) {
    y[0] = 0, y[1] = 1, y[2] = 0;
    z[0] = -x[2], z[1] = 0, z[2] = 0;
  } else {
    // y is horizontal and z = x × y, so the three axes stay orthonormal for any inclination.
    y[0] = -dyAktuell / Ag, y[1] = dxAktuell / Ag, y[2] = 0;
    z[0] = -x[0] * dzAktuell / Ag, z[1] = -x[1] * dzAktuell / Ag, z[2] = Ag / L;
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // With dx = 3, dy = 4, dz = 0 the direction is (0.6, 0.8, 0), giving k11 = 0.36 f + 0.64 e
      // and k33 = e. Without a normal force the member has no stiffness across its axis.
      const double k = f * x[i] * x[j] + e * (y[i] * y[j] + z[i] * z[j]);
      Elementmatrix_2D[i + 1][j + 1] = Elementmatrix_2D[i + 4][j + 4] = k;
      Elementmatrix_2D[i + 1][j + 4] = Elementmatrix_2D[i + 4][j + 1] = -k;
    }
}

// The six low bits of the code name the released slots, slot 1 being bit 32 and slot 6 bit 1. Code
// 9 = 8 + 1 thus releases slots 3 and 6. The sign is ignored, and member types 1 to 3 return 0
// with the matrix unchanged.
int Gelenke_einbauen(int m, int Code) {
  const int t = Stabtyp_wirksam(m);
  if (Code == 0 || (t >= 1 && t <= 3)) return 0;
  Code = std::abs(Code);
  double(*K)[7] = Elementmatrix_2D;
  // Slots are condensed one after another, each on the matrix left by the previous one. With K33 =
  // K66 = 4 and K36 = 2, releasing slot 3 leaves K66 = 4 - 2 * 2 / 4 = 3. Releasing both ends of a
  // purely axial pair makes the second pivot 0, which the test on p catches.
  for (int k = 1; k <= 6; ++k) {
    if (!(Code & (32 >> (k - 1)))) continue;
    const double p = K[k][k];
    // A slot without stiffness of its own has nothing to condense.
    if (p != 0)
      for (int i = 1; i <= 6; ++i) {
        const double q = K[i][k] / p;
        if (i != k && q != 0)
          for (int j = 1; j <= 6; ++j) K[i][j] -= q * K[k][j];
      }
    // Row k had to stay intact as the pivot row during the elimination; only now may it be
    // cleared.
    for (int i = 1; i <= 6; ++i) K[i][k] = K[k][i] = 0;
  }
  return 1;
}

int Stabmatrix_drehen(int m) {
  if (!isORVO && !isROST) return 1;
  // The direction comes from the member in hand, not from m, so the geometry of m must be current.
  const double c = cosAktuell, s = sinAktuell, cc = c * c, ss = s * s, cs = c * s;
  double(*K)[7] = Elementmatrix_2D;
  // Only these entries enter the rotation: coupling between slots 1, 4 and slots 2, 3, 5, 6 is
  // taken as zero.
  const double K11 = K[1][1], K14 = K[1][4], K44 = K[4][4], K22 = K[2][2], K23 = K[2][3], K25 = K[2][5],
               K26 = K[2][6], K33 = K[3][3], K35 = K[3][5], K36 = K[3][6], K55 = K[5][5], K56 = K[5][6],
               K66 = K[6][6];
  double G[7][7] = {};
  if (isORVO) {
    // The plane frame turns slots 1 and 2 (4 and 5) and leaves the rotation alone. With c = 0 and
    // s = 1, G11 becomes K22. The sense of rotation has to match Lastvektor_drehen, or loads and
    // stiffness would refer to different axes.
    G[1][1] = K11 * cc + K22 * ss, G[1][2] = (K22 - K11) * cs, G[1][3] = K23 * s;
    G[1][4] = K14 * cc + K25 * ss, G[1][5] = (K25 - K14) * cs, G[1][6] = K26 * s;
    G[2][2] = K11 * ss + K22 * cc, G[2][3] = K23 * c, G[2][4] = (K25 - K14) * cs;
    G[2][5] = K14 * ss + K25 * cc, G[2][6] = K26 * c;
    G[3][3] = K33, G[3][4] = K35 * s, G[3][5] = K35 * c, G[3][6] = K36;
    G[4][4] = K44 * cc + K55 * ss, G[4][5] = (K55 - K44) * cs, G[4][6] = K56 * s;
    G[5][5] = K44 * ss + K55 * cc, G[5][6] = K56 * c, G[6][6] = K66;
  } else {
    // In the grillage slots 1 and 3 (4 and 6) turn, while slot 2 (5) keeps its direction.
    G[1][1] = K11 * cc + K33 * ss, G[1][2] = K23 * s, G[1][3] = (K33 - K11) * cs;
    G[1][4] = K14 * cc + K36 * ss, G[1][5] = K35 * s, G[1][6] = (K36 - K14) * cs;
    G[2][2] = K22, G[2][3] = K23 * c, G[2][4] = K26 * s, G[2][5] = K25, G[2][6] = K26 * c;
    G[3][3] = K11 * ss + K33 * cc, G[3][4] = (K36 - K14) * cs, G[3][5] = K35 * c;
    G[3][6] = K14 * ss + K36 * cc;
    G[4][4] = K44 * cc + K66 * ss, G[4][5] = K56 * s, G[4][6] = (K66 - K44) * cs;
    G[5][5] = K55, G[5][6] = K56 * c, G[6][6] = K44 * ss + K66 * cc;
  }
  for (int i = 1; i <= 6; ++i)
    for (int j = i; j <= 6; ++j) K[i][j] = K[j][i] = G[i][j];
  // Skew supports work on the matrix in global axes, hence after the rotation.
  Lagerdrehung_einbauen(m);
  return 1;
}

// An invalid row or node, a zero area or a Poisson ratio of 1 or more leaves the matrix zero, so
// the triangle adds no stiffness.
void Dreieck_Steifigkeit(int t) {
  Matrix6_nullen(Elementmatrix_2D);
  if (t < 1 || t > Dreiecke_max) return;
  double x[3], y[3];
  for (int k = 0; k < 3; ++k) {
    const int n = DreiTab[t][k + 1];
    if (!Knoten_ok(n)) return;
    // The second degree of freedom of the plane frame points against the y coordinate.
    x[k] = xKnot[n];
    y[k] = -yKnot[n];
  }
  // A2 is twice the signed area. The sign stays in b and c, where it cancels against the node
  // order; only the area itself takes the absolute value. Nodes (0,0), (2,0), (0,1) give A2 = 2,
  // the reverse order -2, with the same b and c per node.
  const double A2 = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
  const double A = std::abs(A2) / 2;
  if (!(A > 0) || DreiNue >= 1.0) return;
  double b[3], c[3];
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    b[i] = (y[j] - y[k]) / A2;
    c[i] = (x[k] - x[j]) / A2;
  }
  double B[3][6] = {};
  for (int i = 0; i < 3; ++i) {
    B[0][2 * i] = b[i];
    B[1][2 * i + 1] = c[i];
    B[2][2 * i] = c[i];
    B[2][2 * i + 1] = b[i];
  }
  // Plane stress; the shear term f * (1 - nu) / 2 equals E / (2 * (1 + nu)).
  const double f = DreiE / (1 - DreiNue * DreiNue);
  const double D[3][3] = {{f, f * DreiNue, 0}, {f * DreiNue, f, 0}, {0, 0, f * (1 - DreiNue) / 2}};
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      double s = 0;
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) s += B[p][i] * D[p][q] * B[q][j];
      // Strains are constant over the triangle, so the integral is just thickness times area.
      Elementmatrix_2D[i + 1][j + 1] = DreiDicke * A * s;
    }
}

// Triangles act on the first two degrees of freedom of a node: first equation 7 gives 7 and 8. The
// row number is not checked here, and Dreieck_Steifigkeit(t) must have filled the element matrix
// just before.
void Dreieck_addieren(int t) {
  int g[7] = {};
  for (int k = 0; k < 3; ++k) {
    const int n = DreiTab[t][k + 1];
    const int f = Knoten_ok(n) ? KnotFrGr[n] : 0;
    g[2 * k + 1] = f > 0 ? f : 0;
    g[2 * k + 2] = f > 0 ? f + 1 : 0;
  }
  for (int i = 1; i <= 6; ++i) ElementFrGr[i] = g[i];
  Element_addieren();
}

// Returns 0 when the band is not allocated.
int Steifigkeitsmatrix_aufstellen() {
  if (Fortschritt_zeigen()) Statustext_setzen(3, "Steifigkeitsmatrix aufstellen");
  if (!GesStMatrix) return 0;
  if (isRAHM) return Steifigkeitsmatrix_aufstellen_3D();
  {
    // Lives until the end of this block, so it spans every addition below and is gone before the
    // matrix is written out.
    const Band_nullen_beim_Eintragen Nullung(true);
    Knotenfedern_einbauen();
    for (int m = 1; m <= nStab && Stab_gueltig(m); ++m) {
      if (StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
      Stabgeometrie_holen(m);
      Stabsteifigkeit_aufstellen(m);
      if (isORVO || isROST) {
        // Releases are defined in member axes, so they must be condensed before the rotation mixes
        // the slots.
        Gelenke_einbauen(m, GelenkLiKopie ? GelenkLiKopie[m] : 0);
        Stabmatrix_drehen(m);
      }
      Stab_FrGr();
      Element_addieren();
    }
    for (int t = 1; t <= std::min(nDrei, Dreiecke_max); ++t) {
      Dreieck_Steifigkeit(t);
      Dreieck_addieren(t);
    }
    KFedern_einbauen(1);
    for (int k = 1; k <= nLink && KoppelKnotI; ++k) {
      if (KoppelKnotI[k] == 0 || KoppelKnotJ[k] == 0) continue;
      // The coupled nodes pose as member ends, so that Stab_FrGr finds their equations as for a
      // member.
      KnotLiAktuell = KoppelKnotI[k];
      KnotReAktuell = KoppelKnotJ[k];
      if (KoppelArt[k] == 10) {
        Koppeldatei_lesen(0, KoppelMatrix, k);
        continue;
      }
      Matrix6_nullen(Elementmatrix_2D);
      Koppelelement_einbauen(k, Elementmatrix_2D);
      Stab_FrGr();
      Element_addieren();
    }
  }
  GesStMatrix_schreiben(0);
  if (fileProt) std::fflush(fileProt);
  return 1;
}

void Lastvektor_drehen(int m) {
  (void)m;
  const double c = cosAktuell, s = sinAktuell;
  const int k = isROST ? 3 : 2;
  double *F = Elementkraefte;
  // The old values are saved first because each new component needs both. With c = 0 and s = 1, a
  // force of 10 in slot 1 becomes -10 in slot k.
  const double F1 = F[1], Fk = F[k], F4 = F[4], Fk3 = F[k + 3];
  F[1] = F1 * c + Fk * s;
  F[k] = -F1 * s + Fk * c;
  F[4] = F4 * c + Fk3 * s;
  F[k + 3] = -F4 * s + Fk3 * c;
}

// Adds to what is already in the load vector and the end-force arrays, so both must be cleared for
// the case beforehand, as Up_ReSei does.
void Stablasten_einbauen(int i) {
  if (!LastVektoren || i < 1) return;
  if (isFAWE) {
    for (int j = 1; j <= nLast; ++j) {
      const int t = LastTyp[j], m = LastOrt[j];
      if (LastFall[j] != i || (t != Lasttyp_Zwang_Dehnung && t != Lasttyp_Laengenaenderung) ||
          !Stab_gueltig(m))
        continue;
      Stabgeometrie_holen(m);
      const double L = LAktuell;
      if (!(L > 0) || KnotLiAktuell * KnotReAktuell < 1) continue;
      const double e[3] = {dxAktuell / L, dyAktuell / L, dzAktuell / L};
      const double w = LastWert1[j];
      // A strain of 0.001 with EA = 100000 gives 100, pushing the right node along the axis and
      // the left one against it. The pair is in equilibrium; if one end has no equations, the
      // whole load is skipped.
      const double f = t == Lasttyp_Zwang_Dehnung ? w * EAAktuell : -w;
      const int a = KnotFrGr[KnotLiAktuell], b = KnotFrGr[KnotReAktuell];
      if (a < 1 || b < 1) continue;
      for (int k = 0; k < 3; ++k) {
        Last_addieren(i, b + k, f * e[k]);
        Last_addieren(i, a + k, -f * e[k]);
      }
    }
    return;
  }
  if (!isORVO && !isROST) return;
  // Only members that carry a member load of this case have fixed-end forces.
  std::vector<char> belastet(static_cast<size_t>(nStab) + 1, 0);
  // Marking first means a member with several loads passes through Einspannkraefte_berechnen once,
  // which takes the member and the case rather than a single load.
  for (int j = 1; j <= nLast; ++j)
    if (LastFall[j] == i && Lasttyp_Stab(LastTyp[j]) && Stab_gueltig(LastOrt[j])) belastet[LastOrt[j]] = 1;
  for (int m = 1; m <= nStab; ++m) {
    if (!belastet[m] || StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
    Stabgeometrie_holen(m);
    if (!(StabLaenge[m] > 0)) continue;
    for (double &f : Elementkraefte) f = 0;
    Einspannkraefte_berechnen(1, m, i, Elementkraefte);
    const double *F = Elementkraefte;
    // The arrays hold section forces in member axes, hence the reversed sign at the right end.
    // They must be filled before Lastvektor_drehen overwrites the same six values.
    StabEndN[m][1] += F[1], StabEndN[m][2] -= F[4];
    StabEndQ[m][1] += F[2], StabEndQ[m][2] -= F[5];
    StabEndM[m][1] += F[3], StabEndM[m][2] -= F[6];
    Lastvektor_drehen(m);
    Stab_FrGr();
    for (int k = 1; k <= 6; ++k) Last_addieren(i, ElementFrGr[k], Elementkraefte[k]);
  }
}

void Up_ReSei() {
  if (isRAHM) return Lastvektor_aufstellen_3D();
  const Stablasten_Index Index;  // the load table stays as it is while the loads are set up
  for (int i = 1; i <= nLaFa; ++i) {
    // Cleared beyond nFrGr up to nZeilenBand, which System_rechnen sets to nFrGr + nBand.
    std::fill(LastVektoren[i] + 1, LastVektoren[i] + nZeilenBand + 1, 0.0);
    std::fill(LagerVerschiebung[i] + 1, LagerVerschiebung[i] + nFrGr + 1, 0.0);
  }
  for (int i = 1; i <= nLaFa; ++i) {
    // These arrays hold one load case at a time: cleared here, filled by Stablasten_einbauen and
    // stored at the end of the pass.
    for (int m = 1; m <= nStab; ++m)
      for (int e = 1; e <= 2; ++e) StabEndN[m][e] = StabEndQ[m][e] = StabEndM[m][e] = 0;
    for (int j = 1; j <= nLast; ++j) {
      if (LastFall[j] != i) continue;
      const int t = LastTyp[j], n = LastOrt[j];
      const double w = LastWert1[j];
      if (Lasttyp_Knoten(t)) {
        const int f = Knoten_FrGr(n);
        if (f < 1) {
          // Loads and displacements of a node without degrees of freedom would land on
          // another node's equations.
          Meldung_einmal(
              Text_formatiert("Last am Knoten %i ohne Freiheitsgrade übergangen (Lastfall %i)", n, i));
          continue;
        }
        // The distance of the type from the first code of its group is the offset from the node's
        // first equation. Prescribed displacements are kept apart from the forces.
        if (t <= Lasttyp_Knotenlast3)
          LastVektoren[i][f + t - Lasttyp_Knotenlast1] += w;
        else
          LagerVerschiebung[i][f + t - Lasttyp_Verschiebung1] += w;
      } else if (t == Lasttyp_Kopplungslast) {
        const int c = std::abs(n);
        if (c < 1 || c > nLink) continue;
        const int fI = Knoten_FrGr(KoppelKnotI[c]), fJ = Knoten_FrGr(KoppelKnotJ[c]);
        if (fI < 1 || fJ < 1) {
          Meldung_einmal(
              Text_formatiert("Last an Kopplung %i ohne Freiheitsgrade übergangen (Lastfall %i)", c, i));
          continue;
        }
        if (KoppelArt[c] == 3) {
          LastVektoren[i][fI + 2] += w;
          LastVektoren[i][fJ + 2] -= w;
        } else {
          const double a = KoppelWerte[c][7] * M_PI / 180;
          LastVektoren[i][fI] += w * std::cos(a);
          LastVektoren[i][fJ] -= w * std::cos(a);
          LastVektoren[i][fI + 1] += w * std::sin(a);
          LastVektoren[i][fJ + 1] -= w * std::sin(a);
        }
      }
    }
    Stablasten_einbauen(i);
    // Iterative second order and buckling method 3 use the column in SpaltenIndex[0], from which
    // ThII_iterieren also has the end forces computed. Both jobs run with a single load case, so
    // nothing is overwritten by a second one.
    const int col = (job_Berechnung == Job_ThII || (job_Berechnung == Job_Knicken && Knick_Verfahren == 3))
                        ? SpaltenIndex[0]
                        : SpaltenIndex[i];
    Ergebnisspalte_speichern(col);
  }
}

// The stiffness matrix must have been assembled before. Callers treat any return value other than
// 0 as failure; on success the displacements stand in LastVektoren in place of the loads.
int Gleichungssystem_loesen() {
  if (Fortschritt_zeigen()) Statustext_setzen(3, "Rechte Seite des Gleichungssystems aufstellen");
  Up_ReSei();
  return Bandsystem_loesen();
}
