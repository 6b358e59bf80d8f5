// Power-series member against closed forms: series functions, Euler-Bernoulli and
// Timoshenko stiffness, stability functions, bedding, fixed-end forces, state along the member.
#include "analysis/Potenzreihenstab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/Analyseeinstellungen.h"
#include "analysis/Rechenstand.h"
#include "model/Blocklisten.h"
#include "model/Lastcodes.h"
#include "model/Lastfalltabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "support/Testumgebung.h"

namespace {

constexpr double pi = std::numbers::pi;
constexpr double L = 4.0, EI = 2.0e4, EA = 3.0e6;  // the member of every test

class Reihenstab_test : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Modell_zuruecksetzen();
    Para_zuruecksetzen();
    Rechenstand_zuruecksetzen();
    Analyseeinstellungen_zuruecksetzen();
    Potenzreihenstab_zuruecksetzen();
    Strukturtyp_zuruecksetzen();
    isORVO = 1;
    ListeMeldung.clear();
    nStab = 1;
    ASSERT_EQ(Staebe_anlegen(), 1);
    StabLaenge[1] = L;
    StabEIy[1] = EI;
    StabEA[1] = EA;
    StabGAy[1] = 1e30;  // no shear deformation
    nLast = 4;
    Lastelemente_anlegen();
  }
  void TearDown() override {
    Modell_zuruecksetzen();
    Rechenstand_zuruecksetzen();
    Kopflos::TearDown();
  }
  static void Last(int j, int Typ, double w1, double w3 = 0) {
    LastFall[j] = 1, LastTyp[j] = Typ, LastOrt[j] = 1, LastWert1[j] = w1, LastWert3[j] = w3;
  }
  static void Matrix(double K[7][7]) { ASSERT_EQ(Stabsteifigkeit_Reihe(1, 1, K), 1); }
};

// f_n of the series against the closed forms of its differential equation.
TEST_F(Reihenstab_test, ReiheWieGeschlosseneFormen) {
  const double a = 1.3, k = 2.1, s = 0.8;
  struct Fall {
    double k1, k2;
    int n;
    double wert;
  } faelle[] = {
      {0, 0, 3, s * s * s / 6},
      {-k * k, 0, 0, std::cos(k * s)},
      {-k * k, 0, 1, std::sin(k * s) / k},
      {-k * k, 0, 3, (k * s - std::sin(k * s)) / (k * k * k)},
      {k * k, 0, 0, std::cosh(k * s)},
      {k * k, 0, 2, (std::cosh(k * s) - 1) / (k * k)},
      {0, -4 * a * a * a * a, 0, std::cos(a * s) * std::cosh(a * s)},
  };
  for (const auto &f : faelle) {
    Reihen_k1 = f.k1, Reihen_k2 = f.k2, Reihenstelle = s;
    EXPECT_NEAR(Reihenfunktion(f.n), f.wert, 1e-10 * std::fabs(f.wert))
        << "k1=" << f.k1 << " k2=" << f.k2 << " n=" << f.n;
  }
  Reihenstelle = 0;
  EXPECT_EQ(Reihenfunktion(0), 1.0);
  EXPECT_EQ(Reihenfunktion(2), 0.0);
}

TEST_F(Reihenstab_test, EulerBernoulliOhneNormalkraft) {
  double K[7][7];
  Matrix(K);
  const double e[7][7] = {
      {},
      {0, EA / L, 0, 0, -EA / L, 0, 0},
      {0, 0, 12 * EI / (L * L * L), -6 * EI / (L * L), 0, -12 * EI / (L * L * L), -6 * EI / (L * L)},
      {0, 0, -6 * EI / (L * L), 4 * EI / L, 0, 6 * EI / (L * L), 2 * EI / L},
      {0, -EA / L, 0, 0, EA / L, 0, 0},
      {0, 0, -12 * EI / (L * L * L), 6 * EI / (L * L), 0, 12 * EI / (L * L * L), 6 * EI / (L * L)},
      {0, 0, -6 * EI / (L * L), 2 * EI / L, 0, 6 * EI / (L * L), 4 * EI / L},
  };
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(K[i][j], e[i][j], 1e-9 * EA) << i << "," << j;
}

TEST_F(Reihenstab_test, Schubverformung) {
  for (const double phi : {0.01, 0.1, 1.0}) {
    StabGAy[1] = EI / (L * L * phi);
    double K[7][7];
    Matrix(K);
    const double n = 1 + 12 * phi;
    EXPECT_NEAR(K[2][2], 12 * EI / (n * L * L * L), 1e-9 * EI) << phi;
    EXPECT_NEAR(K[3][3], (4 + 12 * phi) * EI / (n * L), 1e-9 * EI) << phi;
    EXPECT_NEAR(K[3][6], (2 - 12 * phi) * EI / (n * L), 1e-9 * EI) << phi;
  }
}

