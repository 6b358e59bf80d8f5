// The calculation command: rebuilds the model, writes the input and the head of the
// result list, runs the analysis and fills the result selector; the influence-line
// command and the result file opened anew without an analysis.
#include "model/Berechnung.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <numeric>

#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Laufzeiten.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateibefehle.h"
#include "model/Dateien.h"
#include "model/Eingabe_drucken.h"
#include "model/Eingabedatei.h"
#include "model/Ergebnisdatei.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "results/Auswertestand.h"

// Takes one calculation from the block lists to a finished result list. Berechnung_starten
// rebuilds the model, lets several checks refuse it, saves the input, opens the list under a
// temporary name, prints the head, runs the analysis, fills the selector and renames the list into
// place. The influence-line command presets job and load block and then takes the same path;
// Ergebnisdatei_neu_anlegen prints the input alone. The steps share fileErg, Ergebnisdatei_Temp
// and the status flags, so the list must be opened before anything prints to it and completed
// afterwards.
int Ergebnisdatei_aktuell = 0;
int Eingabe_vor_Rechnung_sichern = 1;
std::vector<std::string> Ergebnisauswahl;
int Ergebnisauswahl_gewaehlt = 0;
void (*Ergebnisauswahl_zeigen)() = nullptr;

namespace {

void schliessen(FILE *&f) {
  if (f) std::fclose(f);
  f = nullptr;
}

// The list is written under a hidden temporary name and renamed into place when it is
// complete, so no one finds a cut-off list that looks whole.
std::string Ergebnisdatei_Temp;

// Opens the result list "w+"; reported when it cannot be made.
bool Ergebnisdatei_oeffnen() {
  schliessen(fileErg);
  // A name still held here belongs to a run that stopped before its list was completed; that
  // remnant goes first.
  if (!Ergebnisdatei_Temp.empty()) ::unlink(Ergebnisdatei_Temp.c_str());
  Ergebnisdatei_Temp.clear();
  Verwaiste_Temporaere_entfernen(Ergebnisdatei_Name);
  // O_EXCL makes open fail with EEXIST when the name is taken, and the next round asks for another
  // name. Any other error ends the search at once, since a new name would not help.
  for (int Versuch = 0; Versuch < 100 && !fileErg; ++Versuch) {
    const std::string Temp = Temporaere_Datei_Name(Ergebnisdatei_Name).string();
    const int fd = ::open(Temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    fileErg = ::fdopen(fd, "w+");
    // Only a successful fdopen takes over the descriptor, so on failure it is closed here by hand.
    if (!fileErg) {
      ::close(fd);
      ::unlink(Temp.c_str());
      break;
    }
    Ergebnisdatei_Temp = Temp;
    // Lists of large models run to hundreds of megabytes: few, large writes. There is one
    // result list at a time (the old one is closed above), so one buffer serves all.
    static char Puffer[std::size_t(1) << 20];
    // setvbuf has to come before the first write, and the buffer must outlive the stream, hence
    // static.
    std::setvbuf(fileErg, Puffer, _IOFBF, sizeof Puffer);
  }
  if (fileErg) return true;
  Meldung_zeigen(Meldung_Fehler, "Zugriffsfehler",
                 "Die Ergebnisdatei\n" + Ergebnisdatei_Name + "\nläßt sich nicht anlegen.");
  return false;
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
  // With bLFGP the count follows the members: 10 members make 12 cases. Otherwise cases and
  // combinations add up, so 3 and 2 make 5.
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

// Declared ahead because Ergebnisauswahl_fuellen calls it above its definition; both unnamed
// namespaces of the file are the same one.
void Ergebnisauswahl_bilden();

// Puts the written list in place; a write that failed on the way is reported with the
// file and its reason, and the temporary is removed. 1 in place (or nothing to do).
int Ergebnisdatei_abschliessen() {
  // An open stream without a temporary name counts as already in place; no stream at all gives 0.
  if (!fileErg || Ergebnisdatei_Temp.empty()) return fileErg ? 1 : 0;
  // ferror can report an earlier failed write without setting errno. Starting from 0 keeps a stale
  // code out of the message, and EIO is reported instead.
  errno = 0;
  // The data must be on disk before the rename below, or the final name could point at an
  // incomplete list.
  bool gut = std::fflush(fileErg) == 0 && !std::ferror(fileErg) && ::fsync(::fileno(fileErg)) == 0;
  int err = errno;
  // The stream stays open on success: it follows the file, so fileErg now belongs to the list
  // under its final name.
  if (gut && ::rename(Ergebnisdatei_Temp.c_str(), Ergebnisdatei_Name.c_str()) != 0) gut = false, err = errno;
  if (!gut) {
    std::fclose(fileErg);
    fileErg = nullptr;
    ::unlink(Ergebnisdatei_Temp.c_str());
  }
  Ergebnisdatei_Temp.clear();
  if (!gut) Schreibfehler_melden(Ergebnisdatei_Name, err ? err : EIO);
  return gut ? 1 : 0;
}

}  // namespace

// Gives 1 only when the analysis reports success and the list is in place. The argument is
// ignored.
int Berechnung_starten(int) {
  Laufmeldungen_loeschen();
  Status_ok = 0;
  // Taken down before any check, so a refused run does not leave earlier results marked as
  // present.
  Ergebnisse_vorhanden = 0;
  Bild_neu_rechnen = 1;
  if (job_Berechnung <= Job_keiner) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "job_Berechnung < Job_keiner");
    return 0;
  }
  if (job_Berechnung != Job_Einflusslinien) iEliGroesse = 0;

