// Arrows and symbols on the recording device.
#include "drawing/Symbole.h"

#include <cmath>

#include "Zeichentest.h"
#include "support/Bildpruefung.h"

using Symbole = Zeichnen;

TEST_F(Symbole, ForceArrowGeometry) {
  // L = 10, H = 3 at phi = 0 around (50, 50): tail 5 mm left, tip 5 mm right, head
  // base 2 mm right, barbs 0.9 mm off the axis.
  Kraftpfeil_zeichnen(dc, 2, 0, 0.35, Farbe_Rot, 50, 50, 10, 3, 0);
  EXPECT_EQ(Strecken(), (std::vector<Strecke>{{450, 500, 520, 500},
                                              {520, 500, 520, 491},
                                              {520, 491, 550, 500},
                                              {550, 500, 520, 509},
                                              {520, 509, 520, 500}}));
  EXPECT_EQ(dc.der_Art(Aufrufart::Linie)[0]->Zeichenstift, (Stift{Stiftart::Voll, 3, Farbe_Rot}));
  // Pointing up: the tip lies 5 mm above the point.
  dc.Leeren();
  Kraftpfeil_zeichnen(dc, 2, 0, 0.35, Farbe_Rot, 50, 50, 10, 3, M_PI / 2);
  EXPECT_EQ(Strecken()[2].x2, 500);
  EXPECT_EQ(Strecken()[2].y2, 550);
}

TEST_F(Symbole, NegativeLengthPutsTheHeadAtTheOtherEnd) {
  Kraftpfeil_zeichnen(dc, -2, 0, 0.35, Farbe_Rot, 50, 50, -10, 3, 0);  // index -2 draws in window 2
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0], (Strecke{550, 500, 420, 500}));  // tail at u = 5, shaft to the head base at -8
  EXPECT_EQ(s[2].x2, 450);                         // tip at u = -5, still pointing along phi
}

TEST_F(Symbole, DashedShaft) {
  Kraftpfeil_zeichnen(dc, 2, 2, 0.35, Farbe_Rot, 50, 50, 10, 3, 0);
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 6u);
  // The shaft 450..520 in three parts: the first and the third drawn.
  EXPECT_EQ(s[0], (Strecke{450, 500, 473, 500}));
  EXPECT_EQ(s[1], (Strecke{496, 500, 520, 500}));
}

TEST_F(Symbole, WindowZeroOrOutsideDrawsNothing) {
  for (int i : {0, 11, -11}) {
    Kraftpfeil_zeichnen(dc, i, 0, 0.35, 0, 0, 0, 10, 3, 0);
    Kraftpfeil_mit_Wert(dc, i, 0, 0.35, 0, 0, 0, 10, 3, 0, 5, 320, "Arial");
    Doppelpfeil_mit_Wert(dc, i, 0, 0.35, 0, 0, 0, 10, 3, 0, 5, 320, "Arial");
    Momentenbogen_mit_Wert(dc, i, 0.35, 0, 0, 0, 5, 0, 1, 5, 320, "Arial");
    Symbol_zeichnen(dc, i, 4, 3, 0, 0, 0, 0);
  }
  Doppelpfeil_zeichnen(dc, -2, 0, 0.35, 0, 0, 0, 10, 3, 0);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

TEST_F(Symbole, ForceSizeDrawsOnlyAboveTheLimit) {
  Kraftgroesse_zeichnen(dc, 1, 2, 0, 0.35, 0, 10, 10, 10, 3, 0, 0.5, 0.5, 320, "Arial");
  EXPECT_TRUE(dc.Aufrufe.empty());
  Kraftgroesse_zeichnen(dc, 1, 2, 0, 0.35, 0, 10, 10, 10, 3, 0, -0.6, 0.5, 320, "Arial");
  EXPECT_EQ(dc.Texte(), std::vector<std::string>{"0.60"});
  dc.Leeren();
  Kraftgroesse_zeichnen(dc, 0, 2, 0, 0.35, 0, 10, 10, 10, 3, 0, 2, 0.5, 320, "Arial");
  EXPECT_EQ(Strecken().size(), 11u);  // a double arrow (9 strokes) and its leader (2)
}

TEST_F(Symbole, ForceArrowLabels) {
  struct Fall {
    double Wert;
    int Modus;
    const char *Schrift, *Text, *Face;
  };
  const Fall faelle[] = {
      {-12.345, 0, "Arial", "12.3", "Arial"},    {-12.345, 1, "Arial", "-12.3", "Arial"},
      {9.5, 0, "Arial", "9.50", "Arial"},        {2.5, 0, "Courier New#Fx", " Fx 2.50", "Courier New"},
      {-2.5, 1, "Arial#N", " N--2.50", "Arial"},
  };
  for (const Fall &f : faelle) {
    dc.Leeren();
    Knotenkraft_Modus = f.Modus;
    Kraftpfeil_mit_Wert(dc, 2, 0, 0.35, Farbe_Rot, 50, 50, 10, 3, M_PI / 2, f.Wert, 0, f.Schrift);
    const auto t = dc.der_Art(Aufrufart::Text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0]->Text, f.Text) << f.Wert;
    EXPECT_EQ(t[0]->Textschrift.Name, f.Face);
    EXPECT_EQ(t[0]->Textschrift.Hoehe, 32);  // size 0 or less: 320
  }
}

