// Line tokenizer: splitting and evaluating lines, faulty lines, comment
// conventions, line classification and the file line reader.
#include "model/Zerleger.h"

#include <cstdio>

#include "Formeltest.h"

// Splits at blanks and line ends into the shared Tok_ buffers, which the tests then inspect
// directly.
class Zerleger : public Formeltest {
 protected:
  // The line is taken by value because the tokenizer rewrites it; this lets literals be passed,
  // and the cleaned text is dropped.
  int zerlegen(std::string z) { return Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art); }
};

// One row of the table. Werte and Arten start with the first token, while slot 0 of Tok_Wert holds
// the count, so entry i belongs to slot i + 1.
struct Zeilenfall {
  const char *Zeile;
  int Anzahl;
  std::vector<double> Werte;
  std::vector<int> Arten;
};

TEST_F(Zerleger, LinesGiveCountsValuesAndKinds) {
  // Blanks inside parentheses do not split, so SIN( 30 ) is one token, taken in degrees. A range
  // such as 1..10..2 has the value 0 and kind 4. Behind >>, and on a LAFA line, tokens get kind 0,
  // yet plain numbers there are still read.
  const Zeilenfall Faelle[] = {
      {"1 2 3", 3, {1, 2, 3}, {1, 1, 1}},
      {"5  // Kommentar", 1, {5}, {1}},
      {"// nur Kommentar", 0, {}, {}},
      {"\t7\t8", 2, {7, 8}, {1, 1}},
      {"SIN( 30 )", 1, {0.5}, {1}},
      {"1..10..2", 1, {0}, {4}},
      {"1 2 >> 3 4", 5, {1, 2, 0, 3, 4}, {1, 1, 0, 0, 0}},
      {"LAFA 1 Eigengewicht", 3, {0, 1, 0}, {0, 0, 0}},
      {"KNOT S235 2*3", 3, {0, 0, 6}, {1, 1, 1}},
      {"1.5e3 2E+3 1e-3", 3, {1500, 2000, 0.001}, {1, 1, 1}},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.Zeile);
    Zerleger_zuruecksetzen();
    // A line holding nothing but a comment is also a success. The return value reports faults, the
    // number of tokens is in Tok_Wert[0].
    EXPECT_EQ(zerlegen(f.Zeile), 1);
    EXPECT_TRUE(Zeilenfehler.empty());
    ASSERT_EQ(Tok_Wert[0], f.Anzahl);
    for (size_t i = 0; i < f.Werte.size(); ++i) {
      EXPECT_NEAR(Tok_Wert[i + 1], f.Werte[i], 1e-12) << "token " << i + 1;
      EXPECT_EQ(Tok_Art[i + 1], f.Arten[i]) << "token " << i + 1;
    }
  }
}

TEST_F(Zerleger, LineIsCleanedInPlace) {
  std::string z = "knot  f( a, b ) // rest";
  Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art);
  // The comment is cut off, letters are raised and blanks inside the parentheses vanish. Blanks
  // between tokens and before the comment remain.
  EXPECT_EQ(z, "KNOT  F(A,B) ");
  EXPECT_EQ(Tok_Text[2], "F(A,B)");
}

TEST_F(Zerleger, AssignmentTokensAreCarriedOut) {
  EXPECT_EQ(zerlegen("X=3"), 1);
  EXPECT_EQ(Tok_Wert[0], 0);  // a line of assignments reports no tokens
  EXPECT_EQ(Tok_Art[1], 2);
  EXPECT_EQ(var("x"), 3);
  EXPECT_EQ(zerlegen("X++ 2*X"), 1);
  // Beside a plain token the assignment is counted too. Tokens run from left to right: X++ lifts X
  // from 3 to 4, and then 2*X gives 8.
  EXPECT_EQ(Tok_Wert[0], 2);
  EXPECT_EQ(Tok_Wert[2], 8);
}

// An assignment that does not evaluate makes the line faulty; nothing ends.
TEST_F(Zerleger, FaultyAssignmentTokenMakesLineFaulty) {
  // The blanks split this into X, = and 3, and the lone = cannot be evaluated.
  EXPECT_EQ(zerlegen("X = 3"), 0);
  EXPECT_EQ(Zeilenfehler, "Fehler im Rechenausdruck: = (Syntaxfehler)");
  // The fault is left in Zeilenfehler for the caller; no message box is raised.
  EXPECT_TRUE(dienste().Meldungen.empty());
  EXPECT_EQ(zerlegen("Y=2+ 5"), 0);
  EXPECT_EQ(Zeilenfehler, "Fehler im Rechenausdruck: Y=2+ (Syntaxfehler)");
  // The next good line is fine again.
  EXPECT_EQ(zerlegen("1 2"), 1);
  EXPECT_TRUE(Zeilenfehler.empty());
}

