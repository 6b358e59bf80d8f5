// The node-force picture: the forces at a node against the node's equilibrium, the
// member sum split into two directions, the colours and signs of the end forces.
#include "pictures/Knotenkraefte.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Bildlauf.h"
#include "analysis/Dynamikstand.h"
#include "drawing/Projektion.h"
#include "drawing/Symbole.h"
#include "drawing/Zeichenvorgaben.h"
#include "model/Lastfalltabelle.h"

namespace {

constexpr double B_Test = 0.001;

bool ueberlappen(const Rechteck &a, const Rechteck &b) {
  return std::min(a.rechts, b.rechts) > std::max(a.links, b.links) &&
         std::min(a.oben, b.oben) > std::max(a.unten, b.unten);
}
const Aufruf *Text_mit(const Aufzeichnungsflaeche &dc, const std::string &Anfang) {
  for (const auto *a : dc.der_Art(Aufrufart::Text))
    if (a->Text.rfind(Anfang, 0) == 0) return a;
  return nullptr;
}

// The support forces of a spatial node (drawn after the members' labels): green arrows
// that start at the node, no farther out than a member stub and one arrow, with labels
// green and as large as the members'. s: the picture's scale.
void Reaktionen_am_Knoten_pruefen(const Aufzeichnungsflaeche &dc, double s) {
  std::size_t nach = 0;
  int Stabhoehe = 0;
  for (std::size_t i = 0; i < dc.Aufrufe.size(); ++i) {
    const Aufruf &a = dc.Aufrufe[i];
    if (a.Art == Aufrufart::Text && (a.Textfarbe == Farbe_Blau2 || a.Textfarbe == Farbe_Orange))
      nach = i, Stabhoehe = a.Schrifthoehe;
  }
  ASSERT_GT(Stabhoehe, 0);
  const double weit = 10 * (25 * s + 12.5 * std::sqrt(s));  // stub plus arrow, in 0.1 mm
  int Linien = 0, Werte = 0;
  for (std::size_t i = nach + 1; i < dc.Aufrufe.size(); ++i) {
    const Aufruf &a = dc.Aufrufe[i];
    if (a.Art == Aufrufart::Linie && a.Zeichenstift.Farbe == Farbe_Gruen) {
      ++Linien;
      for (const Punkt &q : a.Punkte) EXPECT_LE(std::hypot(q.x, q.y), weit) << q.x << " " << q.y;
    }
    if (a.Art == Aufrufart::Text && a.Textfarbe == Farbe_Gruen) {
      ++Werte;
      EXPECT_EQ(a.Schrifthoehe, Stabhoehe) << a.Text;
    }
  }
  EXPECT_GT(Linien, 0);
  EXPECT_GT(Werte, 0);
}

class Knotenkraefte : public Bildlauf {
 protected:
  void TearDown() override {
    Knotenkraft_Modus = 0;
    Dyn_Lasten = 0;
    Bildlauf::TearDown();
  }
  // Portal: columns 4 m, beam 6 m, both feet fixed; KH = 10 kN to the right at the
  // corner 2, KV = 20 kN downwards at the corner 3.
  void Portal() { Rechnen("knoten_portal.txt", {Bildart_N}); }
  int zeichnen(int n, int k, const std::string &Staebe = "", double w1 = 0, double w2 = 90) {
    dc.Leeren();
    return Knotenkraefte_zeichnen_2D(dc, n, k, Staebe, w1, w2, 0, 0, 1024);
  }
  bool Text_da(const std::string &t) const {
    const auto T = dc.Texte();
    return std::find(T.begin(), T.end(), t) != T.end();
  }
  int Linien_in(Farbwert f) const {
    int n = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Linie)) n += a->Zeichenstift.Farbe == f;
    return n;
  }
};

