// Cable tool: chord force of the parabolic cable from the cubic of its length
// condition, the improvement along the curve, the report and the curve points.
#include "tools/Seil.h"

#include <algorithm>
#include <cmath>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Nullstellen.h"

namespace {
constexpr double Pi = 3.14159265358979323846;
}

Seil_Eingabe Seil_Startwerte() {
  Seil_Eingabe e;
  e.EA = 50000;
  e.Lx = 50;
  e.al = 30;
  e.qx = 1;
  e.Lo = e.Lx / std::cos(e.al * Pi / 180) * 1.005;
  return e;
}

Seil_Ergebnis Seil_berechnen(const Seil_Eingabe &e) {
  Seil_Ergebnis r;
  const double Lo = e.Lo, EA = e.EA, Lx = e.Lx, q = e.qx, eT = e.epsT * 1e-5;
  if (!(Lo > 0) || !(EA > 0) || !(Lx > 0) || !std::isfinite(Lo + EA + Lx + q + eT + e.al)) {
    r.Fehler = "Lo, EA und Lx müssen größer als 0 sein.";
    r.Bericht = r.Fehler + "\n";
    return r;
  }
  if (!(std::fabs(e.al) < 89.9)) {
    r.Fehler = "Der Neigungswinkel al muss zwischen -89.9° und 89.9° liegen.";
    r.Bericht = r.Fehler + "\n";
    return r;
  }
  const double c = std::cos(e.al * Pi / 180), s = std::sin(e.al * Pi / 180), t = s / c;
  const double Lw = Lx / c;

  const double D = EA / (2 * Lo) * Lx * c * (q * Lx) * (q * Lx) / 12;
  const double b3 = (1 - (Lw / Lo - eT)) * EA;
  double x1 = 0, x2, x3, y2, y3;
  Kubische_Gleichung_loesen(1, b3, 0, -D, &x1, &x2, &x3, &y2, &y3);
  // Without load the cubic's largest root is the straight cable's force, or 0 for a
  // slack one; taken exactly, as roundoff would leave a tiny force on a slack cable.
  // Cardano loses digits when EA is large against S: a few Newton steps restore them.
  for (int i = 0; i < 4 && D != 0 && x1 > 0; ++i) {
    const double df = 3 * x1 * x1 + 2 * b3 * x1;
    if (!(df > 0)) break;
    x1 -= (x1 * x1 * x1 + b3 * x1 * x1 - D) / df;
  }
  r.S = D != 0 ? x1 : std::max(0.0, EA * (Lw / Lo - 1 - eT));
  r.gespannt = r.S > 0 && std::isfinite(r.S);
  if (!r.gespannt) r.S = 0;
  const double A = q * Lx / 2;
  auto Kraefte = [&](double S, double &maxS, double &u, double &f) {
    maxS = std::sqrt(S * S * c * c + (std::fabs(s) * S + A) * (std::fabs(s) * S + A));
    u = r.gespannt ? q * Lx * Lx / 8 / S : 0;
    f = u / c;
  };
  Kraefte(r.S, r.maxS, r.u, r.f);
  r.Ls = Lo * (1 + r.S / EA + eT);

  std::string &b = r.Bericht;
  b += "Seil: \n-----\n";
  b += Text_formatiert("Lo   = %-9.3f Spannungslose Seillänge\n", Lo);
  b += Text_formatiert("EA   = %-9.1f Dehnsteifigkeit\n", EA);
  b += Text_formatiert("Lx   = %-9.1f Systemlänge\n", Lx);
  b += Text_formatiert("al°  = %-9.1f Neigungswinkel des Seiles\n", e.al);
  b += Text_formatiert("qx   = %-9.1f Gleichlast _|_ Lx\n", q);
  b += Text_formatiert("epsT = % 6.2fE-5 Temp.-Dehnung\n\n", e.epsT);
  auto Kraftzeilen = [&](double S, double maxS, double u, double f) {
    b += Text_formatiert("S    = %-9.3f Seilhaltekr. || zur Achse Lw\n", S);
    b += Text_formatiert("maxS = %-9.3f Seilkraft am ob. Lager\n", maxS);
    if (e.al != 0) b += Text_formatiert("u    = %-9.3f Durchhang senkr. zu Lw\n", u);
    b += Text_formatiert("f    = %-9.3f Durchhang senkr. zu Lx\n", f);
  };
  if (!r.gespannt) {
    // No load and not shorter than its chord: the cable hangs straight without force.
    b += "Gerades Seil ohne Last: \n------------------------------------------- \n";
    b += Text_formatiert("S    = %-9.3f Seilkraft\n", r.S);
  } else {
    b += "Näherungslösung mit Parabelform des Seiles: \n------------------------------------------- \n";
    Kraftzeilen(r.S, r.maxS, r.u, r.f);
    b += Text_formatiert("Ls   = %-9.3f Seillänge unter Beanspr.\n\n", r.Ls);
  }

  // Curve, y downward from the left support.
  r.x.assign(102, 0.0);
  r.y.assign(102, 0.0);
  const double dx = Lx / 100;
  r.ymin = Lw;
  r.ymax = -Lw;
  for (int k = 1; k <= 101; ++k) {
    const double x = (k - 1) * dx;
    r.x[k] = x;
    r.y[k] = -(t * x - (r.gespannt ? q * x * (Lx - x) / 2 / r.S / c : 0));
    r.ymin = std::min(r.ymin, r.y[k]);
    r.ymax = std::max(r.ymax, r.y[k]);
    if (k > 1) r.Lp += std::hypot(r.x[k] - r.x[k - 1], r.y[k] - r.y[k - 1]);
  }
  if (!r.gespannt) return r;

  double S = r.S;
  const double dxi = Lx / 1000;
  for (int Runde = 0; Runde < 10; ++Runde) {
    const double H = S * c;
    double I2 = 0;
    for (int i = 0; i < 1000; ++i) {
      const double xi = (i + 0.5) * dxi;
      const double V = (1 - 2 * xi / Lx) * A;
      const double y1 = t - V / H;
      I2 += (1 + y1 * y1) * dxi;
    }
    const double S_neu = (r.Lp - (1 + eT) * Lo) * EA / c / I2;
    S = (S + S_neu) / 2;
  }
  if (!(S > 0) || !std::isfinite(S)) {
    b += "Iterative Verbesserung: keine Lösung\n";
    return r;
  }
  r.S2 = S;
  Kraefte(S, r.maxS2, r.u2, r.f2);
  b += "Iterative Verbesserung: \n------------------------------------------- \n";
  Kraftzeilen(r.S2, r.maxS2, r.u2, r.f2);
  b += Text_formatiert("Ls   = %-9.3f Seillänge unter Beanspr.\n", r.Lp);
  return r;
}
