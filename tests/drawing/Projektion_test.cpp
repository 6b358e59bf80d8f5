// 3D projection: the six kinds, the transform, and the chaining of rotations.
#include "drawing/Projektion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Tests the path from a space point to the picture: Drehmatrix_aufstellen builds a rotation from
// three angles, Punkt_transformieren applies it and adds a shift, and Punkt_projizieren maps the
// result to u and v by the chosen kind. A table covers the kinds and their edge cases. The
// chaining tests check that Drehungen_verketten finds three angles equal to two rotations in a
// row, by comparing matrices instead of angles, since different angles can describe the same
// rotation.
struct Fall {
  const char *name;
  int Art;
  double x, y, z, d;
  // 0 means the point has no image; u and v are then not compared.
  int ergebnis;
  double u, v;
};

// Identity rotation in the 4 by 4 layout used here: element (r, s) with r and s from 1 to 3 sits
// at 4 * r + s, so the diagonal is 5, 10 and 15. Row 0 and column 0 stay unused.
const double E[16] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

class Projektionsarten : public ::testing::TestWithParam<Fall> {};

TEST_P(Projektionsarten, ProjectPoint) {
  const Fall &f = GetParam();
  // Values that no case expects, so an output left unwritten shows up.
  double u = -99, v = -99;
  EXPECT_EQ(Punkt_projizieren(f.x, f.y, f.z, E, 0, 0, 0, f.d, 0, f.Art, u, v), f.ergebnis) << f.name;
  if (f.ergebnis) {
    EXPECT_NEAR(u, f.u, 1e-12) << f.name;
    EXPECT_NEAR(v, f.v, 1e-12) << f.name;
  }
}

// The central kind scales by d / (d - z): z = 5 and d = 10 double the point, while d = 0 or z = d
// gives no image. The sphere turns an offset into an arc length, 10 * atan(1 / 10), and accepts a
// point at the eye. Cylinders 3 and 4 each keep one coordinate straight, v or u.
INSTANTIATE_TEST_SUITE_P(Drawing, Projektionsarten,
                         ::testing::Values(Fall{"central in plane", 0, 1, 2, 0, 10, 1, 1, 2},
                                           Fall{"central z=5", 0, 1, 2, 5, 10, 1, 2, 4},
                                           Fall{"central no eye", 0, 1, 2, 5, 0, 0, 0, 0},
                                           Fall{"central at the eye", 0, 1, 2, 10, 10, 0, 0, 0},
                                           Fall{"parallel ignores z, d", 1, 3, -4, 7, 0, 1, 3, -4},
                                           Fall{"sphere at origin", 2, 0, 0, 0, 10, 1, 0, 0},
                                           Fall{"sphere x", 2, 1, 0, 0, 10, 1, 10 * std::atan2(1.0, 10.0), 0},
                                           Fall{"sphere at the eye", 2, 0, 0, 10, 10, 1, 0, 0},
                                           Fall{"cylinder 3", 3, 0, 1, 0, 10, 1, 0, 1},
                                           Fall{"cylinder 4", 4, 1, 0, 0, 10, 1, 1, 0},
                                           Fall{"cylinder 5", 5, 10, 10, 0, 10, 1, 10 * M_PI / 4,
                                                10 * M_PI / 4},
                                           Fall{"kind 6", 6, 1, 1, 1, 10, 0, 0, 0}));

// Copies the used 3 by 3 part into zero-based form; the angles a, b and c turn about z, y and x.
void Matrix(double a, double b, double c, double M[3][3]) {
  double T[16] = {};
  Drehmatrix_aufstellen(a, b, c, T);
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 3; ++s) M[r][s] = T[4 * (r + 1) + s + 1];
}

}  // namespace

// Each call sets a single angle, so it fixes that angle's axis and turning sense, not the order of
// the product.
TEST(Projektion, RotationMatrixIsRzRyRx) {
  // Rz(90 deg) turns x into y; Ry(90 deg) turns z into x; Rx(90 deg) turns y into z.
  double M[3][3];
  Matrix(M_PI / 2, 0, 0, M);
  EXPECT_NEAR(M[1][0], 1, 1e-15);
  Matrix(0, M_PI / 2, 0, M);
  EXPECT_NEAR(M[0][2], 1, 1e-15);
  Matrix(0, 0, M_PI / 2, M);
  EXPECT_NEAR(M[2][1], 1, 1e-15);
}

TEST(Projektion, TransformRotatesThenShifts) {
  double T[16] = {};
  Drehmatrix_aufstellen(M_PI / 2, 0, 0, T);
  double X, Y, Z;
  // Turning gives (0, 1, 2) and the shift then (10, 21, 32). Shifting first would end at (-20, 11,
  // 32).
  Punkt_transformieren(1, 0, 2, T, 10, 20, 30, X, Y, Z);
  EXPECT_NEAR(X, 10, 1e-12);
  EXPECT_NEAR(Y, 21, 1e-12);
  EXPECT_NEAR(Z, 32, 1e-12);
  double u, v;
  ASSERT_EQ(Punkt_projizieren(1, 0, 2, T, 10, 20, 30, 0, 1, Projektion_parallel, u, v), 1);
  EXPECT_NEAR(u, 10, 1e-12);
  EXPECT_NEAR(v, 21, 1e-12);
  double pu, pv, qu, qv;
  // The length is measured in the picture: sqrt(3 * 3 + 4 * 4) = 5, with the z difference of 9
  // dropped.
  EXPECT_NEAR(
      Projektionslaenge_berechnen(0, 0, 0, 3, 4, 9, E, 0, 0, 0, 0, 0, Projektion_parallel, pu, pv, qu, qv), 5,
      1e-12);
  // With d = 0 the central kind has no image for either end, so the length is 0.
  EXPECT_EQ(
      Projektionslaenge_berechnen(0, 0, 0, 3, 4, 9, E, 0, 0, 0, 0, 0, Projektion_zentral, pu, pv, qu, qv), 0);
}

