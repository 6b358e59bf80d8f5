// 3D projection and view rotation.
#include "drawing/Projektion.h"

#include <cmath>

namespace {
// Turns three view angles into a rotation record, moves points through it and maps them to a plane
// by one of six projections. Punkt_projizieren can apply the record itself or take points already
// transformed, and the segment length is built on it. Chaining multiplies two records and reads
// angles back from the product. The view variables only hold state: the calculations work on their
// arguments, so a caller passes in the record, shift and eye distance.
constexpr double Grad = M_PI / 180.0;
}

double Projektion[16] = {};
double Drehung_x = -61.0 * Grad;
double Drehung_y = -33.5 * Grad;
double Drehung_z = -17.0 * Grad;
double Verschiebung[3] = {};
double Bezugspunkt[3] = {};
double Augabstand = 1e6;

void Ansicht_zuruecksetzen() {
  // This clears the record and does not build it from the angles. Until Drehmatrix_aufstellen
  // fills it, every point would collapse onto the shift.
  for (double &p : Projektion) p = 0.0;
  Drehung_x = -61.0 * Grad;
  Drehung_y = -33.5 * Grad;
  Drehung_z = -17.0 * Grad;
  for (int k = 0; k < 3; ++k) Verschiebung[k] = Bezugspunkt[k] = 0.0;
  Augabstand = 1e6;
}

void Drehmatrix_aufstellen(double a, double b, double c, double *T) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  // Only the nine rotation elements are written; the others keep their content. With a = 90
  // degrees and b = c = 0, T[6] is -1 and T[9] is 1, so the x axis turns onto the y axis.
  T[5] = ca * cb;
  T[6] = ca * sb * sc - sa * cc;
  T[7] = sa * sc + ca * sb * cc;
  T[9] = sa * cb;
  T[10] = ca * cc + sa * sb * sc;
  T[11] = sa * sb * cc - ca * sc;
  T[13] = -sb;
  T[14] = cb * sc;
  T[15] = cb * cc;
}

void Drehmatrizen_multiplizieren(double a, double b, double c, double d, double e, double f, double *T) {
  double A[16] = {}, B[16] = {};
  Drehmatrix_aufstellen(a, b, c, A);
  Drehmatrix_aufstellen(d, e, f, B);
  for (int r = 1; r <= 3; ++r)
    for (int s = 1; s <= 3; ++s) {
      double sum = 0.0;
      // The second triple acts on a point first, then the first one; swapping them gives a
      // different rotation in general.
      for (int k = 1; k <= 3; ++k) sum += A[4 * r + k] * B[4 * k + s];
      T[4 * r + s] = sum;
    }
}

void Punkt_transformieren(double x, double y, double z, const double *T, double tx, double ty, double tz,
                          double &X, double &Y, double &Z) {
  const double px = T[5] * x + T[6] * y + T[7] * z + tx;
  const double py = T[9] * x + T[10] * y + T[11] * z + ty;
  const double pz = T[13] * x + T[14] * y + T[15] * z + tz;
  X = px;
  Y = py;
  Z = pz;
}

int Punkt_projizieren(double x, double y, double z, const double *T, double tx, double ty, double tz,
                      double d, int transformieren, int Art, double &u, double &v) {
  double px = x, py = y, pz = z;
  // Any flag other than 1 means the point is already in view coordinates, and T and the shift are
  // ignored.
  if (transformieren == 1) Punkt_transformieren(x, y, z, T, tx, ty, tz, px, py, pz);
  if (Art == Projektion_parallel) d = 1e19;
  // Cleared up front, so a point without an image leaves (0, 0) and not old values.
  u = v = 0.0;
  switch (Art) {
    case Projektion_zentral: {
      if (d < 1e-4) return 0;
      // The eye sits at distance d on the z axis and the image plane at z = 0. With d = 10 and pz
      // = 5, k is 0.5 and the image is twice as large.
      const double k = 1.0 - pz / d;
      // A point in the eye's plane has no image either.
      if (k == 0.0) return 0;
      u = px / k;
      v = py / k;
      return 1;
    }
    case Projektion_parallel:
      u = px;
      v = py;
      return 1;
    case Projektion_kugel:
    case Projektion_zylinder_x:
    case Projektion_zylinder_y:
    case Projektion_zylinder_xy: {
      // An eye distance near 0 would shrink the whole image to a point, so the radius becomes 1
      // there.
      const double rho = std::fabs(d) <= 0.001 ? 1.0 : d;
      const double g = d - pz;
      // At the eye itself no direction is defined; the point counts as projected, at (0, 0).
      if (px * px + py * py + g * g <= 0.001) return 1;
      if (Art == Projektion_kugel) {
        const double phi = std::atan2(py, std::sqrt(px * px + g * g));
        const double theta = std::atan2(px, g);
        // The cosine narrows the width towards the poles. For d = 10 the point (10, 0, 0) is seen
        // at 45 degrees and gets u = 7.85.
        u = rho * theta * std::cos(phi);
        v = rho * phi;
      } else if (Art == Projektion_zylinder_x) {
        u = rho * std::atan2(px, g);
        v = rho * py / std::sqrt(px * px + g * g);
      } else if (Art == Projektion_zylinder_y) {
        u = rho * px / std::sqrt(py * py + g * g);
        v = rho * std::atan2(py, g);
      } else {
        u = rho * std::atan2(px, g);
        v = rho * std::atan2(py, g);
      }
      return 1;
    }
    default:
      return 0;
  }
}

double Projektionslaenge_berechnen(double x1, double y1, double z1, double x2, double y2, double z2,
                                   const double *T, double tx, double ty, double tz, double d,
                                   int transformieren, int Art, double &pu, double &pv, double &qu,
                                   double &qv) {
  // A return of 0 can also be a segment seen end-on. If the first end fails, qu and qv are not
  // set.
  if (!Punkt_projizieren(x1, y1, z1, T, tx, ty, tz, d, transformieren, Art, pu, pv)) return 0.0;
  if (!Punkt_projizieren(x2, y2, z2, T, tx, ty, tz, d, transformieren, Art, qu, qv)) return 0.0;
  return std::sqrt((qu - pu) * (qu - pu) + (qv - pv) * (qv - pv));
}

void Drehungen_verketten(double a, double b, double c, double d, double e, double f, double &a2, double &b2,
                         double &c2) {
  // A zero rotation hands the other triple through unchanged, without the rounding and the
  // different angle form of the way back from the matrix.
  if (std::fabs(a) + std::fabs(b) + std::fabs(c) < 1e-9) {
    a2 = d, b2 = e, c2 = f;
    return;
  }
  if (std::fabs(d) + std::fabs(e) + std::fabs(f) < 1e-9) {
    a2 = a, b2 = b, c2 = c;
    return;
  }
  double M[16] = {};
  Drehmatrizen_multiplizieren(a, b, c, d, e, f, M);
  // Read back from R = Rz(a') Ry(b') Rx(c'); cos b' >= 0 is the length of (M11, M21).
  const double cb = std::sqrt(M[5] * M[5] + M[9] * M[9]);
  // b' stays between -90 and 90 degrees, so the triple can differ from the sum of the angles. Two
  // turns of 60 degrees about y come back as (180, 60, 180), the same rotation as 120 about y.
  b2 = std::atan2(-M[13], cb);
  if (cb > 1e-9) {
    a2 = std::atan2(M[9], M[5]);
    c2 = std::atan2(M[14], M[15]);
  } else {
    // Straight up or down: only a' + c' or a' - c' is defined; put it all in a'.
    a2 = std::atan2(-M[6], M[10]);
    c2 = 0.0;
  }
}
