// Blocks LAKO, LORD, LFGP and MAMI: combination factors and their echo, the named
// load-group values, the suffixes of load-group lines, and the envelope rules.
#include <cstdio>

#include "Modelltest.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Lastfalltabelle.h"

namespace {

// Tokenizes a line into the shared buffers, as the block walk does before a parser.
void Zeile_setzen(const std::string &Text) {
  Eingabezeile_aktuell = Text;
  Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
}

class Kombination : public Modelltest {
 protected:
  // Three load cases and two combinations; the second combination is in hand.
  void SetUp() override {
    Modelltest::SetUp();
    nLaFa = 3;
    nLaKo = 2;
    ASSERT_EQ(LaFa_anlegen(1), 1);
    Echo = std::tmpfile();
    fileLast = Echo;
  }
  void TearDown() override {
    fileLast = nullptr;
    std::fclose(Echo);
    Modelltest::TearDown();
  }
  std::string Echotext() {
    std::fflush(Echo);
    std::rewind(Echo);
    std::string t;
    for (int c; (c = std::fgetc(Echo)) != EOF;) t += static_cast<char>(c);
    return t;
  }
  FILE *Echo = nullptr;
};

double Wert_von(const char *Name) {
  double w = -1.0;
  int Platz = 0;
  Variable_suchen(Name, w, Platz);
  return w;
}

}  // namespace

TEST_F(Kombination, FactorsGoToTheColumnOfTheCombinationInHand) {
  Zeile_setzen("1:1.35 2:1.5 4:0.9");  // case 4 is the first combination
  EXPECT_EQ(LAKO_lesen(), 1);
  EXPECT_DOUBLE_EQ(LaKoFaktor[1][2], 1.35);
  EXPECT_DOUBLE_EQ(LaKoFaktor[2][2], 1.5);
  EXPECT_DOUBLE_EQ(LaKoFaktor[4][2], 0.9);
  EXPECT_DOUBLE_EQ(LaKoFaktor[3][2], 0.0);
  EXPECT_DOUBLE_EQ(LaKoFaktor[1][1], 0.0);
  EXPECT_EQ(Echotext(), "1:1.35  2:1.5  4:0.9  \n");
}

TEST_F(Kombination, ALaterItemReplacesAndFactorsAreExpressions) {
  Zeile_setzen("G=2");
  Zeile_setzen("1:1.35 1:1.0 3:G*0.5");
  EXPECT_EQ(LAKO_lesen(), 1);
  EXPECT_DOUBLE_EQ(LaKoFaktor[1][2], 1.0);
  EXPECT_DOUBLE_EQ(LaKoFaktor[3][2], 1.0);
}

TEST_F(Kombination, FaultyItemsStopTheLineAndKeepEarlierItems) {
  for (const char *Text : {"5:1.0", "0:1.0", "1 2", "1:", "X:1"}) {
    Zeile_setzen(Text);
    EXPECT_EQ(LAKO_lesen(), 0) << Text;
  }
  Zeile_setzen("2:0.8 5:1.0");
  EXPECT_EQ(LAKO_lesen(), 0);
  EXPECT_DOUBLE_EQ(LaKoFaktor[2][2], 0.8);
}

TEST_F(Modelltest, CombinationsOfTheLoadBlockReadIntoTheirColumns) {
  nLaFa = 2;
  nLaKo = 2;
  ASSERT_EQ(LaFa_anlegen(1), 1);
  nLaFa = nLaKo = 0;
  Zeilenliste L = {"LAFA g", "LAFA p", "LAKO k1", "1:1.35  2:1.5", "LAKO k2", "3:1", "2:-1"};
  Blockliste_interpretieren(L, Block_LAFA);
  EXPECT_EQ(Blockfehler_Zeilen, 0);
  ASSERT_EQ(nLaKo, 2);
  EXPECT_EQ(LaFaName[3], "K1");
  EXPECT_DOUBLE_EQ(LaKoFaktor[2][1], 1.5);
  EXPECT_DOUBLE_EQ(LaKoFaktor[3][2], 1.0);  // a combination may take up an earlier one
  EXPECT_DOUBLE_EQ(LaKoFaktor[2][2], -1.0);
}

TEST_F(Modelltest, LoadGroupNamesDefineTheirDesignValues) {
  struct Fall {
    const char *Zeile;
    int gut;
  };
  for (Fall f : {Fall{"Q1 2.5 1.35 1.5", 1}, Fall{"Q2 4", 1}, Fall{"Q3 1 2 3 4", 1}, Fall{"Q4 1 2", 1},
                 Fall{"Q5", 0}}) {
    Zeile_setzen(f.Zeile);
    EXPECT_EQ(LORD_lesen(), f.gut) << f.Zeile;
  }
  EXPECT_DOUBLE_EQ(Wert_von("q1g"), 3.375);
  EXPECT_DOUBLE_EQ(Wert_von("q1p"), 3.75);
  EXPECT_DOUBLE_EQ(Wert_von("q2"), 4.0);
  EXPECT_DOUBLE_EQ(Wert_von("q4g"), 1.0);
  EXPECT_DOUBLE_EQ(Wert_von("q4p"), 2.0);
  EXPECT_DOUBLE_EQ(Wert_von("q3"), -1.0);  // five tokens define nothing
}

