// Internals the load codes of every structure type share (Lastcodes.cpp, Lastcodes3D.cpp).
#pragma once

// Keep the largest single and distributed load of the input for the load pictures.
void Einzellast_merken(double v);
void Streckenlast_merken(double v);

// Self weight per length of member m: section area times specific weight; false for a
// member whose section or material is missing or gives no finite value.
bool Eigengewicht_je_Laenge(int m, double &g);

// A support displacement at node k needs a support whose code holds the bit; without one
// the warning is shown and false returned.
bool Lagerfessel_vorhanden(int k, int Bit);