// Global statics by hand: the horizontal reactions of both feet take the 10 kN, the
// vertical ones the 20 kN. At each corner the members' forces on the node balance the
// node load; at a foot they balance the support force.
TEST_F(Knotenkraefte, MemberEndForcesNodeLoadAndReactionBalanceAtEveryNode) {
  Portal();
  const double H = ErgLager1[1][1] + ErgLager1[2][1], V = ErgLager2[1][1] + ErgLager2[2][1];
  EXPECT_NEAR(std::fabs(H), 10.0, 1e-6);
  EXPECT_NEAR(std::fabs(V), 20.0, 1e-6);

  // Corner 2: the members push back 10 kN against KH, nothing vertical, no moment.
  const Stabsumme e2 = Stabsumme_bilden(2, 1, "1 2");
  EXPECT_TRUE(e2.gefunden);
  EXPECT_NEAR(e2.H, -10.0, 1e-6);
  EXPECT_NEAR(e2.V, 0.0, 1e-6);
  EXPECT_NEAR(e2.M, 0.0, 1e-6);
  // Corner 3: the members hold the 20 kN up.
  const Stabsumme e3 = Stabsumme_bilden(3, 1, "2 3");
  EXPECT_NEAR(e3.H, 0.0, 1e-6);
  EXPECT_NEAR(e3.V, 20.0, 1e-6);
  EXPECT_NEAR(e3.M, 0.0, 1e-6);
  // With 0 the node loads and supports join: every node sums to zero.
  for (int n = 1; n <= 4; ++n) {
    const Stabsumme s = Stabsumme_bilden(n, 1, "0 1..3");
    EXPECT_NEAR(s.H, 0.0, 1e-6) << n;
    EXPECT_NEAR(s.V, 0.0, 1e-6) << n;
    EXPECT_NEAR(s.M, 0.0, 1e-6) << n;
  }
  // At a foot the support force is minus the member's end forces.
  const Stabsumme f1 = Stabsumme_bilden(1, 1, "1");
  EXPECT_NEAR(-ErgLager1[1][1], -f1.H, 1e-6);  // stored positive to the left
  EXPECT_NEAR(ErgLager2[1][1], -f1.V, 1e-6);
  EXPECT_NEAR(-ErgLager3[1][1], -f1.M, 1e-6);  // stored positive clockwise
}

// Split of R = (H, V) = (3, 4) by hand: along 0°/90° the components themselves; along
// 30°/120° (perpendicular) the projections H cos30 + V sin30 and -H sin30 + V cos30.
TEST_F(Knotenkraefte, MemberSumSplitsIntoTwoDirections) {
  struct Fall {
    double w1, w2, F1, F2;
  };
  const double c = std::cos(M_PI / 6), s = 0.5;
  for (const Fall f : {Fall{0, 90, 3, 4}, Fall{30, 120, 3 * c + 4 * s, -3 * s + 4 * c}, Fall{90, 0, 4, 3}}) {
    const Zerlegung z = Stabsumme_zerlegen(3, 4, f.w1, f.w2);
    EXPECT_NE(z.det, 0.0);
    EXPECT_NEAR(z.F1, f.F1, 1e-9) << f.w1;
    EXPECT_NEAR(z.F2, f.F2, 1e-9) << f.w1;
  }
  EXPECT_EQ(Stabsumme_zerlegen(3, 4, 30, 30).det, 0.0);

  Stabsumme S;
  S.H = 3, S.V = 4, S.gefunden = true;
  // Both factors 0 are taken as 1.
  EXPECT_EQ(Stabsumme_Zeile2(S, 0, 90, 0, 0), "F1*1.00=  3.00  al1=  0.00°;    F2*1.00=  4.00  al2= 90.00°");
  // A sum that is zero but for rounding shows no minus sign.
  Stabsumme Null;
  Null.H = -1e-9, Null.V = 4, Null.gefunden = true;
  EXPECT_EQ(Stabsumme_Zeile2(Null, 0, 90, 1, 1),
            "F1*1.00=  0.00  al1=  0.00°;    F2*1.00=  4.00  al2= 90.00°");
  EXPECT_EQ(
      Stabsumme_Zeile1("1 2", S, 0, 90).rfind("Resultierende der Kräfte aus den Stäben 1 2 :  R =   5.00", 0),
      0u);
  // Parallel directions: one line, the angle in radians (atan2(4, 3) = 0.93).
  EXPECT_EQ(Stabsumme_Zeile1("1 2", S, 45, 45),
            "Stäbe 1 2:  H =  3.00,  V =  4.00;    R =  5.00  al=  0.93;   ");
  // A sum that rounds to zero prints without a sign.
  S.H = -0.004, S.V = -0.001;
  EXPECT_EQ(Stabsumme_Zeile1("1 2", S, 45, 45),
            "Stäbe 1 2:  H =  0.00,  V =  0.00;    R =  0.00  al=  0.00;   ");
}

