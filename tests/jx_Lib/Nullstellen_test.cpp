// Roots of polynomials, the safeguarded Newton search, Runge-Kutta and closed formulas.
#include "jx_Lib/Nullstellen.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "support/Testumgebung.h"

namespace {

struct Kubikfall {
  const char *Name;
  double a, b, c, d;
  int Anzahl;
  double x1, x2, x3, im2;
  double Toleranz;
};

// Coefficients expanded by hand from the factors named.
const Kubikfall Kubiken[] = {
    {"DreiReelle", 1, -6, 11, -6, 3, 3, 1, 2, 0, 1e-12},            // (x-1)(x-2)(x-3), x1 largest
    {"DreiReelleSkaliert", 2, -12, 22, -12, 3, 3, 1, 2, 0, 1e-12},  // 2 (x-1)(x-2)(x-3)
    {"EinheitsWurzeln", 1, 0, 0, -1, 1, 1, -0.5, -0.5, 0.8660254037844386, 1e-12},  // x^3 - 1
    {"KomplexesPaar", 1, 1, 4, 4, 1, -1, 0, 0, 2, 1e-12},                           // (x+1)(x^2+4)
    {"Dreifach", 1, -6, 12, -8, 1, 2, 2, 2, 0, 0},                                  // (x-2)^3
    {"Doppelt", 1, 0, -3, 2, 3, 1, -2, 1, 0, 1e-12},                                // (x-1)^2 (x+2)
    // (x-0.1)^2 (x-0.3): the double root lies where rounding meets the
    // boundary between one and three real roots; it is only sqrt(eps) accurate.
    {"DoppeltGerundet", 1, -0.5, 0.07, -0.003, -1, 0.3, 0.1, 0.1, 0, 1e-7},
};

void PrintTo(const Kubikfall &f, std::ostream *os) { *os << f.Name; }

class Kubisch : public ::testing::TestWithParam<Kubikfall> {};

TEST_P(Kubisch, RootsOfFactoredCubics) {
  const auto &k = GetParam();
  double x1 = NAN, x2 = NAN, x3 = NAN, im2 = NAN, im3 = NAN;
  const int n = Kubische_Gleichung_loesen(k.a, k.b, k.c, k.d, &x1, &x2, &x3, &im2, &im3);
  if (k.Anzahl > 0) {
    EXPECT_EQ(n, k.Anzahl);
  }
  EXPECT_NEAR(x1, k.x1, k.Toleranz);
  EXPECT_NEAR(x2, k.x2, k.Toleranz);
  EXPECT_NEAR(x3, k.x3, k.Toleranz);
  EXPECT_NEAR(std::fabs(im2), k.im2, k.Toleranz);
  EXPECT_EQ(im3, -im2);
  // Each real root satisfies the equation.
  for (double x : {x1, n == 3 ? x2 : x1, n == 3 ? x3 : x1})
    EXPECT_NEAR(((k.a * x + k.b) * x + k.c) * x + k.d, 0, 1e-10);
}

INSTANTIATE_TEST_SUITE_P(Nullstellen, Kubisch, ::testing::ValuesIn(Kubiken),
                         [](const auto &info) { return std::string(info.param.Name); });

class Nullstellen : public Kopflos {};

TEST_F(Nullstellen, QuadraticAndCubeRoot) {
  double x1 = -9, x2 = -9;
  EXPECT_EQ(Quadratische_Gleichung_loesen(0, 2, -4, &x1, &x2), 1);
  EXPECT_EQ(x1, 2);
  EXPECT_EQ(Quadratische_Gleichung_loesen(0, 0, 1, &x1, &x2), 0);
  EXPECT_EQ(Quadratische_Gleichung_loesen(1, 0, 1, &x1, &x2), 0);
  EXPECT_EQ(Quadratische_Gleichung_loesen(1, -3, 2, &x1, &x2), 2);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(x2, 2);
  EXPECT_EQ(Quadratische_Gleichung_loesen(1, -2, 1, &x1, &x2), 1);
  EXPECT_EQ(x1, 1);
  EXPECT_EQ(x2, 1);

  EXPECT_DOUBLE_EQ(Kubikwurzel(-8), -2);
  EXPECT_DOUBLE_EQ(Kubikwurzel(27), 3);
  EXPECT_EQ(Kubikwurzel(0), 0);

  double x3 = -9, im2 = -9, im3 = -9;  // not a cubic: nothing written
  EXPECT_EQ(Kubische_Gleichung_loesen(0, 1, 2, 3, &x1, &x2, &x3, &im2, &im3), 0);
  EXPECT_EQ(x3, -9);
}

Funktion_mit_Ableitung x2_minus_2 = [](double x, double &f, double &df) {
  f = x * x - 2;
  df = 2 * x;
};

TEST_F(Nullstellen, NewtonFindsBracketedRoots) {
  double x = 0;
  ASSERT_EQ(Nullstelle_suchen(x2_minus_2, 100, 1e-6, 0, 2, x), 1);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-6);
  ASSERT_EQ(Nullstelle_suchen(x2_minus_2, 100, 1e-12, 2, 0, x), 1);  // bounds swapped
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-12);
  // The equation tool's difference quotient with the step of the accuracy.
  const auto fd = Zentrale_Differenz([](double t) { return t * t - 2; }, 1e-6);
  ASSERT_EQ(Nullstelle_suchen(fd, 100, 1e-6, 0, 2, x), 1);
  EXPECT_NEAR(x, std::sqrt(2.0), 1e-6);

  // cos x = x, the Dottie number.
  ASSERT_EQ(
      Nullstelle_suchen(Zentrale_Differenz([](double t) { return std::cos(t) - t; }, 1e-8), 0, 0, 0, 1, x),
      1);
  EXPECT_NEAR(x, 0.7390851332151607, 1e-6);

  // Equal bounds search -100..100.
  const auto g = Zentrale_Differenz([](double t) { return t - 3; }, 1e-6);
  ASSERT_EQ(Nullstelle_suchen(g, 100, 1e-6, 1, 1, x), 1);
  EXPECT_NEAR(x, 3, 1e-6);

  // A root on a bound, and one at the midpoint where the derivative vanishes.
  ASSERT_EQ(Nullstelle_suchen(g, 100, 1e-6, 3, 5, x), 1);
  EXPECT_EQ(x, 3);
  const auto kubik = Zentrale_Differenz([](double t) { return (t - 1) * (t - 1) * (t - 1); }, 1e-6);
  ASSERT_EQ(Nullstelle_suchen(kubik, 100, 1e-6, 0, 2, x), 1);
  EXPECT_EQ(x, 1);
  EXPECT_TRUE(dienste().Meldungen.empty());
}

