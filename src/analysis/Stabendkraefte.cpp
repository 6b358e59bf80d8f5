// Member end forces, node force sums, reactions, spring forces and result columns of
// the plane frame, grillage and 3D truss.
#include "analysis/Stabendkraefte.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/Dynamikstand.h"
#include "analysis/Federn.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "model/Dreiecktabelle.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

namespace {

// The local member matrices of one evaluation of all cases: built once, not per case.
struct Matrix6 {
  double K[7][7];
};
// Indexed by member number and meaningful only while Matrizen_gemerkt is set; Ergebnisse_berechnen
// fills and empties it.
std::vector<Matrix6> Lokale_Matrizen;
bool Matrizen_gemerkt = false;

// Stores each matrix after the hinges are built in, so Stabendkraefte_berechnen can use it
// directly. Members without both nodes keep a zero matrix, and the reader skips them by the same
// test.
void Matrizen_merken() {
  Lokale_Matrizen.assign(static_cast<size_t>(nStab) + 1, {});
  for (int m = 1; m <= nStab; ++m) {
    if (StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
    Stabgeometrie_holen(m);
    Stabsteifigkeit_aufstellen(m);
    Gelenke_einbauen(m, GelenkLiKopie ? GelenkLiKopie[m] : 0);
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) Lokale_Matrizen[m].K[i][j] = Elementmatrix_2D[i][j];
  }
  Matrizen_gemerkt = true;
}

// Displacement of degree of freedom g in solution row r, 0 for no equation.
double Verschiebung(int r, int g) { return g >= 1 && g <= nFrGr ? LastVektoren[r][g] : 0.0; }

// First of the node's consecutive degrees of freedom, or 0 for an invalid or unused node; callers
// take anything below 1 as "leave this node out".
int FrGr_von(int n) { return Knoten_gueltig(n) && KnotBenutzt && KnotBenutzt[n] ? KnotFrGr[n] : 0; }

// Every k other than 1 and 2 ends in the third component, so callers have to keep k within 1..3.
double **KnotKraft(int k) { return k == 1 ? KnotKraft1 : k == 2 ? KnotKraft2 : KnotKraft3; }

bool Spalte_gueltig(int c) { return c >= 0 && c <= nSpalten; }

// Node loads of case c (times the load factor of a dynamic case) into the node sums;
// coupling loads enter as the node pair the solver puts them on.
void Knotenlasten_eintragen(int c) {
  const double phi = Dyn_Lasten && LaFaDyn && c <= nLaFa + nLaKo ? LaFaDyn[4][c] : 1.0;
  for (int j = 1; j <= nLast; ++j) {
    if (LastFall[j] != c) continue;
    const int t = LastTyp[j], n = LastOrt[j];
    const double w = LastWert1[j] * phi;
    if (t >= Lasttyp_Knotenlast1 && t <= Lasttyp_Knotenlast3) {
      // A load on a node without degrees of freedom never reached the solution.
      if (FrGr_von(n) > 0) KnotKraft(t)[n][c] += w;
    } else if (t == Lasttyp_Kopplungslast && isORVO) {
      // The sign of the stored coupling number is irrelevant here, only its magnitude selects the
      // coupling.
      const int k = std::abs(n);
      if (k < 1 || k > nLink || !KoppelKnotI) continue;
      const int I = KoppelKnotI[k], J = KoppelKnotJ[k];
      if (FrGr_von(I) < 1 || FrGr_von(J) < 1) continue;
      if (KoppelArt[k] == 3) {
        KnotKraft3[I][c] += w;
        KnotKraft3[J][c] -= w;
      } else {
        const double a = KoppelWerte[k][7] * M_PI / 180.0;
        KnotKraft1[I][c] += w * std::cos(a), KnotKraft1[J][c] -= w * std::cos(a);
        KnotKraft2[I][c] += w * std::sin(a), KnotKraft2[J][c] -= w * std::sin(a);
      }
    }
  }
}

// Has to come before anything is entered for case c, because all later contributions are added or
// subtracted.
void Knotensummen_nullen(int c) {
  for (int n = 1; n <= nKnot; ++n) KnotKraft1[n][c] = KnotKraft2[n][c] = KnotKraft3[n][c] = 0;
}

// The forces a two-node coupling element exerts on its nodes: -E u over the six slots.
void Kopplungen_eintragen(int c) {
  for (int k = 1; k <= nLink && KoppelKnotI; ++k) {
    const int I = KoppelKnotI[k], J = KoppelKnotJ[k];
    if (KoppelArt[k] == 10 || FrGr_von(I) < 1 || FrGr_von(J) < 1) continue;
    double E[7][7] = {};
    Koppelelement_einbauen(k, E);
    double u[7];
    for (int i = 1; i <= 3; ++i) {
      u[i] = Verschiebung(c, KnotFrGr[I] + i - 1);
      u[i + 3] = Verschiebung(c, KnotFrGr[J] + i - 1);
    }
    for (int i = 1; i <= 6; ++i) {
      double f = 0;
      for (int j = 1; j <= 6; ++j) f += E[i][j] * u[j];
      KnotKraft(i > 3 ? i - 3 : i)[i > 3 ? J : I][c] -= f;
    }
  }
}

}  // namespace

