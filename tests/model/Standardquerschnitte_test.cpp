// Section values of the standard shapes against closed forms and the polygon section values.
#include "model/Standardquerschnitte.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "jx_Lib/Geometrie.h"
#include "model/Profiltabellen.h"
#include "support/Testumgebung.h"

namespace {

constexpr double pi = std::numbers::pi;

// Area and centroidal moments of inertia of polygons (holes clockwise), y across, z up.
struct Polygon {
  double A = 0, Sy = 0, Sz = 0, Iyy = 0, Izz = 0;  // about the origin
  void add(const std::vector<double> &yz) {
    std::vector<double> y{0}, z{0};
    for (size_t i = 0; i + 1 < yz.size(); i += 2) y.push_back(yz[i]), z.push_back(yz[i + 1]);
    double ys, zs, w, a, sy, sz, iyy, izz, iyz, i1, i2;
    ASSERT_EQ(Polygonquerschnitt_berechnen(0, static_cast<int>(y.size()) - 1, y.data(), z.data(), &ys, &zs,
                                           &w, &a, &sy, &sz, &iyy, &izz, &iyz, &i1, &i2),
              1);
    A += a, Sy += sy, Sz += sz, Iyy += iyy, Izz += izz;
  }
  double Iy() const { return Iyy - Sz * Sz / A; }
  double Iz() const { return Izz - Sy * Sy / A; }
};

std::vector<double> Rechteck(double y0, double z0, double b, double h) {
  return {y0, z0, y0 + b, z0, y0 + b, z0 + h, y0, z0 + h};
}

std::vector<double> Rueckwaerts_Rechteck(double y0, double z0, double b, double h) {
  return {y0, z0, y0, z0 + h, y0 + b, z0 + h, y0 + b, z0};
}

// Regular octagon of corner radius R, corners on the axes turned by 22.5 degrees; clockwise for a hole.
std::vector<double> Achteck(double R, bool Loch) {
  std::vector<double> p;
  for (int k = 0; k < 8; ++k) {
    const double a = (Loch ? -1 : 1) * (pi / 8 + k * pi / 4);
    p.push_back(R * std::cos(a)), p.push_back(R * std::sin(a));
  }
  return p;
}

class Standardquerschnitte : public Kopflos {};

TEST_F(Standardquerschnitte, RectangleTorsionSeries) {
  EXPECT_EQ(It_Rechteck_berechnen(0, 5), 0);
  EXPECT_EQ(It_Rechteck_berechnen(1e-5, 1e-5), 0);
  EXPECT_EQ(It_Rechteck_berechnen(0.3, 0.7), It_Rechteck_berechnen(0.7, 0.3));
  // Square: 0.1406 a^4 (beta = 0.141 of the torsion tables); scales with the fourth power.
  EXPECT_NEAR(It_Rechteck_berechnen(1, 1), 0.14058, 1e-5);
  EXPECT_NEAR(It_Rechteck_berechnen(0.2, 0.2) / 0.0016, 0.14058, 1e-5);
  // Long strips approach s^3 l / 3 (1 - 0.630 s / l); the series stops early (B > 100)
  // on long strips, which costs less than 1e-4.
  for (double l : {5.0, 10.0, 20.0, 50.0}) {
    SCOPED_TRACE(l);
    EXPECT_NEAR(It_Rechteck_berechnen(1, l) / (l / 3 * (1 - 0.6302 / l)), 1, 1e-4);
  }
  EXPECT_NEAR(It_Rechteck_berechnen(1, 10), 3.123, 1e-3);
  // Beyond about 63.7 times the short side no series term is taken.
  EXPECT_DOUBLE_EQ(It_Rechteck_berechnen(0.01, 0.7), 0.01 * 0.01 * 0.01 * 0.7 / 3);
  // T of two rectangles.
  EXPECT_DOUBLE_EQ(It_Zweirechteck_berechnen(0.3, 0.8, 1.2, 0.2),
                   It_Rechteck_berechnen(1.2, 0.2) + It_Rechteck_berechnen(0.3, 0.6));
}

TEST_F(Standardquerschnitte, RectangleAndPlate) {
  const double b = 0.3, h = 0.5;
  const auto rq = Rechteckwerte_berechnen(b, h, 0);
  EXPECT_DOUBLE_EQ(rq.A, b * h);
  EXPECT_NEAR(rq.Iy, b * h * h * h / 12, 1e-15);
  EXPECT_NEAR(rq.Iz, h * b * b * b / 12, 1e-15);
  EXPECT_DOUBLE_EQ(rq.Ay, b * h / 1.2);
  EXPECT_DOUBLE_EQ(rq.Az, b * h / 1.2);
  EXPECT_DOUBLE_EQ(rq.It, It_Rechteck_berechnen(b, h));
  EXPECT_DOUBLE_EQ(Rechteckwerte_berechnen(b, h, 1).Az, b * h);  // "SQ": the full area carries shear
}

TEST_F(Standardquerschnitte, TubeAndSolidCircle) {
  struct Fall {
    double d, t;
  } Faelle[] = {{0.2, 0.1}, {0.2, 0.01}, {0.5, 0.05}, {0.1, 0.002}};
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.t);
    double A, As, I, W, S, It, Wt;
    ASSERT_EQ(Rohrquerschnitt_berechnen(f.d, f.t, &A, &As, &I, &W, &S, &It, &Wt), 1);
    const double ra = f.d / 2, ri = ra - f.t;
    EXPECT_NEAR(A, pi * (ra * ra - ri * ri), 1e-12);
    EXPECT_NEAR(I, pi / 4 * (std::pow(ra, 4) - std::pow(ri, 4)), 1e-14);
    EXPECT_NEAR(It, pi / 2 * (std::pow(ra, 4) - std::pow(ri, 4)), 1e-14);  // polar moment
    EXPECT_NEAR(W, I / ra, 1e-12);
    EXPECT_NEAR(Wt, 2 * I / ra, 1e-12);
    EXPECT_NEAR(S, 2.0 / 3 * (ra * ra * ra - ri * ri * ri), 1e-14);  // half ring: 2 r^3 / 3
    EXPECT_DOUBLE_EQ(As, A / 1.185);
  }
  // Thin tube: Bredt, 2 pi rm^3 t.
  double A, As, I, W, S, It, Wt;
  Rohrquerschnitt_berechnen(0.1, 0.002, &A, &As, &I, &W, &S, &It, &Wt);
  EXPECT_NEAR(It / (2 * pi * std::pow(0.049, 3) * 0.002), 1, 1e-3);
  // A wall beyond the axis is the solid bar, not a bar with a phantom hole.
  double A2, I2;
  Rohrquerschnitt_berechnen(0.2, 0.15, &A2, &As, &I2, &W, &S, &It, &Wt);
  EXPECT_NEAR(A2, pi * 0.01, 1e-14);
  EXPECT_NEAR(I2, pi * 0.0016 / 64, 1e-15);
  Rohrquerschnitt_berechnen(0, 0, &A, &As, &I, &W, &S, &It, &Wt);
  EXPECT_EQ(W, 0);
}