  nLaKo = nLaFa = 0;
  if (Modell_aufbauen() != 0) {
    Status_ok = 1;
    Ergebnisdatei_aktuell = 0;
    return 0;
  }
  if (Bloecke_fehlen()) return 0;
  // Only the eigenfrequency job and a model with dynamic loads may run without a load line.
  if (job_Berechnung != Job_Eigenfrequenzen && !Dyn_Lasten && nLastZeilen <= 0) {
    Meldung_zeigen(Meldung_Warnung, "Achtung", "Lasten prüfen");
    return 0;
  }
  if (zu_viele_Faelle()) return 0;
  if (iEliGroesse != 0) {
    Block_vorhanden[Platz_DRUV] = 1;
    long long Summe = 0;
    // The flag in the loop condition keeps StabAufpunkteEL untouched while no members are set up.
    // The default of 11 applies only when no member has a value: 0, 0, 0 becomes 11 each, but 0,
    // 5, 0 stays.
    for (int m = 1; m <= nStab && bStaebeAngelegt; ++m) Summe += StabAufpunkteEL[m];
    if (Summe == 0)
      for (int m = 1; m <= nStab && bStaebeAngelegt; ++m) StabAufpunkteEL[m] = 11;
  }

  LetztesBsp_eintragen(0, Eingabedatei_Name);
  bool neu_benannt = false;
  // A name shorter than two characters counts as none. The old stream is closed first because the
  // file dialog receives the address of fileEin.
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
  if (Eingabe_vor_Rechnung_sichern && !Eingabedatei_schreiben(fileEin, 1, ListeAlle, Eingabedatei_Name))
    return 0;
  if (!Ergebnisdatei_oeffnen()) return 0;
  Lastelemente_lesen();
  {
    const Laufzeit_messen Messung(Schritt_Liste);
    Eingabe_drucken(fileErg, Titel1);
    std::fflush(fileErg);
  }
  if (neu_benannt) Eingabe_geladen = 1;

  // Stands at 1 only while the analysis runs.
  Ergebnisdatei_aktuell = 1;
  int gerechnet = 0;
  {
    Wartecursor Warten;
    gerechnet = System_berechnen_und_anzeigen();
  }
  Ergebnisdatei_aktuell = 0;
  Status_ok = 1;
  // Runs even when the analysis returned 0; the entries then depend on Ergebnisse_vorhanden.
  Ergebnisauswahl_fuellen();
  for (int i = 0; i <= 12 && i < Bildarten; ++i) Bild_ein[i] = Bild_ein_Kopie[i];
  // A list that cannot be put in place fails the command even after a successful analysis.
  if (!Ergebnisdatei_abschliessen()) return 0;
  return gerechnet ? 1 : 0;
}

int Einflusslinie_starten() {
  job_Berechnung = Job_Einflusslinien;
  Block_vorhanden[Platz_LAFA] = 1;
  // The default case is appended, so a single line already in the list stays in front of it.
  if (ListeLAFA.size() < 2) {
    ListeLAFA.push_back("LAFA 1");
    ListeLAFA.push_back("GV  0.  1..nstab");
  }
  return Berechnung_starten(0);
}

int Ergebnisdatei_neu_anlegen(int Schliessen) {
  if (!Eingabe_geladen) return 0;
  // An existing name is kept; it is derived from the input only when empty.
  if (Ergebnisdatei_Name.empty()) Ergebnisdatei_Name = Abgeleiteter_Name(Eingabedatei_Name, "_erg.txt");
  if (!Ergebnisdatei_oeffnen()) return 0;
  Eingabe_drucken(fileErg, Titel1);
  if (!Ergebnisdatei_abschliessen()) return 0;
  // Any value other than 1 leaves the completed list open in fileErg for the caller.
  if (Schliessen == 1 && Datei_schliessen(&fileErg) != 0) return 0;
  return 1;
}

