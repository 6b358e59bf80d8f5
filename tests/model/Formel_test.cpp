// Formula interpreter: grammar, errors and their caret, variables, short
// operators, if() with selective assignments, commands, parameter flags.
#include "model/Formel.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Formeltest.h"

class Formel : public Formeltest {};

struct Wertfall {
  const char *Ausdruck;
  double Wert;
};

TEST_F(Formel, ArithmeticAndPrecedence) {
  const Wertfall Faelle[] = {
      {"2+3*4", 14},  {"2^3^2", 512},   {"-2^2", -4},   {"2^-2", 0.25}, {"(2+3)*4", 20},    {"2>2", 1},
      {"2<2", 0},     {"3>2", 1},       {"1+2>2", 1},   {"7%3", 1},     {"-7%3", -1},       {"10/4", 2.5},
      {"2*-3", -6},   {"+5", 5},        {"pi", M_PI},   {"e", M_E},     {"e^2", M_E * M_E}, {"2*e", 2 * M_E},
      {" 1 + 1 ", 2}, {"SIN(30)", 0.5}, {"(a=3)+1", 4},
  };
  for (const auto &f : Faelle) EXPECT_NEAR(wert(f.Ausdruck), f.Wert, 1e-12) << f.Ausdruck;
}

// Number tokens read exponents; the bare "e" behind a primary stays an operator.
TEST_F(Formel, ExponentNotation) {
  const Wertfall Faelle[] = {
      {"1e4", 1e4},    {"2e3+1", 2001},   {"1.5e3", 1500},  {"1.5e-3", 1.5e-3},
      {"2E+3", 2000},  {"1.5e+3", 1500},  {"2e-3", 0.002},  {"(2)e+3", 2000},
      {"(2)e3", 2000}, {"(2)e3+1", 2001}, {"-2e2^2", -4e4}, {"2^1e1", 1024},
  };
  for (const auto &f : Faelle) EXPECT_NEAR(wert(f.Ausdruck), f.Wert, 1e-12) << f.Ausdruck;
  // Names beginning with e stay names.
  EXPECT_EQ(wert("e1=7"), 7);
  EXPECT_EQ(wert("2*e1+e1"), 21);
  EXPECT_EQ(wert("ende=3"), 3);
  EXPECT_EQ(wert("ende^2"), 9);
  double w;
  EXPECT_EQ(rechnen("2e", w), 1);
  EXPECT_EQ(rechnen("(2)ex", w), 1);
}

struct Fehlerfall {
  const char *Ausdruck;
  int Code;
  int Position;  // -1: not checked
};

TEST_F(Formel, ErrorsGiveCodeAndCaret) {
  const Fehlerfall Faelle[] = {
      {"1/0", 3, 2},
      {"1/0+5", 3, 3},
      {"5%0", 3, -1},
      {"x", 4, -1},
      {"(", 1, -1},
      {"()", 8, -1},
      {"(2", 2, -1},
      {"2#3", 1, -1},
      {"foo(1)", 6, -1},
      {"sin(1,,2)", 8, -1},
      {"sin(1,2)", 7, -1},
      {"sin(,1)", 8, -1},
      {"", 9, -1},
      {"   ", 9, -1},
      {"1e999", 1, -1},
      {"gam(0)", 1, -1},
      {"gam(1,2,3)", 7, -1},
      {"sum(i=1,4,0,i)", 1, -1},
      // Text behind a complete value is never dropped: the caret stands where it begins.
      {"2)", Formel_Rest, 1},
      {"1.2.3", Formel_Rest, 3},
      {"3d", Formel_Rest, 1},
      {"6,5", Formel_Rest, 1},
      {"10kn", Formel_Rest, 2},
      {"2*4o", Formel_Rest, 3},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(f.Ausdruck);
    double w;
    std::string t;
    EXPECT_EQ(rechnen(f.Ausdruck, w, &t), f.Code);
    EXPECT_EQ(Fehlercode, f.Code);
    std::string Caret = f.Code == 9 ? "" : std::string(static_cast<size_t>(Fehlerposition), ' ') + "^\n";
    EXPECT_EQ(t, Caret);
    if (f.Position >= 0) {
      EXPECT_EQ(Fehlerposition, f.Position);
    }
    EXPECT_STRNE(Formel_Fehlertext(f.Code), "");
  }
  double w;
  rechnen("sin(1,2)", w);
  EXPECT_EQ(Fehlertoken, "sin");
}

