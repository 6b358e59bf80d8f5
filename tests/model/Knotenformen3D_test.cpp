// Spatial node forms and the node and member generators against coordinates and
// member ends worked out by hand.
#include "model/Knotenformen3D.h"

#include <cmath>

#include "Modelltest.h"

namespace {

// Node and member lines are built in one pass by Bauen, after which the tests read the global
// tables. SetUp switches the model to the spatial type, and because it is virtual, a test that
// calls it again between builds gets a fresh spatial model, not a plane one.
class Raumknoten : public Modelltest {
 protected:
  void SetUp() override {
    Modelltest::SetUp();
    Raumtyp();
  }
  // Builds the lines; returns the number of faulty lines.
  int Bauen(std::vector<std::string> Knoten, std::vector<std::string> Staebe = {}) {
    // The lists arrive by value and are moved on, so a caller can pass the same vector to several
    // builds.
    Block(ListeKNOT, Platz_KNOT, std::move(Knoten));
    // With no member lines the STAB block is not touched, so node forms are tested without any
    // member input.
    if (!Staebe.empty()) Block(ListeSTAB, Platz_STAB, std::move(Staebe));
    std::string Bericht;
    int Fehler = 0;
    // The report text is dropped here; tests that care about the wording read ListeMeldung.
    Knoten_Staebe_aufbauen(Bericht, Fehler);
    return Fehler;
  }
  // The order of the ends counts: a member from b to a does not match, which also fixes the
  // direction the generators give.
  static bool Stab_ist(int m, int a, int b) { return StabKnotLi[m] == a && StabKnotRe[m] == b; }
};

struct Raumfall {
  const char *Name;
  std::vector<std::string> Zeilen;
  int Knoten;
  double x, y, z;
};

// ISZ and ISX with a function insert the offsets from the reference node: node 2 lies (2,3) from
// node 1, so F gives 2*2 + 3 = 7, and for ISX the offsets are those in y and z, so G gives 4 - 1 =
// 3. In "G 1 21 11 31 2" the first nodes of the lines come before their last nodes; node 27 is 6
// of 10 steps from 21 to 31, hence (6, 5, 3). RTR turns about its reference node: (2,1) is (1,1)
// from node 1, turns to (-1,1) and ends at (0,1).
const Raumfall Raumfaelle[] = {
    {"absolute", {"1 0 0 0", "2 1 2 3"}, 2, 1, 2, 3},
    {"relative to a node", {"1 1 1 1", "2 0 0 0", "3 1 2 3 1"}, 3, 2, 3, 4},
    {"relative to predecessor", {"1 1 1 1", "2 1 0 0 -1"}, 2, 2, 1, 1},
    {"range stepped from the first", {"1 0 0 0", "2..4 1 0 0.5"}, 4, 3, 0, 1.5},
    {"range filled evenly", {"1 0 0 0", "5 4 8 12", "1..5"}, 3, 2, 4, 6},
    {"midpoint", {"1 0 0 0", "2 2 4 6", "3 1 2 M"}, 3, 1, 2, 3},
    {"rotation about z through node 1", {"1 1 0 0", "2 2 0 0", "3 2 1 0", "1..3 RTR 0 0 90 1"}, 3, 0, 1, 0},
    {"rotation about x through node 1", {"1 0 0 0", "2 0 1 0", "1..2 RTR 90"}, 2, 0, 0, 1},
    {"shift", {"1 0 0 0", "2 1 1 1", "1..2 TR 10 0 0"}, 2, 11, 1, 1},
    {"shifted copy", {"1 0 0 0", "2 1 2 3", "11..12 TR 10 0 0 0 0 0 -10"}, 12, 11, 2, 3},
    {"repeat absolute", {"Z=-1.5", "1..3 0 0 Z << Z=Z+1.5"}, 3, 0, 0, 3},
    {"repeat relative", {"1 0 0 0", "D=1", "2..3 D 0 0 -1 >> D=D+1"}, 3, 3, 0, 0},
    {"coordinate constant", {"1 1 2 0", "2 3 4 0", "1..2 ISZ 2.5"}, 2, 3, 4, 2.5},
    {"coordinate function", {"F(A,B)=A*A+B", "1 1 1 0", "2 3 4 0", "1..2 ISZ F(0,0) 1"}, 2, 3, 4, 7},
    {"coordinate function for x", {"G(A,B)=A-B", "1 0 1 1", "2 0 5 2", "2 ISX G(0,0) 1"}, 2, 3, 5, 2},
    {"grid lines", {"1 0 0 0", "11 10 0 0", "21 0 5 0", "31 10 5 5", "G 1 21 11 31 2"}, 27, 6, 5, 3},
};

class Raumform : public Raumknoten, public ::testing::WithParamInterface<Raumfall> {};

}  // namespace

