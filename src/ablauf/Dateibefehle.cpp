// File commands, reset before a new input, recent-inputs entries of the file menu and
// the one-time initialisation of the program.
#include "ablauf/Dateibefehle.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "ablauf/Blockbearbeitung.h"
#include "ablauf/Programmzustand.h"
#include "ablauf/Startaufgabe.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenmodus.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Formel.h"
#include "model/Knoten.h"
#include "model/Modell.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildvorgaben.h"
#include "pictures/Bildzustand.h"

namespace fs = std::filesystem;

int Eingabe_geladen = 0;
std::string Eingabe_Ordner;
std::string Hilfe_Ordner;
int WartezeitMs = 600;

namespace {

std::string Ordner_von(const std::string &Pfad) {
  std::string o;
  Ordner_bestimmen(Pfad, o);
  return o;
}

bool lesbar(const std::string &Pfad) {
  if (Pfad.empty()) return false;
  FILE *f = std::fopen(Pfad.c_str(), "r");
  if (!f) return false;
  std::fclose(f);
  return true;
}

// Whether the reader will take the file: readable text whose line 1 names a structure
// type. Checked before the model in hand is given up; the reason goes to the user.
bool Eingabe_pruefen(const std::string &Pfad) {
  Textdatei t;
  std::string Grund;
  if (!Textdatei_lesen(Pfad, t, &Grund)) {
    Meldung_zeigen(Meldung_Fehler, "Fehler", "Dateizugriff fehlgeschlagen\n" + Grund);
    return false;
  }
  const std::string z = t.Zeilen.empty() ? std::string() : t.Zeilen[0];
  for (const char *Typ : {"FAWE", "RAHM", "ORVO", "ROST"})
    if (z.find(Typ) != std::string::npos) return true;
  Meldung_zeigen(Meldung_Fehler, "Fehler",
                 "Kein Strukturtyp in Zeile 1 (ORVO, ROST, FAWE oder RAHM):\n" + Pfad +
                     "\nDie Datei wurde nicht gelesen.");
  return false;
}

// First line of the recent-inputs list (empty when there is none).
std::string Letzte_Eingabe() {
  FILE *f = nullptr;
  std::string z;
  if (LetztesBsp_oeffnen(&f, 'r')) {
    Listenzeile_lesen(f, z);
    std::fclose(f);
  }
  return z;
}

int neu() {
  // The chooser first: its Cancel leaves the model in hand and the files as they were.
  if (!Startaufgabe_waehlen(true)) return 0;
  // Opening an input gives up the model in hand only once a file is read, and the
  // opened input keeps its own name.
  if (Startaufgabe_oeffnet()) {
    Startaufgabe_Wahl_ausfuehren();
    return 0;
  }
  const int Typ[4] = {isORVO, isROST, isFAWE, isRAHM};
  Eingabe_geladen = 0;
  Dateien_zuruecksetzen();
  Eingabezustand_zuruecksetzen();
  isORVO = Typ[0], isROST = Typ[1], isFAWE = Typ[2], isRAHM = Typ[3];  // the choice outlives the reset
  Startaufgabe_Wahl_ausfuehren();

  // Without a folder of a previous input the new file goes into the current folder.
  std::error_code ec;
  const std::string Ordner = Eingabe_Ordner.empty() ? fs::current_path(ec).string() : Eingabe_Ordner;
  const std::string Name = (fs::path(Ordner) / Neue_Eingabe_Datei).string();
  if (fs::exists(Name, ec) &&
      Meldung_zeigen(Meldung_Frage, "Achtung",
                     "Die Datei\n" + Name + "\nexistiert bereits. Soll sie überschrieben werden?") != 1) {
    // The new input stays unnamed and unsaved; "Sichern unter" or the calculation names it.
    Eingabedatei_Name.clear();
    Bilder_neu = 1;
    return 0;
  }
  Eingabedatei_Name = Name;
  if (Eingabedatei_schreiben(fileEin, 1, ListeAlle, Eingabedatei_Name)) {
    Eingabe_geladen = 1;
    Eingabestand_merken();
    LetztesBsp_eintragen(0, Eingabedatei_Name);
  }
  Bilder_neu = 1;
  return 0;
}

// An input that was read names its structure type in the window title.
void Titel_nachfuehren() {
  if (Eingabe_geladen && Startaufgabe_Fensterseite().Titel_setzen)
    Startaufgabe_Fensterseite().Titel_setzen(Strukturtyp_Titel());
}

// Gives up the model in hand and reads the file named in Eingabedatei_Name.
void einlesen() {
  Dateien_zuruecksetzen();
  Eingabezustand_zuruecksetzen();
  Eingabe_Ordner = Ordner_von(Eingabedatei_Name);
  Bilder_neu = 1;
  Eingabe_geladen = 1;
  if (Eingabedatei_lesen() == 0) Eingabe_geladen = Status_ok = 0;
  Eingabestand_merken();
  Titel_nachfuehren();
}

int oeffnen() {
  std::string Name;
  if (iSpeicherStatus == 1) {
    Name = Letzte_Eingabe();
    if (Name.empty()) {
      iSpeicherStatus = 0;
      Meldung_zeigen(Meldung_Warnung, "Zugriffsfehler:",
                     "Die Datei  'letztesBsp.txt'   existiert nicht\n"
                     "Wählen Sie mit dem Menü 'Tragwerk' ein neues System \n"
                     "oder öffnen Sie ein existierendes Beispiel");
      return 0;
    }
  } else {
    Name = Eingabedatei_Name;
    const int gewaehlt = Datei_waehlen(Name, &fileEin, 1, 0);
    Datei_schliessen(&fileEin);  // the reader reads by name
    if (!gewaehlt) {
      iSpeicherStatus = 0;
      return Eingabe_geladen;  // cancelled: the input in hand stays
    }
  }
  iSpeicherStatus = 0;
  Name = Eingabename_normalisieren(Name);  // a result or hint list opens its input
  if (!Eingabe_pruefen(Name)) return Eingabe_geladen;
  Eingabedatei_Name = Name;
  einlesen();
  if (Eingabe_geladen) LetztesBsp_eintragen(0, Eingabedatei_Name);  // only what was read
  return Eingabe_geladen;
}

int sichern_unter();

int sichern() {
  if (Eingabedatei_Name.size() < 2) return sichern_unter();  // never named: ask for a name
  if (!Eingabedatei_schreiben(fileEin, 1, ListeAlle, Eingabedatei_Name)) return 0;  // reported by the writer
  Eingabe_geladen = 1;
  Eingabestand_merken();
  LetztesBsp_eintragen(0, Eingabedatei_Name);
  return 1;
}

int sichern_unter() {
  Datei_schliessen(&fileEin);
  std::string Name = Eingabedatei_Name;
  if (!Datei_waehlen(Name, &fileEin, 0, 1)) return Eingabe_geladen;  // cancelled: nothing written
  Datei_schliessen(&fileEin);
  const std::string alter_Name = Eingabedatei_Name, alter_Ordner = Eingabe_Ordner;
  Eingabedatei_Name = Name;
  Eingabe_Ordner = Ordner_von(Name);
  if (Eingabedatei_Name.size() >= 2 && sichern()) return 1;
  // Not written: the input keeps the name of the file that holds it.
  Eingabedatei_Name = alter_Name;
  Eingabe_Ordner = alter_Ordner;
  return 0;
}

int wieder_laden() {
  Bilder_neu = 1;
  Dateien_zuruecksetzen();
  Eingabezustand_zuruecksetzen();
  Eingabe_Ordner = Ordner_von(Eingabedatei_Name);
  if (lesbar(Eingabedatei_Name)) {
    Eingabe_geladen = 1;
    if (Eingabedatei_lesen() == 0) Eingabe_geladen = Status_ok = 0;
    Eingabestand_merken();
    Titel_nachfuehren();
  } else {
    Eingabe_geladen = Status_ok = 0;
    Meldung_zeigen(Meldung_Warnung, "Zugriffsfehler", Eingabedatei_Name);
  }
  return Eingabe_geladen;
}

}  // namespace

