// Equation tool and cable tool against closed forms.
#include "tools/Gleichungen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ablauf/Programmzustand.h"
#include "support/Testumgebung.h"
#include "tools/Seil.h"

namespace {

class Gleichungen : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Programmzustand_zuruecksetzen();
  }
  void TearDown() override {
    Programmzustand_zuruecksetzen();
    Kopflos::TearDown();
  }
};

struct Fall {
  int Art;
  const char *Eingabe;
  int Bogenmass;
  const char *a, *b;
  const char *Ergebnis;
};

class Gleichungsfaelle : public Gleichungen, public ::testing::WithParamInterface<Fall> {};

TEST_P(Gleichungsfaelle, Result) {
  const Fall &f = GetParam();
  EXPECT_EQ(Gleichung_loesen(f.Art, f.Eingabe, f.Bogenmass, f.a, f.b), f.Ergebnis) << f.Eingabe;
}

INSTANTIATE_TEST_SUITE_P(
    Werte, Gleichungsfaelle,
    ::testing::Values(
        // sqrt(2) = 1.41421356
        Fall{Gleichung_Nullstelle, "x*x-2", 0, "0", "2", "x = 1.414214"},
        // sin 30° = 0.5
        Fall{Gleichung_Nullstelle, "sin(x)-0.5", 0, "0", "90", "x = 30.000000"},
        // both bounds 0: the search runs in -100..100
        Fall{Gleichung_Nullstelle, "x-3", 0, "0", "0", "x = 3.000000"},
        // x*x-2 is positive at both -100 and 100: no sign change
        Fall{Gleichung_Nullstelle, "x*x-2", 0, "0", "0", "keine Lösung"},
        Fall{Gleichung_Nullstelle, "x*/2", 0, "0", "2", "keine Lösung"},
        // (x-1)(x-2)(x-3): three real roots, the largest first
        Fall{Gleichung_kubisch, "1, -6, 11, -6", 0, "", "",
             "x1= 3.0000,   x2= 2.0000,   x3= 1.0000,   y2im= 0.0000,   y3im= 0.0000 "},
        // x³+x-2 = (x-1)(x²+x+2): x = 1 and -0.5 ± i·sqrt(7)/2 = ±1.3229i
        Fall{Gleichung_kubisch, "1 0 1 -2", 0, "", "",
             "x1= 1.0000,   x2=-0.5000,   x3=-0.5000,   y2im= 1.3229,   y3im=-1.3229 "},
        // a = 0: x² - 3x + 2 = (x-1)(x-2)
        Fall{Gleichung_kubisch, "0 1 -3 2", 0, "", "", " 2 ;         1"},
        Fall{Gleichung_quadratisch, "1,-3,2", 0, "", "", " 2 ;         1"},
        // x² - 5x + 6 = (x-3)(x-2), typed as the label asks: "a b c"
        Fall{Gleichung_quadratisch, "1 -5 6", 0, "", "", " 3 ;         2"},
        Fall{Gleichung_quadratisch, " 1, -5,  6 ", 0, "", "", " 3 ;         2"},
        Fall{Gleichung_quadratisch, "1 -5", 0, "", "",
             "Geben Sie die drei Beiwerte a  b  c ein (mit Leerzeichen oder Komma getrennt)."},
        Fall{Gleichung_kubisch, "1 -6 11", 0, "", "",
             "Geben Sie die vier Beiwerte a  b  c  d ein (mit Leerzeichen oder Komma "
             "getrennt)."},
        Fall{Gleichung_Ausdruck, "a=4; a*2.5", 0, "", "", "10"},
        Fall{Gleichung_Ausdruck, "2 * 3", 0, "", "", "6"},
        Fall{Gleichung_Ausdruck, "sin(pi/6)", 1, "", "", "0.5"},
        Fall{Gleichung_Ausdruck, "", 0, "", "", ""}));

TEST_F(Gleichungen, RefusedCoefficientsSayWhy) {
  // A word that is no number is named; the old bare "^" told nothing.
  for (int Art : {Gleichung_quadratisch, Gleichung_kubisch}) {
    const std::string r = Gleichung_loesen(Art, Art == Gleichung_kubisch ? "1 zz 2 3" : "1 zz 2", 0, "", "");
    EXPECT_NE(r.find("'zz' ist keine Zahl"), std::string::npos) << r;
  }
}

