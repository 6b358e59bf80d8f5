// State of the stress-strain module that other subsystems ask about.
#include "stressstrain/Varnok_Zustand.h"

int Varnok_Ergebnisse[3] = {0, 0, 0};

void Varnok_Zustand_zuruecksetzen() {
  Varnok_Ergebnisse[0] = Varnok_Ergebnisse[1] = Varnok_Ergebnisse[2] = 0;
}
