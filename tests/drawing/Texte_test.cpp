// Texts and labels on the recording device.
#include "drawing/Texte.h"

#include "Zeichentest.h"

using Texte = Zeichnen;

TEST_F(Texte, FontHeightsAndPlacement) {
  // Window 2 scales by 10 units per mm and the result is cut, not rounded: 12.34 mm gives 123 and
  // 5.67 mm gives 56. The size 320 counts hundredths of a mm, so it becomes 32 units.
  Text_schreiben(dc, 2, 12.34, 5.67, "Knoten", 320, "Arial");
  auto t = dc.der_Art(Aufrufart::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Textschrift, (Schrift{"Arial", 32, 400, 0}));
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{123, 56}));
  EXPECT_EQ(t[0]->Hintergrund, Hintergrundmodus::Deckend);
  // int(2.7) * 320 / 100 in whole numbers, but int(2.7 / 100 * 320) for turned texts.
  Pixel_pro_mm = 2.7;
  dc.Leeren();
  Text_schreiben(dc, 2, 0, 0, "a", 320, "Arial");
  Text_gedreht_schreiben(dc, 2, 0, 0, "b", 320, 450, "Arial");
  Text_fett_schreiben(dc, 2, 0, 0, "c", 320, "Arial");
  t = dc.der_Art(Aufrufart::Text);
  ASSERT_EQ(t.size(), 3u);
  // 2 * 320 / 100 is 6 in whole numbers, while 2.7 / 100 * 320 = 8.64 is cut to 8, so a plain and
  // a turned text of the same size differ here.
  EXPECT_EQ(t[0]->Textschrift.Hoehe, 6);
  EXPECT_EQ(t[1]->Textschrift, (Schrift{"Arial", 8, 400, 450}));
  EXPECT_EQ(t[2]->Textschrift.Gewicht, 700);
  // The font selected before is selected again.
  EXPECT_EQ(dc.Schrift_aktuell(), Schrift{});
}

TEST_F(Texte, BoldAndPlainTextsAndTheBackgroundMode) {
  // The bold text has to come first: the plain one leaves the mode opaque, and then the check for
  // an untouched transparent mode would prove nothing.
  dc.Hintergrund_setzen(Hintergrundmodus::Transparent);
  Text_fett_schreiben(dc, 2, 0, 0, "x", 320, "Arial");
  EXPECT_EQ(dc.Hintergrund(), Hintergrundmodus::Transparent);
  Text_schreiben(dc, 2, 0, 0, "x", 320, "Arial");
  EXPECT_EQ(dc.Hintergrund(), Hintergrundmodus::Deckend);  // set and left set
}

TEST_F(Texte, NumbersAndValues) {
  Nummer_schreiben(dc, 2, 0, 0, 17, 320, "Arial");
  Nummer_gedreht_schreiben(dc, 2, 0, 0, -4, 320, 900, "Arial");
  Wert_schreiben(dc, 2, 0, 0, 3.14159, 320, 0, "Arial");
  Wert_schreiben(dc, 2, 0, 0, -1234.56, 320, 0, "Arial");
  // Values get one decimal and are padded with blanks to five characters. A longer one such as
  // -1234.6 keeps all its digits.
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"17", "-4", "  3.1", "-1234.6"}));
}

TEST_F(Texte, PlainLeaderLabel) {
  // "-3.20", a = 1, b = 1: f = -1, x offset -h/2, y offset +h/2; h = 32, t = 1.6 mm.
  Text_mit_Hinweislinie(dc, 2, 50, 50, "-3.20", 320, "Arial", 1, 1);
  // The first stroke runs diagonally by half the text height, 16 units, and the second goes on
  // horizontally by the same amount, away from the anchor.
  EXPECT_EQ(Strecken(), (std::vector<Strecke>{{500, 500, 484, 516}, {484, 516, 468, 516}}));
  const auto l = dc.der_Art(Aufrufart::Linie);
  EXPECT_EQ(l[0]->Zeichenstift, (Stift{Stiftart::Voll, 2, Farbe_Schwarz}));
  const auto t = dc.der_Art(Aufrufart::Text);
  ASSERT_EQ(t.size(), 1u);
  // The minus is dropped from the written text but still counts in its width: the 5 in the start
  // position below is the length of "-3.20", not of "3.20".
  EXPECT_EQ(t[0]->Text, "3.20");
  // Starts (5 + 1) * 1.6 mm left of the anchor, its top 2.3 * 1.6 mm above it.
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{404, 536}));
}

// Only the first character decides. One minus is removed there, so "--12.5" keeps its second, and
// " N -12.5" stays whole because it begins with a blank.
TEST_F(Texte, OnlyALeadingMinusIsNotWritten) {
  struct Fall {
    const char *Text, *gezeigt;
  };
  for (const Fall f : {Fall{"-12.5", "12.5"}, Fall{"--12.5", "-12.5"}, Fall{" N -12.5", " N -12.5"},
                       Fall{"1-2", "1-2"}, Fall{"7.0", "7.0"}}) {
    dc.Leeren();
    Text_mit_Hinweislinie_transparent(dc, 2, 10, 10, f.Text, 320, "Arial", 1, 1);
    EXPECT_EQ(dc.Texte(), std::vector<std::string>{f.gezeigt}) << f.Text;
  }
}

