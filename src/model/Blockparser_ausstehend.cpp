// Parsers of blocks whose reading is not in this program yet. Each records its block
// as seen but not interpreted, so a calculation refuses the model instead of computing
// something partial; each later block reader replaces its entry here.
#include "model/Blockparser.h"

#include "model/Lastblock_Zusatz.h"
#include "model/Modell.h"

int KNOT3D_lesen() { return Block_ausstehend("KNOT (räumlich)"), 1; }
int LAKO_lesen() { return Block_ausstehend("LAKO"), 1; }
int LORD_lesen() { return Block_ausstehend("LORD"), 1; }
int LFGP_lesen() { return Block_ausstehend("LFGP"), 1; }
int MAMI_lesen() { return Block_ausstehend("MAMI"), 1; }
int MASS_lesen() { return Block_ausstehend("MASS"), 1; }
int DRUS_lesen() { return Block_ausstehend("DRUS"), 1; }
int DRUV_lesen() { return Block_ausstehend("DRUV"), 1; }
int STRU_lesen() { return Block_ausstehend("STRU"), 1; }
int SPEK_lesen() { return Block_ausstehend("SPEK"), 1; }

int Rollen_konstruieren(int) { return Block_ausstehend("STAB ROLLE"), 1; }

// Lines of the load block that carry no load element, and the load codes of the 3D
// frame: seen, not read yet.
int FAHRT_lesen() { return Block_ausstehend("LAFA FAHRT"), 1; }
void Lastzuglaenge_lesen() { Block_ausstehend("LAFA ABSTAND1"); }
int Dynamikzeile_lesen() { return Block_ausstehend("LAFA Dynamik"), 1; }
void Lastzug_Abstaende(double &Abstand1, double &Abstand2) { Abstand1 = Abstand2 = 0.0; }
int Lastcodes_3D_schreiben(Lastzeile &) { return Block_ausstehend("LAFA (3D Stabwerk)"), 1; }