TEST_F(Gleichungen, RootInRadiansDiffersFromDegrees) {
  // sin(x) = 0.5 in radians: pi/6 = 0.523599 lies in 0..90, but the search need not find it.
  const std::string r = Gleichung_loesen(Gleichung_Nullstelle, "sin(x)-0.5", 1, "0", "1");
  EXPECT_EQ(r, "x = 0.523599");
}

// ---- cable ----------------------------------------------------------------------------

TEST_F(Gleichungen, CableHorizontalStiffClosedForm) {
  // Inextensible parabolic cable: length excess ΔL = 8f²/(3Lx) = q²Lx³/(24H²), so
  // H = sqrt(q²·Lx³/(24·(Lo − Lx))) = sqrt(125000/6) = 144.34 kN, f = qLx²/(8H) = 2.165 m.
  Seil_Eingabe e;
  e.Lo = 50.25;
  e.EA = 1e12;
  e.Lx = 50;
  e.al = 0;
  e.qx = 1;
  const Seil_Ergebnis r = Seil_berechnen(e);
  ASSERT_TRUE(r.gespannt);
  const double H = std::sqrt(1.0 * 50 * 50 * 50 / (24 * 0.25));
  EXPECT_NEAR(r.S, H, 0.01);
  EXPECT_NEAR(r.f, 50.0 * 50 / (8 * H), 0.001);
  EXPECT_NEAR(r.f, 2.165, 0.0005);
  EXPECT_EQ(r.Bericht.find("u    ="), std::string::npos);
  EXPECT_NE(r.Bericht.find("f    = 2.165"), std::string::npos);
  // The supports at the same height: maxS = sqrt(H² + (qL/2)²).
  EXPECT_NEAR(r.maxS, std::hypot(H, 25.0), 0.01);
  EXPECT_NEAR(r.y[51], r.f, 1e-9);
}

TEST_F(Gleichungen, CableStartValues) {
  const Seil_Eingabe e = Seil_Startwerte();
  EXPECT_NEAR(e.Lo, 58.024, 0.001);
  const Seil_Ergebnis r = Seil_berechnen(e);
  EXPECT_NEAR(r.S, 104.8, 0.05);
  EXPECT_NEAR(r.maxS, 119.3, 0.05);
  EXPECT_NEAR(r.S2, 104.0, 0.05);
  EXPECT_NE(r.Bericht.find("u    ="), std::string::npos);
  EXPECT_NE(r.Bericht.find("Iterative Verbesserung"), std::string::npos);
}

TEST_F(Gleichungen, CableWithoutLoad) {
  // Shorter than the chord: the straight cable is stretched, S = EA·(Lw/Lo − 1 − εT).
  Seil_Eingabe e;
  e.EA = 50000;
  e.Lx = 40;
  e.al = 30;
  e.epsT = 10;
  const double Lw = 40 / std::cos(30 * M_PI / 180);
  e.Lo = Lw * 0.999;
  Seil_Ergebnis r = Seil_berechnen(e);
  EXPECT_NEAR(r.S, 50000 * (Lw / e.Lo - 1 - 1e-4), 1e-6);
  // Loaded length: the stretched cable reaches its chord.
  EXPECT_NEAR(r.Ls, Lw, 1e-9);
  // As long as its chord: no force, no sag, no NaN in the report.
  e.Lo = Lw * 1.01;
  r = Seil_berechnen(e);
  EXPECT_FALSE(r.gespannt);
  EXPECT_EQ(r.S, 0);
  EXPECT_EQ(r.Bericht.find("nan"), std::string::npos);
  EXPECT_EQ(r.Bericht.find("Iterative"), std::string::npos);
  EXPECT_EQ(r.Bericht.find("f    ="), std::string::npos);
  // A vertical chord or a zero length is refused.
  e.al = 90;
  EXPECT_FALSE(Seil_berechnen(e).Fehler.empty());
  e.al = 0;
  e.Lo = 0;
  EXPECT_FALSE(Seil_berechnen(e).Fehler.empty());
}

}  // namespace
