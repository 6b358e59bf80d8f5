// The x-y diagram on the recording device: scales, axes through point 0, arrows, labels,
// markers and reference lines, and the frame, against the input data.
#include "design/XY_Diagramm.h"

#include <cmath>

#include "drawing/Zeichentest.h"

namespace {

class XY_Diagramm : public Zeichnen {
 protected:
  void SetUp() override {
    Zeichnen::SetUp();
    Bildfenster_setzen(1, 10, 20, 0, 185, 260, 1);
  }
  // Box of 100 x 50 mm at (30, 40) from window 1: logical units of a box point.
  static int Lx(double X) { return static_cast<int>(std::lround((10 + 30 + X) * 10)); }
  static int Ly(double Y) { return static_cast<int>(std::lround((20 + 40 + Y) * 10)); }
  std::vector<Strecke> Strecken_in(Farbwert f) const {
    std::vector<Strecke> r;
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (a->Zeichenstift.Farbe == f)
        r.push_back({a->Punkte[0].x, a->Punkte[0].y, a->Punkte[1].x, a->Punkte[1].y});
    return r;
  }
  static bool hat(const std::vector<Strecke> &s, Strecke t) {
    for (const Strecke &a : s)
      if (std::abs(a.x1 - t.x1) <= 1 && std::abs(a.y1 - t.y1) <= 1 && std::abs(a.x2 - t.x2) <= 1 &&
          std::abs(a.y2 - t.y2) <= 1)
        return true;
    return false;
  }
  const XY_Kasten Kasten{30, 40, 100, 50};
  const Farbwert Kurve = Farbe_RGB(0, 128, 0);
};

TEST_F(XY_Diagramm, ScalesAxesThroughPointZeroArrowsAndFrame) {
  // x spans 0..10 over 100 mm, y spans 0..10 over 50 mm; point 0 is (2, 5).
  const std::vector<double> x = {2, 0, 10, 6}, y = {5, 0, 10, 2.5};
  double sx = 0, sy = 0;
  XY_Diagramm_zeichnen(dc, 2, Kurve, 3, x, y, "t[s]", "y[m]", {}, {}, 0, Kasten, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 10.0);
  EXPECT_DOUBLE_EQ(sy, 5.0);
  // The curve through the scaled points.
  const auto k = Strecken_in(Kurve);
  ASSERT_EQ(k.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(hat(k, {Lx(x[i] * sx), Ly(y[i] * sy), Lx(x[i + 1] * sx), Ly(y[i + 1] * sy)})) << i;
  // Axes through (20 mm, 25 mm) of the box over its full width and height.
  const auto s = Strecken_in(Farbe_Schwarz);
  EXPECT_TRUE(hat(s, {Lx(20), Ly(0), Lx(20), Ly(50)}));
  EXPECT_TRUE(hat(s, {Lx(0), Ly(25), Lx(100), Ly(25)}));
  // Arrow tips at the right and top edges.
  bool rechts = false, oben = false;
  for (const Strecke &a : s) {
    for (auto [px, py] : {std::pair{a.x1, a.y1}, std::pair{a.x2, a.y2}}) {
      rechts |= std::abs(px - Lx(100)) <= 1 && std::abs(py - Ly(25)) <= 1 && a.x1 != a.x2;
      oben |= std::abs(px - Lx(20)) <= 1 && std::abs(py - Ly(50)) <= 1 && a.y1 != a.y2 && a.x1 != a.x2;
    }
  }
  EXPECT_TRUE(rechts);
  EXPECT_TRUE(oben);
  // Captions and the circle at the crossing; no labels without labelling.
  const auto t = dc.Texte();
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "t[s]");
  EXPECT_EQ(t[1], "y[m]");
  EXPECT_EQ(dc.der_Art(Aufrufart::Text)[0]->Punkte[0], (Punkt{Lx(101), Ly(28)}));
  EXPECT_EQ(dc.der_Art(Aufrufart::Text)[0]->Textschrift.Name, "Courier New");
  // The open circle: a white inner disc and the black ring of radius 1 mm.
  const auto e = dc.der_Art(Aufrufart::Ellipse);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_NEAR((e[1]->Rahmen.links + e[1]->Rahmen.rechts) / 2.0, Lx(20), 1);
  EXPECT_NEAR((e[1]->Rahmen.oben + e[1]->Rahmen.unten) / 2.0, Ly(25), 1);
  EXPECT_NEAR(std::abs(e[1]->Rahmen.rechts - e[1]->Rahmen.links), 20, 1);
  EXPECT_EQ(e[1]->Zeichenstift.Farbe, Farbe_Schwarz);
  // The light-grey frame round the box is drawn last.
  ASSERT_GE(dc.Aufrufe.size(), 4u);
  for (size_t i = dc.Aufrufe.size() - 4; i < dc.Aufrufe.size(); ++i)
    EXPECT_EQ(dc.Aufrufe[i].Zeichenstift.Farbe, Farbe_Grau[1]);
  const auto g = Strecken_in(Farbe_Grau[1]);
  EXPECT_TRUE(hat(g, {Lx(0), Ly(0), Lx(100), Ly(0)}));
  EXPECT_TRUE(hat(g, {Lx(100), Ly(0), Lx(100), Ly(50)}));
  EXPECT_EQ(Schriftart, "Courier New");
}

TEST_F(XY_Diagramm, LabelsMarkersAndReferenceLines) {
  const std::vector<double> x = {0, 4, 8}, y = {0, 6, 2};
  // Point 1: both labels with two decimals, a disc, reference lines to the edges;
  // point 2: the x label by magnitude and a grey vertical line.
  const std::vector<int> Marken = {0, 3, -1}, Formate = {0, -62, 82};
  double sx = 0, sy = 0;
  XY_Diagramm_zeichnen(dc, 2, Kurve, 2, x, y, "", "", Marken, Formate, 1, Kasten, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 12.5);
  EXPECT_DOUBLE_EQ(sy, 50.0 / 6);
  const auto t = dc.Texte();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0], "  4.00");
  EXPECT_EQ(t[1], "  6.00");
  EXPECT_EQ(t[2], "  8.00");
  EXPECT_EQ(dc.der_Art(Aufrufart::Text)[0]->Textschrift.Winkel, -900);
  // Reference lines in the curve colour from the left edge and down to the lower edge.
  const auto k = Strecken_in(Kurve);
  EXPECT_TRUE(hat(k, {Lx(0), Ly(50), Lx(50), Ly(50)}));
  EXPECT_TRUE(hat(k, {Lx(50), Ly(50), Lx(50), Ly(0)}));
  EXPECT_TRUE(hat(Strecken_in(Farbe_Grau[0]), {Lx(100), Ly(0), Lx(100), Ly(50)}));
  // One disc of 0.5 mm in the curve colour at point 1.
  const auto e = dc.der_Art(Aufrufart::Torte);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_NEAR(std::abs(e[0]->Rahmen.rechts - e[0]->Rahmen.links), 10, 1);
  EXPECT_NEAR((e[0]->Rahmen.links + e[0]->Rahmen.rechts) / 2.0, Lx(50), 1);
  EXPECT_EQ(e[0]->Fuellpinsel.Farbe, Kurve);
}

