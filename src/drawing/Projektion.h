// 3D projection and view rotation: rotation records, point transform, the six
// projection kinds, and the chaining of rotations.
#pragma once

// A transform record: 16 doubles, element (row r, column c) at 4r + c; rows and
// columns 1..3 hold the rotation.
using Drehsatz = double[16];

extern double Projektion[16];  // view record of the spatial pictures
extern double Drehung_x;       // view angles [rad]
extern double Drehung_y;
extern double Drehung_z;
extern double Verschiebung[3];  // second angle triple [rad] (sliders of the view dialogs)
extern double Bezugspunkt[3];   // shift added after the rotation
extern double Augabstand;       // eye distance of the central projection

// Projection kinds of Punkt_projizieren.
enum Projektionsart {
  Projektion_zentral = 0,
  Projektion_parallel = 1,
  Projektion_kugel = 2,
  Projektion_zylinder_x = 3,
  Projektion_zylinder_y = 4,
  Projektion_zylinder_xy = 5,
};

// R(a, b, c) = Rz(a) Ry(b) Rx(c).
void Drehmatrix_aufstellen(double a, double b, double c, double *T);
// R(a, b, c) R(d, e, f).
void Drehmatrizen_multiplizieren(double a, double b, double c, double d, double e, double f, double *T);
void Punkt_transformieren(double x, double y, double z, const double *T, double tx, double ty, double tz,
                          double &X, double &Y, double &Z);
// 1 with the image (u, v), 0 when the point has none.
int Punkt_projizieren(double x, double y, double z, const double *T, double tx, double ty, double tz,
                      double d, int transformieren, int Art, double &u, double &v);
// Length of the image of the segment; 0 when either end has no image.
double Projektionslaenge_berechnen(double x1, double y1, double z1, double x2, double y2, double z2,
                                   const double *T, double tx, double ty, double tz, double d,
                                   int transformieren, int Art, double &pu, double &pv, double &qu,
                                   double &qv);
// Angles of R(a, b, c) R(d, e, f).
void Drehungen_verketten(double a, double b, double c, double d, double e, double f, double &a2, double &b2,
                         double &c2);

// Start values of the view state (angles -61, -33.5, -17 degrees, eye distance 1e6).
void Ansicht_zuruecksetzen();
