// Result-list driver and the shared printers of the lists (option header, notes, switches).
#include "listen/Ergebnisliste.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Stabendkraefte.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Zeitschritt.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Sprache.h"
#include "jx_Lib/Toolbox.h"
#include "listen/Ergebnislisten.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"
#include "results/Fallspalten.h"
#include "results/MaxMin.h"
#include "results/Protokollwahl.h"

namespace {

// A text counts as filled as soon as it holds one character other than blank, tab or line end.
// Kopf_drucken relies on this so that a list of blanks selects the wording without exceptions.
bool nicht_leer(const std::string &s) { return s.find_first_not_of(" \t\r\n") != std::string::npos; }

// A factor array that does not exist means factor 1 for each member, so callers need no null check
// of their own. The index is the member number and starts at 1; an existing array must therefore
// reach up to nStab.
double Faktor(const double *v, int m) { return v ? v[m] : 1.0; }

// Texts of the option header in one language.
struct Kopftexte {
  // Divisor, mitQ, the two _Ausnahme texts and Kollektiv are format strings with exactly one
  // conversion: a double for Divisor, a C string for the others. The remaining texts go out
  // through fputs or string concatenation, where a percent sign has no special meaning.
  const char *Job1;
  const char *voll;
  const char *Aenderung;
  // The column heads have to stay aligned with the row formats in Faktorzeilen_drucken; a change
  // of a width there needs the same change in both languages.
  const char *Kopf_Fachwerk, *Kopf_Rahmen, *Kopf_Rost, *Kopf_Raum;
  const char *Divisor;
  // Fragments without a line end: Kopf_drucken joins them into one line and adds the newline
  // itself.
  const char *Rechnung, *ohneQ, *mitN;
  const char *mitQ;
  const char *ohneN_Ausnahme, *ohneN;
  const char *torsion_Ausnahme, *torsion;
  const char *Ausfall_Eigen, *Ausfall_Eli, *Ausfall;
  const char *Kollektiv;
};

// The initialisers are matched to the fields by position only. As each field is a const char
// pointer, two swapped texts still compile and show up only in the printed header, or as a wrong
// argument type in fprintf.
const Kopftexte Deutsch = {
    "Rechnung nach Th. I. Ordnung, mit folgenden Optionen:\n",
    "   Es wird mit den vollen Steifigkeiten gerechnet\n",
    "   Bei folgenden Stäben erfolgen Steifigkeitsänderungen (Faktoren f)\n",
    "   Stab   f(EA)  \n",
    "   Stab   f(EA)      f(GA'z)    f(EIy)\n",
    "   Stab   f(GA'z)    f(EIy)     f(GIt)  \n",
    "   Stab   f(EA)      f(GA'y)    f(GA'z)    f(EIy)     f(EIz)     f(GIt) \n",
    "   Steifigkeitsminderung bei allen Stäben mit Gamma-M = %4.2lf\n",
    "   Rechnung",
    " ohne Q-Verformung",
    " mit N-Verformung",
    "   Rechnung mit  Q-Verformung der Stäbe: %s\n",
    "   Rechnung ohne N-Verformung, Ausnahme: Stab-Nrn.: %s\n",
    "   Rechnung ohne N-Verformung\n",
    "   Rechnung mit  torsionsweichen Stäben, Ausnahme: Stab-Nrn: %s\n",
    "   Rechnung mit  torsionsweichen Stäben\n",
    "Rechnung mit Ausfall ALLER Z/D-Stäbe (s.o.) für die LaFa-Kombination:\n",
    "Bei Einflußlinien kann kein Stabausfall berücksichtigt werden!\n",
    "Rechnung mit Stabausfall (Stäbe s.o.) für die LaFa-Kombination:\n",
    "   (LF:Gamma ...)   %s\n",
};

// Needs the same order and the same conversions as Deutsch, because both tables pass through the
// same fprintf calls with the same arguments.
const Kopftexte Englisch = {
    "Calculation according Th. 1st Order, with following Options:\n",
    "   It\u2019s calculated with the full stiffness\n",
    "   Stiffness reduction in following beams (Faktoren f)\n",
    "   Beam   f(EA)  \n",
    "   Beam   f(EA)      f(GA'z)    f(EIy)\n",
    "   Beam   f(GA'z)    f(EIy)     f(GIt)  \n",
    "   Beam   f(EA)      f(GA'y)    f(GA'z)    f(EIy)     f(EIz)     f(GIt) \n",
    "   Stiffness reduction of all Beams with Gamma-M = %4.2lf\n",
    "   Calcul.",
    " without Q-Deformation",
    " with N-Deformation",
    "   Calcul. with  Q-Deformation for Beam-Nr.: %s\n",
    "   Calcul. without N-Deformation, Exceptions: Beam-Nr.: %s\n",
    "   Calcul. without N-Deformation\n",
    "   Calcul. with torsionweak Beams, Exceptions: Beam-Nr: %s\n",
    "   Calcul. with torsionsweak Beams\n",
    "Calculation with failure of ALL Z/D-Beams (s.o.) for the LC-Combination:\n",
    "Beamfailure for influence line is not possible!\n",
    "Calculation with Beamfailure (Beam-Nr. s.o.) for the LC-Combination:\n",
    "   (LC:Gamma ...)   %s\n",
};

// Per-member stiffness factors of mode 1: one row per member whose factors are not all 1.
void Faktorzeilen_drucken(FILE *f, const Kopftexte &t) {
  if (isFAWE) {
    std::fputs(t.Kopf_Fachwerk, f);
    for (int m = 1; m <= nStab; ++m)
      if (Faktor(FaktorEA, m) != 1.0) std::fprintf(f, "   %3i   %6.3lf\n", m, Faktor(FaktorEA, m));
  } else if (isRAHM) {
    std::fputs(t.Kopf_Raum, f);
    for (int m = 1; m <= nStab; ++m) {
      // The order of the six values follows the heading Kopf_Raum, so FaktorWeitere is the one
      // that lands under f(GA'y), ahead of FaktorGA under f(GA'z).
      const double v[6] = {Faktor(FaktorEA, m),  Faktor(FaktorWeitere, m), Faktor(FaktorGA, m),
                           Faktor(FaktorEIy, m), Faktor(FaktorEIz, m),     Faktor(FaktorGIt, m)};
      // The comparison with 1.0 is exact, without tolerance. A factor of 0.9999 therefore still
      // produces a row, although it is printed as 1.000.
      bool alle1 = true;
      for (double x : v) alle1 = alle1 && x == 1.0;
      if (!alle1)
        std::fprintf(f, "   %3i   %6.3lf     %6.3lf     %6.3lf     %6.3lf     %6.3lf     %6.3lf\n", m, v[0],
                     v[1], v[2], v[3], v[4], v[5]);
    }
  } else {
    std::fputs(isROST ? t.Kopf_Rost : t.Kopf_Rahmen, f);
    for (int m = 1; m <= nStab; ++m) {
      // The same three columns carry different factors: GA, EIy, GIt for isROST, otherwise EA, GA,
      // EIy. With f(EIy) = 0.5 as the only change, the first case prints 1.000 0.500 1.000 and the
      // second 1.000 1.000 0.500.
      const double a = isROST ? Faktor(FaktorGA, m) : Faktor(FaktorEA, m);
      const double b = isROST ? Faktor(FaktorEIy, m) : Faktor(FaktorGA, m);
      const double c = isROST ? Faktor(FaktorGIt, m) : Faktor(FaktorEIy, m);
      if (a != 1.0 || b != 1.0 || c != 1.0)
        std::fprintf(f, "   %3i   %6.3lf     %6.3lf     %6.3lf \n", m, a, b, c);
    }
  }
}

// The job lines: job 1 in the list language, the others in German.
void Jobzeilen_drucken(FILE *f, const Kopftexte &t) {
  switch (job_Berechnung) {
    case Job_ThI:
      std::fputs(t.Job1, f);
      break;
    case Job_ThII:
      // Third-order theory has no job value of its own; it runs as Job_ThII with bTHIII set, and
      // only this title line differs.
      std::fputs(bTHIII ? "Rechnung nach Th.III.Ordng. mit iterativer Anpassung der Geometrie\n"
                        : "Rechnung nach Th.II. Ordnung mit Iteration der N_II-Kräfte\n",
                 f);
      std::fputs("Für die Lastfall-Kombination:\n", f);
      std::fprintf(f, "   (LF:Gamma ...): %s\n", Opt2Text.c_str());
      std::fputs("Mit folgenden Optionen:\n", f);
      // The first call may print nothing, as it depends on bAbtriebskraefte; the second always
      // yields one line, so the options heading above never stands alone.
      Optionszeilen_drucken(f, 1);
      Optionszeilen_drucken(f, 2);
      break;
    // Here the combination in Opt2Text only supplies the normal forces N_II; it is not itself the
    // case being calculated, hence the different wording.
    case Job_ThII_Lastfaelle:
      std::fputs("Näherungsrechnung nach Th.II.Ordng., dabei werden die N_II_Kräfte nach\n", f);
      std::fputs("Th.I.Ordng. aus der folgenden LF-Kombination ermittelt:\n", f);
      std::fprintf(f, "(LF:Gamma ...) %s\n", Opt2Text.c_str());
      std::fputs("Weitere Optionen:\n", f);
      Optionszeilen_drucken(f, 1);
      Optionszeilen_drucken(f, 2);
      break;
    case Job_Knicken:
      std::fputs("Berechnung der Verzweigungslast für die Lastfall-Kombination:\n", f);
      std::fprintf(f, "   (LF:Gamma ...): %s\n", Opt2Text.c_str());
      std::fputs("mit folgenden Optionen:\n", f);
      Optionszeilen_drucken(f, 1);
      Optionszeilen_drucken(f, 2);
      break;
    case Job_Eigenfrequenzen:
      std::fputs("Berechnung der Eigenfrequenzen, mit folgenden Optionen:\n", f);
      break;
    case Job_Einflusslinien:
      std::fputs("Berechnung der Einfluss-Linie nach Th.I.O. mit folgenden Optionen:\n", f);
      break;
    // Any other job gets no title, but Kopf_drucken still prints the stiffness and deformation
    // options.
    default:
      break;
  }
}

// Builds the header in a fixed order between two separator lines: job, stiffness, deformation
// options, member failure. The language comes solely from the table passed in, except for the job
// lines that Jobzeilen_drucken holds in German. A null stream is ignored.
void Kopf_drucken(FILE *f, const Kopftexte &t) {
  if (!f) return;
  Trennlinie_drucken(f, 74, '~');
  Jobzeilen_drucken(f, t);
  if (iSteifigkeitsModus == 0) {
    std::fputs(t.voll, f);
  } else if (iSteifigkeitsModus == 1) {
    std::fputs(t.Aenderung, f);
    Faktorzeilen_drucken(f, t);
  } else if (iSteifigkeitsModus == 2) {
    std::fprintf(f, t.Divisor, SteifigkeitsDivisor);
  }
  // Teil records whether a fragment was appended, so that the bare opening word is never printed
  // by itself. With isRAHM, no shear deformation and N deformation active, the German line reads
  // "Rechnung ohne Q-Verformung mit N-Verformung".
  std::string Zeile = t.Rechnung;
  bool Teil = false;
  // The comma operator puts both assignments under the one condition; splitting them into two
  // statements needs braces, or Teil would be set every time.
  if (!mit_Schubverformung && !isFAWE) Zeile += t.ohneQ, Teil = true;
  if (!N_Verformung_unterdrueckt && (isORVO || isRAHM)) Zeile += t.mitN, Teil = true;
  if (Teil) std::fprintf(f, "%s\n", Zeile.c_str());
  // Counterpart of the ohneQ fragment: unless isFAWE is set, exactly one of the two statements on
  // shear deformation appears.
  if (mit_Schubverformung && !isFAWE) std::fprintf(f, t.mitQ, Optionen_Liste2.c_str());
  if (N_Verformung_unterdrueckt) {
    if (nicht_leer(Optionen_Liste1))
      std::fprintf(f, t.ohneN_Ausnahme, Optionen_Liste1.c_str());
    else
      std::fputs(t.ohneN, f);
  }
  if ((isRAHM || isROST) && torsionsweich) {
    if (nicht_leer(Optionen_Liste3))
      std::fprintf(f, t.torsion_Ausnahme, Optionen_Liste3.c_str());
    else
      std::fputs(t.torsion, f);
  }
  // The heading depends on the job, while the line with the combination follows in each case.
  if (mit_Stabausfall) {
    std::fputs(job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen ? t.Ausfall_Eigen
               : job_Berechnung == Job_Einflusslinien                                 ? t.Ausfall_Eli
                                                                                      : t.Ausfall,
               f);
    std::fprintf(f, t.Kollektiv, Opt2Text.c_str());
  }
  Trennlinie_drucken(f, 74, '~');
  std::fputs("\n", f);
  // Hands the header over to the operating system at once, so it is not left in the stream buffer
  // if a later calculation step ends the program.
  std::fflush(f);
}

// The load-case columns at the time Zeit of a dynamic excitation, with their heading.
void Dynamikzustand_drucken() {
  // Works on a copy, so that Zeit keeps the requested time if reading fails and the message can
  // name it. After success Zeit takes over the value left in t, and the heading shows that one.
  double t = Zeit;
  std::fputs("\n", fileErg);
  Trennlinie_drucken(fileErg, 74, '-');
  if (!Zeitschritt_lesen(&t, LastVektoren)) {
    // The columns keep their last state: say so instead of labelling them with this time.
    std::fprintf(fileErg, "Keine Ergebnisse für den Zeitpunkt  t =%6.3lf: %s\n", Zeit,
                 Zeitschritt_Fehler.c_str());
    Trennlinie_drucken(fileErg, 74, '-');
    return;
  }
  Zeit = t;
  // The load vectors have just been replaced, so the results must be calculated again before any
  // list reads them.
  Ergebnisse_berechnen();
  if (nLaKo > 0) LaKo_Ergebnisse_loeschen();
  std::fprintf(fileErg, "Ergebnisse für den Zeipunkt  t =%6.3lf\n", Zeit);
  // Ground motion moves every free node in one direction only: say which.
  for (int lc = 1; lc <= nLaFa && lc <= nFaelleAngelegt && LaFaDyn; ++lc) {
    const int Art = static_cast<int>(LaFaDyn[1][lc]);
    if (Art == Dyn_BEBEN || Art == Dyn_BASIS)
      std::fprintf(fileErg, "LaFa %2i: Bodenbewegung in Richtung %s\n", lc, Bodenbewegung_Richtung());
  }
  Trennlinie_drucken(fileErg, 74, '-');
}

}  // namespace

