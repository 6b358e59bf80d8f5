// Time-step reader: the displacements of every dynamic load case at one time, taken
// from the time-history file into the displacement vectors of the cases.
#pragma once
#include <string>

// 1 while the displacement vectors of the dynamic cases hold the step at Zeit; 0 after
// a failed read, when no picture may show those cases (their values would be invented).
extern int Zeitschritt_gelesen;
// Why the last read failed (German, for the status line); empty after a good read.
extern std::string Zeitschritt_Fehler;

// For the wanted time, each dynamic load case i (1..nLaFa with LaFaDyn[1][i] != 0) takes
// the first stored step with t >= wanted time or |wanted time - t| <= dtErgebnis / 2;
// the wanted time then snaps to that step's t, so later cases are searched with it.
// On success: Vektoren[i][0..nFrGr] hold the displacements at their degrees of freedom
// (magnitudes up to 1e-6 as 0), LaFaDyn[4][i] the load-function value, *Zeitpunkt the
// time taken; result 1. Without a file, or for a file of another model, a truncated or
// corrupt file, or a time beyond the last stored step: result 0, nothing is changed and
// Zeitschritt_Fehler says why. The file is read from its start on every call.
int Zeitschritt_lesen(double *Zeitpunkt, double **Vektoren);