// Reads the support and spring forces of the case in hand, so both must be complete first. Their
// sign follows the structure type: the truss stores forces acting on the structure, the other
// types the opposite.
void Summen_bilden() {
  SummeReaktion1 = SummeReaktion2 = SummeReaktion3 = 0;
  for (int s = 1; s <= nLager; ++s) {
    SummeReaktion1 += LagerKraft1[s];
    SummeReaktion2 += LagerKraft2[s];
    SummeReaktion3 += LagerKraft3[s];
  }
  for (int l = 1; l <= nFeder; ++l) {
    SummeReaktion1 += FederKraft[l][1];
    SummeReaktion2 += FederKraft[l][2];
    SummeReaktion3 += FederKraft[l][3];
  }
}

// Takes each case through end forces, reactions and storage, which hand over through the shared
// StabEnd, LagerKraft and FederKraft arrays. A failing case ends the loop before its column is
// written; columns of earlier cases stay stored.
int Ergebnisse_berechnen() {
  if (isRAHM) return Ergebnisse_berechnen_3D();
  const auto dynamisch = [](int j) { return LaFaDyn && LaFaDyn[1][j] != 0; };
  // Outside the truss the end forces start from what the result columns hold, so old values left
  // in a dynamic column would be added to the new forces.
  if (Dyn_Lasten)
    for (int j = 1; j <= std::min(nLaFa + nLaKo, nSpalten); ++j)
      if (dynamisch(j))
        for (int m = 1; m <= nStab; ++m)
          for (double **t : {ErgNLi, ErgQLi, ErgMLi, ErgNRe, ErgQRe, ErgMRe}) t[m][j] = 0;
  // Remembering pays only from the second case on, and the truss works without member matrices.
  if (nLaFa > 1 && !isFAWE) Matrizen_merken();
  int Ergebnis = 1;
  for (int i = 1; i <= nLaFa && Ergebnis; ++i) {
    if (Dyn_Lasten && !dynamisch(i)) continue;
    const int Spalte = SpaltenIndex[i];
    Stabendkraefte_berechnen(i, Spalte);
    Ergebnis = Auflagerkraefte_berechnen(i);
    if (Ergebnis) Ergebnisspalte_speichern(Spalte);
  }
  // Dropped after a failure too, so that a later direct call of Stabendkraefte_berechnen builds
  // its matrices from the geometry of that moment.
  Matrizen_gemerkt = false;
  Lokale_Matrizen.clear();
  return Ergebnis;
}

