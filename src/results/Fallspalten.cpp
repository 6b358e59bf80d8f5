// Result columns of the evaluation: labels, combination columns, node and coupling forces.
#include "results/Fallspalten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "analysis/Federn.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Feldpruefung.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"

// Works along the result columns: load cases 1..nLaFa first, combinations after them, a
// combination being a factored sum of columns before it. LaKo_Ergebnisse_loeschen writes these
// sums into the stored tables, so the load-case columns must be filled before it runs.
// Knotenkraefte_sammeln adds up the support and spring lines of a node in the shared KnotSumme
// arrays, which hold one node at a time. Coupling forces are not kept in a table: they are worked
// out from the displacements at each request.
int nSpaltenDruck = 0;

namespace {

std::string Text(const char *Format, int i) {
  char Puffer[32];
  std::snprintf(Puffer, sizeof Puffer, Format, i);
  return Puffer;
}

// A per-column table with its item count.
struct Tabelle {
  double **t;
  int Zeilen;
};

// Every per-column table that a combination column is formed in.
std::vector<Tabelle> Spaltentabellen() {
  std::vector<Tabelle> v;
  auto dazu = [&](double **t, int n) {
    // Tables that were not allocated are left out here, so the loops over the list need no null
    // test.
    if (t) v.push_back({t, n});
  };
  for (double **t : {ErgNLi, ErgQLi, ErgMLi, ErgNRe, ErgQRe, ErgMRe}) dazu(t, nStabAnalyse);
  for (double **t : {KnotKraft1, KnotKraft2, KnotKraft3}) dazu(t, nKnotAnalyse);
  for (double **t : {ErgLager1, ErgLager2, ErgLager3}) dazu(t, nLagerAnalyse);
  for (double **t : {ErgFeder1, ErgFeder2, ErgFeder3}) dazu(t, nFederAnalyse);
  if (bAnalyse3D) {
    for (double **t : {ErgMxLi, ErgMyLi, ErgMzLi, ErgMxRe, ErgMyRe, ErgMzRe}) dazu(t, nStabAnalyse);
    for (double **t : {KnotKraft4, KnotKraft5, KnotKraft6}) dazu(t, nKnotAnalyse);
    for (double **t : {ErgLager4, ErgLager5, ErgLager6}) dazu(t, nLagerAnalyse);
    for (double **t : {ErgFeder4, ErgFeder5, ErgFeder6}) dazu(t, nFederAnalyse);
  }
  return v;
}

// Displacement k (0..2) of node n in column c; 0 for a node without freedoms.
double Knotenverschiebung(int c, int n, int k) {
  if (!LastVektoren || c < 1 || c > nSpalten || n < 1 || n > nKnot || !KnotFrGr) return 0;
  // KnotFrGr gives the first freedom of the node and k counts on from it; a value below 1 means
  // that the node has none.
  const int f = KnotFrGr[n];
  return f >= 1 && f + k <= nFrGr ? LastVektoren[c][f + k] : 0.0;
}

}  // namespace

std::string Fallbezeichnung_holen(int Spalte) {
  if (job_Berechnung == Job_Eigenfrequenzen || (job_Berechnung == Job_Knicken && Knick_Verfahren <= 1))
    return Text("%i. EF ", Spalte);
  if (job_Berechnung == Job_ThII) {
    if (bTHIII) return "      ";
    if (Spalte == 1) return "Th. I.";
    if (Spalte == nEigen) return "Th.II.";
    return Text("It.%2i", Spalte);
  }
  if (job_Berechnung == Job_Einflusslinien) return " ";
  if (bLFGP) {
    // With 3 members the columns read g, p1, p2, p3, voll: column 1 is g, column 5 = nStab + 2 is
    // voll, and the number after p is one less than the column.
    if (Spalte == 1) return "g";
    if (Spalte == nStab + 2) return "voll";
    return Text("p%i", Spalte - 1);
  }
  // The case name cut to six characters and padded to six.
  std::string Name = Spalte >= 1 && Spalte < static_cast<int>(LaFaName.size()) ? Kurztext(LaFaName[Spalte], 6)
                                                                               : std::string();
  // Padding counts characters, not bytes, so a name with an umlaut still fills six places.
  for (int n = Zeichen_zaehlen(Name); n < 6; ++n) Name += ' ';
  return Name;
}