TEST_F(XY_Diagramm, EqualValuesAndShortArraysStayBounded) {
  // All y equal: a unit range around the value, the curve through the middle of the box.
  const std::vector<double> x = {0, 1, 2}, y = {3, 3, 3};
  double sx = 0, sy = 0;
  XY_Diagramm_zeichnen(dc, 2, Kurve, 2, x, y, "", "", {}, {}, 0, Kasten, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 50.0);
  EXPECT_DOUBLE_EQ(sy, 50.0);
  for (const Strecke &a : Strecken_in(Kurve)) EXPECT_EQ(a.y1, Ly(25));
  // A count beyond the arrays is cut to them; labelling with short code arrays too.
  dc.Leeren();
  XY_Diagramm_zeichnen(dc, 2, Kurve, 99, x, {0, 1, 2}, "", "", {3}, {62}, 1, Kasten, sx, sy);
  EXPECT_EQ(dc.Texte().size(), 2u);
  EXPECT_TRUE(std::isfinite(sx) && std::isfinite(sy));
  // A single point (n = 0) draws without dividing by zero.
  dc.Leeren();
  XY_Diagramm_zeichnen(dc, 2, Kurve, 0, {7}, {7}, "", "", {}, {}, 0, Kasten, sx, sy);
  EXPECT_DOUBLE_EQ(sx, 100.0);
  EXPECT_DOUBLE_EQ(sy, 50.0);
}

}  // namespace