int Dateibefehl_ausfuehren(int Modus) {
  const Seitensperre Sperre;
  KnotEbeneModus = 0;
  KnotEbeneWert = 0.0;
  Job_verwerfen();
  switch (Modus) {
    case Datei_neu:
      return neu();
    case Datei_oeffnen:
      return oeffnen();
    case Datei_sichern:
      return sichern();
    case Datei_sichern_unter:
      return sichern_unter();
    case Datei_wieder_laden:
      return wieder_laden();
    default:
      Eingabe_geladen = 0;
      return 0;
  }
}

void Dateien_zuruecksetzen() {
  Datei_schliessen(&fileEin);
  Datei_schliessen(&fileErg);
  Datei_schliessen(&fileProt);
  fileProt = Arbeitsdatei_oeffnen(Protokoll_Name, "w+");
  Datei_schliessen(&fileLast);
  Blocklisten_loeschen(1);
  Laufmeldungen_loeschen();
  Ergebnisse_verwerfen();
  EMS_Modus = RQ_Modus = 0;
  Job_verwerfen();
  Eigenform_Bild = 0;
  bEigenJob = 0;
  iLastzugModus = 0;
  Parameter_Schritt = -1;
}

bool Beispiel_Menuetext(int n, std::string &Text, bool &waehlbar) {
  waehlbar = false;
  if (!LetztesBsp_Zeile(n, Text)) return false;
  waehlbar = Text.size() > 3 && lesbar(Text);
  return true;
}

