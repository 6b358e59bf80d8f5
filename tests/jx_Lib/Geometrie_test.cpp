// Plane geometry and polygon section values.
#include "jx_Lib/Geometrie.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "support/Testumgebung.h"

namespace {

constexpr double pi = std::numbers::pi;

struct Querschnitt {
  int Ergebnis;
  double ys = -7, zs = -7, Winkel = -7, A, Sy, Sz, Iyy0, Izz0, Iyz0, I1 = -7, I2 = -7;
  // Centroidal values recovered from the values about the origin.
  double Iy() const { return Iyy0 - A * zs * zs; }
  double Iz() const { return Izz0 - A * ys * ys; }
  double Iyz() const { return Iyz0 - A * ys * zs; }
};

Querschnitt Polygon(const std::vector<double> &yz) {
  std::vector<double> y{0}, z{0};
  for (size_t i = 0; i + 1 < yz.size(); i += 2) {
    y.push_back(yz[i]);
    z.push_back(yz[i + 1]);
  }
  Querschnitt q;
  q.Ergebnis =
      Polygonquerschnitt_berechnen(1, static_cast<int>(y.size()) - 1, y.data(), z.data(), &q.ys, &q.zs,
                                   &q.Winkel, &q.A, &q.Sy, &q.Sz, &q.Iyy0, &q.Izz0, &q.Iyz0, &q.I1, &q.I2);
  return q;
}

std::vector<double> Rueckwaerts(const std::vector<double> &yz) {
  std::vector<double> r;
  for (size_t i = yz.size(); i >= 2; i -= 2) {
    r.push_back(yz[i - 2]);
    r.push_back(yz[i - 1]);
  }
  return r;
}

class Geometrie : public Kopflos {};

TEST_F(Geometrie, RectangleAgainstClosedForm) {
  // b = 0.3 along y, h = 0.5 along z, lower left corner at (1, 2).
  const double b = 0.3, h = 0.5;
  const auto q = Polygon({1, 2, 1 + b, 2, 1 + b, 2 + h, 1, 2 + h});
  ASSERT_EQ(q.Ergebnis, 1);
  EXPECT_NEAR(q.A, b * h, 1e-15);
  EXPECT_NEAR(q.ys, 1 + b / 2, 1e-14);
  EXPECT_NEAR(q.zs, 2 + h / 2, 1e-14);
  EXPECT_NEAR(q.Sy, b * h * (1 + b / 2), 1e-14);
  EXPECT_NEAR(q.Iy(), b * h * h * h / 12, 1e-13);
  EXPECT_NEAR(q.Iz(), h * b * b * b / 12, 1e-13);
  EXPECT_NEAR(q.Iyz(), 0, 1e-13);
  EXPECT_NEAR(q.I1, b * h * h * h / 12, 1e-13);
  EXPECT_NEAR(q.I2, h * b * b * b / 12, 1e-13);
  EXPECT_EQ(q.Winkel, 0);

  // The same rectangle lying flat: I1 now belongs to z, so the axis turns by 90 degrees.
  const auto f = Polygon({0, 0, h, 0, h, b, 0, b});
  EXPECT_NEAR(f.I1, b * h * h * h / 12, 1e-13);
  EXPECT_NEAR(f.Winkel, pi / 2, 1e-15);

  // Square: no preferred axis, angle 0.
  EXPECT_EQ(Polygon({0, 0, 1, 0, 1, 1, 0, 1}).Winkel, 0);
}

TEST_F(Geometrie, LShapeAgainstTwoRectangles) {
  // Leg 1: 0..1 x 0..4, A1 = 4 at (0.5, 2), Iy1 = 1*4^3/12 = 16/3, Iz1 = 4*1^3/12 = 1/3.
  // Leg 2: 1..3 x 0..1, A2 = 2 at (2, 0.5),  Iy2 = 2*1^3/12 = 1/6,  Iz2 = 1*2^3/12 = 2/3.
  // A = 6, ys = (4*0.5 + 2*2)/6 = 1, zs = (4*2 + 2*0.5)/6 = 1.5.
  // Iy  = 16/3 + 4*0.5^2 + 1/6 + 2*1^2 = 8.5
  // Iz  = 1/3 + 4*0.5^2 + 2/3 + 2*1^2 = 4
  // Iyz = 4*(-0.5)*(0.5) + 2*(1)*(-1) = -3
  // m = 6.25, d = 2.25, r = sqrt(2.25^2 + 3^2) = 3.75: I1 = 10, I2 = 2.5;
  // tan 2a = 3/2.25 = 4/3, so tan a = 0.5.
  const std::vector<double> L{0, 0, 3, 0, 3, 1, 1, 1, 1, 4, 0, 4};
  const auto q = Polygon(L);
  ASSERT_EQ(q.Ergebnis, 1);
  EXPECT_NEAR(q.A, 6, 1e-14);
  EXPECT_NEAR(q.ys, 1, 1e-14);
  EXPECT_NEAR(q.zs, 1.5, 1e-14);
  EXPECT_NEAR(q.Iy(), 8.5, 1e-13);
  EXPECT_NEAR(q.Iz(), 4, 1e-13);
  EXPECT_NEAR(q.Iyz(), -3, 1e-13);
  EXPECT_NEAR(q.I1, 10, 1e-13);
  EXPECT_NEAR(q.I2, 2.5, 1e-13);
  EXPECT_NEAR(q.Winkel, std::atan(0.5), 1e-14);

  // Clockwise corners count negative (a hole), with the same centroid.
  const auto c = Polygon(Rueckwaerts(L));
  ASSERT_EQ(c.Ergebnis, 1);
  EXPECT_NEAR(c.A, -6, 1e-14);
  EXPECT_NEAR(c.ys, 1, 1e-14);
  EXPECT_NEAR(c.zs, 1.5, 1e-14);
  EXPECT_NEAR(c.Iyy0, -q.Iyy0, 1e-13);
  EXPECT_NEAR(c.Izz0, -q.Izz0, 1e-13);
  EXPECT_NEAR(c.Iyz0, -q.Iyz0, 1e-13);
}

TEST_F(Geometrie, DegeneratePolygonHasNoSection) {
  for (const auto &yz : {std::vector<double>{0, 0, 1, 1, 2, 2},
                         std::vector<double>{0.1, 0.7, 0.4, 1.3, 0.7, 1.9, 0.3, 1.1},  // collinear, inexact
                         std::vector<double>{1, 1, 2, 2}, std::vector<double>{}}) {
    const auto q = Polygon(yz);
    EXPECT_EQ(q.Ergebnis, 0);
    EXPECT_EQ(q.ys, -7);  // untouched
    EXPECT_EQ(q.I1, -7);
  }
}

TEST_F(Geometrie, TrianglesAndDistances) {
  EXPECT_DOUBLE_EQ(Dreiecksflaeche_berechnen(0, 0, 2, 0, 0, 3), 3);
  EXPECT_DOUBLE_EQ(Dreiecksflaeche_berechnen(0, 0, 0, 3, 2, 0), -3);

  // 3-4-5 triangle on the base 5: side 3 from the start, 4 from the end.
  double h = -1, a = -1;
  EXPECT_EQ(Dreieckspunkt_berechnen(1, 4, 3, 5, &h, &a), 1);
  EXPECT_NEAR(a, 1.8, 1e-15);
  EXPECT_NEAR(h, 2.4, 1e-15);
  EXPECT_EQ(Dreieckspunkt_berechnen(1, 1, 1, 5, &h, &a), 0);  // sides too short
  EXPECT_EQ(Dreieckspunkt_berechnen(1, 1, 1, 0, &h, &a), 0);
  EXPECT_EQ(Dreieckspunkt_berechnen(2, 4, 3, 5, &h, &a), 0);
  EXPECT_NEAR(h, 2.4, 1e-15);

  EXPECT_DOUBLE_EQ(Abstand_Punkt_Gerade(0, 0, 2, 0, 1, 3), 3);
  EXPECT_DOUBLE_EQ(Abstand_Punkt_Gerade(0, 0, 2, 0, 1, -3), -3);
  EXPECT_DOUBLE_EQ(Abstand_Punkt_Gerade(1, 1, 1, 1, 4, 5), 5);

  double d = 0;
  EXPECT_DOUBLE_EQ(Abstand_Punkt_Gerade3D(0, 0, 0, 5, 0, 0, 1, 2, 2, &d), std::sqrt(8.0));
  EXPECT_DOUBLE_EQ(d, std::sqrt(8.0));
  EXPECT_DOUBLE_EQ(Abstand_Punkt_Gerade3D(1, 1, 1, 1, 1, 1, 1, 4, 5, nullptr), 5);

  // Origin below the line y = 1 running in +x: distance 1 on the right.
  double L, hh, F;
  EXPECT_DOUBLE_EQ(Abstand_Ursprung_Gerade(0, 1, 1, 1, &L, &hh, &F), -1);
  EXPECT_DOUBLE_EQ(L, 1);
  EXPECT_DOUBLE_EQ(F, -0.5);
  // Line x + y = 2: distance sqrt(2), the same as the general point distance.
  EXPECT_NEAR(Abstand_Ursprung_Gerade(2, 0, 0, 2, &L, &hh, &F), std::sqrt(2.0), 1e-15);
  EXPECT_NEAR(hh, Abstand_Punkt_Gerade(2, 0, 0, 2, 0, 0), 1e-15);
  EXPECT_EQ(Abstand_Ursprung_Gerade(3, 3, 3, 3, &L, &hh, &F), 0);
  EXPECT_EQ(L, 0);

  double xf, yf;
  Lotfusspunkt_berechnen(0, 0, 4, 2, 1, 3, &xf, &yf);  // t = (4 + 6)/20 = 0.5
  EXPECT_DOUBLE_EQ(xf, 2);
  EXPECT_DOUBLE_EQ(yf, 1);
  Lotfusspunkt_berechnen(2, 2, 2, 2, 1, 3, &xf, &yf);
  EXPECT_DOUBLE_EQ(xf, 2);
  EXPECT_DOUBLE_EQ(yf, 2);

  double ux, uy, uz;
  EXPECT_DOUBLE_EQ(Einheitsvektor_bilden(1, 1, 1, 4, 5, 1, &ux, &uy, &uz), 5);
  EXPECT_DOUBLE_EQ(ux, 0.6);
  EXPECT_DOUBLE_EQ(uy, 0.8);
  EXPECT_EQ(Einheitsvektor_bilden(1, 1, 1, 1, 1, 1, &ux, &uy, &uz), 0);
  EXPECT_EQ(ux, 0);
  EXPECT_EQ(uy, 0);
  EXPECT_EQ(uz, 0);

  EXPECT_DOUBLE_EQ(Ueberlappung_berechnen(3, 1, 2, 5), 1);
  EXPECT_DOUBLE_EQ(Ueberlappung_berechnen(0, 1, 1, 2), 0);
  EXPECT_DOUBLE_EQ(Ueberlappung_berechnen(0, 10, 8, 20), 2);
  EXPECT_DOUBLE_EQ(Ueberlappung_berechnen(0, 1, 5, 6), 0);
  // Segment parts inside the box [0, 4] x [0, 2]: through, diagonal 3-4-5, end inside,
  // along an edge line outside, missing, and an empty box.
  EXPECT_DOUBLE_EQ(Strecke_im_Rechteck(-1, 1, 5, 1, 0, 4, 0, 2), 4);
  EXPECT_NEAR(Strecke_im_Rechteck(-3, -4, 3, 4, 0, 4, 0, 2), 2.5, 1e-12);
  EXPECT_DOUBLE_EQ(Strecke_im_Rechteck(2, 1, 2, 7, 0, 4, 0, 2), 1);
  EXPECT_DOUBLE_EQ(Strecke_im_Rechteck(-1, 3, 5, 3, 0, 4, 0, 2), 0);
  EXPECT_DOUBLE_EQ(Strecke_im_Rechteck(5, 0, 9, 2, 0, 4, 0, 2), 0);
  EXPECT_DOUBLE_EQ(Strecke_im_Rechteck(-1, 1, 5, 1, 0, 4, 2, 2), 0);
  EXPECT_DOUBLE_EQ(Betrag2(3, 4), 5);
  EXPECT_DOUBLE_EQ(Betrag3(2, 3, 6), 7);
}

TEST_F(Geometrie, Intersections) {
  double x = -9, y = -9, t = -9, u = -9;
  EXPECT_EQ(Geradenschnitt_berechnen(0, 0, 1, 0, 0, 1, 1, 1, &x, &y), 0);
  EXPECT_EQ(x, -9);
  // Lines beyond their given points still meet.
  EXPECT_EQ(Geradenschnitt_berechnen(0, 0, 1, 1, 4, 0, 3, 1, &x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 2);

  EXPECT_EQ(Streckenschnitt_berechnen(0, 0, 2, 2, 0, 2, 2, 0, &x, &y, &t, &u), 2);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_DOUBLE_EQ(y, 1);
  EXPECT_DOUBLE_EQ(t, 0.5);
  EXPECT_DOUBLE_EQ(u, 0.5);
  EXPECT_EQ(Streckenschnitt_berechnen(0, 0, 1, 1, 1, 1, 2, 0, &x, &y, &t, &u), 0);  // shared end
  EXPECT_EQ(Streckenschnitt_berechnen(0, 0, 1, 1, 4, 0, 3, 1, &x, &y, &t, &u), -1);
  EXPECT_EQ(Streckenschnitt_berechnen(0, 0, 1, 0, 0, 1, 1, 1, &x, &y, &t, &u), 0);  // parallel

  // Circle about (2, 3) with radius 5.
  double r, xm, ym;
  EXPECT_EQ(Kreis_durch_drei_Punkte(7, 3, 2, 8, -3, 3, &r, &xm, &ym), 1);
  EXPECT_NEAR(xm, 2, 1e-13);
  EXPECT_NEAR(ym, 3, 1e-13);
  EXPECT_NEAR(r, 5, 1e-13);
  EXPECT_EQ(Kreis_durch_drei_Punkte(0, 0, 1, 1, 2, 2, &r, &xm, &ym), 0);
}

TEST_F(Geometrie, AnglesAndPrincipalValues) {
  EXPECT_NEAR(Winkel_an_Punkt(1, 0, 0, 1, 0, 0), pi / 2, 1e-15);
  EXPECT_NEAR(Winkel_an_Punkt(0, 1, 1, 0, 0, 0), -pi / 2, 1e-15);
  EXPECT_NEAR(Winkel_an_Punkt(1, 0, -1, 1, 0, 0), 3 * pi / 4, 1e-15);
  EXPECT_EQ(Winkel_an_Punkt(1, 0, 2, 0, 0, 0), 0);

  double w = -1;
  EXPECT_NEAR(Winkel_zwischen_Vektoren(1, 0, 0, 0, 2, 0, &w), pi / 2, 1e-15);
  EXPECT_NEAR(Winkel_zwischen_Vektoren(1, 1, 0, -2, -2, 0, &w), pi, 1e-7);
  EXPECT_EQ(Winkel_zwischen_Vektoren(0, 0, 0, 1, 0, 0, &w), 0);
  EXPECT_EQ(w, 0);

  double s1, s2;
  Hauptspannungen_berechnen(0, 0, 1, &s1, &s2, &w);
  EXPECT_DOUBLE_EQ(s1, 1);
  EXPECT_DOUBLE_EQ(s2, -1);
  EXPECT_NEAR(w, 45, 1e-13);  // pure shear: principal axis at 45 degrees exactly
  Hauptspannungen_berechnen(2, 2, 0, &s1, &s2, &w);
  EXPECT_EQ(w, 0);
  // sx = 3, sy = 1, txy = 1: centre 2, radius sqrt(2), 2 w = 45 degrees.
  Hauptspannungen_berechnen(3, 1, 1, &s1, &s2, &w);
  EXPECT_DOUBLE_EQ(s1, 2 + std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(s2, 2 - std::sqrt(2.0));
  EXPECT_NEAR(w, 22.5, 1e-13);
}

TEST_F(Geometrie, Rotations) {
  double x, y;
  Punkt_drehen(1, 0, 10, 20, pi / 2, &x, &y);
  EXPECT_NEAR(x, 10, 1e-15);
  EXPECT_NEAR(y, 19, 1e-15);

  // In place: outputs are the inputs.
  x = 1, y = 2;
  Koordinaten_drehen(x, y, pi / 2, &x, &y);
  EXPECT_NEAR(x, 2, 1e-15);
  EXPECT_NEAR(y, -1, 1e-15);
  Koordinaten_drehen2(x, y, -pi / 2, &x, &y);
  EXPECT_NEAR(x, 1, 1e-15);
  EXPECT_NEAR(y, 2, 1e-15);

  std::vector<double> px{0, 1, 0}, py{0, 0, 1};
  Punkte_drehen(2, px.data(), py.data(), 0, 0, pi, px.data(), py.data());
  EXPECT_NEAR(px[1], -1, 1e-15);
  EXPECT_NEAR(py[2], -1, 1e-15);
  EXPECT_NEAR(px[2], 0, 1e-15);
}

TEST_F(Geometrie, BisectorPoint) {
  const double g = std::sqrt(2.0);
  double x, y;
  Winkelhalbierende_Punkt(0, 1, 0, 0, 1, 0, g, &x, &y);  // counter-clockwise: into the angle
  EXPECT_NEAR(x, 1, 1e-15);
  EXPECT_NEAR(y, 1, 1e-15);
  Winkelhalbierende_Punkt(1, 0, 0, 0, 0, 1, g, &x, &y);  // clockwise: away from it
  EXPECT_NEAR(x, -1, 1e-15);
  EXPECT_NEAR(y, -1, 1e-15);
  Winkelhalbierende_Punkt(-1, 0, 0, 0, 1, 0, 2, &x, &y);  // straight: on the left normal
  EXPECT_NEAR(x, 0, 1e-15);
  EXPECT_NEAR(y, 2, 1e-15);
}

}  // namespace