// Compression P = kappa² EI / L²: the stability functions s and s·c; the pinned strut
// (both rotations free) loses its stiffness at the Euler load.
TEST_F(Reihenstab_test, Stabilitaetsfunktionen) {
  bIterJob = 1;
  for (const double kappa : {0.5, 1.5, 2.5, 3.0}) {
    StabNII[1] = -kappa * kappa * EI / (L * L);
    double K[7][7];
    Matrix(K);
    const double sk = std::sin(kappa), ck = std::cos(kappa);
    const double s = kappa * (sk - kappa * ck) / (2 - 2 * ck - kappa * sk);
    const double c = (kappa - sk) / (sk - kappa * ck);
    EXPECT_NEAR(K[3][3], s * EI / L, 1e-8 * EI) << kappa;
    EXPECT_NEAR(K[3][6], s * c * EI / L, 1e-8 * EI) << kappa;
  }
  auto det = [&](double Faktor) {
    StabNII[1] = -Faktor * pi * pi * EI / (L * L);
    double K[7][7];
    Stabsteifigkeit_Reihe(1, 1, K);
    return (K[3][3] * K[6][6] - K[3][6] * K[3][6]) / (EI / L * EI / L);
  };
  EXPECT_NEAR(det(1.0), 0.0, 1e-8);
  EXPECT_GT(det(0.95), 0.01);
  EXPECT_LT(det(1.05), -0.01);
  // Without the second-order job the normal force is not in the series.
  bIterJob = 0;
  EXPECT_NEAR(det(1.0), 12.0, 1e-9);
}

// Long beam on elastic bedding: the end stiffness of the semi-infinite beam, k/β and k/(2β²).
TEST_F(Reihenstab_test, BettungLangerBalken) {
  const double beta = 12.0 / L, k = 4 * EI * std::pow(beta, 4);
  BettungQ[1] = k;
  double K[7][7];
  Matrix(K);
  EXPECT_NEAR(K[2][2], k / beta, 1e-5 * k / beta);
  EXPECT_NEAR(std::fabs(K[2][3]), k / (2 * beta * beta), 1e-5 * k / (2 * beta * beta));
  EXPECT_NEAR(K[2][5] / K[2][2], 0.0, 1e-4);
}

// Loads in units of q: type, values w1..w4 (w3 start, w4 length of a partial load), release
// code, and the fixed-end forces (N_A, Q_A, M_A, -N_B, -Q_B, -M_B) in units of q.
struct Einspannfall {
  int Typ;
  double w1, w2, w3, w4;
  int Gelenk;
  double erwartet[7];
};

class Einspannkraefte : public Reihenstab_test, public ::testing::WithParamInterface<Einspannfall> {};

TEST_P(Einspannkraefte, GeschlosseneFormen) {
  const auto &f = GetParam();
  const double q = 7.5;
  LastFall[1] = 1, LastTyp[1] = f.Typ, LastOrt[1] = 1;
  LastWert1[1] = q * f.w1, LastWert2[1] = q * f.w2, LastWert3[1] = f.w3, LastWert4[1] = f.w4;
  GelenkLiKopie[1] = f.Gelenk;
  double aus[7];
  ASSERT_EQ(Einspannkraefte_berechnen(1, 1, 1, aus), 1);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(aus[i], q * f.erwartet[i], 1e-9 * q * L * L) << "slot " << i;
}

// Uniform load, triangular load, uniform load on the left half, point loads, uniform axial
// load.
INSTANTIATE_TEST_SUITE_P(
    Lastarten, Einspannkraefte,
    ::testing::Values(
        Einspannfall{Lasttyp_Gleichlast_quer, 1, 0, 0, 0, 0, {0, 0, L / 2, -L *L / 12, 0, L / 2, L *L / 12}},
        Einspannfall{Lasttyp_Gleichlast_quer, 1, 0, 0, 0, 1, {0, 0, 5 * L / 8, -L *L / 8, 0, 3 * L / 8, 0}},
        Einspannfall{Lasttyp_Gleichlast_quer, 1, 0, 0, 0, 8, {0, 0, 3 * L / 8, 0, 0, 5 * L / 8, L *L / 8}},
        Einspannfall{
            Lasttyp_Trapezlast_quer, 0, 1, 0, 0, 0, {0, 0, 3 * L / 20, -L *L / 30, 0, 7 * L / 20, L *L / 20}},
        Einspannfall{Lasttyp_Teillast_quer,
                     1,
                     1,
                     0,
                     L / 2,
                     0,
                     {0, 0, 13 * L / 32, -11 * L *L / 192, 0, 3 * L / 32, 5 * L *L / 192}},
        Einspannfall{Lasttyp_Einzellast_quer, 1, 0, L / 2, 0, 0, {0, 0, 0.5, -L / 8, 0, 0.5, L / 8}},
        Einspannfall{Lasttyp_Einzellast_quer,
                     1,
                     0,
                     L / 4,
                     0,
                     0,
                     {0, 0, 27.0 / 32, -9 * L / 64, 0, 5.0 / 32, 3 * L / 64}},
        Einspannfall{Lasttyp_Gleichlast_axial, 1, 0, 0, 0, 0, {0, L / 2, 0, 0, L / 2, 0, 0}}));