// In the picture the member sum of corner 2 writes its two lines, and the summed
// members show dashed stubs only.
TEST_F(Knotenkraefte, MemberSumIsWrittenAndItsMembersAreDashed) {
  Portal();
  ASSERT_EQ(zeichnen(2, 1, "1 2", 0, 90), 1);
  EXPECT_TRUE(Text_da("F1*1.00=-10.00  al1=  0.00°;    F2*1.00=  0.00  al2= 90.00°"))
      << ::testing::PrintToString(dc.Texte());
  ASSERT_EQ(zeichnen(2, 1, "1 2", 45, 45), 1);
  const auto T = dc.Texte();
  EXPECT_EQ(
      std::count_if(T.begin(), T.end(), [](const std::string &t) { return t.rfind("Stäbe 1 2:", 0) == 0; }),
      1);
}

// At corner 2 the beam runs to the right with its end-force arrows: the node load KH
// and its label take a place clear of them, and the legend lines clear of the title.
TEST_F(Knotenkraefte, NodeLoadAndLegendKeepClearOfTheMemberArrowsAndTheTitle) {
  Portal();
  ASSERT_EQ(zeichnen(2, 1), 1);
  const Aufruf *Last = nullptr;
  std::vector<Rechteck> Stabpfeile;
  for (const auto &a : dc.Aufrufe) {
    const bool Stab =
        (a.Art == Aufrufart::Linie &&
         (a.Zeichenstift.Farbe == Farbe_Blau2 || a.Zeichenstift.Farbe == Farbe_Orange)) ||
        (a.Art == Aufrufart::Text && (a.Textfarbe == Farbe_Blau2 || a.Textfarbe == Farbe_Orange));
    if (Stab) Stabpfeile.push_back(dc.Umriss(a));
    if (a.Art == Aufrufart::Text && a.Textfarbe == Farbe_Gelb && a.Text == "10.0") Last = &a;
  }
  ASSERT_NE(Last, nullptr) << ::testing::PrintToString(dc.Texte());
  ASSERT_FALSE(Stabpfeile.empty());
  std::vector<Rechteck> Lastteile{dc.Umriss(*Last)};
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Gelb) Lastteile.push_back(dc.Umriss(*a));
  for (const Rechteck &l : Lastteile)
    for (const Rechteck &r : Stabpfeile) EXPECT_FALSE(ueberlappen(l, r)) << l.links << " " << l.oben;

  const Aufruf *Titel = Text_mit(dc, "Kraftgrößen im Knoten 2");
  ASSERT_NE(Titel, nullptr);
  for (const char *t : {"positive", "negative", "Stab-Schn.Gr.", "Knoten-Lasten"}) {
    const Aufruf *z = Text_mit(dc, t);
    ASSERT_NE(z, nullptr) << t;
    EXPECT_FALSE(ueberlappen(dc.Umriss(*Titel), dc.Umriss(*z))) << t;
  }
}

