// Scalar numerics: real roots of quadratic and cubic equations, a Newton root
// search safeguarded by bisection, fourth-order Runge-Kutta integration and a
// few closed formulas (Duhamel integral, product integral, binomial coefficient).
#pragma once
#include <functional>

// Real roots of a x^2 + b x + c = 0 (a may be 0): their number 0, 1 or 2.
int Quadratische_Gleichung_loesen(double a, double b, double c, double *x1, double *x2);
// Roots of a x^3 + b x^2 + c x + d = 0 by Cardano: 1 with the real root in x1
// and the complex pair x2 +- i im2 (x3 = x2, im3 = -im2), or a triple root;
// 3 with three real roots, x1 the largest. 0 (nothing written) for a = 0.
int Kubische_Gleichung_loesen(double a, double b, double c, double d, double *x1, double *x2, double *x3,
                              double *im2, double *im3);
// Real cube root with the sign of x.
double Kubikwurzel(double x);

// Value f and derivative df of a function at x.
using Funktion_mit_Ableitung = std::function<void(double x, double &f, double &df)>;
// The value and its central difference (f(x + h) - f(x - h)) / (2h).
Funktion_mit_Ableitung Zentrale_Differenz(std::function<double(double)> f, double h);

// The result of a root search that found no root.
constexpr double Nullstelle_nicht_gefunden = 1e99;

// Root of f between x1 and x2 (-100..100 when they are equal; either order) by
// Newton steps safeguarded by bisection. max_iter < 1 means 100, xacc <= 0 means
// 1e-6. Returns 1 with the root in x. Without a sign change of f over the
// interval ("kein Vorzeichenwechsel") or without convergence in max_iter steps
// ("keine Konvergenz") it reports and returns 0 with x = Nullstelle_nicht_gefunden.
int Nullstelle_suchen(const Funktion_mit_Ableitung &f, int max_iter, double xacc, double x1, double x2,
                      double &x);

// Runge-Kutta of fourth order. Tables are one-based vectors that hold entries
// 1..Platz; entry 1 is the start, n = (tEnd - t0)/h truncated steps follow and
// *Anzahl becomes n + 1. h = 0 computes nothing. More entries than Platz are
// refused with a message. Returns 1, or 0 when nothing was computed.
using RK_Funktion1 = std::function<double(double t, double y)>;
using RK_Funktion2 = std::function<double(double t, double y, double u)>;
using RK_Funktion4 = std::function<double(double t, double y1, double u1, double y2, double u2)>;

// y' = f(t, y); the last step ends exactly at tEnd.
int RungeKutta_erste_Ordnung(double t0, double tEnd, double h, const RK_Funktion1 &f, double y0, int *Anzahl,
                             double *t, double *y, int Platz);
// y'' = f(t, y, y'): stores t, y, u = y' and a = y'' per entry; the last step
// ends exactly at tEnd. The argument frei is not used.
int RungeKutta1(double t0, double tEnd, double h, const RK_Funktion2 &f, double y0, double u0, double frei,
                int *Anzahl, double *t, double *y, double *u, double *a, int Platz);
// y1'' = f1(t, y1, u1, y2, u2), y2'' = f2(...), stepped together with h throughout.
int RungeKutta2(double t0, double tEnd, double h, const RK_Funktion4 &f1, const RK_Funktion4 &f2, double y1_0,
                double u1_0, double y2_0, double u2_0, int *Anzahl, double *t, double *y1, double *u1,
                double *a1, double *y2, double *u2, double *a2, int Platz);

// Undamped response at time t with the circular frequency w: mode 0 for the load
// c sin(d tau), mode 1 for a rectangular pulse of height c and duration d;
// 0 for another mode, t < 0.001 in mode 0 or d <= 0 in mode 1.
double Duhamel_Integral(int Modus, double w, double c, double d, double t);
// Code 44: integral over L of the product of the linear functions a..b and c..d; else 0.
double Produktintegral_berechnen(int Code, double a, double b, double c, double d, double L);
// n over k; 0 when n or k is negative, k > n or the value exceeds an int.
int Binomialkoeffizient_ganzzahlig(int n, int k);