void LaKo_Ergebnisse_loeschen() {
  if (!bAnalyseAngelegt) return;
  const int Spalten = std::min(nSpalten, nSpaltenAnalyse);
  const int Ende = std::min(nLaFa + nLaKo, Spalten);
  const std::vector<Tabelle> T = Spaltentabellen();
  double *const Summen[3] = {ErgSumme1, ErgSumme2, ErgSumme3};
  // The sums below are built with +=, so old values must go first; otherwise a second call would
  // add to the results of the first. A combination beyond nLaKoAngelegt gets no sum and stays 0.
  for (int i = nLaFa + 1; i <= Ende; ++i) {
    for (const Tabelle &t : T)
      for (int r = 1; r <= t.Zeilen; ++r) t.t[r][i] = 0;
    for (double *S : Summen)
      if (S) S[i] = 0;
    if (LastVektoren)
      for (int f = 1; f <= nFrGr; ++f) LastVektoren[i][f] = 0;
  }
  const int Faktorzeilen = nFaelleAngelegt + nLaKoAngelegt;
  for (int j = 1; j <= nLaKo && j <= nLaKoAngelegt && LaKoFaktor; ++j) {
    const int i = nLaFa + j;
    if (i > Ende) break;
    // k runs over earlier columns only. With nLaFa = 2 the second combination is column 4 and may
    // use columns 1 to 3; column 3 is complete by then because j ascends.
    for (int k = 1; k < i && k <= Faktorzeilen; ++k) {
      const double f = LaKoFaktor[k][j];
      if (f == 0) continue;
      for (const Tabelle &t : T)
        for (int r = 1; r <= t.Zeilen; ++r) t.t[r][i] += f * t.t[r][k];
      for (double *S : Summen)
        if (S) S[i] += f * S[k];
      if (LastVektoren)
        for (int d = 1; d <= nFrGr; ++d) LastVektoren[i][d] += f * LastVektoren[k][d];
    }
  }
}

int Knotenkraefte_sammeln(int Knoten) {
  // The column count is cut to what the node sums and the analysis tables hold, as both are
  // indexed with it below.
  int Spalten = bTHIII ? nEigen : nSpaltenDruck;
  Spalten = std::min(Spalten, nPunktSpalten);
  if (bAnalyseAngelegt) Spalten = std::min(Spalten, nSpaltenAnalyse);
  double *const Summe[6] = {KnotSumme1, KnotSumme2, KnotSumme3, KnotSumme4, KnotSumme5, KnotSumme6};
  if (!bPunkteAngelegt) return 0;
  for (double *S : Summe)
    for (int c = 1; c <= Spalten; ++c) S[c] = 0;
  const int Q = isRAHM ? 6 : 3;
  int Anzahl = 0;
  // Every line of a table whose node is this one adds its components.
  auto sammeln = [&](int n, int angelegt, int **Tab, double **const *Werte) {
    for (int z = 1; z <= n && Tab; ++z) {
      if (Tab[z][2] != Knoten) continue;
      // The line is counted before the check against the allocated lines, so a support without
      // stored results still makes the node count as supported while adding no force.
      ++Anzahl;
      if (z > angelegt) continue;
      for (int q = 0; q < Q; ++q)
        if (Werte[q])
          for (int c = 1; c <= Spalten; ++c) Summe[q][c] += Werte[q][z][c];
    }
  };
  double **const Lager[6] = {ErgLager1, ErgLager2, ErgLager3, ErgLager4, ErgLager5, ErgLager6};
  double **const Feder[6] = {ErgFeder1, ErgFeder2, ErgFeder3, ErgFeder4, ErgFeder5, ErgFeder6};
  sammeln(nLager, nLagerAnalyse, LagerTab, Lager);
  sammeln(nFeder, nFederAnalyse, FederTab, Feder);
  return Anzahl;
}

