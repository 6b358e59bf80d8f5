// The calculation command: rebuilds the model, writes the input and the head of the
// result list, runs the analysis and fills the result selector; the influence-line
// command.
#include "ablauf/Berechnung.h"

#include <cstdio>

#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Ergebnisdatei.h"
#include "ablauf/Jobablauf.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Laufzeiten.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/Zuletzt.h"
#include "listen/Eingabe_drucken.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildvorgaben.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"

// Takes the block lists in hand through one fixed sequence to a finished result list.
// Berechnung_starten checks the job, rebuilds the model, refuses what cannot be calculated,
// settles the file names, saves the input, prints it into the result file and only then runs the
// analysis. The steps pass their data through global state, so the order counts: the load checks
// need the rebuilt model, and the result name needs the final input name. Einflusslinie_starten
// only prepares job and load case, then goes the same way.
int Eingabe_vor_Rechnung_sichern = 1;

namespace {

// The pointer comes in by reference and is null afterwards, so a second call does nothing.
void schliessen(FILE *&f) {
  if (f) std::fclose(f);
  f = nullptr;
}

// Blocks read but not yet interpreted by this program: nothing partial is calculated.
bool Bloecke_fehlen() {
  if (Bloecke_ausstehend.empty()) return false;
  std::string Text =
      "Die Berechnung ist nicht möglich:\ndiese Blöcke werden in dieser Fassung noch nicht gelesen:\n";
  for (const std::string &b : Bloecke_ausstehend) Text += "   " + b + "\n";
  Meldung_zeigen(Meldung_Warnung, "Achtung", Text);
  return true;
}

// Job 3 keeps its result columns for at most Faelle_max_fest cases.
bool zu_viele_Faelle() {
  if (job_Berechnung != Job_ThII_Lastfaelle) return false;
  // Needs the counts of the rebuilt model. With 8 load cases and 3 combinations 11 cases are
  // compared; with bLFGP set the number depends on the members instead, 40 of them giving 42.
  // Exactly Faelle_max_fest cases still pass.
  const int Faelle = bLFGP ? nStab + 2 : nLaFa + nLaKo;
  if (Faelle <= Faelle_max_fest) return false;
  char Text[200];
  std::snprintf(Text, sizeof Text,
                "Zu viele Lastfälle und Kombinationen (%i) für die Rechnung nach Th. II. Ordnung\n"
                "mit den Normalkräften der Lastfälle: höchstens %i.",
                Faelle, Faelle_max_fest);
  Meldung_zeigen(Meldung_Warnung, "Achtung", Text);
  return true;
}

}  // namespace

int Berechnung_starten(int) {
  // These resets stand before the first check, so they also take effect when the command is
  // refused further down.
  Laufmeldungen_loeschen();
  Schreibfehler_Meldungen_zuruecksetzen();
  Status_ok = 0;
  Ergebnisse_verwerfen();
  Bild_neu_rechnen = 1;
  if (job_Berechnung <= Job_keiner || job_Berechnung > Job_Einflusslinien) {
    // A job0 line the block could not read is the likely reason: it is named.
    std::string Fehlerzeilen;
    for (const auto &[Wort, z] : Parafehler) Fehlerzeilen += "\n" + z;
    Meldung_zeigen(Meldung_Warnung, "Achtung", Keine_Berechnung_Text + Fehlerzeilen);
    return 0;
  }
  Job_der_Eingabe_uebernehmen();
  // A size left from an earlier influence-line run would otherwise switch on the influence-line
  // preparation below for another job.
  if (job_Berechnung != Job_Einflusslinien) iEliGroesse = 0;

  nLaKo = nLaFa = 0;
  if (Modell_aufbauen() != 0) {
    Status_ok = 1;
    Ergebnisdatei_aktuell = 0;
    return 0;
  }
  if (Bloecke_fehlen()) return 0;
  // Natural frequencies and dynamic loads get by without load lines; for the other jobs at least
  // one is required.
  if (job_Berechnung != Job_Eigenfrequenzen && !Dyn_Lasten && nLastZeilen <= 0) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "Lasten prüfen");
    return 0;
  }
  if (zu_viele_Faelle()) return 0;
  if (iEliGroesse != 0) {
    Block_vorhanden[Platz_DRUV] = 1;
    // Members keep their own numbers of points as soon as one of them has any; only when the sum
    // is 0 do all get 11.
    long long Summe = 0;
    for (int m = 1; m <= nStab && bStaebeAngelegt; ++m) Summe += StabAufpunkteEL[m];
    if (Summe == 0)
      for (int m = 1; m <= nStab && bStaebeAngelegt; ++m) StabAufpunkteEL[m] = 11;
  }

  LetztesBsp_eintragen(0, Eingabedatei_Name);
  bool neu_benannt = false;
  // A name of fewer than two characters counts as none. The old handle is closed first because the
  // file dialog fills fileEin anew.
  if (Eingabedatei_Name.size() < 2) {
    schliessen(fileEin);
    std::string Name;
    if (!Datei_waehlen(Name, &fileEin, 0, 1) || Name.size() < 2) {
      Meldung_zeigen(Meldung_Fehler, "Zugriffsfehler", "Datei nicht geöffnet");
      return 0;
    }
    Eingabedatei_Name = Name;
    neu_benannt = true;
  }
  Ergebnisdatei_Name = Abgeleiteter_Name(Eingabedatei_Name, "_erg.txt");

  // Results must belong to an input that is on disk: a failed write stops the command.
  if (Eingabe_vor_Rechnung_sichern) {
    // After a successful write the block lists are remembered as saved, so Eingabe_ungesichert
    // reports no change until a list differs again.
    if (!Eingabedatei_schreiben(fileEin, 1, ListeAlle, Eingabedatei_Name)) return 0;
    Eingabestand_merken();
  }
  if (!Ergebnisdatei_oeffnen()) return 0;
  Lastelemente_lesen();
  {
    // The inner braces limit the measurement to the printout of the input and its flush; the
    // analysis that follows is not booked under this step.
    const Laufzeit_messen Messung(Schritt_Liste);
    Eingabe_drucken(fileErg, Titel1);
    std::fflush(fileErg);
  }
  if (neu_benannt) Eingabe_geladen = 1;

  Ergebnisdatei_aktuell = 1;
  int gerechnet = 0;
  {
    Wartecursor Warten;
    gerechnet = System_berechnen_und_anzeigen();
  }
  Bildvorgaben_nach_Rechnung(gerechnet);
  Ergebnisdatei_aktuell = 0;
  Status_ok = 1;
  Ergebnisauswahl_fuellen();
  for (int i = 0; i <= 12 && i < Bildarten; ++i) Bild_ein[i] = Bild_ein_Kopie[i];
  // A result file that cannot be completed makes the command return 0 even though the analysis
  // ran.
  if (!Ergebnisdatei_abschliessen()) return 0;
  return gerechnet ? 1 : 0;
}

int Einflusslinie_starten() {
  Job_waehlen(Job_Einflusslinien);
  Block_vorhanden[Platz_LAFA] = 1;
  // Fewer than two lines cannot hold a case and its load. The added load has the value 0 and is
  // appended, so a line already there stays in front.
  if (ListeLAFA.size() < 2) {
    ListeLAFA.push_back("LAFA 1");
    ListeLAFA.push_back("GV  0.  1..nstab");
  }
  return Berechnung_starten(0);
}