void Optionskopf_drucken(FILE *f) {
  if (englisch) {
    Optionskopf_englisch_drucken(f);
    return;
  }
  Kopf_drucken(f, Deutsch);
}

// Prints the English table whatever the switch englisch says; Optionskopf_drucken is the entry
// that follows the switch.
void Optionskopf_englisch_drucken(FILE *f) { Kopf_drucken(f, Englisch); }

// Art 1 prints two lines, and only with bAbtriebskraefte set; Art 2 prints exactly one line. Other
// values print nothing.
void Optionszeilen_drucken(FILE *f, int Art) {
  if (!f) return;
  if (Art == 1) {
    if (!bAbtriebskraefte) return;
    std::fputs("   Berücksichtigung der Abtriebskräfte (aus N)\n", f);
    std::fputs("   Vernachlässigung der Stabkrümmungen \n", f);
  } else if (Art == 2) {
    // Only 1 and 2 stand for a neglect; any other value of iZugversteifung is reported as full
    // consideration.
    std::fputs(iZugversteifung == 1   ? "   generelle Vernachlässigung der Zugversteifung\n"
               : iZugversteifung == 2 ? "   Vernachlässigung der Zugversteifung bei der Ermittlung von M\n"
                                      : "   generelle Berücksichtigung der Zugversteifung\n",
               f);
  }
}

