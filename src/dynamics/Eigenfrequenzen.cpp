// Eigenfrequencies, mode shapes and response-spectrum equivalent loads.
#include "dynamics/Eigenfrequenzen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Arbeitsmatrix.h"
#include "analysis/Auswertestand.h"
#include "analysis/Bandloeser.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Knotentabelle.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"

int Eigenfrequenz_Verfahren = 1;
int nEigenfrequenzen = 0;

namespace {

// Free degrees of freedom; 0 (nEigen 0) when there are none.
int Vorbereiten() {
  if (mit_Stabausfall) ZDStaebe_pruefen(1);
  const int n = Freiheitsgrade_auflisten();
  if (n < 1) {
    nEigen = 0;
    ListeMeldung.push_back("Das System hat keine freien Freiheitsgrade: es gibt keine Eigenfrequenz");
  }
  return n;
}

// Mode j into result column j (restrained and locked degrees of freedom 0).
void Eigenform_speichern(int j, int n, const double *v) {
  std::fill(LastVektoren[j], LastVektoren[j] + nZeilenBand + 1, 0.0);
  for (int i = 1; i <= n; ++i) {
    LastVektoren[j][FrGrListe[i]] = v[i];
    maxWLi = std::max(maxWLi, std::fabs(v[i]));
  }
}

// Node and component 1..nFG_Knoten of degree of freedom d; node 0 when none owns it.
int Knoten_von(int d, int &Komponente) {
  char r[3];
  const int k = Freiheitsgrad_Knoten(d, r);
  Komponente = k > 0 ? d - KnotFrGr[k] + 1 : 0;
  return k;
}

void Spektrumlasten(int n, double **Phi, double **K, double **M) {
  Massenmatrix_bilden(n, K, M);
  if (fileProt) {
    Matrix_drucken(fileProt, M, n, n, "Massenmatrix");
    std::fflush(fileProt);
  }
  std::vector<double> iota(static_cast<std::size_t>(n) + 1), Mphi(iota);
  const char *Richtung = Einflussvektor_bilden(n, iota.data());
  if (fileProt)
    std::fprintf(fileProt, "Ersatzlasten nach dem Antwortspektrenverfahren: Erregung in Richtung %s\n",
                 Richtung);
  const int nS = SpektrumWerte ? static_cast<int>(SpektrumWerte[0]) : 0;
  for (int j = 1; j <= nEigen; ++j) {
    std::fill(Verschiebungen[j], Verschiebungen[j] + nZeilenBand + 1, 0.0);
    // L = phi^T M iota, m* = phi^T M phi: the participation of the one direction.
    double Lj = 0, mj = 0;
    for (int i = 1; i <= n; ++i) {
      double s = 0;
      for (int k = 1; k <= n; ++k) s += M[i][k] * Phi[k][j];
      Mphi[i] = s;
      Lj += s * iota[i];
      mj += s * Phi[i][j];
    }
    const double Gamma = mj != 0 ? Lj / mj : 0;
    const double S = j <= nS ? SpektrumWerte[j] : 0;
    for (int i = 1; i <= n; ++i) Verschiebungen[j][FrGrListe[i]] = Mphi[i] * Gamma * S;
    if (fileProt)
      std::fprintf(fileProt, "EF %i: L = %.6g  m* = %.6g  Gamma = %.6g  Sa = %.6g\n", j, Lj, mj, Gamma, S);
  }
  if (!fileProt) return;
  std::fputs("H-Kräfte\n", fileProt);
  for (int j = 1; j <= nEigen; ++j) {
    std::fprintf(fileProt, "%3i  ", j);
    for (int i = 1; i <= nFrGr; ++i) std::fprintf(fileProt, "% .4E  ", Verschiebungen[j][i]);
    std::fputs("\n", fileProt);
  }
  for (int j = 1; j <= nEigen; ++j) {
    std::fprintf(fileProt, "\nLAFA  e%i\n", j);
    if (!isORVO) continue;
    for (int i = 1; i <= nFrGr; ++i) {
      const double v = Verschiebungen[j][i];
      int c = 0;
      const int k = Knoten_von(i, c);
      if (v == 0 || k == 0) continue;
      static const char *const Code[4] = {"", "KH", "KV", "KM"};
      if (c >= 1 && c <= 3) std::fprintf(fileProt, "%s  %lf   %i\n", Code[c], v, k);
    }
  }
  std::fflush(fileProt);
}

}  // namespace

void Eigenfrequenz_Vorgaben_ergaenzen() {
  if (Eigenfrequenz_Verfahren < 0 || Eigenfrequenz_Verfahren > 1) Eigenfrequenz_Verfahren = 1;
  if (nEigenfrequenzen <= 0) nEigenfrequenzen = 3;
}

