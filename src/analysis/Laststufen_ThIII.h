// Third-order theory in load steps: the load collective grows in equal steps, each solved on
// the geometry the steps before left, with the normal forces reached so far.
#pragma once
#include <string>

extern double *Verschiebung_III;  // [1..6 nKnot] accumulated displacements by degree of freedom
// Note of the last step for the list: the largest change of a node's step displacement
// against the step before (translations, m), its node and the sum over the nodes; one line.
extern std::string KonvergenzText;

// Estimated error of the stepping, relative to the largest displacement, above which the
// run warns that the steps are too coarse.
constexpr double ThIII_Konvergenzgrenze = 1e-2;

// Job 2 with third order: step s (load factor s / nIter) into result column s, the last
// column the whole collective. 1 done, 0 stopped.
int thIII_rechnen();
