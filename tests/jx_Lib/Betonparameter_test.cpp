// Concrete parameters of a strength class and the stresses of the three laws.
#include "jx_Lib/Betonparameter.h"

#include <cmath>
#include <ostream>
#include <string>

#include "support/Testumgebung.h"

namespace {

struct Klassenfall {
  int fck;
  double g;
  double Ecm, fcm, fcd, fctm;               // N/mm2
  double eps_c1, eps_c1u, eps_c2, eps_c2u;  // per mille
};

// Hand calculation, fcm = (fck + 8)/g, Ecm = 9500 fcm^(1/3)/g, fcd = 0.85 fck/g,
// fctm = 0.3 fck^(2/3) up to C50, else 2.12 ln(1 + fcm/10):
//  C12:      fcm = 20,   20^(1/3) = 2.714418, Ecm = 25786.97; fcd = 10.2;
//            fctm = 0.3 * 12^(2/3) = 0.3 * 5.241483 = 1.572445
//  C30:      fcm = 38,   38^(1/3) = 3.361975, Ecm = 31938.77; fcd = 25.5;
//            fctm = 0.3 * 30^(2/3) = 0.3 * 9.654894 = 2.896468
//  C30/1.5:  fcm = 25.33333, 25.33333^(1/3) = 2.936956, Ecm = 9500 * 2.936956 / 1.5 = 18600.72;
//            fcd = 25.5/1.5 = 17.0; fctm stays 2.896468 (not divided)
//  C50:      fcm = 58,   58^(1/3) = 3.870877, Ecm = 36773.33; fcd = 42.5;
//            fctm = 0.3 * 50^(2/3) = 0.3 * 13.572088 = 4.071626
//  C55:      fcm = 63,   63^(1/3) = 3.979057, Ecm = 37801.04; fcd = 46.75;
//            fctm = 2.12 ln(7.3) = 2.12 * 1.987874 = 4.214294
//  C100:     fcm = 108,  108^(1/3) = 4.762203, Ecm = 45240.93; fcd = 85.0;
//            fctm = 2.12 ln(11.8) = 2.12 * 2.468100 = 5.232371
const Klassenfall Klassen[] = {
    {12, 1.0, 25786.97, 20, 10.2, 1.572445, -1.8, -3.5, -2.0, -3.5},
    {30, 1.0, 31938.77, 38, 25.5, 2.896468, -2.3, -3.5, -2.0, -3.5},
    {30, 1.5, 18600.72, 25.333333, 17.0, 2.896468, -2.3, -3.5, -2.0, -3.5},
    {50, 1.0, 36773.33, 58, 42.5, 4.071626, -2.6, -3.5, -2.0, -3.5},
    {55, 1.0, 37801.04, 63, 46.75, 4.214294, -2.65, -3.4, -2.03, -3.1},
    {100, 1.0, 45240.93, 108, 85.0, 5.232371, -3.0, -3.0, -2.2, -2.2},
};

void PrintTo(const Klassenfall &k, std::ostream *os) { *os << "C" << k.fck << " / " << k.g; }

class Betonklasse : public ::testing::TestWithParam<Klassenfall> {};

TEST_P(Betonklasse, ValuesFromTheFormulas) {
  const auto &k = GetParam();
  Betonwerte b;
  ASSERT_EQ(b.setzen(k.fck, k.g), 1);
  EXPECT_EQ(b.fck, k.fck);
  EXPECT_NEAR(b.Ecm, k.Ecm, 0.01);
  EXPECT_NEAR(b.fcm, k.fcm, 1e-6);
  EXPECT_NEAR(b.fcd, k.fcd, 1e-12);
  EXPECT_NEAR(b.fctm, k.fctm, 1e-6);
  EXPECT_NEAR(b.fctk_005, 0.7 * k.fctm, 1e-6);
  EXPECT_NEAR(b.fctk_095, 1.3 * k.fctm, 1e-6);
  EXPECT_NEAR(b.eps_c1, k.eps_c1 / 1000, 1e-15);
  EXPECT_NEAR(b.eps_c1u, k.eps_c1u / 1000, 1e-15);
  EXPECT_NEAR(b.eps_c2, k.eps_c2 / 1000, 1e-15);
  EXPECT_NEAR(b.eps_c2u, k.eps_c2u / 1000, 1e-15);
  // The nonlinear law peaks at eps_c1 with -fcm: eta = 1 gives -fcm (k - 1)/(k - 1).
  EXPECT_NEAR(b.Spannung(b.eps_c1, 3), -b.fcm, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Beton, Betonklasse, ::testing::ValuesIn(Klassen), [](const auto &info) {
  return "C" + std::to_string(info.param.fck) + (info.param.g == 1 ? "" : "_geteilt");
});

class Beton : public Kopflos {};

TEST_F(Beton, StressesOfTheThreeLaws) {
  Betonwerte b;
  ASSERT_EQ(b.setzen(30, 1), 1);
  // Parabola-rectangle: e = -0.001 / -0.002 = 0.5, -25.5 * 0.5 * 1.5 = -19.125.
  EXPECT_NEAR(b.Spannung(-0.001, 2), -19.125, 1e-12);
  EXPECT_DOUBLE_EQ(b.Spannung(-0.002, 2), -25.5);
  EXPECT_DOUBLE_EQ(b.Spannung(-0.005, 2), -25.5);  // no cut-off at eps_c2u
  EXPECT_EQ(b.Spannung(0.001, 2), 0);
  EXPECT_EQ(b.Spannung(0, 1), 0);
  // Linear: 31938.77 * -0.001.
  EXPECT_NEAR(b.Spannung(-0.001, 1), -31.93877, 1e-5);
  // Nonlinear at -0.001: k = 1.1 * 0.0023 * 31938.77 / 38 = 2.126449, eta = 0.001/0.0023 = 0.434783;
  // -38 (2.126449 * 0.434783 - 0.189036) / (1 + 0.126449 * 0.434783) = -38 * 0.735508 / 1.054978 = -26.49276.
  EXPECT_NEAR(b.Spannung(-0.001, 3), -26.49276, 1e-4);
  for (int Gesetz : {0, 4, -1}) EXPECT_EQ(b.Spannung(-0.001, Gesetz), 0);
}

// An unknown class is refused and leaves no stale values behind.
TEST_F(Beton, UnknownClassIsRefused) {
  Betonwerte b;
  EXPECT_EQ(b.fcm, 0);  // a fresh record is empty
  EXPECT_EQ(b.eps_c1, 0);
  EXPECT_EQ(b.Spannung(-0.001, 2), 0);

  ASSERT_EQ(b.setzen(30, 1), 1);
  for (int Klasse : {15, 0, -30, 45 + 1, 110}) {
    EXPECT_EQ(b.setzen(Klasse, 1), 0) << Klasse;
    EXPECT_EQ(b.fck, 0);
    EXPECT_EQ(b.fcm, 0);
    EXPECT_EQ(b.eps_c1, 0);
    EXPECT_EQ(b.Spannung(-0.001, 3), 0);
  }
  EXPECT_EQ(b.setzen(30, 0), 0);  // divisor 0
  EXPECT_EQ(b.Ecm, 0);
  EXPECT_EQ(b.setzen(30, -1.5), 0);
  EXPECT_TRUE(dienste().Meldungen.empty());  // the caller reports
}

}  // namespace