TEST_F(Symbole, LabelDirectionFollowsTheArrow) {
  // Leader of the transparent label: (sign a, sign b) times h/2 = 16.
  struct Fall {
    double phi;
    int ox, oy;
  };
  const Fall faelle[] = {
      {0, -16, -16},           // cos > 0.95: lower left
      {M_PI / 2, 16, -16},     // straight up: a = 1, b = -1
      {-M_PI / 4, 16, 16},     // cos > 0, sin < 0
      {3 * M_PI / 4, 16, 16},  // cos < 0, sin > 0
      {M_PI, 16, -16},         // |sin| < 0.1
  };
  for (const Fall &f : faelle) {
    dc.Leeren();
    Kraftpfeil_mit_Wert(dc, 2, 0, 0.35, Farbe_Rot, 50, 50, 10, 3, f.phi, 5, 320, "Arial");
    const auto s = Strecken();
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(s[5], (Strecke{500, 500, 500 + f.ox, 500 + f.oy})) << f.phi;
  }
}

TEST_F(Symbole, DoubleArrowHasTwoHeadsInSeries) {
  Doppelpfeil_mit_Wert(dc, 2, 0, 0.35, Farbe_Blau, 50, 50, 10, 2, 0, -3.5, 320, "Arial");
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 11u);  // 5 + 4 head lines and the two leader strokes
  EXPECT_EQ(s[0], (Strecke{450, 500, 510, 500}));
  EXPECT_EQ(s[2].x2, 530);  // first tip
  EXPECT_EQ(s[6].x2, 550);  // second tip
  EXPECT_EQ(dc.Texte(), std::vector<std::string>{"3.50"});
}

TEST_F(Symbole, MomentArcHeadSitsOnTheEndChosenBySign) {
  Text_Faktor = 1.5;
  Momentenbogen_mit_Wert(dc, 2, 0.35, Farbe_Violett, 50, 50, 10, M_PI / 2, M_PI / 4, 8.75, 320, "Arial");
  const auto b = dc.der_Art(Aufrufart::Bogen);
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0]->Rahmen, (Rechteck{400, 600, 600, 400}));
  const Punkt anfang{int(500 + 100 * std::cos(M_PI / 4)), int(500 + 100 * std::sin(M_PI / 4))};
  EXPECT_EQ(b[0]->Punkte[0], anfang);
  // A head of length 0 has its tip on the arc's start for a positive value; head 3 mm.
  auto s = Strecken();
  ASSERT_GE(s.size(), 5u);
  EXPECT_EQ((Punkt{s[2].x2, s[2].y2}), anfang);
  EXPECT_NEAR(std::hypot(s[0].x2 - s[2].x2, s[0].y2 - s[2].y2), 30, 1.5);
  EXPECT_EQ(dc.Texte(), std::vector<std::string>{"8.75"});
  dc.Leeren();
  Momentenbogen_zeichnen(dc, 2, 0.35, Farbe_Violett, 50, 50, 10, M_PI / 2, M_PI / 4, -1);
  s = Strecken();
  EXPECT_EQ((Punkt{s[2].x2, s[2].y2}),
            (Punkt{int(500 + 100 * std::cos(3 * M_PI / 4)), int(500 + 100 * std::sin(3 * M_PI / 4))}));
}

// Arc rows: radius (world units above 0, logical units otherwise), value, window turn [degrees].
struct Bogenfall {
  double r, Wert, Winkel;
};
inline void PrintTo(const Bogenfall &f, std::ostream *os) {
  *os << "r " << f.r << ", value " << f.Wert << ", turn " << f.Winkel;
}

class Momentenbogen : public Symbole, public ::testing::WithParamInterface<Bogenfall> {};

