// What the input file needs of the model: the model counts and state flags (defined
// in Modellzaehler.cpp), and the model build with the node and member arrays, which
// the model build and the model arrays define.
#pragma once

// Model counts, set by the list counting of the model build.
extern int nKnot;           // nodes
extern int nStab;           // members
extern int nLager;          // support rows
extern int nFeder;          // spring rows
extern int nDrei;           // triangle rows
extern int nQuer;           // section rows
extern int nLaFa;           // load cases
extern int nLaKo;           // load-case combinations
extern int nMaMi;           // max/min rules
extern int nLink;           // couplings
extern int nLast;           // load elements
extern int nLastZeilen;     // load lines read
extern int nKnotBezug;      // roller lines in ListeKnotBezug
extern int nEingabeFehler;  // input and design errors
extern int bLFGP;           // 1: the loads come from the load-group block
// Running counters [1..11]: 5 support rows, 6 spring rows, 7 couplings read,
// 8 DRUS present, 9 DRUV present.
extern int nZaehler[12];
extern int Status_ok;             // a model is in hand
extern int Eingabe_vollstaendig;  // nonzero when the minimum input for a calculation exists

// Sets the counts, counters and the load-group mode to 0.
void Modellzaehler_nullen();

// Turns the block lists into the model; returns the number of faulty blocks.
int Modell_aufbauen();
// Node and member arrays [1..nKnot], [1..nStab] of the model arrays.
extern double *xKnot, *yKnot, *zKnot;
extern int *StabKnotLi, *StabKnotRe;
extern double *StabLaenge;  // member length, m
