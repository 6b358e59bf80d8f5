// Analysis commands and the start of a calculation.
#include "shell/Berechnen.h"

#include "ablauf/Berechnung.h"
#include "ablauf/Dateibefehle.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/ui/Elnie.h"
#include "analysis/ui/Knicken.h"
#include "analysis/ui/Optionen.h"
#include "analysis/ui/ThIIDlg.h"
#include "analysis/ui/ThIIIDlg.h"
#include "drawing/Seitenmodus.h"
#include "dynamics/Dynamik.h"
#include "dynamics/Eigenfrequenzen.h"
#include "dynamics/Zeitverlauf.h"
#include "dynamics/ui/ErsterLF.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/DlgFileRW.h"
#include "shell/MainFrm.h"
#include "shell/Perspektivfenster.h"

namespace {

// The calculation writes the input file: without one there is nothing to write to.
bool Eingabe_gesichert() {
  if (Eingabe_geladen) return true;
  Meldung_zeigen(Meldung_Warnung, "Achtung",
                 "Daten vor der Berechnung sichern!\nMenü:  Datei > Sichern unter ");
  return false;
}

void abgebrochen() {
  Job_verwerfen();
  Ergebnisse_verwerfen();
  Laufmeldungen_loeschen();  // no results: nothing of the last run stays in the status bar
}

// The option dialog of an analysis; cancelled it leaves no job and no results.
template <class Dialog>
bool Optionen_gewaehlt() {
  Dialog d(pHauptrahmen);
  if (d.DoModal() == 1) return true;
  abgebrochen();
  return false;
}

}  // namespace

int Rechnung_pruefen() { return Eingabe_gesichert() && Optionen_gewaehlt<CDlgFileRW>() ? 1 : 0; }

void Rechnung_starten(int) {
  Wartecursor w;
  Berechnung_starten();
}

void Befehl_ThI() {
  Ergebnisse_verwerfen();
  bTHIII = Dyn_Lasten = Vorkruemmung_moeglich = 0;
  Bild_LaFa = 1;
  if (Rechnung_pruefen() == 1) {
    Job_waehlen(Job_ThI);
    Rechnung_starten(0);
  }
}

// The dialogs take the settings when they are made, so the resets come first.
void Befehl_ThII() {
  Ergebnisse_verwerfen();
  bTHIII = Dyn_Lasten = 0;
  Bild_LaFa = 1;
  Vorkruemmung_moeglich = 1;
  if (Eingabe_gesichert() && Optionen_gewaehlt<CThIIDlg>()) {
    Job_waehlen(Job_ThII + ThII_Methode);  // method 1 is job 3
    Rechnung_starten(0);
  }
  Graphik_aus = 0;
}

void Befehl_ThIII() {
  Vorkruemmung_moeglich = 1;
  Ergebnisse_verwerfen();
  Dyn_Lasten = iZugversteifung = bAbtriebskraefte = 0;
  Bild_LaFa = 1;
  if (Rechnung_pruefen() != 1) return;
  CThIIIDlg d(pHauptrahmen);
  if (d.DoModal() != 1) return;
  Job_waehlen(Job_ThII);
  Rechnung_starten(0);
}

void Befehl_Knicken() {
  Ergebnisse_verwerfen();
  bTHIII = Dyn_Lasten = 0;
  Bild_LaFa = 1;
  Graphik_aus = 1;
  Vorkruemmung_moeglich = 1;
  if (Eingabe_gesichert() && Optionen_gewaehlt<CKnicken>()) {
    Job_waehlen(Job_Knicken);
    Rechnung_starten(0);
  }
  // Also after a refusal: the pictures must not stay switched off.
  Graphik_aus = 0;
}

void Befehl_Einflusslinie() {
  mit_Stabausfall = Graphik_aus = EL_Schritt = EMS_Modus = Vorkruemmung_moeglich = 0;
  // The run writes the input file like every other analysis.
  if (Eingabe_gesichert() && Optionen_gewaehlt<CElnie>()) {
    Wartecursor w;
    Einflusslinie_starten();
  }
}

namespace {

// The eigenfrequency and dynamics options; the job code stands while the dialog is open.
bool Dynamikoptionen_gewaehlt(int Job) {
  if (!Eingabe_gesichert()) return false;
  Job_waehlen(Job);
  CErsterLF d(pHauptrahmen);
  if (d.DoModal() == 1) {
    Job_waehlen(Job);
    return true;
  }
  abgebrochen();
  return false;
}

void Eigenfrequenzbefehl(int Spektrum) {
  Ergebnisse_verwerfen();
  Spektrum_Ersatzlasten = Spektrum;
  Vorkruemmung_moeglich = bTHIII = Dyn_Lasten = 0;
  Bild_LaFa = 1;
  if (Dynamikoptionen_gewaehlt(Job_Eigenfrequenzen)) Rechnung_starten(0);
}

}  // namespace

void Befehl_Eigenfrequenzen() { Eigenfrequenzbefehl(0); }
void Befehl_Spektrum_Ersatzkraefte() { Eigenfrequenzbefehl(1); }

// Dynamic excitation: job 1 with the dynamic load cases over the time window.
void Befehl_Dyn_Berechnung() {
  Ergebnisse_verwerfen();
  Spektrum_Ersatzlasten = Vorkruemmung_moeglich = bTHIII = 0;
  Dyn_Lasten = 1;
  Bild_LaFa = 1;
  if (Dynamikoptionen_gewaehlt(Job_ThI)) Rechnung_starten(0);
}

void Befehl_Optionen() { Optionen_Dialog_zeigen(pHauptrahmen); }

void Berechnungsbefehle_eintragen(std::vector<Befehlseintrag> &t) {
  const std::function<void()> fehlt;  // the service of the command is not in the program yet
  auto B = [&t](int id, std::function<void()> Aktion, std::function<bool()> aktiv = {}) {
    t.push_back({id, std::move(Aktion), std::move(aktiv), {}});
  };
  const auto Staebe_kein_Rost = [] { return Stabwerk_vorhanden() && !isROST; };
  B(Bef_ThI, Befehl_ThI, [] { return Liste_vorhanden(Platz_KNOT); });
  B(Bef_ThII, Befehl_ThII, Staebe_kein_Rost);
  B(Bef_ThIII, Befehl_ThIII, [] { return Stabwerk_vorhanden() && !isROST && !isFAWE; });
  B(Bef_Knicken, Befehl_Knicken, Staebe_kein_Rost);
  // F7 asks its options in the perspective and animation window.
  B(Bef_Eigenfrequenzen, Befehl_Eigenfrequenzen,
    [] { return Stabwerk_vorhanden() && Liste_vorhanden(Platz_MASS); });
  B(Bef_Spektrum_Ersatzkraefte, Befehl_Spektrum_Ersatzkraefte, [] { return Liste_vorhanden(Platz_SPEK); });
  B(Bef_Dyn_Berechnung, Befehl_Dyn_Berechnung,
    [] { return Stabwerk_vorhanden() && Liste_vorhanden(Platz_MASS) && Dynamische_Lastfaelle_vorhanden(); });
  B(Bef_Einflusslinie_aufstellen, Befehl_Einflusslinie,
    [] { return Liste_vorhanden(Platz_STAB) && !isFAWE && !isRAHM; });
  B(
      Bef_Einflusslinie_auswerten,
      [] {
        EMS_Modus = 0;
        Perspektive_zeigen(pHauptrahmen);
      },
      [] { return Ergebnisse_vorhanden != 0 && job_Berechnung == Job_Einflusslinien; });
  B(Bef_Optionen, Befehl_Optionen);
}
