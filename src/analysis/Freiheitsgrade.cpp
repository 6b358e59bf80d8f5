// Preparation of the equation system: member values, rope rollers, numbering, band
// width and restraint list.
#include "analysis/Freiheitsgrade.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/Federn.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dreiecktabelle.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Material.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"

namespace {

// True for a valid node number even when the node is not marked; it only guards the array access.
bool Knoten_da(int k) { return Knoten_gueltig(k) && KnotBenutzt; }

void Markieren(int k) {
  if (Knoten_da(k)) KnotBenutzt[k] = 1;
}

// Member numbers k = a, a+s, .. <= b of the words of an exception list, within 1..nStab.
template <class F>
void Ausnahmen_behandeln(const std::string &Liste, F f) {
  // The splitter leaves the number of words in w[0] and the words themselves in t[1] onwards.
  Tok_Werte w{};
  Tok_Texte t;
  Zeile_zerlegen_einfach(Liste, " \n", w, t);
  const int n = Nr_aus_Wert(w[0]);
  for (int i = 1; i <= n; ++i) {
    int a = 0, b = 0, s = 1;
    Bereich_lesen(t[i], a, b, s);
    // A step below 1 would keep the loop from reaching b.
    if (s < 1) continue;
    // The wide counter cannot overflow when b lies near the largest int. The range 3 to 9 with
    // step 3 gives members 3, 6 and 9.
    for (long long k = a; k <= b; k += s)
      if (k >= 1 && k <= nStab) f(static_cast<int>(k));
  }
}

// This is the distance between the first degrees of freedom of two nodes; the width inside a node
// still has to be added.
int Feld_Differenz(int a, int b) { return std::abs(KnotFrGr[b] - KnotFrGr[a]); }

}  // namespace

namespace {

// Calls f for every node that carries structure: member ends, springs (a K spring names
// two spring lines, not a node), couplings and triangle corners.
template <class F>
void Tragende_Knoten(F f) {
  // The walk ends at the first invalid member number, and a member with a 0 at either end
  // contributes no node.
  for (int m = 1; m <= nStab && Stab_gueltig(m); ++m)
    if (StabKnotLi[m] != 0 && StabKnotRe[m] != 0) {
      f(StabKnotLi[m]);
      f(StabKnotRe[m]);
    }
  for (int l = 1; l <= nFeder && FederTab; ++l)
    if (FederTab[l][1] != 'K' && FederTab[l][2] > 0) f(FederTab[l][2]);
  for (int k = 1; k <= nLink && KoppelKnotI; ++k) {
    f(KoppelKnotI[k]);
    f(KoppelKnotJ[k]);
  }
  for (int t = 1; t <= std::min(nDrei, Dreiecke_max); ++t)
    for (int e = 1; e <= 3; ++e) f(DreiTab[t][e]);
}

}  // namespace

// With nodes 1 and 3 marked out of three and three degrees of freedom each, KnotFrGr becomes 1, 0,
// 4, KnotFrGr[0] becomes 2 and the result is 6. Band width, restraint list and springs all read
// these numbers, so this has to run before them.
int Freiheitsgrade_numerieren() {
  nFrGr = 0;
  if (!KnotBenutzt || !KnotFrGr) return 0;
  for (int n = 1; n <= nKnot; ++n) KnotBenutzt[n] = 0;
  Tragende_Knoten(Markieren);

  int k = 0;
  for (int n = 1; n <= nKnot; ++n) {
    // An unmarked node gets 0, so no stale number of an earlier job can be addressed.
    KnotFrGr[n] = KnotBenutzt[n] ? k * nFG_Knoten + 1 : 0;
    if (KnotBenutzt[n]) ++k;
  }
  KnotFrGr[0] = k;
  nFrGr = k * nFG_Knoten;
  return nFrGr;
}

