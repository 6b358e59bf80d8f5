// Strain-plane iteration, ultimate load factor, reinforcement design and the old
// code's safety factor against hand calculations.
#include "stressstrain/Dehnungsebene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/StbQuerschnitt_Uebernahme.h"
#include "stressstrain/Querschnittshilfe.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Querschnittstest.h"

namespace {

class Ebene : public Querschnittstest {
 protected:
  void SetUp() override {
    Querschnittstest::SetUp();
    Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  }
  static void Lastfall(double N, double M1, double M2 = 0, double Gamma = 0) {
    Varnok_LF_N[1] = N;
    Varnok_LF_M1[1] = M1;
    Varnok_LF_M2[1] = M2;
    Varnok_LF_Gamma[1] = Gamma;
  }
};

TEST_F(Ebene, StateIEdgeStressesOfARectangle) {
  // 30 x 50 cm, N = -500 kN, M = 100 kNm: -3.333 +- 8.0 MPa.
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "E-30000", ""}}, {});
  QS_N = -0.5, QS_Mz = 0.1, QS_My = 0;
  ASSERT_EQ(ZustandI_rechnen(), 1);
  for (int k = 1; k <= 5; ++k) {
    const double soll = Varnok_Poly_y[1][k] > 0 ? 4.6666666667 : -11.3333333333;
    EXPECT_NEAR(Varnok_Kontur_sig_plus[1][k], soll, 1e-8) << k;
  }
  // The nonlinear iteration of a linear material stays there.
  int Schritte = 0;
  EXPECT_EQ(Dehnungsebene_iterieren(1, nullptr, 200, &Schritte), 1);
  EXPECT_GT(Schritte, 1);
  EXPECT_NEAR(Varnok_Kontur_sig_plus[1][3], 4.6666666667, 1e-8);
  EXPECT_NEAR(Varnok_Gesamtkraefte[0], -0.5, 1e-12);
  EXPECT_NEAR(Varnok_Gesamtkraefte[1], 0.1, 1e-12);
}

TEST_F(Ebene, ReinforcedSectionReachesEquilibriumUnderBiaxialBending) {
  Querschnitt_bauen({{Rechteckpunkte(0.4, 0.6), "C-30", ""}}, {{-0.15, -0.25, 0.0005, "BST-500", "C-30"},
                                                               {0.15, -0.25, 0.0005, "BST-500", "C-30"},
                                                               {-0.15, 0.25, 0.0005, "BST-500", "C-30"},
                                                               {0.15, 0.25, 0.0005, "BST-500", "C-30"}});
  QS_N = -0.8, QS_Mz = 0.25, QS_My = -0.08;
  int Schritte = 0;
  ASSERT_EQ(Dehnungsebene_iterieren(1, nullptr, 200, &Schritte), 1);
  ASSERT_GT(Schritte, 0);
  EXPECT_NEAR(Varnok_Gesamtkraefte[0], QS_N, 1e-9);
  EXPECT_NEAR(Varnok_Gesamtkraefte[1], QS_Mz, 1e-9);
  EXPECT_NEAR(Varnok_Gesamtkraefte[2], QS_My, 1e-9);
  // Bar forces follow their own stress law.
  for (int j = 1; j <= 4; ++j)
    EXPECT_NEAR(Varnok_Punkt_Kraft[j],
                0.0005 * Materialspannung(Material_suchen("BST-500"), Varnok_Punkt_eps[j]), 1e-12);
}

TEST_F(Ebene, BarsOnOneLineFixTheOtherCurvatureAtZero) {
  Querschnitt_bauen({}, {{0, -0.2, 0.001, "E-200000", ""}, {0, 0.2, 0.001, "E-200000", ""}});
  QS_N = 0.1, QS_Mz = 0.01, QS_My = 0;
  ASSERT_EQ(ZustandI_rechnen(), 1);
  EXPECT_EQ(QS_kx, 0);
  EXPECT_NEAR(QS_eps0, 0.1 / (200000 * 0.002), 1e-15);
  EXPECT_NEAR(QS_ky, 0.01 / (200000 * 0.001 * 0.08), 1e-15);
}

struct Traglastfall {
  const char *Beton;
  double g;
};
class Traglast : public Ebene, public ::testing::WithParamInterface<Traglastfall> {};

