// Moment redistribution of continuous members: the envelopes of moment, normal force and
// shear of a member over all cases, the redistribution of its hogging support moments
// by the factor of the support, the permissible factor of DIN 1045-1, and the choice of
// the points a short design list prints.
#pragma once
#include <array>
#include <vector>

// Envelope of one member at its points 1..n: the state of the largest moment (o) and of
// the smallest moment (u) with the largest and smallest normal force and shear, the
// design moment (the envelope moment of larger magnitude, before any redistribution)
// and the design shear. kN, kNm.
struct Umlagerungstafel {
  std::vector<double> Mo, No, Vo;
  std::vector<double> Mu, Nu, Vu;
  std::vector<double> Md, Vd;
  double Nmax = 0, Nmin = 0;    // largest and smallest normal force (grillage: torsion)
  double Vdmax = 0, Vdmin = 0;  // largest and smallest design shear between the shear sections
  int geaendert = 0;            // points a redistribution step changed
  // Moment lines [1..n] of the cases and combinations that govern the largest or smallest
  // moment at some point, before redistribution: each in equilibrium with its loads.
  std::vector<std::vector<double>> Linien;
  void anlegen(int n);
};

// Evaluates member m (n points in PunktX, their kinds in Arten) for all columns and
// fills T; Spaltenmodus 1 takes the iteration column nIter. With Modus 0 the design
// moments are written, with 1 they stay as they are. 1 when a redistribution was
// applied, 0 otherwise (also for a member without length).
int Umlagerungsgrenzlinie_bilden(int Modus, int m, int n, int Spaltenmodus, Umlagerungstafel &T);
// Redistributes the hogging end moments of the table by the factors of the end nodes:
// 1 redistributed, 0 not (no switch, no continuity, no hogging moment, no factor).
int Umlagerung_bemessen(int m, int n, Umlagerungstafel &T);
// The envelope of the moments less the closing line of each case (chord-free tables in
// Mo/No/Vo and Mu/Nu/Vu). 0 for a member without length.
int Schlusslinie_abziehen(int m, int n, Umlagerungstafel &T);
// Smallest permissible redistribution factor for the concrete class letter, fck [N/mm²],
// reinforcing steel of high ductility (1) or normal ductility (0) and x/d.
double Umlagerungsgrenze_berechnen(char Klasse, double fck, int hochduktil, double xd);
// Short output: sets Flags[i] = -1 for every point 1..n not to be printed. Werte[i][1..9]
// are the design values of point i, Arten[i] its kind. Nothing changes unless the member
// asks for the short output.
void Massgebende_Aufpunkte_waehlen(char Art, int m, int n, std::vector<int> &Flags,
                                   const std::vector<std::array<double, 10>> &Werte,
                                   const std::vector<int> &Arten);
