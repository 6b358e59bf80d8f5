// The start-up task: the chooser's choice and what the program does with it.
#include "ablauf/Startaufgabe.h"

#include "ablauf/Dateibefehle.h"
#include "analysis/Auswertestand.h"
#include "drawing/Seitenmodus.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Modell.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"

int iSpeicherStatus = 0;
int iStartAufgabe = 0;

namespace {
bool abgebrochen = false;  // the last chooser for a new input was cancelled
}

void Startaufgabe_zuruecksetzen() {
  iSpeicherStatus = iStartAufgabe = 0;
  abgebrochen = false;
}

Startaufgabe_Fensterdienste &Startaufgabe_Fensterseite() {
  static Startaufgabe_Fensterdienste f;
  return f;
}

namespace {
void Titel(const std::string &t) {
  if (Startaufgabe_Fensterseite().Titel_setzen) Startaufgabe_Fensterseite().Titel_setzen(t);
}
}  // namespace

bool Startaufgabe_waehlen(bool neu) {
  Startaufgabe_Fensterdienste &w = Startaufgabe_Fensterseite();
  abgebrochen = w.Aufgabe_waehlen && !w.Aufgabe_waehlen(neu);
  return !abgebrochen;
}

bool Startaufgabe_abgebrochen() { return abgebrochen; }

bool Startaufgabe_oeffnet() { return iStartAufgabe == 0 && !isORVO && !isFAWE && !isRAHM && !isROST; }

int Startaufgabe_ausfuehren() {
  Startaufgabe_waehlen(false);
  return Startaufgabe_Wahl_ausfuehren();
}

int Startaufgabe_Wahl_ausfuehren() {
  Startaufgabe_Fensterdienste &w = Startaufgabe_Fensterseite();

  while ((iStartAufgabe == 6 || iStartAufgabe == 7) && w.Balken_erzeugen) {
    EMS_Modus = RQ_Modus = 0;
    Parameter_Schritt = -1;
    Blocklisten_loeschen(1);
    if (w.Balken_erzeugen(iStartAufgabe)) {
      // The generated model has no file yet: the title and the sheet must not name the
      // input of an earlier run.
      Eingabedatei_Name.clear();
      Meldung_zeigen(Meldung_Warnung, "Hinweis:",
                     "Im Hauptmenü können Sie das System ändern u. ergänzen.\n"
                     "Sichern Sie die Daten in einem geeigneten Verzeichnis.");
      Ansicht_erneuern();
      Modell_aufbauen();
      Ergebnisse_verwerfen();
      Status_ok = 1;
      Titel(isRAHM ? "Tramino 9.6.3 - 3D Stabwerk" : "Tramino 9.6.3 - 2D Stabwerk");
      return 1;
    }
    // A cancelled generator leads back to the chooser the user came from, not to a file dialog.
    if (!w.Aufgabe_waehlen) break;
    iStartAufgabe = 0;
    w.Aufgabe_waehlen(false);
  }

  Titel(Strukturtyp_Titel());
  if (!isORVO && !isFAWE && !isRAHM && !isROST) {
    if (Dateibefehl_ausfuehren(Datei_oeffnen)) Titel(Strukturtyp_Titel());  // the input names its type
    // Nothing opened: the program defaults' plane frame, as before the choice.
    if (!isORVO && !isFAWE && !isRAHM && !isROST) isORVO = 1;
    Ansicht_erneuern();
  }
  return 0;
}
