// Lines, circles and shapes on the recording device (10 units per mm, zoom 10).
#include "drawing/Linien.h"

#include <cmath>
#include <functional>

#include "Zeichentest.h"

using Linien = Zeichnen;

namespace {
struct Strichfall {
  int Stil;
  double Laenge;  // mm along x from (0, 0)
  std::vector<Strecke> Striche;
};
}  // namespace

TEST_F(Linien, DashStyles) {
  const Strichfall faelle[] = {
      {10, 12, {{0, 0, 120, 0}}},
      {20, 12, {{0, 0, 40, 0}, {80, 0, 120, 0}}},  // n = 2 made odd: 3 parts of 4 mm
      {20, 9.9, {}},                               // n = 1: nothing
      {21, 7, {{20, 0, 30, 0}, {40, 0, 50, 0}}},   // n = 7: parts 3 and 5
      {22, 8, {{40, 0, 60, 0}}},                   // n = 4: part 3
      {25, 10, {{0, 0, 20, 0}, {40, 0, 60, 0}, {80, 0, 100, 0}}},
      {23, 10, {}},
  };
  for (const auto &f : faelle) {
    dc.Leeren();
    Linie_zeichnen(dc, 2, f.Stil, 0.25, Farbe_Blau, 0, 0, f.Laenge, 0);
    EXPECT_EQ(Strecken(), f.Striche) << "style " << f.Stil << " length " << f.Laenge;
    for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
      EXPECT_EQ(a->Zeichenstift.Farbe, Farbe_Blau);
      EXPECT_EQ(a->Zeichenstift.Breite, 2);  // int(0.25 * 10)
    }
  }
}

TEST_F(Linien, DashesFollowTheZoomNotThePictureScale) {
  Bildfenster_setzen(3, 0, 0, 0, 100, 100, 0.5);
  Linie_zeichnen(dc, 3, 20, 0.1, 0, 0, 0, 24, 0);  // 12 mm on the sheet
  EXPECT_EQ(Strecken(), (std::vector<Strecke>{{0, 0, 40, 0}, {80, 0, 120, 0}}));
  dc.Leeren();
  Zoom = 0.5;  // a 5 mm part of int(0.5) * 5 = 0 units cannot be stepped
  Linie_zeichnen(dc, 2, 20, 0.1, 0, 0, 0, 24, 0);
  EXPECT_TRUE(Strecken().empty());
}

TEST_F(Linien, ArrowHeadTipAndShaft) {
  Linie_zeichnen(dc, 2, 30, 0.25, Farbe_Rot, 0, 0, 10, 0);
  // g = sqrt(100^2 sin 12 deg) = 45.6; A' = (0, 45), A = A' + 4 (P2 - A') / 5.
  EXPECT_EQ(Strecken(),
            (std::vector<Strecke>{{80, 9, 100, 0}, {80, -9, 100, 0}, {80, -9, 80, 9}, {0, 0, 80, 0}}));
  dc.Leeren();
  Linie_zeichnen(dc, 2, 30, 0.25, Farbe_Rot, 0, 0, 0, -10);
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 4u);
  EXPECT_EQ((Punkt{s[0].x2, s[0].y2}), (Punkt{0, -100}));  // tip on the end point
  EXPECT_EQ((Punkt{s[3].x2, s[3].y2}), (Punkt{(s[2].x1 + s[2].x2) / 2, (s[2].y1 + s[2].y2) / 2}));
}

TEST_F(Linien, WindowIndexOutsideOneToTenDrawsNothing) {
  for (int i : {0, -1, 11, 1000}) {
    Linie_zeichnen(dc, i, 10, 0.25, 0, 0, 0, 10, 10);
    Linienzug_zeichnen(dc, i, 10, 0.25, 0, 2, std::vector<double>{0, 0, 1}.data(),
                       std::vector<double>{0, 0, 1}.data());
    Masslinie_zeichnen(dc, i, 0, 0, 10, 0, 5, 5, 0.25, 320, "Arial", 10);
  }
  for (int i : {-1, 11}) {
    Kreis_zeichnen(dc, i, 0.25, 0, 0, 0, 5);
    Bogen_zeichnen(dc, i, 0.25, 0, 0, 0, 5, 0, 1);
    Kreisscheibe_zeichnen(dc, i, 0, 0, 0, 5);
  }
  EXPECT_TRUE(dc.Aufrufe.empty());
}