TEST_P(Traglast, CentricCompressionOfAPlainRectangle) {
  // 30 x 50 cm without bars under N = -1000 kN: the limit lies on the plateau.
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), GetParam().Beton, ""}}, {});
  Lastfall(-1.0, 0);
  EXPECT_EQ(Traglast_suchen(1), 1);
  EXPECT_LE(Varnok_LF_Gamma[1], GetParam().g + 1e-5);
  EXPECT_GE(Varnok_LF_Gamma[1], GetParam().g * 0.999);
  // Its section results belong to the factor found.
  EXPECT_NEAR(Varnok_Gesamtkraefte[0], -Varnok_LF_Gamma[1], 1e-6);
}
INSTANTIATE_TEST_SUITE_P(Plateau, Traglast,
                         ::testing::Values(Traglastfall{"C-30", 25.5 * 0.15},
                                           Traglastfall{"C-30/1.5", 17 * 0.15}));

TEST_F(Ebene, TrialWithoutConvergenceIsNotCarried) {
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "C-30", ""}}, {});
  Lastfall(-1.0, 0.05);
  Varnok_Iterationen = 0;  // no step can be declared converged
  EXPECT_EQ(Traglast_suchen(1), 0);
  EXPECT_EQ(Varnok_LF_Gamma[1], 0);
  EXPECT_GT(QS_nicht_konvergiert, 0);
}

TEST_F(Ebene, DesignOfATieFindsTheSteelAreaOfTheHardenedStrength) {
  // Pure tension of 1 MN on two bars: at 25 per mille BSt 500 carries 525 MPa.
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "C-30", ""}},
                    {{0, -0.2, 0.0005, "BST-500", "C-30"}, {0, 0.2, 0.0005, "BST-500", "C-30"}});
  Lastfall(1.0, 0, 0, 1.0);
  ASSERT_EQ(Bewehrung_bemessen(1), 1);
  EXPECT_NEAR(Varnok_LF_Bewehrung[1] * 0.001, 1.0 / 525, 1e-3 / 525);
  EXPECT_NEAR(Varnok_LF_Gamma[1], 1.0, 1e-4);
}

TEST_F(Ebene, DesignNeedsNoBarsWhenTheConcreteCarries) {
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "C-30", ""}},
                    {{0, -0.2, 0.0005, "BST-500", "C-30"}, {0, 0.2, 0.0005, "BST-500", "C-30"}});
  Lastfall(-1.0, 0, 0, 0);  // C concrete without a given factor: 1.5 is required
  EXPECT_EQ(Bewehrung_bemessen(1), 1);
  EXPECT_EQ(Varnok_LF_Bewehrung[1], 0);
  EXPECT_EQ(Varnok_Punkt_A[1], 0);
  EXPECT_GT(Varnok_LF_Gamma[1], 1.5);
}

TEST_F(Ebene, GammaFollowsTheSteelStrainOfTheOldCode) {
  // B 25 rectangle, one bar 5 cm above the bottom; the top edge at -3.5 per mille
  // unless said otherwise.
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "B-25", ""}}, {{0, -0.2, 0.001, "BST-500A", "B-25"}});
  struct Fall {
    double oben, Stahl, Gamma;
  };
  for (const Fall &f : {Fall{-0.0035, 0.003, 1.75}, Fall{-0.0035, 0.005, 1.75}, Fall{-0.0035, 0.0015, 1.925},
                        Fall{-0.0035, -0.001, 2.1}, Fall{-0.00175, 0.0015, 1.75}}) {
    QS_kx = 0;
    QS_ky = (f.oben - f.Stahl) / 0.45;
    QS_eps0 = f.oben - QS_ky * 0.25;
    EXPECT_NEAR(Gamma_nach_Stahldehnung(), f.Gamma, 1e-12) << f.oben << " " << f.Stahl;
  }
}

TEST_F(Ebene, SteelNamedWithBKeepsItsLineAndOnlyConcreteIsChecked) {
  // A steel plate of BST-500 as the first contour: no concrete limits, no change of its line.
  const int s = Material_suchen("BST-500");
  const double eps1 = Varnok_Material[s].eps[1];
  Querschnitt_bauen({{Rechteckpunkte(0.2, 0.02), "BST-500", ""}}, {});
  QS_N = -0.5, QS_Mz = 0, QS_My = 0;
  int Schritte = 0;
  EXPECT_EQ(Dehnungsebene_iterieren(1, nullptr, 200, &Schritte), 1);
  EXPECT_EQ(Varnok_Material[s].eps[1], eps1);
  EXPECT_EQ(eps1, -0.025);
  // Compressed to -10 per mille, beyond any concrete limit, the steel still counts as carried.
  QS_eps0 = -0.01, QS_kx = QS_ky = 0;
  EXPECT_EQ(Grenzdehnungen_pruefen(-0.5, 0), 1);
}