// A number from a division by zero or a runaway recursion is never taken silently,
// in an assignment or in a plain value; a word that names nothing still costs nothing.
TEST_F(Zerleger, FormulaErrorsThatGiveWrongNumbersMakeLineFaulty) {
  // Defining the functions evaluates nothing yet. F calls itself without an end and G divides by
  // zero for whatever X, so both fail when they are used.
  zerlegen("F(X)=F(X)+1");
  zerlegen("G(X)=X/0");
  // The tokens around the formula are good, which shows that one bad value refuses the whole line.
  // In the SUM case the term for I=2 is the one that divides by zero.
  const std::pair<const char *, const char *> Faelle[] = {
      {"3 1/0 0", "Division durch 0 im Rechenausdruck: 1/0"},
      {"3 0/0 0", "Division durch 0 im Rechenausdruck: 0/0"},
      {"3 7%0 0", "Division durch 0 im Rechenausdruck: 7%0"},
      {"A=1/0", "Division durch 0 im Rechenausdruck: A=1/0"},
      {"3 G(2) 0", "Division durch 0 im Rechenausdruck: G(2)"},
      {"3 SUM(I=1,3,1,1/(I-2)) 0", "Division durch 0 im Rechenausdruck: SUM(I=1,3,1,1/(I-2))"},
      {"3 F(1) 0", "Rechenausdruck zu tief verschachtelt oder zu lang: F(1)"},
  };
  for (const auto &[z, Grund] : Faelle) {
    EXPECT_EQ(zerlegen(z), 0) << z;
    EXPECT_EQ(Zeilenfehler, Grund);
  }
  // S235 names nothing and reads 0 without harm. The division is not an integer one, so 1/2 gives
  // 0.5.
  EXPECT_EQ(zerlegen("KNOT S235 1/2"), 1);
  EXPECT_EQ(Tok_Wert[3], 0.5);
}

TEST_F(Zerleger, NonNumbersMakeLineFaulty) {
  EXPECT_EQ(zerlegen("1 SQRT(-1)"), 0);
  EXPECT_NE(Zeilenfehler.find("SQRT(-1)"), std::string::npos);
  // The slot is set to 0, so no NaN is left in the buffer for later arithmetic.
  EXPECT_EQ(Tok_Wert[2], 0);
}

TEST_F(Zerleger, LimitsOfTheBuffersMakeLineFaulty) {
  // Slot 0 is taken by the count, which leaves slots 1 to 29 for values. The thirtieth token is an
  // assignment so that the test can see whether a refused line had an effect.
  std::string z29, z30;
  for (int i = 1; i <= 29; ++i) z29 += std::to_string(i) + " ";
  z30 = z29 + "X=30";
  EXPECT_EQ(zerlegen(z29), 1);
  EXPECT_EQ(Tok_Wert[0], 29);
  EXPECT_EQ(Tok_Wert[29], 29);
  EXPECT_EQ(zerlegen(z30), 0);
  EXPECT_EQ(Zeilenfehler, "Zeile hat 30 Werte, erlaubt sind höchstens 29");
  EXPECT_EQ(Tok_Wert[0], 0);
  EXPECT_EQ(var("x"), -999);  // a refused line is not evaluated

  // One token may have 131 characters; the 132nd refuses the line.
  std::string lang(131, '1'), zulang(132, '1');
  EXPECT_EQ(zerlegen("2 " + lang), 1);
  EXPECT_EQ(zerlegen("2 " + zulang), 0);
  EXPECT_NE(Zeilenfehler.find("131 Zeichen"), std::string::npos);
  // Characters, not bytes: 131 umlauts are within the limit.
  std::string umlaute;
  // An umlaut takes two bytes in UTF-8, so this token is 262 bytes long.
  for (int i = 0; i < 131; ++i) umlaute += "ä";
  EXPECT_EQ(zerlegen(umlaute), 1);

  Tok_Werte w;
  Tok_Texte t;
  // The simple splitter has the same limit but fills the caller's own buffers. It reads numbers
  // without evaluating names, so A gives 0.
  EXPECT_EQ(Zeile_zerlegen_einfach(z30, " ", w, t), 0);
  EXPECT_EQ(Zeile_zerlegen_einfach("1.5 A 2e2 -3", " ", w, t), 1);
  EXPECT_EQ(w[0], 4);
  EXPECT_EQ(w[1], 1.5);
  EXPECT_EQ(w[2], 0);
  EXPECT_EQ(w[3], 200);
  EXPECT_EQ(w[4], -3);
}

