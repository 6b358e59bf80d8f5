// Shear and torsion design of the section tool's record after DIN 1045-1 (members
// without shear reinforcement, minimum stirrups, variable strut angle, interaction,
// shift of the tension force), written as result lines.
#pragma once
#include <string>
#include <vector>

struct StbQuerschnitt;

// Empties Zeilen and writes the result lines; 1 with a result, 0 after a "Fehler" line.
// Reads the record after its bending design (As, Ac); writes nothing back.
int Schub_Torsion_bemessen(const StbQuerschnitt &Q, std::vector<std::string> &Zeilen);
