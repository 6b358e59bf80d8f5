// Picture windows: mapping with and without rotation, fitting, screen and print mapping.
#include <cmath>

#include "Zeichentest.h"

using Bildfenster = Zeichnen;

// Checks the window table: a window gets an origin, an angle in degrees, a size and a scale.
// Bildfenster_abbilden turns a point and adds the origin, while Fensterpunkt goes on to scaled and
// truncated drawing units. Fitting derives one window from another, and the screen and print
// mappings set the units per mm that Fensterpunkt uses. All of it works on shared globals, so a
// window must be set before a point is mapped through it.
TEST_F(Bildfenster, MapsWithAndWithoutRotation) {
  Bildfenster_setzen(3, 10, 20, 0, 100, 50, 2);
  double X, Y;
  ASSERT_EQ(Bildfenster_abbilden(1.5, -2.5, 3, X, Y), 1);
  EXPECT_EQ(X, 11.5);
  EXPECT_EQ(Y, 17.5);
  Bildfenster_setzen(3, 10, 20, 90, 100, 50, 2);
  Bildfenster_abbilden(1, 0, 3, X, Y);
  EXPECT_NEAR(X, 10, 1e-12);
  EXPECT_NEAR(Y, 21, 1e-12);
  Bildfenster_setzen(3, 0, 0, 30, 100, 50, 2);
  Bildfenster_abbilden(2, 1, 3, X, Y);
  EXPECT_NEAR(X, 2 * std::cos(M_PI / 6) - std::sin(M_PI / 6), 1e-12);
  EXPECT_NEAR(Y, 2 * std::sin(M_PI / 6) + std::cos(M_PI / 6), 1e-12);
  // Logical units: sheet side times scale times units per mm, truncated toward zero.
  Bildfenster_setzen(3, -1, 0, 0, 100, 50, 2);
  // x is (0.97 - 1) * 2 * 10 = -0.6 and becomes 0; rounding down would give -1.
  EXPECT_EQ(Fensterpunkt(3, 0.97, 0.456), (Punkt{0, 9}));
  EXPECT_EQ(Fensterpunkt(3, 0.3, -0.456), (Punkt{-14, -9}));
  EXPECT_EQ(Stift_Pixel, 20.0);
}

TEST_F(Bildfenster, FitsRectangleCentredAlongTheAxisWithRoom) {
  Bildfenster_setzen(3, 10, 20, 0, 100, 100, 1);
  // The tighter side sets the scale: min(100 / 200, 100 / 50) = 0.5. The origin is held in world
  // units, so 10 mm is stored as 10 / 0.5 = 20 and 57.5 mm as 115.
  Bildfenster_einpassen(3, 4, 0, 200, 0, 50);
  EXPECT_DOUBLE_EQ(VP_Massstab[4], 0.5);
  EXPECT_DOUBLE_EQ(VP_x[4], 20);
  EXPECT_DOUBLE_EQ(VP_y[4], 115);
  EXPECT_DOUBLE_EQ(VP_Breite[4], 400);
  EXPECT_DOUBLE_EQ(VP_Hoehe[4], 100);
  // The fitted box lies centred in window 3 on the sheet: y from 20 + 37.5 to 20 + 62.5.
  double X, Y;
  Bildfenster_abbilden(0, 0, 4, X, Y);
  EXPECT_DOUBLE_EQ(X * VP_Massstab[4], 10);
  EXPECT_DOUBLE_EQ(Y * VP_Massstab[4], 57.5);

  Bildfenster_setzen(3, 0, 0, 0, 100, 50, 1);
  // With an empty x range the height alone gives the scale, 50 / 10 = 5.
  Bildfenster_einpassen(3, 4, 5, 5, 0, 10);
  EXPECT_DOUBLE_EQ(VP_Massstab[4], 5);
  EXPECT_DOUBLE_EQ(VP_Breite[4], 2e-21);
  EXPECT_DOUBLE_EQ(VP_Hoehe[4], 2);

  Bildfenster_setzen(3, 10, 20, 0, 100, 100, 1);
  // The lower corner is taken off the origin, so world point (100, 10) lands where (0, 0) did
  // above: x = (-80 + 100) * 0.5 = 10 mm.
  Bildfenster_einpassen_verschieben(3, 4, 100, 300, 10, 60);
  EXPECT_DOUBLE_EQ(VP_x[4], 20 - 100);
  EXPECT_DOUBLE_EQ(VP_y[4], 115 - 10);
}

TEST_F(Bildfenster, IndicesOutsideTheTableAreIgnored) {
  const double alt = VP_x[10];
  Bildfenster_setzen(11, 1, 2, 3, 4, 5, 6);
  Bildfenster_setzen(-1, 1, 2, 3, 4, 5, 6);
  EXPECT_EQ(VP_x[10], alt);
  double X, Y;
  // A foreign index returns 0 and hands the point back unchanged.
  EXPECT_EQ(Bildfenster_abbilden(3, 4, 11, X, Y), 0);
  EXPECT_EQ(X, 3);
  EXPECT_EQ(Y, 4);
  Bildfenster_einpassen(1, 11, 0, 1, 0, 1);
  EXPECT_EQ(VP_x[10], alt);
}

TEST_F(Bildfenster, ScreenMappingTakesZoomOnlyWhenUnset) {
  Pixel_pro_mm = 0;
  Zoom = 4.5;
  Zeichen_Hoehe = 2800;
  Scroll_x = 3;
  Scroll_y = 7;
  EXPECT_EQ(Bildschirmabbildung_setzen(dc), 1);
  EXPECT_EQ(Pixel_pro_mm, 4.5);
  EXPECT_EQ(dc.Abbildungsmodus(), 2);
  EXPECT_EQ(dc.Fensterursprung(), (Punkt{0, 2800}));
  EXPECT_EQ(VP_x[1], 15 - 3);
  EXPECT_EQ(VP_y[1], 22 - 7);
  // A value already set wins over Zoom, which is still 4.5 here.
  Pixel_pro_mm = 7;
  Bildschirmabbildung_setzen(dc);
  EXPECT_EQ(Pixel_pro_mm, 7);
}

TEST_F(Bildfenster, PrintMappingUsesTenthMillimetresAndKeepsZeichenHoehe) {
  Pixel_pro_mm = 3;
  Zeichen_Hoehe = 1234;
  EXPECT_EQ(Druckabbildung_setzen(dc), 1);
  EXPECT_EQ(Pixel_pro_mm, 10);
  EXPECT_EQ(Zeichen_Hoehe, 1234);
  EXPECT_EQ(dc.Fensterursprung(), (Punkt{0, 3000}));
  // Sheet y = 0 of window 1 lies 300 mm - 22 mm below the top of the printable area.
  double gx, gy;
  // Fensterpunkt multiplies by Pixel_pro_mm, so the print mapping has to be set before this call.
  const Punkt p = Fensterpunkt(1, 0, 0);
  dc.Logisch_nach_Geraet(p.x, p.y, gx, gy);
  EXPECT_EQ(gy, 3000 - 220);
}
