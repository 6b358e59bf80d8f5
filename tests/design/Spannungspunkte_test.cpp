// Stress points of the standard shapes against closed-form section formulas.
#include "design/Spannungspunkte.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/Material.h"
#include "model/Profiltabellen.h"
#include "support/Testumgebung.h"

namespace {

Materialsatz Material(int Nr) {
  Materialsatz M;
  EXPECT_EQ(Material_holen(Nr, M), 1);
  return M;
}

Schnittkraefte6 Kraefte(double N, double Vy, double Vz, double My, double Mz, double Mt) {
  Schnittkraefte6 F;
  F.N = N, F.Vy = Vy, F.Vz = Vz, F.My = My, F.Mz = Mz, F.Mt = Mt;
  return F;
}

const double fyd = 240 / 1.1, tRd = fyd / std::sqrt(3.0);  // S-235

TEST(Spannungspunkte, RectangleBendingShearAndEquivalentStress) {
  const Materialsatz S235 = Material(1);
  struct Fall {
    const char *Name;
    double b, h, k;
    Schnittkraefte6 F;
    double sig_D, sig_Z, tau, sig_V, Ausn;
  };
  // b x h = 0.2 x 0.4: W = 0.2 * 0.4² / 6 = 5.333e-3 m³, A = 0.08 m².
  // 0.1 x 0.1 under N 1500 kN and Vz 533.3 kN: sigma 150, tau 1.5 * 0.5333 / 0.01 = 80,
  // both beyond half their strength: sigma_v = sqrt(150² + 3 * 80²) = 204.2.
  // Under 654.5 kN (sigma 0.6 fyd) and 335.9 kN (tau 0.4 tau_Rd) no equivalent stress.
  const Fall Faelle[] = {
      {"My", 0.2, 0.4, 1.5, Kraefte(0, 0, 0, 50, 0, 0), -9.375, 9.375, 0, 0, 9.375 / fyd},
      {"Vz parabolic", 0.2, 0.4, 1.5, Kraefte(0, 0, 100, 0, 0, 0), 0, 0, 1.875, 0, 1.875 / tRd},
      {"Vz uniform", 0.2, 0.4, 1.0, Kraefte(0, 0, 100, 0, 0, 0), 0, 0, 1.25, 0, 1.25 / tRd},
      // My and Mz: the corner with both tensions, 9.375 + 0.05 / (0.4 * 0.2² / 6) = 28.125.
      {"My+Mz corner", 0.2, 0.4, 1.5, Kraefte(0, 0, 0, 50, 50, 0), -28.125, 28.125, 0, 0, 28.125 / fyd},
      {"N+Vz equivalent", 0.1, 0.1, 1.5, Kraefte(1500, 0, 533.333, 0, 0, 0), 150, 150, 80,
       std::sqrt(150.0 * 150 + 3 * 80 * 80), std::sqrt(150.0 * 150 + 3 * 80 * 80) / fyd},
      {"below both halves", 0.1, 0.1, 1.5, Kraefte(0.6 * fyd * 10, 0, 0.4 * tRd * 10 / 1.5, 0, 0, 0),
       0.6 * fyd, 0.6 * fyd, 0.4 * tRd, 0, 0.6},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Name);
    Nachweiswerte W;
    Nachweisstellen P{};
    ASSERT_EQ(Spannungspunkte_Rechteck_berechnen(S235, f.b, f.h, f.k, f.F, P, W), 1);
    EXPECT_NEAR(W.sig_D, f.sig_D, 1e-6);
    EXPECT_NEAR(W.sig_Z, f.sig_Z, 1e-6);
    EXPECT_NEAR(W.tau, f.tau, 1e-3);
    EXPECT_NEAR(W.sig_V, f.sig_V, 1e-2);
    EXPECT_NEAR(W.Ausnutzung, f.Ausn, 1e-5);
  }
}

