// Choice of the start-up task chooser, read by the start-up task and the open command.
#pragma once

extern int iSpeicherStatus;  // 1 open the last input, 2 open by file dialog (or run a generator); else 0
extern int iStartAufgabe;    // 6 single-span beam generator, 7 continuous-beam generator; else 0

void Startaufgabe_zuruecksetzen();  // both 0
