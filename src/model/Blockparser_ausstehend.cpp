// Parsers of blocks whose reading is not in this program yet. Each records its block
// as seen but not interpreted, so a calculation refuses the model instead of computing
// something partial; each later block reader replaces its entry here.
#include "model/Blockparser.h"
#include "model/Lastblock_Zusatz.h"
#include "model/Modell.h"

// Load codes of the 3D frame: seen, not read yet.
int Lastcodes_3D_schreiben(Lastzeile &) { return Block_ausstehend("LAFA (3D Stabwerk)"), 1; }
