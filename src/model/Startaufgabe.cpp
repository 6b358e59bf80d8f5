// Choice of the start-up task chooser.
#include "model/Startaufgabe.h"

int iSpeicherStatus = 0;
int iStartAufgabe = 0;

void Startaufgabe_zuruecksetzen() { iSpeicherStatus = iStartAufgabe = 0; }
