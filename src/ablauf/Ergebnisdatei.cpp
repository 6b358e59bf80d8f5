// The result list file (written under a temporary name and put in place when whole) and
// the entries of the result selector.
#include "ablauf/Ergebnisdatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "ablauf/Dateibefehle.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "results/Auswertestand.h"
#include "results/Eingabe_drucken.h"

int Ergebnisdatei_aktuell = 0;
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

}  // namespace

bool Ergebnisdatei_oeffnen() {
  schliessen(fileErg);
  if (!Ergebnisdatei_Temp.empty()) ::unlink(Ergebnisdatei_Temp.c_str());
  Ergebnisdatei_Temp.clear();
  Verwaiste_Temporaere_entfernen(Ergebnisdatei_Name);
  for (int Versuch = 0; Versuch < 100 && !fileErg; ++Versuch) {
    const std::string Temp = Temporaere_Datei_Name(Ergebnisdatei_Name).string();
    const int fd = ::open(Temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      break;
    }
    fileErg = ::fdopen(fd, "w+");
    if (!fileErg) {
      ::close(fd);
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
  bool gut = std::fflush(fileErg) == 0 && !std::ferror(fileErg) && ::fsync(::fileno(fileErg)) == 0;
  int err = errno;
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

int Ergebnisdatei_neu_anlegen(int Schliessen) {
  if (!Eingabe_geladen) return 0;
  if (Ergebnisdatei_Name.empty()) Ergebnisdatei_Name = Abgeleiteter_Name(Eingabedatei_Name, "_erg.txt");
  if (!Ergebnisdatei_oeffnen()) return 0;
  Eingabe_drucken(fileErg, Titel1);
  if (!Ergebnisdatei_abschliessen()) return 0;
  if (Schliessen == 1 && Datei_schliessen(&fileErg) != 0) return 0;
  return 1;
}

namespace {

void Ergebnisauswahl_bilden() {
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
  const bool LORD = Block_vorhanden[Platz_LORD] != 0;
  if (!Block_vorhanden[Platz_LAFA] && !LORD) return;
  const bool Ergebnisse = Ergebnisse_vorhanden != 0;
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
      for (int i = 2; i <= nIter; ++i) dazu(bTHIII ? "%i.Laststufe TH.III.O." : "%i.Iteration TH.II.O.", i);
    } else {
      Ergebnisauswahl = {"[LF] --> [SG]"};
      for (int i = 1; i <= nLaFa; ++i) dazu("LF %i: %s", i, Fall_gueltig(i) ? LaFaName[i] : std::string());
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

void Ergebnisauswahl_fuellen() {
  Ergebnisauswahl_bilden();
  if (Ergebnisauswahl_zeigen) Ergebnisauswahl_zeigen();
}

void Ergebnisdatei_zuruecksetzen() {
  Ergebnisdatei_aktuell = 0;
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
}
