// Plane geometry on coordinate pairs and the section values of a closed polygon.
#include "jx_Lib/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "jx_Lib/Matrizen.h"

// Computes areas, distances, intersections, angles and rotations from plain coordinates, with
// results handed back through pointers. Most functions stand alone and keep no state; the signed
// triangle area and the vector lengths are shared helpers, and the circle through three points is
// solved as a linear system. Signs follow the order of the points, counter-clockwise being
// positive. Point lists are counted from 1. Degenerate input is caught by small fixed or scaled
// tolerances before a division, and ends in a zero result, a fallback value or a return code.
int Polygonquerschnitt_berechnen(int Hauptwerte, int n, const double *y, const double *z, double *ys,
                                 double *zs, double *Winkel, double *A, double *Sy, double *Sz, double *Iyy0,
                                 double *Izz0, double *Iyz0, double *I1, double *I2) {
  *A = *Sy = *Sz = *Iyy0 = *Izz0 = *Iyz0 = *Winkel = 0;
  double Ausdehnung = 0;
  for (int i = 1; i <= n; ++i) {
    // The last corner is joined to the first, so the caller must not repeat corner 1 at the end.
    const int j = i == n ? 1 : i + 1;
    const double yi = y[i], zi = z[i], yj = y[j], zj = z[j];
    // f is twice the signed area of the triangle origin, corner i, corner j. For the square (0,0),
    // (2,0), (2,2), (0,2) the four values are 0, 4, 4, 0, and half their sum is the area 4. The
    // moments weight the same f, so parts outside the polygon cancel.
    const double f = yi * zj - yj * zi;
    *A += f / 2;
    *Sy += (yi + yj) * f / 6;
    *Sz += (zi + zj) * f / 6;
    *Izz0 += (yi * yj + yi * yi + yj * yj) * f / 12;
    *Iyy0 += (zi * zj + zi * zi + zj * zj) * f / 12;
    *Iyz0 += ((2 * yi + yj) * zi + (2 * yj + yi) * zj) * f / 24;
    Ausdehnung = std::max({Ausdehnung, std::fabs(yi - y[1]), std::fabs(zi - z[1])});
  }
  // Collinear corners leave only rounding noise; dividing by it would put the
  // centroid far outside the section.
  if (std::fabs(*A) <= 1e-14 * Ausdehnung * Ausdehnung) return 0;
  *ys = *Sy / *A;
  *zs = *Sz / *A;
  if (!Hauptwerte) return 1;

  // The sums above refer to the input origin; subtracting area times squared distance (or the
  // product of both distances) moves them to the centroid.
  const double Iy = *Iyy0 - *A * *zs * *zs;
  const double Iz = *Izz0 - *A * *ys * *ys;
  const double Iyz = *Iyz0 - *A * *ys * *zs;
  // Mohr's circle: m is its centre and r its radius, so the principal moments are m + r and m - r.
  const double m = (Iy + Iz) / 2;
  const double d = (Iy - Iz) / 2;
  const double r = std::sqrt(d * d + Iyz * Iyz);
  *I1 = m + r;
  *I2 = m - r;
  // The axis at the angle always carries I1, also when Iz exceeds Iy without a
  // product of inertia.
  if (std::fabs(Iyz) > 1e-10)
    *Winkel = std::atan2(-Iyz, d) / 2;
  else if (Iy >= Iz || *I1 - *I2 <= 1e-9 * std::fabs(*I1))
    *Winkel = 0;
  else
    *Winkel = std::numbers::pi / 2;
  return 1;
}

double Dreiecksflaeche_berechnen(double x1, double y1, double x2, double y2, double x3, double y3) {
  // Sum of the signed areas of the three triangles that the origin forms with each side. The
  // corners (0,0), (1,0), (0,1) give 0.5, and in reverse order -0.5.
  return ((x1 * y2 - x2 * y1) + (x2 * y3 - x3 * y2) + (x3 * y1 - x1 * y3)) / 2;
}

int Dreieckspunkt_berechnen(int Modus, double b, double c, double d, double *h, double *a) {
  if (Modus != 1 || !(d > 0)) return 0;
  // Cosine rule for the projection of side c on the base. With d = 5, c = 3 and b = 4, t is 18 /
  // 10 = 1.8, q is 9 - 3.24 = 5.76 and the height is 2.4.
  const double t = (d * d + c * c - b * b) / (2 * d);
  const double q = c * c - t * t;
  // Sides too short to meet give no point (rounding on a flat triangle is allowed).
  if (!(q >= -1e-12 * std::max(c * c, d * d))) return 0;
  *a = t;
  *h = std::sqrt(std::max(0.0, q));
  return 1;
}

