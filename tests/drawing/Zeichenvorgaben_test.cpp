// Drawing defaults, palette and hue-circle colours.
#include "Zeichentest.h"

using Zeichenvorgaben = Zeichnen;

TEST_F(Zeichenvorgaben, ColoursOnTheHueCircle) {
  // The hue is (k - 1) * 360 / max(k, n) for colour k of n: 2 of 4 gives 90 degrees, halfway
  // between red-green corners, so red is 127.5 cut to 127. A circle of one colour gives black.
  EXPECT_EQ(Farbe_aus_Farbkreis(1, 4), Farbe_RGB(255, 0, 0));
  EXPECT_EQ(Farbe_aus_Farbkreis(2, 4), Farbe_RGB(127, 255, 0));
  EXPECT_EQ(Farbe_aus_Farbkreis(3, 4), Farbe_RGB(0, 255, 255));
  EXPECT_EQ(Farbe_aus_Farbkreis(1, 1), Farbe_Schwarz);
  // max(5, 4) = 5: hue 288 = 4.8 sextants: (t, p, v) with t = 0.8; 0.8 * 255 lies
  // just below 204 in binary and is truncated.
  const Farbwert f = Farbe_aus_Farbkreis(5, 4);
  EXPECT_NEAR(Farbe_Rotanteil(f), 204, 1);
  EXPECT_EQ(Farbe_Gruenanteil(f), 0);
  EXPECT_EQ(Farbe_Blauanteil(f), 255);
  double r = -1, g = -1, b = -1;
  // A hue of 360 wraps round to 0, pure red at the given brightness. Without saturation, as in the
  // second call, the hue has no effect and the brightness comes back as grey.
  HSV_nach_RGB(360, 1, 0.5, r, g, b);
  EXPECT_EQ(r, 0.5);
  EXPECT_EQ(b, 0.0);
  HSV_nach_RGB(123, 0, 0.25, r, g, b);
  EXPECT_EQ(g, 0.25);
}

TEST_F(Zeichenvorgaben, BlackPrintingKeepsWhiteGreysAndMarkers) {
  schwarz_drucken = 1;
  // The switch acts only through this call, so it must be repeated after each change of the flag;
  // the second call below brings the colours back.
  Farben_setzen();
  for (Farbwert f : {Farbe_Blau, Farbe_Blau2, Farbe_Gruen, Farbe_Rot, Farbe_Orange, Farbe_Gelb,
                     Farbe_Hellgelb, Farbe_Braun})
    EXPECT_EQ(f, 0);
  EXPECT_EQ(Farbe_Hintergrund, Farbe_RGB(255, 255, 255));
  EXPECT_EQ(Farbe_Violett, Farbe_RGB(240, 0, 240));
  EXPECT_EQ(Farbe_Grau[1], Farbe_RGB(192, 192, 192));
  EXPECT_EQ(Farbe_Marke1, Farbe_RGB(1, 1, 1));
  schwarz_drucken = 0;
  Farben_setzen();
  EXPECT_EQ(Farbe_Hellgelb, Farbe_RGB(255, 255, 208));
  EXPECT_EQ(Farbe_Gruen, Farbe_RGB(0, 192, 0));
}

TEST_F(Zeichenvorgaben, OneTimeDefaultsAndThePagePrefix) {
  Rand_links = 99;
  Raster_Breite = 1;
  // The first call after the reset in SetUp overwrites whatever was there, including the 10 the
  // fixture put into Pixel_pro_mm.
  Zeichenvorgaben_setzen();
  EXPECT_EQ(Rand_links, 15);
  EXPECT_EQ(Raster_Breite, 5);
  EXPECT_EQ(Bild_Hoehe, 260);
  EXPECT_EQ(Innenrand[1], 12);
  EXPECT_EQ(VP_Hoehe[1], 272);
  EXPECT_EQ(Pixel_pro_mm, 0);
  EXPECT_EQ(Seiten_Praefix, "Seite:");
  // A second call after the language switch changes only the prefix.
  Rand_links = 30;
  englisch = 1;
  Zeichenvorgaben_setzen();
  EXPECT_EQ(Seiten_Praefix, "Page:");
  EXPECT_EQ(Rand_links, 30);
}