const char *Bodenbewegung_Richtung() { return isROST ? "w (vertikal)" : "x (global)"; }

const char *Einflussvektor_bilden(int n, double *iota) {
  const int Translation = isROST ? 2 : 1;
  for (int i = 1; i <= n; ++i) {
    int c = 0;
    const int k = Knoten_von(FrGrListe[i], c);
    iota[i] = k > 0 && c == Translation ? 1.0 : 0.0;
  }
  return Bodenbewegung_Richtung();
}

int Eigenfrequenzen_Jacobi(double **Phi) {
  Knick_gefunden[0] = 0;
  const int n = Vorbereiten();
  if (n < 1) return 0;
  const int Matrizen = Phi ? 2 : 3;
  if (!Vollmatrizen_zulaessig(n, Matrizen, "Eigenfrequenzen")) return 0;
  Arbeitsmatrix K(n), M(n), Eigen(Phi ? 0 : n);
  if (!Arbeitsmatrizen_angelegt({&K, &M, &Eigen})) return 0;
  double **X = Phi ? Phi : Eigen.m;
  EigenWerte_neu(n);
  Massenmatrix_bilden(n, K.m, M.m);
  int gefunden = Eigenwerte_Jacobi(n, Fehlerschranke, 100, K.m, M.m, EigenWerte, X);
  if (!(EigenWerte[1] > 0) || EigenWerte[1] >= Eigenwert_ungueltig) gefunden = 0;
  Knick_gefunden[0] = gefunden;
  if (gefunden) {
    X[0][0] = 0;
    for (int i = 1; i <= n; ++i) X[0][i] = EigenWerte[i] < Eigenwert_ungueltig ? std::sqrt(EigenWerte[i]) : 0;
    // Modes beyond the valid eigenvalues (no mass in them) are not shown.
    int gueltig = 0;
    while (gueltig < n && EigenWerte[gueltig + 1] < Eigenwert_ungueltig) ++gueltig;
    if (nEigen > gueltig) {
      // A notice: the run goes on with the modes that carry mass.
      ListeHinweis.push_back(Text_formatiert(
          gueltig == 1
              ? "Nur %i Eigenform hat Masse: die Zahl der Eigenformen wurde von %i auf %i begrenzt"
              : "Nur %i Eigenformen haben Masse: die Zahl der Eigenformen wurde von %i auf %i begrenzt",
          gueltig, nEigen, gueltig));
      nEigen = gueltig;
    }
    std::vector<double> v(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= nEigen; ++j) {
      for (int i = 1; i <= n; ++i) v[i] = X[i][j];
      Eigenform_speichern(j, n, v.data());
      EigenWerte[j] = std::sqrt(EigenWerte[j]) / 2 / M_PI;
    }
    EigenWerte[0] = nEigen;
  } else {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Eigenwertberechnung fehlgeschlagen !");
    ListeMeldung.push_back("Eigenwertberechnung fehlgeschlagen !");
  }
  // Without modes the equivalent loads would rest on an undefined mode matrix.
  if (Spektrum_Ersatzlasten && gefunden && nEigen > 0) Spektrumlasten(n, X, K.m, M.m);
  return Knick_gefunden[0];
}

int Eigenfrequenz_Mises() {
  Knick_gefunden[0] = 0;
  const int n = Vorbereiten();
  if (n < 1) return 0;
  if (!Vollmatrizen_zulaessig(n, 2, "Eigenfrequenzen")) return 0;
  Arbeitsmatrix K(n), M(n);
  if (!Arbeitsmatrizen_angelegt({&K, &M})) return 0;
  std::vector<double> x(static_cast<std::size_t>(n) + 1), y(x);
  EigenWerte_neu(1);
  Massenmatrix_bilden(n, K.m, M.m);
  int gefunden = Eigenwert_Mises(n, Fehlerschranke, 100, K.m, M.m, x.data(), y.data(), EigenWerte, 0,
                                 fileProt, ListeMeldung);
  if (!(EigenWerte[1] > 0) || EigenWerte[1] >= Eigenwert_ungueltig) gefunden = 0;
  Knick_gefunden[0] = gefunden;
  if (gefunden) {
    EigenWerte[1] = std::sqrt(EigenWerte[1]) / (2 * M_PI);
    EigenWerte[0] = 1;
    nEigen = 1;
    Eigenform_speichern(1, n, y.data());
  } else {
    ListeMeldung.push_back("Eigenwertberechnung fehlgeschlagen !");
  }
  return gefunden;
}

void Eigenfrequenzen_zuruecksetzen() {
  Eigenfrequenz_Verfahren = 1;
  nEigenfrequenzen = 0;
}
