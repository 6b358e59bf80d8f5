// Built-in and user functions: engineering coefficients against closed forms,
// special functions against the standard library, sum(), user functions.
#include <cmath>

#include "Formeltest.h"

class Funktionen : public Formeltest {};

TEST_F(Funktionen, ElementaryFunctions) {
  const double g = M_PI / 180;
  const struct {
    const char *a;
    double w;
  } Faelle[] = {
      {"sin(30)", 0.5},
      {"cos(60)", 0.5},
      {"tan(45)", 1},
      {"cot(45)", 1},
      {"asin(1)", 90},
      {"acos(0)", 90},
      {"atan(1)", 45},
      {"sinh(1)", std::sinh(1.0)},
      {"cosh(1)", std::cosh(1.0)},
      {"tanh(1)", std::tanh(1.0)},
      {"exp(1)", M_E},
      {"ln(e)", 1},
      {"log(1000)", 3},
      {"sqrt(2)", M_SQRT2},
      {"abs(-3)", 3},
      {"deg(pi)", 180},
      {"rad(180)", M_PI},
      {"hypot(3,4)", 5},
      {"hypot(3,4,99)", 5},
      {"hypot(-3)", 3},
      {"atan2(1,0)", 90},
      {"pow(2,10)", 1024},
      {"vz(-2)", -1},
      {"vz(0)", 0},
      {"vz(3)", 1},
      {"asinh(1)", std::asinh(1.0)},
      {"acosh(2)", std::acosh(2.0)},
      {"atanh(0.5)", std::atanh(0.5)},
      {"sin(30)^2+cos(30)^2", 1},
      {"ws(10)", 1.3 * std::sin(10 * g) - 0.6},
  };
  for (const auto &f : Faelle) EXPECT_NEAR(wert(f.a), f.w, 1e-12) << f.a;
}

TEST_F(Funktionen, SnowAndWindCoefficients) {
  const struct {
    const char *a;
    double w;
  } Faelle[] = {{"ks(20)", 1},    {"ks(30)", 1},   {"ks(50)", 0.5}, {"ks(70)", 0},   {"ks(80)", 0},
                {"wd(10)", -0.6}, {"wd(30)", 0.4}, {"wd(50)", 0.8}, {"ws(30)", -0.6}};
  for (const auto &f : Faelle) EXPECT_NEAR(wert(f.a), f.w, 1e-12) << f.a;
}

// Vertical wall, horizontal ground, smooth wall: Rankine's values.
TEST_F(Funktionen, EarthPressureAgainstRankineAndCoulomb) {
  for (double phi : {20.0, 27.5, 30.0, 35.0, 40.0}) {
    double r = phi * M_PI / 180;
    double ka = std::pow(std::tan(M_PI / 4 - r / 2), 2);
    double kp = std::pow(std::tan(M_PI / 4 + r / 2), 2);
    char a[64];
    std::snprintf(a, sizeof a, "kah(%g,0,0,0)", phi);
    EXPECT_NEAR(wert(a), ka, 1e-12) << a;
    std::snprintf(a, sizeof a, "kph(%g,0,0,0)", phi);
    EXPECT_NEAR(wert(a), kp, 1e-12) << a;
  }
  // With wall friction: Coulomb's coefficient, horizontal part (textbook 0.297 * cos 20).
  double phi = 30 * M_PI / 180, de = 20 * M_PI / 180;
  double Ka = std::pow(std::cos(phi), 2) /
              (std::cos(de) * std::pow(1 + std::sqrt(std::sin(phi + de) * std::sin(phi) / std::cos(de)), 2));
  EXPECT_NEAR(Ka, 0.297, 5e-4);
  EXPECT_NEAR(wert("kah(30,0,0,20)"), Ka * std::cos(de), 1e-12);
}

