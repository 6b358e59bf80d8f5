// Load trains in the load pictures.
#include "pictures/Lastzuege.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/Auswertestand.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Linien.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "pictures/Perspektive.h"
#include "pictures/Stablasten.h"

namespace {

struct Zug {
  std::vector<double> Wert, x;  // loads and their positions
  std::vector<int> Staebe;      // members of the ranges, in order
};

bool Stab_da(int m, const std::vector<double> &V) {
  if (m < 1 || m > nStab || m > nStabAngelegt || m >= static_cast<int>(V.size()) || !StabKnotLi || !xKnot)
    return false;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  return a >= 1 && e >= 1 && a <= nKnot && e <= nKnot && (!StabGeaendert || StabGeaendert[m]);
}

// Loads, positions and members of a train line; false for a count that does not fit the
// tokens. Ohne_Bereich: all members when the line names none.
bool Zug_lesen(const Lastbildzeile &z, const std::vector<double> &V, bool Ohne_Bereich, Zug &Z) {
  const int n = static_cast<int>(z.w[2]);
  if (n < 1 || 2 * n + 2 > z.n || z.n > Tok_Anzahl_max) return false;
  double x = 0;
  for (int i = 1; i <= n; ++i) {
    x = i == 1 ? z.w[4] : x + z.w[2 * i + 2];
    Z.Wert.push_back(z.w[2 * i + 1]);
    Z.x.push_back(x);
  }
  if (z.n == 2 * n + 2) {
    if (!Ohne_Bereich) return true;
    for (int m = 1; m <= nStab; ++m)
      if (Stab_da(m, V)) Z.Staebe.push_back(m);
    return true;
  }
  for (int r = 2 * n + 3; r <= z.n; ++r)
    for (long long m = z.Bereich[r][0]; m <= z.Bereich[r][1]; m += z.Bereich[r][2])
      if (Stab_da(static_cast<int>(m), V)) Z.Staebe.push_back(static_cast<int>(m));
  return true;
}

// With generated load cases a member's train load shows in case 1, its own case and the later ones.
bool LFGP_erlaubt(int m) {
  return !(bLFGP && Ergebnisse_vorhanden && Lastbild_Fall != 1 && Lastbild_Fall != m + 1 &&
           Lastbild_Fall < nStab + 2);
}

double x1_(int m) { return xKnot[StabKnotLi[m]]; }
double x2_(int m) { return xKnot[StabKnotRe[m]]; }
double y1_(int m) { return yKnot[StabKnotLi[m]]; }
double y2_(int m) { return yKnot[StabKnotRe[m]]; }

// Each piece of a segment of the train over a member of its ranges (along x, or along y
// with In_y), with the values interpolated at its ends lo and hi; a and b the member's
// end coordinates along that axis. Stufen: constant values per segment.
template <class G>
void Abschnitte_gehen(const Zug &Z, bool In_y, bool Stufen, G zeichnen) {
  for (std::size_t s = 0; s + 1 < Z.Wert.size(); ++s) {
    const double xs = Z.x[s], xe = Z.x[s + 1];
    const double qs = Z.Wert[s], qe = Stufen ? Z.Wert[s] : Z.Wert[s + 1];
    if (!(xe > xs)) continue;
    for (int m : Z.Staebe) {
      const double a = In_y ? y1_(m) : x1_(m), b = In_y ? y2_(m) : x2_(m);
      if (a == b || !LFGP_erlaubt(m)) continue;
      const double lo_m = std::min(a, b), hi_m = std::max(a, b);
      if (!(xs < hi_m && lo_m < xe)) continue;
      const double lo = std::max(lo_m, xs), hi = std::min(hi_m, xe);
      zeichnen(m, a, b, lo, hi, qs + (qe - qs) * (lo - xs) / (xe - xs),
               qs + (qe - qs) * (hi - xs) / (xe - xs));
    }
  }
}

std::string Text(double v) {
  std::string t;
  Zahl_formatieren(0, v, t);
  return t;
}

}  // namespace

