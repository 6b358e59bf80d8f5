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
#include "analysis/Eigenpaare.h"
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

// The mass matrix in the protocol, where its text stays of a sensible size.
void Massenmatrix_protokollieren(const Freiband &M) {
  const int n = M.n;
  if (static_cast<long long>(n) * n > GesStMatrix_Grenze) {
    std::fprintf(fileProt, "Massenmatrix: %i x %i Werte - nicht gedruckt\n", n, n);
    return;
  }
  Arbeitsmatrix V(n);
  if (!V.m) return;
  M.voll(V.m);
  Matrix_drucken(fileProt, V.m, n, n, "Massenmatrix");
}

void Spektrumlasten(int n, const Eigenpaare &E, const Freiband &M) {
  if (fileProt) {
    Massenmatrix_protokollieren(M);
    std::fflush(fileProt);
  }
  std::vector<double> Mr(static_cast<std::size_t>(n) + 1), Mphi(Mr);
  const char *Richtung = Bodenbewegung_Richtung();
  Starrkoerpermasse_bilden(n, Mr.data());
  if (fileProt)
    std::fprintf(fileProt, "Ersatzlasten nach dem Antwortspektrenverfahren: Erregung in Richtung %s\n",
                 Richtung);
  const int nS = SpektrumWerte ? static_cast<int>(SpektrumWerte[0]) : 0;
  for (int j = 1; j <= nEigen; ++j) {
    std::fill(Verschiebungen[j], Verschiebungen[j] + nZeilenBand + 1, 0.0);
    // L = phi^T M r, m* = phi^T M phi: the participation of the one direction, with the
    // mass that the members couple from the supports to the free nodes.
    double Lj = 0, mj = 0;
    M.mal(E.phi[j].data(), Mphi.data());
    for (int i = 1; i <= n; ++i) {
      Lj += E.phi[j][i] * Mr[i];
      mj += Mphi[i] * E.phi[j][i];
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

void Starrkoerpermasse_bilden(int n, double *Mr, std::vector<double> *alle) {
  const int Translation = isROST ? 2 : 1;
  std::vector<double> r(static_cast<std::size_t>(nFrGr) + 1, 0.0), y(r);
  for (int g = 1; g <= nFrGr; ++g) {
    int c = 0;
    r[g] = Knoten_von(g, c) > 0 && c == Translation ? 1.0 : 0.0;
  }
  Massenmatrix_mal_gesamt(r.data(), y.data());
  for (int i = 1; i <= n; ++i) Mr[i] = y[FrGrListe[i]];
  if (alle) *alle = std::move(y);
}

namespace {

// Both methods through the eigen service: the Jacobi choice nEigen modes, the vector
// iteration the lowest one.
int Eigenfrequenzen_berechnen(bool Vektoriteration) {
  Knick_gefunden[0] = 0;
  const int n = Vorbereiten();
  if (n < 1) return 0;
  Freiband K, M;
  Massenbaender_bilden(n, K, M);
  // Without mass there is no eigenvalue to look for: that is the model, not the solver.
  bool Masse = false;
  for (int i = 1; i <= n && !Masse; ++i) Masse = M(i, i) > 0;
  if (!Masse) {
    const char *Text =
        "Das System hat an seinen freien Freiheitsgraden keine Masse (Block MASS): es gibt keine "
        "Eigenfrequenz";
    Meldung_zeigen(Meldung_Warnung, "Fehler", Text);
    ListeMeldung.push_back(Text);
    return 0;
  }
  Eigenpaare E;
  const int r = Eigenpaare_berechnen(K, M, std::max(nEigen, 1), Vektoriteration, 100, "Eigenfrequenzen", E);
  if (r == Eigenpaare_abgebrochen) return 0;
  const int m = static_cast<int>(E.lambda.size()) - 1;
  EigenWerte_neu(Vektoriteration ? 1 : n);
  for (int i = 1; i <= EigenWerte_angelegt; ++i) EigenWerte[i] = i <= m ? E.lambda[i] : Eigenwert_ungueltig;
  int gefunden = r == Eigenpaare_gefunden;
  if (!(EigenWerte[1] > 0) || EigenWerte[1] >= Eigenwert_ungueltig) gefunden = 0;
  Knick_gefunden[0] = gefunden;
  if (!gefunden) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Eigenwertberechnung fehlgeschlagen !");
    ListeMeldung.push_back("Eigenwertberechnung fehlgeschlagen !");
    return 0;
  }
  if (Vektoriteration) {
    nEigen = 1;
  } else {
    // Modes beyond the valid eigenvalues (no mass in them) are not shown.
    int gueltig = 0;
    while (gueltig < m && EigenWerte[gueltig + 1] < Eigenwert_ungueltig) ++gueltig;
    if (nEigen > gueltig) {
      // A notice: the run goes on with the modes that carry mass.
      ListeHinweis.push_back(Text_formatiert(
          gueltig == 1
              ? "Nur %i Eigenform hat Masse: die Zahl der Eigenformen wurde von %i auf %i begrenzt"
              : "Nur %i Eigenformen haben Masse: die Zahl der Eigenformen wurde von %i auf %i begrenzt",
          gueltig, nEigen, gueltig));
      nEigen = gueltig;
    }
  }
  for (int j = 1; j <= nEigen; ++j) {
    Eigenform_speichern(j, n, E.phi[j].data());
    EigenWerte[j] = std::sqrt(EigenWerte[j]) / 2 / M_PI;
  }
  EigenWerte[0] = nEigen;
  if (Spektrum_Ersatzlasten && !Vektoriteration && nEigen > 0) Spektrumlasten(n, E, M);
  return 1;
}

}  // namespace

int Eigenfrequenzen_Jacobi() { return Eigenfrequenzen_berechnen(false); }

int Eigenfrequenz_Mises() { return Eigenfrequenzen_berechnen(true); }

void Eigenfrequenzen_zuruecksetzen() {
  Eigenfrequenz_Verfahren = 1;
  nEigenfrequenzen = 0;
}