TEST_F(Funktionen, SpecialFunctions) {
  for (int n = 1; n <= 10; ++n) {
    double f = std::tgamma(n + 1.0);
    EXPECT_DOUBLE_EQ(wert("!(" + std::to_string(n) + ")"), f) << n;
    EXPECT_NEAR(wert("gam(" + std::to_string(n + 1) + ")"), f, 1e-9 * f) << n;
  }
  EXPECT_EQ(wert("!(0)"), 1);
  EXPECT_EQ(wert("!(5.5)"), 324.84375);
  EXPECT_NEAR(wert("gam(0.5)"), std::sqrt(M_PI), 1e-9);
  EXPECT_NEAR(wert("gam(2.5)"), std::tgamma(2.5), 1e-9);
  EXPECT_EQ(wert("gam(20,1)"), 1);
  EXPECT_EQ(wert("gam(20,5)"), 24);
  // The Gauss product converges slowly: with 20000 factors within 1e-3.
  EXPECT_NEAR(wert("gam(20000,2.5)"), std::tgamma(2.5), 1e-3);
  EXPECT_EQ(Fakultaet_berechnen(0.5), 0);
  EXPECT_EQ(Fakultaet_berechnen(4.9), 24);
  // Binomial coefficients against Pascal's triangle.
  for (int n = 0; n <= 20; ++n) {
    double c = 1;
    for (int k = 0; k <= n; ++k) {
      EXPECT_DOUBLE_EQ(Binomialkoeffizient_berechnen(n, k), c) << n << " " << k;
      c = c * (n - k) / (k + 1);
    }
  }
  EXPECT_EQ(wert("cnm(5,2)"), 10);
  EXPECT_EQ(wert("cnm(2,5)"), 0);
  EXPECT_NEAR(wert("cnm(200,100)") / 9.054851465610328e58, 1, 1e-12);
  // Abramowitz-Stegun 7.1.25 is good to 2.5e-5.
  for (double x : {-2.0, -0.5, 0.0, 0.3, 1.0, 2.5})
    EXPECT_NEAR(Fehlerfunktion_berechnen(x), std::erf(x), 2.5e-5) << x;
  EXPECT_NEAR(wert("err(1)"), std::erf(1.0), 2.5e-5);
}

TEST_F(Funktionen, TextResults) {
  const struct {
    const char *a;
    const char *Text;
    double w;
  } Faelle[] = {
      {"qgl(1,-3,2)", " 2 ;         1\n", 0},
      {"qgl(0,2,4)", "-2\n", -2},
      {"qgl(1,0,1)", "kein reeller Wert\n", -1e99},
      {"qgl(0,0,1)", "kein reeller Wert\n", 1e99},
      {"maxm(0,10,2)", "M: 25  #        x: 5 \n", 0},
      {"maxm(1,2,0)", "keine Lösung\n", 0},
      // M = -16 + 10 z - z^2 (q = 2): zeros at 2 and 8.
      {"mnp(-16,10,2)", " 2 ;         8\n", 0},
  };
  for (const auto &f : Faelle) {
    double w = 0;
    std::string t;
    EXPECT_EQ(rechnen(f.a, w, &t), 0);
    EXPECT_EQ(t, f.Text) << f.a;
    EXPECT_EQ(w, f.w) << f.a;
  }
}

TEST_F(Funktionen, Sums) {
  EXPECT_EQ(wert("sum(i=1,4,1,i^2)"), 30);
  EXPECT_EQ(wert("sum(i=4,1,-1,i)"), 10);
  EXPECT_EQ(wert("sum(i=1,3,1,hypot(i,0)*2)"), 12);  // commas inside the summand
  EXPECT_EQ(wert("sum(i=1,3,1,sum(j=1,i,1,j))"), 10);
  EXPECT_EQ(wert("sum(i=1,pow(2,2),1,1)"), 4);  // commas inside the end
  wert("n=3");
  EXPECT_EQ(wert("sum(i=n,4,1,i)"), 10);  // the start is read as written, not evaluated: 0
  EXPECT_EQ(wert("sum(i=2.5,4,1,i)"), 6);
  EXPECT_EQ(wert("sum(n,4,1,1)"), 2);  // without a running variable it is the value
  EXPECT_NEAR(wert("sum(i=0,1,0.25,i)"), 2.5, 1e-12);
  EXPECT_EQ(wert("sum(1,3,1,2)"), 6);  // no running variable
  double w;
  EXPECT_EQ(rechnen("sum(i=1,4,0,i)", w), 1);
  EXPECT_EQ(rechnen("sum(i=1,3,1,1/(i-2))", w), 3);  // an error in a summand is an error
  EXPECT_EQ(Fehlertoken, "sum");
  // Too many terms, also through nesting or user functions: refused, not hung.
  EXPECT_EQ(rechnen("sum(i=1,1e7,1,i)", w), 10);
  EXPECT_EQ(rechnen("sum(i=1,1000,1,sum(j=1,1000,1,1))", w), 10);
  EXPECT_EQ(wert("sum(i=1,300,1,sum(j=1,300,1,1))"), 90000);
  for (int k = 1; k <= 12; ++k) {
    std::string n = "k" + std::to_string(k) + "(x)", m = "k" + std::to_string(k + 1) + "(x)";
    wert(n + "=" + (k == 12 ? std::string("x") : m + "+" + m + "+" + m + "+" + m));
  }
  EXPECT_EQ(wert("k8(1)"), 256);  // 4^4
  EXPECT_EQ(rechnen("k1(1)", w), 10);
  EXPECT_EQ(rechnen("sum(i=1e20,2e20,1,i)", w), 1);  // a step lost in i would never end
}

