// Blocks STAB and STAM: member forms against their end nodes, keyword lines, faulty
// lines, and the member materials.
#include "model/Staebe.h"

#include <cstdio>

#include "Modelltest.h"
#include "model/Dateien.h"
#include "model/Material.h"

namespace {

// The tests fill the block lists with input lines, build nodes and members from them, and compare
// the global member tables, indexed by member number, with expected values. A node chain has to be
// in place first, because member lines refer to node numbers. Form cases run as one parameterised
// test; attributes, faulty lines and materials have tests of their own.
struct Stabfall {
  const char *Name;
  std::vector<std::string> Zeilen;
  std::vector<std::array<int, 3>> Staebe;  // member, start, end
};

// With own steps, member 13 of 11..14 starts at 1 + 2·2 = 5 and ends at 10 + 2·3 = 16. In the
// copied range, member 21 takes member 21 - 20 = 1 (nodes 1, 2) and shifts both ends by 1, giving
// 2, 3.
const Stabfall Stabfaelle[] = {
    {"first members alone", {"1", "2"}, {{1, 1, 2}, {2, 2, 3}}},
    {"start node given", {"5 7"}, {{5, 7, 8}}},
    {"both nodes given", {"6 3 9"}, {{6, 3, 9}}},
    {"range with unit steps", {"11..14 1 2"}, {{11, 1, 2}, {12, 2, 3}, {14, 4, 5}}},
    {"range with own steps", {"11..14 1 10 2 3"}, {{11, 1, 10}, {12, 3, 13}, {13, 5, 16}, {14, 7, 19}}},
    {"copied range", {"1..4 1 2", "21..24 1 1 -20"}, {{21, 2, 3}, {24, 5, 6}}},
    {"copied single member", {"1 1 2", "3 1 1 -2"}, {{3, 2, 3}}},
    {"ring", {"1..6 1 2 RING"}, {{1, 1, 2}, {5, 5, 6}, {6, 6, 1}}},
    {"member text", {"ST-3 4 5"}, {{3, 4, 5}}},
    {"options", {"5 1 2 WI 30 HK 2 SK 7"}, {{5, 1, 2}}},
    {"step expression", {"A=1", "1..3 1 2 >> A=A+1"}, {{1, 1, 2}, {3, 3, 4}}},
};

class Stabform : public Modelltest, public ::testing::WithParamInterface<Stabfall> {};

void Knotenkette() { ListeKNOT = {"1 0 0", "2..30 1 0"}, Block_vorhanden[Platz_KNOT] = 1; }

}  // namespace

TEST_P(Stabform, ConnectsTheNodes) {
  const Stabfall &f = GetParam();
  Knotenkette();
  Block(ListeSTAB, Platz_STAB, f.Zeilen);
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  for (auto [m, a, e] : f.Staebe) {
    // Stops here for an invalid member, before its number is used as a table index.
    ASSERT_TRUE(Stab_gueltig(m)) << m;
    EXPECT_EQ(StabKnotLi[m], a) << "member " << m;
    EXPECT_EQ(StabKnotRe[m], e) << "member " << m;
  }
}

// Test names may hold no blanks or hyphens, so "both nodes given" becomes both_nodes_given.
INSTANTIATE_TEST_SUITE_P(Formen, Stabform, ::testing::ValuesIn(Stabfaelle), [](const auto &i) {
  std::string n = i.param.Name;
  for (char &c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST_F(Modelltest, MemberKeywordLinesSetTheirAttributes) {
  Knotenkette();
  Block(ListeSTAB, Platz_STAB,
        {"1..9 1 2", "ST-3 4 5", "5 1 2 WI 30 HK 2 SK 7", "WINKEL HK 3 6..8", "DREH 0 15 1..2 9", "MARK ROT",
         "INFO 2..3", "EX-A 1 2 3 4 5 4"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  EXPECT_EQ(StabText[3], "ST");
  EXPECT_DOUBLE_EQ(StabWinkel[5], 30);
  EXPECT_EQ(StabWinkelBezug[5], -2);  // SK is taken off first, then HK replaces it
  EXPECT_EQ(StabWinkelBezug[7], -3);
  EXPECT_DOUBLE_EQ(StabWinkel[7], 0);
  EXPECT_DOUBLE_EQ(StabWinkel[1], 0);
  EXPECT_DOUBLE_EQ(StabWinkel[2], 15);
  // The step of 15 counts listed members, not member numbers: 1, 2 and 9 get 0, 15 and 30.
  EXPECT_DOUBLE_EQ(StabWinkel[9], 30);
  EXPECT_EQ(StabFarbe[1], StabFarbe[9]);
  EXPECT_NE(StabFarbe[1], 0);
  EXPECT_EQ(Stabfarben, -9997);
  EXPECT_EQ(StabInfo[2] + StabInfo[3], 2);
  EXPECT_EQ(StabInfo[4], 0);
  EXPECT_EQ(StabExzentr[4], 1);
  EXPECT_DOUBLE_EQ(StabExzentrWerte[4][5], 5);
}

TEST_F(Modelltest, FaultyMemberLinesAreRefusedWithoutWritingOutside) {
  Knotenkette();
  Block(ListeSTAB, Platz_STAB,
        {"1..3 1 2", "4 1 99", "5 1 2 3 4 5 6", "6 1 1 -9", "WINKEL 30 2..50", "DREH 0 15 0..2",
         "EX-A 1 2 3 4 5 44", "EX-C 1 2 3 4 5 1"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  EXPECT_GT(Fehler, 0);
  int markiert = 0;
  // Searching backwards from position 0 matches only at the start of the line, so this counts
  // marked lines.
  for (const std::string &s : ListeSTAB) markiert += s.rfind("??: ", 0) == 0;
  // Only the first of the eight lines is good.
  EXPECT_EQ(markiert, 7);
  EXPECT_EQ(StabKnotRe[4], 0);
}

TEST_F(Modelltest, MemberMaterialsByNameCopyAndRange) {
  FILE *Prot = std::tmpfile();
  fileProt = Prot;
  Knotenkette();
  Block(ListeSTAB, Platz_STAB, {"1..10 1 2"});
  Block(ListeMALI, Platz_MALI, {"HOLZ1 9000 500 500 5"});
  Block(ListeSTAM, Platz_STAM, {"S-235", "HOLZ1 4..5", "WIE 6..7 -2", "WIE 8 1", "ALU 12"});
  Modell_aufbauen();
  EXPECT_EQ(StabMaterial[1], 1);
  EXPECT_EQ(StabMaterial[4], 100);
  // A negative number is an offset, 6 - 2 = 4; the positive one for member 8 names member 1
  // itself.
  EXPECT_EQ(StabMaterial[6], 100);  // as member 4
  EXPECT_EQ(StabMaterial[7], 100);
  EXPECT_EQ(StabMaterial[8], 1);
  EXPECT_EQ(ListeSTAM.back(), "??: ALU 12");
  // Switching from writing to reading on one stream needs a reposition.
  std::rewind(Prot);
  char Text[256] = {};
  std::fread(Text, 1, sizeof Text - 1, Prot);
  EXPECT_NE(std::string(Text).find("--> Fehler: Stab-Nr. 12 gibt es nicht"), std::string::npos);
  // Cleared before closing, so the global never refers to a closed file.
  fileProt = nullptr;
  std::fclose(Prot);
}