TEST_F(Linien, PensAndBrushesAreRestoredAfterEachPrimitive) {
  const Stift eigen{Stiftart::Voll, 7, Farbe_Violett};
  const Pinsel pinsel{Pinselart::Leer, Farbe_Gelb};
  dc.Stift_waehlen(eigen);
  dc.Pinsel_waehlen(pinsel);
  const double x[] = {0, 0, 5, 9}, y[] = {0, 0, 2, 0}, s[] = {1, -1, 2, 3};
  const std::vector<std::function<void()>> aufrufe = {
      [&] { Linie_zeichnen(dc, 2, 20, 0.5, Farbe_Rot, 0, 0, 30, 0); },
      [&] { Rechteck_gedreht_zeichnen(dc, 2, 10, 0.5, Farbe_Rot, 5, 5, 2, 4, 0.3); },
      [&] { Kreis_zeichnen(dc, 2, -0.5, Farbe_Rot, 5, 5, 2); },
      [&] { Kreis_offen_zeichnen(dc, 2, 0.5, Farbe_Rot, 5, 5, -0.6); },
      [&] { Kreisscheibe_zeichnen(dc, 2, Farbe_Rot, 5, 5, 2); },
      [&] { Anteilkreis_zeichnen(dc, 2, 1, 0.3, 3, 5, 5); },
      [&] { Bogen_zeichnen(dc, 2, 0.5, Farbe_Rot, 5, 5, 2, 0, 1); },
      [&] { Linienzug_zeichnen(dc, 2, 10, 0.5, Farbe_Rot, 3, x, y); },
      [&] { Linienzug_nach_Vorzeichen(dc, 2, 10, 0.5, Farbe_Marke1, 3, x, y, 0, s); },
      [&] { Federsymbol_zeichnen(dc, 2, 10, 0.5, Farbe_Rot, 5, 0, 0, 10, 0, 1); },
      [&] { Masslinie_zeichnen(dc, 2, 0, 0, 10, 0, 5, 3, 0.25, 320, "Arial", 10); },
  };
  for (std::size_t k = 0; k < aufrufe.size(); ++k) {
    dc.Leeren();
    aufrufe[k]();
    EXPECT_FALSE(dc.Aufrufe.empty()) << "call " << k;
    EXPECT_EQ(dc.Stift_aktuell(), eigen) << "call " << k;
    EXPECT_EQ(dc.Pinsel_aktuell(), pinsel) << "call " << k;
  }
}

TEST_F(Linien, CircleRadiusRuleAndOpenCircle) {
  Bildfenster_setzen(3, 0, 0, 0, 100, 100, 2);
  Kreis_zeichnen(dc, 3, -0.3, Farbe_Rot, 10, 10, 1.5);  // world radius: 1.5 * 2 * 10
  Kreis_zeichnen(dc, 3, 0.3, Farbe_Rot, 10, 10, -1.5);  // sheet radius: 1.5 * 10
  auto e = dc.der_Art(Aufrufart::Ellipse);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]->Rahmen, (Rechteck{170, 230, 230, 170}));
  EXPECT_EQ(e[0]->Zeichenstift.Art, Stiftart::Punktiert);
  EXPECT_EQ(e[0]->Zeichenstift.Breite, 3);
  EXPECT_EQ(e[1]->Rahmen, (Rechteck{185, 215, 215, 185}));
  dc.Leeren();
  Kreis_offen_zeichnen(dc, 2, 0.25, Farbe_Gruen, 5, 5, -0.6);
  e = dc.der_Art(Aufrufart::Ellipse);
  ASSERT_EQ(e.size(), 2u);
  // A disc of background colour (pen |r| wide, radius r/2), then the outline.
  EXPECT_EQ(e[0]->Rahmen, (Rechteck{47, 53, 53, 47}));
  EXPECT_EQ(e[0]->Zeichenstift, (Stift{Stiftart::Voll, 6, Farbe_Hintergrund}));
  EXPECT_EQ(e[1]->Rahmen, (Rechteck{44, 56, 56, 44}));
  EXPECT_EQ(e[1]->Zeichenstift, (Stift{Stiftart::Voll, 2, Farbe_Gruen}));
}

