// Member value runs of plane members against beam formulas at the evaluation points:
// single columns, a combination, the deformed shape, bedding values and the max/min
// envelope of a two-span beam.
#include "pictures/Stabverlauf.h"

#include <cmath>

#include "Listenlauf.h"
#include "results/Aufpunkte.h"

namespace {

constexpr double EI = 28000.0;  // RQ 20/20 of S-235, kNm²
// Without shear deformation a member keeps the shear stiffness 1e9 kN; its tiny term is in
// the deflections below and shifts the redundant moments of the two-span beam by about 1e-5.
constexpr double GA = 1e9;
constexpr double Toleranz_statisch_unbestimmt = 1e-3;  // kNm

class Verlauf : public Listenlauf {
 protected:
  Stabverlauf V;
};

// Beam of 6 m on a hinge and a spring (c = 6000 kN/m) under q = 4 kN/m: statically
// determinate, M = qx(L - x)/2, V = q(L/2 - x); the spring end sinks d = qL/(2c).
constexpr double q = 4.0, L = 6.0, d = q * L / 2 / 6000.0;
double M_Feder(double x) { return q * x * (L - x) / 2; }
double V_Feder(double x) { return q * (L / 2 - x); }
double w_Feder(double x) {  // m, downward
  return d * x / L + q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI) + q * x * (L - x) / (2 * GA);
}

TEST_F(Verlauf, MomentAndShearFollowTheBeamAtEveryPoint) {
  Eingabe("liste_feder.txt");
  Rechnen();
  constexpr double s = 0.1;  // drawing length per kNm
  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_M, 0, 1, s, 0, 0, V), 1);
  const int n = 31;  // the smallest point spacing: 31 equal steps, no load points for a uniform load
  ASSERT_EQ(V.Anzahl, n + 1);
  for (int k = 1; k <= n; ++k) {
    const double x = V.Stellen[k];
    EXPECT_NEAR(x, (k - 1) * L / (n - 1), 1e-12);
    EXPECT_NEAR(V.Werte[k], M_Feder(x), 1e-6) << x;
    EXPECT_NEAR(V.xs[k], x, 1e-9);
    EXPECT_NEAR(V.ys[k], -M_Feder(x) * s, 1e-7);
  }
  // Framed by the member's nodes.
  EXPECT_DOUBLE_EQ(V.xs[0], 0.0);
  EXPECT_DOUBLE_EQ(V.xs[n + 1], L);
  EXPECT_DOUBLE_EQ(V.xs[n + 2], 0.0);

  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_Q, 0, 1, s, 0, 0, V), 1);
  for (int k = 1; k <= n; ++k) EXPECT_NEAR(V.Werte[k], V_Feder(V.Stellen[k]), 1e-6);
}

TEST_F(Verlauf, DeformedShapeInMillimetresAndCoarserSpacing) {
  Eingabe("liste_feder.txt");
  Rechnen();
  Kurvenpunkte = 1;
  constexpr double s = 0.5;  // drawing length per mm
  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_Biegelinie, 0, 1, s, 1.0, 2.0, V), 1);
  ASSERT_EQ(V.Anzahl, 21);
  for (int k = 1; k <= 21; ++k) {
    const double x = V.Stellen[k], w = w_Feder(x) * 1000;
    EXPECT_NEAR(V.Werte[k], w, 1e-6) << x;
    EXPECT_NEAR(V.ys[k], -2.0 - w * s, 1e-6) << x;  // drawn downward, shifted by d = 2
    EXPECT_NEAR(V.xs[k], x - 1.0, 1e-6) << x;
  }
  // Deflection run under the bedding switch: soil pressure w [m] · k_q.
  BettungQ[1] = 500;
  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_w, 0, 1, 1.0, 0, 0, V), 1);
  const std::vector<double> w_mm = V.Werte;
  q_Werte = 1;
  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_w, 0, 1, 1.0, 0, 0, V), 1);
  for (int k = 1; k <= 21; ++k) EXPECT_NEAR(V.Werte[k], w_mm[k] / 1000 * 500, 1e-12);
}

// Two spans of 4 m: g = 10 kN/m on both spans gives on span 1 M_g = 15x - 5x², p = 10 kN/m
// on span 1 alone M_p = 17.5x - 5x². Rules G 1 and P 2: max M = M_g + max(0, M_p),
// min M = M_g + min(0, M_p); the combination is 1.35 M_g + 1.5 M_p.
double M_g(double x) { return 15 * x - 5 * x * x; }
double M_p(double x) { return 17.5 * x - 5 * x * x; }

TEST_F(Verlauf, EnvelopeGivesMaxAndMinCurvesOfTheRules) {
  Eingabe("liste_zweifeld.txt");
  Rechnen();
  constexpr double s = 0.05;
  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_M, 1, 1, s, 0, 0, V), 1);
  const int n = 31;
  ASSERT_EQ(V.Anzahl, 2 * n + 3);
  for (int k = 1; k <= n; ++k) {
    const double x = V.Stellen[k];
    const double Max = M_g(x) + std::max(0.0, M_p(x)), Min = M_g(x) + std::min(0.0, M_p(x));
    EXPECT_NEAR(V.Werte[k], Max, Toleranz_statisch_unbestimmt) << x;
    EXPECT_NEAR(V.Werte[n + 2 + k], Min, Toleranz_statisch_unbestimmt) << x;
    EXPECT_DOUBLE_EQ(V.Stellen[n + 2 + k], x);
    EXPECT_NEAR(V.ys[k], -V.Werte[k] * s, 1e-12);
    EXPECT_NEAR(V.ys[n + 2 + k], -V.Werte[n + 2 + k] * s, 1e-12);
  }
  EXPECT_DOUBLE_EQ(V.xs[n + 1], 4.0);
  EXPECT_DOUBLE_EQ(V.xs[2 * n + 3], 4.0);
  EXPECT_DOUBLE_EQ(V.xs[n + 2], 0.0);

  ASSERT_EQ(Stabverlauf2D_berechnen(1, Verlauf_M, 0, 3, s, 0, 0, V), 1);
  for (int k = 1; k <= n; ++k) {
    const double x = V.Stellen[k];
    EXPECT_NEAR(V.Werte[k], 1.35 * M_g(x) + 1.5 * M_p(x), Toleranz_statisch_unbestimmt) << x;
  }
}

TEST_F(Verlauf, NoRunForATrussOrAMemberWithoutLength) {
  Eingabe("liste_feder.txt");
  Rechnen();
  StabLaenge[1] = 0;
  EXPECT_EQ(Stabverlauf2D_berechnen(1, Verlauf_M, 0, 1, 1, 0, 0, V), 0);
  EXPECT_EQ(V.Anzahl, 0);
  StabLaenge[1] = L;
  isORVO = 0;
  isFAWE = 1;
  EXPECT_EQ(Stabverlauf2D_berechnen(1, Verlauf_M, 0, 1, 1, 0, 0, V), 0);
}

}  // namespace