TEST(Spannungspunkte, SaintVenantTorsionOfRectangles) {
  // Square: It = 0.1406 a⁴, tau_max = T / (0.2082 a³); 1:2: It = 0.2287 c a³ and
  // tau = T / (0.2459 c a²) at the long edges (c = 2a the long side).
  const double a = 0.3, T = 0.01;
  double It = 0, ta = 0, tb = 0;
  ASSERT_EQ(Torsion_Rechteck_berechnen(a, a, T, &It, &ta, &tb), 1);
  EXPECT_NEAR(It / std::pow(a, 4), 0.1406, 2e-4);
  EXPECT_NEAR(ta, T / (0.2082 * a * a * a), 0.002 * ta);
  EXPECT_NEAR(tb, ta, 0.002 * ta);
  const double c = 2 * a;
  ASSERT_EQ(Torsion_Rechteck_berechnen(a, c, T, &It, &ta, &tb), 1);
  EXPECT_NEAR(It / (c * a * a * a), 0.2287, 2e-4);
  EXPECT_NEAR(tb, T / (0.2459 * c * a * a), 0.002 * tb);  // edges of length c
  EXPECT_LT(ta, tb);
  EXPECT_EQ(Torsion_Rechteck_berechnen(0, c, T, &It, &ta, &tb), 0);
  EXPECT_EQ(It + ta + tb, 0.0);
}

TEST(Spannungspunkte, TubeAndPlateGirderByClosedForms) {
  const Materialsatz S235 = Material(1);
  Nachweiswerte W;
  Nachweisstellen P{};
  // Tube D 0.2, t 0.01: A = pi (0.2² - 0.18²) / 4 = 5.969e-3 m², I = pi (0.2⁴ - 0.18⁴) / 64
  // = 2.7010e-5 m⁴: N 100 kN and My 10 kNm give 16.75 +- 0.01 * 0.1 / 2.701e-5 = 37.02.
  Spannungspunkte_Rohr_berechnen(S235, 0.2, 0.01, Kraefte(100, 0, 0, 10, 0, 0), P, W);
  EXPECT_NEAR(W.sig_Z, 0.1 / 5.969e-3 + 0.001 / 2.7010e-5, 0.01);
  EXPECT_NEAR(W.sig_D, 0.1 / 5.969e-3 - 0.001 / 2.7010e-5, 0.01);
  // Oblique bending: the resultant moment, 2 points: sqrt(6² + 8²) = 10 kNm gives the same.
  Spannungspunkte_Rohr_berechnen(S235, 0.2, 0.01, Kraefte(100, 0, 0, 6, 8, 0), P, W);
  EXPECT_NEAR(W.sig_Z, 0.1 / 5.969e-3 + 0.001 / 2.7010e-5, 0.01);

  // Symmetric I: flanges 0.2 x 0.02, web 0.01 x 0.36. Iy = 2 * 0.004 * 0.19² + 2 * 0.2 *
  // 0.02³ / 12 + 0.01 * 0.36³ / 12 = 3.2795e-4 m⁴. My 100: sigma = 0.1 * 0.2 / Iy = 60.98;
  // Vz 100: tau = V S / (I t) with S = 0.004 * 0.19 + 0.01 * 0.18² / 2 = 9.22e-4 -> 28.11.
  const double Iy = 2 * 0.004 * 0.19 * 0.19 + 2 * 0.2 * 8e-6 / 12 + 0.01 * std::pow(0.36, 3) / 12;
  Spannungspunkte_IQuerschnitt_berechnen(S235, 0.2, 0.02, 0.01, 0.36, 0.2, 0.02,
                                         Kraefte(0, 0, 100, 100, 0, 0), P, W);
  EXPECT_NEAR(W.sig_Z, 0.1 * 0.2 / Iy, 1e-6);
  EXPECT_NEAR(W.sig_D, -0.1 * 0.2 / Iy, 1e-6);
  EXPECT_NEAR(W.tau, 0.1 * 9.22e-4 / (Iy * 0.01), 1e-6);
  EXPECT_EQ(P[2], 1);  // bottom face, where a positive My pulls

  // A T-beam with Vy: the missing bottom plate takes no share, nothing divides by zero.
  Spannungspunkte_IQuerschnitt_berechnen(S235, 0.3, 0, 0.3, 0.4, 1.0, 0.1, Kraefte(0, 50, 0, 0, 0, 0), P, W);
  EXPECT_TRUE(std::isfinite(W.tau));
  EXPECT_GT(W.tau, 0);
}