// Leaves its result in the StabEnd arrays. The truss derives N from the displacements alone and
// ignores c; the bending types superpose K u on the fixed-end forces of column c.
void Stabendkraefte_berechnen(int r, int c) {
  if (isRAHM) return Stabendkraefte_berechnen_3D(r, c);
  if (!StabEndN || r < 1 || r > nSpalten) return;
  if (isFAWE) {
    for (int m = 1; m <= nStab; ++m) {
      StabEndQ[m][1] = StabEndQ[m][2] = StabEndM[m][1] = StabEndM[m][2] = 0;
      double N = 0;
      Stabgeometrie_holen(m);
      const int a = FrGr_von(KnotLiAktuell), b = FrGr_von(KnotReAktuell);
      if (StabAusgefallen[m] == 0 && a > 0 && b > 0 && LAktuell > 0) {
        const double L = LAktuell, e[3] = {dxAktuell / L, dyAktuell / L, dzAktuell / L};
        double d = 0;
        // Lengthening as the difference of the end displacements along the member axis. With d =
        // 0.002, StabEA = 200000 and L = 4 this gives N = 100, tension positive.
        for (int k = 0; k < 3; ++k) d += e[k] * (Verschiebung(r, b + k) - Verschiebung(r, a + k));
        N = d * StabEA[m] / L;
      }
      StabEndN[m][1] = StabEndN[m][2] = N;
    }
    for (int j = 1; j <= nLast; ++j) {
      const int m = LastOrt[j];
      if (LastFall[j] != r || !Stab_gueltig(m) || StabAusgefallen[m] != 0) continue;
      // Stays 0 for other load types, so a node load whose LastOrt happens to match a member
      // number changes nothing.
      double d = 0;
      // A restrained strain gives the opposite force: 0.001 with StabEA = 200000 adds -200. The
      // other type below enters its value directly as a force.
      if (LastTyp[j] == Lasttyp_Zwang_Dehnung) d = -LastWert1[j] * StabEA[m];
      if (LastTyp[j] == Lasttyp_Laengenaenderung) d = LastWert1[j];
      StabEndN[m][1] += d;
      StabEndN[m][2] += d;
    }
    return;
  }
  if (!Spalte_gueltig(c)) return;
  const bool Rost = isROST != 0;
  // Copied for all members first, so those skipped below for lack of degrees of freedom still keep
  // their fixed-end forces.
  for (int m = 1; m <= nStab; ++m) {
    StabEndN[m][1] = ErgNLi[m][c], StabEndN[m][2] = ErgNRe[m][c];
    StabEndQ[m][1] = ErgQLi[m][c], StabEndQ[m][2] = ErgQRe[m][c];
    StabEndM[m][1] = ErgMLi[m][c], StabEndM[m][2] = ErgMRe[m][c];
  }
  for (int m = 1; m <= nStab; ++m) {
    if (StabKnotLi[m] == 0 || StabKnotRe[m] == 0) continue;
    Stabgeometrie_holen(m);
    const int a = FrGr_von(KnotLiAktuell), b = FrGr_von(KnotReAktuell);
    if (a < 1 || b < 1) continue;
    double u[7];
    for (int k = 0; k < 3; ++k) {
      u[1 + k] = Verschiebung(r, a + k);
      u[4 + k] = Verschiebung(r, b + k);
    }
    const double cs = cosAktuell, sn = sinAktuell;
    // The slots that turn with the member axis are 1 and 2 in the plane frame, but 1 and 3 in the
    // grillage, where slot 2 is left unrotated.
    const int q = Rost ? 3 : 2;
    for (int o : {0, 3}) {
      const double x = u[1 + o], y = u[q + o];
      // The minus sign comes from the second plane degree of freedom pointing against y. For a
      // member along +y (cs = 0, sn = 1), a value of 0.01 there becomes an axial displacement of
      // -0.01.
      u[1 + o] = x * cs - y * sn;
      u[q + o] = x * sn + y * cs;
    }
    const double(*K)[7] = Elementmatrix_2D;
    if (Matrizen_gemerkt) {
      K = Lokale_Matrizen[m].K;
    } else {
      // K still points at Elementmatrix_2D, which these calls refill, so it sees the matrix of
      // member m.
      Stabsteifigkeit_aufstellen(m);
      Gelenke_einbauen(m, GelenkLiKopie ? GelenkLiKopie[m] : 0);
    }
    for (int i = 1; i <= 6; ++i) {
      double f = 0;
      for (int j = 1; j <= 6; ++j) f += K[i][j] * u[j];
      Elementkraefte[i] = f;
    }
    const double *F = Elementkraefte;
    // Turns forces on the element into internal forces with one sign at both ends: under tension
    // F[1] = -50 and F[4] = 50 both give N = 50.
    StabEndN[m][1] -= F[1], StabEndN[m][2] += F[4];
    StabEndQ[m][1] -= F[2], StabEndQ[m][2] += F[5];
    StabEndM[m][1] -= F[3], StabEndM[m][2] += F[6];
  }
}

