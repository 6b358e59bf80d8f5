// State of the dynamic load cases that the analysis run, the lists and the pictures read.
#include "analysis/Dynamikstand.h"

int Dyn_Lasten = 0;
int Spektrum_Ersatzlasten = 0;
int nZeitSchritte = 0;
double dtErgebnis = 0.0;
double Zeit = 0.0;

void Dynamikstand_zuruecksetzen() {
  Dyn_Lasten = 0;
  Spektrum_Ersatzlasten = 0;
  nZeitSchritte = 0;
  dtErgebnis = 0.0;
  Zeit = 0.0;
}
