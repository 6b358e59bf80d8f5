// Roots, safeguarded Newton search, Runge-Kutta integration and closed formulas.
#include "jx_Lib/Nullstellen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "jx_Lib/Toolbox.h"

// Outputs past the returned count are left as they were, except that a double root fills both and
// still returns 1. For a > 0 the smaller root is in x1: x^2 - 3x + 2 gives D = 1, x1 = 1 and x2 =
// 2.
int Quadratische_Gleichung_loesen(double a, double b, double c, double *x1, double *x2) {
  // The bound is absolute, not scaled to b or c: any smaller a makes the equation linear, and only
  // x1 is written.
  if (std::fabs(a) <= 1e-12) {
    if (b == 0) return 0;
    *x1 = -c / b;
    return 1;
  }
  const double D = b * b - 4 * a * c;
  if (D < 0) return 0;
  if (D == 0) {
    *x1 = *x2 = -b / (2 * a);
    return 1;
  }
  *x1 = (-b - std::sqrt(D)) / (2 * a);
  *x2 = (std::sqrt(D) - b) / (2 * a);
  return 2;
}

double Kubikwurzel(double x) { return std::cbrt(x); }

int Kubische_Gleichung_loesen(double a, double b, double c, double d, double *x1, double *x2, double *x3,
                              double *im2, double *im3) {
  if (a == 0) return 0;
  const double pi = std::atan2(0.0, -1.0);
  // With x = y - B/3 the equation becomes y^3 + p y + q = 0, and the sign of D tells its cases
  // apart. Example x^3 - 6x^2 + 11x - 6: B = -6, p = -1, q = 0, D = -1/27, so there are three real
  // roots. Then phi = pi/2 and y = 1, -1, 0, which the shift by 2 turns into x1 = 3, x2 = 1, x3 =
  // 2.
  const double B = b / a;
  const double p = c / a - B * B / 3;
  const double q = 2 * B * B * B / 27 - B * c / (3 * a) + d / a;
  const double D = p * p * p / 27 + q * q / 4;
  double y1, y2, y3, i2 = 0;
  const double Nenner = std::sqrt(std::fabs(p) * std::fabs(p) * std::fabs(p) / 27);
  if (D > 0) {
    // D > 0 keeps both cube roots real, and u >= v, so im2 does not come out negative. Kubikwurzel
    // must accept negative arguments here, which std::pow with 1/3 would not.
    const double u = Kubikwurzel(-q / 2 + std::sqrt(D));
    const double v = Kubikwurzel(-q / 2 - std::sqrt(D));
    y1 = u + v;
    y2 = y3 = -(u + v) / 2;
    i2 = (u - v) / 2 * std::sqrt(3.0);
  } else if ((p == 0 && q == 0) || Nenner == 0) {
    y1 = y2 = y3 = 0;
  } else {
    const double r = std::sqrt(std::fabs(p) / 3);
    // Rounding can push the cosine a hair beyond 1 near a double root.
    const double phi = std::acos(std::clamp(-q / 2 / Nenner, -1.0, 1.0));
    y1 = 2 * r * std::cos(phi / 3);
    y2 = -2 * r * std::cos(phi / 3 - pi / 3);
    y3 = -2 * r * std::cos(phi / 3 + pi / 3);
  }
  *x1 = y1 - B / 3;
  *x2 = y2 - B / 3;
  *x3 = y3 - B / 3;
  *im2 = i2;
  *im3 = -i2;
  if (D > 0) return 1;
  if (D < 0) return 3;
  // D == 0 is a triple root when all three values coincide, otherwise a double root beside a
  // single one, reported as three real roots.
  return (*x1 == *x2 && *x2 == *x3) ? 1 : 3;
}

// The returned closure owns f, so it may outlive the caller's copy. Each call evaluates f three
// times and also at x - h and x + h, which can lie outside a search interval; h must not be 0.
Funktion_mit_Ableitung Zentrale_Differenz(std::function<double(double)> f, double h) {
  return [f = std::move(f), h](double x, double &w, double &dw) {
    w = f(x);
    dw = (f(x + h) - f(x - h)) / (2 * h);
  };
}

namespace {

std::string Zahl(double x) {
  char b[40];
  std::snprintf(b, sizeof b, "%g", x);
  return b;
}

// Common exit for both failures: it reports, sets the marker value and hands back the 0 that the
// search returns.
int Nullstelle_verfehlt(double &x, const std::string &Text) {
  Meldung_zeigen(Meldung_Fehler, "Nullstellensuche", Text);
  x = Nullstelle_nicht_gefunden;
  return 0;
}

}  // namespace

