// The single-mass oscillator's engine: force table lines and intervals, the force by
// kind, the checks of the settings, and the Runge-Kutta history against the closed form.
#include "dynamics/Einmassenschwinger.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/Testumgebung.h"

namespace {

class Einmassenschwinger : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Einmassenschwinger_zuruecksetzen();
  }
  void TearDown() override {
    Einmassenschwinger_zuruecksetzen();
    Kopflos::TearDown();
  }
  static void Tabelle(const std::string &Text) {
    EMS_Erregung = EMS_allgemein;
    EMS_Krafttabelle = Krafttabelle_lesen(Krafttabelle_Zeilen(Text));
  }
};

TEST_F(Einmassenschwinger, DefaultForceTableRisesHoldsAndFallsPiecewiseLinearly) {
  Tabelle("0.01    0   55\r\n0.01   55   55\r\n0.02   55  165\r\n0.01  110  110\r\n0.02  110    0\r\n");
  ASSERT_EQ(EMS_Krafttabelle.size(), 5u);
  // Intervals 0..0.01 (0->55), ..0.02 (55), ..0.04 (55->165), ..0.05 (110), ..0.07 (110->0);
  // a time on a border belongs to the interval before it.
  const struct {
    double t, F;
  } Faelle[] = {{0.005, 27.5}, {0.01, 55}, {0.03, 110}, {0.04, 165},
                {0.045, 110},  {0.06, 55}, {0.07, 0},   {0.08, 0}};
  for (const auto &f : Faelle) EXPECT_NEAR(Schwinger_Kraft(f.t), f.F, 1e-9) << "t = " << f.t;
}

TEST_F(Einmassenschwinger, HarmonicIntervalTwoNumbersTabsAndSkippedLines) {
  Tabelle("0.02 10 5 H\n0.01\t20\n");
  ASSERT_EQ(EMS_Krafttabelle.size(), 2u);
  for (double t : {0.003, 0.01, 0.017})
    EXPECT_NEAR(Schwinger_Kraft(t), 10 * std::sin(2 * M_PI * 5 * t), 1e-12);
  EXPECT_NEAR(Schwinger_Kraft(0.025), 20, 1e-12) << "two numbers: the second for both ends";
  EXPECT_EQ(Schwinger_Kraft(0.031), 0);
  // A line without two numbers is left out: the next interval follows the first directly.
  Tabelle("0.01 0 10\nabc\n7\n0.01 30 30\n");
  ASSERT_EQ(EMS_Krafttabelle.size(), 2u);
  EXPECT_NEAR(Schwinger_Kraft(0.015), 30, 1e-12);
}

TEST_F(Einmassenschwinger, TrailingEmptyAndBlankLinesAreDropped) {
  EXPECT_EQ(Krafttabelle_Zeilen("0.01 0 55\r\n\r\n \r\n"), std::vector<std::string>{"0.01 0 55"});
  EXPECT_EQ(Krafttabelle_Zeilen("0.01 0 55\nx"), std::vector<std::string>{"0.01 0 55"});
  EXPECT_EQ(Krafttabelle_Zeilen("1 2\n\n3 4"), (std::vector<std::string>{"1 2", "", "3 4"}));
}

TEST_F(Einmassenschwinger, ForceByKind) {
  EMS_Erregung = EMS_frei;
  EXPECT_EQ(Schwinger_Kraft(0.3), 0);
  EMS_Erregung = EMS_harmonisch;
  EMS_F = 10, EMS_fe = 2;
  EXPECT_NEAR(Schwinger_Kraft(0.125), 10 * std::sin(M_PI / 2), 1e-12);
}

TEST_F(Einmassenschwinger, MassMustBePositiveAndDampingBelowOne) {
  EXPECT_EQ(Schwingerdaten_pruefen(2, 0), "");
  EXPECT_EQ(Schwingerdaten_pruefen(2, 0.99), "");
  EXPECT_EQ(Schwingerdaten_pruefen(0, 0.02), "Die Masse M muss größer als 0 sein.");
  for (double D : {1.0, 1.5, -0.1})
    EXPECT_EQ(Schwingerdaten_pruefen(2, D), "Das Dämpfungsmaß D muss mindestens 0 und kleiner als 1 sein.")
        << D;
  EMS_M = 0;
  EXPECT_EQ(Schwinger_integrieren(0, 1, 0.01, 0.01, 0).n, 0) << "no infinite omega";
  EMS_M = 2, EMS_D = 1;
  EXPECT_EQ(Schwinger_integrieren(0, 1, 0.01, 0.01, 0).n, 0);
  EMS_D = 0.02;
  EXPECT_EQ(Schwinger_integrieren(0, 1, 0, 0.01, 0).n, 0) << "a step of 0 computes nothing";
}

// Free damped vibration: y = e^(-zeta w t) (y0 cos wd t + (v0 + zeta w y0)/wd sin wd t).
double frei(double t, double w, double z, double y0, double v0) {
  const double wd = w * std::sqrt(1 - z * z);
  return std::exp(-z * w * t) * (y0 * std::cos(wd * t) + (v0 + z * w * y0) / wd * std::sin(wd * t));
}

TEST_F(Einmassenschwinger, RungeKuttaErrorFallsAsTheFourthPowerOfTheStep) {
  EMS_Erregung = EMS_frei;
  EMS_M = 2, EMS_k = 800, EMS_D = 0.05;  // w = sqrt(800/2) = 20 rad/s
  const double w = 20, y0 = 0.01, v0 = 0.2;
  double Fehler[2];
  for (int j = 0; j < 2; ++j) {
    const double h = j == 0 ? 0.01 : 0.005;
    const Schwingerverlauf r = Schwinger_integrieren(0, 1, h, y0, v0);
    ASSERT_GE(r.n, static_cast<int>(1 / h)) << h;
    EXPECT_NEAR(r.t[r.n], 1.0, 1e-12);
    double e = 0;
    for (int i = 1; i <= r.n; ++i) e = std::max(e, std::abs(r.y[i] - frei(r.t[i], w, 0.05, y0, v0)));
    Fehler[j] = e;
  }
  EXPECT_LT(Fehler[0], 1e-5);  // of an amplitude of 0.014 m
  const double Verhaeltnis = Fehler[0] / Fehler[1];
  EXPECT_GT(Verhaeltnis, 13.0);
  EXPECT_LT(Verhaeltnis, 19.0);
}

}  // namespace
