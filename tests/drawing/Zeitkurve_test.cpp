// Curve buffer: storing, thinning and marking.
#include "drawing/Zeitkurve.h"

#include <gtest/gtest.h>

// The curve buffer is global, so it is cleared on both sides of each test. The runs below that
// start at sample 1 without a call for index -1 depend on this.
class Zeitkurve : public ::testing::Test {
 protected:
  void SetUp() override { Kurvenpuffer_zuruecksetzen(); }
  void TearDown() override { Kurvenpuffer_zuruecksetzen(); }
};

TEST_F(Zeitkurve, ShortRunKeepsEverySample) {
  Kurvenpunkt_speichern(-1, 0, 0, 0);
  for (int i = 1; i <= 3000; ++i)
    EXPECT_EQ(Kurvenpunkt_speichern(i, 3000, 0.01 * i, (i - 1000) * (i - 1000)), 1);
  // Element 0 of the marks holds the number of stored points, not a mark.
  EXPECT_EQ(ZeitKurveMarke[0], 3000);
  EXPECT_EQ(ZeitKurveT[3000], 30.0);
  int imax, imin;
  EXPECT_EQ(Kurvenextreme_markieren(imax, imin, 7), 1);
  EXPECT_EQ(imax, 3000);
  // The parabola is 0 at sample 1000 and largest at 3000, since 2000 squared exceeds 999 squared
  // at the start.
  EXPECT_EQ(imin, 1000);
  EXPECT_EQ(ZeitKurveMarke[1000], 3);
  EXPECT_EQ(ZeitKurveWertMarke[3000], 7);
  EXPECT_EQ(ZeitKurveMax, 2000.0 * 2000.0);
  EXPECT_EQ(ZeitKurveY[0], ZeitKurveY[1]);
}

TEST_F(Zeitkurve, LongRunIsThinnedAndCapped) {
  for (int i = 1; i <= 12000; ++i) Kurvenpunkt_speichern(i, 12000, i, i);
  EXPECT_EQ(ZeitKurveMarke[0], 5000);
  // Sample i goes to slot int(i / 2.4) + 1; the last one written in a slot stays.
  EXPECT_EQ(ZeitKurveY[2], 4.0);
  EXPECT_EQ(ZeitKurveY[5000], 12000.0);
  // A run length of 0 is refused with 0 and leaves the count unchanged.
  EXPECT_EQ(Kurvenpunkt_speichern(5, 0, 1, 1), 0);
  EXPECT_EQ(ZeitKurveMarke[0], 5000);
  // A slot above 5000 with a short run is kept in slot 5000.
  Kurvenpunkt_speichern(7000, 100, 1, -3);
  EXPECT_EQ(ZeitKurveY[5000], -3.0);
}

TEST_F(Zeitkurve, ConstantAndEmptyCurves) {
  for (int i = 1; i <= 5; ++i) Kurvenpunkt_speichern(i, 5, i, 2.5);
  int imax, imin;
  Kurvenextreme_markieren(imax, imin, 1);
  // Among equal values the first sample is taken for both extremes.
  EXPECT_EQ(imax, 1);
  EXPECT_EQ(imin, 1);
  // Index -1 empties the curve and puts the extremes back to their start values. Marking then
  // still returns 1, with both indices 0.
  Kurvenpunkt_speichern(-1, 0, 0, 0);
  EXPECT_EQ(ZeitKurveMax, -1e20);
  EXPECT_EQ(ZeitKurveMin, 1e20);
  EXPECT_EQ(Kurvenextreme_markieren(imax, imin, 1), 1);
  EXPECT_EQ(imax, 0);
  EXPECT_EQ(imin, 0);
  EXPECT_EQ(ZeitKurveMarke[0], 0);
}
