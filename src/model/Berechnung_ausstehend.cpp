// Stand-in of the calculation command while the analysis is not in this program: the
// analysis commands reach it and tell the user. The calculation command's own file
// replaces this one.
#include "jx_Lib/Toolbox.h"
#include "model/Berechnung.h"
#include "model/Para.h"

int Berechnung_starten(int) {
  Meldung_zeigen(Meldung_Warnung, "Achtung", "Die Berechnung ist in dieser Fassung noch nicht verfügbar.");
  return 0;
}

int Einflusslinie_starten() {
  job_Berechnung = 6;
  return Berechnung_starten(0);
}