TEST_F(Standardquerschnitte, BoxAgainstHollowRectangleAndBredt) {
  struct Fall {
    double b, h, t, g;
  } Faelle[] = {
      {0.2, 0.2, 0.025, 0.95},  // both sides at most 9.95 t: thick wall
      {0.2, 0.3, 0.025, 1.0},  {0.2, 0.2, 0.01, 1.0}, {0.4, 0.6, 0.008, 1.0}, {0.1, 0.05, 0.011, 0.95},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.t);
    double A, Ay, Az, Iy, Iz, It, Wy, Wz, Wt;
    ASSERT_EQ(Kastenquerschnitt_berechnen(f.b, f.h, f.t, &A, &Ay, &Az, &Iy, &Iz, &It, &Wy, &Wz, &Wt), 1);
    Polygon p;
    p.add(Rechteck(0, 0, f.b, f.h));
    p.add(Rueckwaerts_Rechteck(f.t, f.t, f.b - 2 * f.t, f.h - 2 * f.t));
    EXPECT_NEAR(A, f.g * p.A, 1e-12);
    EXPECT_NEAR(Iy, f.g * p.Iy(), 1e-14);
    EXPECT_NEAR(Iz, f.g * p.Iz(), 1e-14);
    EXPECT_NEAR(Wy, 2 * Iy / f.h, 1e-12);
    EXPECT_NEAR(Wz, 2 * Iz / f.b, 1e-12);
    EXPECT_DOUBLE_EQ(Ay, 2 * f.b * f.t);
    EXPECT_DOUBLE_EQ(Az, 2 * f.h * f.t);
    // Bredt: It = 4 Am^2 / (perimeter / t), Wt = 2 Am t on the wall's centre line.
    const double Am = (f.b - f.t) * (f.h - f.t), U = 2 * (f.b - f.t) + 2 * (f.h - f.t);
    EXPECT_NEAR(It, 4 * Am * Am * f.t / U, 1e-14);
    EXPECT_NEAR(Wt, 2 * Am * f.t, 1e-14);
  }
  // A wall of half the side or more is the solid rectangle.
  double A, Ay, Az, Iy, Iz, It, Wy, Wz, Wt;
  Kastenquerschnitt_berechnen(0.2, 0.3, 0.16, &A, &Ay, &Az, &Iy, &Iz, &It, &Wy, &Wz, &Wt);
  EXPECT_NEAR(A, 0.95 * 0.06, 1e-14);
  EXPECT_NEAR(Iy, 0.95 * 0.2 * 0.027 / 12, 1e-15);
}

