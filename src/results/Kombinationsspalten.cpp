// Result columns of the load-case combinations, formed from the load-case columns.
#include "results/Kombinationsspalten.h"

#include <initializer_list>

#include "analysis/Rechenstand.h"
#include "model/Lastfalltabelle.h"

namespace {

// Column i of a table [1..Zeilen][column] as the weighted sum of the earlier columns.
void Spalte_bilden(double **Tabelle, int Zeilen, int i, int j) {
  // A table that is not allocated is passed over, so the caller can hand in the spatial tables for
  // a plane structure too.
  if (!Tabelle) return;
  for (int z = 1; z <= Zeilen; ++z) {
    double s = 0;
    // With two load cases holding 10 and 4 and factors 1.35 and 1.5, column 3 becomes 13.5 + 6 =
    // 19.5.
    for (int k = 1; k < i; ++k) s += LaKoFaktor[k][j] * Tabelle[z][k];
    Tabelle[z][i] = s;
  }
}

}  // namespace

void LaKo_Ergebnisse_loeschen() {
  if (!bAnalyseAngelegt || !LaKoFaktor) return;
  // The ascending order matters, since a combination may refer to earlier ones. Columns are
  // overwritten, not added to, so a repeated call gives the same values.
  for (int j = 1; j <= nLaKo; ++j) {
    const int i = nLaFa + j;
    if (i > nSpaltenAnalyse) break;
    for (double **t : {KnotKraft1, KnotKraft2, KnotKraft3, KnotKraft4, KnotKraft5, KnotKraft6})
      Spalte_bilden(t, nKnotAnalyse, i, j);
    for (double **t : {ErgNLi, ErgQLi, ErgMLi, ErgNRe, ErgQRe, ErgMRe, ErgMxLi, ErgMyLi, ErgMzLi, ErgMxRe, ErgMyRe,
                       ErgMzRe})
      Spalte_bilden(t, nStabAnalyse, i, j);
    for (double **t : {ErgLager1, ErgLager2, ErgLager3, ErgLager4, ErgLager5, ErgLager6})
      Spalte_bilden(t, nLagerAnalyse, i, j);
    for (double **t : {ErgFeder1, ErgFeder2, ErgFeder3, ErgFeder4, ErgFeder5, ErgFeder6})
      Spalte_bilden(t, nFederAnalyse, i, j);
    for (double *t : {ErgSumme1, ErgSumme2, ErgSumme3}) {
      if (!t) continue;
      double s = 0;
      for (int k = 1; k < i; ++k) s += LaKoFaktor[k][j] * t[k];
      t[i] = s;
    }
    // Here the column is the first index and the freedom the second, the reverse of the other
    // tables, so Spalte_bilden cannot be used.
    if (LastVektoren)
      for (int g = 1; g <= nFrGr; ++g) {
        double s = 0;
        for (int k = 1; k < i; ++k) s += LaKoFaktor[k][j] * LastVektoren[k][g];
        LastVektoren[i][g] = s;
      }
  }
}
