// Result lists of the structure types that this program does not write yet: each writes
// the option header it begins with. Whoever builds a list deletes its line here.
#include "jx_Lib/Sprache.h"
#include "results/Ergebnisliste.h"
#include "results/Ergebnislisten.h"
#include "results/Listen2D.h"

// The continuous-beam design list is not written yet: the member list takes every member.
int Bemessungsliste2D_drucken(FILE *, int, int) { return 0; }