TEST(Projektion, ChainingEqualsTheProductOfRotations) {
  // The fixed seed keeps the cases the same from run to run.
  std::mt19937 zufall(4711);
  std::uniform_real_distribution<double> w(-M_PI, M_PI);
  struct Paar {
    double a, b, c, d, e, f;
  };
  std::vector<Paar> faelle = {{0, 0.2, 0, 0, 0.1, 0},
                              {0.1, 0, 0, 0.2, 0, 0},
                              {0, 0, 0.3, 0, 0.5, 0},
                              {0, 0.3, 0, 0.4, 0, -0.2},
                              {0, 0, 0, 0.3, 0.2, 0.1}};
  for (int k = 0; k < 200; ++k) {
    // The middle angle of each triple is halved to stay within 90 degrees either way.
    Paar p{w(zufall), w(zufall) / 2, w(zufall), w(zufall), w(zufall) / 2, w(zufall)};
    if (k % 4 == 1) p.a = 0;  // zero angles in each slot
    if (k % 4 == 2) p.c = 0, p.e = 0;
    if (k % 4 == 3) p.b = 0, p.d = 0;
    faelle.push_back(p);
  }
  for (const Paar &p : faelle) {
    double a, b, c;
    Drehungen_verketten(p.a, p.b, p.c, p.d, p.e, p.f, a, b, c);
    double T[16] = {}, R[16] = {};
    Drehmatrizen_multiplizieren(p.a, p.b, p.c, p.d, p.e, p.f, T);
    Drehmatrix_aufstellen(a, b, c, R);
    for (int r = 1; r <= 3; ++r)
      for (int s = 1; s <= 3; ++s)
        ASSERT_NEAR(R[4 * r + s], T[4 * r + s], 1e-12)
            << p.a << " " << p.b << " " << p.c << " / " << p.d << " " << p.e << " " << p.f;
  }
  double a, b, c;
  // Turns about the same axis simply add: 0.2 + 0.1 = 0.3.
  Drehungen_verketten(0, 0.2, 0, 0, 0.1, 0, a, b, c);
  EXPECT_NEAR(a, 0, 1e-15);
  EXPECT_NEAR(b, 0.3, 1e-15);
  EXPECT_NEAR(c, 0, 1e-15);
  Drehungen_verketten(0.1, 0, 0, 0.2, 0, 0, a, b, c);
  EXPECT_NEAR(a, 0.3, 1e-15);
  // Zero increment or zero current angles pass the other triple through.
  Drehungen_verketten(0, 0, 0, 0.4, -0.5, 0.6, a, b, c);
  // Compared exactly, because a triple passed through must not pick up rounding from sines and arc
  // functions.
  EXPECT_EQ(b, -0.5);
  Drehungen_verketten(0.4, -0.5, 0.6, 0, 0, 0, a, b, c);
  EXPECT_EQ(c, 0.6);
}

// Worked by hand: P = Rz(90 deg) Rx(90 deg); Rx turns y into z and Rz keeps z, so P y = z;
// P x = Rz x = y; P z = Rz(-y) = x. The other order would give P y = -x.
TEST(Projektion, ChainingMultipliesInTheWrittenOrder) {
  double a, b, c, M[3][3];
  // The first triple is the left factor. Angles of 90, 0 and 90 degrees describe this product.
  Drehungen_verketten(M_PI / 2, 0, 0, 0, 0, M_PI / 2, a, b, c);
  Matrix(a, b, c, M);
  const double Soll[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};  // columns: images of x, y, z
  for (int r = 0; r < 3; ++r)
    for (int s = 0; s < 3; ++s) EXPECT_NEAR(M[r][s], Soll[r][s], 1e-12) << r << " " << s;
}

TEST(Projektion, ChainingStraightUpKeepsTheRotation) {
  double a, b, c;
  // The y turns add up to 90 degrees, where a and c turn about the same line and only their
  // difference is fixed. Hence a and c are not checked singly.
  Drehungen_verketten(0.3, M_PI / 4, 0, 0, M_PI / 4, 0.1, a, b, c);
  // The sine is flat near 90 degrees, so rounding of 1e-16 in it can move the angle by about 1e-8;
  // 1e-12 would be too strict.
  EXPECT_NEAR(b, M_PI / 2, 1e-7);
  double T[16] = {}, R[16] = {};
  Drehmatrizen_multiplizieren(0.3, M_PI / 4, 0, 0, M_PI / 4, 0.1, T);
  Drehmatrix_aufstellen(a, b, c, R);
  for (int k : {5, 6, 7, 9, 10, 11, 13, 14, 15}) EXPECT_NEAR(R[k], T[k], 1e-7);
}
