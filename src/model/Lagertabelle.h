// Supports, springs and couplings of the model (blocks AUFL, FEDE, LINK).
// Written by their block parsers; read by analysis, results and drawing.
#pragma once
#include <string>
#include <vector>

extern int nLager;         // support rows
extern int **LagerTab;     // [1..nLager][1..2] support code, node
extern double *LagerWert;  // [1..nLager] value of the support line (skew angle)

extern int nFeder;                          // spring rows
extern int **FederTab;                      // [1..nFeder][1..7] type letter, node, further codes
extern double **FederWerte;                 // [1..nFeder][1..7] stiffness, angle, further values
extern std::vector<std::string> FederText;  // [1..nFeder] line text of a type-K spring

// Running row counters of the block reading [1..11]: 5 support rows, 6 spring rows,
// 7 couplings read (iKoppel), 8 DRUS, 9 DRUV present.
extern int nZaehler[12];
extern int nLink;             // couplings
extern int &iKoppel;          // couplings read so far (nZaehler[7])
extern double **KoppelWerte;  // [1..nLink+1][1..7] stiffnesses, [7] angle in degrees
extern int *KoppelArt, *KoppelKnotI, *KoppelKnotJ, *KoppelCode2;  // [1..nLink+1]
extern std::vector<std::string> KoppelDatei;                      // [1..nLink+1] coupling file name

// Allocators: free the group, then allocate it for the count. 1, or 0 in release
// mode (and for a count below 1 where noted in the source).
int Lager_anlegen();
int Federn_anlegen();
int Kopplungen_anlegen();
