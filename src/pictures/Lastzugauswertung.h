// Influence lines with load trains: the trains of the load block, their value on an
// influence line at one position, and the search for the largest and smallest value over
// the travel range, run in the page preparation and kept for the picture.
#pragma once
#include <string>
#include <vector>

class Zeichenflaeche;

// Travel range of the first train's first load a (ab1) and of train 2, given as the gap b
// (ab2) between the first train's last and the second train's first load, with the step of
// both [m]. Set from the FAHRT data by the perspective window.
extern double Fahr_aMin, Fahr_aMax, Fahr_bMin, Fahr_bMax, Fahr_da;
// Positions at the extremes (EL_Maximum, EL_Minimum of the picture state).
extern double EL_a_Max, EL_b_Max, EL_a_Min, EL_b_Min;
// Why the last search gave no values ("keine FAHRT definiert", "Fahrbereich leer", ...);
// empty after a search with values.
extern std::string EL_Hinweis;

// One or two trains joined: loads P[j] at distances d[j] from the load before (d[0] = 0);
// the second train starts at index zweiter (0: one train). Members the loads may stand on.
struct Lastzug {
  std::vector<double> P, d;
  int zweiter = 0;
  std::vector<int> Staebe;
};

// The first two lines of the load block holding "PE" and no "//". Empty trains when there
// is none; false with Fehler for a line whose count does not match its tokens.
bool Lastzuege_lesen(const std::vector<std::string> &Zeilen, Lastzug &Z, std::string &Fehler);
// The combined train line of the first one or two train lines, with the formula variables
// ab1 (first load of train 1) and ab2 (gap to train 2) in place of the positions:
// "PE  n+m  P1  ab1  ..train 1..  P1'  ab2  ..train 2 with its member ranges". The lines are
// read through Lastzuege_lesen first. Empty line and Anzahl1 0 without a train; false with
// Fehler for a faulty train or a line beyond the 131 characters of an input line.
bool Lastzugzeile_zusammensetzen(const std::vector<std::string> &Zeilen, std::string &Zeile, int &Anzahl1,
                                 std::string &Fehler);
// Perspektive_Liste for the trains at (a, b): "LAFA 1", "ab1=a", "ab2=b" and the combined
// train line; empty without a line.
void Fahrt_Lastliste_fuellen(double a, double b, const std::string &Zugzeile);
// Sum of each load times the influence ordinate under it, for the first load at a and
// the second train at gap b. A load on no member of its ranges (or on a vertical member
// only) adds nothing.
double Lastzugwert_berechnen(int Spalte, const Lastzug &Z, double a, double b);
// Search over a = aMin, aMin + da, ... < aMax and (two trains) b likewise, one value
// b = bMax - da with one train. The first of equal extremes stays. Sets EL_Maximum,
// EL_Minimum, the positions and EL_Hinweis; false (values untouched) without a train,
// with an empty range or a step of 0 or less.
bool Lastzug_suchen(int Spalte, const Lastzug &Z);
// Page preparation: the search when EL_Schritt is 1 with results of the influence-line job.
void Lastzugauswertung_vorbereiten();
void Lastzugauswertung_zuruecksetzen();
// The labels of the kept result above picture slot 5 (drawing only).
void Lastzugauswertung_zeichnen(Zeichenflaeche &dc);
// The trains of the kept result in the load picture of window Fenster: at the largest value
// in blue, at the smallest in red; Perspektive_Liste keeps the lines of the smallest.
void Lastzugauswertung_Zuege_zeichnen(Zeichenflaeche &dc, int Fenster, double xmin, double xmax, double ymin,
                                      double ymax);
