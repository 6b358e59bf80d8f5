// Selection texts: ranges, membership tests and refused ranges.
#include "model/Auswahl.h"

#include "model/Formel.h"
#include "model/Zerleger.h"
#include "support/Testumgebung.h"

class Auswahl : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
    Auswahl_zuruecksetzen();
  }
};

TEST_F(Auswahl, RangesAreRead) {
  Variable_setzen("n", 4);
  const struct {
    const char *Text;
    int e, l, s;
    bool Bereich;
  } Faelle[] = {
      {"3..9..3", 3, 9, 3, true}, {"9..3", 9, 3, -1, true},     {"5", 5, 5, 1, false},
      {"0", 0, 0, 1, false},      {"-", 0, 0, 1, false},        {"N+1..2*N", 5, 8, 1, true},
      {"5..", 5, 0, -1, true},    {"1..10..0", 1, 10, 1, true}, {"2.0..7", 2, 7, 1, true},
      {"0..0", 0, 0, 1, false},   {"X++", 0, 0, 0, false},      {"N*=2", 0, 0, 0, false},
      {"-3..5", 0, 0, 1, false},  {"1..1..-1", 1, 1, -1, true},
  };
  for (const auto &f : Faelle) {
    int e = -7, l = -7, s = -7;
    EXPECT_EQ(Bereich_lesen(f.Text, e, l, s), f.Bereich) << f.Text;
    EXPECT_EQ(e, f.e) << f.Text;
    EXPECT_EQ(l, f.l) << f.Text;
    EXPECT_EQ(s, f.s) << f.Text;
    EXPECT_TRUE(Bereichsfehler.empty()) << f.Text;
  }
}

// A number cut to another would name another node or member: a fraction is refused.
TEST_F(Auswahl, FractionsAreRefused) {
  for (const char *t : {"2.9..7.9", "3.5", "1..3..0.5", "N/3"}) {
    Variable_setzen("n", 4);
    int e = -7, l = -7, s = -7;
    EXPECT_FALSE(Bereich_lesen(t, e, l, s)) << t;
    EXPECT_EQ(Bereichsfehler, std::string("Ganze Zahl erwartet: ") + t);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(l, 0);
  }
}

// Walks that never end or are absurdly long are refused, never walked.
TEST_F(Auswahl, HangingRangesAreRefused) {
  for (const char *t :
       {"1..5..-1", "5..1..2", "1..2000000000", "0..134217727", "1..1e10", "1E12", "SQRT(-1)..3"}) {
    int e = -7, l = -7, s = -7;
    EXPECT_FALSE(Bereich_lesen(t, e, l, s)) << t;
    EXPECT_EQ(Bereichsfehler, std::string("Bereich nicht zulässig: ") + t);
    EXPECT_EQ(e, 0);
    EXPECT_EQ(l, 0);
    EXPECT_EQ(s, 1);
    EXPECT_FALSE(Nr_in_Auswahl(t, 3)) << t;
  }
  int e, l, s;
  // As many numbers as the largest table holds are fine: ranges of large generated models.
  for (const char *t : {"1..2000000", "1..134217727"}) {
    EXPECT_TRUE(Bereich_lesen(t, e, l, s)) << t;
    EXPECT_TRUE(Bereichsfehler.empty()) << t;
  }
  // A refused word does not spoil the others.
  EXPECT_TRUE(Nr_in_Auswahl("1..5..-1 7", 7));
}

TEST_F(Auswahl, Membership) {
  const struct {
    const char *Text;
    int Nr;
    bool drin;
  } Faelle[] = {
      {"1..10..2 15", 7, true},
      {"1..10..2 15", 15, true},
      {"1..10..2 15", 8, false},
      {"1..10..2 15", 11, false},
      {"alle", 12345, true},
      {"  Alle", 0, true},
      {"2 -5 7", 2, true},
      {"2 -5 7", 7, false},
      {"2 -5 7", 5, false},
      {"9..3", 5, false},
      {"", 1, false},
      {"3\n4", 4, true},
      {"-", 0, false},
      {"1..5", 5, true},
  };
  for (const auto &f : Faelle) EXPECT_EQ(Nr_in_Auswahl(f.Text, f.Nr), f.drin) << f.Text << " " << f.Nr;
  EXPECT_FALSE(Nr_in_Auswahl_begrenzt(0, 1, 10, "alle"));
  EXPECT_FALSE(Nr_in_Auswahl_begrenzt(11, 1, 10, "alle"));
  EXPECT_TRUE(Nr_in_Auswahl_begrenzt(10, 1, 10, "alle"));
  EXPECT_TRUE(Nr_in_Auswahl_begrenzt(3, 1, 10, "1..3"));
}

// The membership test must not disturb the token buffers the caller reads.
TEST_F(Auswahl, MembershipKeepsTheTokenBuffers) {
  std::string z = "4 5 6";
  Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art);
  Nr_in_Auswahl("1 2", 2);
  EXPECT_EQ(Tok_Wert[0], 3);
  EXPECT_EQ(Tok_Text[3], "6");
}
