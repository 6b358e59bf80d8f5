// Parsers of blocks whose reading is not in this program yet. Each records its block
// as seen but not interpreted, so a calculation refuses the model instead of computing
// something partial; each later block reader replaces its entry here.
#include "model/Blockparser.h"

#include "model/Modell.h"

int KNOT3D_lesen() { return Block_ausstehend("KNOT (räumlich)"), 1; }
int LAFA_lesen() { return Block_ausstehend("LAFA"), 1; }

void Lastelement_schreiben(int, int, int, double, double, double, double) { Block_ausstehend("LAFA"); }
void Lastdateien_oeffnen() {}