// An end point or 1e99 must not come back as if it were a root.
TEST_F(Nullstellen, FailuresAreReportedNotReturnedAsRoots) {
  double x = 0;
  const auto ohne = Zentrale_Differenz([](double t) { return t * t + 1; }, 1e-6);
  EXPECT_EQ(Nullstelle_suchen(ohne, 100, 1e-6, 0, 2, x), 0);
  EXPECT_EQ(x, Nullstelle_nicht_gefunden);
  EXPECT_TRUE(Meldung_enthaelt("kein Vorzeichenwechsel"));

  dienste().Meldungen.clear();
  EXPECT_EQ(Nullstelle_suchen(x2_minus_2, 1, 1e-6, 0, 2, x), 0);
  EXPECT_EQ(x, Nullstelle_nicht_gefunden);
  EXPECT_TRUE(Meldung_enthaelt("keine Konvergenz"));
  EXPECT_FALSE(Meldung_enthaelt("kein Vorzeichenwechsel"));

  // A function undefined at a bound neither hangs nor returns NaN.
  dienste().Meldungen.clear();
  const auto log = Zentrale_Differenz([](double t) { return std::log(t); }, 1e-6);
  EXPECT_EQ(Nullstelle_suchen(log, 100, 1e-6, -1, 2, x), 0);
  EXPECT_EQ(x, Nullstelle_nicht_gefunden);
  EXPECT_EQ(dienste().Meldungen.size(), 1u);
}