TEST_F(Texte, TransparentLeaderLabel) {
  dc.Textfarbe_setzen(Farbe_Rot);
  // With b = -1 the leader ends 16 units below the anchor, at half the height of the text, whose
  // top stays level with the anchor at 500. The second stroke has no length but is still recorded.
  Text_mit_Hinweislinie_transparent(dc, 2, 50, 50, "12.5", 320, "Arial", 0, -1);
  // a = 0: no horizontal offset; the text starts (4 + 1) * 1.6 mm left of the anchor.
  EXPECT_EQ(Strecken(), (std::vector<Strecke>{{500, 500, 500, 484}, {500, 484, 500, 484}}));
  // The leader takes the text colour set before the call.
  EXPECT_EQ(dc.der_Art(Aufrufart::Linie)[0]->Zeichenstift.Farbe, Farbe_Rot);
  const auto t = dc.der_Art(Aufrufart::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{420, 500}));
  EXPECT_EQ(t[0]->Hintergrund, Hintergrundmodus::Transparent);
  EXPECT_EQ(dc.Hintergrund(), Hintergrundmodus::Deckend);  // restored
  EXPECT_EQ(dc.Stift_aktuell(), Stift{});
}

// A line "h=5" sets the height to 5 mm, 50 units, in place of the 320 passed, and is still written
// as part of the block.
TEST_F(Texte, TextBlockCollectsLines) {
  Textblock_zeichnen(dc, 2, 1, 320, "Arial", {"h=5", "Titel"});
  const auto b = dc.der_Art(Aufrufart::Textblock);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0]->Text, "h=5\r\nTitel\r\n");
  EXPECT_EQ(b[0]->Textschrift.Hoehe, 50);
  // 2 mm inside window 1 (15, 22, 185 x 272), the window's scale not used.
  EXPECT_EQ(b[0]->Rahmen, (Rechteck{170, 2920, 1980, 240}));
}

TEST_F(Texte, TextBlockPositionedLinesAndColours) {
  Textblock_zeichnen(dc, 3, 1, 320, "Arial", {"x=10", "y=200", "farbe=dgrau", "Zeile"});
  const auto t = dc.der_Art(Aufrufart::Text);
  // Four lines go in but only three texts come out, each recorded on its own instead of in one
  // block.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_TRUE(dc.der_Art(Aufrufart::Textblock).empty());
  // The first at (10, top / Zoom) = (10, 292 mm), the second at (10, 200), the third 3.2 mm lower.
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{100, 2920}));
  EXPECT_EQ(t[1]->Punkte[0], (Punkt{100, 2000}));
  EXPECT_EQ(t[2]->Punkte[0], (Punkt{100, 1968}));
  EXPECT_EQ(t[2]->Text, "Zeile");
  EXPECT_EQ(t[2]->Textfarbe, Farbe_Grau[0]);
  EXPECT_EQ(dc.Textfarbe(), Farbe_Grau[0]);  // stays set
  // Blue is set first so that an unknown colour name can be seen to leave the current colour
  // alone. A known name then replaces it.
  dc.Textfarbe_setzen(Farbe_Blau);
  Textblock_zeichnen(dc, 1, 1, 320, "Arial", {"farbe=lila"});
  EXPECT_EQ(dc.Textfarbe(), Farbe_Blau);
  Textblock_zeichnen(dc, 1, 1, 320, "Arial", {"farbe=rot"});
  EXPECT_EQ(dc.Textfarbe(), Farbe_Rot);
}

// Negative numbers are not folded to their positive window here, unlike the arrows, where -2 draws
// in window 2.
TEST_F(Texte, WindowIndexOutsideTheTableWritesNothing) {
  for (int i : {-1, 11}) {
    Text_schreiben(dc, i, 0, 0, "x", 320, "Arial");
    Text_gedreht_schreiben(dc, i, 0, 0, "x", 320, 0, "Arial");
    Text_mit_Hinweislinie(dc, i, 0, 0, "x", 320, "Arial", 1, 1);
    // The window number is the third argument here, not the second as in the calls above.
    Textblock_zeichnen(dc, 1, i, 320, "Arial", {"x"});
  }
  EXPECT_TRUE(dc.Aufrufe.empty());
}

TEST_F(Texte, BoxOfATextAsWritten) {
  // The box computed before writing is the one the written text covers, turned or not.
  Text_schreiben(dc, 2, 12.3, 45.6, "Wert 1.25", 320, "Arial");
  // The last recorded call must still be the text itself, so computing the box may not record
  // anything on the device.
  EXPECT_EQ(Text_Umriss(dc, 2, 12.3, 45.6, "Wert 1.25", 320, "Arial"), dc.Umriss(dc.Aufrufe.back()));
  // Angles are in tenths of a degree. The slanted 450 checks the upright box around a text that is
  // not parallel to the axes.
  for (int Winkel : {0, 900, -900, 450}) {
    Text_gedreht_schreiben(dc, 2, 30, 20, "0.323", 400, Winkel, "Courier New");
    const Rechteck r = Text_gedreht_Umriss(dc, 2, 30, 20, "0.323", 400, Winkel, "Courier New"),
                   u = dc.Umriss(dc.Aufrufe.back());
    // One unit of difference is allowed for turned texts because rounding can shift an edge. The
    // plain text above must match exactly.
    EXPECT_NEAR(r.links, u.links, 1) << Winkel;
    EXPECT_NEAR(r.rechts, u.rechts, 1) << Winkel;
    EXPECT_NEAR(r.oben, u.oben, 1) << Winkel;
    EXPECT_NEAR(r.unten, u.unten, 1) << Winkel;
  }
}
