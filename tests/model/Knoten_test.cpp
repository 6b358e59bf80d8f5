// Block KNOT: every plane line form against coordinates worked out by hand, faulty
// forms, repeats with a running variable, mirror lines and the plane blocks of 3D.
#include <cmath>

#include "Modelltest.h"

namespace {

// A case feeds its lines to the KNOT block in the given order and then looks at a single node. The
// lines before the last one supply the points that the form under test refers to, so changing an
// early coordinate moves the expected point as well.
struct Knotenfall {
  const char *Name;
  std::vector<std::string> Zeilen;
  int Knoten;  // node to look at
  double x, y;
};

// cos 30 degrees is half of this, so a length of 5 at 30 degrees ends at (2.5 * W3, 2.5) and a
// polygon side of 2 advances by (W3, 1).
const double W3 = std::sqrt(3.0);

// A negative last number counts back from the node being placed, a positive one names a node. With
// -10, node 13 copies node 3; with 1, node 14 is the fourth of its run and copies node 4 at (3,0),
// which the shift (0,3) moves to (3,3). RW follows the same rule: -1 chains sides that turn by 30
// degrees, while 5 is a centre, so node 12 lies at 180 degrees from it.
const Knotenfall Knotenfaelle[] = {
    {"absolute", {"1 0 0", "2 5 0", "3 5 3"}, 3, 5, 3},
    {"last node alone at origin", {"1 2 2", "5"}, 5, 0, 0},
    {"single node between neighbours", {"2 0 0", "4 4 2", "3"}, 3, 2, 1},
    {"range filled evenly", {"1 0 0", "9 8 4", "1..9"}, 5, 4, 2},
    {"stepped chain", {"1 0 0", "3..9..2 0.5 0"}, 9, 2, 0},
    {"copy of a run", {"1 0 0", "2 1 0", "3 2 0", "4 3 0", "5 4 0", "11..15 0 0 -10"}, 13, 2, 0},
    {"copy from a start node", {"1 0 0", "2 1 0", "3 2 0", "4 3 0", "5 4 0", "11..15 0 3 1"}, 14, 3, 3},
    {"relative to a node", {"1 1 1", "2 3 0", "4 2 2 X"}, 4, 5, 0},
    {"relative to predecessor", {"2 1 0", "3 4 0", "4 2 -1 X"}, 4, 6, 0},
    {"x steps", {"8 0 0", "3 1 0", "4 2 3 5 -1 X"}, 6, 11, 0},
    {"y steps", {"3 0 1", "5 9 9", "4 2 3 -1 Y"}, 5, 0, 6},
    {"length and angle", {"7 5 30 LW"}, 7, 2.5 * W3, 2.5},
    {"length along x with angle", {"1 1 1", "2 2 45 1 XW"}, 2, 3, 3},
    {"polygon", {"9 0 0", "10..13 2 0 30 -1 RW"}, 11, 2 + W3, 1},
    {"circle about a node", {"5 1 1", "10..13 2 0 90 5 RW"}, 12, -1, 1},
    {"circle intersection left", {"1 0 0", "2 4 0", "3 1 2 3 3 KREIS 1"}, 3, 2, std::sqrt(5.0)},
    {"circle intersection right", {"1 0 0", "2 4 0", "3 1 2 3 3 KREIS 2"}, 3, 2, -std::sqrt(5.0)},
    {"midpoint", {"1 0 0", "2 4 2", "3 1 2 M"}, 3, 2, 1},
    {"triangle", {"1 0 0", "2 4 0", "3 1 2 3 5 DREIECK"}, 3, 0, 3},
    {"bisector", {"1 0 0", "2 4 0", "3 4 4", "4 1 2 3 1 WH"}, 4, 4 - std::sqrt(0.5), std::sqrt(0.5)},
    {"shift with rotation", {"1 0 0", "2 4 0", "3..4 TR 1 0 90 -2"}, 4, 1, 4},
    {"mirror", {"1 1 2", "5 4 0", "1 <5>X 9"}, 9, 7, 2},
    {"mirrored range", {"1 0 1", "2 0 2", "3 0 3", "5 4 0", "1..3..1 <5>Y 7..9..1"}, 8, 0, -2},
    {"roller", {"1 2 2", "1 2 3 0.5 ROLLE"}, 2, 2.5, 2},
};

class Knotenform : public Modelltest, public ::testing::WithParamInterface<Knotenfall> {};

}  // namespace

TEST_P(Knotenform, PlacesTheNode) {
  const Knotenfall &f = GetParam();
  Block(ListeKNOT, Platz_KNOT, f.Zeilen);
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  EXPECT_EQ(Fehler, 0) << Bericht;
  EXPECT_EQ(Block_vorhanden[Platz_KNOT], 1);
  EXPECT_TRUE(Punkt_ist(f.Knoten, f.x, f.y));
  // Coordinates of (0,0) do not prove that a line placed the node, as in the case of the last node
  // alone, so the defined mark is checked too.
  EXPECT_EQ(KnotDefiniert[f.Knoten], 1);
}

