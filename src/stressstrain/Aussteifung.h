// Bracing walls: the wall and load list, the slab stiffness with its stiffness centre and
// principal axes, the wall forces with their appendix printout, and the binary result file.
#pragma once
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// One entry of the wall list; k1 = k2 = 0 is an outline point, no wall.
struct Scheibe {
  std::string Name;  // at most 4 characters, upper case
  double x = 0, y = 0;
  double k1 = 0, k2 = 0;  // stiffness along alpha and across it
  double alpha = 0;       // direction of k1 [rad]
};

// The list as read: walls, loads L[case][0..3] (lever arm, Fx, Fy, Mz; cases 1, 2; row 3
// the restraint loads, filled by the computation), the restraint strain and the text lines.
struct Aussteifungsliste {
  std::vector<Scheibe> Scheiben;  // entries 1..n at 0..n-1
  double L[4][4] = {};
  double epsZw = 0;
  std::vector<std::string> Texte;  // lines of the text blocks, as the tokenizer left them
};

// What the computation hands to the page and to the result file (vectors index 0..n,
// index 0 unused and 0).
struct Aussteifung_Ergebnis {
  int n = 0;
  double xM = 0, yM = 0, Winkel = 0;  // stiffness centre [m], principal axis angle [rad]
  std::vector<std::array<char, 8>> Name;
  std::vector<double> x, y, k1, k2, alpha;
  std::vector<double> Q1[3], Q2[3];  // forces of direction 1 and 2 for LF1, LF2, restraint
  double L[4][4] = {};               // loads (row c: |F| sum or epsZw, Fx, Fy, Mz)
  double U[4][4] = {};               // row 0: (0, xM, yM, angle); rows 1..3: (0, uo, vo, phi)
  void anlegen(int Anzahl);
};

// The last computation, kept for the page; n = 0 before the first one.
extern Aussteifung_Ergebnis Aussteifung_Stand;
extern int nScheiben;  // n of the last computation

// The built-in example list offered when the list file is missing.
std::vector<std::string> Aussteifung_Beispiel();

// Reads the list (count and fill pass). 1, or 0 with a German message naming the line.
int Aussteifungsliste_lesen(const std::vector<std::string> &Zeilen, Aussteifungsliste &Liste,
                            std::string &Fehler);

// Stiffness k * n * n^T of one wall direction (1-based 3 x 3), n = (cos a, sin a, x sin a - y cos a).
void Scheibensteifigkeit_berechnen(double x, double y, double a, double k, double K[4][4]);
// Slab stiffness of all entries at the origin; printed between "//" lines when Liste is given.
void Gesamtsteifigkeit_aufstellen(const std::vector<Scheibe> &Scheiben, double S[4][4], FILE *Liste);

// Computes the bracing of the list: restraint loads, displacements, stiffness centre,
// wall forces and principal axes; prints the text lines and the results into Anhang when
// given. 1, or 0 with a message for a wall layout that does not hold the slab (nothing
// printed then).
int Aussteifung_rechnen(Aussteifungsliste &Liste, FILE *Anhang, Aussteifung_Ergebnis &E, std::string &Fehler);

// The result file, little-endian, 28 + 96 (n + 1) + 256 bytes. Writing: 1, or 0 when the
// file could not be written. Reading: 1, or 0 with the reason for a missing, short or
// inconsistent file (E untouched).
int AussteifungErg_schreiben(const std::filesystem::path &Pfad, const Aussteifung_Ergebnis &E);
int AussteifungErg_lesen(const std::filesystem::path &Pfad, Aussteifung_Ergebnis &E, std::string &Grund);

// Name of entry i as stored in the result record.
std::string Scheibenname(const Aussteifung_Ergebnis &E, int i);

void Aussteifung_zuruecksetzen();