// Adds up at each node the loads and the forces from triangles, members, springs and couplings;
// what is left at a supported node is its reaction. It needs the StabEnd arrays of the same case,
// so Stabendkraefte_berechnen has to run before it.
int Auflagerkraefte_berechnen(int c) {
  if (isRAHM) return Auflagerkraefte_berechnen_3D(c);
  if (isFAWE) return Auflagerkraefte_Fachwerk(c);
  if (!KnotKraft1 || c < 1 || c > nSpalten) return 1;
  Knotensummen_nullen(c);
  Knotenlasten_eintragen(c);

  for (int t = 1; t <= std::min(nDrei, Dreiecke_max); ++t) {
    // Fills the same Elementmatrix_2D that members use, here with two slots per corner: corner k =
    // 1 owns slots 3 and 4. A member matrix in it is lost.
    Dreieck_Steifigkeit(t);
    double u[7] = {};
    int n[3];
    for (int k = 0; k < 3; ++k) {
      n[k] = DreiTab[t][k + 1];
      const int f = FrGr_von(n[k]);
      u[2 * k + 1] = f > 0 ? Verschiebung(c, f) : 0;
      u[2 * k + 2] = f > 0 ? Verschiebung(c, f + 1) : 0;
    }
    for (int k = 0; k < 3; ++k) {
      if (FrGr_von(n[k]) < 1) continue;
      for (int i = 1; i <= 2; ++i) {
        double f = 0;
        for (int j = 1; j <= 6; ++j) f += Elementmatrix_2D[2 * k + i][j] * u[j];
        KnotKraft(i)[n[k]][c] -= f;
      }
    }
  }

  for (int m = 1; m <= nStab; ++m) {
    const int A = StabKnotLi[m], B = StabKnotRe[m];
    if (A == 0 || B == 0 || !Knoten_gueltig(A) || !Knoten_gueltig(B)) continue;
    const double L = StabLaenge[m];
    // StabLaenge was set by Stabgeometrie_holen during the end force step. Zero length gives zero
    // cosines, so only the component that is not rotated reaches the nodes.
    const double cs = L > 0 ? (xKnot[B] - xKnot[A]) / L : 0, sn = L > 0 ? (yKnot[B] - yKnot[A]) / L : 0;
    const double N1 = StabEndN[m][1], Q1 = StabEndQ[m][1], M1 = StabEndM[m][1];
    const double N2 = StabEndN[m][2], Q2 = StabEndQ[m][2], M2 = StabEndM[m][2];
    if (isROST) {
      KnotKraft1[A][c] += N1 * cs + M1 * sn, KnotKraft3[A][c] += -N1 * sn + M1 * cs, KnotKraft2[A][c] += Q1;
      KnotKraft1[B][c] += -N2 * cs - M2 * sn, KnotKraft3[B][c] += N2 * sn - M2 * cs, KnotKraft2[B][c] -= Q2;
    } else {
      // Transpose of the rotation used for the displacements. A horizontal member with N = 50
      // pulls its left node by +50 and its right node by -50.
      KnotKraft1[A][c] += N1 * cs + Q1 * sn, KnotKraft2[A][c] += -N1 * sn + Q1 * cs, KnotKraft3[A][c] += M1;
      KnotKraft1[B][c] += -N2 * cs - Q2 * sn, KnotKraft2[B][c] += N2 * sn - Q2 * cs, KnotKraft3[B][c] -= M2;
    }
  }

  // Single springs first, so the K couplings add onto the forces of their lines
  // whatever the line order.
  for (int l = 1; l <= nFeder; ++l) {
    const int a = FederTab[l][1], n = FederTab[l][2];
    // Cleared for K lines as well; their own row stays zero because their force is credited to the
    // two springs they connect.
    FederKraft[l][1] = FederKraft[l][2] = FederKraft[l][3] = 0;
    if (a == 'K') continue;
    const bool bekannt = isORVO ? (a == 'H' || a == 'V' || a == 'W' || a == 'M')
                                : (a == 'V' || a == 'W' || a == 'X' || a == 'Y');
    // Tested before the node is looked at, so an unknown letter stops the command even on a node
    // without degrees of freedom.
    if (!bekannt) {
      Fehler_beenden("Federtyp nicht bekannt  \n");
      return 0;
    }
    const int f = FrGr_von(n);
    if (f < 1) continue;
    // The angle goes into cos and sin as radians, unlike the coupling angle in degrees.
    const double k = FederWerte[l][1], al = FederWerte[l][2];
    const double co = std::cos(al), si = std::sin(al);
    double F1 = 0, F2 = 0, F3 = 0;
    if (isORVO && a == 'M') {
      F3 = k * Verschiebung(c, f + 2);
    } else if (isORVO) {
      const double u1 = Verschiebung(c, f), u2 = Verschiebung(c, f + 1);
      // Projects the displacement onto the spring direction (co, -si) and multiplies by k. With al
      // = 0 only F1 = k u1 remains, with al = pi/2 only F2 = k u2.
      F1 = k * (co * co * u1 - si * co * u2);
      F2 = k * (-si * co * u1 + si * si * u2);
    } else if (a == 'V') {
      F2 = k * Verschiebung(c, f + 1);
    } else {
      const double u1 = Verschiebung(c, f), u3 = Verschiebung(c, f + 2);
      // Same projection in the grillage, applied to degrees of freedom 1 and 3, since the second
      // belongs to the V spring.
      F1 = k * (co * co * u1 - si * co * u3);
      F3 = k * (-si * co * u1 + si * si * u3);
    }
    // The node receives the reverse of the stored force, which is the force on the spring.
    KnotKraft1[n][c] -= F1, KnotKraft2[n][c] -= F2, KnotKraft3[n][c] -= F3;
    FederKraft[l][1] = F1, FederKraft[l][2] = F2, FederKraft[l][3] = F3;
  }
  for (int l = 1; l <= nFeder && isORVO; ++l) {
    if (FederTab[l][1] != 'K') continue;
    // A K line names two other spring lines, not nodes. Each spring gets k times the displacement
    // of the other one, so the coupling is symmetric.
    const int s = FederTab[l][2], t = FederTab[l][3];
    int ns = 0, nt = 0;
    const int gs = Feder_FrGr(s, ns), gt = Feder_FrGr(t, nt);
    if (gs < 1 || gt < 1) continue;
    const int i = Federtyp_FrGr(FederTab[s][1]), j = Federtyp_FrGr(FederTab[t][1]);
    const double k = FederWerte[l][1];
    FederKraft[s][i] += k * Verschiebung(c, gt);
    FederKraft[t][j] += k * Verschiebung(c, gs);
    KnotKraft(i)[ns][c] -= k * Verschiebung(c, gt);
    KnotKraft(j)[nt][c] -= k * Verschiebung(c, gs);
  }

  // Must precede the supports, which read the finished node sums.
  Kopplungen_eintragen(c);

  for (int s = 1; s <= nLager; ++s) {
    const int n = LagerTab[s][2];
    const bool da = FrGr_von(n) > 0;
    LagerKraft1[s] = da ? KnotKraft1[n][c] : 0;
    LagerKraft2[s] = da ? KnotKraft2[n][c] : 0;
    LagerKraft3[s] = da ? KnotKraft3[n][c] : 0;
  }
  Summen_bilden();
  return 1;
}