// GoogleTest needs unique test names without blanks. Two case names that differ just in
// punctuation would become equal here and collide.
INSTANTIATE_TEST_SUITE_P(Formen, Knotenform, ::testing::ValuesIn(Knotenfaelle), [](const auto &i) {
  std::string n = i.param.Name;
  // The loop works on the copy by reference. The cast matters because std::isalnum is undefined
  // for a negative char other than EOF.
  for (char &c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST_F(Modelltest, FaultyNodeLinesAreMarkedAndLeaveNoNumbers) {
  // The faulty line has to be the last of its list, because the checks below look at back(). The
  // lines before it are sound and set up the situation.
  const std::vector<std::string> falsch[] = {
      {"1 0 0", "2..8..2 0.5 0"},                  // node 2 would start from node 0
      {"1 0 0", "11..15 1 1 0"},                   // a copied run needs a reference
      {"1 0 0", "7 5 30 QW"},                      // no direction letter
      {"1 0 0", "2 4 0", "3 1 2 1 1 KREIS 1"},     // circles do not meet
      {"1 0 0", "2 0 0", "3 1 2 1 1 KREIS 1"},     // same centre
      {"1 0 0", "2 4 0", "3 1 2 1 1 DREIECK"},     // sides do not close
      {"2 0 0", "5 0 0", "3"},                     // node 4 not defined
      {"1 0 0", "3 1 0 7"},                        // reference beyond the table
      {"1 0 0", "2 1 0 -5"},                       // reference below 1
      {"1 0 0", "5 1 2 99 1 WH"},                  // corner node beyond the table
      {"1 1 2", "5 4 0", "1..3..1 <5>X 7..8..1"},  // ranges of unequal length
      {"1 0 0", "2 3 1 0.5 ROLLE"},                // centre node 2 not defined
  };
  for (const auto &Zeilen : falsch) {
    // The fixture is set up once per test, not once per list, so the model is reset by hand;
    // otherwise nodes of one list could serve as references for the next.
    SetUp();
    Block(ListeKNOT, Platz_KNOT, Zeilen);
    std::string Bericht;
    int Fehler = 0;
    Knoten_Staebe_aufbauen(Bericht, Fehler);
    EXPECT_EQ(Block_vorhanden[Platz_KNOT], 0) << Zeilen.back();
    EXPECT_EQ(ListeKNOT.back().rfind("??: ", 0), 0u) << Zeilen.back();
    // Rejecting the line is not enough. Circles of radius 1 around centres 4 apart lead to the
    // root of 1 - 4, and equal centres to a division by zero; neither result may stay in the node
    // tables.
    for (int k = 1; k <= nKnot; ++k)
      EXPECT_TRUE(std::isfinite(xKnot[k]) && std::isfinite(yKnot[k])) << Zeilen.back();
  }
}

TEST_F(Modelltest, RepeatLinesStepTheirVariable) {
  Block(ListeKNOT, Platz_KNOT, {"X=0", "Y=1", "1..3 X Y << X=X+1"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  // Differences are compared instead of positions, so the check holds whether the step comes
  // before or after the first node.
  EXPECT_DOUBLE_EQ(xKnot[2] - xKnot[1], 1.0);
  EXPECT_DOUBLE_EQ(xKnot[3] - xKnot[2], 1.0);
  EXPECT_DOUBLE_EQ(yKnot[3], 1.0);
  double nach_links = 0, nach_rechts = 0;
  int p = 0;
  // Variables are looked up in lower case although the lines write them in capitals.
  Variable_suchen("x", nach_links, p);

  // Without this reset the second run would start from the variables and nodes of the first, and
  // the two final values could not be compared.
  SetUp();
  Block(ListeKNOT, Platz_KNOT, {"X=0", "Y=1", "1..3 X Y >> X=X+1"});
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  Variable_suchen("x", nach_rechts, p);
  EXPECT_DOUBLE_EQ(xKnot[2] - xKnot[1], 1.0);
  EXPECT_GT(nach_links, nach_rechts);  // "<<" runs its expression after the last node too
}

TEST_F(Modelltest, PlaneBlocksGiveTheThirdCoordinate) {
  Raumtyp();
  // "#E Z 4.5" makes the plane lines that follow lie at z = 4.5, and a bare "#E" ends that. Under
  // "#E X 4.5" the two plane values become y and z, so "4 6 0" gives (4.5, 6, 0).
  Block(ListeKNOT, Platz_KNOT, {"#E Z 4.5", "1 0 0", "2 6 0", "#E", "#E X 4.5", "3 0 0", "4 6 0", "#E"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  EXPECT_TRUE(Punkt_ist(1, 0, 0, 4.5));
  EXPECT_TRUE(Punkt_ist(2, 6, 0, 4.5));
  EXPECT_TRUE(Punkt_ist(3, 4.5, 0, 0));
  EXPECT_TRUE(Punkt_ist(4, 4.5, 6, 0));
  EXPECT_EQ(KnotEbeneModus, 0);
}

TEST(Kreise, IntersectionPointsLieOnBothCircles) {
  double ax, ay, bx, by;
  // Centres (1,1) and (4,5) are 5 apart, so radii 3 and 4 form a right triangle and two distinct
  // points exist. The test must stop on failure, since the four results have no initial values.
  ASSERT_TRUE(Kreise_schneiden(1, 1, 4, 5, 3, 4, ax, ay, bx, by));
  for (auto [x, y] : {std::pair{ax, ay}, std::pair{bx, by}}) {
    EXPECT_NEAR(std::hypot(x - 1, y - 1), 3, 1e-12);
    EXPECT_NEAR(std::hypot(x - 4, y - 5), 4, 1e-12);
  }
  // P1 left of the direction from centre 1 to centre 2: positive cross product.
  EXPECT_GT((4 - 1) * (ay - 1) - (5 - 1) * (ax - 1), 0);
  // Radii 3 and 3 cannot span a distance of 10.
  EXPECT_FALSE(Kreise_schneiden(0, 0, 10, 0, 3, 3, ax, ay, bx, by));
  // Identical circles share all their points, so there is no pair to return, and the centre
  // distance is zero.
  EXPECT_FALSE(Kreise_schneiden(0, 0, 0, 0, 3, 3, ax, ay, bx, by));
}