TEST_F(Standardquerschnitte, OctagonAgainstPolygon) {
  const double c8 = std::cos(pi / 8);
  struct Fall {
    double a, t;
  } Faelle[] = {{0.2, 0.01}, {0.2, 0.05}, {0.1, 0.1}, {0.3, 0.02}};
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.t);
    double A, Ay, Az, Iy, Iz, It, W;
    ASSERT_EQ(Achteckquerschnitt_berechnen(f.a, f.t, 0.7, &A, &Ay, &Az, &Iy, &Iz, &It, &W), 1);
    const double ro = f.a + f.t / (2 * c8), ri = f.a - f.t / (2 * c8);
    Polygon p;
    p.add(Achteck(ro, false));
    p.add(Achteck(ri, true));
    EXPECT_NEAR(A / p.A, 1, 2e-4);  // the routine takes 2.828 for 2 sqrt 2
    EXPECT_NEAR(Iy / p.Iy(), 1, 1e-12);
    EXPECT_NEAR(Iz / p.Iz(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(Ay, A / 2);
    EXPECT_NEAR(W, Iy / ro, 1e-15);
    // Never stiffer in torsion than the polar moment allows.
    EXPECT_LT(It, Iy + Iz);
    if (f.t <= ro / 10) {
      // Thin wall: Bredt on the centre line, 4 Am^2 t / perimeter.
      const double hm = f.a * c8, Am = 8 * hm * hm * std::tan(pi / 8), U = 16 * hm * std::tan(pi / 8);
      EXPECT_NEAR(It / (4 * Am * Am * f.t / U), 1, 1e-12);
    }
  }
  // Solid octagon (wall up to the centre): between the inscribed circle's polar
  // moment and its own polar moment.
  const double h = 0.1;  // half the width across flats
  const double a = h / 2 / c8;
  double A, Ay, Az, Iy, Iz, It, W;
  Achteckquerschnitt_berechnen(a, h, 0, &A, &Ay, &Az, &Iy, &Iz, &It, &W);
  EXPECT_GT(It, pi / 2 * std::pow(h, 4));
  EXPECT_LT(It, 0.99 * (Iy + Iz));
  EXPECT_NEAR(A, 8 * h * h * std::tan(pi / 8), 2e-4 * A);
}

