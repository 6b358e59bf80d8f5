// Library of the tokenizer: numbers from text files, console prompts, trimming,
// searching and replacing.
#include "model/Zeilendienste.h"

#include <cstdio>
#include <string>

#include "model/Formel.h"
#include "model/Zerleger.h"
#include "support/Testumgebung.h"

namespace {

// The variables of the formula language and the Tok_ buffers are global. Resetting both before and
// after a test keeps a value such as A=4 from reaching the next one.
class Zeilendienste : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
  }
  void TearDown() override {
    Formelsprache_zuruecksetzen();
    Zerleger_zuruecksetzen();
    // The base is set up first and torn down last, so both resets run while its environment still
    // stands.
    Kopflos::TearDown();
  }
  // A scratch file holding the text, read from its start.
  static FILE *Datei(const std::string &Text) {
    // The caller owns the stream. Closing it also deletes the temporary file.
    FILE *f = std::tmpfile();
    std::fputs(Text.c_str(), f);
    std::rewind(f);
    return f;
  }
  static std::string Inhalt(FILE *f) {
    std::string s;
    // The rewind is also what allows reading straight after writing on the same stream.
    std::rewind(f);
    // c stays an int until the comparison with EOF is done. As a char, the byte 0xFF could be
    // mistaken for the end.
    for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
  }
};

// Comments and empty lines are skipped, commas separate, tokens are evaluated,
// missing tokens read 0, ints are cut toward zero.
TEST_F(Zeilendienste, NumbersAreReadLineByLine) {
  // The first read takes 1.5, 2, 3 and fills the fourth value with 0. The second takes A=4 as the
  // value 4, then A*2 = 8, cuts -7.9 to -7 and drops the sixth token, 11. The third finds 8 behind
  // the end mark of the comment.
  FILE *f = Datei("// Kopf\n\n1.5, 2 3\nA=4 A*2 -7.9 9 10 11\n/* x\n*/ 8\n");
  double w[5];
  ASSERT_EQ(Zahlen_lesen(f, w), 1);
  EXPECT_EQ(w[0], 1.5);
  EXPECT_EQ(w[1], 2);
  EXPECT_EQ(w[2], 3);
  EXPECT_EQ(w[3], 0);
  int a, b, c, d, e;
  ASSERT_EQ(Fuenf_Ganzzahlen_lesen(f, a, b, c, d, e), 1);
  EXPECT_EQ(a, 4);
  EXPECT_EQ(b, 8);
  EXPECT_EQ(c, -7);
  EXPECT_EQ(d, 9);
  EXPECT_EQ(e, 10);
  double x;
  ASSERT_EQ(Zahl_lesen(f, x), 1);
  EXPECT_EQ(x, 8);
  EXPECT_EQ(Zahl_lesen(f, x), 0);  // end of the file
  // The failed read also overwrites x, which still held 8.
  EXPECT_EQ(x, 0);
  std::fclose(f);
}

// Captureless lambdas convert to plain function pointers, which brings readers of different arity
// and type under one signature.
TEST_F(Zeilendienste, WrappersTakeTheFirstTokens) {
  const std::string Zeile = "1.5 2.5 3.5 4.5 5.5\n";
  struct Fall {
    const char *Name;
    int (*Lesen)(FILE *, double *);
    int n;
  };
  const Fall Faelle[] = {
      {"Zahl", [](FILE *f, double *v) { return Zahl_lesen(f, v[0]); }, 1},
      {"Ganzzahl",
       [](FILE *f, double *v) {
         // The reader wants an int reference, so the result passes through a local before it goes
         // into the double array.
         int a;
         const int r = Ganzzahl_lesen(f, a);
         v[0] = a;
         return r;
       },
       1},
      {"Zwei", [](FILE *f, double *v) { return Zwei_Zahlen_lesen(f, v[0], v[1]); }, 2},
      {"Zwei ganz",
       [](FILE *f, double *v) {
         int a, b;
         const int r = Zwei_Ganzzahlen_lesen(f, a, b);
         v[0] = a, v[1] = b;
         return r;
       },
       2},
      {"Drei", [](FILE *f, double *v) { return Drei_Zahlen_lesen(f, v[0], v[1], v[2]); }, 3},
      {"Drei ganz",
       [](FILE *f, double *v) {
         int a, b, c;
         const int r = Drei_Ganzzahlen_lesen(f, a, b, c);
         v[0] = a, v[1] = b, v[2] = c;
         return r;
       },
       3},
      {"Vier", [](FILE *f, double *v) { return Vier_Zahlen_lesen(f, v[0], v[1], v[2], v[3]); }, 4},
      {"Vier ganz",
       [](FILE *f, double *v) {
         int a, b, c, d;
         const int r = Vier_Ganzzahlen_lesen(f, a, b, c, d);
         v[0] = a, v[1] = b, v[2] = c, v[3] = d;
         return r;
       },
       4},
  };
  for (const Fall &F : Faelle) {
    FILE *f = Datei(Zeile);
    // The -1 marks slots the reader was not given; from index n on it has to survive.
    double v[5] = {-1, -1, -1, -1, -1};
    ASSERT_EQ(F.Lesen(f, v), 1) << F.Name;
    // "anz" occurs in "Ganzzahl" as well as in "Zwei ganz", whatever the capital. Integer readers
    // must cut 3.5 to 3, the others keep it.
    const bool ganz = std::string(F.Name).find("anz") != std::string::npos;
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(v[i], i < F.n ? (ganz ? i + 1 : i + 1.5) : -1) << F.Name << " " << i;
    std::fclose(f);
  }
}

