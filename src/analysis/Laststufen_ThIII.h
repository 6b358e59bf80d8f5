// Third-order theory in load steps: the load collective grows in equal steps, each iterated
// to equilibrium on the deformed geometry.
#pragma once
#include <string>

extern double *Verschiebung_III;  // [1..6 nKnot] accumulated displacements by degree of freedom
// Note of the last step for the list: the largest change of a node's step displacement
// against the step before (translations, m), its node and the sum over the nodes; one line.
extern std::string KonvergenzText;

// A load step is in equilibrium when its largest out-of-balance force is this fraction of
// the largest load or internal force, or when a correction moves the displacements by less
// than ThIII_Korrektur of the largest; it gets at most ThIII_Iterationen_max corrections.
constexpr double ThIII_Restkraft = 1e-9;
constexpr double ThIII_Korrektur = 1e-10;
constexpr int ThIII_Iterationen_max = 30;
// A step left above this out-of-balance fraction is reported: more load steps are needed.
constexpr double ThIII_Restkraft_Meldung = 1e-6;

// Job 2 with third order: step s (load factor s / nIter, kept in Verschiebungen[s][0]) into
// result column s, the last column the whole collective. 1 done, 0 stopped.
int thIII_rechnen();
