// Load cases, combinations and the load-element table of the model.
// Filled by the load-block parsers; read by analysis, results and pictures.
#pragma once
#include <string>
#include <vector>

extern int nLaFa;                          // load cases
extern int nLaKo;                          // combinations; combination k is case nLaFa + k
extern int nMaMi;                          // envelope rules (block MAMI)
extern int nLast;                          // load elements
extern std::vector<std::string> LaFaName;  // [1..nLaFa+nLaKo] case names, at most 7 characters
extern double **LaKoFaktor;                // [1..N][1..nLaKo] factor of case i in combination k
extern double **LaFaDyn;                   // [1..4][1..N] dynamic data per case
extern int *MaMiArt;                       // [1..N] role of the case in the envelope rules
extern double *MaMiFaktor;                 // [1..N] factor of the case in the envelope rules
extern int nFaelleAngelegt;                // nLaFa the case arrays were made for
extern int nLaKoAngelegt;                  // nLaKo the case arrays were made for

extern int *LastFall, *LastTyp, *LastOrt;                      // [1..nLast]
extern double *LastWert1, *LastWert2, *LastWert3, *LastWert4;  // [1..nLast]

// Case arrays for nLaFa (raised to 1 when 0) plus nLaKo combinations; Flag 1 marks
// block LAFA present, 0 block LORD. 1, or 0 in release mode or for impossible counts.
int LaFa_anlegen(int Flag);
// Load elements a model may hold (several per member and load case).
constexpr int Lastelemente_max = 2000000;
// Load-element arrays for nLast (at least 1); none above Lastelemente_max.
void Lastelemente_anlegen();
// Checked access: 1 when case k lies in 1..nLaFa+nLaKo of the allocated arrays.
int Fall_gueltig(int k);