TEST_F(Modelltest, LoadGroupLinesSuffixTheirValueTokens) {
  struct Fall {
    const char *Zeile;
    const char *Zeile_P;  // the line read for the live-load case, the last one read
  };
  for (Fall f : {Fall{"GV Q1 1..3", "GV  Q1P 1..3 "}, Fall{"TZ Q1 Q2 1..3", "TZ  Q1P Q2P 1..3 "},
                 Fall{"PE 2 Q1 1.5 Q2 2.0 1..3", "PE  2 Q1P 1.5 Q2P 2.0 1..3 "},
                 Fall{"GV 2*Q1 1..3", "GV  2*Q1P 1..3 "}}) {
    Zeile_setzen(f.Zeile);
    LFGP_lesen();
    EXPECT_EQ(Eingabezeile_aktuell, f.Zeile_P) << f.Zeile;
    EXPECT_EQ(nLaFa, 2);
  }
}

TEST_F(Modelltest, LoadGroupLinesWithPlainNumbersAreFaulty) {
  for (const char *Text : {"GV 10 1..3", "TZ Q1 5 1..3", "PE 1 2.5 1.5 1..3"}) {
    Zeile_setzen(Text);
    EXPECT_EQ(LFGP_lesen(), 0) << Text;
  }
}

TEST_F(Modelltest, EnvelopeRulesAreCountedAndCheckedByTheirLetter) {
  struct Fall {
    const char *Zeile;
    int gut;
  };
  nMaMi = 0;
  nLaFa = 3;
  nLaKo = 1;
  // The items are read as the envelope formation reads them: cases 1..4 and whole factors.
  for (Fall f : {Fall{"G 1:1", 1}, Fall{"P 2..4:1.5", 1}, Fall{"E 1 2", 1}, Fall{"O 1 2", 1},
                 Fall{"Q 2..3", 1}, Fall{"U 1 2", 1}, Fall{"V 5", 1}, Fall{"SNGR", 1}, Fall{"ALLE", 1},
                 Fall{"X 1..3", 0}, Fall{"G 1:1,5", 0}, Fall{"G 1:ABC", 0}, Fall{"G 5:1", 0},
                 Fall{"P 2..5", 0}, Fall{"G 1:1.35:1:0.9", 1}, Fall{"G 1.5:1", 0}}) {
    Zeile_setzen(f.Zeile);
    EXPECT_EQ(MAMI_lesen(), f.gut) << f.Zeile;
  }
  EXPECT_EQ(nMaMi, 16);  // the faulty lines count as well
}

TEST_F(Modelltest, LoadGroupGivesPermanentLiveAndFullLoadCases) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 4 0", "3 8 0", "4 12 0"});
  Block(ListeSTAB, Platz_STAB, {"1..3 1 2"});
  Block(ListeAUFL, Platz_AUFL, {"HV 1", "V 2..4"});
  Block(ListeSTAM, Platz_STAM, {"S-235"});
  Block(ListeQULI, Platz_QULI, {"QULI", "[cm]", "RQ1 RQ 30 50", "STAQ", "RQ1"});
  Block(ListeLORD, Platz_LORD, {"LORD", "Q1 2.5 1.35 1.5", "LFGP", "GV Q1 1..3"});
  ASSERT_EQ(Modell_aufbauen(), 0) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
  ASSERT_EQ(bLFGP, 1);
  ASSERT_EQ(nLaFa, 5);  // G, one live-load case per member, all loads
  std::vector<double> Summe(6, 0.0);
  std::vector<int> Anzahl(6, 0);
  for (int j = 1; j <= nLast; ++j) {
    ASSERT_GE(LastFall[j], 1);
    ASSERT_LE(LastFall[j], 5);
    Summe[LastFall[j]] += LastWert1[j];
    ++Anzahl[LastFall[j]];
    if (LastFall[j] >= 2 && LastFall[j] <= 4) {
      EXPECT_EQ(LastOrt[j], LastFall[j] - 1);
    }
  }
  EXPECT_DOUBLE_EQ(Summe[1], 3 * 3.375);  // g = 2.5 * 1.35 on each member
  for (int f = 2; f <= 4; ++f) {
    EXPECT_EQ(Anzahl[f], 1) << f;
    EXPECT_DOUBLE_EQ(Summe[f], 3.75) << f;  // p = 2.5 * 1.5 on its own member
  }
  EXPECT_DOUBLE_EQ(Summe[5], 3 * 3.375 + 3 * 3.75);
  EXPECT_EQ(nMaMi, 1);
  EXPECT_EQ(MaMiArt[1], 1);
  EXPECT_EQ(MaMiArt[3], 2);
}
