// Evaluation points of a member (equal steps, support faces, design sections, DRUS points,
// load points) and the point matrices that hold the values at them per result column.
#pragma once
#include <vector>

// Places of the point table of one member (equal steps and inserted points together).
constexpr int Aufpunkte_max = 301;
// Division that asks for one single point at mid-length.
constexpr int Aufpunkt_Mitte = 9999;

// Kinds of a point.
enum Aufpunkt_Art {
  Punkt_Teilung = 0,    // equal step or load point
  Punkt_DRUS = 1,       // extra point of a DRUS "z" line
  Punkt_Lagerrand = 2,  // support face
  Punkt_Bemessung = 3,  // design section
};

extern double *PunktX;  // [1..Aufpunkte_max] position from the member start, m
// Point matrices [1..Aufpunkte_max][1..nPunktSpalten]; plane members use N (grillage T),
// Vz (Q), My (M), U (u, grillage twist), W (w), VV (phi); spatial members all twelve.
extern double **PunktN, **PunktVz, **PunktMy, **PunktMt, **PunktVy, **PunktMz;  // kN, kNm
extern double **PunktU, **PunktW, **PunktVV, **PunktV, **PunktUU, **PunktWW;    // m, rad
// Node sums of one node (or one coupling) per column [1..nPunktSpalten], kN, kNm.
extern double *KnotSumme1, *KnotSumme2, *KnotSumme3, *KnotSumme4, *KnotSumme5, *KnotSumme6;
extern int bPunkteAngelegt;  // 1 while the point matrices exist
extern int nPunktSpalten;    // columns they were made for

// Frees the point matrices, positions and node sums; unless the model is being released
// (Nur_freigeben) allocates them for the columns (at least 1) and returns 1, else 0.
int Aufpunktfelder_anlegen(int Spalten);

// The points of member m into x (PunktX) and their kinds (Arten[1..Anzahl], zeroed here),
// with n equal steps (Aufpunkt_Mitte: one point at mid-length). Stores computed design-section
// distances in DrusWertLi/Re and half support widths in HalbeLagerBreiteLi/Re. Returns 1, or
// 0 when the member would need more than Aufpunkte_max points: it is then evaluated at the
// first Aufpunkte_max of them, and a warning names the member once per list run.
int Aufpunkte_bestimmen(int m, int n, int &Anzahl, double *x, std::vector<int> &Arten);
// Inserts position p of kind Art into the sorted table x[1..Anzahl] (positions within 1e-8
// of a point from the second on are not inserted twice; nothing goes after the last point).
// 1 inserted, 0 not needed, -1 refused because the table is full.
int Aufpunkt_einfuegen(int &Anzahl, double *x, double p, int Art, std::vector<int> &Arten);
