// Entries of the status bar's result selector, refilled after every model build and run.
#include "pictures/Ergebnisauswahl.h"

#include <cstdio>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "model/Blocklisten.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"

// Builds the selector's entries from the loaded blocks, the job, the picture mode and whether
// results exist, then calls the display hook if one is set. Each refill starts from an empty list
// with selection 0, so an earlier choice does not survive it. Entries are position-dependent: a
// heading comes first and the choices follow in order.
std::vector<std::string> Ergebnisauswahl;
int Ergebnisauswahl_gewaehlt = 0;
void (*Ergebnisauswahl_zeigen)() = nullptr;

namespace {

void Ergebnisauswahl_bilden() {
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
  const bool LORD = Block_vorhanden[Platz_LORD] != 0;
  // With neither block present the list stays empty; the hook still runs afterwards, so the
  // display can follow.
  if (!Block_vorhanden[Platz_LAFA] && !LORD) return;
  const bool Ergebnisse = Ergebnisse_vorhanden != 0;
  auto dazu = [](const char *Format, int i, const std::string &s = std::string()) {
    // Longer texts, such as a long load case name, are cut to 95 characters.
    char t[96];
    std::snprintf(t, sizeof t, Format, i, s.c_str());
    Ergebnisauswahl.push_back(t);
  };
  // Without results, jobs from Job_Knicken upwards also list their load cases here.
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
      // Starts at 2 because the first step is already entry 1: nIter = 3 adds steps 2 and 3 as
      // entries 2 and 3.
      for (int i = 2; i <= nIter; ++i) dazu(bTHIII ? "%i.Laststufe TH.III.O." : "%i.Iteration TH.II.O.", i);
    } else {
      Ergebnisauswahl = {"[LF] --> [SG]"};
      // An invalid case keeps its entry with an empty name, so positions still match case numbers:
      // nLaFa = 2 and nLaKo = 1 give LF 1, LF 2, LK 3.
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

// Unlike a refill, this does not call the display hook.
void Ergebnisauswahl_zuruecksetzen() {
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
}

// Every model build refills the entries; the model floor calls through its hook.
namespace {
// The comma expression sets the hook during static initialisation; the bool exists only to carry
// that assignment.
const bool Eingehaengt = (Nach_Modellaufbau = &Ergebnisauswahl_fuellen, true);
}