// The head's tip on the arc's end chosen by the sign, its 3 mm base back along the arc.
TEST_P(Momentenbogen, HeadOnTheArcsEnd) {
  const Bogenfall f = GetParam();
  Text_Faktor = 1.5;
  Bildfenster_setzen(2, 0, 0, f.Winkel, 200, 200, 1);
  Momentenbogen_zeichnen(dc, 2, 0.35, Farbe_Violett, 50, 50, f.r, M_PI / 2, M_PI / 4, f.Wert);
  // Centre (50, 50) mm turned with the window, 10 units per mm.
  const double t = f.Winkel * M_PI / 180;
  const double mx = 500 * (std::cos(t) - std::sin(t)), my = 500 * (std::sin(t) + std::cos(t));
  const double R = f.r > 0 ? 10 * f.r : -f.r;
  const double w = f.Wert >= 0 ? M_PI / 4 : 3 * M_PI / 4;  // on the sheet, as the arc is drawn
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_NEAR(s[0].x1, mx + R * std::cos(w), 1.5);
  EXPECT_NEAR(s[0].y1, my + R * std::sin(w), 1.5);
  // The base lies along the tangent towards the arc's middle at 90 degrees.
  const double z = f.Wert >= 0 ? 1 : -1;
  EXPECT_NEAR(s[0].x2 - s[0].x1, -z * 30 * std::sin(w), 1.5);
  EXPECT_NEAR(s[0].y2 - s[0].y1, z * 30 * std::cos(w), 1.5);
  EXPECT_EQ(Erster_Momentenkopf_abseits(dc), "");
}

INSTANTIATE_TEST_SUITE_P(Radien, Momentenbogen,
                         ::testing::Values(Bogenfall{10, 2, 0}, Bogenfall{-100, 2, 0}, Bogenfall{-100, -2, 0},
                                           Bogenfall{-60, 2, 30}, Bogenfall{8, -2, 90}));

TEST_F(Symbole, SymbolCodes) {
  struct Fall {
    int Code;
    std::vector<Strecke> Striche;
  };
  // Size 3 mm at (10, 10): c = 30 units around (100, 100).
  const Fall faelle[] = {
      {-3, {{85, 115, 115, 115}}},
      {-2, {{85, 85, 115, 85}}},
      {3, {{85, 115, 115, 115}, {85, 85, 115, 85}}},
      {33, {{85, 105, 115, 105}, {85, 95, 115, 95}}},  // two 3 mm bars 1 mm apart
      {1, {{100, 100, 70, 70}, {70, 70, 130, 70}, {130, 70, 100, 100}}},
      {4, {{85, 115, 115, 115}, {115, 115, 115, 85}, {115, 85, 85, 85}, {85, 85, 85, 115}}},
      {5, {{85, 85, 115, 115}, {115, 85, 85, 115}}},
      {0,
       {{70, 100, 130, 100},
        {70, 85, 85, 100},
        {85, 85, 100, 100},
        {100, 85, 115, 100},
        {115, 85, 130, 100}}},
      {8, {{100, 100, 100, 92}, {100, 92, 130, 100}, {130, 100, 100, 107}, {100, 107, 100, 100}}},
      {9, {}},
  };
  for (const Fall &f : faelle) {
    dc.Leeren();
    Symbolelement_zeichnen(dc, 2, f.Code, 0.25, 3, Farbe_Rot, 10, 10, 0);
    EXPECT_EQ(Strecken(), f.Striche) << "code " << f.Code;
  }
  // Turned by 90 degrees: the bar of code -3 stands left of the point.
  dc.Leeren();
  Symbolelement_zeichnen(dc, 2, -3, 0.25, 3, Farbe_Rot, 10, 10, 90);
  EXPECT_EQ(Strecken(), (std::vector<Strecke>{{85, 85, 85, 115}}));
}

TEST_F(Symbole, SymbolPenAndSpringInWorldUnits) {
  Text_Faktor = 2;
  Symbol_zeichnen(dc, 2, 4, 3, Farbe_Blau, 10, 10, 0);
  EXPECT_EQ(dc.der_Art(Aufrufart::Linie)[0]->Zeichenstift, (Stift{Stiftart::Voll, 6, Farbe_Blau}));
  dc.Leeren();
  Bildfenster_setzen(3, 0, 0, 0, 100, 100, 0.5);
  Symbol_zeichnen(dc, 3, 6, 2, Farbe_Rot, 10, 10, 0);
  const auto s = Strecken();
  ASSERT_EQ(s.size(), 7u);
  // 4c = 16 world units = 8 mm on the sheet, black whatever colour is passed.
  EXPECT_EQ(s[0].x1, 50);
  EXPECT_EQ(s[4].x2, 130);
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) EXPECT_EQ(a->Zeichenstift.Farbe, Farbe_Schwarz);
  EXPECT_EQ(dc.der_Art(Aufrufart::Linie)[0]->Zeichenstift.Breite, 6);
  dc.Leeren();
  Symbol_zeichnen(dc, 3, 7, 2, Farbe_Rot, 10, 10, 0);
  EXPECT_EQ(Strecken().size(), 10u);
  EXPECT_EQ(dc.der_Art(Aufrufart::Linie)[0]->Zeichenstift.Breite, 4);  // 0.2 * Text_Faktor
}
