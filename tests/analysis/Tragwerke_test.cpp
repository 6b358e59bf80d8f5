// First-order results of small structures against closed-form values and equilibrium.
#include <cmath>

#include "dynamics/Zeitverlauf.h"

#include "Statiktest.h"

namespace {

constexpr double P = 10.0;   // kN
constexpr double q = 4.0;    // kN/m
constexpr double L = 6.0;    // m
constexpr double Iy = 1e-4;  // m⁴
constexpr double EI = E_Stahl * Iy;
// Without shear deformation a member keeps the shear stiffness 1e9 kN: the closed forms
// below carry its (tiny) shear term.
constexpr double GA = 1e9;

double Summe_Lager2() {
  double s = 0;
  for (int i = 1; i <= nLager; ++i) s += ErgLager2[i][1];
  return s;
}

Tragwerk Einfeldtraeger(Typ Art) {
  Tragwerk T;
  T.Art = Art;
  T.Knoten = {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  // Plane frame: H+V and V; grillage: w at both ends, torsion held at one.
  if (Art == Typ::Rost) T.Lager = {{3, 1}, {2, 3}};
  else T.Lager = {{3, 1}, {2, 3}};
  return T;
}

}  // namespace

// The plane frame and the grillage give the same beam numbers.
class Einfeldtraeger_test : public Statiktest, public ::testing::WithParamInterface<Typ> {};

TEST_P(Einfeldtraeger_test, MidspanLoadGivesDeflectionMomentAndReactions) {
  Tragwerk T = Einfeldtraeger(GetParam());
  T.Lasten = {{1, 2, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2), P * L * L * L / (48 * EI) + P * L / (4 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][1], P * L / 4, 1e-9);
  EXPECT_NEAR(ErgMLi[2][1], P * L / 4, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], P / 2, 1e-9);
  EXPECT_NEAR(ErgLager2[2][1], P / 2, 1e-9);
  EXPECT_NEAR(Summe_Lager2(), P, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], P, 1e-9);
}

TEST_P(Einfeldtraeger_test, UniformLoadGivesDeflectionAndMoment) {
  Tragwerk T = Einfeldtraeger(GetParam());
  T.Lasten = {{1, 7, 1, q}, {1, 7, 2, q}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2), 5 * q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][1], q * L * L / 8, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], q * L / 2, 1e-9);
  EXPECT_NEAR(Summe_Lager2(), q * L, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Typen, Einfeldtraeger_test, ::testing::Values(Typ::Rahmen, Typ::Rost));

TEST_F(Statiktest, CantileverTipLoad) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, 2, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2), P * L * L * L / (3 * EI) + P * L / GA, 1e-12);
  EXPECT_NEAR(ErgLager2[1][1], P, 1e-9);
  EXPECT_NEAR(std::abs(ErgLager3[1][1]), P * L, 1e-9);
  // Every free node is in balance.
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR((k == 1 ? KnotKraft1 : k == 2 ? KnotKraft2 : KnotKraft3)[2][1], 0, 1e-9);
}

