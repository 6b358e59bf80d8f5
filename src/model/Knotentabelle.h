// Node table: coordinates, marks, degrees of freedom and node masses of the model.
// Written by the block parsers only; read by analysis, results and drawing.
#pragma once

extern int nKnot;                                     // number of nodes (largest node number of block KNOT)
extern double *xKnot, *yKnot, *zKnot;                 // [1..nKnot] coordinates, m
extern double *x0Knot, *y0Knot, *z0Knot;              // [1..nKnot] undeformed system (2nd/3rd order), m
extern double *xKnotKopie, *yKnotKopie, *zKnotKopie;  // [1..nKnot] saved before "#E" lines, m
extern int *KnotDefiniert;                            // [1..nKnot] 1 when a KNOT line placed the node
extern int *KnotBenutzt;  // [1..nKnot] mark: degrees of freedom / open plane block
extern int *KnotFrGr;     // [1..nKnot] first degree of freedom, 0 = none
extern int *FrGrListe;    // [1..6*nKnot] mass degrees of freedom
extern double *MasseKnotX, *MasseKnotY, *MasseKnotZ;     // [1..nKnot] node masses, t
extern double *MasseKnotRX, *MasseKnotRY, *MasseKnotRZ;  // [1..nKnot] rotary masses, t m²
extern double *SpektrumWerte;                   // [1..6*nKnot] response-spectrum values per degree of freedom
extern double *LagerBreite, *LagerBreiteWert3;  // [1..nKnot] support width (DRUS), m
extern int *LagerBreiteArt;                     // [1..nKnot] kind of a support-width line

extern int bKnotenAngelegt;  // 1 while the node arrays exist
extern int nKnotAngelegt;    // node count the arrays were made for

// Frees the node arrays and allocates them for nKnot. Keeps the arrays and their
// coordinates when members exist and nKnot shrank. 1 allocated or kept; 0 in
// release mode (Nur_freigeben) or for nKnot < 1 or an impossible count.
int Knoten_anlegen();

// Checked access for writes whose index comes from the input: 1 when node k lies in
// 1..nKnot of the allocated table.
int Knoten_gueltig(int k);
// First degree of freedom of node k; 0 when k is no node or the node has none.
int Knoten_FrGr(int k);