double Abstand_Punkt_Gerade(double x1, double y1, double x2, double y2, double x, double y) {
  // The cross product of the line direction with the vector from P1 to the point is the area of a
  // parallelogram; divided by the base L it leaves the signed height.
  const double L = Betrag2(x2 - x1, y2 - y1);
  if (L <= 1e-12) return Betrag2(x - x1, y - y1);
  return ((x2 - x1) * (y - y1) - (y2 - y1) * (x - x1)) / L;
}

double Abstand_Punkt_Gerade3D(double x1, double y1, double z1, double x2, double y2, double z2, double x,
                              double y, double z, double *d) {
  const double ux = x2 - x1, uy = y2 - y1, uz = z2 - z1;
  const double vx = x - x1, vy = y - y1, vz = z - z1;
  // Same idea as in the plane, but the length of the cross product has no sign, so this distance
  // is never negative.
  const double L = Betrag3(ux, uy, uz);
  double Abstand;
  if (L <= 1e-12)
    Abstand = Betrag3(vx, vy, vz);
  else
    Abstand = Betrag3(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx) / L;
  // The pointer is optional; the return value carries the same distance.
  if (d) *d = Abstand;
  return Abstand;
}

double Abstand_Ursprung_Gerade(double x1, double y1, double x2, double y2, double *L, double *h, double *a) {
  *L = Betrag2(x2 - x1, y2 - y1);
  if (*L <= 1e-10) {
    *L = *h = *a = 0;
    return 0;
  }
  *a = (x1 * y2 - y1 * x2) / 2;
  *h = 2 * *a / *L;  // height of the triangle origin P1 P2 over the base P1 P2
  return *h;
}

void Lotfusspunkt_berechnen(double x1, double y1, double x2, double y2, double x, double y, double *xf,
                            double *yf) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double L2 = dx * dx + dy * dy;
  if (std::sqrt(L2) < 1e-12) {
    *xf = x1;
    *yf = y1;
    return;
  }
  // Projection of the point on the line as a fraction of P1 P2. It is not limited to 0..1, so the
  // foot may lie beyond either point.
  const double t = ((x - x1) * dx + (y - y1) * dy) / L2;
  *xf = x1 + t * dx;
  *yf = y1 + t * dy;
}

int Geradenschnitt_berechnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double *x, double *y) {
  // Cross product of the two directions, zero for parallel lines. For (0,0)-(2,2) and (0,2)-(2,0)
  // it is -8 and t becomes -4 / -8 = 0.5, which gives the point (1, 1).
  const double den = (y4 - y3) * (x2 - x1) - (y2 - y1) * (x4 - x3);
  if (std::fabs(den) < 1e-9) return 0;
  const double t = ((y4 - y3) * (x3 - x1) - (x4 - x3) * (y3 - y1)) / den;
  *x = x1 + t * (x2 - x1);
  *y = y1 + t * (y2 - y1);
  return 1;
}

int Streckenschnitt_berechnen(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                              double y4, double *x, double *y, double *t, double *u) {
  // Squared distance of two points: the limit 1e-9 below thus means ends closer than about 3e-5
  // count as shared. This is tested first, so that neighbouring segments meeting in a corner
  // report no crossing.
  const auto q = [](double ax, double ay, double bx, double by) {
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
  };
  if (q(x3, y3, x1, y1) <= 1e-9 || q(x4, y4, x1, y1) <= 1e-9 || q(x4, y4, x2, y2) <= 1e-9 ||
      q(x3, y3, x2, y2) <= 1e-9)
    return 0;
  const double den = (y4 - y3) * (x2 - x1) - (y2 - y1) * (x4 - x3);
  if (std::fabs(den) <= 1e-9) return 0;
  const double tt = ((y4 - y3) * (x3 - x1) - (x4 - x3) * (y3 - y1)) / den;
  // The small margin lets a hit on an end point count despite rounding. The outputs are written
  // only after both parameters have passed, so they stay untouched for 0 and -1.
  if (tt < -1e-9 || tt > 1.000000001) return -1;
  const double uu = ((y2 - y1) * (x3 - x1) - (x2 - x1) * (y3 - y1)) / den;
  if (uu < -1e-9 || uu > 1.000000001) return -1;
  *t = tt;
  *u = uu;
  *x = x1 + tt * (x2 - x1);
  *y = y1 + tt * (y2 - y1);
  return 2;
}

