// Section values of the standard shapes of the section lines: rectangle torsion, box,
// octagon, tube, trapezoid, T-beam, plate girder and the parts of rolled profiles.
#include "model/Standardquerschnitte.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/Profiltabellen.h"

namespace {
constexpr double pi = std::numbers::pi;
}

double It_Rechteck_berechnen(double a, double b) {
  if (a * b <= 1e-9) return 0;
  const double s = std::min(a, b), l = std::max(a, b);
  double Summe = 0;
  for (int n = 0; n <= 10; ++n) {
    const double k = (2 * n + 1) * pi;
    const double B = k * l / (2 * s);
    if (B > 100) break;
    Summe += 64 * std::tanh(B) * std::pow(s, 4) / std::pow(k, 5);
  }
  return s * s * s * l / 3 - Summe;
}

double It_Zweirechteck_berechnen(double b0, double h, double b, double t) {
  return It_Rechteck_berechnen(b, t) + It_Rechteck_berechnen(b0, h - t);
}

int Kastenquerschnitt_berechnen(double b, double h, double t, double *A, double *Ay, double *Az, double *Iy,
                                double *Iz, double *It, double *Wy, double *Wz, double *Wt) {
  // Thick walls: the rounded corners of rolled hollow sections take about 5 %.
  const double g = (b <= 9.95 * t && h <= 9.95 * t) ? 0.95 : 1.0;
  // A wall of half the side or more leaves no void; negative inner sides would
  // add a phantom hole.
  const double bi = std::max(b - 2 * t, 0.0), hi = std::max(h - 2 * t, 0.0);
  const double Ai = bi * hi;
  *A = (b * h - Ai) * g;
  *Ay = 2 * b * t;
  *Az = 2 * h * t;
  *Iy = (b * h * h * h / 12 - Ai * hi * hi / 12) * g;
  *Iz = (h * b * b * b / 12 - Ai * bi * bi / 12) * g;
  *Wy = h > 0 ? 2 * *Iy / h : 0;
  *Wz = b > 0 ? 2 * *Iz / b : 0;
  const double Am = (b - t) * (h - t);
  const double Umfang = (b - t) + (h - t);
  *It = Umfang > 0 ? 2 * Am * (b - t) * (h - t) * t / Umfang : 0;
  *Wt = 2 * Am * t;
  return 1;
}

int Achteckquerschnitt_berechnen(double a, double t, double /*Winkel*/, double *A, double *Ay, double *Az,
                                 double *Iy, double *Iz, double *It, double *W) {
  const double c8 = std::cos(pi / 8);
  const double e = t / c8 / 2;
  const double ro = a + e, ri = std::max(a - e, 0.0);
  *A = 2.828 * (ro * ro - ri * ri);
  *Ay = *Az = *A / 2;
  *Iy = *Iz = (2 * std::numbers::sqrt2 + 1) / 6 * (std::pow(ro, 4) - std::pow(ri, 4));
  *W = ro > 0 ? *Iy / ro : 0;
  // Thick wall: the solid octagon's torsion constant is 0.1076 times the fourth
  // power of its width across flats (a little below its polar moment, 0.1095).
  const double h = ro * c8, hi = std::max(h - t, 0.0);
  *It = 0.1076 * (std::pow(2 * h, 4) - std::pow(2 * hi, 4));
  if (t <= ro / 10) {  // thin wall: Bredt on the centre line
    const double hm = h - t / 2;
    *It = 16 * std::tan(pi / 8) * hm * hm * hm * t;
  }
  return 1;
}

int Rohrquerschnitt_berechnen(double d, double t, double *A, double *As, double *I, double *W, double *S,
                              double *It, double *Wt) {
  const double di = std::max(d - 2 * t, 0.0);  // a wall beyond the axis is a solid bar
  *A = (d * d - di * di) * pi / 4;
  *As = *A / 1.185;
  *I = (std::pow(d, 4) - std::pow(di, 4)) * pi / 64;
  *It = 2 * *I;
  *W = d > 0 ? 2 * *I / d : 0;
  *Wt = 2 * *W;
  *S = (std::pow(d / 2, 3) - std::pow(di / 2, 3)) * 2 / 3;
  return 1;
}

int Trapezquerschnitt_berechnen(double a, double b, double c, double *A, double *Ay, double *Az, double *Iy,
                                double *Iz, double *It) {
  const double k = b - a;
  *A = (a + b) * c / 2;
  *Ay = *Az = 5.0 / 6.0 * *A;
  // A missing height gives no area and no centroid.
  const double zs = *A != 0 ? c * c * (a / 2 + k / 3) / *A : 0;
  *Iy = c * c * c * (a / 12 + k / 36) + a * c * (zs - c / 2) * (zs - c / 2) +
        k * c / 2 * (zs - 2 * c / 3) * (zs - 2 * c / 3);
  // Integral of w(z)^3/12 over the height, the width w running linearly from a to b.
  *Iz = c * (a + b) * (a * a + b * b) / 48;
  *It = It_Rechteck_berechnen((a + b) / 2, c);
  return 1;
}

