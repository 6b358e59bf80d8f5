// Analysis run and job drivers of the plane frame, the grillage and the 3D truss: first
// order with member failure, iterative second order, second order with normal forces from
// listed load cases; the load-case factor list; the job state the lists and pictures read.
#include "analysis/Systemrechnung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Bandloeser.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Freiheitsgrade.h"
#include "analysis/Laststufen_ThIII.h"
#include "analysis/Potenzreihenstab.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "analysis/Verzweigungslast.h"
#include "dynamics/Dynamik.h"
#include "dynamics/Eigenfrequenzen.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Knotentabelle.h"
#include "model/Lastcodes.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Staebe.h"
#include "model/Strukturtyp.h"
#include "model/Zerleger.h"

int bEigenformen = 0;
int nLaFaEingabe = 0;
int nLaFaGrenze = 0;
int nFaelleGerechnet = 0;
double dEpsMax = 0;
int iEpsMaxStab = 0;
int LaFaListe_angewendet = 0;
int Rechenlauf_Nr = 0;

namespace {

std::vector<std::string> Woerter(const std::string &Text) {
  std::istringstream s(Text);
  std::vector<std::string> w;
  for (std::string t; s >> t;) w.push_back(t);
  return w;
}

// A word "lf:factor" or "lf" of a factor list.
struct Faktorwort {
  int LaFa = 0;
  double Faktor = 1;
};
Faktorwort Wort_lesen(const std::string &Wort) {
  Faktorwort f;
  const auto p = Wort.find(':');
  f.LaFa = static_cast<int>(Token_auswerten(Wort.substr(0, p)));
  if (p != std::string::npos) f.Faktor = Token_auswerten(Wort.substr(p + 1));
  return f;
}

void Fehler_listen(const std::string &Text) {
  Fehlertext = Text;
  ListeMeldung.push_back(Text);
}

// The refusal of a job whose factor list names no load case, with the line that is missing.
void Faktorliste_leer_melden() {
  const std::string Grund = "Die Lastfall-Faktorliste ist leer oder nennt keinen Lastfall";
  Meldung_zeigen(Meldung_Fehler, "Fehler",
                 Grund +
                     ".\nIm Block PARA die Zeile  opt2 1:1.35 2:1.5  (Lastfall:Faktor ...) ergänzen.\n"
                     "Die Berechnung wird nicht ausgeführt.");
  ListeMeldung.push_back(Grund + ": im Block PARA fehlt die Zeile  opt2 Lastfall:Faktor ...");
}

double Normalkraft_Mitte(int m, int Spalte) { return (ErgNLi[m][Spalte] + ErgNRe[m][Spalte]) / 2; }

double Betrag_max(const double *v, int n) {
  double a = 0;
  for (int i = 1; i <= n; ++i) a = std::max(a, std::fabs(v[i]));
  return a;
}

// Second-order iteration of job 2: column it holds the solution with the normal forces
// of column it-1. The passes stay fixed; the last one is checked for convergence.
int ThII_iterieren() {
  double Aenderung_vorher = -1, Aenderung = 0;
  int wachsend = 0;
  for (int it = 1; it <= nIter; ++it) {
    IterationAktuell = it;
    Steifigkeitsmatrix_aufstellen();
    if (Gleichungssystem_loesen() != 0) {
      if (it > 1)
        Fehler_listen(
            Text_formatiert("Theorie II. Ordnung: das System ist in Iteration %i instabil - die Normalkräfte "
                            "liegen über der kritischen Last",
                            it));
      return 0;
    }
    for (int k = 1; k <= nFrGr; ++k) Verschiebungen[it][k] = LastVektoren[1][k];
    Stabendkraefte_berechnen(1, SpaltenIndex[0]);
    if (!Auflagerkraefte_berechnen(1)) return 0;
    SpaltenIndex[it] = it;
    Ergebnisspalte_speichern(it);
    dEpsMax = 0;
    iEpsMaxStab = 0;
    for (int m = 1; m <= nStab; ++m) {
      const double N = StabAusgefallen[m] ? 0 : (StabEndN[m][1] + StabEndN[m][2]) / 2;
      StabNII[m] = N;
      const double eps =
          StabEIy[m] > 0 ? std::sqrt(std::fabs(N) * StabLaenge[m] * StabLaenge[m] / StabEIy[m]) : 0;
      if (std::fabs(StabEps[m] - eps) >= dEpsMax) {
        dEpsMax = std::fabs(StabEps[m] - eps);
        iEpsMaxStab = m;
      }
      StabEps[m] = eps;
    }
    if (it > 1) {
      double d = 0;
      for (int k = 1; k <= nFrGr; ++k)
        d = std::max(d, std::fabs(Verschiebungen[it][k] - Verschiebungen[it - 1][k]));
      Aenderung = d;
      // Once settled the change is round-off, which may repeat itself: only a change above
      // the convergence bound can be growth.
      const double Boden = ThII_Konvergenzgrenze * Betrag_max(Verschiebungen[it], nFrGr);
      const bool waechst = Aenderung_vorher >= 0 && Aenderung >= Aenderung_vorher && Aenderung > Boden;
      wachsend = waechst ? wachsend + 1 : 0;
      Aenderung_vorher = Aenderung;
    }
  }
  if (nIter >= 2) {
    const double Groesse = Betrag_max(Verschiebungen[nIter], nFrGr);
    const double relativ = Groesse > 0 ? Aenderung / Groesse : 0;
    if (wachsend >= 2 || !std::isfinite(relativ))
      Fehler_listen(
          "Theorie II. Ordnung: die Verschiebungen wachsen von Iteration zu Iteration - die "
          "Normalkräfte liegen vermutlich über der kritischen Last (System instabil)");
    else if (relativ > ThII_Konvergenzgrenze)
      Fehler_listen(
          Text_formatiert("Theorie II. Ordnung: nach %i Iterationen ändern sich die Verschiebungen noch um "
                          "%.3g %% - Iterationszahl erhöhen",
                          nIter, 100 * relativ));
  }
  return 1;
}

// Job 4: the collective in load case 1, its first-order normal forces in columns 1 and 2,
// then the buckling method.
int Knicken_rechnen() {
  nEigen = std::max(1, std::min(Knick_Eigenformen_max, nFrGr - nFessel));
  bIterJob = bEigenformen = 1;
  if (!LaFaListe_auswerten()) return 0;
  if (mit_Stabausfall) ZDStaebe_pruefen(1);
  if (thI_rechnen() < 0) return 0;
  for (int m = 1; m <= nStab; ++m) ErgNLi[m][2] = ErgNLi[m][1], ErgNRe[m][2] = ErgNRe[m][1];
  int ok = 0;
  switch (Knick_Verfahren) {
    case 0:
      ok = Verzweigungslast_Mises();
      break;
    case 1:
      ok = Verzweigungslast_Jacobi();
      break;
    case 2:
      ok = Verzweigungslast_Determinante();
      break;
    default:
      ok = Verzweigungslast_Laststufen();
      break;
  }
  for (int m = 1; m <= nStab; ++m)
    StabEps[m] = StabEIy[m] > 0 ? StabLaenge[m] * std::sqrt(std::fabs(StabNII[m]) / StabEIy[m]) : 0;
  if (ok && Knick_Verfahren < 2 && !Knick_gefunden[0]) {
    // No buckling factor is no result: the reason is in the message list.
    Meldung_zeigen(
        Meldung_Warnung, "Fehler",
        "Eigenwertberechnung fehlgeschlagen !\n" + (ListeMeldung.empty() ? "" : ListeMeldung.back()));
    return 0;
  }
  return ok;
}

// Job 5: the mode count within the free degrees of freedom and the result columns.
int Eigenfrequenzen_rechnen() {
  const int frei = nFrGr - nFessel;
  const int Grenze = std::min(frei, nSpalten);
  if (nEigen > Grenze) {
    // A notice, not a fault: the run goes on with the modes the model has.
    ListeHinweis.push_back(Text_formatiert(
        "Es werden %i statt %i Eigenformen berechnet (freie Freiheitsgrade: %i, Ergebnisspalten: "
        "%i)",
        Grenze, nEigen, frei, nSpalten));
    nEigen = std::max(Grenze, 0);
  }
  return Eigenfrequenz_Verfahren == 0 ? Eigenfrequenz_Mises() : Eigenfrequenzen_Jacobi();
}

}  // namespace

