// Entries of the status bar's result selector: what the pictures can show after a run.
#pragma once
#include <string>
#include <vector>

// Entries of the status bar's result selector, in order, and the one chosen.
extern std::vector<std::string> Ergebnisauswahl;
extern int Ergebnisauswahl_gewaehlt;
// Refills the entries from the job, the picture mode and the results; chooses entry 0.
void Ergebnisauswahl_fuellen();
// Set by the window program: shows the entries in its selector after each refill.
extern void (*Ergebnisauswahl_zeigen)();

// Start values (no entries).
void Ergebnisauswahl_zuruecksetzen();
