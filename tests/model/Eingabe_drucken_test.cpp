// Input echo of the result list: the parts chosen by the flag word, node and member
// lines, combinations, max/min rules and masses, in German and English.
#include "listen/Eingabe_drucken.h"

#include <cstdio>
#include <sstream>

#include "Modelltest.h"
#include "analysis/Auswertestand.h"
#include "jx_Lib/Sprache.h"
#include "model/Dateien.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Strukturtyp.h"
#include "results/Protokollwahl.h"

namespace {

// The four characters of the name packed into one integer, first character highest: 82·2^24 +
// 81·2^16 + 46·2^8 + 46 = 1381051950. A double holds a number of this size exactly, so the code
// can sit in the same row as the section values.
constexpr double RQ_Code = 1381051950.0;  // "RQ.."

// A plane frame of three nodes and two members, with supports, a section and a steel.
class Echo : public Modelltest {
 protected:
  // Builds the model by hand in the globals that the printer reads, without an input file. The
  // order counts: nodes and members come from the block lists first, then the support table is
  // made, and only then are its rows and the section values filled in.
  void SetUp() override {
    Modelltest::SetUp();
    Protokoll_Eingabe = 31;
    englisch = 0;
    Ergebnisse_vorhanden = 0;
    nEingabeFehler = 0;
    Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 0 4", "3 6 4"});
    // One line for both members: member 1 runs from node 1 to 2, member 2 from node 2 to 3. Member
    // 2 is therefore the horizontal one, from x = 0 to x = 6.
    Block(ListeSTAB, Platz_STAB, {"1..2 1 2"});
    std::string Bericht;
    int Fehler = 0;
    Knoten_Staebe_aufbauen(Bericht, Fehler);
    ASSERT_EQ(Fehler, 0) << Bericht;
    // The count has to stand before Lager_anlegen is called, and the rows of LagerTab are written
    // only after that call has succeeded.
    nLager = 2;
    ASSERT_EQ(Lager_anlegen(), 1);
    // Column 1 is the kind of support and column 2 the node. Kind 3 at node 1 is echoed as HV,
    // kind 2 at node 3 as V; node 2 has no row and its support column stays blank.
    LagerTab[1][1] = 3, LagerTab[1][2] = 1;  // H and V
    LagerTab[2][1] = 2, LagerTab[2][2] = 3;  // V
    nQuer = 1;
    QuerName[1] = "RQ1";
    QuerWerte[1][0] = RQ_Code;
    QuerWerte[1][1] = 0.12;    // m²: 1200 cm²
    QuerWerte[1][3] = 0.1;     // m²
    QuerWerte[1][5] = 0.0016;  // m⁴
    // Width and height in m fit the values above: 0.3·0.4 = 0.12 and 0.3·0.4³/12 = 0.0016. They
    // are echoed in cm as 30.0 and 40.0.
    QuerMasse[1][1] = 0.3;
    QuerMasse[1][2] = 0.4;
    for (int m = 1; m <= 2; ++m) StabQuer[m] = 1, StabMaterial[m] = 1;
  }
  // Language and flag word are globals that outlive the test, so they go back to the values SetUp
  // starts with before the base class clears up.
  void TearDown() override {
    englisch = 0;
    Protokoll_Eingabe = 31;
    Modelltest::TearDown();
  }
  // Prints into a temporary file and returns its content. The rewind is needed between writing and
  // reading the same stream, and c is an int so that EOF stays distinct from every byte.
  std::string Text() {
    FILE *f = std::tmpfile();
    EXPECT_EQ(Eingabe_drucken(f, "Rahmen A"), 1);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t += static_cast<char>(c);
    std::fclose(f);
    return t;
  }
  static std::vector<std::string> Zeilen(const std::string &t) {
    std::vector<std::string> z;
    std::istringstream s(t);
    for (std::string l; std::getline(s, l);) z.push_back(l);
    return z;
  }
  // Compares whole lines, trailing blanks included, so a shifted or shortened column fails the
  // test where a plain search would still find the words.
  static bool hat_Zeile(const std::string &t, const std::string &Zeile_) {
    for (const std::string &l : Zeilen(t))
      if (l == Zeile_) return true;
    return false;
  }
};

}  // namespace