int Stabausfall_pruefen() {
  int neu = 0;
  for (int m = 1; m <= nStab; ++m) {
    const int t = Stabtyp_wirksam(m);
    if (t != 1 && t != 2) continue;
    const double N = Normalkraft_Mitte(m, 1);
    if ((t == 1 && N < 0) || (t == 2 && N > 0)) {
      // A member that failed in an earlier run is not counted again, so a settled state ends the loop.
      if (!StabAusgefallen[m]) ++neu;
      StabAusgefallen[m] = 1;
    }
  }
  return neu;
}

int ZDStaebe_pruefen(int Flag) {
  int gefunden = 0;
  for (int m = 1; m <= nStab; ++m) {
    const bool zd = StabArt[m] == 1 || StabArt[m] == 2;
    if (zd) gefunden = 1;
    if (Flag)
      StabAusgefallen[m] = zd ? 1 : 0;
    else if (gefunden)
      return 1;
  }
  return gefunden;
}

int thI_rechnen() {
  for (int i = 1; i <= nLaFa + nLaKo; ++i) SpaltenIndex[i] = i;
  for (int m = 1; m <= nStab; ++m) {
    if (bIterJob != 1) StabNII[m] = 0;
    for (int k = 1; k <= nLaFa + nLaKo && k <= nSpalten; ++k)
      ErgNLi[m][k] = ErgQLi[m][k] = ErgMLi[m][k] = ErgNRe[m][k] = ErgQRe[m][k] = ErgMRe[m][k] = 0;
  }
  const bool dynamisch = Dyn_Lasten && bIterJob == 0 && job_Berechnung == Job_ThI;
  if (dynamisch && !Dynamik_Zeitfenster_pruefen()) return -1;
  Steifigkeitsmatrix_aufstellen();
  if (Gleichungssystem_loesen() != 0) return -1;
  {
    // Every case first from its static solution; the list then takes the dynamic cases
    // at the chosen time.
    const int Dyn = Dyn_Lasten;
    Dyn_Lasten = 0;
    const int ok = Ergebnisse_berechnen();
    Dyn_Lasten = Dyn;
    if (!ok) return -1;
  }
  if (dynamisch && !Dynamik_rechnen()) return -1;
  if (fileProt) std::fflush(fileProt);
  return mit_Stabausfall ? Stabausfall_pruefen() : 0;
}

