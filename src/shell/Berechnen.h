// Analysis commands of the "Statik" and "Dynamik" menus (F1, F2, F4, F5, F6, F7): each
// resets the result display, asks for the options of its analysis, checks that the
// input is saved and starts the calculation under a wait cursor.
#pragma once
#include <vector>

struct Befehlseintrag;

// Appends the analysis commands with their enable rules to the command table.
void Berechnungsbefehle_eintragen(std::vector<Befehlseintrag> &Tabelle);

// "Statik > Optionen": the analysis options.
void Befehl_Optionen();