TEST_F(Echo, PlaneFrameListsNodesSectionsAndMembers) {
  const std::string t = Text();
  EXPECT_TRUE(hat_Zeile(t, "Rahmen A"));
  EXPECT_TRUE(hat_Zeile(t, "Knotenkoordinaten und Lagerbeschreibung (HVM)"));
  EXPECT_TRUE(hat_Zeile(t, "  1            0.000         0.000      HV")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  2            0.000         4.000         ")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  3            6.000         4.000      V")) << t;
  // Section values in cm: A = 1200 cm², As = 1000 cm², Iy = 160000 cm⁴.
  EXPECT_TRUE(hat_Zeile(t, "RQ1       :      1200.0       1000.0     1.6000E+05")) << t;
  EXPECT_NE(t.find("RQ1       :    RQ   30.0   40.0  "), std::string::npos) << t;
  EXPECT_TRUE(hat_Zeile(t, "         1      1 -  2       .       S-235   RQ1        ")) << t;
  EXPECT_NE(t.find("Material      E-Modul"), std::string::npos);
  EXPECT_EQ(nEingabeFehler, 0);
}

TEST_F(Echo, EnglishHeadings) {
  englisch = 1;
  const std::string t = Text();
  EXPECT_TRUE(hat_Zeile(t, "Nodes and Supportdescription  (HVM)"));
  EXPECT_TRUE(hat_Zeile(t, "Node            x             y         Support"));
  EXPECT_TRUE(hat_Zeile(t, "Beam     Nr.    Node      Joints    Material Profile      Bedding"));
  EXPECT_TRUE(hat_Zeile(t, "Profiles        A [cm^2]     As [cm^2]     Iy [cm^4]"));
}

// With a flag word of 0 the node, material and section parts vanish. The model gets one coupling
// between nodes 2 and 3 to show what is printed regardless.
TEST_F(Echo, FlagBitsChooseTheParts) {
  Protokoll_Eingabe = 0;
  nLink = 1;
  ASSERT_EQ(Kopplungen_anlegen(), 1);
  KoppelKnotI[1] = 2, KoppelKnotJ[1] = 3;
  KoppelWerte[1][1] = 1000.0;
  const std::string t = Text();
  EXPECT_EQ(t.find("Knotenkoordinaten"), std::string::npos);
  EXPECT_EQ(t.find("Material "), std::string::npos);
  EXPECT_EQ(t.find("Querschnitt "), std::string::npos);
  EXPECT_NE(t.find("Koppelfedern:"), std::string::npos);  // couplings whatever the bits
  EXPECT_TRUE(hat_Zeile(t, "  2:3     1.000e+03   0.000e+00   0.000e+00     0.00")) << t;
}

// Member 2 still has its section, yet its line with nodes 2 and 3 must be missing: the list stops
// at the first member without a section and counts one fault.
TEST_F(Echo, AMemberWithoutSectionEndsTheMemberList) {
  StabQuer[1] = 0;
  const std::string t = Text();
  EXPECT_NE(t.find("Querschnitt für Stab 1 nicht definiert"), std::string::npos);
  EXPECT_EQ(t.find(" 2 -  3"), std::string::npos);
  EXPECT_EQ(nEingabeFehler, 1);
  // The model is left as it was.
  EXPECT_EQ(StabKnotLi[1], 1);
  EXPECT_EQ(StabQuer[1], 0);
}

TEST_F(Echo, CombinationsBreakAfterSixItems) {
  nLaFa = 8;
  nLaKo = 1;
  ASSERT_EQ(LaFa_anlegen(1), 1);
  // Combinations are numbered after the load cases: with 8 cases the first combination has the
  // name index 9, while its factors stand in column 1 of LaKoFaktor.
  LaFaName[9] = "volle";
  for (int i = 1; i <= 8; ++i) LaKoFaktor[i][1] = i == 2 ? 1.0 : 1.35;
  FILE *Echo_Datei = std::tmpfile();
  fileLast = Echo_Datei;
  // No load lines are announced, so the empty echo file adds nothing to the list.
  nLastZeilen = 0;
  const std::string t = Text();
  // The global pointer is cleared before the file is closed, so that no later code finds a closed
  // stream in it.
  fileLast = nullptr;
  std::fclose(Echo_Datei);
  EXPECT_TRUE(hat_Zeile(t, "  9  volle   1:1.35 2:1.0 3:1.35 4:1.35 5:1.35 6:1.35")) << t;
  EXPECT_TRUE(hat_Zeile(t, " 7:1.35 8:1.35")) << t;
}

