// Result lists of the structure types that this program does not write yet: each writes
// the option header it begins with. Whoever builds a list deletes its line here.
#include "results/Ergebnisliste.h"
#include "results/Ergebnislisten.h"

void Ergebnisliste_2D_drucken(FILE *f) { Optionskopf_drucken(f); }
void Ergebnisliste_Fachwerk3D_drucken(FILE *f) { Optionskopf_drucken(f); }
void Ergebnisliste_Stabwerk3D_drucken(FILE *f) { Optionskopf_drucken(f); }
void ThIII_Geometrie2D_drucken(FILE *f) { Optionskopf_drucken(f); }
void ThIII_Geometrie3D_drucken(FILE *f) { Optionskopf_drucken(f); }