int Stabausfall_iterieren() {
  for (int k = 1;; ++k) {
    const int r = thI_rechnen();
    if (r < 0) return -1;
    if (r == 0) return 0;
    if (k + 1 > 10) {
      ListeMeldung.push_back("Fehler bei 'Stabausfall': nach 10 Iterationen noch keine Konvergenz !");
      return 11;
    }
  }
}

int LaFaListe_auswerten() {
  if (LaFaListe_angewendet) return 1;
  for (int j = 1; j <= nLast; ++j)
    if (LastFall[j] == 1) LastFall[j] = 0;
  int angewendet = 0;
  for (const std::string &Wort : Woerter(Opt2Text)) {
    const Faktorwort f = Wort_lesen(Wort);
    if (f.LaFa < 1 || f.LaFa > nLaFaGrenze) {
      Fehler_listen(Text_formatiert("LAFA-Fehler bei TH.II/Eigenwerte <%s> - hier ist keine LAKO zulässig",
                                    Opt2Text.c_str()));
      continue;
    }
    ++angewendet;
    const int von = f.LaFa == 1 ? 0 : f.LaFa;
    for (int j = 1; j <= nLast; ++j) {
      if (LastFall[j] != von) continue;
      LastWert1[j] *= f.Faktor;
      LastWert2[j] *= f.Faktor;
      LastFall[j] = 1;
    }
  }
  for (int j = 1; j <= nLast; ++j)
    if (LastFall[j] != 1) LastWert1[j] = LastWert2[j] = 0;
  LaFaListe_angewendet = 1;
  if (LastWert1) LastWert1[0] = 1;
  if (!angewendet) {
    // Without a load case in the list every load would be 0: the job is refused.
    Faktorliste_leer_melden();
    return 0;
  }
  return 1;
}

