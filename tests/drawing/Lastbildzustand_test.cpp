// The load-picture state, the arrow lengths against the largest load and the sign
// colours of the load pictures.
#include "drawing/Lastbildzustand.h"

#include <gtest/gtest.h>

#include "Zeichentest.h"

namespace {

using Lastbildzustand = Zeichnen;

// A window of 20 sheet mm per world unit: 5 mm on the sheet are 0.25 world units, times the
// drawing factor; the animated load train ten times that.
TEST_F(Lastbildzustand, ArrowSpacingIsFiveMillimetresTimesTheDrawingFactor) {
  Bildfenster_setzen(3, 0, 0, 0, 100, 100, 20);
  Lastbild_beginnen(3, 1, 5, 2, 4, 1.0, false, 10, 5);
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 0.25);
  EXPECT_DOUBLE_EQ(Lastbild_Skala, 20);
  EXPECT_DOUBLE_EQ(Lastbild_xmin, 1);
  EXPECT_DOUBLE_EQ(Lastbild_xmax, 5);
  EXPECT_DOUBLE_EQ(Lastbild_ymin, 2);
  EXPECT_DOUBLE_EQ(Lastbild_ymax, 4);
  Lastbild_beginnen(3, 0, 1, 0, 1, 2.0, false, 10, 5);
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 0.5);
  Lastbild_beginnen(3, 0, 1, 0, 1, 1.0, true, 10, 5);
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 2.5);  // 50 mm on the sheet
}

// The references never become 0 (the drawing routines divide by them); a window outside
// the table gives no spacing instead of a division by a missing scale.
TEST_F(Lastbildzustand, ZeroReferencesAndForeignWindowsAreGuarded) {
  Lastbild_beginnen(3, 0, 1, 0, 1, 1.0, false, 0, 0);
  EXPECT_DOUBLE_EQ(Lastbild_maxEinzellast, 1e-20);
  EXPECT_DOUBLE_EQ(Lastbild_maxStreckenlast, 1e-20);
  Lastbild_beginnen(11, 0, 1, 0, 1, 1.0, false, 7, 3);
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 0);
  EXPECT_DOUBLE_EQ(Lastbild_maxEinzellast, 7);
  EXPECT_DOUBLE_EQ(Lastbild_maxStreckenlast, 3);
}

struct Laengenfall {
  double Laenge, Wert, Bezug, Anteil, erwartet;
};

class Pfeillaenge : public ::testing::TestWithParam<Laengenfall> {};

// Length 5, reference 10, minimum fraction 0.1: in proportion between 1 and 10, the
// minimum 0.5 below 1, the full length at and above the reference, nothing below 1e-6.
TEST_P(Pfeillaenge, ScaledAgainstTheReference) {
  const Laengenfall &f = GetParam();
  EXPECT_DOUBLE_EQ(Pfeillaenge_bestimmen(f.Laenge, f.Wert, f.Bezug, f.Anteil), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Pfeillaenge,
                         ::testing::Values(Laengenfall{5, -2, 10, 0.1, -1}, Laengenfall{5, 0.5, 10, 0.1, 0.5},
                                           Laengenfall{5, 20, 10, 0.1, 5}, Laengenfall{5, 1e-7, 10, 0.1, 0},
                                           Laengenfall{5, 3, 0, 0.1, 5}, Laengenfall{5, -10, 10, 0.1, -5},
                                           Laengenfall{2, 1, 10, 0.4, 0.8}));

TEST_F(Lastbildzustand, SignColourOfZeroIsOrangeOfAPositiveValueRed) {
  Lastfarbe_setzen(0);
  EXPECT_EQ(Farbe_aktuell, Farbe_Orange);
  Lastfarbe_setzen(0.001);
  EXPECT_EQ(Farbe_aktuell, Farbe_Rot);
  Lastfarbe_setzen(-3);
  EXPECT_EQ(Farbe_aktuell, Farbe_Orange);
}

}  // namespace