// Gets the force from the displacements of both end nodes: u[1..3] belong to node I, u[4..6] to
// node J. An unknown coupling gives zeros.
void Koppelfederkraft_berechnen(int l, int c, double &F1, double &F2, double &F3) {
  F1 = F2 = F3 = 0;
  if (l < 1 || l > nLink || !KoppelWerte || !KoppelKnotI) return;
  const int i = KoppelKnotI[l], j = KoppelKnotJ[l];
  const double a = KoppelWerte[l][7] * M_PI / 180.0, ca = std::cos(a), sa = std::sin(a);
  double u[7];
  for (int k = 0; k < 3; ++k) u[k + 1] = Knotenverschiebung(c, i, k), u[k + 4] = Knotenverschiebung(c, j, k);

  // A prestressed coupling of the frame carries the force of its prestressed spring.
  for (int e = 1; isORVO && e <= nLast && LastTyp; ++e) {
    // The sign of LastOrt is ignored when matching the coupling, and the first matching load
    // decides because the function returns after it.
    if (LastTyp[e] != Lasttyp_Kopplungslast || LastFall[e] != c || std::abs(LastOrt[e]) != l) continue;
    const double P = LastWert1[e];
    // Kind 3 acts on the third displacement alone, so F1 and F2 stay 0. Otherwise the elongation
    // along angle a counts: with a = 0 it is u[4] - u[1], and the whole force lands in F1.
    if (KoppelArt && KoppelArt[l] == 3) {
      F3 = KoppelWerte[l][3] * (u[6] - u[3]) + P;
    } else {
      const double F = P + KoppelWerte[l][1] * ((u[4] - u[1]) * ca + (u[5] - u[2]) * sa);
      F1 = F * ca;
      F2 = F * sa;
    }
    return;
  }

  // Displacements into the axes of the coupling.
  const int b = isROST ? 3 : 2;
  for (int o : {0, 3}) {
    const double x = u[1 + o], y = u[b + o];
    u[1 + o] = x * ca - y * sa;
    u[b + o] = x * sa + y * ca;
  }
  // The element in its own axes: angle 0 for the call.
  const double Winkel = KoppelWerte[l][7];
  // The angle sits in the shared model table, so it is set to 0 only around the call and put back
  // at once. Nothing else may read KoppelWerte in between, and an early return here would lose the
  // angle.
  KoppelWerte[l][7] = 0;
  double K[7][7] = {};
  Koppelelement_einbauen(l, K);
  KoppelWerte[l][7] = Winkel;
  double F[4] = {};
  // Only rows 1 to 3, those of node I, are needed; the minus turns K times u into the force with
  // opposite sign.
  for (int r = 1; r <= 3; ++r)
    for (int p = 1; p <= 6; ++p) F[r] -= K[r][p] * u[p];
  F1 = F[1], F2 = F[2], F3 = F[3];
}

void Koppelfederkraft_holen(int l, int c, double &F1, double &F2, double &F3) {
  F1 = F2 = F3 = 0;
  if (c < 1 || c > nLaFa + nLaKo) return;
  if (c <= nLaFa) {
    Koppelfederkraft_berechnen(l, c, F1, F2, F3);
    return;
  }
  const int j = c - nLaFa;
  if (!LaKoFaktor || j > nLaKoAngelegt) return;
  // The recursion ends because k is always below c: a combination that uses an earlier combination
  // goes down until only load cases are left.
  for (int k = 1; k < c && k <= nFaelleAngelegt + nLaKoAngelegt; ++k) {
    const double f = LaKoFaktor[k][j];
    if (f == 0) continue;
    double a = 0, b = 0, d = 0;
    Koppelfederkraft_holen(l, k, a, b, d);
    F1 += f * a, F2 += f * b, F3 += f * d;
  }
}

void Fallspalten_zuruecksetzen() { nSpaltenDruck = 0; }