TEST_F(Zerleger, StaleTokensOfTheLastLineAreCleared) {
  zerlegen("1 2 3 4");
  zerlegen("LAFA 9");
  // Slot 2 had kind 1 and slot 3 the text "3" from the longer line before. Leftovers like these
  // would look like tokens of the new line.
  EXPECT_EQ(Tok_Art[2], 0);
  EXPECT_TRUE(Tok_Text[3].empty());
}

TEST_F(Zerleger, MessageLinesShowTheirValuesOnce) {
  zerlegen("X=4");
  zerlegen("#_MESSAGE X++");
  // X goes from 4 to 5 once, and the box shows the value after that step.
  EXPECT_EQ(var("x"), 5);  // the message does not step X a second time
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_EQ(dienste().Meldungen[0].Text, "X++ = 5\n");
  // One box exists already, so nine of these twelve are added before the limit of ten holds.
  for (int i = 0; i < 12; ++i) zerlegen("#_message 1");
  EXPECT_EQ(dienste().Meldungen.size(), 10u);  // at most ten boxes a run
}

TEST_F(Zerleger, ParameterLinesDoNotResetAStudy) {
  zerlegen("PAR0=2");
  EXPECT_EQ(PAR_gesetzt[0], 1);
  EXPECT_EQ(Parameter_Schritt, 1);
  Variable_setzen("par0", 7);  // stepped meanwhile
  zerlegen("PAR0=2");
  // Reading the same line again must leave the 7 alone, or the study would fall back to its start
  // value.
  EXPECT_EQ(var("par0"), 7);
}

TEST_F(Zerleger, IsAssignment) {
  // An = behind << or >> does not make the token an assignment.
  const std::pair<const char *, int> Faelle[] = {{"X=1", 1},    {"X++", 1},    {"X--", 1},
                                                 {"X*=2", 1},   {"X/=2", 1},   {"1+2", 0},
                                                 {"A<<X=1", 0}, {"A>>B=2", 0}, {"KNOT", 0}};
  for (const auto &[t, soll] : Faelle) EXPECT_EQ(ist_Zuweisung(t), soll) << t;
}

TEST_F(Zerleger, BlockListLineClassification) {
  // The comment depth lives with the caller and is carried from line to line, so it must start at
  // 0 for a new list.
  int Tiefe = 0;
  std::string P;
  std::vector<std::pair<std::string, bool>> Liste = {
      {"/*", false}, {"text", false}, {"x", false},   {"*/", false},        {"1 2", true},
      {"", false},   {"// k", false}, {"N=5", false}, {"LAFA 1 G=1", true}, {"N 2", true}};
  // A result of 0 means the line is tokenized and ready for the caller. N=5 is skipped as a line
  // but still carried out, whereas LAFA 1 G=1 is delivered.
  for (const auto &[z, geparst] : Liste) EXPECT_EQ(Zeile_ueberspringen(Tiefe, z, P) == 0, geparst) << z;
  EXPECT_EQ(Tiefe, 0);
  EXPECT_EQ(var("n"), 5);
  // A stray end mark is skipped and does not hide the rest of the list.
  Tiefe = 0;
  EXPECT_NE(Zeile_ueberspringen(Tiefe, "*/", P), 0);
  EXPECT_EQ(Tiefe, 0);
  EXPECT_EQ(Zeile_ueberspringen(Tiefe, "1 2", P), 0);
  // A faulty line reaches the caller with its message.
  EXPECT_EQ(Zeile_ueberspringen(Tiefe, "X = 3", P), 0);
  // The result is 0 here as for a good line, so the caller has to look at Zeilenfehler.
  EXPECT_EQ(Zeilenfehler, "Fehler im Rechenausdruck: = (Syntaxfehler)");
}

TEST_F(Zerleger, CommentLinesAreRemovedFromAList) {
  std::vector<std::string> L = {"a", "  // k", "/*", "b", "*/", "", "c"};
  // The result is the number of removed lines, the empty one included: 5 of 7.
  EXPECT_EQ(Kommentare_entfernen(L), 5);
  EXPECT_EQ(L, (std::vector<std::string>{"a", "c"}));
  std::vector<std::string> M = {"a", "b"};
  EXPECT_EQ(Kommentare_entfernen(M), 0);
}