int Beispiel_oeffnen(int n) {
  std::string Name;
  if (!LetztesBsp_Zeile(n, Name) || Name.empty()) return 0;
  if (!lesbar(Name)) {
    Meldung_zeigen(Meldung_Warnung, "Zugriffsfehler", Name);
    return 0;
  }
  // A file the reader will not take leaves the model in hand and the list as they are.
  if (!Eingabe_pruefen(Name)) return 0;
  Eingabedatei_Name = Name;
  Dateibefehl_ausfuehren(Datei_wieder_laden);
  if (Eingabe_geladen) LetztesBsp_eintragen(n, std::string());  // moves the entry to the top
  Seiten_Modus = 0;
  return 1;
}

int Eingabekopie_schreiben() {
  const fs::path Kopie = Arbeitsdatei(Eingabekopie_Datei);
  if (Kopie.empty()) return 0;
  std::error_code ec;
  if (fs::is_symlink(fs::symlink_status(Kopie, ec))) {
    // The save replaces what a link names: a link in the work folder is never written through.
    Meldung_zeigen(Meldung_Fehler, "Fehler",
                   "Die Arbeitsdatei '" + Kopie.string() + "' ist eine Verknüpfung und wird nicht benutzt.");
    return 0;
  }
  Kopie_Name = Kopie.string();
  return Eingabedatei_schreiben(fileKopie, 1, ListeAlle, Kopie_Name);
}

int Programm_initialisieren() {
  WartezeitMs = 600;
  Raster = 0;
  Leerseite = 0;
  for (FILE **f :
       {&fileEin, &fileErg, &fileProt, &fileKopie, &fileListe, &fileDyna, &fileKurve, &fileLast, &fileTemp})
    Datei_schliessen(f);
  KnotEbeneModus = 0;
  KnotEbeneWert = 0.0;
  Nur_freigeben = 0;

  std::error_code ec;
  const fs::path Programm = fs::read_symlink("/proc/self/exe", ec);
  Hilfe_Ordner = ec ? std::string("HilfeDateien/") : (Programm.parent_path() / "HilfeDateien/").string();

  // The work folder reports a refusal itself; the work files then have no names.
  Arbeitsdateien_festlegen();

  const std::string Letzte = Letzte_Eingabe();
  if (!Letzte.empty()) {
    Eingabedatei_Name = Letzte;
    Eingabe_Ordner = Ordner_von(Letzte);
  }

  Eingabe_Vorgaben_setzen();
  Zeichenvorgaben_setzen();

  fileProt = Arbeitsdatei_oeffnen(Protokoll_Name, "w+");
  Liste_Anhang_voll = 0;
  if ((fileListe = Arbeitsdatei_oeffnen(Liste_Anhang_Name, "a+")) != nullptr) {
    std::rewind(fileListe);
    char Stueck[72];
    int Zeilen = 0;
    while (Zeilen <= 3 && std::fgets(Stueck, sizeof Stueck, fileListe)) ++Zeilen;
    Liste_Anhang_voll = Zeilen > 3 ? 1 : 0;
    std::fseek(fileListe, 0, SEEK_END);
  }

  const double Grad = std::acos(-1.0) / 180.0;
  Drehung_x = -61.0 * Grad;
  Drehung_y = -33.5 * Grad;
  Drehung_z = -17.0 * Grad;
  for (int i = 0; i < 3; ++i) Verschiebung[i] = Bezugspunkt[i] = 0.0;
  Achsenlaenge = 0.1;
  Pfeillaenge = 0.05;
  Augabstand = 1e6;
  return 1;
}

void Dateibefehle_zuruecksetzen() {
  Eingabe_geladen = 0;
  Eingabe_Ordner.clear();
  Bilder_neu = 0;
  Hilfe_Ordner.clear();
  WartezeitMs = 600;
}