TEST(Spannungspunkte, RolledProfileFromTableValues) {
  const Materialsatz S235 = Material(1);
  Profilsatz Pr;
  Pr.Name = "IPE-300";
  ASSERT_EQ(Profil_suchen(&Pr), 1);
  ASSERT_NEAR(Pr.Wy, 557, 1);
  Nachweiswerte W;
  Nachweisstellen P{};
  Walzprofil_I_nachweisen(S235, Pr, Kraefte(0, 0, 0, 100, 0, 0), P, W);
  EXPECT_NEAR(W.sig_Z, 100000 / Pr.Wy, 1e-9);  // 179.5 N/mm²
  EXPECT_NEAR(W.sig_D, -100000 / Pr.Wy, 1e-9);
  EXPECT_NEAR(W.Ausnutzung, 100000 / Pr.Wy / fyd, 1e-9);
  EXPECT_EQ(W.sig_V, 0.0);
}

TEST(Spannungspunkte, TimberAluminiumAndConcreteUtilisation) {
  Nachweiswerte W;
  Nachweisstellen P{};
  // NH-S10 (bending 10, tension 7 N/mm²): N 70 kN on 0.1 x 0.1 plus My 1 kNm:
  // 7/7 + 6/10 = 1.6.
  Spannungspunkte_Rechteck_berechnen(Material(11), 0.1, 0.1, 1.5, Kraefte(70, 0, 0, 1, 0, 0), P, W);
  EXPECT_NEAR(W.Ausnutzung, 1.6, 1e-9);
  // Class C-24 uses characteristic values times 0.9/1.3: bending 6 N/mm² as tension
  // 6 / (14 * 0.9 / 1.3).
  Spannungspunkte_Rechteck_berechnen(Material(60), 0.1, 0.1, 1.5, Kraefte(0, 0, 0, 1, 0, 0), P, W);
  EXPECT_NEAR(W.Ausnutzung, 6 / (14 * 0.9 / 1.3), 1e-9);
  // Aluminium: stresses without a utilisation (its record has no strength), finite.
  Spannungspunkte_Rechteck_berechnen(Material(5), 0.1, 0.1, 1.5, Kraefte(0, 0, 50, 1, 0, 0), P, W);
  EXPECT_NEAR(W.sig_Z, 6, 1e-9);
  EXPECT_EQ(W.Ausnutzung, 0.0);
  EXPECT_TRUE(std::isfinite(W.sig_V));
  // Concrete: stresses only.
  Spannungspunkte_Rechteck_berechnen(Material(43), 0.1, 0.1, 1.5, Kraefte(0, 0, 50, 1, 0, 0), P, W);
  EXPECT_NEAR(W.sig_D, -6, 1e-9);
  EXPECT_EQ(W.Ausnutzung, 0.0);
  EXPECT_EQ(W.sig_V, 0.0);
}

TEST(Spannungspunkte, RunningExtremesKeepTheirPoints) {
  Nachweiswerte L, A, B;
  Nachweisstellen LP{}, PA{0, 1, 2, 3, 4, 5}, PB{0, 6, 7, 8, 9, 10};
  A.sig_D = -10, A.sig_Z = 5, A.tau = 3, A.Ausnutzung = 0.5;
  B.sig_D = -5, B.sig_Z = 8, B.tau = 3, B.Ausnutzung = 0.7;
  Spannungsextrema_fortschreiben(0, PA, A, L, LP);
  Spannungsextrema_fortschreiben(1, PB, B, L, LP);
  EXPECT_EQ(L.sig_D, -10);
  EXPECT_EQ(LP[1], 1);
  EXPECT_EQ(L.sig_Z, 8);
  EXPECT_EQ(LP[2], 7);
  EXPECT_EQ(LP[3], 3);  // a tie keeps the first
  EXPECT_EQ(L.Ausnutzung, 0.7);
  EXPECT_EQ(LP[5], 10);
}

}  // namespace
