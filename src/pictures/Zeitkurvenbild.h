// Time-curve picture of dynamic cases: the reader of "Tramino_kurv.bin" that the page
// preparation runs, and the x-y diagram of the kept curve with its period marks.
#pragma once
#include <cstdio>
#include <map>
#include <string>
#include <vector>

class Zeichenflaeche;

// One curve, samples 1..n (element 0 unused).
struct Zeitkurve {
  int n = 0;
  std::vector<double> t, y;
  std::vector<int> Marken;
};

// Reads the curve of a case from the stream: a load case's own record, or for a
// combination (Fall > nLaFa) the values of its load cases summed with their factors,
// taken by each record's case number, on the times of the first record summed. Records
// longer than the 5000-sample buffer are cut and their surplus skipped. 0 with Fehler set
// for a head of another model, a negative count or a cut file; 0 without a record.
int Zeitkurve_lesen(FILE *f, int Fall, Zeitkurve &K, std::string &Fehler);

// The curves of every case, read in the page preparation when dynamic cases exist.
extern std::map<int, Zeitkurve> Zeitkurven;
void Zeitkurven_vorbereiten();
void Zeitkurven_zuruecksetzen();

// Caption of the time diagram of degree of freedom iDOF (plane frame: "Verf.[mm] für
// Kn.%i Ri.H/V " or "Verf.[mm/m] für Kn.%i Ri.M "; " " for other structures).
std::string Zeitkurve_Beschriftung(int iDOF);
// Period marks of omega [rad/s]: each first sample at or beyond 0.999 of a multiple of
// 2 pi / omega takes that time exactly and the mark -1; none for omega <= 0.
void Periodenmarken_setzen(Zeitkurve &K, double omega, std::vector<int> &Wertmarken);

// Draws the kept curve of Fall in window Fenster + 1 over the cell of window Fenster;
// 0 when no curve is kept for it.
int Zeitkurvenbild_zeichnen(Zeichenflaeche &dc, int Fenster, int Fall);
