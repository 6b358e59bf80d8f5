// Block MECH: release codes of the member planes, member kinds, node hinges, copies
// and faulty codes of the structure types.
#include "Modelltest.h"
#include "model/Blockparser.h"

namespace {

class Gelenke : public Modelltest {
 protected:
  // Members 1..8 in a chain of nodes 1..9.
  void Staebe(const std::string &Typ) {
    Typ_setzen(Typ);
    Rahmen_bauen({"1 0 0", "2..9 1 0"}, {"1..8 1 2"});
  }
};

struct Gelenkfall {
  const char *Typ;
  std::vector<std::string> Zeilen;
  int Stab, Li, Re, Art;  // expected codes of one member; Li -1: the last line is faulty
};

const Gelenkfall Gelenkfaelle[] = {
    {"ORVO", {"MM 1..3"}, 2, 9, 0, 0},
    {"ORVO", {"ML 4", "MR 4"}, 4, 9, 0, 0},
    {"ORVO", {"ML 4", "SS 4"}, 4, 0, 0, 0},
    {"ORVO", {"NL 2", "QR 2"}, 2, 34, 0, 0},
    {"ORVO", {"GL 2"}, 2, 8, 8, 0},
    {"ORVO", {"KR 2"}, 2, 1, 5, 0},
    {"ORVO", {"ER 3"}, 3, 7, 0, 0},
    {"ORVO", {"EE 3"}, 3, 63, 0, 0},
    {"ORVO", {"Z 5..8"}, 6, 0, 0, 1},
    {"ORVO", {"D 5"}, 5, 0, 0, 2},
    {"ORVO", {"Z 6", "MM"}, 6, 9, 0, 1},  // no members named: all, kinds kept
    {"ORVO", {"R 10 20 7"}, 7, 9, 0, 100020},
    {"ORVO", {"RR 10 20 7"}, 7, 9, 0, -100020},
    {"ORVO", {"ML 2", "WIE 3..4 -1"}, 4, 8, 0, 0},
    {"ORVO", {"MR 1..999"}, 8, 1, 0, 0},  // a range ends at the last member
    {"ROST", {"TL 1"}, 1, 32, 0, 0},
    {"ROST", {"NL 1"}, 1, -1, 0, 0},  // no axial slot in a grillage
    {"ROST", {"KL 2"}, 2, 40, 40, 0},
    {"RAHM", {"ML-Z 6"}, 6, 8, 8, 0},
    {"RAHM", {"TR 6"}, 6, 0, 4, 0},
    {"RAHM", {"MM 6"}, 6, 9, 0, 0},
    {"RAHM", {"FW 6"}, 6, 9, 13, 0},
    {"RAHM", {"EL 6"}, 6, 56, 56, 0},
    {"ORVO", {"QQ 1"}, 1, -1, 0, 0},
    {"ORVO", {"EX 1"}, 1, -1, 0, 0},
    {"ORVO", {"MM 9"}, 1, -1, 0, 0},      // member beyond the table
    {"ORVO", {"R 1 2 9"}, 1, -1, 0, 0},   // roller member beyond the table
    {"ORVO", {"WIE 2 -2"}, 1, -1, 0, 0},  // source member 0
};

class Gelenkcode : public Gelenke, public ::testing::WithParamInterface<Gelenkfall> {};

TEST_P(Gelenkcode, SetsTheCodesOfTheMember) {
  const Gelenkfall &f = GetParam();
  Staebe(f.Typ);
  for (size_t i = 0; i < f.Zeilen.size(); ++i) {
    const bool letzte = i + 1 == f.Zeilen.size();
    ASSERT_EQ(Zeile_geben(MECH_lesen, f.Zeilen[i]), letzte && f.Li < 0 ? 0 : 1) << f.Zeilen[i];
  }
  if (f.Li < 0) return;
  EXPECT_EQ(GelenkLi[f.Stab], f.Li);
  EXPECT_EQ(GelenkRe[f.Stab], f.Re);
  EXPECT_EQ(StabArt[f.Stab], f.Art);
}

INSTANTIATE_TEST_SUITE_P(Typen, Gelenkcode, ::testing::ValuesIn(Gelenkfaelle));

TEST_F(Gelenke, NodeHingeLeavesOneMemberRigid) {
  Typ_setzen("ORVO");
  Rahmen_bauen({"1 0 0", "2..7 1 0"}, {"1 1 3", "2 3 5", "3 5 6", "4 3 7"});
  ASSERT_EQ(Zeile_geben(MECH_lesen, "KG 3"), 1);
  EXPECT_EQ(GelenkLi[1], 0);
  EXPECT_EQ(GelenkLi[2], 8);
  EXPECT_EQ(GelenkRe[2], 8);
  EXPECT_EQ(GelenkLi[4], 8);
  EXPECT_EQ(GelenkLi[3], 0);
  EXPECT_EQ(Zeile_geben(MECH_lesen, "KG 8"), 0);
}

TEST_F(Gelenke, SecondOrderFlagOnlyMarksTheMembers) {
  Staebe("ORVO");
  ASSERT_EQ(Zeile_geben(MECH_lesen, "THI 2..3"), 1);
  EXPECT_EQ(StabTHII[2] + StabTHII[3], 2);
  EXPECT_EQ(GelenkLi[2], 0);
  EXPECT_EQ(StabTHII[4], 0);
}

TEST_F(Gelenke, TheBlockStartsEveryBuildWithoutReleases) {
  Typ_setzen("ORVO");
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2..3 1 0"});
  Block(ListeSTAB, Platz_STAB, {"1..2 1 2"});
  Block(ListeMECH, Platz_MECH, {"MM 1", "XY 2"});
  Modell_aufbauen();
  EXPECT_EQ(GelenkLi[1], 9);
  EXPECT_EQ(ListeMECH[1], "??: XY 2");
  ListeMECH = {"MR 1"};
  Modell_aufbauen();
  EXPECT_EQ(GelenkLi[1], 1);
}

}  // namespace