TEST_F(Formel, ResultTexts) {
  double w;
  std::string t;
  EXPECT_EQ(rechnen("2+3", w, &t), 0);
  EXPECT_EQ(t, "5\n");
  EXPECT_EQ(rechnen("x=5", w, &t), 0);
  EXPECT_EQ(t, "");
  EXPECT_EQ(w, 5);
  EXPECT_EQ(rechnen("qgl(1,-3,2)", w, &t), 0);
  EXPECT_EQ(t, " 2 ;         1\n");
  EXPECT_EQ(w, 0);
}

TEST_F(Formel, VariablesAndConstants) {
  EXPECT_EQ(wert("x=5"), 5);
  EXPECT_EQ(wert("X"), 5);  // names do not depend on letter case
  wert("x=");
  double w;
  EXPECT_EQ(rechnen("x", w), 4);
  wert("pi=3");
  EXPECT_EQ(wert("pi"), 3);  // a variable hides the constant
  wert("b=2");
  // One assignment per statement: the text behind it is an error, the value as far as read.
  double ab = 0;
  EXPECT_EQ(rechnen("a=b=3", ab), Formel_Rest);
  EXPECT_EQ(ab, 2);
  EXPECT_EQ(var("a"), 2);
  EXPECT_EQ(var("b"), 2);
  // Names are cut to 15 characters, the same for every use.
  wert("abcdefghijklmnopq=2");
  EXPECT_EQ(wert("abcdefghijklmnoxyz"), 2);
  wert("clr");
  EXPECT_EQ(rechnen("pi", w), 0);
  EXPECT_NEAR(w, M_PI, 1e-15);
}

TEST_F(Formel, VariableTableIsFull) {
  for (int i = 0; i < Formel_Variablen_max; ++i) ASSERT_EQ(wert("v" + std::to_string(i) + "=1"), 1);
  double w;
  EXPECT_EQ(rechnen("neu=1", w), 5);
  EXPECT_EQ(rechnen("v7=3", w), 0);  // an existing name may be assigned again
  EXPECT_EQ(var("v7"), 3);
}

TEST_F(Formel, ReassignmentTakesTheFirstFreeSlot) {
  wert("a=1");
  wert("b=2");
  wert("a=3");
  std::vector<std::string> L;
  Konstantenliste_fuellen(L);
  ASSERT_EQ(L.size(), 4u);
  EXPECT_EQ(L[0], "   pi =3.1415926..");
  EXPECT_EQ(L[1], "   e  =2.7182818..");
  EXPECT_EQ(L[2], "    a = 3");  // freed slot 0 is the first free one
  EXPECT_EQ(L[3], "    b = 2");
}

TEST_F(Formel, ShortOperators) {
  wert("x=4");
  double w;
  std::string t;
  EXPECT_EQ(rechnen("x++", w, &t), 0);
  EXPECT_EQ(t, "");
  EXPECT_EQ(var("x"), 5);
  wert("x*=3");
  EXPECT_EQ(var("x"), 15);
  wert("x--");
  EXPECT_EQ(var("x"), 14);
  wert("x-=4");
  EXPECT_EQ(var("x"), 10);
  wert("x/=4");
  EXPECT_EQ(var("x"), 2.5);
  wert("x+=0.5");
  EXPECT_EQ(var("x"), 3);
  // The right side is written behind the operator as it stands: x*=2+1 is x=x*2+1.
  wert("x*=2+1");
  EXPECT_EQ(var("x"), 7);
  wert("x-=2+1");
  EXPECT_EQ(var("x"), 6);
  wert("x/=2+1");
  EXPECT_EQ(var("x"), 4);
}

TEST_F(Formel, IfStoresOnlyTheChosenBranch) {
  struct Fall {
    double x;
    double a, Wert;
  };
  for (const Fall &f : {Fall{-1, 1, 1}, Fall{0, 2, 2}, Fall{5, 3, 3}}) {
    Variable_setzen("x", f.x);
    EXPECT_EQ(wert("if(x, a=1, a=2, a=3)"), f.Wert);
    EXPECT_EQ(var("a"), f.a);
    // Function calls inside the branches do not lift the guard.
    EXPECT_NEAR(wert("if(x, b=sqrt(1), b=sqrt(4), b=sqrt(9))"), f.a, 1e-15);
    EXPECT_NEAR(var("b"), f.a, 1e-15);
    // Nested: the inner if only stores inside the chosen outer branch.
    Variable_loeschen("c");
    wert("if(x, if(1,0,0,c=1), if(1,0,0,c=2), if(-1,c=3,0,c=4))");
    EXPECT_EQ(var("c"), f.a);
  }
  // A call with parentheses before the first "=" is no definition.
  Variable_setzen("x", 2);
  EXPECT_EQ(wert("if(abs(x),a=1,a=2,a=3)"), 3);
  EXPECT_EQ(var("a"), 3);
}

