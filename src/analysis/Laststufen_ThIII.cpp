// Third-order theory in load steps with a geometry update after every step.
#include "analysis/Laststufen_ThIII.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Bandloeser.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "analysis/Systemrechnung.h"
#include "analysis/Verzweigungslast.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"

double *Verschiebung_III = nullptr;
std::string KonvergenzText;

namespace {

// The load elements with the collective folded into case 1, put back before every step.
struct Lastkopie {
  std::vector<int> Fall;
  std::vector<double> W1, W2, W3, W4;
  void sichern() {
    const std::size_t n = static_cast<std::size_t>(nLast) + 1;
    Fall.assign(LastFall, LastFall + n);
    W1.assign(LastWert1, LastWert1 + n);
    W2.assign(LastWert2, LastWert2 + n);
    W3.assign(LastWert3, LastWert3 + n);
    W4.assign(LastWert4, LastWert4 + n);
  }
  void zurueck() const {
    std::copy(Fall.begin(), Fall.end(), LastFall);
    std::copy(W1.begin(), W1.end(), LastWert1);
    std::copy(W2.begin(), W2.end(), LastWert2);
    std::copy(W3.begin(), W3.end(), LastWert3);
    std::copy(W4.begin(), W4.end(), LastWert4);
  }
};

// The stored tables whose columns add up over the load steps.
struct Tabelle_III {
  double ***Feld;
  int Zeilen;
};
using Tabellenliste = std::vector<Tabelle_III>;
Tabellenliste Ergebnistabellen() {
  Tabellenliste t;
  for (double ***f : {&ErgNLi, &ErgQLi, &ErgMLi, &ErgNRe, &ErgQRe, &ErgMRe}) t.push_back({f, nStab});
  for (double ***f : {&KnotKraft1, &KnotKraft2, &KnotKraft3}) t.push_back({f, nKnot});
  for (double ***f : {&ErgLager1, &ErgLager2, &ErgLager3}) t.push_back({f, nLager});
  for (double ***f : {&ErgFeder1, &ErgFeder2, &ErgFeder3}) t.push_back({f, nFeder});
  if (isRAHM) {
    for (double ***f : {&ErgMxLi, &ErgMyLi, &ErgMzLi, &ErgMxRe, &ErgMyRe, &ErgMzRe}) t.push_back({f, nStab});
    for (double ***f : {&KnotKraft4, &KnotKraft5, &KnotKraft6}) t.push_back({f, nKnot});
    for (double ***f : {&ErgLager4, &ErgLager5, &ErgLager6}) t.push_back({f, nLager});
    for (double ***f : {&ErgFeder4, &ErgFeder5, &ErgFeder6}) t.push_back({f, nFeder});
  }
  Tabellenliste belegt;
  for (const Tabelle_III &e : t)
    if (*e.Feld) belegt.push_back(e);
  return belegt;
}

void Vektoren_freigeben() {
  Vektor_freigeben(Verschiebung_III);
  Verschiebung_III = nullptr;
}

}  // namespace

