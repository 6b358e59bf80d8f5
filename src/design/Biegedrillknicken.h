// Lateral-torsional buckling check of a steel column of a rolled profile under a
// compressive force and a moment about the strong axis (DIN 18800 Teil 2).
#pragma once
#include <string>

// Result of a check that cannot be made (unknown profile or curve letter, ζ or sk not
// above 0).
constexpr double Bdk_nicht_moeglich = -99999;

// Utilisation (rN + rM) rounded up to two decimals into *Ausnutzung, so that a value
// just above 1 never reads as 1.00. fy [N/mm²], sk [m], N [kN], M [kNm]; the curve
// letter a..d in either case. Returns 0.
int Biegedrillknicken_nachweisen(const std::string &Profil, double fy, double sk, double N, double M,
                                 char Kurve, double zeta, double beta_M, double *Ausnutzung);