TEST_F(Nullstellen, RungeKuttaFirstOrderAgainstExponential) {
  std::vector<double> t(12), y(12);
  int n = 0;
  const RK_Funktion1 f = [](double, double w) { return w; };
  ASSERT_EQ(RungeKutta_erste_Ordnung(0, 1, 0.125, f, 1, &n, t.data(), y.data(), 11), 1);
  ASSERT_EQ(n, 9);
  for (int i = 1; i <= n; ++i) {
    EXPECT_DOUBLE_EQ(t[i], (i - 1) * 0.125);
    EXPECT_NEAR(y[i], std::exp(t[i]), 1e-5);  // about t h^4/120 e^t
  }
  // Fourth order: half the step, a sixteenth of the error.
  const double Fehler_h = std::exp(1.0) - y[n];
  std::vector<double> t2(20), y2(20);
  ASSERT_EQ(RungeKutta_erste_Ordnung(0, 1, 0.0625, f, 1, &n, t2.data(), y2.data(), 19), 1);
  EXPECT_NEAR(Fehler_h / (std::exp(1.0) - y2[n]), 16, 1);

  // The last step is stretched to end at tEnd: 0, 0.3, 0.6, 1.0.
  ASSERT_EQ(RungeKutta_erste_Ordnung(0, 1, 0.3, f, 1, &n, t.data(), y.data(), 11), 1);
  ASSERT_EQ(n, 4);
  EXPECT_DOUBLE_EQ(t[3], 0.6);
  EXPECT_EQ(t[4], 1.0);
  EXPECT_NEAR(y[4], std::exp(1.0), 1e-3);

  n = -5;
  EXPECT_EQ(RungeKutta_erste_Ordnung(0, 1, 0, f, 1, &n, t.data(), y.data(), 11), 0);
  EXPECT_EQ(n, -5);
  // Tables too small for the steps: refused, nothing written past them.
  t.assign(12, -1);
  EXPECT_EQ(RungeKutta_erste_Ordnung(0, 1, 0.01, f, 1, &n, t.data(), y.data(), 11), 0);
  EXPECT_EQ(n, -5);
  EXPECT_EQ(t[1], -1);
  EXPECT_TRUE(Meldung_enthaelt("zu viele Zeitschritte"));
}

TEST_F(Nullstellen, RungeKuttaSecondOrderAgainstSine) {
  // y'' = -y, y(0) = 0, y'(0) = 1: y = sin t, y' = cos t, y'' = -sin t.
  std::vector<double> t(20), y(20), u(20), a(20);
  int n = 0;
  const RK_Funktion2 f = [](double, double w, double) { return -w; };
  ASSERT_EQ(RungeKutta1(0, 1, 0.25, f, 0, 1, 0, &n, t.data(), y.data(), u.data(), a.data(), 19), 1);
  ASSERT_EQ(n, 5);
  for (int i = 1; i <= n; ++i) {
    EXPECT_DOUBLE_EQ(t[i], (i - 1) * 0.25);
    EXPECT_NEAR(y[i], std::sin(t[i]), 1e-4);
    EXPECT_NEAR(u[i], std::cos(t[i]), 1e-4);
    EXPECT_EQ(a[i], -y[i]);
  }
  ASSERT_EQ(RungeKutta1(0, 1, 0.3, f, 0, 1, 0, &n, t.data(), y.data(), u.data(), a.data(), 19), 1);
  EXPECT_EQ(n, 4);
  EXPECT_EQ(t[4], 1.0);
  EXPECT_NEAR(y[4], std::sin(1.0), 1e-3);
}