TEST_F(Ebene, ConcreteLimitsUnderCentricCompression) {
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "C-30", ""}}, {});
  QS_kx = QS_ky = 0;
  QS_eps0 = -0.00219;
  EXPECT_EQ(Grenzdehnungen_pruefen(-1, 0), 1);
  QS_eps0 = -0.00221;
  EXPECT_EQ(Grenzdehnungen_pruefen(-1, 0), 0);
  // Law 1 lines have no plateau point: the class limits take its place (no division by 0).
  Varnok_Zustand_zuruecksetzen();
  Materialkatalog_anlegen(0, 1, 1.0, 1.0);
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "C-30", ""}}, {});
  QS_eps0 = -0.0005, QS_kx = 0, QS_ky = -0.001;
  EXPECT_EQ(Grenzdehnungen_pruefen(-1, 0.01), 1);
  // B concrete: -2 per mille under centric compression.
  Varnok_Zustand_zuruecksetzen();
  Materialkatalog_anlegen(0, 2, 1.0, 1.0);
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "B-25", ""}}, {});
  QS_kx = QS_ky = 0;
  QS_eps0 = -0.00199;
  EXPECT_EQ(Grenzdehnungen_pruefen(-1, 0), 1);
  QS_eps0 = -0.00201;
  EXPECT_EQ(Grenzdehnungen_pruefen(-1, 0), 0);
}

TEST_F(Ebene, SmallEccentricityRuleHoldsForBothSignsOfTheMoment) {
  // Bending about the horizontal axis, the whole section compressed (edges -2.2 and
  // -2.0 per mille): the rule depends on the distance of the extreme points, not on
  // which edge is the more compressed.
  Querschnitt_bauen({{Rechteckpunkte(0.3, 0.5), "C-30", ""}},
                    {{0, -0.2, 0.0001, "BST-500", "C-30"}, {0, 0.2, 0.0001, "BST-500", "C-30"}});
  for (double Vorzeichen : {1.0, -1.0}) {
    QS_kx = 0;
    QS_ky = Vorzeichen * 0.0002 / 0.5;
    QS_eps0 = -0.0021;
    // |M| <= 0.1 d |N| = 0.05: eps_c2 = -2.2 per mille and the plane is kept.
    EXPECT_EQ(Grenzdehnungen_pruefen(-1.0, 0.04), 1) << Vorzeichen;
    EXPECT_EQ(Grenzdehnungen_pruefen(-1.0, 0.06), 0) << Vorzeichen;
  }
}

TEST_F(Ebene, OldCodeDesignOfABeamFollowsTheSteelStrain) {
  // B 25 (fR 17.5), 30 x 50 cm, one bar 45 cm below the top edge, M = 100 kNm without a
  // given factor: under-reinforced, so the steel reaches 5 per mille, gamma = 1.75 and
  // the concrete strain ec (per mille) follows from the parabola-rectangle block:
  // C = aR b x fR, z = d - ka x, x = d ec / (ec + 5).
  const double b = 0.3, d = 0.45, fR = 17.5, M = 0.175;
  auto Moment = [&](double ec, double *C) {
    const double aR = ec <= 2 ? ec / 2 - ec * ec / 12 : 1 - 2 / (3 * ec);
    const double ka =
        ec <= 2 ? (8 - ec) / (4 * (6 - ec)) : (3 * ec * ec - 4 * ec + 2) / (2 * ec * (3 * ec - 2));
    const double x = d * ec / (ec + 5);
    *C = aR * b * x * fR;
    return *C * (d - ka * x);
  };
  double lo = 0.01, hi = 3.5, C = 0;
  for (int i = 0; i < 100; ++i) {
    const double ec = (lo + hi) / 2;
    (Moment(ec, &C) < M ? lo : hi) = ec;
  }
  Moment(lo, &C);
  ASSERT_LT(lo, 3.49);          // the steel governs
  const double As = C / 500.1;  // BSt 500 A at 5 per mille

  Querschnitt_bauen({{Rechteckpunkte(b, 0.5), "B-25", ""}}, {{0, -0.2, 0.001, "BST-500A", "B-25"}});
  Lastfall(0, -0.1, 0, 0);
  ASSERT_EQ(Bewehrung_bemessen(1), 1);
  EXPECT_NEAR(Varnok_LF_Gamma[1], 1.75, 1e-4);
  EXPECT_NEAR(Varnok_LF_Bewehrung[1] * 0.001, As, 2e-3 * As);
  EXPECT_NEAR(Varnok_Punkt_eps[1], 0.005, 1e-5);
}

}  // namespace