// The member sum of the foot in a wide, low frame: the resultant, its components and
// the parallelogram stay inside the frame, below the legend and above the result lines.
TEST_F(Knotenkraefte, MemberSumFitsBetweenLegendAndResultLines) {
  Portal();
  for (const auto &[Breite, Hoehe] : {std::pair{3500, 1200}, std::pair{1600, 1800}}) {
    Aufzeichnungsflaeche w(Breite, Hoehe);
    int n = 1, k = 1;
    ASSERT_EQ(Knotenkraefte_zeichnen_2D(w, n, k, "1", 0, 90, 0, 0, 1024), 1);
    const Aufruf *Zeile = Text_mit(w, "Resultierende");
    const Aufruf *Legende = Text_mit(w, "Lager+Feder");
    ASSERT_TRUE(Zeile && Legende);
    const Rechteck Rahmen = w.Ausschnitt(), z = w.Umriss(*Zeile), l = w.Umriss(*Legende);
    int grau = 0;
    for (const auto *a : w.der_Art(Aufrufart::Linie)) {
      if (a->Zeichenstift.Farbe != Farbe_Grau[0]) continue;
      ++grau;
      for (const Punkt &q : a->Punkte) {
        EXPECT_GE(q.y, z.oben) << Breite;
        EXPECT_LE(q.y, l.unten) << Breite;
        EXPECT_GE(q.x, std::min(Rahmen.links, Rahmen.rechts)) << Breite;
        EXPECT_LE(q.x, std::max(Rahmen.links, Rahmen.rechts)) << Breite;
      }
    }
    EXPECT_GT(grau, 0);
  }
}

// The window's smallest frame (100 pixels square): the title and legend lines are made
// smaller to fit, but never below 1.5 mm, the least a reader can read.
TEST_F(Knotenkraefte, TitleAndLegendStayReadableInTheSmallestFrame) {
  Portal();
  Aufzeichnungsflaeche w(100, 100, 96 / 254.0);
  int n = 2, k = 1;
  ASSERT_EQ(Knotenkraefte_zeichnen_2D(w, n, k, "", 0, 90, 0, 0, 1024), 1);
  for (const char *t :
       {"Kraftgrößen im Knoten 2", "positive", "Stab-Schn.Gr.", "Knoten-Lasten", "Lager+Feder"}) {
    const Aufruf *z = Text_mit(w, t);
    ASSERT_NE(z, nullptr) << t;
    EXPECT_GE(z->Schrifthoehe, 15) << t;
  }
}

TEST_F(Knotenkraefte, TrussSupportForcesStartAtTheNodeWithGreenLabels) {
  Rechnen("bild_fachwerk.txt", {Bildart_N});
  Augabstand = 1000000;
  Drehung_x = -60 / 57.2957795, Drehung_y = -29 / 57.2957795, Drehung_z = -15 / 57.2957795;
  ASSERT_EQ(zeichnen(1, 1), 1);
  Reaktionen_am_Knoten_pruefen(dc, std::min(dc.Geraet_Breite(), dc.Geraet_Hoehe()) / 450.0);
}

// The member sum of the foot puts the labels of the resultant and its components close
// together: every value label keeps off every other text.
TEST_F(Knotenkraefte, LabelsOfMemberSumAndForcesKeepOffEachOther) {
  Portal();
  for (const auto &[n, Staebe] : {std::pair{1, "1"}, std::pair{2, ""}, std::pair{2, "1 2"}}) {
    ASSERT_EQ(zeichnen(n, 1, Staebe, 0, 90), 1);
    std::vector<const Aufruf *> T;  // the values first, then the other texts
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (std::isdigit(static_cast<unsigned char>(a->Text[0])) || a->Text[0] == '-') T.insert(T.begin(), a);
    const std::size_t Werte = T.size();
    for (const auto *a : dc.der_Art(Aufrufart::Text))
      if (std::find(T.begin(), T.end(), a) == T.end()) T.push_back(a);
    EXPECT_GT(Werte, 2u);
    for (std::size_t i = 0; i < Werte; ++i)
      for (std::size_t j = i + 1; j < T.size(); ++j)
        EXPECT_FALSE(ueberlappen(dc.Umriss(*T[i]), dc.Umriss(*T[j])))
            << n << " '" << Staebe << "': " << T[i]->Text << " / " << T[j]->Text;
  }
}