int thIII_rechnen() {
  Vektoren_freigeben();
  KonvergenzText.clear();
  const int nDof = 6 * nKnot;
  if (nFrGr > nDof) return 0;
  Verschiebung_III = Vektor_anlegen(nDof);
  // The step protocol goes into the work folder, never into the folder the program runs in.
  FILE *Fehler = nullptr;
  const auto Pfad = Arbeitsdatei("file_ERR_III.txt");
  if (!Pfad.empty()) Fehler = Arbeitsdatei_oeffnen(Pfad, "w+");
  if (fileDyna) Datei_schliessen(&fileDyna);
  if (!Dyna_Name.empty()) {
    fileDyna = std::fopen(Dyna_Name.c_str(), "wb");
    if (fileDyna) std::fflush(fileDyna);
  }
  maxWLi = 0;

  // The collective is applied in nIter equal steps, each solved on the geometry the steps
  // before left, with the normal forces reached so far in the member stiffness. (Solving
  // the whole collective against K(x) U of the total displacements counts a rigid rotation
  // of a member as strain and diverges once the rotations are no longer small.)
  int ok = 1;
  Lastkopie Lasten;
  LaFaListe_angewendet = 0;
  nLaFa = 1, nLaKo = nMaMi = 0;
  nFaelleGerechnet = 1;
  if (!LaFaListe_auswerten()) ok = 0;
  if (ok) Lasten.sichern();
  const int n = std::max(nIter, 1);
  const Tabellenliste Tabellen = Ergebnistabellen();
  std::vector<double> Schritt_erster(static_cast<std::size_t>(nFrGr) + 1), Schritt_vorher(Schritt_erster);
  for (int m = 1; m <= nStab; ++m) StabNII[m] = 0;
  double Fehler_geschaetzt = 0, Groesse = 0;
  for (int s = 1; ok && s <= n; ++s) {
    if (Fehler) std::fprintf(Fehler, "\n-------\niter = %i\n------\n", s);
    Lasten.zurueck();
    Lasten_skalieren(1.0 / n);
    IterationAktuell = s;
    Steifigkeitsmatrix_aufstellen();
    if (Gleichungssystem_loesen() != 0) {
      ok = 0;
      break;
    }
    const double *u = LastVektoren[1];
    for (int i = 1; i <= nFrGr; ++i) Verschiebung_III[i] += u[i];
    Stabendkraefte_berechnen(1, SpaltenIndex[0]);
    if (!Auflagerkraefte_berechnen(1)) {
      ok = 0;
      break;
    }
    const int c = std::min(s, nSpalten);
    SpaltenIndex[s <= nSpalten ? s : 0] = c;
    Ergebnisspalte_speichern(c);
    // The step's forces add to those of the steps before.
    if (c > 1)
      for (const Tabelle_III &t : Tabellen)
        for (int r = 1; r <= t.Zeilen; ++r) (*t.Feld)[r][c] += (*t.Feld)[r][c - 1];
    if (c > 1)
      for (double *v : {ErgSumme1, ErgSumme2, ErgSumme3})
        if (v) v[c] += v[c - 1];
    for (int i = 1; i <= nFrGr; ++i) Verschiebungen[c][i] = Verschiebung_III[i];
    for (int m = 1; m <= nStab; ++m) StabNII[m] = StabAusgefallen[m] ? 0 : (ErgNLi[m][c] + ErgNRe[m][c]) / 2;
    // Geometry (the second degree of freedom of the plane structures points against y).
    const bool raeumlich = isFAWE || isRAHM;
    double Aenderung2 = 0;
    Groesse = 0;
    for (int k = 1; k <= nKnot; ++k) {
      const int d = KnotFrGr[k];
      if (d < 1) continue;
      xKnot[k] += u[d];
      yKnot[k] += raeumlich ? u[d + 1] : -u[d + 1];
      if (raeumlich) zKnot[k] += u[d + 2];
      const double *U = Verschiebung_III;
      Groesse =
          std::max({Groesse, std::fabs(U[d]), std::fabs(U[d + 1]), raeumlich ? std::fabs(U[d + 2]) : 0.0});
    }
    // Convergence note: how far each node's step moved from the step before.
    double del_max = 0, del_Summe = 0;
    int del_Knoten = 0;
    for (int k = 1; k <= nKnot; ++k) {
      const int d = KnotFrGr[k];
      if (d < 1) continue;
      double q = 0;
      for (int j = 0; j < (raeumlich ? 3 : 2) && d + j <= nFrGr; ++j)
        q += (u[d + j] - Schritt_vorher[d + j]) * (u[d + j] - Schritt_vorher[d + j]);
      const double del = std::sqrt(q);
      del_Summe += del;
      if (del > del_max || del_Knoten == 0) del_max = del, del_Knoten = k;
    }
    KonvergenzText = Text_formatiert("Konvergenzkontrolle: max_del=%6.2E am Kn. %i,  sum_del=%6.2E\n",
                                     del_max, del_Knoten, del_Summe);
    for (int i = 1; i <= nFrGr; ++i) {
      if (s == 1) Schritt_erster[i] = u[i];
      Aenderung2 = std::max(Aenderung2, std::fabs(u[i] - Schritt_vorher[i]));
      Schritt_vorher[i] = u[i];
    }
    // Error of the stepping, roughly half the steps times the change from step to step.
    if (s > 1) Fehler_geschaetzt = n * Aenderung2 / 2;
    for (int m = 1; m <= nStab; ++m) {
      double L = 0;
      int a = 0, b = 0;
      Stablaenge_berechnen(m, L, a, b);
      if (a && b) StabLaenge[m] = L;
    }
    if (Fehler)
      std::fprintf(Fehler, "Verschiebung größte %.6e, Änderung zum Schritt davor %.6e\n", Groesse,
                   Aenderung2);
  }
  if (ok && n > 1 && Groesse > 0 && Fehler_geschaetzt > ThIII_Konvergenzgrenze * Groesse)
    ListeMeldung.push_back(
        Text_formatiert("Theorie III. Ordnung: die Laststufen sind noch zu grob (geschätzter Fehler der "
                        "Verformungen %.3g %%) - mehr Laststufen wählen",
                        100 * Fehler_geschaetzt / Groesse));
  for (int s = 1; s <= n && s <= nSpalten; ++s)
    for (int i = 1; i <= nFrGr; ++i) maxWLi = std::max(maxWLi, std::fabs(Verschiebungen[s][i]));
  Lasten.zurueck();
  if (fileDyna) Datei_schliessen(&fileDyna);
  if (Fehler) Datei_schliessen(&Fehler);
  Vektoren_freigeben();
  return ok;
}
