// Plane geometry on coordinate pairs (areas, distances, intersections, rotations)
// and the section values of a closed polygon.
#pragma once

// Section values of the polygon y[1..n], z[1..n], closed from corner n back to
// corner 1, about the input origin and signed by the corner order (counter-
// clockwise positive, so a clockwise polygon counts as a hole): A, Sy = int y dA,
// Sz = int z dA, Iyy0 = int z^2 dA, Izz0 = int y^2 dA, Iyz0 = int yz dA.
// Returns 0 when the area vanishes (ys, zs, angle, I1, I2 untouched); else sets
// the centroid ys, zs and, with Hauptwerte set, the principal moments about the
// centroid I1 >= I2 and the angle of the axis that carries I1 (radians).
int Polygonquerschnitt_berechnen(int Hauptwerte, int n, const double *y, const double *z, double *ys,
                                 double *zs, double *Winkel, double *A, double *Sy, double *Sz, double *Iyy0,
                                 double *Izz0, double *Iyz0, double *I1, double *I2);

// Signed area, positive for counter-clockwise corners.
double Dreiecksflaeche_berechnen(double x1, double y1, double x2, double y2, double x3, double y3);
// Third corner of the triangle on the base of length d from its start: side c
// from the base start, side b from the base end; a along the base, h across.
// Mode 1 only. Returns 0 (h, a untouched) for another mode, d <= 0 or sides
// that form no triangle.
int Dreieckspunkt_berechnen(int Modus, double b, double c, double d, double *h, double *a);

// Signed distance of (x, y) from the line P1 P2 (positive on the left); the
// plain distance from P1 when the points coincide.
double Abstand_Punkt_Gerade(double x1, double y1, double x2, double y2, double x, double y);
// Distance of P from the line P1 P2 in space (from P1 when P1 = P2); also in *d.
double Abstand_Punkt_Gerade3D(double x1, double y1, double z1, double x2, double y2, double z2, double x,
                              double y, double z, double *d);
// L = abs(P2 - P1), a = area of the triangle origin P1 P2, h = signed distance
// of the origin from the line; returns h; all 0 when L <= 1e-10.
double Abstand_Ursprung_Gerade(double x1, double y1, double x2, double y2, double *L, double *h, double *a);
// Foot of the perpendicular from (x, y) onto the line P1 P2 (P1 when they coincide).
void Lotfusspunkt_berechnen(double x1, double y1, double x2, double y2, double x, double y, double *xf,
                            double *yf);
// Intersection of the lines P1 P2 and P3 P4: 0 (x, y untouched) when parallel, else 1.
int Geradenschnitt_berechnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double *x, double *y);
// Intersection of the segments P1 P2 and P3 P4: 2 with the point and the
// parameters t (on P1 P2) and u (on P3 P4); -1 when the lines meet outside a
// segment; 0 for parallel lines or segments that share an end point.
int Streckenschnitt_berechnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double *x, double *y, double *t, double *u);
// Unit vector from P1 to P2; returns the length (0 and the zero vector when <= 1e-9).
double Einheitsvektor_bilden(double x1, double y1, double z1, double x2, double y2, double z2, double *ux,
                             double *uy, double *uz);
// Length of the common part of [a1, a2] and [b1, b2] (either order); 0 when apart.
double Ueberlappung_berechnen(double a1, double a2, double b1, double b2);
// Length of the part of the segment (u0, v0)-(u1, v1) inside the box [umin, umax] x
// [vmin, vmax]; 0 when it misses the box or the box is empty.
double Strecke_im_Rechteck(double u0, double v0, double u1, double v1, double umin, double umax, double vmin,
                           double vmax);
double Betrag2(double a, double b);
double Betrag3(double a, double b, double c);
// Circle through three points: 0 when they are collinear, else 1.
int Kreis_durch_drei_Punkte(double x1, double y1, double x2, double y2, double x3, double y3, double *r,
                            double *xm, double *ym);
// Signed angle at P3 between the directions to P1 and P2, in [-pi, pi]; 0 for
// collinear points or a point on P3.
double Winkel_an_Punkt(double x1, double y1, double x2, double y2, double x3, double y3);
// Angle in [0, pi] between (a, b, c) and (d, e, f); also in *w; 0 for (nearly) null vectors.
double Winkel_zwischen_Vektoren(double a, double b, double c, double d, double e, double f, double *w);
// Principal values s1 >= s2 of a plane tensor and the angle of s1 in degrees.
void Hauptspannungen_berechnen(double sx, double sy, double txy, double *s1, double *s2, double *w);
// x' = x cos a + y sin a + x0, y' = y0 - x sin a + y cos a.
void Punkt_drehen(double x, double y, double x0, double y0, double Winkel, double *xd, double *yd);
// The same for points 1..n; the output vectors may be the input vectors.
void Punkte_drehen(int n, const double *x, const double *y, double x0, double y0, double Winkel, double *xd,
                   double *yd);
// x' = x cos a + y sin a, y' = -x sin a + y cos a; outputs may alias the inputs.
void Koordinaten_drehen(double x, double y, double Winkel, double *xd, double *yd);
void Koordinaten_drehen2(double x, double y, double Winkel, double *xd, double *yd);
// Point at distance g from the corner P2 on the bisector of the angle P1 P2 P3:
// into the angle when P1 P2 P3 turn counter-clockwise, away from it when they
// turn clockwise; for nearly collinear points on the left normal of P1 to P3.
void Winkelhalbierende_Punkt(double x1, double y1, double x2, double y2, double x3, double y3, double g,
                             double *x, double *y);
