// Result-list driver: the error list, the state of a dynamic excitation, the point matrices
// and the hand-over to the list of the structure type; and the small printers the lists
// share: option header (German and English), option lines, notes on buckling lengths and
// stability, the per-member print switches and the unit load of an influence line.
#pragma once
#include <cstdio>

// Writes the result part of fileErg (the caller has reopened it with the input echo).
// 1 when the lists were written; 0 without results, without an open result file (with a
// message) or when the point matrices could not be made.
int Ergebnisliste_drucken();

// Column count of the job's lists: nLaFa + nLaKo; job 2 the iterations; jobs 4, 5 the eigenforms.
int Ergebnisspalten_Anzahl();

// The analysis-option header; English with englisch set.
void Optionskopf_drucken(FILE *f);
void Optionskopf_englisch_drucken(FILE *f);
// Option lines of kind 1 (deviation forces) or 2 (tension stiffening); German in both languages.
void Optionszeilen_drucken(FILE *f, int Art);
// The fixed note on buckling lengths (German).
void Knicklaengen_Hinweis_drucken(FILE *f);
// Note that stability checks of compressed members are the user's (job 1, minN < -0.01,
// not for grillages, only with the switch set).
void Stabilitaetshinweis_drucken(FILE *f, int Schalter, double minN);
// Refreshes StabDruck[1..nStab] from ListeDruck (defaults when it holds no member lines).
void Stabschalter_lesen();
// Replaces the load-element table by the unit load of the influence line.