// Each echo line begins with its case number. The list prints number and name on the first line of
// a case and blanks on the following ones, as the second line of case 1 shows.
TEST_F(Echo, LoadLinesOfTheEchoFileWithTheirCases) {
  nLaFa = 2;
  ASSERT_EQ(LaFa_anlegen(1), 1);
  LaFaName[1] = "g";
  LaFaName[2] = "p";
  FILE *Echo_Datei = std::tmpfile();
  std::fputs("1 .    GV     5.00                         1..2\n", Echo_Datei);
  std::fputs("1 .    KV    10.00                         3\n", Echo_Datei);
  std::fputs("2 .    GV     2.00                         2\n", Echo_Datei);
  fileLast = Echo_Datei;
  nLastZeilen = 3;
  const std::string t = Text();
  fileLast = nullptr;
  std::fclose(Echo_Datei);
  EXPECT_TRUE(hat_Zeile(t, "  1  g        .    GV     5.00                         1..2")) << t;
  EXPECT_TRUE(hat_Zeile(t, "              .    KV    10.00                         3")) << t;
  EXPECT_TRUE(hat_Zeile(t, "  2  p        .    GV     2.00                         2")) << t;
}

TEST_F(Echo, RulesAndMassesWithTheirSums) {
  nLaFa = 2;
  ASSERT_EQ(LaFa_anlegen(1), 1);
  FILE *Echo_Datei = std::tmpfile();
  fileLast = Echo_Datei;
  nLastZeilen = 0;
  // A rule without a factor counts once: "G 1" is printed as 1:1. while "P 2:1.5" keeps its own
  // factor. The heading SNGR becomes the letter S before each rule.
  ListeMAMI = {"SNGR", "G 1", "P 2:1.5"};
  nMaMi = 2;
  Block_vorhanden[Platz_MASS] = 1;
  MasseKnotX[2] = 1.5;
  MasseKnotY[3] = 0.5;
  MasseStabX[2] = 0.25;  // t/m on a member of length 6
  const std::string t = Text();
  fileLast = nullptr;
  std::fclose(Echo_Datei);
  EXPECT_TRUE(hat_Zeile(t, "S g 1:1. ")) << t;
  EXPECT_TRUE(hat_Zeile(t, "S p 2:1.5 ")) << t;
  // Index 0 of the mass tables receives the sums while printing. The member mass is multiplied by
  // the length: 0.25 t/m · 6 m = 1.5 t.
  EXPECT_DOUBLE_EQ(MasseKnotX[0], 1.5);
  EXPECT_DOUBLE_EQ(MasseKnotY[0], 0.5);
  EXPECT_DOUBLE_EQ(MasseStabX[0], 1.5);
  EXPECT_TRUE(hat_Zeile(t, "  Knoten    x          y         zz ")) << t;
  EXPECT_TRUE(hat_Zeile(t, "Summen     1.500      0.500      0.000")) << t;
}

// Rules under SNGR belong to kind S and rules under LAGE to kind L, while those under ALLE appear
// for both. That is why "o 1..3:1." ends both texts.
TEST_F(Modelltest, MaxMinRulesOfOneKind) {
  ListeMAMI = {"SNGR", "G 1", "LAGE", "P 2:1.5", "ALLE", "O 1..3"};
  auto Regeln = [](char Art) {
    FILE *f = std::tmpfile();
    MaxMin_Regeln_drucken(f, Art);
    std::rewind(f);
    std::string t;
    for (int c; (c = std::fgetc(f)) != EOF;) t += static_cast<char>(c);
    std::fclose(f);
    return t;
  };
  EXPECT_EQ(Regeln('S'), "Regeln für die Max/Min-Kombination:\n  g 1:1. \n  o 1..3:1. \n");
  EXPECT_EQ(Regeln('L'), "Regeln für die Max/Min-Kombination:\n  p 2:1.5 \n  o 1..3:1. \n");
  // Without rules the heading is left out too, so the output is empty.
  ListeMAMI.clear();
  EXPECT_EQ(Regeln('S'), "");
}