TEST_F(Linien, DiscPieAndProgressSector) {
  Kreisscheibe_zeichnen(dc, 2, Farbe_Rot, 10, 10, -2);
  auto t = dc.der_Art(Aufrufart::Torte);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{120, 100}));
  EXPECT_EQ(t[0]->Punkte[1], (Punkt{120, 100}));  // full pie
  EXPECT_EQ(t[0]->Fuellpinsel, (Pinsel{Pinselart::Voll, Farbe_Rot}));
  dc.Leeren();
  Anteilkreis_zeichnen(dc, 2, 1, 0.0, 10, 0, 0);
  t = dc.der_Art(Aufrufart::Torte);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Zeichenstift.Farbe, Farbe_Gruen);
  // A fraction below 0.005 counts as 0.005: 1.8 degrees clockwise from 12 o'clock.
  const double w = M_PI / 2 - 2 * M_PI * 0.005;
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{int(100 * std::cos(w)), int(100 * std::sin(w))}));
  EXPECT_EQ(t[0]->Punkte[1], (Punkt{0, 100}));
  EXPECT_EQ(dc.der_Art(Aufrufart::Ellipse)[0]->Zeichenstift.Farbe, Farbe_Blau);
}

TEST_F(Linien, ArcIgnoresTheWindowScale) {
  Bildfenster_setzen(3, 1, 2, 0, 100, 100, 5);
  Bogen_zeichnen(dc, 3, 0.25, Farbe_Blau, 2, 3, 1, M_PI / 2, M_PI / 4);
  const auto b = dc.der_Art(Aufrufart::Bogen);
  ASSERT_EQ(b.size(), 1u);
  // Centre (3, 5) mm and radius 1 mm times 10 only.
  EXPECT_EQ(b[0]->Rahmen, (Rechteck{20, 60, 40, 40}));
  EXPECT_EQ(b[0]->Punkte[0], (Punkt{37, 57}));
  EXPECT_EQ(b[0]->Punkte[1], (Punkt{22, 57}));
}

TEST_F(Linien, SignColouredPolylineSplitsAtTheZeroCrossing) {
  const double x[] = {0, 4}, y[] = {0, 0};
  struct Fall {
    double a, b;
    Farbwert Farbe;
    std::vector<std::pair<Strecke, Farbwert>> erwartet;
  };
  const Fall faelle[] = {
      {2, -2, Farbe_Marke1, {{{0, 0, 20, 0}, Farbe_Blau}, {{20, 0, 40, 0}, Farbe_Rot}}},
      {2, -2, Farbe_Marke2, {{{0, 0, 20, 0}, Farbe_Rot}, {{20, 0, 40, 0}, Farbe_Blau}}},
      {-1, 3, Farbe_Marke1, {{{0, 0, 10, 0}, Farbe_Rot}, {{10, 0, 40, 0}, Farbe_Blau}}},
      {0, 3, Farbe_Marke1, {{{0, 0, 40, 0}, Farbe_Blau}}},
      {0, 0, Farbe_Marke1, {{{0, 0, 40, 0}, Farbe_Marke1}}},  // the pen in hand: the base pen
      {-2, -2, Farbe_Braun, {{{0, 0, 40, 0}, Farbe_Braun}}},
  };
  for (const auto &f : faelle) {
    dc.Leeren();
    const double s[] = {f.a, f.b};
    Linienzug_nach_Vorzeichen(dc, 2, 10, 0.5, f.Farbe, 1, x, y, 0, s);
    const auto l = dc.der_Art(Aufrufart::Linie);
    ASSERT_EQ(l.size(), f.erwartet.size()) << f.a << " " << f.b;
    for (std::size_t k = 0; k < l.size(); ++k) {
      EXPECT_EQ((Strecke{l[k]->Punkte[0].x, l[k]->Punkte[0].y, l[k]->Punkte[1].x, l[k]->Punkte[1].y}),
                f.erwartet[k].first);
      EXPECT_EQ(l[k]->Zeichenstift.Farbe, f.erwartet[k].second);
    }
  }
}

TEST_F(Linien, SpringZigZag) {
  EXPECT_EQ(Federsymbol_zeichnen(dc, 2, 10, 0.25, Farbe_Schwarz, 5, 0, 0, 0.005, 0, 1), 0);
  EXPECT_EQ(Federsymbol_zeichnen(dc, 2, 10, 0.25, Farbe_Schwarz, 5, 1, 1, 1, 15, 2), 1);
  const auto z = dc.der_Art(Aufrufart::Linienzug);
  ASSERT_EQ(z.size(), 1u);
  const auto &p = z[0]->Punkte;
  // count 5: n = 4, 10 points, o = 14 / 14 = 1 mm along the spring (here along y).
  ASSERT_EQ(p.size(), 10u);
  EXPECT_EQ(p.front(), (Punkt{10, 10}));
  EXPECT_EQ(p.back(), (Punkt{10, 150}));
  EXPECT_EQ(p[1], (Punkt{10, 20}));
  // Six peaks of w/2 = 1 mm alternating either side, 2 mm apart along the spring.
  const std::vector<Punkt> Spitzen = {{0, 30}, {20, 50}, {0, 70}, {20, 90}, {0, 110}, {20, 130}};
  EXPECT_EQ(std::vector<Punkt>(p.begin() + 2, p.begin() + 8), Spitzen);
  EXPECT_EQ(p[8], (Punkt{10, 140}));
  // A negative count draws the bare figure, without peaks beyond the points it has.
  dc.Leeren();
  EXPECT_EQ(Federsymbol_zeichnen(dc, 2, 10, 0.25, Farbe_Schwarz, -7, 0, 0, 6, 0, 1), 1);
  EXPECT_EQ(dc.der_Art(Aufrufart::Linienzug)[0]->Punkte.size(), 6u);
}

