// Result lists of the structure types that this program does not write yet: each writes
// the option header it begins with. Whoever builds a list deletes its line here.
#include "results/Ergebnisliste.h"
#include "results/Ergebnislisten.h"
#include "results/Listen2D.h"
#include "results/Sprache.h"

void Ergebnisliste_Fachwerk3D_drucken(FILE *f) {
  Optionskopf_drucken(f);
  // Say so, or the list looks complete while it holds no results.
  std::fputs(
      englisch
          ? "\nThe result list of the 3D truss is not written in this version of the program.\n"
          : "\nDie Ergebnisliste des 3D Fachwerks wird in diesem Programmstand noch nicht geschrieben.\n",
      f);
}
void Ergebnisliste_Stabwerk3D_drucken(FILE *f) {
  Optionskopf_drucken(f);
  std::fputs(englisch ? "\nThe result lists of the 3D frame follow in a later version of the program.\n"
                      : "\nDie Ergebnislisten des 3D Stabwerks folgen in einem späteren Programmstand.\n",
             f);
}
void ThIII_Geometrie3D_drucken(FILE *f) { Optionskopf_drucken(f); }
