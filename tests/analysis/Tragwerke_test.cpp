// First-order results of small structures against closed-form values and equilibrium.
#include <cmath>

#include "Statiktest.h"
#include "dynamics/Zeitverlauf.h"

namespace {

constexpr double P = 10.0;   // kN
constexpr double q = 4.0;    // kN/m
constexpr double L = 6.0;    // m
constexpr double Iy = 1e-4;  // m⁴
constexpr double EI = E_Stahl * Iy;
// Without shear deformation a member keeps the shear stiffness 1e9 kN: the closed forms
// below carry its (tiny) shear term.
constexpr double GA = 1e9;

// Simply supported plane-frame beam of two members.
Tragwerk Einfeldtraeger() {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  T.Lager = {{3, 1}, {2, 3}};
  return T;
}

}  // namespace

TEST_F(Statiktest, CantileverTipLoad) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2), P * L * L * L / (3 * EI) + P * L / GA, 1e-12);
  EXPECT_NEAR(ErgLager2[1][1], P, 1e-9);
  EXPECT_NEAR(std::abs(ErgLager3[1][1]), P * L, 1e-9);
  // Every free node is in balance.
  for (int k = 1; k <= 3; ++k)
    EXPECT_NEAR((k == 1 ? KnotKraft1 : k == 2 ? KnotKraft2 : KnotKraft3)[2][1], 0, 1e-9);
}

TEST_F(Statiktest, VerticalCantileverCarriesAHorizontalLoad) {
  // The member points along +y: the load across it is a horizontal one.
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {0, L, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, Lasttyp_Knotenlast1, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 1), P * L * L * L / (3 * EI) + P * L / GA, 1e-12);
  EXPECT_NEAR(u(2, 2), 0, 1e-12);
  EXPECT_NEAR(ErgLager1[1][1], P, 1e-9);
  EXPECT_NEAR(ErgNLi[1][1], 0, 1e-9);
}

TEST_F(Statiktest, SpringSupportDeflectsByForceOverStiffness) {
  const double k = 2500;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{3, 1}};
  T.Federn = {{'V', 2, k, M_PI / 2}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2), P / k, 1e-12);
  EXPECT_NEAR(ErgFeder2[1][1], P, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], 0, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], P, 1e-9);
}

TEST_F(Statiktest, InclinedMemberKeepsEquilibrium) {
  // A bent frame with an inclined leg: the reactions balance the loads in every direction.
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {2, 3, 0}, {6, 3, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  T.Lager = {{7, 1}, {3, 3}};
  T.Lasten = {{1, Lasttyp_Knotenlast1, 2, P},
              {1, Lasttyp_Knotenlast2, 2, 2 * P},
              {1, Lasttyp_Gleichlast_quer, 2, q},
              {1, Lasttyp_Einzellast_quer, 1, P, 0, 1.5}};
  ASSERT_EQ(Rechnen(T), 0);
  // Loads in global components: member 1 runs at (2, 3)/sqrt(13), its load across.
  const double c = 2 / std::sqrt(13.0), s = 3 / std::sqrt(13.0);
  const double Fx = P + P * s, Fy = 2 * P + q * 4 + P * c;
  EXPECT_NEAR(ErgSumme1[1], Fx, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], Fy, 1e-9);
  for (int k = 1; k <= 3; ++k)
    EXPECT_NEAR((k == 1 ? KnotKraft1 : k == 2 ? KnotKraft2 : KnotKraft3)[2][1], 0, 1e-9);
}

TEST_F(Statiktest, LoadCasesOfOneSweepKeepTheirOwnColumns) {
  Tragwerk T = Einfeldtraeger();
  T.Faelle = 3;
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, P},
              {2, Lasttyp_Gleichlast_quer, 1, q},
              {2, Lasttyp_Gleichlast_quer, 2, q},
              {3, Lasttyp_Einzellast_quer, 1, P, 0, L / 4}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2, 1), P * L * L * L / (48 * EI) + P * L / (4 * GA), 1e-12);
  EXPECT_NEAR(u(2, 2, 2), 5 * q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][1], P * L / 4, 1e-9);
  EXPECT_NEAR(ErgMRe[1][2], q * L * L / 8, 1e-9);
  // Case 3: P at a quarter of the span: left reaction 3P/4; midspan moment 3P/4 L/2 - P L/4.
  EXPECT_NEAR(ErgLager2[1][3], 3 * P / 4, 1e-9);
  EXPECT_NEAR(ErgMRe[1][3], 3 * P / 4 * L / 2 - P * L / 4, 1e-9);
  EXPECT_NEAR(ErgSumme2[3], P, 1e-9);
}

TEST_F(Statiktest, BentGrillageCantileverTwistsItsFirstLeg) {
  // Leg 1-2 along x, leg 2-3 along y, node 1 clamped; P at node 3 twists leg 1 by P b.
  const double a = 4, b = 3, GIt = G_Stahl * 1e-5;
  Tragwerk T;
  T.Art = Typ::Rost;
  T.Knoten = {{0, 0, 0}, {a, 0, 0}, {a, b, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 3, P}};
  ASSERT_EQ(Rechnen(T), 0);
  const double w =
      P * b * b * b / (3 * EI) + P * a * a * a / (3 * EI) + P * b * b * a / GIt + P * (a + b) / GA;
  EXPECT_NEAR(u(3, 2), w, 1e-12);
  EXPECT_NEAR(std::abs(ErgNLi[1][1]), P * b, 1e-9);
  EXPECT_NEAR(std::abs(ErgMLi[1][1]), P * a, 1e-9);
  EXPECT_NEAR(ErgNLi[2][1], 0, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], P, 1e-9);
  EXPECT_NEAR(std::abs(ErgLager1[1][1]), P * b, 1e-9);
  EXPECT_NEAR(std::abs(ErgLager3[1][1]), P * a, 1e-9);
  for (int n : {2, 3})
    for (double **K : {KnotKraft1, KnotKraft2, KnotKraft3}) EXPECT_NEAR(K[n][1], 0, 1e-9);
}

TEST_F(Statiktest, DynamicPassRecomputesOnlyTheDynamicCases) {
  Tragwerk T = Einfeldtraeger();
  T.Faelle = 2;
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, P}, {2, Lasttyp_Knotenlast2, 2, 2 * P}};
  ASSERT_EQ(Rechnen(T), 0);
  const double M2 = ErgMRe[1][2];
  ErgMRe[1][1] = -7;
  ErgMRe[1][2] = -7;
  Dyn_Lasten = 1;
  LaFaDyn[1][2] = 1;
  LaFaDyn[4][2] = 1;
  EXPECT_EQ(Ergebnisse_berechnen(), 1);
  Dyn_Lasten = 0;
  EXPECT_EQ(ErgMRe[1][1], -7);
  EXPECT_NEAR(ErgMRe[1][2], M2, 1e-9);
  EXPECT_NEAR(M2, 2 * P * L / 4, 1e-9);
}