int Auflagerkraefte_Fachwerk(int c) {
  if (!KnotKraft1 || c < 1 || c > nSpalten) return 1;
  Knotensummen_nullen(c);
  Knotenlasten_eintragen(c);
  for (int m = 1; m <= nStab; ++m) {
    const int A = StabKnotLi[m], B = StabKnotRe[m];
    if (A == 0 || B == 0 || FrGr_von(A) < 1 || FrGr_von(B) < 1) continue;
    // The truss end forces are equal at both ends, so end 1 stands for the member.
    const double N = StabEndN[m][1];
    double d[3] = {xKnot[B] - xKnot[A], yKnot[B] - yKnot[A], zKnot[B] - zKnot[A]};
    // From the second iteration on, equilibrium is taken along the displaced member axis; the
    // first uses the node coordinates as they are.
    if (IterationAktuell > 1)
      for (int k = 0; k < 3; ++k) d[k] += Verschiebung(c, KnotFrGr[B] + k) - Verschiebung(c, KnotFrGr[A] + k);
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!(L > 0)) continue;
    for (int k = 0; k < 3; ++k) {
      KnotKraft(k + 1)[A][c] += N * d[k] / L;
      KnotKraft(k + 1)[B][c] -= N * d[k] / L;
    }
  }
  for (int l = 1; l <= nFeder; ++l) {
    FederKraft[l][1] = FederKraft[l][2] = FederKraft[l][3] = 0;
    const int a = FederTab[l][1], n = FederTab[l][2];
    const int o = a == 'X' ? 0 : a == 'Y' ? 1 : a == 'Z' ? 2 : -1;
    const int f = FrGr_von(n);
    // Letters other than X, Y and Z are passed over with zero force, without the message the other
    // structure types give.
    if (o < 0 || f < 1) continue;
    // Force of the spring on the node, hence the minus, and added to the node sum with the same
    // sign.
    const double F = -FederWerte[l][1] * Verschiebung(c, f + o);
    FederKraft[l][o + 1] = F;
    KnotKraft(o + 1)[n][c] += F;
  }
  for (int s = 1; s <= nLager; ++s) {
    const int n = LagerTab[s][2];
    const bool da = FrGr_von(n) > 0;
    // The reaction balances the node: a remaining sum of -30 means that the support pushes with
    // +30.
    LagerKraft1[s] = da ? -KnotKraft1[n][c] : 0;
    LagerKraft2[s] = da ? -KnotKraft2[n][c] : 0;
    LagerKraft3[s] = da ? -KnotKraft3[n][c] : 0;
  }
  Summen_bilden();
  return 1;
}

