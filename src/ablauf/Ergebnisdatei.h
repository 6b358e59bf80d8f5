// The result list file of the calculation command and the entries of the result
// selector (what the pictures can show after a run).
#pragma once
#include <string>
#include <vector>

extern int Ergebnisdatei_aktuell;  // 1 while the analysis writes the result list

// Opens the result list "w+" under a hidden temporary name beside Ergebnisdatei_Name;
// reported when it cannot be made.
bool Ergebnisdatei_oeffnen();
// Puts the written list in place; a write that failed on the way is reported with the
// file and its reason, and the temporary is removed. 1 in place (or nothing to do).
int Ergebnisdatei_abschliessen();

// Opens the result list "..._erg.txt" anew with the input echo at its head (only with a
// loaded input); Schliessen = 1 closes it again. 1 when the file was written.
int Ergebnisdatei_neu_anlegen(int Schliessen);

// Entries of the status bar's result selector, in order, and the one chosen.
extern std::vector<std::string> Ergebnisauswahl;
extern int Ergebnisauswahl_gewaehlt;
// Refills the entries from the job, the picture mode and the results; chooses entry 0.
void Ergebnisauswahl_fuellen();
// Set by the window program: shows the entries in its selector after each refill.
extern void (*Ergebnisauswahl_zeigen)();

// Most load cases and combinations the jobs with fixed result columns (job 3) take.
constexpr int Faelle_max_fest = 100;

// Start values (tests, new run).
void Ergebnisdatei_zuruecksetzen();
