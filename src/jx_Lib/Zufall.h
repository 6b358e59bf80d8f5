// Random numbers of the program: one generator with a fixed seed, so that every
// run (start vectors, random directions) gives the same results.
#pragma once

// Next number of the sequence, 0..32767.
int Zufallszahl();
// Starts the sequence again from the fixed seed (new input, tests).
void Zufall_zuruecksetzen();
