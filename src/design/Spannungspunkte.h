// Stress points of the standard section shapes: the stresses of N, Vy, Vz, My, Mz, Mt at
// fixed points of a section, their evaluation against the member's material, the rolled
// I/H and U profiles from their table values, and the torsion of rectangles and boxes.
#pragma once
#include <array>

#include "model/Material.h"

struct Profilsatz;

// Internal forces of a section point: kN and kNm; tension positive, a positive My puts
// the lower face (plate 1) in tension, a positive Mz the +y side.
struct Schnittkraefte6 {
  double N = 0, Vy = 0, Vz = 0, My = 0, Mz = 0, Mt = 0;
};

// Check values of one point in N/mm²: smallest and largest normal stress, largest
// resultant shear stress, largest equivalent stress (0 when not required) and the
// utilisation (1 = fully used; 0 when the material has no design strength).
struct Nachweiswerte {
  double sig_D = 0, sig_Z = 0, tau = 0, sig_V = 0, Ausnutzung = 0;
};
// Points [1..5] at which sig_D, sig_Z, tau, sig_V and the utilisation were reached.
using Nachweisstellen = std::array<int, 6>;

constexpr int Spannungspunkte_max = 16;
// [point 1..16][contribution 1..7]: sigma N, tau Vy (y), tau Vz (z), tau Mt (y),
// tau Mt (z), sigma My, sigma Mz.
struct Spannungspunkte {
  double w[Spannungspunkte_max + 1][8] = {};
};

// Design strength fy / gamma_M of steel and aluminium; 0 when the record lacks either.
double Bemessungsfestigkeit(const Materialsatz &Mat);

// Three plates stacked in z: b1 x t1 at the bottom, the web s x hw, b3 x t3 on top (m).
int Spannungspunkte_IQuerschnitt_berechnen(const Materialsatz &Mat, double b1, double t1, double s, double hw,
                                           double b3, double t3, const Schnittkraefte6 &F, Nachweisstellen &P,
                                           Nachweiswerte &W);
// Rectangular hollow box: outer width a (y), outer height b (z), wall t (m).
int Spannungspunkte_Hohlkasten_berechnen(const Materialsatz &Mat, double a, double b, double t,
                                         const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W);
// Solid rectangle b (y) x h (z); k the shear factor of Vz (1.5 parabolic, 1.0 uniform).
int Spannungspunkte_Rechteck_berechnen(const Materialsatz &Mat, double b, double h, double k,
                                       const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W);
// Circular tube D x t (t = D/2: solid circle).
int Spannungspunkte_Rohr_berechnen(const Materialsatz &Mat, double D, double t, const Schnittkraefte6 &F,
                                   Nachweisstellen &P, Nachweiswerte &W);
// Regular octagon tube: c the corner radius of the wall's centre line, d the wall.
int Spannungspunkte_Achteck_berechnen(const Materialsatz &Mat, double c, double d, double dritte,
                                      const Schnittkraefte6 &F, Nachweisstellen &P, Nachweiswerte &W);
// Rolled profiles from their table values (mm, cm², cm³, cm⁴); P stays untouched.
int Walzprofil_I_nachweisen(const Materialsatz &Mat, const Profilsatz &Pr, const Schnittkraefte6 &F,
                            Nachweisstellen &P, Nachweiswerte &W);
int Walzprofil_U_nachweisen(const Materialsatz &Mat, const Profilsatz &Pr, const Schnittkraefte6 &F,
                            Nachweisstellen &P, Nachweiswerte &W);
// Axial stress N / A of section row 'Zeile' only.
int Normalspannung_nachweisen(const Materialsatz &Mat, int Zeile, const Schnittkraefte6 &F,
                              Nachweisstellen &P, Nachweiswerte &W);

// Combines the contributions of points 1..n and measures them against the material.
void Querschnittsspannungen_auswerten(const Materialsatz &Mat, int n, const Spannungspunkte &S,
                                      Nachweisstellen &P, Nachweiswerte &W);
// Running extremes over several results (erste = 0 copies the result).
void Spannungsextrema_fortschreiben(int erste, const Nachweisstellen &P, const Nachweiswerte &W,
                                    Nachweiswerte &Lauf, Nachweisstellen &LaufP);

// Saint-Venant torsion of a solid rectangle a x b under T: It, and the shear stresses at
// the middle of the edges of length a and of length b (magnitudes). 0 (all 0) for a
// vanishing rectangle.
int Torsion_Rechteck_berechnen(double a, double b, double T, double *It, double *tau_a, double *tau_b);
double It_Dreirechteck_berechnen(double a1, double b1, double a2, double b2, double a3, double b3);
// Bredt torsion constant of a rectangular box from its outer and inner sizes.
double It_Hohlkasten_berechnen(double Breite_aussen, double Breite_innen, double Hoehe_aussen,
                               double Hoehe_innen);
int Hohlkasten_Schub_berechnen(double Breite_aussen, double Hoehe_aussen, double Breite_innen,
                               double Hoehe_innen, double T, double *tau1, double *tau2);
