// Root of a formula text through the formula interpreter (equation tool).
#include "model/Nullstellen_Formel.h"

#include <cmath>

#include "jx_Lib/Nullstellen.h"
#include "model/Formel.h"
#include "support/Testumgebung.h"

namespace {

// Runs the root search on formula texts, checking the root found or the message left on failure.
// The interpreter keeps its state between calls, so the fixture resets it before and after each
// test. Within the first test, that kept state is used on purpose.
class NullstelleFormel : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Formelsprache_zuruecksetzen();
  }
  void TearDown() override {
    Formelsprache_zuruecksetzen();  // the search leaves the variable x behind
    Kopflos::TearDown();
  }
};

TEST_F(NullstelleFormel, RootsOfFormulas) {
  EXPECT_NEAR(rtsafe("x*x-2", 0, 100, 1e-6, 0, 2, nullptr).value_or(-1), std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(rtsafe("X - 3", 0, 100, 1e-6, 1, 1, nullptr).value_or(-1), 3, 1e-6);  // equal bounds: -100..100
  // With 0 as second argument sin takes degrees, so the root is 30; with 1 it takes radians.
  EXPECT_NEAR(rtsafe("sin(x)-0.5", 0, 100, 1e-6, 0, 90, nullptr).value_or(-1), 30, 1e-5);  // degrees
  EXPECT_NEAR(rtsafe("sin(x)-0.5", 1, 100, 1e-6, 0, 1, nullptr).value_or(-1), std::asin(0.5), 1e-6);
  // Evaluates the formula left by the last search, sin(x)-0.5 in radians, so this must follow it
  // directly.
  EXPECT_NEAR(Formel_auswerten_x(0.25), std::sin(0.25) - 0.5, 1e-12);
  double f = 0, df = 0;
  Funktionswert_Ableitung(1e-6, 0.25, &f, &df);
  EXPECT_NEAR(df, std::cos(0.25), 1e-6);
  EXPECT_TRUE(dienste().Meldungen.empty());
}

TEST_F(NullstelleFormel, FailuresAreReported) {
  EXPECT_FALSE(rtsafe("x*x+1", 0, 100, 1e-6, 0, 2, nullptr));
  EXPECT_TRUE(Meldung_enthaelt("kein Vorzeichenwechsel"));
  dienste().Meldungen.clear();
  // One iteration is too few here, although the sign changes between 0 and 2.
  EXPECT_FALSE(rtsafe("x*x-2", 0, 1, 1e-6, 0, 2, nullptr));
  EXPECT_TRUE(Meldung_enthaelt("keine Konvergenz"));
  dienste().Meldungen.clear();
  EXPECT_FALSE(rtsafe("x*unbekannt-2", 0, 100, 1e-6, 0, 2, nullptr));
  EXPECT_TRUE(Meldung_enthaelt("Fehler im Rechenausdruck"));
}

}  // namespace