double Einheitsvektor_bilden(double x1, double y1, double z1, double x2, double y2, double z2, double *ux,
                             double *uy, double *uz) {
  const double L = Betrag3(x2 - x1, y2 - y1, z2 - z1);
  // Returned before the division, so coinciding points yield a zero vector instead of NaN.
  if (L <= 1e-9) {
    *ux = *uy = *uz = 0;
    return 0;
  }
  *ux = (x2 - x1) / L;
  *uy = (y2 - y1) / L;
  *uz = (z2 - z1) / L;
  return L;
}

double Ueberlappung_berechnen(double a1, double a2, double b1, double b2) {
  // The limits are copies, so sorting them does not affect the caller. [5, 1] and [3, 8] become
  // [1, 5] and [3, 8] with 2 in common; intervals that only touch give 0.
  if (a1 > a2) std::swap(a1, a2);
  if (b1 > b2) std::swap(b1, b2);
  return std::max(0.0, std::min(a2, b2) - std::max(a1, b1));
}

double Strecke_im_Rechteck(double u0, double v0, double u1, double v1, double umin, double umax, double vmin,
                           double vmax) {
  if (!(umax > umin) || !(vmax > vmin)) return 0;
  const double du = u1 - u0, dv = v1 - v0;
  // One entry per box side: a point at parameter t is inside that side when p * t <= q. For
  // (0,1)-(4,1) in the box [1, 3] x [0, 2], the left side gives t0 = 0.25 and the right side t1 =
  // 0.75, so the length is 0.5 * 4 = 2.
  const double p[4] = {-du, du, -dv, dv}, q[4] = {u0 - umin, umax - u0, v0 - vmin, vmax - v0};
  double t0 = 0, t1 = 1;
  for (int k = 0; k < 4; ++k) {
    // The segment runs parallel to this side, so it is either wholly outside or not limited by it.
    // Skipping it also avoids the division by zero. A segment lying on the edge has q = 0 and
    // counts as inside.
    if (p[k] == 0) {
      if (q[k] < 0) return 0;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t1 > t0 ? (t1 - t0) * std::hypot(du, dv) : 0;
}

double Betrag2(double a, double b) { return std::sqrt(a * a + b * b); }
double Betrag3(double a, double b, double c) { return std::sqrt(a * a + b * b + c * c); }

int Kreis_durch_drei_Punkte(double x1, double y1, double x2, double y2, double x3, double y3, double *r,
                            double *xm, double *ym) {
  // u1 - x u2 - y u3 = -(x^2 + y^2) for each point.
  const double P[4][2] = {{0, 0}, {x1, y1}, {x2, y2}, {x3, y3}};
  // The system is numbered from 1; row and column 0 stay unused. The unknowns are u2 = 2 xm, u3 =
  // 2 ym and u1 = xm^2 + ym^2 - r^2, which makes the circle equation linear.
  double M[4][4] = {};
  double b[4] = {}, u[4] = {};
  for (int k = 1; k <= 3; ++k) {
    M[k][1] = 1;
    M[k][2] = -P[k][0];
    M[k][3] = -P[k][1];
    b[k] = -(P[k][0] * P[k][0] + P[k][1] * P[k][1]);
  }
  // A failed solution is passed on as 0, with r, xm and ym left unwritten.
  if (!GlSystem3_Feld(nullptr, M, b, u)) return 0;
  *xm = u[2] / 2;
  *ym = u[3] / 2;
  *r = std::sqrt(std::max(0.0, *xm * *xm + *ym * *ym - u[1]));
  return 1;
}

double Winkel_an_Punkt(double x1, double y1, double x2, double y2, double x3, double y3) {
  const double F = Dreiecksflaeche_berechnen(x1, y1, x2, y2, x3, y3);
  // Points in line have no area, so a straight angle also yields 0 here, not pi.
  if (std::fabs(F) < 1e-6) return 0;
  const double ax = x1 - x3, ay = y1 - y3, bx = x2 - x3, by = y2 - y3;
  const double L = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
  if (L < 1e-6) return 0;
  const double c = (ax * bx + ay * by) / L;
  // The cosine can exceed 1 slightly through rounding; the max keeps the root real. The result is
  // always positive, and the sign of the area then supplies the direction: P1 = (1,0), P2 = (0,1)
  // around the origin gives +pi/2, swapped points give -pi/2.
  const double w = std::atan2(std::sqrt(std::max(0.0, 1 - c * c)), c);
  return F < 0 ? -w : w;
}

double Winkel_zwischen_Vektoren(double a, double b, double c, double d, double e, double f, double *w) {
  const double L2 = (a * a + b * b + c * c) * (d * d + e * e + f * f);
  double Wert = 0;
  // L2 is the product of the squared lengths. The clamp keeps acos from returning NaN when
  // rounding pushes the cosine just beyond 1 or -1.
  if (L2 > 1e-6) Wert = std::acos(std::clamp((a * d + b * e + c * f) / std::sqrt(L2), -1.0, 1.0));
  if (w) *w = Wert;
  return Wert;
}

void Hauptspannungen_berechnen(double sx, double sy, double txy, double *s1, double *s2, double *w) {
  const double d = (sx - sy) / 2;
  // Radius of Mohr's circle. With sx = 4, sy = -2 and txy = 4, d is 3 and r is 5, so the values
  // are 6 and -4 and the angle is about 26.6 degrees.
  const double r = std::sqrt(d * d + txy * txy);
  *s1 = (sx + sy) / 2 + r;
  *s2 = (sx + sy) / 2 - r;
  // With equal normal values and no shear each direction is principal; the angle is then set to 0.
  const double Bogen = std::fabs(txy) + std::fabs(d) > 1e-6 ? std::atan2(txy, d) / 2 : 0;
  *w = Bogen * 180 / std::numbers::pi;
}

void Punkt_drehen(double x, double y, double x0, double y0, double Winkel, double *xd, double *yd) {
  const double c = std::cos(Winkel), s = std::sin(Winkel);
  // The point turns about the origin and is shifted afterwards, so (x0, y0) is an offset and not
  // the pivot. For 90 degrees and no offset, (1, 0) becomes (0, -1).
  const double xn = x * c + y * s + x0;
  const double yn = y0 - x * s + y * c;
  *xd = xn;
  *yd = yn;
}

void Punkte_drehen(int n, const double *x, const double *y, double x0, double y0, double Winkel, double *xd,
                   double *yd) {
  for (int i = 1; i <= n; ++i) Punkt_drehen(x[i], y[i], x0, y0, Winkel, &xd[i], &yd[i]);
}

void Koordinaten_drehen(double x, double y, double Winkel, double *xd, double *yd) {
  // x and y are copies, so writing *xd first does not disturb the second result when the outputs
  // are the inputs.
  const double c = std::cos(Winkel), s = std::sin(Winkel);
  *xd = x * c + y * s;
  *yd = -x * s + y * c;
}

void Koordinaten_drehen2(double x, double y, double Winkel, double *xd, double *yd) {
  Koordinaten_drehen(x, y, Winkel, xd, yd);
}

void Winkelhalbierende_Punkt(double x1, double y1, double x2, double y2, double x3, double y3, double g,
                             double *x, double *y) {
  const double h = Dreiecksflaeche_berechnen(x1, y1, x2, y2, x3, y3);
  if (std::fabs(h) < 0.001) {
    // The two unit vectors used below would nearly cancel on a straight line, so the direction
    // from P1 to P3 is turned by 90 degrees instead.
    const double l = std::atan2(y3 - y1, x3 - x1);
    *x = x2 - g * std::sin(l);
    *y = y2 + g * std::cos(l);
    return;
  }
  const double L1 = Betrag2(x1 - x2, y1 - y2), L3 = Betrag2(x3 - x2, y3 - y2);
  // The mean of the unit vectors from P2 to its neighbours points along the bisector into the
  // angle. Corners that coincide have no area and took the branch above, so L1 and L3 are not zero
  // here.
  const double mx = ((x1 - x2) / L1 + (x3 - x2) / L3) / 2;
  const double my = ((y1 - y2) / L1 + (y3 - y2) / L3) / 2;
  const double Lm = Betrag2(mx, my);
  // For P1 = (1,0), P2 = (0,0), P3 = (0,1) the area is -0.5, s is -1, and the point lies at (-0.71
  // g, -0.71 g), outside the angle.
  const double s = h >= 0 ? 1 : -1;
  *x = x2 + s * g * mx / Lm;
  *y = y2 + s * g * my / Lm;
}
