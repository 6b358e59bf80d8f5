// State of the result evaluation that the pictures read.
#include "results/Auswertestand.h"

int Ergebnisse_vorhanden = 0;
double maxWert1 = 0.0;

void Auswertestand_zuruecksetzen() {
  Ergebnisse_vorhanden = 0;
  maxWert1 = 0.0;
}
