// Section values of the standard shapes of the section lines: rectangle torsion, box,
// octagon, tube, trapezoid, T-beam, plate girder and the parts of rolled profiles.
#pragma once

struct Profilsatz;

// Torsion constant of a solid rectangle with sides a and b (series of at most 11
// terms); 0 when a*b <= 1e-9.
double It_Rechteck_berechnen(double a, double b);
// Torsion constant of a T of two rectangles: flange b x t and web b0 x (h - t).
double It_Zweirechteck_berechnen(double b0, double h, double b, double t);

// Hollow rectangle, outer width b and height h, wall t: area, shear areas (Ay of the
// two walls of width b, Az of the two of height h), moments of inertia, section
// moduli, torsion constant and torsion modulus after Bredt. Returns 1.
int Kastenquerschnitt_berechnen(double b, double h, double t, double *A, double *Ay, double *Az, double *Iy,
                                double *Iz, double *It, double *Wy, double *Wz, double *Wt);
// Regular octagon whose wall t has its centre line on the corner radius a; the angle
// enters no value. Returns 1.
int Achteckquerschnitt_berechnen(double a, double t, double Winkel, double *A, double *Ay, double *Az,
                                 double *Iy, double *Iz, double *It, double *W);
// Tube of outer diameter d and wall t (t = d/2: solid circle): area, shear area,
// moment of inertia, section modulus, first moment of the half ring, torsion
// constant and torsion modulus. Returns 1.
int Rohrquerschnitt_berechnen(double d, double t, double *A, double *As, double *I, double *W, double *S,
                              double *It, double *Wt);
// Symmetric trapezoid: width a at one edge, b at the opposite edge, height c.
// Returns 1.
int Trapezquerschnitt_berechnen(double a, double b, double c, double *A, double *Ay, double *Az, double *Iy,
                                double *Iz, double *It);

// The six values of a section row, in the order of its columns 1 to 6.
struct Querschnittswerte {
  double A = 0, Ay = 0, Az = 0, It = 0, Iy = 0, Iz = 0;
};

// Rectangle b x h (plate strip: b = 1); Az = A with a full shear area ("SQ"), else A/1.2.
Querschnittswerte Rechteckwerte_berechnen(double b, double h, int Schubflaeche_voll);
// T-beam: web width b0 over the full height h, flange width b and thickness t.
Querschnittswerte Plattenbalken_berechnen(double b0, double h, double b, double t);
// I-section of three centred plates from the top: flange w1 x t1, web w2 x t2, flange w3 x t3.
Querschnittswerte Blechtraeger_berechnen(double w1, double t1, double w2, double t2, double w3, double t3);
// Each value the mean of the two sections'.
Querschnittswerte Querschnittsmittel_bilden(const Querschnittswerte &a, const Querschnittswerte &b);
// Flange part of a rolled profile (record in mm, cm^2, cm^4); values in m.
Querschnittswerte Flanschteil_berechnen(const Profilsatz &Profil);
// Web part of a rolled profile with the web height hw (m); values in m.
Querschnittswerte Stegteil_berechnen(const Profilsatz &Profil, double hw);
// Flange part without a profile: flange width bf and thickness tf in the line's unit.
Querschnittswerte Flanschteil_frei_berechnen(double bf, double tf);
// Web part without a profile: web thickness sw and height hw in the line's unit.
Querschnittswerte Stegteil_frei_berechnen(double sw, double hw);