int thII_rechnen() {
  for (int m = 1; m <= nStab; ++m) StabNII[m] = 0;
  bIterJob = 0;
  // Without a case that gives normal forces the second pass would repeat the first order
  // under the second-order heading.
  const auto Woerter_Liste = Woerter(Opt2Text);
  if (std::none_of(Woerter_Liste.begin(), Woerter_Liste.end(), [](const std::string &Wort) {
        const int Fall = Wort_lesen(Wort).LaFa;
        return Fall >= 1 && Fall <= nLaFa + nLaKo;
      })) {
    for (const std::string &Wort : Woerter_Liste)
      Fehler_listen(Text_formatiert("Lastfall %i der Lastfall-Liste für Th. II. Ordnung (%s) gibt es nicht",
                                    Wort_lesen(Wort).LaFa, Opt2Text.c_str()));
    Faktorliste_leer_melden();
    return 0;
  }
  if (mit_Stabausfall) {
    nLaFa = 1, nLaKo = 0, nMaMi = 0;
    if (!LaFaListe_auswerten() || Stabausfall_iterieren() < 0) return 0;
  } else if (thI_rechnen() < 0) {
    return 0;
  }
  // Normal force of every column named; a combination is formed from its factors here,
  // since its column is filled only after the job.
  const int nFaelle = nLaFa + nLaKo;
  std::vector<std::vector<double>> N(static_cast<std::size_t>(nFaelle) + 1,
                                     std::vector<double>(static_cast<std::size_t>(nStab) + 1, 0.0));
  for (int k = 1; k <= nFaelle; ++k)
    for (int m = 1; m <= nStab; ++m) {
      if (k <= nLaFa) {
        N[k][m] = Normalkraft_Mitte(m, k);
      } else {
        for (int i = 1; i < k; ++i) N[k][m] += LaKoFaktor[i][k - nLaFa] * N[i][m];
      }
    }
  for (const std::string &Wort : Woerter(Opt2Text)) {
    Faktorwort f = Wort_lesen(Wort);
    if (f.LaFa < 1 || f.LaFa > nFaelle) {
      Fehler_listen(Text_formatiert("Lastfall %i der Lastfall-Liste für Th. II. Ordnung (%s) gibt es nicht",
                                    f.LaFa, Opt2Text.c_str()));
      continue;
    }
    if (f.Faktor == 0) f.Faktor = 1;
    for (int m = 1; m <= nStab; ++m) StabNII[m] += N[f.LaFa][m] * f.Faktor;
  }
  bIterJob = 1;
  return thI_rechnen() >= 0;
}

void Einflusslast_ansetzen() {
  static const int Typen[12] = {Lasttyp_Punktzwang_N,     Lasttyp_Punktzwang_Q,    Lasttyp_Punktzwang_M,
                                Lasttyp_Einzellast_axial, Lasttyp_Einzellast_quer, Lasttyp_Einzelmoment,
                                Lasttyp_Verschiebung1,    Lasttyp_Verschiebung2,   Lasttyp_Verschiebung3,
                                Lasttyp_Knotenlast1,      Lasttyp_Knotenlast2,     Lasttyp_Knotenlast3};
  if (!LastFall || nLast < 1) {
    nLast = 1;
    Lastelemente_anlegen();
    if (!LastFall) return;
  }
  nLast = 1;
  LastFall[1] = 1;
  LastOrt[1] = iEliOrt;
  LastWert1[1] = 1;
  LastWert2[1] = LastWert3[1] = LastWert4[1] = 0;
  if (iEliGroesse >= 0 && iEliGroesse < 6 && iEliOrt >= 1 && iEliOrt <= nStabAngelegt && StabLaenge)
    LastWert3[1] = EliXL * StabLaenge[iEliOrt];
  if (iEliGroesse >= 0 && iEliGroesse < 12) LastTyp[1] = Typen[iEliGroesse];
  // The 3D frame numbers its six node loads 1..6 and prescribes a displacement with the
  // negative number: a reaction needs the unit displacement, a node deformation the force.
  if (isRAHM && iEliGroesse >= 6 && iEliGroesse < 9) LastTyp[1] = -(iEliGroesse - 5);
  if (isRAHM && iEliGroesse >= 9 && iEliGroesse < 12) LastTyp[1] = iEliGroesse - 8;
  Stablasten_Index_erneuern();
}

static int Einflusslinie_rechnen() {
  Einflusslast_ansetzen();
  mit_Stabausfall = 0;
  if (nLast != 1 || LastFall[1] != 1) return 0;
  // A place the model does not have, or a reaction where no support holds, would give an
  // influence line of zeros that looks like a result.
  const bool Knotengroesse = iEliGroesse >= 6;
  const int t = LastTyp[1], n = iEliOrt;
  std::string Grund;
  if (iEliGroesse < 0 || iEliGroesse > 11)
    Grund = Text_formatiert("die Größe %i ist unbekannt (0 bis 11)", iEliGroesse);
  else if (Knotengroesse ? !Knoten_gueltig(n) || !KnotFrGr || KnotFrGr[n] < 1 : !Stab_gueltig(n))
    Grund = Text_formatiert(Knotengroesse ? "Knoten %i gibt es nicht" : "Stab %i gibt es nicht", n);
  else if (Knotengroesse && iEliGroesse <= 8) {
    const int g = KnotFrGr[n] + (isRAHM ? -t : t - Lasttyp_Verschiebung1 + 1) - 1;
    bool gefesselt = false;
    for (int i = 1; i <= nFessel && FesselListe && !gefesselt; ++i) gefesselt = FesselListe[i] == g;
    if (!gefesselt) Grund = Text_formatiert("Knoten %i hat in dieser Richtung kein Lager", n);
  }
  if (!Grund.empty()) {
    const std::string Text = "Einflusslinie: " + Grund;
    ListeMeldung.push_back(Text);
    Meldung_zeigen(Meldung_Fehler, "Fehler", Text + "\nDie Berechnung wird nicht ausgeführt.");
    return 0;
  }
  if (thI_rechnen() < 0) return 0;
  maxWLi = Betrag_max(LastVektoren[1], nFrGr);
  return 1;
}