TEST_F(Standardquerschnitte, TrapezoidAgainstPolygonAndLimits) {
  struct Fall {
    double a, b, c;
  } Faelle[] = {{0.2, 0.4, 0.5}, {0.4, 0.2, 0.5}, {0.3, 0.3, 0.6},
                {0.0, 0.6, 0.9}, {0.6, 0.0, 0.3}, {0.1, 1.0, 0.2}};
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.a);
    SCOPED_TRACE(f.b);
    double A, Ay, Az, Iy, Iz, It;
    ASSERT_EQ(Trapezquerschnitt_berechnen(f.a, f.b, f.c, &A, &Ay, &Az, &Iy, &Iz, &It), 1);
    // Side a on z = 0, side b on z = c, symmetric about y = 0.
    Polygon p;
    p.add({-f.a / 2, 0, f.a / 2, 0, f.b / 2, f.c, -f.b / 2, f.c});
    EXPECT_NEAR(A, p.A, 1e-14);
    EXPECT_NEAR(Iy, p.Iy(), 1e-14);
    EXPECT_NEAR(Iz, p.Iz(), 1e-14);
    EXPECT_DOUBLE_EQ(Ay, 5.0 / 6 * A);
    EXPECT_DOUBLE_EQ(It, It_Rechteck_berechnen((f.a + f.b) / 2, f.c));
  }
  double A, Ay, Az, Iy, Iz, It;
  // a = b: the rectangle.
  Trapezquerschnitt_berechnen(0.3, 0.3, 0.6, &A, &Ay, &Az, &Iy, &Iz, &It);
  EXPECT_NEAR(A, 0.18, 1e-15);
  EXPECT_NEAR(Iy, 0.3 * 0.216 / 12, 1e-15);
  EXPECT_NEAR(Iz, 0.6 * 0.027 / 12, 1e-15);
  // a = 0: the triangle of base k and height c, Iz = c k^3 / 48, Iy = k c^3 / 36.
  Trapezquerschnitt_berechnen(0, 0.6, 0.9, &A, &Ay, &Az, &Iy, &Iz, &It);
  EXPECT_NEAR(Iz, 0.9 * 0.216 / 48, 1e-15);
  EXPECT_NEAR(Iy, 0.6 * 0.729 / 36, 1e-15);
  // A missing height: zeros, no NaN.
  Trapezquerschnitt_berechnen(0.3, 0.5, 0, &A, &Ay, &Az, &Iy, &Iz, &It);
  EXPECT_EQ(A, 0);
  EXPECT_EQ(Iy, 0);
  EXPECT_EQ(Iz, 0);
}

