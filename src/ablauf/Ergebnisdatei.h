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

// Writes the result list in hand anew (input echo and results, with the protocol choices
// and envelope rules as they now stand) and puts it in place whole, as the calculation
// does. 1 when the list on disk is complete; 0 without results or after a failed write
// (reported).
int Ergebnisliste_neu_schreiben();

// Most load cases and combinations the jobs with fixed result columns (job 3) take.
constexpr int Faelle_max_fest = 100;

// Start values (tests, new run).
void Ergebnisdatei_zuruecksetzen();