TEST_F(Linien, DimensionLineLabelsAndGeometry) {
  struct Fall {
    double L;
    const char *Text;
  };
  for (const Fall f : {Fall{2.5, "2.50"}, Fall{2.125, "2.125"}, Fall{10, "10.00"}, Fall{0.3333, "0.333"}}) {
    dc.Leeren();
    Masslinie_zeichnen(dc, 2, 0, 0, f.L, 0, 0, 0, 0.25, 320, "Arial", f.L);
    ASSERT_EQ(dc.Texte(), std::vector<std::string>{f.Text}) << f.L;
  }
  dc.Leeren();
  Masslinie_zeichnen(dc, 2, 0, 0, 50, 0, 5, 3, 0.25, 350, "Arial", 50);
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 3u);
  // Moved 5 mm to the right of P1 -> P2 (down), 2 mm beyond both ends.
  EXPECT_EQ(s[0], (Strecke{-20, -50, 520, -50}));
  // Extension lines from 2 mm outside the line back 3 mm towards the points.
  EXPECT_EQ(s[1], (Strecke{0, -70, 0, -20}));
  EXPECT_EQ(s[2], (Strecke{500, -70, 500, -20}));
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) EXPECT_EQ(a->Zeichenstift.Farbe, Farbe_Gruen);
  EXPECT_EQ(dc.der_Art(Aufrufart::Ellipse).size(), 4u);  // two open circles
  const auto t = dc.der_Art(Aufrufart::Text);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0]->Text, "50.00");
  EXPECT_EQ(t[0]->Textschrift.Hoehe, 35);
  // Label 2 mm to the left of the direction (above), centred: 25 mm - 5 characters * 1 mm.
  EXPECT_EQ(t[0]->Punkte[0], (Punkt{200, -30}));
  EXPECT_EQ(t[0]->Textschrift.Winkel, 0);
  // Drawn the other way round, the label still reads left to right (bottom to top) and
  // lies in the same strip: the line 5 mm above (left), the text from 1.5 mm beyond it
  // back to 2 mm before it.
  const struct {
    double x1, y1, x2, y2;
    Punkt Anker;
    int Winkel;
  } Rueckwaerts[] = {{50, 0, 0, 0, {200, 65}, 0}, {0, 50, 0, 0, {-65, 200}, -900}};
  for (const auto &r : Rueckwaerts) {
    dc.Leeren();
    Masslinie_zeichnen(dc, 2, r.x1, r.y1, r.x2, r.y2, 5, 3, 0.25, 350, "Arial", 50);
    const auto u = dc.der_Art(Aufrufart::Text);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_EQ(u[0]->Textschrift.Winkel, r.Winkel) << r.x1;
    EXPECT_NEAR(u[0]->Punkte[0].x, r.Anker.x, 1) << r.x1;
    EXPECT_NEAR(u[0]->Punkte[0].y, r.Anker.y, 1) << r.x1;
  }
  // Nothing below 0.001.
  dc.Leeren();
  Masslinie_zeichnen(dc, 2, 0, 0, 0.0005, 0, 5, 3, 0.25, 350, "Arial", 0.0005);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

TEST_F(Linien, OffsetToTheRightOfTheDirection) {
  double a, b, c, d;
  ASSERT_EQ(Linie_parallel_versetzen(0, 0, 10, 0, 2, a, b, c, d), 1);
  EXPECT_DOUBLE_EQ(b, -2);
  EXPECT_DOUBLE_EQ(d, -2);
  ASSERT_EQ(Linie_parallel_versetzen(0, 0, 0, 10, 2, a, b, c, d), 1);
  EXPECT_DOUBLE_EQ(a, 2);
  a = 99;
  EXPECT_EQ(Linie_parallel_versetzen(1, 1, 1, 1, 2, a, b, c, d), 0);
  EXPECT_EQ(a, 99);
}