void Knicklaengen_Hinweis_drucken(FILE *f) {
  if (!f) return;
  static const char *const Zeilen[] = {
      "Hinweis: Die Knicklänge sk ist (nur) eine  rechnerische Vergleichsgröße.\n",
      "         Angezeigt wird, bei welcher Stablänge sk ein 'Eulerstab 2' aus-\n",
      "         knicken würde, wenn man ihn mit der oben errechneten  Stabkraft\n",
      "         N_ki=eta_ki*N belasten würde.  Die ermittelten Werte gelten für\n",
      "         die kleinste Verzweigungslast des Systems.\n",
      "         Es ist stets zu prüfen, bei welchen Stäben die hier ermittelten\n",
      "         Werte sinnvolle Größen für das  Ersatzstabverfahren darstellen,\n",
      "         bzw. wie die ermittelten Werte folgerichtig beim Ersatzstabver-\n",
      "         fahren anzuwenden sind (vgl. dazu die Beispiele der Vorlesung).\n\n",
      "    1->  Bei Pendelstäben, die man nach dem Ersatzstabverfahren bemessen\n",
      "         will, gilt stets  sk = L,  weil für die Bemessung dieser Staebe\n",
      "         die Verzweigungslast des Stabes  Nki=pi*EI/L² maßgebend ist und\n",
      "         nicht ein aus  der Verzweigungslast des Systems rückgerechneter\n",
      "         Wert Nki, der oft kleiner und somit ungünstigerer ist.\n",
      "    2->  Geht N gegen 0, so geht sk gegen Unendlich!\n",
  };
  for (const char *z : Zeilen) std::fputs(z, f);
}

