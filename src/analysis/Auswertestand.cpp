// State of the result evaluation that the pictures read.
#include "analysis/Auswertestand.h"

int Ergebnisse_vorhanden = 0;
double maxWert1 = 0.0, maxWert2 = 0.0, maxWert3 = 0.0, maxVerformung = 0.0, maxWLi = 0.0;
double maxWert6 = 0.0, maxWert7 = 0.0, maxWert8 = 0.0, maxWert9 = 0.0;

void Ergebnisse_verwerfen() { Ergebnisse_vorhanden = 0; }
void Ergebnisse_auswerten() { Ergebnisse_vorhanden = 1; }
void Ergebnisse_bereitstellen() { Ergebnisse_vorhanden = 2; }

void Bildmaxima_nullen() {
  // 0, so that "no normal force" can switch its picture off; the bedding scales divide.
  maxWert1 = maxWert2 = maxWert3 = maxVerformung = maxWLi = maxWert6 = 0.0;
  maxWert7 = maxWert8 = maxWert9 = 1e-9;
}

void Auswertestand_zuruecksetzen() {
  Ergebnisse_vorhanden = 0;
  Bildmaxima_nullen();
}