TEST_F(Zeilendienste, ConsoleRoutinesPromptReadAndWrite) {
  FILE *ein = Datei("x 12.25\n");
  FILE *aus = std::tmpfile();
  // Just the x is consumed, so the number behind it is left for the next call.
  EXPECT_EQ(Taste_abwarten("Weiter? ", ein, aus), 'x');
  EXPECT_EQ(Zahl_abfragen("Wert: ", ein, aus), 12.25);
  EXPECT_EQ(Zahl_abfragen(nullptr, ein, aus), 0);  // nothing left to read
  Meldung_ausgeben("Hinweis: ", "fertig", aus);
  Meldung_ausgeben(nullptr, "ohne", aus);
  // Prompts end without a line break and therefore run together. A message gets two blanks and a
  // line end, and a null introduction adds nothing.
  EXPECT_EQ(Inhalt(aus), "Weiter? Wert: Hinweis: fertig  \nohne  \n");
  EXPECT_EQ(Taste_abwarten(nullptr, ein, aus), EOF);
  std::fclose(ein);
  std::fclose(aus);
}

TEST_F(Zeilendienste, TextIsTokenizedIntoTheSharedBuffers) {
  const std::pair<const char *, int> Faelle[] = {
      {"1 2 3", 3}, {"", 0}, {"N=2 N*3", 2}, {"X=1", 0}, {"X = 1", 0}};
  for (const auto &[Text, n] : Faelle) EXPECT_EQ(Text_zerlegen(Text), n) << Text;
  Text_zerlegen("N=2 N*3");
  // N=2 occupies slot 1 and is carried out before N*3 is evaluated into slot 2.
  EXPECT_EQ(Tok_Wert[2], 6);
  EXPECT_EQ(Text_zerlegen("X = 1"), 0);
  // A count of 0 also comes from a blank line or from X=1, so the error text is what tells a
  // refused line apart.
  EXPECT_FALSE(Zeilenfehler.empty());
}

TEST_F(Zeilendienste, TrimmingSearchingAndReplacing) {
  // Trimming also cuts at the first line end: "ab  \r\nrest " becomes "ab" with the returned
  // length 2.
  const std::pair<const char *, const char *> Trim[] = {
      {"  ab c  ", "ab c"}, {"ab  \r\nrest ", "ab"}, {"   ", ""}, {"", ""}, {"x\n  y", "x"}};
  for (const auto &[vorher, nachher] : Trim) {
    std::string s = vorher;
    EXPECT_EQ(Beidseitig_trimmen(s), static_cast<int>(std::string(nachher).size())) << vorher;
    EXPECT_EQ(s, nachher);
  }

  // Positions count from 0, and -1 means not found.
  const std::tuple<const char *, char, int> Suche[] = {
      {"KNOT", 'K', 0}, {"KNOT", 'T', 3}, {"KNOT", 'x', -1}, {"", 'a', -1}};
  for (const auto &[Text, c, k] : Suche) EXPECT_EQ(Zeichen_suchen(Text, c), k) << Text << c;

  // An E turns into ! when a digit or a point stands directly before it, even with nothing behind
  // it as in 3E. After a letter or a blank it stays.
  const std::pair<const char *, const char *> Exponent[] = {
      {"1.5E3", "1.5!3"}, {"2.E-4 E5", "2.!-4 E5"}, {"KNOTE", "KNOTE"}, {"E1 3E", "E1 3!"}};
  for (const auto &[vorher, nachher] : Exponent) {
    std::string s = vorher;
    Exponent_schuetzen(s);
    EXPECT_EQ(s, nachher);
  }

  // One call replaces the first match and no further one. An empty search text counts as not
  // found, so the text stays and the result is 0.
  const std::tuple<const char *, const char *, const char *, const char *, int> Ersetzen[] = {
      {"a-b-c", "-", "+", "a+b-c", 1},
      {"abc", "x", "y", "abc", 0},
      {"abc", "", "y", "abc", 0},
      {"abcabc", "bc", "", "aabc", 1}};
  for (const auto &[Text, Alt, Neu, Soll, r] : Ersetzen) {
    std::string s = Text;
    EXPECT_EQ(Text_ersetzen(s, Alt, Neu), r) << Text;
    EXPECT_EQ(s, Soll);
  }
}

TEST_F(Zeilendienste, StrtoddReadsOneNumberAndTraces) {
  const std::pair<const char *, double> Faelle[] = {{" 2.5e3 rest", 2500}, {"-7", -7}, {"abc", 0}, {"", 0}};
  for (const auto &[Text, Wert] : Faelle) {
    FILE *aus = std::tmpfile();
    EXPECT_EQ(strtodd(Text, aus), Wert) << Text;
    char Puffer[64];
    std::snprintf(Puffer, sizeof Puffer, "%lf", Wert);
    // The trace repeats the text and adds the value with six decimals, for example "-7 -7.000000"
    // on its second line.
    EXPECT_EQ(Inhalt(aus), std::string("in strtodd  ") + Text + "\n" + Text + " " + Puffer + "\n");
    std::fclose(aus);
  }
}

}  // namespace
