// Blocks AUFL, FEDE, BETT and LINK: support, spring, bedding and coupling lines of the
// four structure types, merged supports, stepped lines, coupling files, and supports
// on nodes that carry no structure.
#include "model/Lager.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "Modelltest.h"
#include "model/Blockparser.h"
#include "model/Lagertabelle.h"

namespace {

// Spring rows store their angle in radians although the lines give degrees. Support and coupling
// rows keep the degrees as written, so 30 is expected there unchanged.
constexpr double pi = std::numbers::pi;

// The tests hand single lines to the block readers and then look at the rows these append to the
// global tables. Tabellen prepares that state: it must run before the first line, because the
// readers need the structure type, the nodes and members, tables with room, and counters at zero.
class Lager : public Modelltest {
 protected:
  // Nodes 1..8 on a line, members 1..7 between them; tables for n rows each.
  void Tabellen(const std::string &Typ, int n = 10) {
    // The type is set before the frame is built and before any line is read, since the same
    // letters give different codes in different types.
    Typ_setzen(Typ);
    Rahmen_bauen({"1 0 0", "2..8 1 0"}, {"1..7 1 2"});
    // The row counts have to be in place before the three calls below, which create the tables
    // from them.
    nLager = nFeder = nLink = n;
    Lager_anlegen();
    Federn_anlegen();
    Kopplungen_anlegen();
    // Rows are appended behind these counters, so with zero the first line of a test fills row 1.
    nZaehler[5] = nZaehler[6] = iKoppel = 0;
  }
};

struct Lagerfall {
  const char *Typ, *Zeile;
  std::vector<std::pair<int, int>> Zeilen;  // (node, code) of rows 1.., empty: faulty
};

// A code is a sum of one bit per fixed direction. In ORVO, HV is 3 and M is 4, so S as full fixing
// is 7. In RAHM the letters after the hyphen fix rotations, with the bits 8, 16 and 32: F-Y is 7 +
// 16 = 23 and XYZ-XYZ is 63. The same XZ means 3 in ROST but 5 in FAWE.
const Lagerfall Lagerfaelle[] = {
    {"ORVO", "HV 3 5", {{3, 3}, {5, 3}}},
    {"ORVO", "S 1", {{1, 7}}},
    {"ORVO", "F 2..6..2", {{2, 3}, {4, 3}, {6, 3}}},
    {"ORVO", "M 4", {{4, 4}}},
    {"ORVO", "X 1", {}},
    {"ORVO", "HV 9", {}},  // node beyond the table
    {"ROST", "S 2", {{2, 7}}},
    {"ROST", "XZ 2", {{2, 3}}},
    {"ROST", "VY 2", {{2, 6}}},
    {"ROST", "HV 2", {}},
    {"FAWE", "F 3", {{3, 7}}},
    {"FAWE", "XZ 3", {{3, 5}}},
    {"RAHM", "XYZ 1", {{1, 7}}},
    {"RAHM", "XYZ-XYZ 1", {{1, 63}}},
    {"RAHM", "S 1", {{1, 63}}},
    {"RAHM", "F-Y 1", {{1, 23}}},
    {"RAHM", "M 1", {{1, 56}}},
    {"RAHM", "F-Q 1", {}},
};

class Lagercode : public Lager, public ::testing::WithParamInterface<Lagerfall> {};

TEST_P(Lagercode, GivesTheRowsOfTheLine) {
  const Lagerfall &f = GetParam();
  Tabellen(f.Typ);
  const int gut = Zeile_geben(AUFL_lesen, f.Zeile);
  // An empty row list stands for a line that must be refused. Stopping here keeps the loop from
  // reading rows that were never filled.
  ASSERT_EQ(gut, f.Zeilen.empty() ? 0 : 1);
  for (size_t i = 0; i < f.Zeilen.size(); ++i) {
    EXPECT_EQ(LagerTab[i + 1][2], f.Zeilen[i].first) << "row " << i + 1;
    EXPECT_EQ(LagerTab[i + 1][1], f.Zeilen[i].second) << "row " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Typen, Lagercode, ::testing::ValuesIn(Lagerfaelle));

TEST_F(Lager, SkewSupportsAndMergedLines) {
  Tabellen("ORVO");
  // The angle comes before the node: 30 degrees at node 4. It is kept beside the row, which holds
  // just code and node.
  ASSERT_EQ(Zeile_geben(AUFL_lesen, "W 30 4"), 1);
  EXPECT_EQ(LagerTab[1][1], 2);
  EXPECT_EQ(LagerTab[1][2], 4);
  EXPECT_DOUBLE_EQ(LagerWert[1], 30);
  EXPECT_EQ(LagerTab[0][0], 1);  // skew supports counted
  ASSERT_EQ(Zeile_geben(AUFL_lesen, "HV 5"), 1);
  // Node 5 already has row 2 with code 3, so the 4 of this line is added there to make 7, and the
  // new row 3 is emptied instead of removed. Code that walks the rows must therefore expect zeros
  // between filled ones.
  ASSERT_EQ(Zeile_geben(AUFL_lesen, "M 5"), 1);
  EXPECT_EQ(LagerTab[2][1], 7);
  EXPECT_EQ(LagerTab[3][1], 0);
  EXPECT_EQ(LagerTab[3][2], 0);
  EXPECT_EQ(nZaehler[5], 3);  // the emptied row stays counted
  EXPECT_TRUE(Meldung_enthaelt("Lagerdefinitionen für den Knoten 5"));
}

TEST_F(Lager, MoreSupportNodesThanRowsMakeTheLineFaulty) {
  Tabellen("ORVO", 2);
  EXPECT_EQ(Zeile_geben(AUFL_lesen, "HV 1..3"), 0);
  // The nodes that still fit have been entered before the line fails on the third.
  EXPECT_EQ(LagerTab[2][2], 2);
}

TEST_F(Lager, SupportOnANodeWithoutStructureIsReported) {
  Typ_setzen("ORVO");
  // Node 4 belongs to no member, so nothing gives it a degree of freedom that the support could
  // hold.
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2..3 1 0", "4 5 5"});
  Block(ListeSTAB, Platz_STAB, {"1..2 1 2"});
  Block(ListeAUFL, Platz_AUFL, {"F 1", "HV 4"});
  EXPECT_GT(Modell_aufbauen(), 0);
  EXPECT_TRUE(Meldung_enthaelt("Lager am Knoten 4"));
  EXPECT_FALSE(Meldung_enthaelt("Lager am Knoten 1"));
  // A spring gives the node its degrees of freedom: then the support is sound.
  Block(ListeFEDE, Platz_FEDE, {"H 100 4"});
  // The message of the first build would otherwise remain and make the last check fail.
  dienste().Meldungen.clear();
  Modell_aufbauen();
  EXPECT_FALSE(Meldung_enthaelt("Lager am Knoten 4"));
}

struct Federfall {
  const char *Typ, *Zeile;
  std::vector<std::tuple<int, int, double>> Zeilen;  // type, node, angle; empty: faulty
};

// A skew spring in ORVO is stored turned by 180 degrees, so 45 becomes 225, while ROST keeps 30 as
// pi / 6. Letters with a fixed direction bring their angle along, such as pi / 2 for V. The RAHM
// types are the characters '1' onwards in the order of the directions, forces first: FZ is '3' and
// MX is '4', not the numbers 3 and 4.
const Federfall Federfaelle[] = {
    {"ORVO", "V 5000 3 7", {{'V', 3, pi / 2}, {'V', 7, pi / 2}}},
    {"ORVO", "W 2000 45 3", {{'W', 3, 225 * pi / 180}}},
    {"ORVO", "HV 10 2", {{'H', 2, 0}}},  // the first letter that fits
    {"ORVO", "M 10 1..2", {{'M', 1, 0}, {'M', 2, 0}}},
    {"ORVO", "X 100 3", {}},
    {"ORVO", "V 100", {}},
    {"ROST", "Y 10 2", {{'Y', 2, pi / 2}}},
    {"ROST", "W 10 30 2", {{'W', 2, pi / 6}}},
    {"ROST", "H 10 2", {}},
    {"FAWE", "Z 10 2", {{'Z', 2, 0}}},
    {"FAWE", "V 10 2", {}},
    {"RAHM", "FZ 1E5 2..4", {{'3', 2, 0}, {'3', 3, 0}, {'3', 4, 0}}},
    {"RAHM", "MX 1E5 6", {{'4', 6, 0}}},
    {"RAHM", "Q 1 2", {}},
};

class Federcode : public Lager, public ::testing::WithParamInterface<Federfall> {};

TEST_P(Federcode, GivesTheRowsOfTheLine) {
  const Federfall &f = GetParam();
  Tabellen(f.Typ);
  ASSERT_EQ(Zeile_geben(FEDE_lesen, f.Zeile), f.Zeilen.empty() ? 0 : 1);
  for (size_t i = 0; i < f.Zeilen.size(); ++i) {
    auto [Typ, Knoten, Winkel] = f.Zeilen[i];
    // The type column is an integer that holds a character code, so a failure prints a number.
    EXPECT_EQ(FederTab[i + 1][1], Typ) << "row " << i + 1;
    EXPECT_EQ(FederTab[i + 1][2], Knoten) << "row " << i + 1;
    // The angle comes from a conversion of degrees, so it is compared with a tolerance and not
    // exactly.
    EXPECT_NEAR(FederWerte[i + 1][2], Winkel, 1e-12) << "row " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Typen, Federcode, ::testing::ValuesIn(Federfaelle));

TEST_F(Lager, SpringLinesStepTheirValues) {
  Tabellen("ORVO");
  Variable_setzen("c", 100);
  // With ">>" the step follows each row, so the first node keeps the value 100 and the others get
  // 200 and 400.
  ASSERT_EQ(Zeile_geben(FEDE_lesen, "V C 2..4 >> C=C*2"), 1);
  EXPECT_DOUBLE_EQ(FederWerte[1][1], 100);
  EXPECT_DOUBLE_EQ(FederWerte[2][1], 200);
  EXPECT_DOUBLE_EQ(FederWerte[3][1], 400);
  // K couples two nodes, so this line gives one row with both nodes, not a row per node. It
  // follows the three rows of the line before.
  ASSERT_EQ(Zeile_geben(FEDE_lesen, "K 5E4 1 3"), 1);
  EXPECT_EQ(FederTab[4][1], 'K');
  EXPECT_EQ(FederTab[4][2], 1);
  EXPECT_EQ(FederTab[4][3], 3);
  EXPECT_DOUBLE_EQ(FederWerte[4][1], 5e4);
  // A coupled spring row outside the table would be read beyond it by the analysis.
  EXPECT_EQ(Zeile_geben(FEDE_lesen, "K 5E4 1 11"), 0);
}

TEST_F(Lager, BeddingLines) {
  Tabellen("ORVO");
  // With no members named, the bedding applies to all of them.
  ASSERT_EQ(Zeile_geben(BETT_lesen, "Q 500"), 1);
  for (int m = 1; m <= 7; ++m) EXPECT_DOUBLE_EQ(BettungQ[m], 500);
  ASSERT_EQ(Zeile_geben(BETT_lesen, "M 20 2..3 6"), 1);
  EXPECT_DOUBLE_EQ(BettungYY[3], 20);
  EXPECT_DOUBLE_EQ(BettungYY[6], 20);
  // The list "2..3 6" mixes a range and a single number; member 4 in between must stay untouched.
  EXPECT_DOUBLE_EQ(BettungYY[4], 0);
  ASSERT_EQ(Zeile_geben(BETT_lesen, "N 7 1"), 1);
  EXPECT_DOUBLE_EQ(BettungX[1], 7);
  EXPECT_EQ(Zeile_geben(BETT_lesen, "N 7 8"), 0);  // member beyond the table
  Variable_setzen("b", 1);
  ASSERT_EQ(Zeile_geben(BETT_lesen, "Q B 2..4 << B=B+1"), 1);
  // "<<": the step comes before every member (the line's own reading made the first).
  EXPECT_DOUBLE_EQ(BettungQ[2], 2);
  EXPECT_DOUBLE_EQ(BettungQ[4], 4);
  // Just the type changes here, the frame stays. The readers look at the type when they are
  // called, so Q is refused from now on.
  Typ_setzen("RAHM");
  EXPECT_EQ(Zeile_geben(BETT_lesen, "Q 500"), 0);
  ASSERT_EQ(Zeile_geben(BETT_lesen, "ZZ 9 5"), 1);
  EXPECT_DOUBLE_EQ(BettungZ[5], 9);
  // In RAHM a single Z goes to the table that Q fills in the plane types, while ZZ has a table of
  // its own.
  ASSERT_EQ(Zeile_geben(BETT_lesen, "Z 8 5"), 1);
  EXPECT_DOUBLE_EQ(BettungQ[5], 8);
}

TEST_F(Lager, CouplingLinesOfThePlaneTypes) {
  Tabellen("ORVO");
  // Value, angle and node pair, in this order. The value goes to column 1 and the angle to column
  // 7.
  ASSERT_EQ(Zeile_geben(LINK_lesen, "F 1E4 30 3:7"), 1);
  EXPECT_EQ(KoppelKnotI[1], 3);
  EXPECT_EQ(KoppelKnotJ[1], 7);
  EXPECT_DOUBLE_EQ(KoppelWerte[1][1], 1e4);
  EXPECT_DOUBLE_EQ(KoppelWerte[1][7], 30);
  EXPECT_DOUBLE_EQ(KoppelWerte[1][4], 1);
  // One line gives a row per pair, here rows 2 and 3. S in place of a number stands for the stiff
  // value 1e9.
  ASSERT_EQ(Zeile_geben(LINK_lesen, "FX S 3:7 4:8"), 1);
  EXPECT_DOUBLE_EQ(KoppelWerte[3][1], 1e9);
  EXPECT_EQ(KoppelKnotI[3], 4);
  ASSERT_EQ(Zeile_geben(LINK_lesen, "M 500 1:2"), 1);
  EXPECT_EQ(KoppelArt[4], 3);
  EXPECT_DOUBLE_EQ(KoppelWerte[4][3], 500);
  // P takes three stiffness values and an angle before the pair.
  ASSERT_EQ(Zeile_geben(LINK_lesen, "P 1 2 3 45 5:6"), 1);
  EXPECT_DOUBLE_EQ(KoppelWerte[5][2], 2);
  EXPECT_DOUBLE_EQ(KoppelWerte[5][7], 45);
  // Among the reasons are a hyphen where the colon belongs, a missing angle, node 9 beyond the
  // table, and a pair in the place of a value.
  for (const char *z : {"F 1E4 30 3-7", "F 1E4 3:7", "Q 1 2:3", "FX 1 2:9", "K 2:3", "P 1 2:3 4 5 6:7"})
    EXPECT_EQ(Zeile_geben(LINK_lesen, z), 0) << z;
  Typ_setzen("ROST");
  ASSERT_EQ(Zeile_geben(LINK_lesen, "MY 7 1:2"), 1);
  // The direction is turned into an angle, 90 for MY. The row is found through iKoppel, so the
  // check does not depend on whether the refused lines above used up rows.
  EXPECT_DOUBLE_EQ(KoppelWerte[iKoppel][7], 90);
  ASSERT_EQ(Zeile_geben(LINK_lesen, "Q 8 1:2"), 1);
  EXPECT_DOUBLE_EQ(KoppelWerte[iKoppel][2], 8);
  Typ_setzen("FAWE");
  EXPECT_EQ(Zeile_geben(LINK_lesen, "F 1 1:2"), 0);
}

TEST_F(Lager, CoincidentPairsOfThreeNodes) {
  Typ_setzen("ORVO");
  Rahmen_bauen({"1 0 0", "2 1 0", "3 2 0", "4 3 0", "5 3 0", "6 3 0"}, {"1..5 1 2"});
  nLink = 6;
  Kopplungen_anlegen();
  iKoppel = 0;
  // "#:#" joins nodes that lie at the same place. Nodes 4, 5 and 6 share (3,0), so three nodes
  // give 3 * 2 / 2 = 3 pairs, with the lower number first.
  ASSERT_EQ(Zeile_geben(LINK_lesen, "FX 1 #:#"), 1);
  ASSERT_EQ(iKoppel, 3);
  EXPECT_EQ(std::make_pair(KoppelKnotI[1], KoppelKnotJ[1]), std::make_pair(4, 5));
  EXPECT_EQ(std::make_pair(KoppelKnotI[2], KoppelKnotJ[2]), std::make_pair(4, 6));
  EXPECT_EQ(std::make_pair(KoppelKnotI[3], KoppelKnotJ[3]), std::make_pair(5, 6));
  // More pairs than rows: the line is faulty, nothing is written beyond the table.
  nLink = 2;
  Kopplungen_anlegen();
  iKoppel = 0;
  EXPECT_EQ(Zeile_geben(LINK_lesen, "FX 1 #:#"), 0);
  // Two pairs fit and stay counted; the third makes the line fail without moving the counter past
  // the table.
  EXPECT_EQ(iKoppel, 2);
}

TEST_F(Lager, CouplingFileBesideTheInput) {
  namespace fs = std::filesystem;
  // The process number keeps test runs at the same time out of each other's folder.
  const fs::path Ordner = fs::temp_directory_path() / ("tramino_koppel_" + std::to_string(::getpid()));
  fs::create_directories(Ordner);
  // The input file itself is never created; its name just tells the reader which folder to search.
  Eingabedatei_Name = (Ordner / "eingabe.txt").string();
  // The stream is a temporary, so the file is flushed and closed at the end of the statement,
  // before a line names it. The comment, the comma and the blank line are there to be skipped by
  // the reader.
  std::ofstream(Ordner / "koppel.txt") << "// Federblock\n1000, 0 0\n1000 0\n\n500\n";
  std::ofstream(Ordner / "kurz.txt") << "1000 0 0\n1000 0\n";
  std::ofstream(Ordner / "text.txt") << "1000 0 0\nA=5\n500\n";
  Tabellen("ORVO");
  // The tokenizer upper-cases the line; the file is found in the input's folder anyway.
  ASSERT_EQ(Zeile_geben(LINK_lesen, "KD koppel.txt 3"), 1);
  EXPECT_EQ(KoppelArt[1], 10);
  EXPECT_EQ(KoppelKnotI[1], 3);
  EXPECT_EQ(fs::path(KoppelDatei[1]), Ordner / "koppel.txt");
  std::vector<std::vector<double>> Zeilen;
  std::string Fehler;
  ASSERT_EQ(Koppeldatei_Werte_lesen(KoppelDatei[1], 3, Zeilen, Fehler), 1) << Fehler;
  // Three rows of 3, 2 and 1 values remain, one value fewer each time.
  EXPECT_EQ(Zeilen, (std::vector<std::vector<double>>{{1000, 0, 0}, {1000, 0}, {500}}));
  for (const char *z : {"KD kurz.txt 3", "KD text.txt 3", "KD fehlt.txt 3", "KD koppel.txt 9"})
    EXPECT_EQ(Zeile_geben(LINK_lesen, z), 0) << z;
  EXPECT_TRUE(Meldung_enthaelt("hat 2 Zeilen, erwartet 3"));
  // A file named by mistake is said to be no coupling file; none of its content is quoted.
  EXPECT_TRUE(Meldung_enthaelt("text.txt ist keine Koppel-Datei: ihre Zeile 2"));
  EXPECT_FALSE(Meldung_enthaelt("A=5"));
  // FAWE refuses F couplings but does take a coupling file.
  Typ_setzen("FAWE");
  EXPECT_EQ(Zeile_geben(LINK_lesen, "KD koppel.txt 3"), 1);
  // The name is global, so it is emptied before the folder it points to disappears.
  Eingabedatei_Name.clear();
  fs::remove_all(Ordner);
}

// A coupling file is found as the line writes it first, then in any letter case.
TEST_F(Lager, CouplingFileNamesKeepTheirWrittenCase) {
  namespace fs = std::filesystem;
  const fs::path Ordner = fs::temp_directory_path() / ("tramino_koppelname_" + std::to_string(::getpid()));
  fs::create_directories(Ordner);
  Eingabedatei_Name = (Ordner / "eingabe.txt").string();
  std::ofstream(Ordner / "Koppel_a.txt") << "1 0 0\n1 0\n1\n";
  std::ofstream(Ordner / "KOPPEL_A.TXT") << "2 0 0\n2 0\n2\n";
  std::ofstream(Ordner / "kopplung.txt") << "3 0 0\n3 0\n3\n";
  Tabellen("ORVO");
  // These lines go through the block walk instead of straight to the reader, because the spelling
  // of the whole input line is what counts here. The last one also has its keyword in lower case.
  Block(ListeLINK, Platz_LINK, {"KD Koppel_a.txt 2", "KD koppel_A.TXT 3", "kd KOPPLUNG.TXT 4"});
  ASSERT_EQ(Blockliste_interpretieren(ListeLINK, 7), 1) << (ListeMeldung.empty() ? "" : ListeMeldung[0]);
  ASSERT_EQ(iKoppel, 3);
  EXPECT_EQ(fs::path(KoppelDatei[1]), Ordner / "Koppel_a.txt");  // as written, not the upper-case twin
  // The second spelling matches neither file exactly, so either twin is right; which one is found
  // first may depend on the order of the directory.
  EXPECT_TRUE(KoppelDatei[2] == (Ordner / "Koppel_a.txt").string() ||
              KoppelDatei[2] == (Ordner / "KOPPEL_A.TXT").string())
      << KoppelDatei[2];
  EXPECT_EQ(fs::path(KoppelDatei[3]), Ordner / "kopplung.txt");
  Eingabedatei_Name.clear();
  fs::remove_all(Ordner);
}

}  // namespace