int Nullstelle_suchen(const Funktion_mit_Ableitung &fdf, int max_iter, double xacc, double x1, double x2,
                      double &x) {
  if (x2 - x1 == 0) {
    x1 = -100;
    x2 = 100;
  }
  if (max_iter < 1) max_iter = 100;
  if (xacc <= 0) xacc = 1e-6;
  if (x1 > x2) std::swap(x1, x2);

  // Only the signs at the bounds matter; the derivatives obtained here are overwritten by the next
  // call.
  double fl, fh, df;
  fdf(x1, fl, df);
  fdf(x2, fh, df);
  if (fl == 0) return x = x1, 1;
  if (fh == 0) return x = x2, 1;
  // Without a sign change there need be no root; a search would end at a bound
  // that looks like one.
  if (!((fl < 0 && fh > 0) || (fl > 0 && fh < 0)))
    return Nullstelle_verfehlt(x, "kein Vorzeichenwechsel zwischen x = " + Zahl(x1) + " und x = " + Zahl(x2));

  double xl, xh;
  // The bracket is ordered by the sign of f, not by position: f(xl) < 0 < f(xh). For a falling
  // function xl is therefore the right end and dx turns negative in a bisection, hence the fabs in
  // the accuracy test.
  if (fl < 0)
    xl = x1, xh = x2;
  else
    xh = x1, xl = x2;
  double rts = (x1 + x2) / 2;
  double dxold = std::fabs(x2 - x1);
  double dx = dxold;
  double f;
  fdf(rts, f, df);
  for (int j = 1; j <= max_iter; ++j) {
    if (f == 0) return x = rts, 1;
    // Newton is refused when its step would leave the bracket (positive product) or would not
    // shrink to half of dxold. Non-finite values need their own test because comparisons with NaN
    // are false. A df of 0 fails these tests too, so f / df is not reached with it. Example x^2 -
    // 2 on 0..2: rts = 1, f = -1, df = 2, product -1 * 3 < 0 and 2 <= 4, so Newton moves to 1.5.
    const bool Newton_unbrauchbar = !std::isfinite(f) || !std::isfinite(df) ||
                                    ((rts - xh) * df - f) * ((rts - xl) * df - f) > 0 ||
                                    std::fabs(2 * f) > std::fabs(dxold * df);
    if (Newton_unbrauchbar) {
      dxold = dx;
      dx = (xh - xl) / 2;
      rts = xl + dx;
      // The midpoint equals a bound once no double lies between them; further halving could not
      // change anything.
      if (rts == xl) return x = rts, 1;
    } else {
      dxold = dx;
      dx = f / df;
      const double alt = rts;
      rts -= dx;
      if (rts == alt) return x = rts, 1;
    }
    // Convergence is judged by the length of the last step, not by the size of f, and f is not
    // evaluated at the returned point.
    if (std::fabs(dx) < xacc) return x = rts, 1;
    fdf(rts, f, df);
    // Replacing the bound of the same sign keeps the sign change between xl and xh.
    if (f < 0)
      xl = rts;
    else
      xh = rts;
  }
  return Nullstelle_verfehlt(x, "keine Konvergenz nach " + std::to_string(max_iter) + " Iterationen");
}

namespace {

// Number of steps, or -1 (with a message) when the tables are too small.
int Schritte_pruefen(double t0, double tEnd, double h, int Platz) {
  // An h pointing away from tEnd gives a negative quotient and thus 0 steps: only the start entry
  // is stored. The limit is compared in double, before the cast, so a huge quotient cannot
  // overflow the int.
  const double s = std::trunc((tEnd - t0) / h);
  const double n = s > 0 ? s : 0;
  if (!(n + 1 <= Platz)) {
    Meldung_zeigen(Meldung_Fehler, "Runge-Kutta",
                   "zu viele Zeitschritte: " + Zahl(n) + " (höchstens " + std::to_string(Platz - 1) + ")");
    return -1;
  }
  return static_cast<int>(n);
}

// One step of y'' = f(t, y, u) from (T, Y, V) with the step h.
void RK_Schritt2(const RK_Funktion2 &f, double T, double Y, double V, double h, double &Yn, double &Vn) {
  const double k1 = h * f(T, Y, V);
  const double k2 = h * f(T + h / 2, Y + h * V / 2, V + k1 / 2);
  // The third stage moves Y for h/2 with the second stage's velocity V + k1/2, which gives the
  // extra term h * k1 / 4.
  const double k3 = h * f(T + h / 2, Y + h * V / 2 + h * k1 / 4, V + k2 / 2);
  const double k4 = h * f(T + h, Y + h * V + h * k2 / 2, V + k3);
  // The k are velocity increments. Weighting the stage velocities V, V + k1/2, V + k2/2 and V + k3
  // by 1, 2, 2, 1 leaves (k1 + k2 + k3) / 6, so k4 enters only the velocity.
  Yn = Y + h * V + h * (k1 + k2 + k3) / 6;
  Vn = V + (k1 + 2 * k2 + 2 * k3 + k4) / 6;
}

}  // namespace

