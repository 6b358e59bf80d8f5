// Parsers of blocks whose reading is not in this program yet. Each records its block
// as seen but not interpreted, so a calculation refuses the model instead of computing
// something partial; each later block reader replaces its entry here.
#include "model/Blockparser.h"

#include "model/Modell.h"

int KNOT3D_lesen() { return Block_ausstehend("KNOT (räumlich)"), 1; }
int AUFL_lesen() { return Block_ausstehend("AUFL"), 1; }
int FEDE_lesen() { return Block_ausstehend("FEDE"), 1; }
int BETT_lesen() { return Block_ausstehend("BETT"), 1; }
int MECH_lesen() { return Block_ausstehend("MECH"), 1; }
int LINK_lesen() { return Block_ausstehend("LINK"), 1; }
int QULI_lesen() { return Block_ausstehend("QULI"), 1; }
int STAQ_lesen() { return Block_ausstehend("QULI"), 1; }
int LAFA_lesen() { return Block_ausstehend("LAFA"), 1; }

void Querschnitte_sortieren() {}
void Lastelement_schreiben(int, int, int, double, double, double, double) { Block_ausstehend("LAFA"); }
void Lastdateien_oeffnen() {}
