// Analysis commands of the "Statik" and "Dynamik" menus (F1, F2, F4, F5, F6, F7): each
// resets the result display, asks for the options of its analysis, checks that the
// input is saved and starts the calculation under a wait cursor.
#pragma once
#include <vector>

struct Befehlseintrag;

// The save check before first- and third-order runs: without a loaded input the warning
// "Daten vor der Berechnung sichern!", else the dialog "Datensicherung und Berechnung".
// 1 when the run may start; 0 otherwise (a cancelled dialog leaves job 0, no results).
int Rechnung_pruefen();
// The calculation of the job in hand under the wait cursor. Every caller passes 0.
void Rechnung_starten(int Modus);

// The commands.
void Befehl_ThI();            // F1 first-order theory
void Befehl_ThII();           // F2 second-order theory
void Befehl_ThIII();          // third-order theory
void Befehl_Knicken();        // F4 buckling load
void Befehl_Einflusslinie();  // F6 influence lines
// F5 eigenfrequencies, the response-spectrum loads and the dynamic excitation: each asks
// its options in the eigenfrequency and dynamics dialog first.
void Befehl_Eigenfrequenzen();
void Befehl_Spektrum_Ersatzkraefte();
void Befehl_Dyn_Berechnung();
void Befehl_Optionen();  // "Statik > Optionen"

// Appends the analysis commands with their enable rules to the command table.
void Berechnungsbefehle_eintragen(std::vector<Befehlseintrag> &Tabelle);