int Freie_Freiheitsgrade_zaehlen() {
  const int nFG = isRAHM ? 6 : 3;
  // The marks go into a local array, since KnotBenutzt belongs to the analysis and must stay as it
  // is.
  std::vector<char> benutzt(static_cast<std::size_t>(std::max(nKnot, 0)) + 1, 0);
  Tragende_Knoten([&](int k) {
    if (Knoten_gueltig(k)) benutzt[k] = 1;
  });
  long long frei = 0;
  for (int k = 1; k <= nKnot; ++k) frei += benutzt[k] ? nFG : 0;
  // Every restrained direction of a carrying node once, however many support lines name it.
  std::vector<int> fest(benutzt.size(), 0);
  for (int s = 1; s <= nLager && LagerTab; ++s) {
    const int n = LagerTab[s][2], c = LagerTab[s][1];
    // Combining the bits counts a direction once: lines with 3 and 6 on one node give 7, three
    // restraints instead of four. The mask removes bits beyond the directions of the structure.
    if (c != 0 && Knoten_gueltig(n) && benutzt[n]) fest[n] |= c & ((1 << nFG) - 1);
  }
  for (int k = 1; k <= nKnot; ++k) frei -= std::popcount(static_cast<unsigned>(fest[k]));
  // The wide sum is limited to 0 .. 2^30 so that it fits the return type.
  return static_cast<int>(std::min<long long>(std::max<long long>(frei, 0), 1 << 30));
}

// Requires the numbering in KnotFrGr. For a member between nodes that start at 4 and 13, with
// three degrees of freedom each, the width is 9 + 3 = 12.
int Bandbreite_berechnen() {
  int d = 0;
  for (int m = 1; m <= nStab && Stab_gueltig(m); ++m) {
    const int a = StabKnotLi[m], b = StabKnotRe[m];
    if (a != 0 && b != 0 && Knoten_da(a) && Knoten_da(b)) d = std::max(d, Feld_Differenz(a, b));
  }
  for (int t = 1; t <= std::min(nDrei, Dreiecke_max); ++t) {
    const int a = DreiTab[t][1], b = DreiTab[t][2], c = DreiTab[t][3];
    // A triangle without a usable third corner still counts with its edge a-b.
    if (!Knoten_da(a) || !Knoten_da(b)) continue;
    d = std::max(d, Feld_Differenz(a, b));
    if (!Knoten_da(c)) continue;
    d = std::max(d, Feld_Differenz(a, c));
    d = std::max(d, Feld_Differenz(b, c));
  }
  for (int k = 1; k <= nLink && KoppelKnotI; ++k) {
    const int i = KoppelKnotI[k], j = KoppelKnotJ[k];
    if (Knoten_da(i) && Knoten_da(j)) d = std::max(d, Feld_Differenz(i, j));
  }
  // The K springs return their difference already plus 1, so adding nFG_Knoten afterwards gives a
  // band that is wide enough for them, if slightly generous.
  d = std::max(d, KFedern_einbauen(2));
  nBand = d + nFG_Knoten;
  return nBand;
}

int Fesselliste_aufstellen() {
  nFessel = 0;
  if (!FesselListe || !LagerTab) return 0;
  // One flag for each degree of freedom keeps a direction named by several support lines from
  // entering the list twice.
  std::vector<char> fest(static_cast<size_t>(nFrGr) + 1, 0);
  for (int s = 1; s <= nLager; ++s) {
    const int n = LagerTab[s][2], c = LagerTab[s][1];
    if (c == 0) continue;  // a line merged into an earlier one
    const int f = Knoten_gueltig(n) ? KnotFrGr[n] : 0;
    if (f < 1) {
      Fehlertext = "Lager am Knoten " + std::to_string(n) + " ohne Stab oder Feder: nicht berücksichtigt";
      Meldung_einmal(Fehlertext);
      continue;
    }
    // Bit o of the code fixes direction o + 1: code 5 on a node starting at 7 puts 7 and 9 into
    // the list.
    for (int o = 0; o < nFG_Knoten; ++o)
      if ((c & (1 << o)) && f + o <= nFrGr && !fest[f + o]) {
        fest[f + o] = 1;
        FesselListe[++nFessel] = f + o;
      }
  }
  return nFessel;
}