int Lastzug_zeichnen(Zeichenflaeche &dc, int F, const Lastbildzeile &z, std::vector<double> &V) {
  Zug Z;
  if (!Zug_lesen(z, V, true, Z)) return 1;
  const bool Abstand = z.Text.find("ABSTAND") != std::string::npos;
  // The largest wheel gets the full arrow: the picture's reference, not the model's.
  for (double P : Z.Wert) Lastbild_maxEinzellast = std::max(Lastbild_maxEinzellast, std::fabs(P));
  const bool Job6 = job_Berechnung == Job_Einflusslinien;
  const double y_ref = (Job6 ? -0.8 : -1.0) * Pfeil_Abstand;
  for (int m : Z.Staebe) {
    const bool vorher = V[m] > 0;
    V[m] = y_ref - std::max(y1_(m), y2_(m)) + (vorher ? Pfeil_Abstand / 2 : 0);
  }
  Farbe_aktuell = Lastzug2_zeichnen ? Farbe_Blau : Farbe_Rot;
  const std::size_t n = Z.Wert.size();
  // Loads of the first of two trains; the second starts after them. Only the travel over
  // an influence line joins two trains into one line.
  const std::size_t n1 =
      Job6 && Lastzug1_Anzahl > 0 && static_cast<std::size_t>(Lastzug1_Anzahl) < n ? Lastzug1_Anzahl : 0;
  for (std::size_t i = 0; i < n; ++i) {
    double P = Z.Wert[i];
    const double xi = Z.x[i];
    for (int m : Z.Staebe) {
      const double a = x1_(m), b = x2_(m);
      if (a == b || xi < std::min(a, b) - 0.001 || xi > std::max(a, b) + 0.001 || !LFGP_erlaubt(m)) continue;
      V[m] = y_ref;
      if (P != 0) Vertikallast_zeichnen(dc, F, m, P, 0, std::fabs(xi - a), 0, m, V);
      P = 0;  // each wheel once
      if (Job6 || Abstand) {
        const double r = (Lastzug_Animation ? 15.0 : 1.5) / (Lastbild_Skala > 0 ? Lastbild_Skala : 1.0);
        // The trains at the largest influence value stand out in blue.
        const Farbwert f = Lastzug2_zeichnen ? Farbe_Blau : Farbe_aktuell;
        Kreis_offen_zeichnen(dc, F, 0.3, f, xi - Lastbild_xmin, -Lastbild_ymin, r);
        // The line runs from its train's first wheel on to the next one; the last
        // wheel of each train ends it.
        const double Beginn = n1 > 0 && i >= n1 ? Z.x[n1] : Z.x.front();
        const double Ende = i + 1 == n || i + 1 == n1 ? xi : Z.x[i + 1];
        Linie_zeichnen(dc, F, Linie_voll, Schrift_Faktor[1], f, Beginn - Lastbild_xmin, 0.2 - Lastbild_ymin,
                       Ende - Lastbild_xmin, 0.2 - Lastbild_ymin);
      }
    }
  }
  return 1;
}

int Lastzug_vertikal_zeichnen(Zeichenflaeche &dc, int F, const Lastbildzeile &z, std::vector<double> &V) {
  Zug Z;
  if (!Zug_lesen(z, V, false, Z) || Z.Staebe.empty()) return 1;
  const bool Stufen = z.Text.find("PB") != std::string::npos;
  double y_ref = -1e99;
  for (int m : Z.Staebe) y_ref = std::max({y_ref, y1_(m) + V[m], y2_(m) + V[m]});
  y_ref += Pfeil_Abstand;
  for (int m : Z.Staebe) {
    const bool vorher = V[m] > 0;
    V[m] = y_ref - std::max(y1_(m), y2_(m)) + (vorher ? Pfeil_Abstand / 2 : 0);
  }
  Abschnitte_gehen(Z, false, Stufen,
                   [&](int m, double a, double b, double lo, double hi, double q_lo, double q_hi) {
                     if (a > b)
                       Vertikallast_zeichnen(dc, F, m, q_hi, q_lo, a - hi, hi - lo, -3, V);
                     else
                       Vertikallast_zeichnen(dc, F, m, q_lo, q_hi, lo - a, hi - lo, -3, V);
                   });
  return 1;
}

int Lastzug_horizontal_zeichnen(Zeichenflaeche &dc, int F, const Lastbildzeile &z, std::vector<double> &V) {
  Zug Z;
  if (!Zug_lesen(z, V, false, Z) || Z.Staebe.empty()) return 1;
  double x_ref = 1e99;
  for (int m : Z.Staebe) x_ref = std::min({x_ref, x1_(m) - V[m], x2_(m) - V[m]});
  x_ref -= Pfeil_Abstand;
  Abschnitte_gehen(Z, true, false, [&](int, double, double, double lo, double hi, double q_lo, double q_hi) {
    Lastzugpfeil_zeichnen(dc, F, q_lo, q_hi, x_ref, lo, hi - lo);
  });
  return 1;
}

int Lastzugpfeil_zeichnen(Zeichenflaeche &dc, int F, double q1, double q2, double x, double y0,
                          double Laenge) {
  if (std::fabs(q1) + std::fabs(q2) == 0) return 0;
  const double la = Pfeillaenge_bestimmen(Pfeil_Abstand, q1, Lastbild_maxStreckenlast, 0.1);
  const double lb = Pfeillaenge_bestimmen(Pfeil_Abstand, q2, Lastbild_maxStreckenlast, 0.1);
  const double X0 = x - Lastbild_xmin, Y0 = y0 - Lastbild_ymin, Y3 = Y0 + Laenge;
  const double w = Schrift_Faktor[0];
  if (Laenge > 0) {
    const double X[4] = {X0, X0 + la, X0 + lb, X0}, Y[4] = {Y0, Y0, Y3, Y3}, Null[4] = {0, 0, 0, 0};
    Linienzug_nach_Vorzeichen(dc, F, Linie_voll, w, Farbe_Rot, 3, X, Y, 0, Null);
    Linie_zeichnen(dc, F, Linie_voll, w, Farbe_Rot, X0, Y0, X0, Y3);
  }
  const double S = Lastbild_Skala;
  auto Ende = [&](double q, double l, double y, int Zeichen) {
    if (std::fabs(q) <= 1e-6) return;
    Lastfarbe_setzen(q);
    const double L = l * S;
    Kraftpfeil_zeichnen(dc, F, 0, w, Farbe_aktuell, X0 + l / 2, y, q > 0 ? L : -L, std::fabs(L) / 3,
                        q > 0 ? 0.0 : M_PI);
    Text_mit_Hinweislinie(dc, F, X0 + l, y, Text(q), Schrift_Hoehe, Schriftart, q > 0 ? -1 : 1, Zeichen);
  };
  Ende(q1, la, Y0, 1);
  if (q2 != q1) Ende(q2, lb, Y3, -1);
  return 1;
}
