// Vectors of three and four components and the fixed-seed random directions.
#include "jx_Lib/Vektoren.h"

#include <cmath>
#include <numbers>

#include "jx_Lib/Zufall.h"
#include "support/Testumgebung.h"

namespace {

// Checks vector arithmetic against values worked out by hand, then the repeatability and range of
// the random directions. Whole three-component results go through one comparison with an absolute
// tolerance of 1e-15 per component. Four-component results are read by index and compared exactly,
// since the small integers, halves and quarters used here carry no rounding. The random test draws
// from global generator state, so it resets the generator before each of the two sequences it
// compares.
void Gleich(const Vektor3 &a, const Vektor3 &b) {
  EXPECT_NEAR(a.x, b.x, 1e-15);
  EXPECT_NEAR(a.y, b.y, 1e-15);
  EXPECT_NEAR(a.z, b.z, 1e-15);
}

class Vektoren : public Kopflos {
 protected:
  void TearDown() override {
    // Puts the generator back to its start, so that the draws of one test do not shift the
    // sequence the next one sees.
    Zufall_zuruecksetzen();
    Kopflos::TearDown();
  }
};

TEST_F(Vektoren, ArithmeticOfThreeComponents) {
  const Vektor3 a(1, 2, 3), b(4, -5, 6);
  Gleich(a + b, {5, -3, 9});
  Gleich(a - b, {-3, 7, -3});
  Gleich(-a, {-1, -2, -3});
  Gleich(2 * a, a * 2);
  Gleich(b / 2, {2, -2.5, 3});
  // c runs through (5,-3,9), (4,-5,6), (12,-15,18) and back to (4,-5,6), which is b.
  Vektor3 c = a;
  c += b;
  c -= a;
  c *= 3;
  c /= 3;
  Gleich(c, b);
  EXPECT_EQ(Skalarprodukt(a, b), 4 - 10 + 18);
  Gleich(Kreuzprodukt({1, 0, 0}, {0, 1, 0}), {0, 0, 1});
  Gleich(Kreuzprodukt(a, b), {2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4});
  EXPECT_EQ(Vektor3(2, 3, 6).Laenge(), 7);
  EXPECT_EQ(Vektor3(2, 3, 6).Laenge2(), 49);
  Gleich(normiert({0, 3, 4}), {0, 0.6, 0.8});
  Gleich(normiert({0, 0, 0}), {0, 0, 0});  // left unchanged
  Gleich(Maximum(a, b), {4, 2, 6});
  Gleich(Minimum(a, b), {1, -5, 3});
  Gleich(Interpolieren(a, b, 0.5), {2.5, -1.5, 4.5});
  Gleich(Quadrate(b), {16, 25, 36});
  // Plane z = 1 through three points, counter-clockwise seen from above.
  Gleich(Ebenennormale({0, 0, 1}, {2, 0, 1}, {0, 5, 1}), {0, 0, 1});
  EXPECT_NEAR(Winkel({1, 0, 0}, {1, 1, 0}), std::numbers::pi / 4, 1e-15);
  EXPECT_EQ(Winkel({1, 0, 0}, {2, 0, 0}), 0);
  EXPECT_EQ(Winkel({1, 0, 0}, {-3, 0, 0}), 0);  // |c| >= 1 gives 0
  EXPECT_EQ(Winkel({0, 0, 0}, {1, 0, 0}), 0);
  c.setzen(7, 8, 9);
  c.nullen();
  Gleich(c, {});
}

TEST_F(Vektoren, ArithmeticOfFourComponents) {
  const Vektor4 a(1, 2, 3, 4), b(4, 3, 2, 1);
  const Vektor4 s = a + b;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], 5);
  EXPECT_EQ(Skalarprodukt(a, b), 4 + 6 + 6 + 4);
  EXPECT_EQ((a - b)[0], -3);
  EXPECT_EQ((-a)[3], -4);
  EXPECT_EQ((2 * a)[1], 4);
  EXPECT_EQ((a / 2)[2], 1.5);
  EXPECT_EQ(Vektor4(1, 1, 1, 1).Laenge(), 2);
  EXPECT_EQ(normiert(Vektor4(0, 0, 0, 2))[3], 1);
  EXPECT_EQ(normiert(Vektor4())[0], 0);  // no division by zero
  EXPECT_EQ(Maximum(a, b)[0], 4);
  EXPECT_EQ(Minimum(a, b)[0], 1);
  // The weight belongs to the second vector: 1 + 0.25 * (4 - 1) = 1.75.
  EXPECT_EQ(Interpolieren(a, b, 0.25)[0], 1.75);
  Vektor4 c = a;
  c += b;
  c -= b;
  c *= 2;
  c /= 4;
  EXPECT_EQ(c[3], 2);
}

TEST_F(Vektoren, RandomDirectionsRepeat) {
  Zufall_zuruecksetzen();
  // The two declarators are evaluated left to right, which fixes the order of the draws; the
  // replay below must call the functions in that same order.
  const Vektor3 r1 = Zufallsrichtung(), r2 = Zufallsrichtung_normiert();
  Zufall_zuruecksetzen();
  Gleich(Zufallsrichtung(), r1);
  Gleich(Zufallsrichtung_normiert(), r2);
  EXPECT_NEAR(r2.Laenge(), 1, 1e-15);
  for (int i = 0; i < 1000; ++i) {
    const Vektor3 r = Zufallsrichtung();
    for (double k : {r.x, r.y, r.z}) {
      EXPECT_GE(k, -1);
      EXPECT_LE(k, 1);
    }
  }
  for (int i = 0; i < 1000; ++i) {
    const int z = Zufallszahl();
    ASSERT_GE(z, 0);
    ASSERT_LE(z, 32767);
  }
}

}  // namespace