void Stabwerte_berechnen() {
  if (!Stab_gueltig(1)) return;
  const bool raeumlich = isFAWE || isRAHM;
  // Material_holen runs only when the number changes from one member to the next. The start value
  // 0 belongs to the blank Materialsatz, so leading members without material compute with that.
  int Geholt = 0;
  MatAktuell = Materialsatz();  // a member without material must not take the last one's
  const auto Schub = [](int m) { return mit_Schubverformung && Nr_in_Auswahl(Optionen_Liste2, m); };
  for (int m = 1; m <= nStab; ++m) {
    const int a = StabKnotLi[m], b = StabKnotRe[m];
    double dx = 0, dy = 0, dz = 0;
    // A member with an invalid end node gets the geometric length 0.
    if (Knoten_gueltig(a) && Knoten_gueltig(b)) {
      dx = xKnot[b] - xKnot[a];
      dy = yKnot[b] - yKnot[a];
      if (raeumlich) dz = zKnot[b] - zKnot[a];
    }
    StabLaenge[m] = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (isRAHM) StabLaenge[m] = Stablaenge_elastisch_3D(m, StabLaenge[m]);
    if (StabMaterial[m] != Geholt) {
      Material_holen(StabMaterial[m], MatAktuell);
      Geholt = StabMaterial[m];
    }
    const double E = MatAktuell.E, G = MatAktuell.G;
    const int q = StabQuer[m];
    const double *Q = Querzeile_gueltig(q) ? QuerWerte[q] : nullptr;
    // A member whose section row is missing gets 0 for every section value instead of reading
    // outside the table.
    const auto Wert = [Q](int i) { return Q ? Q[i] : 0.0; };
    StabEA[m] = E * Wert(1);
    StabEIy[m] = E * Wert(5);
    StabEIz[m] = E * Wert(6);
    StabGIt[m] = G * Wert(4);
    if (Schub(m)) {
      StabGAy[m] = G * Wert(3);
      StabGAz[m] = G * Wert(2);
    } else {
      StabGAy[m] = StabGAz[m] = GA_ohne_Schub;
    }
    // A section without a shear area would leave the member with no shear stiffness, so it is
    // treated like one without shear deformation.
    if (StabGAy[m] <= 0) StabGAy[m] = StabGAz[m] = GA_ohne_Schub;

    // The shear stiffness is scaled only where shear deformation applies; elsewhere it holds the
    // constant GA_ohne_Schub, which must stay unchanged.
    if (iSteifigkeitsModus == 1) {
      StabEA[m] *= FaktorEA[m];
      StabEIy[m] *= FaktorEIy[m];
      StabEIz[m] *= FaktorEIz[m];
      StabGIt[m] *= FaktorGIt[m];
      if (Schub(m)) {
        StabGAy[m] *= FaktorGA[m];
        StabGAz[m] *= FaktorGA[m];
      }
    } else if (iSteifigkeitsModus == 2 && SteifigkeitsDivisor != 0) {
      const double d = SteifigkeitsDivisor;
      StabEA[m] /= d;
      StabEIy[m] /= d;
      StabEIz[m] /= d;
      StabGIt[m] /= d;
      if (Schub(m)) {
        StabGAy[m] /= d;
        StabGAz[m] /= d;
      }
    }
  }
  // All members are stiffened a thousandfold first and the listed exceptions are then set back.
  // This comes after the factors and the divisor above, so both effects multiply.
  if (N_Verformung_unterdrueckt && !isROST) {
    for (int m = 1; m <= nStab; ++m) StabEA[m] *= 1000.0;
    Ausnahmen_behandeln(Optionen_Liste1, [](int m) { StabEA[m] /= 1000.0; });
  }
  // The grillage lowers torsional stiffness to 1/10000, the 3D frame below to 1/1000; members in
  // Optionen_Liste3 get their value back.
  if (torsionsweich && isROST) {
    for (int m = 1; m <= nStab; ++m) StabGIt[m] /= 10000.0;
    Ausnahmen_behandeln(Optionen_Liste3, [](int m) { StabGIt[m] *= 10000.0; });
  }
  if (torsionsweich && isRAHM) {
    for (int m = 1; m <= nStab; ++m) StabGIt[m] /= 1000.0;
    Ausnahmen_behandeln(Optionen_Liste3, [](int m) { StabGIt[m] *= 1000.0; });
  }
}

int FrGr_suchen(int Anzahl, int FrGr) {
  if (!FrGrListe) return 0;
  for (int i = 1; i <= Anzahl; ++i)
    if (FrGrListe[i] == FrGr) return i;
  return 0;
}