Querschnittswerte Rechteckwerte_berechnen(double b, double h, int Schubflaeche_voll) {
  Querschnittswerte q;
  q.A = b * h;
  q.Iy = q.A * h * h / 12;
  q.Iz = q.A * b * b / 12;
  q.Ay = q.A / 1.2;
  q.Az = Schubflaeche_voll ? q.A : q.A / 1.2;
  q.It = It_Rechteck_berechnen(b, h);
  return q;
}

Querschnittswerte Plattenbalken_berechnen(double b0, double h, double b, double t) {
  Querschnittswerte q;
  const double A1 = b0 * h, A2 = (b - b0) * t;
  q.A = A1 + A2;
  const double e = q.A != 0 ? -(h - t) * A2 / (2 * q.A) : 0;
  const double d2 = h / 2 + e - t / 2;
  q.Iy = (h * h / 12 + e * e) * A1 + (t * t / 12 + d2 * d2) * A2;
  q.Iz = (h - t) * b0 * b0 * b0 / 12 + t * b * b * b / 12;
  q.It = It_Zweirechteck_berechnen(b0, h, b, t);
  q.Ay = b * t / 1.2;
  q.Az = b0 * h;
  return q;
}

Querschnittswerte Blechtraeger_berechnen(double w1, double t1, double w2, double t2, double w3, double t3) {
  Querschnittswerte q;
  const double A1 = w1 * t1, A2 = w2 * t2, A3 = w3 * t3;
  const double z1 = t1 / 2, z2 = t1 + t2 / 2, z3 = t1 + t2 + t3 / 2;  // from the top
  q.A = A1 + A2 + A3;
  const double z = q.A != 0 ? (A1 * z1 + A2 * z2 + A3 * z3) / q.A : 0;
  q.Iy = A1 * (t1 * t1 / 12 + (z1 - z) * (z1 - z)) + A2 * (t2 * t2 / 12 + (z2 - z) * (z2 - z)) +
         A3 * (t3 * t3 / 12 + (z3 - z) * (z3 - z));
  q.Iz = (t1 * w1 * w1 * w1 + t2 * w2 * w2 * w2 + t3 * w3 * w3 * w3) / 12;
  q.It = It_Rechteck_berechnen(w1, t1) + It_Rechteck_berechnen(w3, t3) + It_Rechteck_berechnen(w2, t2);
  q.Ay = (A1 + A3) / 1.2;
  q.Az = A2;
  return q;
}

Querschnittswerte Querschnittsmittel_bilden(const Querschnittswerte &a, const Querschnittswerte &b) {
  Querschnittswerte q;
  q.A = (a.A + b.A) / 2;
  q.Ay = (a.Ay + b.Ay) / 2;
  q.Az = (a.Az + b.Az) / 2;
  q.It = (a.It + b.It) / 2;
  q.Iy = (a.Iy + b.Iy) / 2;
  q.Iz = (a.Iz + b.Iz) / 2;
  return q;
}

Querschnittswerte Flanschteil_berechnen(const Profilsatz &p) {
  Querschnittswerte q;
  const double Af = (p.b / 10) * (p.t / 10);  // cm^2
  const double d = (p.h - p.t) / 10;          // distance of the flange centres, cm
  q.A = Af * 1e-4;
  q.Iy = (p.Iy - Af * d * d / 2) * 0.5 * 1e-8;
  q.Iz = 0.5 * p.Iz * 1e-8;
  q.Ay = q.Az = 5.0 / 6.0 * Af * 1e-4;
  q.It = It_Rechteck_berechnen(p.b / 10, p.t / 10) * 1e-8;
  return q;
}

Querschnittswerte Stegteil_berechnen(const Profilsatz &p, double hw) {
  Querschnittswerte q;
  const double sw = p.s / 1000;
  q.A = sw * hw;
  q.Iy = q.A * hw * hw / 12;
  q.Iz = q.A * sw * sw / 12;
  q.Ay = q.Az = q.A / 1.2;
  q.It = It_Rechteck_berechnen(sw, hw) / 2;
  return q;
}

Querschnittswerte Flanschteil_frei_berechnen(double bf, double tf) {
  Querschnittswerte q;
  q.A = bf * tf / 2;
  q.Iy = (bf * tf * tf * tf / 12 - q.A * (0.225 * tf) * (0.225 * tf) * 2) / 2;
  q.Iz = tf * bf * bf * bf / 24;
  q.It = It_Rechteck_berechnen(bf, tf) / 2;
  q.Ay = q.Az = 5.0 / 6.0 * q.A;
  return q;
}

Querschnittswerte Stegteil_frei_berechnen(double sw, double hw) {
  Querschnittswerte q;
  q.A = sw * hw;
  q.Iy = sw * hw * hw * hw / 12;
  q.Iz = hw * sw * sw * sw / 12;
  q.It = hw * sw * sw * sw / 3;
  q.Ay = q.Az = 5.0 / 6.0 * q.A;
  return q;
}