TEST_F(Nullstellen, RungeKuttaCoupledOscillators) {
  // y1'' = -2 y1 + y2, y2'' = y1 - 2 y2 with y1(0) = 1, y2(0) = 0 at rest:
  // modes 1 and sqrt(3), y1 = (cos t + cos sqrt3 t)/2, y2 = (cos t - cos sqrt3 t)/2.
  const int Platz = 40;
  std::vector<double> t(Platz + 1), y1(Platz + 1), u1(Platz + 1), a1(Platz + 1), y2(Platz + 1), u2(Platz + 1),
      a2(Platz + 1);
  int n = 0;
  const RK_Funktion4 f1 = [](double, double p, double, double q, double) { return -2 * p + q; };
  const RK_Funktion4 f2 = [](double, double p, double, double q, double) { return p - 2 * q; };
  ASSERT_EQ(RungeKutta2(0, 2, 0.0625, f1, f2, 1, 0, 0, 0, &n, t.data(), y1.data(), u1.data(), a1.data(),
                        y2.data(), u2.data(), a2.data(), Platz),
            1);
  ASSERT_EQ(n, 33);
  const double w = std::sqrt(3.0);
  for (int i = 1; i <= n; i += 8) {
    EXPECT_NEAR(y1[i], (std::cos(t[i]) + std::cos(w * t[i])) / 2, 1e-5) << t[i];
    EXPECT_NEAR(y2[i], (std::cos(t[i]) - std::cos(w * t[i])) / 2, 1e-5) << t[i];
    EXPECT_NEAR(u1[i], -(std::sin(t[i]) + w * std::sin(w * t[i])) / 2, 1e-5) << t[i];
    EXPECT_DOUBLE_EQ(a2[i], y1[i] - 2 * y2[i]);
  }
  EXPECT_EQ(t[n], 2);
}

TEST_F(Nullstellen, ClosedFormulas) {
  // Harmonic load: int_0^t sin(O tau) sin(w (t - tau)) dtau = (O sin wt - w sin Ot) / (O^2 - w^2).
  const double O = 1.7, w = 2.3, t = 3.1;
  EXPECT_NEAR(Duhamel_Integral(0, w, 2.0, O, t),
              2.0 * (O * std::sin(w * t) - w * std::sin(O * t)) / (O * O - w * w), 1e-6);
  EXPECT_EQ(Duhamel_Integral(0, w, 2.0, O, 0.0005), 0);
  // Rectangular pulse of height c for d, after it ended: c/w (cos w(t-d) - cos wt).
  const double c = 3, d = 0.8;
  EXPECT_NEAR(Duhamel_Integral(1, w, c, d, t), c / w * (std::cos(w * (t - d)) - std::cos(w * t)), 1e-6);
  // While it lasts: c/w (1 - cos wt).
  EXPECT_NEAR(Duhamel_Integral(1, w, c, d, 0.5), c / w * (1 - std::cos(w * 0.5)), 1e-3);
  EXPECT_EQ(Duhamel_Integral(1, w, c, 0, t), 0);
  EXPECT_EQ(Duhamel_Integral(2, w, c, d, t), 0);

  EXPECT_DOUBLE_EQ(Produktintegral_berechnen(44, 1, 1, 1, 1, 2), 2);
  EXPECT_DOUBLE_EQ(Produktintegral_berechnen(44, 0, 1, 0, 1, 3), 1);  // int_0^3 (x/3)^2 dx
  EXPECT_DOUBLE_EQ(Produktintegral_berechnen(44, 1, 0, 0, 1, 6), 1);  // int_0^6 (1-x/6)(x/6) dx
  EXPECT_EQ(Produktintegral_berechnen(43, 1, 1, 1, 1, 2), 0);

  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(5, 2), 10);
  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(5, 0), 1);
  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(10, 7), 120);
  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(33, 16), 1166803110);
  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(34, 17), 0);  // 2333606220 does not fit
  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(-1, 0), 0);
  EXPECT_EQ(Binomialkoeffizient_ganzzahlig(3, 5), 0);
}

}  // namespace