TEST_F(Funktionen, UserFunctions) {
  double w = 7;
  std::string t;
  EXPECT_EQ(rechnen("f(a,b)=a*b+1", w, &t), 0);
  EXPECT_EQ(t, "");
  EXPECT_EQ(w, 7);
  wert("a=10");
  EXPECT_EQ(wert("f(2,3)"), 7);
  EXPECT_EQ(var("a"), 10);    // a variable of the parameter's name keeps its value
  EXPECT_EQ(var("b"), -999);  // a parameter that named no variable leaves none behind
  EXPECT_EQ(rechnen("f(2)", w), 7);
  // One parameter, no parameter, nested calls.
  wert("g(x)=x^2");
  wert("h()=5");
  EXPECT_EQ(wert("g(g(2))+h()"), 21);
  EXPECT_EQ(wert("f(g(2),h())"), 21);
  // Long names are called by their whole name; a redefinition replaces the old one.
  wert("quadrat(x)=x*x");
  EXPECT_EQ(wert("quadrat(3)"), 9);
  EXPECT_EQ(rechnen("quad(3)", w), 6);
  wert("quadrat(x)=x*x*x");
  EXPECT_EQ(wert("quadrat(2)"), 8);
  EXPECT_EQ(nBenutzerfunktionen, 4);
  std::vector<std::string> L;
  Funktionsliste_fuellen(L);
  EXPECT_EQ(L.front(), "Operatoren:");
  EXPECT_EQ(L[21], "qg(a,b,c)   quadrat. Gleichung");
  EXPECT_EQ(L.back(), "quadrat(x)=x*x*x  ");
  // A built-in name cannot be defined; it would never be called.
  EXPECT_EQ(rechnen("sin(x)=2*x", w), 1);
  EXPECT_EQ(nBenutzerfunktionen, 4);
}

// Arguments reach the body as doubles, not as six-decimal text.
TEST_F(Funktionen, UserFunctionArgumentsKeepTheirPrecision) {
  wert("f(x)=x*1e8");
  EXPECT_NEAR(wert("f(1e-8)"), 1, 1e-15);
  EXPECT_NEAR(wert("f(0.0000004)"), 40, 1e-12);
  wert("s(x)=x");
  EXPECT_NEAR(wert("sum(i=0,2e-7,1e-7,s(i))"), 3e-7, 1e-20);
}

TEST_F(Funktionen, UserFunctionErrors) {
  double w;
  wert("f(x)=x/0");
  EXPECT_EQ(rechnen("1+f(2)", w), 3);
  EXPECT_EQ(Fehlertoken, "f");
  wert("x=5");
  EXPECT_EQ(rechnen("f(2)", w), 3);
  EXPECT_EQ(var("x"), 5);  // put back also after an error in the body
  // Endless recursion is refused, not a crash.
  wert("r(x)=r(x)+1");
  EXPECT_EQ(rechnen("r(1)", w), 10);
  EXPECT_EQ(wert("2+3"), 5);  // and the interpreter is usable afterwards
  // At most 20 user functions; the 21st definition says so.
  for (int k = nBenutzerfunktionen; k < Benutzerfunktionen_max; ++k) wert("u" + std::to_string(k) + "(x)=x");
  EXPECT_EQ(rechnen("zuviel(x)=x", w), Formel_Funktionen_voll);
  std::string Zeile = "ZUVIEL(X)=X";
  EXPECT_EQ(Zeile_zerlegen(Zeile, " \n", Tok_Wert, Tok_Text, Tok_Art), 0);
  EXPECT_EQ(Zeilenfehler, "Fehler im Rechenausdruck: ZUVIEL(X)=X (zu viele Funktionen, höchstens 20)");
  EXPECT_EQ(wert("u19(4)"), 4);
}

// Functions that each call the one below twice double at every level: a call whose
// expansion passes the step limit is refused before any body runs.
TEST_F(Funktionen, DoublingUserFunctionsAreRefusedBeforeTheFirstStep) {
  wert("z=0");
  wert("f0(x)=x+0*if(1,0,0,z=z+1)");
  for (int k = 1; k < Benutzerfunktionen_max; ++k) {
    const std::string f = "f" + std::to_string(k - 1) + "(x)";
    wert("f" + std::to_string(k) + "(x)=" + f + "+" + f);
  }
  EXPECT_EQ(wert("f3(1)"), 8);
  EXPECT_EQ(var("z"), 8);
  double w;
  EXPECT_EQ(rechnen("f19(1)", w), 10);
  EXPECT_EQ(var("z"), 8);
}

TEST_F(Funktionen, UserFunctionInAnInputLine) {
  std::string z = "F(A, B)=A+B  F(1, 2)";
  EXPECT_EQ(Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art), 1);
  EXPECT_EQ(Tok_Wert[0], 2);
  EXPECT_EQ(Tok_Wert[2], 3);
}
