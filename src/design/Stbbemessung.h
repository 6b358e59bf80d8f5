// Reinforced-concrete design of plane member points in the result lists: bending by the
// section design, shear (and grillage torsion) by DIN 1045-1 or the old DIN 1045, and
// the design columns of one list row for every material.
#pragma once
#include <cstdio>

// Values of one point, Werte[1..9]. Concrete: 1 As1, 2 As2 [cm²], 3 strut angle [°] (old
// code: tau0 [MN/m²]), 4 VEd/VRd,max or the check value without shear reinforcement (old:
// full shear coverage [cm²/m]), 5 stirrups [cm²/m] (old: reduced coverage), 6 x/d,
// 7 TEd/TRd,max (old: torsion shear stress), 8 longitudinal torsion reinforcement [cm²],
// 9 torsion stirrups [cm²/m]. Steel, aluminium, timber: 1 sig_D, 2 sig_Z, 3 tau, 4 sig_V
// [N/mm²], 5 utilisation.

// Flag bits of a point (counted from 1).
constexpr int Bem_Biegung = 1;         // bending designed
constexpr int Bem_Schub = 2;           // shear designed
constexpr int Bem_Torsion = 3;         // torsion designed or not needed
constexpr int Bem_Torsion_zuhoch = 4;  // torsion too high for the section

// Bending reinforcement of member m at x [m] for N [kN], M [kNm]: As1, As2 [cm²], x/d
// and the lever-arm factor. 1 designed (or nothing to design), 0 failed or not designable.
int Biegung_bemessen(int m, double x, double N, double V, double M, double *As1, double *As2, double *xd,
                     double *Hebelarmfaktor);
// Shear and torsion, old DIN 1045: writes Werte 3, 4, 5, 7, 8, 9; the flag word (0 failed).
int Schub_bemessen_alt(int m, double x, double V, double V_pos, double V_neg, double T, double M,
                       double Hebelarmfaktor, double Werte[10]);
// Shear and torsion, DIN 1045-1: reads Werte 1, 2 (As1, As2), writes 3, 4, 5, 7, 8, 9.
int Schub_bemessen_neu(int m, double x, double N, double V, double V_pos, double V_neg, double M, double T,
                       double Hebelarmfaktor, double Werte[10]);
// The design columns of one list row, always ending the line; Ausnutzung keeps the
// largest utilisation of steel, aluminium and timber rows.
void Nachweiszeile_drucken(FILE *f, int m, int Flags, char Art, double x, double L, double hL, double hR,
                           double dL, double dR, const double Werte[10], double *Ausnutzung);

// Steel and concrete limits of a DIN 1045-1 shear design, for checks and tests.
struct Schubwerte_neu {
  double z = 0, VRd_ct = 0, VRd_c = 0, cot_theta = 0, VRd_max = 0, asw = 0, asw_min = 0;
};
extern Schubwerte_neu Schub_zuletzt;  // values of the last Schub_bemessen_neu