// The fixture owns f and closes it in TearDown. Call Datei once per test, since a second call
// would replace the handle without closing the first file.
class Dateizeilen : public Zerleger {
 protected:
  FILE *f = nullptr;
  void TearDown() override {
    if (f) std::fclose(f);
    Zerleger::TearDown();
  }
  void Datei(const std::string &Inhalt) {
    f = std::tmpfile();
    std::fputs(Inhalt.c_str(), f);
    std::rewind(f);
  }
  // Reads until Zeile_lesen returns 0. By default the lines are not evaluated, and the token
  // buffers are local, so the shared ones are not handed over.
  std::vector<std::string> alle(int zerlegen = 0) {
    std::vector<std::string> r;
    std::string z;
    Tok_Werte w;
    Tok_Texte t;
    Tok_Arten a;
    while (Zeile_lesen(f, nullptr, zerlegen, " ,\r\n", w, t, a, z)) r.push_back(z);
    return r;
  }
};

TEST_F(Dateizeilen, MeaningfulLinesAreDelivered) {
  Datei("  1 2\r\n\n// k\n3 4 // r\n/* a\nb */ 5\n6 /* c */ 7\n8");
  // A comment within a line is taken out without closing the gap, which leaves two blanks between
  // 6 and 7.
  EXPECT_EQ(alle(), (std::vector<std::string>{"1 2", "3 4", "5", "6  7", "8"}));
}

TEST_F(Dateizeilen, LastLineWithoutLineEndAndLongLines) {
  std::string lang;
  for (int i = 0; i < 60; ++i) lang += "1.2345 ";
  Datei("X=2\n" + lang + "\n4,X");
  std::vector<std::string> r;
  std::string z;
  Tok_Werte w;
  Tok_Texte t;
  Tok_Arten a;
  ASSERT_EQ(Zeile_lesen(f, nullptr, 1, " ,\r\n", w, t, a, z), 1);
  // A long line is one line, never cut inside a number.
  ASSERT_EQ(Zeile_lesen(f, nullptr, 0, " ,\r\n", w, t, a, z), 1);
  // 60 pieces of 7 characters make 420, and the trailing blank is trimmed. This line is read
  // without tokenizing because its 60 values would exceed the limit of 29.
  EXPECT_EQ(z.size(), lang.size() - 1);
  ASSERT_EQ(Zeile_lesen(f, nullptr, 1, " ,\r\n", w, t, a, z), 1);
  EXPECT_EQ(w[0], 2);
  EXPECT_EQ(w[1], 4);
  // X has the value 2 from the first line, which was read with evaluation switched on.
  EXPECT_EQ(w[2], 2);
  EXPECT_EQ(Zeile_lesen(f, nullptr, 1, " ,\r\n", w, t, a, z), 0);
}

TEST(Zeilentexte, CleaningAndHelpers) {
  std::string z = "Maß Ärger ä\x01x // weg";
  // The result counts the replaced characters: ß, Ä and the control character each become one
  // blank, while ä stays.
  EXPECT_EQ(Zeile_saeubern(z), 3);
  EXPECT_EQ(z, "Ma   rger ä x ");
  std::string v, r;
  // The split is made at the first mark, so the second one stays in the rest. Without a mark both
  // outputs are emptied.
  EXPECT_EQ(String_teilen("A<<B<<C", "<<", v, r), 1);
  EXPECT_EQ(v, "A");
  EXPECT_EQ(r, "B<<C");
  EXPECT_EQ(String_teilen("ABC", "<<", v, r), 0);
  EXPECT_TRUE(v.empty() && r.empty());
  // Positions count from 1 here, so that 0 can mean not found.
  EXPECT_EQ(Position_in_String("KNOT", "OT"), 3);
  EXPECT_EQ(Position_in_String("KNOT", "X"), 0);
  std::string g = "abc_äöü1";
  Gross_schreiben(g);
  EXPECT_EQ(g, "ABC_ÄÖÜ1");
  std::string l = " a b\nc";
  EXPECT_EQ(Leerzeichen_entfernen(l), 2);
  EXPECT_EQ(l, "ab");
  std::string t = "   x ";
  Links_trimmen(t);
  EXPECT_EQ(t, "x ");
  size_t n = 0;
  // n receives the number of characters used, 7 for -2.5E+2, so a caller can go on at KN.
  EXPECT_EQ(Zahlwert_lesen("-2.5E+2KN", &n), -250);
  EXPECT_EQ(n, 7u);
  // strtod would accept INF and hexadecimal numbers; this reader must not. An E without digits
  // behind it, as in 3E, is left out of the number.
  EXPECT_EQ(Zahlwert_lesen("INF"), 0);
  EXPECT_EQ(Zahlwert_lesen("0x10"), 0);
  EXPECT_EQ(Zahlwert_lesen(".5"), 0.5);
  EXPECT_EQ(Zahlwert_lesen("3E"), 3);
}
