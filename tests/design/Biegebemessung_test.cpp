// Bending design of a reinforced-concrete section against textbook and hand values.
#include "design/Biegebemessung.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/StbQuerschnitt.h"
#include "stressstrain/Varnok_Zustand.h"
#include "support/Querschnittstest.h"

namespace {

class Biegebemessung : public Querschnittstest {
 protected:
  // Rectangle 0.30 x 0.50 m, both covers 0.05 m.
  static StbQuerschnitt Rechteck(char Art, int Klasse) {
    StbQuerschnitt Q;
    Q.Betonart = Art;
    Q.Betonklasse = Klasse;
    Q.Form = 5;
    Q.b = Q.b_oben = Q.b_unten = Q.b_min = 0.3;
    Q.h = 0.5;
    Q.d1 = Q.d2 = Q.ds = 0.05;
    Q.rho_max = 0.09;
    return Q;
  }
};

struct Fall {
  const char *Name;
  char Art;
  int Klasse;
  int Aufgabe;
  double NEd, MEd;  // kN, kNm
  double Gamma;     // given factor, <= 0: following the strains
  double As1;       // cm², expected
  double xd;        // expected, < 0: not checked
  double eps_s1;    // per mille, < 0: not checked
  double Gamma_Ergebnis;
};

TEST_F(Biegebemessung, DesignTasksMatchHandValues) {
  // C 30/37: fcd = 0.85 * 30 / 1.5 = 17.0; BSt 500: fyd = 434.8, 456.5 at 25 per mille.
  // mu_Eds = 0.200 / (0.30 * 0.45^2 * 17.0) = 0.194 -> omega 0.215, xi 0.27 (design tables).
  const Fall Faelle[] = {
      {"C30 M200", 'C', 30, 1, 0, 200, 1, 11.33, 0.269, -1, 1},
      {"C30 M200 N-500", 'C', 30, 1, -500, 200, 1, 7.22, 0.439, -1, 1},
      {"C30 M100 steel strain", 'C', 30, 1, 0, 100, 1, 5.15, -1, 24.2, 1},
      // Old code, service moment: gamma settles at 1.75 once the steel strain passes 3 per mille.
      {"B25 M200 service", 'B', 25, 1, 0, 200, 0, 19.83, -1, -1, 1.75},
  };
  for (const Fall &F : Faelle) {
    SCOPED_TRACE(F.Name);
    StbQuerschnitt Q = Rechteck(F.Art, F.Klasse);
    Q.Aufgabe = F.Aufgabe;
    Q.NEd = F.NEd;
    Q.MEd = Q.MEd_Bem = F.MEd;
    Q.Gamma = F.Gamma;
    ASSERT_EQ(Querschnitt_bemessen(&Q), 1);
    EXPECT_NEAR(Q.As[1] * 1e4, F.As1, 0.03);
    EXPECT_EQ(Q.As[0], 0.0);
    if (F.xd >= 0) {
      EXPECT_NEAR(Q.xd, F.xd, 0.004);
    }
    if (F.eps_s1 >= 0) {
      EXPECT_NEAR(Q.eps_s1 * 1000, F.eps_s1, 0.3);
    }
    EXPECT_NEAR(Q.Gamma, F.Gamma_Ergebnis, 1e-3);
    // The compressed edge stays within the ultimate strain.
    EXPECT_GE(Q.eps_c, -0.0035 - 1e-6);
  }
}

TEST_F(Biegebemessung, CentricCompressionGivesSymmetricLayers) {
  // N_Rd = Ac fcd + As fyd at -2.2 per mille: 3.500 = 0.15 * 17.0 + 2 As * 434.8 -> As = 11.37 cm²
  // per layer (steel at -2.2 per mille lies on the yield plateau).
  StbQuerschnitt Q = Rechteck('C', 30);
  Q.Aufgabe = 3;
  Q.NEd = -3500;
  ASSERT_EQ(Querschnitt_bemessen(&Q), 1);
  EXPECT_NEAR(Q.As[0] * 1e4, 11.37, 0.05);
  EXPECT_NEAR(Q.As[1] * 1e4, Q.As[0] * 1e4, 1e-9);
  EXPECT_EQ(Q.xd, 1.0);
}

TEST_F(Biegebemessung, ZeroMomentAndOverloadedSection) {
  // Task 2 without a moment falls back to the symmetric design; pure tension takes the
  // steel to its 25 per mille limit, 456.5 MPa: 0.5 / 456.5 / 2 = 5.48 cm² per layer.
  StbQuerschnitt Q = Rechteck('C', 30);
  Q.Aufgabe = 2;
  Q.NEd = 500;
  ASSERT_EQ(Querschnitt_bemessen(&Q), 1);
  EXPECT_NEAR(Q.As[0] * 1e4, 5.48, 0.02);
  EXPECT_NEAR(Q.As[1] * 1e4, 5.48, 0.02);

  // Far beyond rho_max: not carried, result 0.
  StbQuerschnitt R = Rechteck('C', 30);
  R.Aufgabe = 2;
  R.MEd = R.MEd_Bem = 5000;
  EXPECT_EQ(Querschnitt_bemessen(&R), 0);
  // Unknown task.
  StbQuerschnitt U = Rechteck('C', 30);
  U.Aufgabe = 7;
  U.MEd = U.MEd_Bem = 100;
  EXPECT_EQ(Querschnitt_bemessen(&U), 0);
}

TEST_F(Biegebemessung, CapacityOfTheDesignedSectionReturnsTheMoment) {
  // The moment capacity of the reinforcement designed for 200 kNm is 200 kNm again.
  StbQuerschnitt Q = Rechteck('C', 30);
  Q.Aufgabe = 1;
  Q.MEd = Q.MEd_Bem = 200;
  ASSERT_EQ(Querschnitt_bemessen(&Q), 1);
  StbQuerschnitt K = Rechteck('C', 30);
  K.As[1] = Q.As[1];
  K.Aufgabe = 4;
  ASSERT_EQ(Querschnitt_bemessen(&K), 1);
  EXPECT_NEAR(K.MEd, 200, 0.5);
  K.Aufgabe = -4;  // no top steel: the negative capacity is the unreinforced top's, far less
  ASSERT_EQ(Querschnitt_bemessen(&K), 1);
  EXPECT_LT(std::fabs(K.MEd), 50);
}

TEST(Rissbreite, LimitDiameterStaysPositive) {
  // sig_s 100, rho 0.005, fct 3.0, alpha_e 6.26: the plain formula's denominator is
  // 100 - 0.4 * 3 / 0.005 * 1.0313 = -147.5; bounded by 0.6 * 100 it gives
  // 3.6 * 200000 * 0.005 / 60 = 60 mm per mm crack width (ds2 = 6 * 200000 * 3 / 100² = 360).
  EXPECT_NEAR(Grenzdurchmesser_berechnen(100, 0.005, 3.0, 200000, 200000 / 6.26), 60.0, 1e-9);
  // Where the bound does not act: sig_s 300, rho 0.02 -> 3.6 * 200000 * 0.02 / (300 - 60 * 1.1252) = 61.7,
  // ds2 = 6 * 200000 * 3 / 90000 = 40 governs.
  EXPECT_NEAR(Grenzdurchmesser_berechnen(300, 0.02, 3.0, 200000, 200000 / 6.26), 40.0, 1e-9);
  EXPECT_EQ(Grenzdurchmesser_berechnen(0, 0.02, 3.0, 200000, 30000), 0.0);
}

}  // namespace
