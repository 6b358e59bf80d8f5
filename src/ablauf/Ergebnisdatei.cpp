// The result list file (written under a temporary name and put in place when whole) and
// the entries of the result selector.
#include "ablauf/Ergebnisdatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "ablauf/Dateibefehle.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "listen/Eingabe_drucken.h"
#include "listen/Ergebnisliste.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"

int Ergebnisdatei_aktuell = 0;

namespace {

void schliessen(FILE *&f) {
  if (f) std::fclose(f);
  f = nullptr;
}

// The list is written under a hidden temporary name and renamed into place when it is
// complete, so no one finds a cut-off list that looks whole.
std::string Ergebnisdatei_Temp;

}  // namespace

bool Ergebnisdatei_oeffnen() {
  schliessen(fileErg);
  if (!Ergebnisdatei_Temp.empty()) ::unlink(Ergebnisdatei_Temp.c_str());
  Ergebnisdatei_Temp.clear();
  // Only a plain file is replaced: renaming over a folder, a FIFO or a device would fail
  // late or replace it.
  if (const std::string w = Keine_gewoehnliche_Datei(Ergebnisdatei_Name); !w.empty()) {
    Meldung_zeigen(Meldung_Fehler, "Zugriffsfehler",
                   "Die Ergebnisdatei\n" + Ergebnisdatei_Name + "\nläßt sich nicht anlegen: " + w + ".");
    return false;
  }
  // A run killed while writing leaves its temporary: the next run in the folder removes it.
  Verwaiste_Temporaere_entfernen(Ergebnisdatei_Name, "_erg.txt");
  for (int Versuch = 0; Versuch < 100 && !fileErg; ++Versuch) {
    const std::string Temp = Temporaere_Datei_Name(Ergebnisdatei_Name).string();
    const int fd = ::open(Temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    // The list keeps the rights the user gave the old one.
    struct stat alt;
    if (::stat(Ergebnisdatei_Name.c_str(), &alt) == 0 && S_ISREG(alt.st_mode))
      ::fchmod(fd, alt.st_mode & 07777);
    fileErg = Datei_mit_Fehlerspeicher(fd, "w+");
    if (!fileErg) {
      ::unlink(Temp.c_str());
      break;
    }
    Ergebnisdatei_Temp = Temp;
    // Lists of large models run to hundreds of megabytes: few, large writes. There is one
    // result list at a time (the old one is closed above), so one buffer serves all.
    static char Puffer[std::size_t(1) << 20];
    std::setvbuf(fileErg, Puffer, _IOFBF, sizeof Puffer);
  }
  if (fileErg) return true;
  Meldung_zeigen(Meldung_Fehler, "Zugriffsfehler",
                 "Die Ergebnisdatei\n" + Ergebnisdatei_Name + "\nläßt sich nicht anlegen.");
  return false;
}

int Ergebnisdatei_abschliessen() {
  if (!fileErg || Ergebnisdatei_Temp.empty()) return fileErg ? 1 : 0;
  errno = 0;
  bool gut = std::fflush(fileErg) == 0 && !std::ferror(fileErg) && ::fsync(Dateinummer(fileErg)) == 0;
  // The first failed write tells why: what came after it says less.
  int err = Erster_Schreibfehler(fileErg) ? Erster_Schreibfehler(fileErg) : errno;
  if (gut && ::rename(Ergebnisdatei_Temp.c_str(), Ergebnisdatei_Name.c_str()) != 0) gut = false, err = errno;
  if (!gut) {
    std::fclose(fileErg);
    fileErg = nullptr;
    ::unlink(Ergebnisdatei_Temp.c_str());
  }
  Ergebnisdatei_Temp.clear();
  if (!gut) Schreibfehler_melden(Ergebnisdatei_Name, err ? err : EIO);
  if (gut) Listendatei_geschrieben();
  return gut ? 1 : 0;
}

int Ergebnisdatei_neu_anlegen(int Schliessen) {
  if (!Eingabe_geladen) return 0;
  if (Ergebnisdatei_Name.empty()) Ergebnisdatei_Name = Abgeleiteter_Name(Eingabedatei_Name, "_erg.txt");
  if (!Ergebnisdatei_oeffnen()) return 0;
  Eingabe_drucken(fileErg, Titel1);
  if (!Ergebnisdatei_abschliessen()) return 0;
  if (Schliessen == 1 && Datei_schliessen(&fileErg) != 0) return 0;
  return 1;
}

int Ergebnisliste_neu_schreiben() {
  if (Ergebnisse_vorhanden == 0 || !Eingabe_geladen) return 0;
  if (Ergebnisdatei_Name.empty()) Ergebnisdatei_Name = Abgeleiteter_Name(Eingabedatei_Name, "_erg.txt");
  if (!Ergebnisdatei_oeffnen()) return 0;
  Eingabe_drucken(fileErg, Titel1);
  Ergebnisliste_drucken();
  return Ergebnisdatei_abschliessen();
}

void Ergebnisdatei_zuruecksetzen() {
  Ergebnisdatei_aktuell = 0;
  Ergebnisauswahl_zuruecksetzen();
}