int RungeKutta_erste_Ordnung(double t0, double tEnd, double h, const RK_Funktion1 &f, double y0, int *Anzahl,
                             double *t, double *y, int Platz) {
  if (h == 0) return 0;
  const int n = Schritte_pruefen(t0, tEnd, h, Platz);
  if (n < 0) return 0;
  t[1] = t0;
  y[1] = y0;
  for (int i = 1; i <= n; ++i) {
    const double T = t[i], Y = y[i];
    // The last step also takes the remainder cut off by the truncation, so it is between h and 2h
    // long: 0 to 1 with h = 0.3 gives steps 0.3, 0.3 and 0.4.
    const double hh = i == n ? tEnd - T : h;
    const double k1 = f(T, Y);
    const double k2 = f(T + hh / 2, Y + hh * k1 / 2);
    const double k3 = f(T + hh / 2, Y + hh * k2 / 2);
    const double k4 = f(T + hh, Y + hh * k3);
    y[i + 1] = Y + hh * (k1 + 2 * k2 + 2 * k3 + k4) / 6;
    // Storing tEnd itself keeps rounding in T + hh out of the last entry.
    t[i + 1] = i == n ? tEnd : T + hh;
  }
  *Anzahl = n + 1;
  return 1;
}

int RungeKutta1(double t0, double tEnd, double h, const RK_Funktion2 &f, double y0, double u0,
                double /*frei*/, int *Anzahl, double *t, double *y, double *u, double *a, int Platz) {
  if (h == 0) return 0;
  const int n = Schritte_pruefen(t0, tEnd, h, Platz);
  if (n < 0) return 0;
  t[1] = t0;
  y[1] = y0;
  u[1] = u0;
  a[1] = f(t0, y0, u0);
  for (int i = 1; i <= n; ++i) {
    const double hh = i == n ? tEnd - t[i] : h;
    RK_Schritt2(f, t[i], y[i], u[i], hh, y[i + 1], u[i + 1]);
    t[i + 1] = i == n ? tEnd : t[i] + hh;
    // The acceleration belongs to the finished state of entry i + 1. The next step's first stage
    // calls f with the same arguments again, so f runs five times per step.
    a[i + 1] = f(t[i + 1], y[i + 1], u[i + 1]);
  }
  *Anzahl = n + 1;
  return 1;
}