void Ergebnisauswahl_fuellen() {
  Ergebnisauswahl_bilden();
  // The hook may be null; the selector is then filled without being shown.
  if (Ergebnisauswahl_zeigen) Ergebnisauswahl_zeigen();
}

namespace {
// Rebuilds the selector from scratch and drops the old choice. Without a LAFA or LORD block it
// stays empty. Otherwise job, picture mode and the presence of results decide the entries, and the
// later sections append to what is already there.
void Ergebnisauswahl_bilden() {
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
  const bool LORD = Block_vorhanden[Platz_LORD] != 0;
  if (!Block_vorhanden[Platz_LAFA] && !LORD) return;
  const bool Ergebnisse = Ergebnisse_vorhanden != 0;
  // Formats without %s simply ignore the extra string argument. Entries are cut to 95 characters
  // by the buffer.
  auto dazu = [](const char *Format, int i, const std::string &s = std::string()) {
    char t[96];
    std::snprintf(t, sizeof t, Format, i, s.c_str());
    Ergebnisauswahl.push_back(t);
  };
  if (job_Berechnung < Job_Knicken || !Ergebnisse) {
    if (Bilder_Modus == 2) {
      Ergebnisauswahl = {"[SG] --> [LF]", "Lasten"};
      if (Ergebnisse) {
        std::vector<std::string> Linien;
        if (isROST)
          Linien = {" T-Li", " Q-Li", " M-Li", "Bi-Li", " p-Li", " w-Li", "th-Li"};
        else if (isRAHM)
          Linien = {" N-Li", "Qz-Li", "My-Li", "Bi-Li", "MT-Li", "Qy-Li", "MZ-Li"};
        else if (isFAWE)
          Linien = {" N-Li"};
        else
          Linien = {" N-Li", " Q-Li", " M-Li", "Bi-Li", " p-Li", " w-Li", " u-Li"};
        Ergebnisauswahl.insert(Ergebnisauswahl.end(), Linien.begin(), Linien.end());
      }
    } else if (LORD) {
      Ergebnisauswahl = {"[LF] --> [SG]", "g"};
      if (Ergebnisse) {
        for (int m = 1; m <= nStab; ++m) dazu("p%i", m);
        Ergebnisauswahl.push_back("Volllast");
        Ergebnisauswahl.push_back("Max/Min");
      } else {
        Ergebnisauswahl.push_back("qFeld");
      }
    } else if (job_Berechnung == Job_ThII) {
      Ergebnisauswahl = {"[LF] --> [SG]", bTHIII ? "1.Laststufe TH.III.O." : "TH.I.O."};
      // Starts at 2 because the first step is already in the list: nIter = 3 gives TH.I.O. and
      // then iterations 2 and 3.
      for (int i = 2; i <= nIter; ++i) dazu(bTHIII ? "%i.Laststufe TH.III.O." : "%i.Iteration TH.II.O.", i);
    } else {
      Ergebnisauswahl = {"[LF] --> [SG]"};
      // The name is read only for a valid case number; otherwise the entry shows the number alone.
      for (int i = 1; i <= nLaFa; ++i) dazu("LF %i: %s", i, Fall_gueltig(i) ? LaFaName[i] : std::string());
      // Combinations are numbered on after the load cases: with nLaFa = 3 the first one is LK 4.
      for (int k = 1; k <= nLaKo; ++k)
        dazu("LK %i: %s", nLaFa + k, Fall_gueltig(nLaFa + k) ? LaFaName[nLaFa + k] : std::string());
      if (nMaMi != 0 && Ergebnisse) Ergebnisauswahl.push_back("Max/Min");
    }
  }
  if ((job_Berechnung == Job_Knicken || job_Berechnung == Job_Eigenfrequenzen) && Ergebnisse) {
    Ergebnisauswahl.push_back("Eigenformen:");
    for (int i = 1; i <= nEigen; ++i) dazu(" %3i. Eigenform ", i);
  }
  if (job_Berechnung == Job_Einflusslinien && Ergebnisse) {
    Ergebnisauswahl.insert(Ergebnisauswahl.end(),
                           {"Wanderlast:", "  V=1", "  M=1", isROST ? "  T=1" : "  H=1"});
    EL_Schritt = 0;
  }
}

}  // namespace

// Leaves fileErg and the temporary name alone; only the flag and the selector are reset.
void Ergebnisdatei_zuruecksetzen() {
  Ergebnisdatei_aktuell = 0;
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
}
