// Root of a formula text of the formula language, f(x) = 0 (equation tool).
#pragma once
#include <optional>
#include <string>

// Root of the formula in x between x1 and x2 by Nullstelle_suchen (Nullstellen.h);
// the derivative is the central difference with the step xacc. Bogenmass selects
// radians for the angle functions. A faulty formula, an interval without a sign
// change or no convergence is reported and gives no value, so that no caller can take
// a failure for a root. The last argument is not used.
std::optional<double> rtsafe(const std::string &Formel, char Bogenmass, int max_iter, double xacc, double x1,
                             double x2, double *frei);
// Value of the formula of the search in hand at x.
double Formel_auswerten_x(double x);
// f = value at x, df = (value at x + h - value at x - h) / (2h).
void Funktionswert_Ableitung(double h, double x, double *f, double *df);