TEST_F(Standardquerschnitte, TBeamAndPlateGirderAgainstPolygon) {
  {
    // T-beam: web 0.3 wide over 0.8, flange 1.2 x 0.2 at the top.
    const double b0 = 0.3, h = 0.8, b = 1.2, t = 0.2;
    const auto q = Plattenbalken_berechnen(b0, h, b, t);
    Polygon p;
    p.add(Rechteck(-b0 / 2, 0, b0, h - t));
    p.add(Rechteck(-b / 2, h - t, b, t));
    EXPECT_NEAR(q.A, p.A, 1e-14);
    EXPECT_NEAR(q.Iy, p.Iy(), 1e-14);
    EXPECT_NEAR(q.Iz, p.Iz(), 1e-14);
    EXPECT_DOUBLE_EQ(q.It, It_Zweirechteck_berechnen(b0, h, b, t));
    EXPECT_DOUBLE_EQ(q.Ay, b * t / 1.2);
    EXPECT_DOUBLE_EQ(q.Az, b0 * h);
    // Without an outstand it is the rectangle.
    const auto r = Plattenbalken_berechnen(0.3, 0.8, 0.3, 0.2);
    EXPECT_NEAR(r.Iy, 0.3 * 0.512 / 12, 1e-15);
  }
  struct Fall {
    double w1, t1, w2, t2, w3, t3;
  } Faelle[] = {
      {0.3, 0.02, 0.01, 0.5, 0.3, 0.02}, {0.2, 0.015, 0.008, 0.6, 0.4, 0.03}, {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}};
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.w3);
    const auto q = Blechtraeger_berechnen(f.w1, f.t1, f.w2, f.t2, f.w3, f.t3);
    Polygon p;
    p.add(Rechteck(-f.w3 / 2, 0, f.w3, f.t3));
    p.add(Rechteck(-f.w2 / 2, f.t3, f.w2, f.t2));
    p.add(Rechteck(-f.w1 / 2, f.t3 + f.t2, f.w1, f.t1));
    EXPECT_NEAR(q.A, p.A, 1e-14);
    EXPECT_NEAR(q.Iy / p.Iy(), 1, 1e-12);
    EXPECT_NEAR(q.Iz / p.Iz(), 1, 1e-12);
    EXPECT_DOUBLE_EQ(q.Az, f.w2 * f.t2);
    EXPECT_DOUBLE_EQ(q.Ay, (f.w1 * f.t1 + f.w3 * f.t3) / 1.2);
  }
  // A plate girder of no plates gives zeros.
  const auto n = Blechtraeger_berechnen(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(n.Iy, 0);
}

TEST_F(Standardquerschnitte, PartsOfRolledProfilesAndMean) {
  Profilsatz p;
  p.b = 190, p.t = 14.6, p.s = 9.4, p.h = 450, p.Iy = 33740, p.Iz = 1676;
  const auto fl = Flanschteil_berechnen(p);
  const double Af = 19 * 1.46;  // cm^2
  EXPECT_NEAR(fl.A, Af * 1e-4, 1e-12);
  EXPECT_NEAR(fl.Iz, 838e-8, 1e-14);
  EXPECT_NEAR(fl.Iy, (33740 - Af * 43.54 * 43.54 / 2) / 2 * 1e-8, 1e-14);
  EXPECT_NEAR(fl.It, It_Rechteck_berechnen(19, 1.46) * 1e-8, 1e-16);
  EXPECT_NEAR(fl.Ay, 5.0 / 6 * Af * 1e-4, 1e-12);
  const auto st = Stegteil_berechnen(p, 0.4);
  EXPECT_NEAR(st.A, 0.0094 * 0.4, 1e-15);
  EXPECT_NEAR(st.Iy, 0.0094 * 0.064 / 12, 1e-15);
  EXPECT_NEAR(st.It, It_Rechteck_berechnen(0.0094, 0.4) / 2, 1e-18);
  // Without a profile: flange width and thickness, web thickness and height from the line.
  const auto ff = Flanschteil_frei_berechnen(0.2, 0.02);
  EXPECT_NEAR(ff.A, 0.002, 1e-15);
  EXPECT_NEAR(ff.Iz, 0.02 * 0.008 / 24, 1e-15);
  const auto sf = Stegteil_frei_berechnen(0.01, 0.3);
  EXPECT_NEAR(sf.Iy, 0.01 * 0.027 / 12, 1e-15);
  EXPECT_NEAR(sf.It, 0.3 * 1e-6 / 3, 1e-15);
  EXPECT_NEAR(sf.Az, 5.0 / 6 * 0.003, 1e-15);
  // Mean of two sections, value by value.
  const auto m =
      Querschnittsmittel_bilden(Rechteckwerte_berechnen(0.2, 0.4, 0), Rechteckwerte_berechnen(0.2, 0.2, 0));
  EXPECT_NEAR(m.A, 0.06, 1e-15);
  EXPECT_NEAR(m.Iy, (0.2 * 0.064 + 0.2 * 0.008) / 24, 1e-15);
}

}  // namespace
