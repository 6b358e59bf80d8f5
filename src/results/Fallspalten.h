// Result columns of the evaluation: the labels of the columns in the lists, the
// combination columns formed from their cases, and the node and coupling forces per column.
#pragma once
#include <string>

// Number of result columns the list in hand prints (usually nLaFa + nLaKo).
extern int nSpaltenDruck;

// Label of a column, six characters wide where a case name stands: eigenform, iteration,
// pattern-loading case or the case name.
std::string Fallbezeichnung_holen(int Spalte);

// Forms every combination column (nLaFa + 1 .. nLaFa + nLaKo) of the member end forces,
// node forces, support and spring forces, reaction sums and displacements from the
// columns before it: first clears them, then adds LaKoFaktor[k][j] times column k.
void LaKo_Ergebnisse_loeschen();

// Sums the support and spring forces at the node into KnotSumme1..3 (spatial frame ..6)
// for the nSpaltenDruck columns (nEigen under third order); returns the number of support
// and spring lines at the node (0: the lists skip it).
int Knotenkraefte_sammeln(int Knoten);

// The three forces of plane coupling l (frame or grillage) for column c in its own axes;
// a prestress load (type 54) of the column on the coupling gives the force of the
// prestressed spring instead.
void Koppelfederkraft_berechnen(int l, int c, double &F1, double &F2, double &F3);
// The same for any column: a combination is summed from its cases, columns beyond the
// combinations give 0.
void Koppelfederkraft_holen(int l, int c, double &F1, double &F2, double &F3);

// Start values (tests, new input).
void Fallspalten_zuruecksetzen();