int System_rechnen() {
  if (fileProt) std::fflush(fileProt);
  if (job_Berechnung == Job_keiner) {
    // The job is refused; the program and the user's input stay.
    Meldung_zeigen(Meldung_Warnung, "Datenfehler", Keine_Berechnung_Text);
    return 0;
  }
  Bild_neu_rechnen = 1;
  Knotenkoordinaten_sichern();
  Rollen_konstruieren(0);
  ListeMeldung.clear();
  ListeHinweis = Aufbau_Hinweise();
  // Only the 3D frame has rigid end offsets: elsewhere the lines are read and would be
  // passed over unseen.
  if (!isRAHM && StabExzentr) {
    int Anzahl = 0, erster = 0;
    for (int m = 1; m <= nStab && m <= nStabAngelegt; ++m)
      if (StabExzentr[m]) ++Anzahl, erster = erster ? erster : m;
    if (Anzahl)
      ListeHinweis.push_back(
          Text_formatiert("Exzentrizitäten (EX-A, EX-B) rechnet nur das 3D-Stabwerk - nicht berücksichtigt "
                          "(Stab %i, %i Stäbe "
                          "mit Exzentrizität)",
                          erster, Anzahl));
  }
  nLoesung_ungenau = 0;
  Loesungsfehler.clear();
  nFG_Knoten = isRAHM ? 6 : 3;
  if (isROST) mit_Stabausfall = 0;
  LaFaListe_angewendet = 0;
  iEpsMaxStab = 0;
  dEpsMax = 0;
  nLaFaGrenze = nLaFaEingabe = nLaFa;
  if (isFAWE) mit_Schubverformung = N_Verformung_unterdrueckt = 0;
  IterationAktuell = 1;
  Reihenwarnung_zuruecksetzen();
  if (job_Berechnung < Job_ThI || job_Berechnung > Job_Einflusslinien) {
    Meldung_zeigen(Meldung_Warnung, "Datenfehler",
                   Text_formatiert("Rechenauftrag %i unbekannt", job_Berechnung));
    return 0;
  }
  if (job_Berechnung == Job_Einflusslinien && isFAWE) {
    // The window offers no influence lines for it either; an empty list would pass for a result.
    const std::string Text = "Einflusslinien werden für räumliche Fachwerke nicht berechnet.";
    ListeMeldung.push_back(Text);
    Meldung_zeigen(Meldung_Fehler, "Fehler", Text + "\nDie Berechnung wird nicht ausgeführt.");
    return 0;
  }
  if (fileProt) std::fprintf(fileProt, "Berechnung: job %i\n", job_Berechnung);
  switch (job_Berechnung) {
    default:
      break;
  }
  if (nStab < 1 || !bStaebeAngelegt) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Das System hat keine Stäbe: es gibt nichts zu berechnen.");
    return 0;
  }

  Stabwerte_berechnen();
  for (int m = 1; m <= nStab; ++m) StabAusgefallen[m] = 0, StabNII[m] = 0;
  bKnickJob = bEigenJob = bEigenformen = 0;
  // Mass terms of the member belong to the eigenfrequency job only.
  OmegaAktuell = 0;
  switch (job_Berechnung) {
    case Job_ThI:
      bIterJob = 0;
      nIter = nEigen = 0;
      break;
    case Job_ThII:
      nLaFa = 1, nLaKo = 0, nMaMi = 0;
      bIterJob = 1;
      nIter = nEigen = bTHIII ? nLaststufen : nIter_Vorgabe;
      break;
    case Job_ThII_Lastfaelle:
      bIterJob = 1;
      nEigen = 0;
      break;
    case Job_Knicken:
      nLaFa = 1, nLaKo = 0, nMaMi = 0;
      bKnickJob = bEigenformen = bIterJob = 1;
      Spektrum_Ersatzlasten = 0;
      nIter = 0;
      break;
    case Job_Eigenfrequenzen:
      nLaFa = 1, nLaKo = 0, nMaMi = 0;
      bEigenJob = bEigenformen = 1;
      bIterJob = 0;
      Dyn_Lasten = 0;
      nEigen = Eigenfrequenz_Verfahren == 0 ? 1 : nEigenfrequenzen;
      if (Spektrum_Ersatzlasten && Eigenfrequenz_Verfahren != 0) {
        // The highest mode with a spectral value.
        const int nS = SpektrumWerte ? std::min(static_cast<int>(SpektrumWerte[0]), 6 * nKnot) : 0;
        nEigen = 1;
        for (int k = 1; k <= nS; ++k)
          if (SpektrumWerte[k] != 0) nEigen = k;
      }
      // Without a count no mode would be stored and the list would show omega² as f.
      if (nEigen < 1) nEigen = 1;
      nIter = 0;
      break;
    case Job_Einflusslinien:
      nLaFa = 1, nLaKo = 0, nMaMi = 0;
      bIterJob = 0;
      nIter = nEigen = 0;
      break;
    default:
      break;
  }
  if (job_Berechnung == Job_ThII && nIter < 1) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Theorie II. Ordnung: die Zahl der Iterationen muss mindestens 1 sein.");
    return 0;
  }
  nFaelleGerechnet = nLaFa + nLaKo;

  Freiheitsgrade_numerieren();
  Bandbreite_berechnen();
  nZeilenBand = nFrGr + nBand;
  if (nFrGr < 1 || !Ergebnisfelder_anlegen()) return 0;
  if (nLaFa + nLaKo > nSpalten) {
    // Job 3 keeps a fixed number of result columns.
    Meldung_zeigen(
        Meldung_Fehler, "Fehler",
        Text_formatiert("Zu viele Lastfälle und Kombinationen für diesen Rechenauftrag: %i (höchstens %i)",
                        nLaFa + nLaKo, nSpalten));
    return 0;
  }
  Fesselliste_aufstellen();
  for (int m = 1; m <= nStab; ++m) GelenkLiKopie[m] = GelenkLi[m];

  int ok = 1;
  switch (job_Berechnung) {
    case Job_ThI:
      if (mit_Stabausfall) {
        nLaFa = 1, nLaKo = 0, nMaMi = 0;
        ok = LaFaListe_auswerten() && Stabausfall_iterieren() >= 0;
      } else {
        ok = thI_rechnen() >= 0;
      }
      break;
    case Job_ThII:
      bIterJob = 1;
      if (!LaFaListe_auswerten()) {
        ok = 0;
        break;
      }
      if (mit_Stabausfall && Stabausfall_iterieren() < 0) {
        ok = 0;
        break;
      }
      SpaltenIndex[0] = 0;
      if (bTHIII) {
        // The undeformed system, from which the evaluation and the lists measure the steps.
        for (int k = 1; k <= nKnot; ++k) x0Knot[k] = xKnot[k], y0Knot[k] = yKnot[k], z0Knot[k] = zKnot[k];
        ok = thIII_rechnen();
        break;
      }
      for (int m = 1; m <= nStab; ++m) StabNII[m] = 0, StabEps[m] = 0;
      ok = ThII_iterieren();
      break;
    case Job_ThII_Lastfaelle:
      bIterJob = 1;
      ok = thII_rechnen();
      break;
    case Job_Knicken:
      ok = Knicken_rechnen();
      break;
    case Job_Eigenfrequenzen:
      ok = Eigenfrequenzen_rechnen();
      break;
    case Job_Einflusslinien:
      // The unit load of the influence line replaces the loads; no member may fail.
      ok = Einflusslinie_rechnen();
      break;
    default:
      break;
  }
  GesStMatrix_freigeben();
  if (ok && iLastzugModus == 0) Statustext_setzen(4, "gerechnet");
  return ok;
}

void Systemrechnung_zuruecksetzen() {
  bEigenformen = 0;
  nLaFaEingabe = nLaFaGrenze = nFaelleGerechnet = 0;
  dEpsMax = 0;
  iEpsMaxStab = 0;
  LaFaListe_angewendet = 0;
  Rechenlauf_Nr = 0;
}