TEST_F(Formel, EnvironmentVariables) {
  setenv("TRAMINO_TZ", "12.5kN", 1);
  EXPECT_EQ(wert("_tramino_tz"), 12.5);
  setenv("TRAMINO_TZ", "/tmp", 1);
  EXPECT_EQ(wert("_tramino_tz"), 0);
  unsetenv("TRAMINO_TZ");
  double w;
  EXPECT_EQ(rechnen("_tramino_tz", w), 4);
}

TEST_F(Formel, CommandsLeaveTheValue) {
  double w = 7;
  std::string z = "exit", t;
  EXPECT_EQ(Rechenausdruck_auswerten(z, 0, t, w), 0);
  EXPECT_EQ(w, 7);
  wert("q=1");
  z = "clr";
  EXPECT_EQ(Rechenausdruck_auswerten(z, 0, t, w), 0);
  EXPECT_EQ(var("q"), -999);
  EXPECT_EQ(w, 7);
}

TEST_F(Formel, ParameterStudyFlags) {
  EXPECT_EQ(Parameter_Schritt, -1);
  double w;
  std::string z = "PAR3=0.5", t;
  Rechenausdruck_auswerten(z, 0, t, w);
  EXPECT_EQ(PAR_gesetzt[3], 1);
  EXPECT_EQ(Parameter_Schritt, 1);
  EXPECT_EQ(var("par3"), 0.5);
  z = "PAR0=4";
  Rechenausdruck_auswerten(z, 0, t, w);
  EXPECT_EQ(PAR0_Wert, 4);
  z = "PAR0=PAR0+1";
  Rechenausdruck_auswerten(z, 0, t, w);
  EXPECT_EQ(PAR0_Wert, 5);
  Formelsprache_zuruecksetzen();
  EXPECT_EQ(PAR_gesetzt[3], 0);
  EXPECT_EQ(Parameter_Schritt, -1);
}

TEST_F(Formel, Radians) {
  double w;
  rechnen("sin(pi/6)", w, nullptr, 1);
  EXPECT_NEAR(w, 0.5, 1e-15);
  rechnen("atan2(1,1)", w, nullptr, 1);
  EXPECT_NEAR(w, M_PI / 4, 1e-15);
  EXPECT_NEAR(wert("atan2(1,1)"), 45, 1e-12);
  EXPECT_NEAR(wert("asin(0.5)"), 30, 1e-12);
}

TEST_F(Formel, PartialValueOfAWord) {
  double w;
  EXPECT_EQ(rechnen("2+knot", w), 4);
  EXPECT_EQ(w, 2);
}

TEST_F(Formel, DeepNestingIsRefused) {
  std::string tief(5000, '(');
  double w;
  EXPECT_EQ(rechnen(tief + "1", w), 10);
  std::string flach(Formel_Tiefe_max / 4, '(');
  EXPECT_EQ(rechnen(flach + "1" + std::string(flach.size(), ')'), w), 0);
  EXPECT_EQ(w, 1);
}

// Plain numbers skip the evaluation: same value to the last bit, same state after.
TEST_F(Formel, PlainNumbersGiveTheEvaluatedValue) {
  for (const char *t : {"12", "-3.5", "+7", "0.1", ".5", "5.", "-0", "2.1E5", "1.5e-3", "123456789.123456789",
                        "4.9E-324", "1e-400"}) {
    double kurz = -1, lang = -1;
    ASSERT_TRUE(Zahl_ohne_Rechnung(t, kurz)) << t;
    EXPECT_EQ(rechnen(t, lang), 0) << t;
    EXPECT_EQ(std::memcmp(&kurz, &lang, sizeof kurz), 0) << t << ": " << kurz << " / " << lang;
  }
  // Everything else goes through the evaluator.
  for (const char *t : {"", "-", "1.2.3", "2e", "1e999", "3d", "2*3", "--5", "1..3", "e", "x1"}) {
    double w = 0;
    EXPECT_FALSE(Zahl_ohne_Rechnung(t, w)) << t;
  }
  // A failed evaluation before leaves no error behind a plain number.
  double w = 0;
  EXPECT_NE(rechnen("1/0", w), 0);
  ASSERT_TRUE(Zahl_ohne_Rechnung("4", w));
  EXPECT_EQ(Fehlercode, 0);
}
