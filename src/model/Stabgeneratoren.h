// Member generators of block STAB: the members of a cone mesh, four-cornered lattice
// towers (R4, RR) and the spatial mesh over an extruded I-profile outline (IR).
#pragma once

// Members of the cone mesh of Kreisnetz_Knoten_erzeugen, numbered on from Erster: the
// radial members line by line, then the rings. Returns the last member written, 0 when a
// member or node number lies outside its table (the members written so far stay).
int Kreisnetz_Staebe_erzeugen(int Anzahl, int Linien, int Erster, int Spitze);

// STAB lines of the generators, from the tokens in hand: 1 accepted, 0 faulty.
int Kegelstaebe_lesen();  // KEGEL count lines first apex
int R4_lesen();           // R4 c1 c2 c3 c4 d m0 q [typ]
int RR_lesen();           // RR c1 c2 c3 c4 d m0 q
int IR_lesen();           // IR k0 m0 q