void Stabilitaetshinweis_drucken(FILE *f, int Schalter, double minN) {
  // The note belongs to first-order results only. Because of the limit -0.01, rounding residue
  // such as -0.005 stays silent, while -12.34 is reported as -12.3. The negated comparison also
  // suppresses the note when minN is not a number.
  if (!f || job_Berechnung != Job_ThI || !Schalter || !(minN < -0.01) || isROST) return;
  std::fprintf(f,
               englisch ? "Stability checks for N < 0 have to be done individually!    min-N =%7.1lf\n"
                        : "Stabilitätsnachweise für N < 0 sind individuell zu führen!  min-N =%7.1lf\n",
               minN);
}

// Fills StabDruck, one value per member, from the lines of ListeDruck: line i, counted from 1,
// belongs to member i. Without any lines a default applies that depends on nMaMi.
void Stabschalter_lesen() {
  if (!StabDruck) return;
  if (ListeDruck.empty()) {
    for (int m = 1; m <= nStab; ++m) StabDruck[m] = nMaMi != 0 ? 136 : 139;
    // Both section switches are forced on only when nMaMi is 0; otherwise they keep their present
    // values.
    if (nMaMi == 0) Protokoll_SchnittLaFa = Protokoll_SchnittLaKo = 1;
    return;
  }
  // Clearing first gives 0 to members beyond the end of the list and to those whose line is blank
  // or does not start with a number.
  for (int m = 1; m <= nStab; ++m) StabDruck[m] = 0;
  const int n = std::min(static_cast<int>(ListeDruck.size()), nStab);
  for (int i = 1; i <= n; ++i) {
    const std::string &Zeile = ListeDruck[i - 1];
    const size_t a = Zeile.find_first_not_of(' ');
    if (a == std::string::npos) continue;
    int Wert = 0;
    // The conversion %i also accepts C prefixes: "010" is read as 8 and "0x10" as 16. Text after
    // the number is ignored.
    if (std::sscanf(Zeile.c_str() + a, "%i", &Wert) == 1) StabDruck[i] = Wert;
  }
}