int RungeKutta2(double t0, double tEnd, double h, const RK_Funktion4 &f1, const RK_Funktion4 &f2, double y1_0,
                double u1_0, double y2_0, double u2_0, int *Anzahl, double *t, double *y1, double *u1,
                double *a1, double *y2, double *u2, double *a2, int Platz) {
  if (h == 0) return 0;
  const int n = Schritte_pruefen(t0, tEnd, h, Platz);
  if (n < 0) return 0;
  t[1] = t0;
  y1[1] = y1_0, u1[1] = u1_0, y2[1] = y2_0, u2[1] = u2_0;
  a1[1] = f1(t0, y1_0, u1_0, y2_0, u2_0);
  a2[1] = f2(t0, y1_0, u1_0, y2_0, u2_0);
  for (int i = 1; i <= n; ++i) {
    const double T = t[i], Y1 = y1[i], V1 = u1[i], Y2 = y2[i], V2 = u2[i];
    // Both equations share every stage point.
    const double k1 = h * f1(T, Y1, V1, Y2, V2);
    const double l1 = h * f2(T, Y1, V1, Y2, V2);
    const double k2 = h * f1(T + h / 2, Y1 + h * V1 / 2, V1 + k1 / 2, Y2 + h * V2 / 2, V2 + l1 / 2);
    const double l2 = h * f2(T + h / 2, Y1 + h * V1 / 2, V1 + k1 / 2, Y2 + h * V2 / 2, V2 + l1 / 2);
    const double k3 = h * f1(T + h / 2, Y1 + h * V1 / 2 + h * k1 / 4, V1 + k2 / 2,
                             Y2 + h * V2 / 2 + h * l1 / 4, V2 + l2 / 2);
    const double l3 = h * f2(T + h / 2, Y1 + h * V1 / 2 + h * k1 / 4, V1 + k2 / 2,
                             Y2 + h * V2 / 2 + h * l1 / 4, V2 + l2 / 2);
    const double k4 = h * f1(T + h, Y1 + h * V1 + h * k2 / 2, V1 + k3, Y2 + h * V2 + h * l2 / 2, V2 + l3);
    const double l4 = h * f2(T + h, Y1 + h * V1 + h * k2 / 2, V1 + k3, Y2 + h * V2 + h * l2 / 2, V2 + l3);
    // No step is stretched here: 0 to 1 with h = 0.3 ends at 0.9, while the other two integrators
    // reach 1.
    t[i + 1] = T + h;
    y1[i + 1] = Y1 + h * V1 + h * (k1 + k2 + k3) / 6;
    u1[i + 1] = V1 + (k1 + 2 * k2 + 2 * k3 + k4) / 6;
    y2[i + 1] = Y2 + h * V2 + h * (l1 + l2 + l3) / 6;
    u2[i + 1] = V2 + (l1 + 2 * l2 + 2 * l3 + l4) / 6;
    a1[i + 1] = f1(t[i + 1], y1[i + 1], u1[i + 1], y2[i + 1], u2[i + 1]);
    a2[i + 1] = f2(t[i + 1], y1[i + 1], u1[i + 1], y2[i + 1], u2[i + 1]);
  }
  *Anzahl = n + 1;
  return 1;
}

double Duhamel_Integral(int Modus, double w, double c, double d, double t) {
  if (Modus == 0) {
    // Midpoint rule with strips of about 0.001. Dividing t by the whole number m makes them fill t
    // exactly: t = 0.0105 gives m = 10 and s = 0.00105.
    const long long m = static_cast<long long>(t / 0.001);
    if (m < 1) return 0;  // no interval to integrate over
    const double s = t / m;
    double Summe = 0;
    for (long long i = 1; i <= m; ++i) {
      const double tau = (i - 0.5) * s;
      Summe += std::sin(d * tau) * std::sin(w * (t - tau));
    }
    return c * s * Summe;
  }
  if (Modus == 1) {
    if (!(d > 0)) return 0;  // a step of 0 would never leave the loop
    // The pulse is cut into 1000 strips, and the loop stops at t or at the pulse end, whichever
    // comes first. With d = 1 and t = 0.5 the midpoints up to 0.4995 count, 500 strips.
    const double g = d / 1000;
    double Summe = 0;
    for (int i = 0;; ++i) {
      const double tau = (i + 0.5) * g;
      if (!(tau < t && tau <= d)) break;
      Summe += c * g * std::sin(w * (t - tau));
    }
    return Summe;
  }
  return 0;
}

double Produktintegral_berechnen(int Code, double a, double b, double c, double d, double L) {
  if (Code != 44) return 0;
  // Exact for two linear functions: all four end values 1 give L, two equal triangles (1 to 0)
  // give L / 3.
  return L * ((a * c + b * d) / 3 + (a * d + b * c) / 6);
}

int Binomialkoeffizient_ganzzahlig(int n, int k) {
  if (n < 0 || k < 0 || k > n) return 0;
  // Besides shortening the loop, k <= n / 2 makes the partial results grow with i. Once r passes
  // INT_MAX the final value would too, so stopping early is right, and r * (n - i + 1) still fits
  // a long long. Example 5 over 3: k = 2, r = 5, then 5 * 4 / 2 = 10.
  k = std::min(k, n - k);
  if (k == 0) return 1;
  long long r = n;
  for (int i = 2; i <= k; ++i) {
    r = r * (n - i + 1) / i;  // exact: r holds n over (i - 1) before
    if (r > INT_MAX) return 0;
  }
  return static_cast<int>(r);
}