TEST_F(Statiktest, VerticalCantileverCarriesAHorizontalLoad) {
  // The member points along +y: the load across it is a horizontal one.
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {0, L, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Lasten = {{1, 1, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 1), P * L * L * L / (3 * EI) + P * L / GA, 1e-12);
  EXPECT_NEAR(u(2, 2), 0, 1e-12);
  EXPECT_NEAR(ErgLager1[1][1], P, 1e-9);
  EXPECT_NEAR(ErgNLi[1][1], 0, 1e-9);
}

TEST_F(Statiktest, TriangularSpaceTrussByTheMethodOfJoints) {
  const double a = 2, h = 3, sin_a = h / std::sqrt(a * a + h * h);
  Tragwerk T;
  T.Art = Typ::Fachwerk;
  T.Knoten = {{0, 0, 0}, {2 * a, 0, 0}, {a, 0, h}};
  T.Staebe = {{1, 2}, {1, 3}, {2, 3}};
  T.Lager = {{7, 1}, {6, 2}, {2, 3}};
  T.Lasten = {{1, 3, 3, -P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(ErgNLi[1][1], P * a / (2 * h), 1e-9);
  EXPECT_NEAR(ErgNRe[1][1], P * a / (2 * h), 1e-9);
  EXPECT_NEAR(ErgNLi[2][1], -P / (2 * sin_a), 1e-9);
  EXPECT_NEAR(ErgNLi[3][1], -P / (2 * sin_a), 1e-9);
  // The truss reports the forces of the supports on the structure.
  EXPECT_NEAR(ErgLager3[1][1], P / 2, 1e-9);
  EXPECT_NEAR(ErgLager3[2][1], P / 2, 1e-9);
  EXPECT_NEAR(ErgSumme3[1], P, 1e-9);
  EXPECT_NEAR(ErgSumme1[1], 0, 1e-9);
  const double EA = E_Stahl * 1e-2;
  // Node 2 slides by the stretch of the bottom chord.
  EXPECT_NEAR(u(2, 1), P * a / (2 * h) * 2 * a / EA, 1e-12);
}

TEST_F(Statiktest, ProppedCantileverWithHinge) {
  // Cantilever 1-2 carries at its tip the hinged beam 2-3 under uniform load.
  const double a = 4, b = 5;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {a, 0, 0}, {a + b, 0, 0}};
  T.Staebe = {{1, 2}, {2, 3, 8}};
  T.Lager = {{7, 1}, {2, 3}};
  T.Lasten = {{1, 7, 2, q}};
  ASSERT_EQ(Rechnen(T), 0);
  const double R = q * b / 2;
  EXPECT_NEAR(ErgLager2[2][1], R, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], R, 1e-9);
  EXPECT_NEAR(std::abs(ErgLager3[1][1]), R * a, 1e-9);
  EXPECT_NEAR(ErgMLi[2][1], 0, 1e-9);
  EXPECT_NEAR(ErgMRe[1][1], 0, 1e-9);
  EXPECT_NEAR(u(2, 2), R * a * a * a / (3 * EI) + R * a / GA, 1e-12);
  EXPECT_NEAR(Summe_Lager2(), q * b, 1e-9);
}

TEST_F(Statiktest, SpringSupportDeflectsByForceOverStiffness) {
  const double k = 2500;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{3, 1}};
  T.Federn = {{'V', 2, k, M_PI / 2}};
  T.Lasten = {{1, 2, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 2), P / k, 1e-12);
  EXPECT_NEAR(ErgFeder2[1][1], P, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], 0, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], P, 1e-9);
}

TEST_F(Statiktest, SkewRollerTurnsTheLoadIntoTheBar) {
  // A pinned bar whose other end rolls on a plane turned by 30 degrees.
  const double al = 30 * M_PI / 180, EA = E_Stahl * 1e-2;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{3, 1}, {2, 2, 30}};
  T.Lasten = {{1, 2, 2, P}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(u(2, 1), -P * L * std::tan(al) / EA, 1e-12);
  EXPECT_NEAR(u(2, 2), P * L * std::pow(std::tan(al), 2) / EA, 1e-12);
  EXPECT_NEAR(ErgNLi[1][1], -P * std::tan(al), 1e-9);
  EXPECT_NEAR(ErgLager1[2][1], P * std::tan(al), 1e-9);
  EXPECT_NEAR(ErgLager2[2][1], P, 1e-9);
  EXPECT_NEAR(ErgSumme1[1], 0, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], P, 1e-9);
}

TEST_F(Statiktest, InclinedMemberKeepsEquilibrium) {
  // A bent frame with an inclined leg: the reactions balance the loads in every direction.
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {2, 3, 0}, {6, 3, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  T.Lager = {{7, 1}, {3, 3}};
  T.Lasten = {{1, 1, 2, P}, {1, 2, 2, 2 * P}, {1, 7, 2, q}, {1, 13, 1, P, 0, 1.5}};
  ASSERT_EQ(Rechnen(T), 0);
  // Loads in global components: member 1 runs at (2, 3)/sqrt(13), its load across.
  const double c = 2 / std::sqrt(13.0), s = 3 / std::sqrt(13.0);
  const double Fx = P + P * s, Fy = 2 * P + q * 4 + P * c;
  EXPECT_NEAR(ErgSumme1[1], Fx, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], Fy, 1e-9);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR((k == 1 ? KnotKraft1 : k == 2 ? KnotKraft2 : KnotKraft3)[2][1], 0, 1e-9);
}

TEST_F(Statiktest, LoadCasesOfOneSweepKeepTheirOwnColumns) {
  Tragwerk T = Einfeldtraeger(Typ::Rahmen);
  T.Faelle = 3;
  T.Lasten = {{1, 2, 2, P}, {2, 7, 1, q}, {2, 7, 2, q}, {3, 13, 1, P, 0, L / 4}};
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
  T.Lasten = {{1, 2, 3, P}};
  ASSERT_EQ(Rechnen(T), 0);
  const double w = P * b * b * b / (3 * EI) + P * a * a * a / (3 * EI) + P * b * b * a / GIt + P * (a + b) / GA;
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
  Tragwerk T = Einfeldtraeger(Typ::Rahmen);
  T.Faelle = 2;
  T.Lasten = {{1, 2, 2, P}, {2, 2, 2, 2 * P}};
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
