// The device seam's state and the recording device.
#include "Musterseite.h"
#include "Zeichentest.h"
#include "drawing/Texte.h"

using Aufzeichnung = Zeichnen;

// Uses a surface of its own, since the fixture's dc already has a mapping set. Selecting a pen or
// text colour hands back the one replaced, so a caller can restore it: choosing s returns the
// default pen, choosing the default again returns s.
TEST_F(Aufzeichnung, DefaultsAndSelectionReturnThePrevious) {
  Aufzeichnungsflaeche neu;
  EXPECT_EQ(neu.Pinsel_aktuell(), (Pinsel{Pinselart::Voll, Farbe_RGB(255, 255, 255)}));
  EXPECT_EQ(neu.Hintergrund(), Hintergrundmodus::Deckend);
  EXPECT_EQ(neu.Hintergrundfarbe(), Farbe_RGB(255, 255, 255));
  EXPECT_EQ(neu.Textfarbe(), 0);
  const Stift s{Stiftart::Punktiert, 4, Farbe_Rot};
  EXPECT_EQ(neu.Stift_waehlen(s), Stift{});
  EXPECT_EQ(neu.Stift_waehlen(Stift{}), s);
  EXPECT_EQ(neu.Textfarbe_setzen(Farbe_Blau), 0);
  EXPECT_EQ(neu.Textfarbe_setzen(0), Farbe_Blau);
  neu.Bewegen_nach(3, 4);
  neu.Linie_nach(7, 9);
  EXPECT_EQ(neu.Position(), (Punkt{7, 9}));
  // A move only shifts the position; the line is the one call recorded and holds both ends.
  ASSERT_EQ(neu.Aufrufe.size(), 1u);
  EXPECT_EQ(neu.Aufrufe[0].Punkte, (std::vector<Punkt>{{3, 4}, {7, 9}}));
}

TEST_F(Aufzeichnung, MappingAndClipBox) {
  // Mode 2: y up, the window origin at the top left of the surface.
  dc.Fensterursprung_setzen(100, 2970);
  double gx, gy;
  // x counts from the origin, 150 - 100 = 50; y is flipped, 2970 - 2900 = 70.
  dc.Logisch_nach_Geraet(150, 2900, gx, gy);
  EXPECT_EQ(gx, 50);
  EXPECT_EQ(gy, 70);
  EXPECT_EQ(dc.Ausschnitt(), (Rechteck{100, 2970, 2200, 0}));
  dc.Ausschnitt_setzen({10, 50, 40, 20});
  Text_schreiben(dc, 0, 0, 0, "x", 320, "Arial");
  EXPECT_TRUE(dc.Aufrufe.back().Ausschnitt_an);
  EXPECT_EQ(dc.Aufrufe.back().Ausschnitt, (Rechteck{10, 50, 40, 20}));
  dc.Ausschnitt_aufheben();
  EXPECT_EQ(dc.Ausschnitt().oben, 2970);
}

TEST_F(Aufzeichnung, FixedTextMeasureAndHitTest) {
  dc.Schrift_waehlen({"Arial", 40, 400, 0});
  // Width goes by characters, not bytes: five characters at half the height of 40 give 100,
  // although ö and ß take two bytes each in UTF-8.
  EXPECT_EQ(dc.Textausdehnung("Größe"), (Punkt{100, 40}));
  dc.Schrift_waehlen({"Arial", 0, 400, 0});
  EXPECT_EQ(dc.Textausdehnung("ab").y, Schrift_Standardhoehe);
  Text_schreiben(dc, 2, 10, 10, "Knoten 7", 400, "Arial");  // cell 160 x 40 below (100, 100)
  dc.Bewegen_nach(0, 0);
  dc.Linie_nach(1000, 0);
  EXPECT_EQ(dc.Aufrufe_bei({150, 80}, 0), (std::vector<std::size_t>{0}));
  // The move is not recorded, so the text is call 0 and the line call 1; y = 3 is off the line but
  // within the tolerance of 5.
  EXPECT_EQ(dc.Aufrufe_bei({500, 3}, 5), (std::vector<std::size_t>{1}));
  EXPECT_TRUE(dc.Aufrufe_bei({150, 120}, 5).empty());
  // A text turned by 900 runs down the page with y up; its cell lies left of the anchor.
  dc.Leeren();
  Text_gedreht_schreiben(dc, 2, 10, 10, "Knoten 7", 400, 900, "Arial");
  // Left is 100 - 40 = 60 and bottom 100 - 160 = -60: height and width have changed places.
  EXPECT_EQ(dc.Umriss(dc.Aufrufe[0]), (Rechteck{60, 100, 100, -60}));
}

TEST_F(Aufzeichnung, SamplePageRecordsFrameTextsArrowsAndSymbols) {
  Musterseite_zeichnen(dc);
  const auto texte = dc.Texte();
  auto hat = [&](const std::string &t) {
    for (const auto &s : texte)
      if (s.find(t) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(hat("Rahmen mit Kragarm"));
  EXPECT_TRUE(hat("Seite: 1"));
  EXPECT_TRUE(hat("2.125"));
  EXPECT_TRUE(hat("8.00"));
  EXPECT_TRUE(hat("25.0"));
  EXPECT_TRUE(hat("8.75"));
  EXPECT_GE(dc.der_Art(Aufrufart::Linie).size(), 60u);
  EXPECT_EQ(dc.der_Art(Aufrufart::Bogen).size(), 1u);
  // The sign-coloured curve uses both colours.
  int rot = 0, blau = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    rot += a->Zeichenstift.Farbe == Farbe_Rot;
    blau += a->Zeichenstift.Farbe == Farbe_Blau;
  }
  EXPECT_GT(rot, 5);
  EXPECT_GT(blau, 5);
  // The page must leave the default pen selected, or later drawing would inherit its last one.
  EXPECT_EQ(dc.Stift_aktuell(), Stift{});
}