// The beam is pushed by KH: compression at its start (node 2). Real directions: orange,
// the magnitude; positive directions: light blue with the minus sign.
TEST_F(Knotenkraefte, NegativeNormalForceByDisplayMode) {
  Portal();
  const double N = ErgNLi[2][1];
  ASSERT_LT(N, -1.0);
  const std::string Betrag = Werttext(std::fabs(N), 9.999999);
  Knotenkraft_Modus = 0;
  ASSERT_EQ(zeichnen(2, 1), 1);
  EXPECT_TRUE(Text_da(Betrag)) << ::testing::PrintToString(dc.Texte());
  EXPECT_GT(Linien_in(Farbe_Orange), 0);
  EXPECT_TRUE(Text_da("Kraftgrößen im Knoten 2, Lastfall 1: G"));
  Knotenkraft_Modus = 1;
  ASSERT_EQ(zeichnen(2, 1), 1);
  EXPECT_TRUE(Text_da("-" + Betrag)) << ::testing::PrintToString(dc.Texte());
  EXPECT_EQ(Linien_in(Farbe_Orange), 0);
}

// Node and case wrap into range; no nodes draws nothing; without results the picture
// draws the structure and the node loads without touching the load elements.
TEST_F(Knotenkraefte, RangeEmptyModelAndNoResults) {
  Portal();
  int n = 5, k = 0;
  dc.Leeren();
  EXPECT_EQ(Knotenkraefte_zeichnen_2D(dc, n, k, "", 0, 90, 1, 1, 1024), 1);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(k, Bild_LaFa_Anzahl);
  n = 0;
  EXPECT_EQ(Knotenkraefte_zeichnen_2D(dc, n, k, "", 0, 90, 1, 1, 1024), 1);
  EXPECT_EQ(n, 4);

  const int Lasten = nLast;
  const double Wert = LastWert1[1];
  Ergebnisse_vorhanden = 0;
  ASSERT_EQ(zeichnen(2, 1), 1);
  EXPECT_TRUE(Text_da("Das System wurde noch nicht berechnet!"));
  EXPECT_GT(Linien_in(Farbe_Gelb), 0);  // KH at node 2
  EXPECT_EQ(nLast, Lasten);
  EXPECT_EQ(LastWert1[1], Wert);

  nKnot = 0;
  dc.Leeren();
  n = k = 1;
  EXPECT_EQ(Knotenkraefte_zeichnen_2D(dc, n, k, "", 0, 90, 1, 1, 1024), 0);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

// Dynamic loads: at the fixed foot every direction is held, so the support forces show
// and no D'Alembert force; at the free corner with a mass the inertia force -KnotKraft
// shows in brown.
TEST_F(Knotenkraefte, DAlembertForceOnlyInFreeDirections) {
  Portal();
  ASSERT_TRUE(KnotKraft1 && MasseKnotX);
  Dyn_Lasten = 1;
  MasseKnotX[1] = MasseKnotX[2] = 1.0;
  KnotKraft1[1][1] = KnotKraft1[2][1] = 7.0;
  ASSERT_EQ(zeichnen(2, 1), 1);
  EXPECT_GT(Linien_in(Farbe_Braun), 0);
  EXPECT_TRUE(Text_da("7.00")) << ::testing::PrintToString(dc.Texte());
  ASSERT_EQ(zeichnen(1, 1), 1);
  EXPECT_EQ(Linien_in(Farbe_Braun), 0);
  EXPECT_GT(Linien_in(Farbe_Gruen), 0);
  Dyn_Lasten = 0;
}

}  // namespace