// Simply supported member (moment hinges at both ends) under q: deflection and moment at midspan.
TEST_F(Reihenstab_test, ZustandEinfeldtraeger) {
  const double q = 10.0;
  Last(1, Lasttyp_Gleichlast_quer, q);
  GelenkLiKopie[1] = 9;
  double v[7] = {0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Zustandsgroessen_berechnen(1, 1, 1, L / 2, v), 1);
  EXPECT_NEAR(v[1], 5 * q * L * L * L * L / (384 * EI), 1e-12);
  EXPECT_NEAR(v[2], 0.0, 1e-12);
  EXPECT_NEAR(v[3], q * L * L / 8, 1e-9);
  EXPECT_NEAR(v[4], 0.0, 1e-9);
  double a[7] = {0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(Zustandsgroessen_berechnen(1, 1, 1, 0.0, a), 1);
  EXPECT_NEAR(std::fabs(a[4]), q * L / 2, 1e-9);
  EXPECT_NEAR(a[3], 0.0, 1e-9);
}

// Fixed-fixed member with the end B displaced by delta across: end moments 6EIδ/L²,
// shear 12EIδ/L³, the same as the stiffness matrix gives.
TEST_F(Reihenstab_test, ZustandAusEndverschiebung) {
  const double delta = 0.01;
  double v[7] = {0, 0, 0, 0, 0, delta, 0};
  ASSERT_EQ(Zustandsgroessen_berechnen(1, 1, 1, 0.0, v), 1);
  EXPECT_NEAR(std::fabs(v[3]), 6 * EI * delta / (L * L), 1e-8);
  EXPECT_NEAR(std::fabs(v[4]), 12 * EI * delta / (L * L * L), 1e-8);
  double K[7][7];
  Matrix(K);
  EXPECT_NEAR(std::fabs(K[3][5] * delta), std::fabs(v[3]), 1e-8);
  double m[7] = {0, 0, 0, 0, 0, delta, 0};
  ASSERT_EQ(Zustandsgroessen_berechnen(1, 1, 1, L / 2, m), 1);
  EXPECT_NEAR(m[1], delta / 2, 1e-12);
  EXPECT_NEAR(m[3], 0.0, 1e-8);
}

// A bar without bending (kind 3, no moment of inertia): straight between its ends, no
// moment, no transverse force, and never a value that is not finite.
TEST_F(Reihenstab_test, StabOhneBiegung) {
  StabArt[1] = 3;
  StabEIy[1] = 0;
  double K[7][7];
  Matrix(K);
  for (int i = 2; i <= 6; ++i)
    for (int j = 2; j <= 6; ++j)
      if (i != 4 && j != 4) {
        EXPECT_EQ(K[i][j], 0.0);
      }
  EXPECT_NEAR(K[1][1], EA / L, 1e-6);
  const double delta = 0.02, u = 0.001;
  double v[7] = {0, 0, 0, 0, 0, delta, u};
  ASSERT_EQ(Zustandsgroessen_berechnen(1, 1, 1, L / 4, v), 1);
  EXPECT_NEAR(v[1], delta / 4, 1e-12);
  EXPECT_NEAR(v[2], delta / L, 1e-12);
  EXPECT_EQ(v[3], 0.0);
  EXPECT_EQ(v[4], 0.0);
  EXPECT_NEAR(v[6], EA * u / L, 1e-6);
}

// Releases that make the member a mechanism (transverse force free at both ends): no
// division by zero, all values finite.
TEST_F(Reihenstab_test, MechanismusDurchGelenke) {
  Last(1, Lasttyp_Gleichlast_quer, 5.0);
  GelenkLiKopie[1] = 16 + 2;
  double aus[7];
  Einspannkraefte_berechnen(1, 1, 1, aus);
  for (int i = 1; i <= 6; ++i) EXPECT_TRUE(std::isfinite(aus[i])) << i;
}

TEST_F(Reihenstab_test, BereichswarnungEinmal) {
  bIterJob = 1;
  StabNII[1] = -300 * EI / (L * L);  // k1 = -300
  double K[7][7];
  Matrix(K);
  Matrix(K);
  EXPECT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_TRUE(Meldung_enthaelt("numerisches Problem bei K1="));
  ASSERT_EQ(ListeMeldung.size(), 2u);
  EXPECT_NE(ListeMeldung[0].find("Stab 1 - Steifigkeitsproblem: der Kennwert k1 = -300"), std::string::npos);
}

}  // namespace
