// Member-load blocks of the 3D frame, imperfections and section-force pairs in the load
// pictures, on the recording device.
#include "pictures/Stablasten3D.h"

#include <algorithm>
#include <cmath>

#include "Bildlauf.h"
#include "analysis/Rahmen3D.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Projektion.h"
#include "pictures/Vorverformungen.h"

namespace {

// Window 3 at 20 sheet mm per metre from the sheet origin: 0.25 m of arrow spacing.
class Stablastbild : public Bildlauf {
 protected:
  void Fenster() {
    Bildfenster_setzen(3, 0, 0, 0, 150, 150, 20);
    Lastbild_beginnen(3, -5, 5, -5, 5, 1, false, 10, 10);
  }
  // Logical point of a world point of window 3.
  static Punkt Logisch_in(double u, double v) {
    return Fensterpunkt(3, u - Lastbild_xmin, v - Lastbild_ymin);
  }
  static Punkt Bild3D(double x, double y, double z) {
    double u, v;
    Punkt_projizieren(x, y, z, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                      Projektion_zentral, u, v);
    return Logisch_in(u, v);
  }
  std::vector<Punkt> Zugpunkte(Farbwert f) const {
    std::vector<Punkt> p;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (a->Zeichenstift.Farbe == f) {
        if (p.empty()) p.push_back(a->Punkte[0]);
        p.push_back(a->Punkte[1]);
      }
    return p;
  }
  static bool nahe(Punkt a, Punkt b) { return std::abs(a.x - b.x) <= 2 && std::abs(a.y - b.y) <= 2; }
};

// The 3D frame of tests/data: member 1 a column along z from (0, 0, 0), member 2 a beam
// along x at z = 3.
TEST_F(Stablastbild, MemberSeenEndOnDrawsNoDistributedLoad) {
  Rechnen("rechnen_rahmen3d.txt", {});
  Drehung_x = Drehung_y = Drehung_z = 0;  // looking along z
  Projektion_aufbauen();
  Fenster();
  // Each on fresh offsets: the block stays on the axis of the column.
  std::vector<double> V(3, 0.0);
  EXPECT_EQ(Stablast3D_lokal_zeichnen(dc, 3, 1, 5, 5, 0, 1e99, 1, V, 3), 0);
  V.assign(3, 0.0);
  EXPECT_EQ(Stablast3D_global_zeichnen(dc, 3, 1, 5, 5, 0, 1e99, 1, V, -3), 0);
  EXPECT_EQ(Stablast3D_lokal_zeichnen(dc, 3, 1, 5, 5, 1, 0, 1, V, 3), 1);     // a point load stays
  EXPECT_EQ(Stablast3D_lokal_zeichnen(dc, 3, 3, 5, 5, 0, 1e99, 1, V, 3), 0);  // no member 3
  EXPECT_EQ(Stablast3D_lokal_zeichnen(dc, 3, 2, 0, 0, 0, 1e99, 1, V, 3), 0);  // no load
}

// GZ 5 on the beam: the block lies on the negative side of the member's local z axis,
// its top edge 1.5 spacings off the axis (one spacing of layer, half a spacing of arrow
// for 5 against the largest load 10).
TEST_F(Stablastbild, LocalLoadBlockLiesOnTheNegativeLocalSide) {
  Rechnen("rechnen_rahmen3d.txt", {});
  Projektion_aufbauen();
  Fenster();
  std::vector<double> V(3, 0.0);
  ASSERT_EQ(Stablast3D_lokal_zeichnen(dc, 3, 2, 5, 5, 0, 1e99, 1, V, 3), 1);
  const double e[3] = {0, 0, 1};
  double z[3];
  Vektor_transformieren(2, 0, 0, e, z);  // local z in global axes
  const double o = 0.25, t = 0.25 + 0.125;
  const std::vector<Punkt> P = Zugpunkte(Farbe_Rot);
  ASSERT_GE(P.size(), 5u);
  EXPECT_TRUE(nahe(P[0], Bild3D(-o * z[0], -o * z[1], 3 - o * z[2])));
  EXPECT_TRUE(nahe(P[1], Bild3D(4 - o * z[0], -o * z[1], 3 - o * z[2])));
  EXPECT_TRUE(nahe(P[2], Bild3D(4 - t * z[0], -t * z[1], 3 - t * z[2])));
  EXPECT_TRUE(nahe(P[3], Bild3D(-t * z[0], -t * z[1], 3 - t * z[2])));
  EXPECT_DOUBLE_EQ(V[2], 0.25 + 0.125);  // the layer and the block's height
}

// Plane imperfections on a horizontal member from (0, 0) to (4, 0).
class Vorverformung : public Stablastbild {
 protected:
  void SetUp() override {
    Stablastbild::SetUp();
    Knoten({{{0, 0, 0}}, {{4, 0, 0}}});
    Staebe({{1, 2}});
    Fenster();
  }
};

TEST_F(Vorverformung, InclinedAxisDependsOnlyOnTheSign) {
  ASSERT_EQ(Vorverformung_zeichnen(dc, 3, 1, 0.01, 1), 1);
  const std::vector<Punkt> klein = Zugpunkte(Farbe_Gruen);
  dc.Leeren();
  Vorverformung_zeichnen(dc, 3, 1, 100, 1);
  EXPECT_EQ(Zugpunkte(Farbe_Gruen), klein);
  // Left of the member at its start, right at its end, half a spacing off: 0.125 m.
  ASSERT_EQ(klein.size(), 4u);
  EXPECT_TRUE(nahe(klein[1], Logisch_in(0, 0.125)));
  EXPECT_TRUE(nahe(klein[2], Logisch_in(4, -0.125)));
  dc.Leeren();
  Vorverformung_zeichnen(dc, 3, 1, -0.01, 1);
  EXPECT_TRUE(nahe(Zugpunkte(Farbe_Gruen)[1], Logisch_in(0, -0.125)));
  EXPECT_EQ(Vorverformung_zeichnen(dc, 3, 1, 0, 1), 0);
  EXPECT_EQ(Vorverformung_zeichnen(dc, 3, 2, 1, 1), 0);
}

TEST_F(Vorverformung, BowOffsetIsHalfTheArrowSpacingWhateverTheValue) {
  for (double v : {0.002, 50.0}) {
    dc.Leeren();
    ASSERT_EQ(Vorverformung_zeichnen(dc, 3, 1, v, 2), 1);
    const std::vector<Punkt> P = Zugpunkte(Farbe_Gruen);
    ASSERT_EQ(P.size(), 20u);
    EXPECT_TRUE(nahe(P[10], Logisch_in(2, -0.125)));  // mid-member, right of its direction
  }
}

// SN: a positive pair points away from the cut at 2 m, a negative one towards it.
TEST_F(Vorverformung, SectionForcePairPointsAwayFromTheCutWhenPositive) {
  auto Schaefte = [&] {
    // Shafts of the two arrows: horizontal green lines of 2/3 of the 7.5 mm arrow.
    std::vector<std::array<int, 4>> s;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (a->Zeichenstift.Farbe == Farbe_Gruen && a->Punkte[0].y == a->Punkte[1].y &&
          std::abs(a->Punkte[1].x - a->Punkte[0].x) >= 45)
        s.push_back({a->Punkte[0].x, a->Punkte[1].x});
    return s;
  };
  const int Schnitt = Logisch_in(2, 0).x;
  ASSERT_EQ(Schnittkraftpaar_zeichnen(dc, 3, 1, 5, 2, 1), 1);
  auto s = Schaefte();
  ASSERT_EQ(s.size(), 2u);
  // A shaft runs from its tail to its head end: that end lies beyond the cut in the
  // direction it runs when the arrow points away from the cut.
  for (const auto &a : s) EXPECT_GT((a[1] - a[0]) * (a[1] - Schnitt), 0) << a[0] << " " << a[1];
  dc.Leeren();
  Schnittkraftpaar_zeichnen(dc, 3, 1, -5, 2, 1);
  s = Schaefte();
  ASSERT_EQ(s.size(), 2u);
  for (const auto &a : s) EXPECT_LT((a[1] - a[0]) * (a[1] - Schnitt), 0) << a[0] << " " << a[1];
}

TEST_F(Stablastbild, SpatialSectionMarkerNamesItsDirection) {
  Rechnen("rechnen_rahmen3d.txt", {});
  Projektion_aufbauen();
  Fenster();
  ASSERT_EQ(Schnittkraftpaar3D_zeichnen(dc, 3, 2, 1.5, 2, 5), 1);
  EXPECT_EQ(dc.Texte(), std::vector<std::string>{"Syy=1.50 "});
  EXPECT_EQ(Schnittkraftpaar3D_zeichnen(dc, 3, 2, 0, 2, 5), 0);
}

}  // namespace
