// Small vector values of three and four components with their arithmetic.
#pragma once
#include <algorithm>
#include <cmath>

// Holds plain value types for vector arithmetic; only the random directions depend on state kept
// elsewhere. The compound operators change their object in place, while the binary ones take one
// operand by value, apply the compound form to that copy and return it, so the caller's vectors
// stay as they were. Lengths and normalising build on the squared length. Plane normals and angles
// combine these pieces, and the four-component type repeats the scheme with an array in place of
// named members.
struct Vektor3 {
  double x = 0, y = 0, z = 0;

  Vektor3() = default;
  Vektor3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

  void setzen(double x_, double y_, double z_) { x = x_, y = y_, z = z_; }
  void nullen() { x = y = z = 0; }

  Vektor3 &operator+=(const Vektor3 &b) { return x += b.x, y += b.y, z += b.z, *this; }
  Vektor3 &operator-=(const Vektor3 &b) { return x -= b.x, y -= b.y, z -= b.z, *this; }
  Vektor3 &operator*=(double s) { return x *= s, y *= s, z *= s, *this; }
  // The divisor is a copy, so a /= a.x divides all components by the old x: (2, 4, 6) becomes (1,
  // 2, 3). The caller keeps s away from 0, as normieren does.
  Vektor3 &operator/=(double s) { return x /= s, y /= s, z /= s, *this; }

  double Laenge2() const { return x * x + y * y + z * z; }
  double Laenge() const { return std::sqrt(Laenge2()); }
  // A vector of length 0 is left unchanged.
  Vektor3 &normieren() {
    const double l = Laenge();
    if (l > 0) *this /= l;
    return *this;
  }
};

inline Vektor3 operator+(Vektor3 a, const Vektor3 &b) { return a += b; }
inline Vektor3 operator-(Vektor3 a, const Vektor3 &b) { return a -= b; }
inline Vektor3 operator-(const Vektor3 &a) { return {-a.x, -a.y, -a.z}; }
inline Vektor3 operator*(Vektor3 a, double s) { return a *= s; }
inline Vektor3 operator*(double s, Vektor3 a) { return a *= s; }
inline Vektor3 operator/(Vektor3 a, double s) { return a /= s; }

inline double Skalarprodukt(const Vektor3 &a, const Vektor3 &b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Operand order sets the sign: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), swapped they give (0, 0,
// -1).
inline Vektor3 Kreuzprodukt(const Vektor3 &a, const Vektor3 &b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vektor3 normiert(Vektor3 a) { return a.normieren(); }
inline Vektor3 Maximum(const Vektor3 &a, const Vektor3 &b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}
inline Vektor3 Minimum(const Vektor3 &a, const Vektor3 &b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}
// a + s (b - a)
inline Vektor3 Interpolieren(const Vektor3 &a, const Vektor3 &b, double s) { return a + s * (b - a); }
// Unit normal of the plane through a, b, c: normalised (b - a) x (c - a).
inline Vektor3 Ebenennormale(const Vektor3 &a, const Vektor3 &b, const Vektor3 &c) {
  // The points run counter-clockwise when seen from the tip of the normal. If the product is
  // exactly 0, as for coinciding points, normiert passes the zero vector on, so the result then
  // has no unit length.
  return normiert(Kreuzprodukt(b - a, c - a));
}
inline Vektor3 Quadrate(const Vektor3 &a) { return {a.x * a.x, a.y * a.y, a.z * a.z}; }
// Angle between a and b in radians; 0 when a vector has no length or the
// normalised dot product reaches 1 in magnitude.
inline double Winkel(const Vektor3 &a, const Vektor3 &b) {
  const double l = a.Laenge() * b.Laenge();
  // Negated so that a NaN length also ends here.
  if (!(l > 0)) return 0;
  const double c = Skalarprodukt(a, b) / l;
  // Rounding can push c just past 1, where acos would return NaN. Opposite vectors take this
  // branch too: (1, 0, 0) and (-1, 0, 0) give c = -1 and so 0, not pi.
  return std::fabs(c) >= 1 ? 0 : std::acos(c);
}
// Components r/32767 * 2 - 1 from the program's random numbers (Zufall.h).
Vektor3 Zufallsrichtung();
// The length is above 0 for every draw: a component of 0 would need r = 16383.5, and r is whole.
Vektor3 Zufallsrichtung_normiert();

struct Vektor4 {
  double v[4] = {0, 0, 0, 0};

  Vektor4() = default;
  Vektor4(double a, double b, double c, double d) : v{a, b, c, d} {}

  // The index is not checked and must be 0..3.
  double &operator[](int i) { return v[i]; }
  double operator[](int i) const { return v[i]; }
  void setzen(double a, double b, double c, double d) { v[0] = a, v[1] = b, v[2] = c, v[3] = d; }
  void nullen() { v[0] = v[1] = v[2] = v[3] = 0; }

  Vektor4 &operator+=(const Vektor4 &b) {
    for (int i = 0; i < 4; ++i) v[i] += b.v[i];
    return *this;
  }
  Vektor4 &operator-=(const Vektor4 &b) {
    for (int i = 0; i < 4; ++i) v[i] -= b.v[i];
    return *this;
  }
  Vektor4 &operator*=(double s) {
    for (double &e : v) e *= s;
    return *this;
  }
  Vektor4 &operator/=(double s) {
    for (double &e : v) e /= s;
    return *this;
  }

  double Laenge2() const { return v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]; }
  double Laenge() const { return std::sqrt(Laenge2()); }
  // A vector of length 0 is left unchanged as for Vektor3, not divided by 0.
  Vektor4 &normieren() {
    const double l = Laenge();
    if (l > 0) *this /= l;
    return *this;
  }
};

inline Vektor4 operator+(Vektor4 a, const Vektor4 &b) { return a += b; }
inline Vektor4 operator-(Vektor4 a, const Vektor4 &b) { return a -= b; }
inline Vektor4 operator-(const Vektor4 &a) { return {-a[0], -a[1], -a[2], -a[3]}; }
inline Vektor4 operator*(Vektor4 a, double s) { return a *= s; }
inline Vektor4 operator*(double s, Vektor4 a) { return a *= s; }
inline Vektor4 operator/(Vektor4 a, double s) { return a /= s; }

inline double Skalarprodukt(const Vektor4 &a, const Vektor4 &b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}
inline Vektor4 normiert(Vektor4 a) { return a.normieren(); }
inline Vektor4 Maximum(const Vektor4 &a, const Vektor4 &b) {
  return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::max(a[2], b[2]), std::max(a[3], b[3])};
}
inline Vektor4 Minimum(const Vektor4 &a, const Vektor4 &b) {
  return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::min(a[2], b[2]), std::min(a[3], b[3])};
}
// s = 0 gives a, s = 1 gives b up to rounding, and values outside 0..1 extrapolate. Components 2
// and 6 with s = 0.25 give 3.
inline Vektor4 Interpolieren(const Vektor4 &a, const Vektor4 &b, double s) { return a + s * (b - a); }