TEST_P(Raumform, PlacesTheNode) {
  const Raumfall &f = GetParam();
  EXPECT_EQ(Bauen(f.Zeilen), 0);
  EXPECT_TRUE(Punkt_ist(f.Knoten, f.x, f.y, f.z));
  EXPECT_EQ(KnotDefiniert[f.Knoten], 1);
  // A form that worked must not leave a block waiting for another pass.
  EXPECT_TRUE(Bloecke_ausstehend.empty());
}

INSTANTIATE_TEST_SUITE_P(Formen, Raumform, ::testing::ValuesIn(Raumfaelle), [](const auto &i) {
  std::string n = i.param.Name;
  for (char &c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST_F(Raumknoten, FaultySpatialLinesAreMarked) {
  // Again the last line of each list is the faulty one. The sound nodes before it make sure that
  // the stated reason, and not an absent reference, is what makes it fail.
  const std::vector<std::string> falsch[] = {
      {"1 0 0 0", "KEGEL 0 5"},                // too few tokens
      {"1 0 0 0", "HK 21 0 0 1"},              // point beyond 20
      {"1 0 0 0", "HK 3 0 0"},                 // too few tokens
      {"1 0 0 0", "HK 3 0 0 5 9"},             // reference node beyond the table
      {"1 0 0 0", "GP IPE-999 1"},             // unknown profile
      {"1 0 0 0", "2 0 0 0", "G 1 2 3 1"},     // odd number of node tokens
      {"1 0 0 0", "11 1 0 0", "G 1 11 0"},     // step 0
      {"1 0 0 0", "2..3 1 0 0 0"},             // range without a reference
      {"1 0 0 0", "2 1 0 0 -5"},               // source below 1
      {"1 0 0 0", "2..3 0 0 << Z=1"},          // repeat group of 3 tokens
      {"1 0 0 0", "1..2 ISZ NICHTDA(0,0) 1"},  // function unknown
      {"1 0 0 0", "2 1 1 1", "1..2 ISZ 3 7"},  // reference node beyond the table
      {"1 0 0 0", "4 1 2 3 1 9"},              // values beyond the form
      {"1 0 0 0", "4 1 2 3 4 5 6 7 8"},
  };
  for (const auto &Zeilen : falsch) {
    SetUp();
    EXPECT_GT(Bauen(Zeilen), 0) << Zeilen.back();
    EXPECT_EQ(ListeKNOT.back().rfind("??: ", 0), 0u) << Zeilen.back();
  }
  // The messages of the loop's last list would otherwise still be there, so the case is built
  // afresh before its text is read.
  SetUp();
  Bauen({"1 0 0 0", "4 1 2 3 1 9"});
  ASSERT_FALSE(ListeMeldung.empty());
  // The count of 6 includes the node number. Just the start of the message is compared, so the
  // list of forms after it can grow without breaking the test.
  EXPECT_EQ(ListeMeldung.back().rfind(
                "Knoten  ??: 4 1 2 3 1 9  ->  Zu viele Werte für eine Knotenzeile: 6 (Nr, x, y, z", 0),
            0u)
      << ListeMeldung.back();
}

// Keyword lines that cannot be read say why, not that their keyword is an unknown name.
TEST_F(Raumknoten, FaultyKeywordLinesNameTheirReason) {
  const std::pair<const char *, const char *> Faelle[] = {
      {"HK 99 1 2 3", "Hilfspunkt 99 gibt es nicht (0 bis 20)"},
      {"HK 3 0 0", "Zu wenige Werte für HK: HK Nr x y z [Bezugsknoten]"},
      {"GP XXX-999 10", "Profil XXX-999 gibt es nicht"},
      {"G 1 2", "G braucht je Linie Anfangs- und Endknoten und den Schritt: G a1 .. am e1 .. em Schritt"},
  };
  for (const auto &[Zeile, Grund] : Faelle) {
    SetUp();
    EXPECT_GT(Bauen({"1 0 0 0", "2 1 0 0", Zeile}), 0) << Zeile;
    // Exactly one message is required: a second one, such as a complaint about an unknown name,
    // would hide the useful reason.
    ASSERT_EQ(ListeMeldung.size(), 1u) << Zeile;
    EXPECT_EQ(ListeMeldung[0], std::string("Knoten  ??: ") + Zeile + "  ->  " + Grund);
  }
}

TEST_F(Raumknoten, AuxiliaryPointsTakeAReferenceNode) {
  // With a reference node the values are offsets: (0,0,5) from node 7 at (1,2,3) gives (1,2,8).
  // Without one, as for point 4, they are coordinates.
  ASSERT_EQ(Bauen({"1 0 0 0", "7 1 2 3", "HK 3 0 0 5 7", "HK 4 1 1 1"}), 0);
  EXPECT_DOUBLE_EQ(HilfsknotenX[3], 1);
  EXPECT_DOUBLE_EQ(HilfsknotenY[3], 2);
  EXPECT_DOUBLE_EQ(HilfsknotenZ[3], 8);
  EXPECT_DOUBLE_EQ(HilfsknotenZ[4], 1);
}

TEST_F(Raumknoten, ConeMeshAndItsMembers) {
  // 4 rings and 8 sectors give the apex plus 32 nodes. Members come to 32 along the slope and 32
  // around the rings, 64 in all.
  ASSERT_EQ(Bauen({"KEGEL 0 5 4 8 1"}, {"KEGEL 4 8 1 1"}), 0);
  EXPECT_EQ(nKnot, 33);
  EXPECT_TRUE(Punkt_ist(1, 0, 0, 5));
  for (int i = 1; i <= 8; ++i) {  // outer ring: radius 5 at z = 0
    // Nodes are numbered sector by sector from the inside out, so the outer node of sector i is
    // the fourth of its group: 5 for the first, 33 for the eighth.
    const int k = 1 + (i - 1) * 4 + 4;
    EXPECT_NEAR(std::hypot(xKnot[k], yKnot[k]), 5.0, 1e-12);
    EXPECT_NEAR(zKnot[k], 0.0, 1e-12);
  }
  // Second of four rings in the first sector: half the radius and half the height.
  EXPECT_TRUE(Punkt_ist(3, 2.5, 0, 2.5));
  EXPECT_EQ(nStab, 64);
  EXPECT_TRUE(Stab_ist(1, 1, 2));
  EXPECT_TRUE(Stab_ist(2, 2, 3));
  // The second sector starts again at the apex, so member 5 runs from node 1 and not on from node
  // 5.
  EXPECT_TRUE(Stab_ist(5, 1, 6));
  EXPECT_TRUE(Stab_ist(33, 2, 6));
  // The eighth member of the inner ring closes it, from node 30 in the last sector back to node 2.
  // Member 64 does the same for the outer ring.
  EXPECT_TRUE(Stab_ist(40, 30, 2));
  EXPECT_TRUE(Stab_ist(64, 33, 5));
}

TEST_F(Raumknoten, ConeMembersBeyondTheTableMakeTheLineFaulty) {
  // First member 10: the last ones would lie beyond the 64 counted members.
  EXPECT_GT(Bauen({"KEGEL 0 5 4 8 1"}, {"KEGEL 4 8 10 1"}), 0);
}

TEST_F(Raumknoten, ProfileOutlineFromItsOwnFirstNode) {
  const double h = 0.300, b = 0.150, s = 0.0071, t = 0.0107;  // IPE 300
  // Overhang of the flange on either side of the web, 0.07145 here.
  const double a = (b - s) / 2;
  ASSERT_EQ(Bauen({"1 0 0 0", "101 2 3 1", "GP IPE-300 101 4 6"}), 0);
  // The outline must start at node 101 and leave node 1 alone, which is why node 101 lies away
  // from the origin in all three directions.
  EXPECT_TRUE(Punkt_ist(1, 0, 0, 0));
  EXPECT_TRUE(Punkt_ist(101, 2, 3, 1));
  EXPECT_TRUE(Punkt_ist(102, 2 + a, 3, 1));
  EXPECT_TRUE(Punkt_ist(110, 2 + b, 3 + h, 1));
  // The height expression reduces to h / 2, the middle of the web on its right face.
  EXPECT_TRUE(Punkt_ist(107, 2 + a + s, 3 + t + (h - 2 * t) / 2, 1));
  EXPECT_TRUE(Punkt_ist(118, 2, 3 + t, 1));
  EXPECT_TRUE(Punkt_ist(101 + 4 * 18 + 17, 2, 3 + t, 7));  // fourth ring at z + 6
  // Four lengths need five rings of 18 nodes, numbered 101 to 190.
  EXPECT_EQ(nKnot, 101 + 4 * 18 + 17);
}

TEST_F(Raumknoten, LatticeTowerR4) {
  ASSERT_EQ(Bauen({"1 0 0 0", "2 1 0 0", "3 1 1 0", "4 0 1 0", "11..14 0 0 3 -10", "21..24 0 0 3 -10"},
                  {"R4 1 2 3 4 10 1 2"}),
            0);
  // The foot has a cross member and 4 sides, a storey adds 4 posts, 4 diagonals and 4 sides, and
  // one cross member closes the top: 5 + 2 * 12 + 1 = 30.
  EXPECT_EQ(nStab, 30);
  EXPECT_TRUE(Stab_ist(1, 1, 3));
  EXPECT_TRUE(Stab_ist(2, 1, 2));
  EXPECT_TRUE(Stab_ist(5, 4, 1));
  EXPECT_TRUE(Stab_ist(6, 1, 11));
  EXPECT_TRUE(Stab_ist(9, 4, 14));
  EXPECT_TRUE(Stab_ist(10, 1, 12));
  // The fourth face wraps round, so its diagonal ends above corner 1, at node 11.
  EXPECT_TRUE(Stab_ist(13, 4, 11));
  EXPECT_TRUE(Stab_ist(14, 11, 12));
  EXPECT_TRUE(Stab_ist(26, 21, 22));
  EXPECT_TRUE(Stab_ist(29, 24, 21));
  EXPECT_TRUE(Stab_ist(30, 21, 23));
}

TEST_F(Raumknoten, R4DiagonalsAlternateWithType2) {
  const std::vector<std::string> Knoten = {"1 0 0 0", "2 1 0 0",          "3 1 1 0",
                                           "4 0 1 0", "11..14 0 0 3 -10", "21..24 0 0 3 -10"};
  // A storey takes 12 member numbers, so 10 and 22 are the same face one above the other. With
  // type 2 both diagonals meet at node 12, with -2 at node 11, which gives the zigzag.
  ASSERT_EQ(Bauen(Knoten, {"R4 1 2 3 4 10 1 2 2"}), 0);
  EXPECT_TRUE(Stab_ist(10, 1, 12));   // storey 1: (ci, ci+1 + d)
  EXPECT_TRUE(Stab_ist(22, 21, 12));  // storey 2: (ci + d, ci+1)
  SetUp();
  ASSERT_EQ(Bauen(Knoten, {"R4 1 2 3 4 10 1 2 -2"}), 0);
  EXPECT_TRUE(Stab_ist(10, 11, 2));
  EXPECT_TRUE(Stab_ist(22, 11, 22));
}

TEST_F(Raumknoten, TowerRRAndItsBound) {
  const std::vector<std::string> Knoten = {"1 0 0 0", "2 1 0 0", "3 1 1 0", "4 0 1 0", "11..14 0 0 3 -10"};
  ASSERT_EQ(Bauen(Knoten, {"RR 1 2 3 4 10 1 1"}), 0);
  // One storey of this tower takes 24 members. Both diagonals of a face are present, 11 to 2 as
  // member 5 and 1 to 12 as member 9, and the last ones cross the foot and the top.
  EXPECT_EQ(nStab, 24);
  EXPECT_TRUE(Stab_ist(1, 1, 11));
  EXPECT_EQ(StabText[1], "GU");
  EXPECT_TRUE(Stab_ist(5, 11, 2));
  EXPECT_TRUE(Stab_ist(9, 1, 12));
  EXPECT_TRUE(Stab_ist(21, 1, 3));
  EXPECT_EQ(StabText[21], "#B");
  EXPECT_TRUE(Stab_ist(24, 12, 14));
  EXPECT_EQ(StabText[24], "#D");
  SetUp();
  // A second storey would need nodes up to 24.
  EXPECT_GT(Bauen(Knoten, {"1 1 2", "RR 1 2 3 4 10 1 2"}), 0);
  // The line must fail before it writes members that point to nodes beyond 14.
  EXPECT_EQ(StabKnotLi[30], 0);
}

TEST_F(Raumknoten, ProfileMeshOnItsOwnNodes) {
  ASSERT_EQ(Bauen({"101 0 0 0", "GP IPE-300 101 1 2"}, {"IR 101 1 1"}), 0);
  // One length joins two rings of 18 nodes: 18 members along it, 18 and 23 in the lower section,
  // the same in the upper one and 36 side diagonals, together 136.
  EXPECT_EQ(nStab, 136);
  EXPECT_TRUE(Stab_ist(1, 101, 119));   // longitudinal
  EXPECT_TRUE(Stab_ist(19, 101, 102));  // lower ring
  EXPECT_TRUE(Stab_ist(36, 118, 101));
  EXPECT_TRUE(Stab_ist(37, 102, 117));  // first plate member
  EXPECT_TRUE(Stab_ist(44, 118, 102));  // first diagonal
  EXPECT_TRUE(Stab_ist(60, 119, 120));  // upper ring
  EXPECT_EQ(StabText[60], "DO");
  EXPECT_TRUE(Stab_ist(101, 101, 120));  // side diagonals
  // The last side diagonal closes the outline, from the final upper node to the first lower one.
  EXPECT_TRUE(Stab_ist(136, 136, 101));
  // The outline starts at 101, so an end below that would mean the generator counted from node 1
  // instead of from the given node.
  for (int m = 1; m <= nStab; ++m) {
    EXPECT_GE(std::min(StabKnotLi[m], StabKnotRe[m]), 101) << m;
    EXPECT_LE(std::max(StabKnotLi[m], StabKnotRe[m]), 136) << m;
  }
}
