// Max/min envelopes ("MaxMin-Bildung") over load cases and combinations by the rules of
// block MAMI or by pattern loading, the merging of envelope rows for print, and the
// node-force max/min list.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Envelope selection word (element 0 of the model's counter array): bit 1 internal forces
// (SNGR), bit 2 deformations (VERF), bit 3 support forces (LAGE); 7 all.
extern int &MaMi_Auswahl;

// Result rows of one envelope: R[row][column], rows 1..2Q (row 2q-1 max, row 2q min of
// quantity q), columns 1..Q the values that belong together, column 0 a count (node sums).
// Q = 6 for the spatial frame, else 3.
constexpr int MaMi_Zeilen = 13;
constexpr int MaMi_Spalten = 7;
using MaMi_Feld = double[MaMi_Zeilen][MaMi_Spalten];

// Result types of MaxMin_bilden.
enum MaMi_Typ {
  MaMi_Schnittgroessen = 1,  // evaluation point k (spatial truss: member k)
  MaMi_Verformungen = 2,     // evaluation point k
  MaMi_Knoten = 5,           // node sums KnotSumme1..6
  MaMi_Knoten_gv = 6,        // permanent (row 1) and full-load (row 2) node sums
  MaMi_Koppel = -5,          // coupling: the values the coupling lists put into KnotSumme1..6
};

// Reads the selection word from the rule block, the job and the case counts.
void MaMi_Auswahl_lesen();

// Which columns make up each row of an envelope: F[row][c] is the factor of column c
// (1..nLaFa + nLaKo) in the row. linear[row] is false where no such sum gives the row (the
// square-root rule, or no envelope formed).
struct MaMi_Anteile {
  std::vector<double> F[MaMi_Zeilen];
  bool linear[MaMi_Zeilen] = {};
};

// Forms the envelope of one item into R. 1 when formed (also when there is no rule block:
// R is then left as given); 0 when the rules could not be applied (a case number beyond
// the cases and combinations, an unknown type): R is then cleared, a warning is shown once
// per list run, and the lists print MaMi_Hinweis_drucken instead of the rows. A, when
// given, receives the columns of every row.
int MaxMin_bilden(int Item, MaMi_Feld R, int Typ, MaMi_Anteile *A = nullptr);
// Why the last MaxMin_bilden failed; empty after a formed envelope.
extern std::string MaMi_Fehler;
// Lets the next failure show its warning again (each list run calls it).
void MaMi_Meldung_zuruecksetzen();
// The note a list writes in place of an envelope that could not be formed.
void MaMi_Hinweis_drucken(FILE *f);

// Splits one item "cases:factor[:...]" into the cases text and the factor (1 when missing
// or empty).
double LFGamma_lesen(int Art, const std::string &Item, std::string &Faelle);

// Which rows of R are printed (behalten[row] 1) and the identifier of every value
// (Kennung[row][q]: '<' min, '>' max, '*' both, ' ' none); k = 1: 3 quantities, 2: 6.
void MaxMin_Zeilen_zusammenfassen(int k, char Kennung[MaMi_Zeilen][MaMi_Spalten], int behalten[MaMi_Zeilen],
                                  MaMi_Feld R);

// Extreme rows of a member over its points (rows 1..6 as in MaMi_Feld, three quantities)
// and the position x of each.
struct Stabextreme {
  MaMi_Feld E = {};
  double Ex[MaMi_Zeilen] = {};
  bool gefuellt[MaMi_Zeilen] = {};
  Stabextreme();
  // Takes row r of the point envelope Rz at x when it goes beyond the extreme so far.
  void uebernehmen(const MaMi_Feld Rz, int r, double x);
  // The rows to print with their identifiers, in the order of their positions.
  std::vector<int> Reihe(char Kennung[MaMi_Zeilen][MaMi_Spalten]);
};

// The max/min list of the node forces (plane frames, grillages, spatial trusses).

// "Kennungen bei MaMi:  > Max,  < Min,  * Max=Min" in the list language.
void MaMi_Kennungen_drucken(FILE *f);

// Start values (tests, new input).
void MaxMin_zuruecksetzen();