namespace {

// 3D frame: column 1-2 (3 m along z), cantilever 2-3 (4 m along x), KZ = -10 kN at 3.
class Knotenkraefte3D : public Knotenkraefte {
 protected:
  void SetUp() override {
    Knotenkraefte::SetUp();
    Rechnen("rechnen_rahmen3d.txt", {Bildart_N});
    Augabstand = 1000000;
    Drehung_x = -60 / 57.2957795, Drehung_y = -29 / 57.2957795, Drehung_z = -15 / 57.2957795;
  }
  int zeichnen3D(int n, const std::string &Wahl, int Maske) {
    dc.Leeren();
    int k = 1;
    return Knotenkraefte_zeichnen_3D(dc, n, k, Wahl, Maske, 1);
  }
};

TEST_F(Knotenkraefte3D, MemberChoiceDrawsAllOrOneMember) {
  ASSERT_EQ(zeichnen3D(2, "alle", 127), 1);
  EXPECT_TRUE(Text_da("1") && Text_da("2")) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("Kraftgrößen im Knoten 2, Lastfall 1, P"));
  ASSERT_EQ(zeichnen3D(2, "  2", 127), 1);
  EXPECT_TRUE(Text_da("2"));
  EXPECT_FALSE(Text_da("1"));
}

// At the cantilever's root the end moment is 10 kN x 4 m = 40 kNm; a negative value
// is orange, the label its magnitude.
TEST_F(Knotenkraefte3D, EndMomentsByComponentAndSign) {
  ASSERT_EQ(zeichnen3D(2, "2", 8 | 16 | 32), 1);
  EXPECT_TRUE(Text_da("40.0")) << ::testing::PrintToString(dc.Texte());
  const bool negativ = ErgMxLi[2][1] < -B_Test || ErgMzLi[2][1] < -B_Test || ErgMLi[2][1] < -B_Test;
  EXPECT_EQ(Linien_in(Farbe_Orange) > 0, negativ);
  for (const auto &t : dc.Texte()) EXPECT_EQ(t.find('-'), std::string::npos) << t;
  // Forces only: the 10 kN shear, no moment label.
  ASSERT_EQ(zeichnen3D(2, "2", 1 | 2 | 4), 1);
  EXPECT_TRUE(Text_da("10.0")) << ::testing::PrintToString(dc.Texte());
  EXPECT_FALSE(Text_da("40.0"));
}

TEST_F(Knotenkraefte3D, SupportForcesStartAtTheNodeWithGreenLabels) {
  ASSERT_EQ(zeichnen3D(1, "alle", 127), 1);
  Reaktionen_am_Knoten_pruefen(dc, std::min(dc.Geraet_Breite(), dc.Geraet_Hoehe()) / 700.0);
}

// At the foot the support carries 10 kN up and 10 kN x 4 m = 40 kNm: labelled in the
// green of the support forces, whatever colour the member arrows before them had.
TEST_F(Knotenkraefte3D, SupportForceLabelsAreGreen) {
  ASSERT_EQ(zeichnen3D(1, "alle", 127), 1);
  std::vector<std::string> gruen;
  for (const auto *a : dc.der_Art(Aufrufart::Text))
    if (a->Textfarbe == Farbe_Gruen) gruen.push_back(a->Text);
  std::sort(gruen.begin(), gruen.end());
  EXPECT_EQ(gruen, (std::vector<std::string>{"10.0", "40.0"})) << ::testing::PrintToString(dc.Texte());
}

TEST_F(Knotenkraefte3D, NodeForcesSwitchShowsLoadsAndSupportSums) {
  ASSERT_EQ(zeichnen3D(3, "alle", 127), 1);
  EXPECT_GT(Linien_in(Farbe_Gelb), 0);  // KZ at node 3
  ASSERT_EQ(zeichnen3D(3, "alle", 63), 1);
  EXPECT_EQ(Linien_in(Farbe_Gelb), 0);
  const int n = nKnot;
  nKnot = 0;
  EXPECT_EQ(zeichnen3D(1, "alle", 127), 0);
  nKnot = n;
}

}  // namespace