// Overwrites the fixed-end forces that Stabendkraefte_berechnen reads from these columns. Before
// the same column is evaluated again, they have to be put back, or the finished end forces would
// be added a second time.
void Ergebnisspalte_speichern(int col) {
  if (!ErgNLi || !Spalte_gueltig(col)) return;
  for (int m = 1; m <= nStab; ++m) {
    ErgNLi[m][col] = StabEndN[m][1], ErgNRe[m][col] = StabEndN[m][2];
    ErgQLi[m][col] = StabEndQ[m][1], ErgQRe[m][col] = StabEndQ[m][2];
    ErgMLi[m][col] = StabEndM[m][1], ErgMRe[m][col] = StabEndM[m][2];
    if (bAnalyse3D && ErgMxLi) {
      ErgMxLi[m][col] = StabEndMx[m][1], ErgMxRe[m][col] = StabEndMx[m][2];
      ErgMyLi[m][col] = StabEndQy[m][1], ErgMyRe[m][col] = StabEndQy[m][2];
      ErgMzLi[m][col] = StabEndMz[m][1], ErgMzRe[m][col] = StabEndMz[m][2];
    }
  }
  // The grillage stores the first component of supports and springs with reversed sign; the
  // working arrays keep theirs.
  const double v1 = isROST ? -1.0 : 1.0;
  for (int s = 1; s <= nLager; ++s) {
    ErgLager1[s][col] = v1 * LagerKraft1[s];
    ErgLager2[s][col] = LagerKraft2[s];
    ErgLager3[s][col] = LagerKraft3[s];
    if (bAnalyse3D && ErgLager4) {
      ErgLager4[s][col] = LagerKraft4[s];
      ErgLager5[s][col] = LagerKraft5[s];
      ErgLager6[s][col] = LagerKraft6[s];
    }
  }
  for (int l = 1; l <= nFeder; ++l) {
    ErgFeder1[l][col] = v1 * FederKraft[l][1];
    ErgFeder2[l][col] = FederKraft[l][2];
    ErgFeder3[l][col] = FederKraft[l][3];
    if (bAnalyse3D && ErgFeder4) {
      ErgFeder4[l][col] = FederKraft[l][4];
      ErgFeder5[l][col] = FederKraft[l][5];
      ErgFeder6[l][col] = FederKraft[l][6];
    }
  }
  ErgSumme1[col] = SummeReaktion1;
  ErgSumme2[col] = SummeReaktion2;
  ErgSumme3[col] = SummeReaktion3;
}