// The meaning of a column depends on the job: an iteration step, an eigenvalue, or a load case
// followed by the combinations. Three load cases and two combinations give 5 columns.
// Ergebnisliste_drucken sizes its fields with this number.
int Ergebnisspalten_Anzahl() {
  if (job_Berechnung == Job_ThII) return nIter;
  if (job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen) return nEigen;
  return nLaFa + nLaKo;
}

// Runs the whole output: messages and notes first, then the dynamic state, then the list that fits
// the structure type. Returns 1 once a list printer was called, and 0 without results, without an
// open file or when the fields cannot be created.
int Ergebnisliste_drucken() {
  if (Ergebnisse_vorhanden == 0) return 0;
  if (!fileErg) {
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Die Ergebnisdatei ist nicht geöffnet.\nEs wird keine Ergebnisliste geschrieben.");
    return 0;
  }
  Wartecursor Warten;
  MaMi_Auswahl_lesen();
  MaMi_Meldung_zuruecksetzen();
  if (job_Berechnung == Job_Einflusslinien) Einflusslast_ansetzen();
  // A choice left over from an earlier second-order run must not affect the other jobs, so they
  // reset it to 1.
  if (job_Berechnung != Job_ThII) iAusgabeTHII = 1;
  // ListeMeldung outlives this call. Comparing the full text before appending keeps repeated
  // printing from adding the same message again.
  for (const std::string &Zeile : Auswahltexte_Fehler())
    if (std::find(ListeMeldung.begin(), ListeMeldung.end(), Zeile) == ListeMeldung.end())
      ListeMeldung.push_back(Zeile);
  if (!ListeMeldung.empty()) {
    Trennlinie_drucken(fileErg, 74, '=');
    std::fputs("Fehlerliste:\n", fileErg);
    for (const std::string &Meldung : ListeMeldung) std::fprintf(fileErg, "%s\n", Meldung.c_str());
    Trennlinie_drucken(fileErg, 74, '=');
  }
  if (!ListeHinweis.empty()) {
    Trennlinie_drucken(fileErg, 74, '-');
    std::fputs(englisch ? "Notes:\n" : "Hinweise:\n", fileErg);
    for (const std::string &Hinweis : ListeHinweis) std::fprintf(fileErg, "%s\n", Hinweis.c_str());
    Trennlinie_drucken(fileErg, 74, '-');
  }
  // Has to come before the lists, since it replaces the results they print. If the time step
  // cannot be read, the lists still follow, below the line saying there are no results for that
  // time.
  if (Dyn_Lasten) Dynamikzustand_drucken();
  // On failure the results are discarded and the output stops here; messages and notes written so
  // far remain in the file.
  if (!Aufpunktfelder_anlegen(Ergebnisspalten_Anzahl())) {
    Ergebnisse_verwerfen();
    return 0;
  }
  // The null test sits in the loop condition, so a missing array simply skips the loop. The marks
  // are cleared before any list printer runs, so none survive from an earlier list.
  for (int m = 1; m <= nStab && StabBemessen; ++m) StabBemessen[m] = 0;
  // With third-order theory the output consists of the geometry alone; the lists further down are
  // not reached.
  if (bTHIII) {
    if (isRAHM)
      ThIII_Geometrie3D_drucken(fileErg);
    else
      ThIII_Geometrie2D_drucken(fileErg);
    return 1;
  }
  // isFAWE is tested before isRAHM, as in Faktorzeilen_drucken. Everything else, including isROST,
  // goes to the 2D list.
  if (isFAWE)
    Ergebnisliste_Fachwerk3D_drucken(fileErg);
  else if (isRAHM)
    Ergebnisliste_Stabwerk3D_drucken(fileErg);
  else
    Ergebnisliste_2D_drucken(fileErg);
  return 1;
}
