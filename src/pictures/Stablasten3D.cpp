// Member-load blocks of the 3D frame in the load pictures.
#include "pictures/Stablasten3D.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/Rahmen3D.h"
#include "drawing/Beschriftung.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"

namespace {

// Turns one member load of the spatial frame into four spatial corners, projects them and draws
// the outline, arrows and values. The three public routines differ in the Achsen value they hand
// to Block, which does the work: it picks the drawing lengths, raises the member's entry in
// Versatz, builds two base and two top corners and passes them through Bild. Versatz is carried
// from call to call, so local and global blocks of one member stack outwards in the order they are
// drawn. Scale, origin and reference loads come from the Lastbild globals.
enum class Achsen { lokal, global, projiziert };

struct Punkt3 {
  double x, y, z;
};

// Checks the member and its end nodes against the counts and the allocated sizes, because Knoten
// indexes the coordinate tables unchecked.
bool Stab_da(int m) {
  if (m < 1 || m > nStab || m > nStabAngelegt || !StabKnotLi || !StabKnotRe || !zKnot) return false;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  return a >= 1 && e >= 1 && a <= nKnot && e <= nKnot && a <= nKnotAngelegt && e <= nKnotAngelegt;
}

Punkt3 Knoten(int k) { return {xKnot[k], yKnot[k], zKnot[k]}; }

// Start node plus a vector in the member's local axes.
Punkt3 Lokal(int m, const Punkt3 &A, double u, double v, double w) {
  const double l[3] = {u, v, w};
  double g[3] = {0, 0, 0};
  Vektor_transformieren(m, 0, 0, l, g);
  return {A.x + g[0], A.y + g[1], A.z + g[2]};
}

void Bild(const Punkt3 &p, double &u, double &v) {
  u = v = 0;
  Punkt_projizieren(p.x, p.y, p.z, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                    Projektion_zentral, u, v);
  u -= Lastbild_xmin, v -= Lastbild_ymin;
}

std::string Text(double v) { return Zahltext(0, v); }
// Zero counts as positive. Beschriften passes the sign both ways: q = 5 gives the pair -1, 1 and q
// = -5 the pair 1, -1, so the preferred side changes with the sign of the load.
int Seite(double v) { return v < 0 ? -1 : 1; }

// The value of an arrow or block at its middle, at the first free place about it, after
// the arrow: drawn later, the arrow would run through it.
void Beschriften(Zeichenflaeche &dc, int F, double x, double y, double q) {
  Wert_platziert_schreiben(dc, F, x, y, Text(q), false, Seite(-q), Seite(q), Schrift_Hoehe, Schriftart);
}

// The head takes a third of the length. Without a head even a moment falls through to the single
// arrow, with head length 0.
void Pfeil(Zeichenflaeche &dc, int F, bool Doppel, bool Kopf, double x, double y, double L, double phi) {
  if (Doppel && Kopf)
    Doppelpfeil_zeichnen(dc, F, 0, Schrift_Faktor[0], Farbe_aktuell, x, y, L, L / 3, phi);
  else
    Kraftpfeil_zeichnen(dc, F, 0, Schrift_Faktor[0], Farbe_aktuell, x, y, L, Kopf ? L / 3 : 0.0, phi);
}

// Corners run round the block: start base, end base, end top, start top. Repeating corner 0 closes
// the outline, and the top corner above base i is 3 - i.
int Block(Zeichenflaeche &dc, int F, int m, double q1, double q2, double a, double c, int e,
          std::vector<double> &Versatz, int d, Achsen Art) {
  if (std::fabs(q1) + std::fabs(q2) <= 1e-9 || !Stab_da(m)) return 0;
  if (m >= static_cast<int>(Versatz.size())) return 0;
  const Punkt3 A = Knoten(StabKnotLi[m]), E = Knoten(StabKnotRe[m]);
  const double dx = E.x - A.x, dy = E.y - A.y, dz = E.z - A.z;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  if (Art == Achsen::projiziert && L < 1e-6) return 0;
  const int s = d < 0 ? -1 : 1;
  const int D = std::abs(d);
  if (D < 1 || D > 6) return 0;
  const int Achse = (D - 1) % 3;  // global axis of the global routines
  const bool Seite_y = D == 2 || D == 5;
  // Drawing lengths.
  double la, lb;
  if (c != 0) {
    la = Pfeillaenge_bestimmen(Pfeil_Abstand, q1, Lastbild_maxStreckenlast, 0.1);
    lb = Pfeillaenge_bestimmen(Pfeil_Abstand, q2, Lastbild_maxStreckenlast, 0.1);
  } else {
    // A point load takes both lengths from q1, so with a equal to xe the block shrinks to a single
    // line from top to base.
    const double f = Art == Achsen::projiziert ? 2.0 : 2.5;
    la = lb = Pfeillaenge_bestimmen(f * Pfeil_Abstand, q1, Lastbild_maxEinzellast, 0.4);
  }
  // The gap is added before o is read below, so this load already stands clear of the previous
  // one. With Pfeil_Abstand 10 a distributed load with a negative value moves out by 14, a
  // positive one by 10, a point load by 5. Codes -1 and -2 add nothing and stay level with the
  // piece of code 0.
  if (e >= 0) Versatz[m] += c != 0 ? (q1 < 0 || q2 < 0 ? 1.4 : 1.0) * Pfeil_Abstand : Pfeil_Abstand / 2;
  const double xe = std::min(a + c, L);
  const double o = Art == Achsen::projiziert ? 0.0 : Versatz[m];
  Punkt3 P[4];  // B0, B1, T1, T0
  if (Art == Achsen::projiziert) {
    // Length of the member's projection normal to the load axis; near zero the member runs
    // parallel to the axis and the distances are measured along it instead.
    const double l = Achse == 0 ? std::hypot(dy, dz) : Achse == 1 ? std::hypot(dx, dz) : std::hypot(dx, dy);
    double A0[3] = {A.x, A.y, A.z}, A1[3] = {A.x, A.y, A.z};
    if (l < 1e-6) {
      A0[Achse] += a;
      A1[Achse] += std::min(a + c, L);
    } else {
      const double t0 = a, t1 = a + c > L ? l : a + c;
      // Dividing by the projected length keeps the points on the member while t counts projected
      // metres. For a member (3, 0, 4) and axis z, l is 3 and r is (1, 0, 4/3), so a = 1, c = 1
      // gives z = 4/3 and 8/3; both are then lifted to 8/3.
      const double r[3] = {dx / l, dy / l, dz / l};
      for (int i = 0; i < 3; ++i) A0[i] += t0 * r[i], A1[i] += t1 * r[i];
      A0[Achse] = A1[Achse] = std::max(A0[Achse], A1[Achse]);
    }
    P[0] = {A0[0], A0[1], A0[2]}, P[1] = {A1[0], A1[1], A1[2]};
  } else {
    // Loads along or about the member axis (D 1 and 4) are also placed on the local z side, as
    // they have no transverse direction of their own.
    P[0] = Lokal(m, A, a, Seite_y ? -o : 0, Seite_y ? 0 : -o);
    P[1] = Lokal(m, A, xe, Seite_y ? -o : 0, Seite_y ? 0 : -o);
  }
  if (Art == Achsen::lokal) {
    P[2] = Lokal(m, A, xe, Seite_y ? -(o + lb) : 0, Seite_y ? 0 : -(o + lb));
    P[3] = Lokal(m, A, a, Seite_y ? -(o + la) : 0, Seite_y ? 0 : -(o + la));
  } else {
    double g[3] = {0, 0, 0};
    g[Achse] = 1;
    P[2] = {P[1].x - lb * g[0], P[1].y - lb * g[1], P[1].z - lb * g[2]};
    P[3] = {P[0].x - la * g[0], P[0].y - la * g[1], P[0].z - la * g[2]};
  }
  double X[5], Y[5];
  for (int i = 0; i < 4; ++i) Bild(P[i], X[i], Y[i]);
  X[4] = X[0], Y[4] = Y[0];
  if (c != 0 && std::hypot(X[1] - X[0], Y[1] - Y[0]) < 1e-6) return 0;
  // Adds the block height after the corners are fixed, so it affects the next load and not this
  // one. Codes 0 and below skip it, which keeps the pieces of a polygonal load at one offset.
  if (e > 0) {
    double h = la > 0 ? la : 0;
    if (lb > la) h = lb;
    Versatz[m] += c != 0 ? h : h / 2;
  }
  if (c > 0) {
    const double Null[5] = {0, 0, 0, 0, 0};
    Linienzug_nach_Vorzeichen(dc, F, Linie_voll, Schrift_Faktor[0], Farbe_Rot, 4, X, Y, 0, Null);
  }
  if (e == 0 || e == -2) return 1;
  Lastfarbe_setzen(q1);
  const bool Doppel = D >= 4;
  // Direction of an arrow from top point t to base point b (or along the member axis).
  auto Richtung = [&](int t, int b, double q) {
    if (Art == Achsen::lokal && (D == 1 || D == 4)) {
      double u0 = X[0], v0 = Y[0], u1 = X[1], v1 = Y[1];
      // A point load has coinciding base corners, which give no direction, so the projected member
      // ends are used.
      if (c == 0) Bild(A, u0, v0), Bild(E, u1, v1);
      const double phi = std::atan2(v1 - v0, u1 - u0);
      return q < 0 ? phi + M_PI : phi;
    }
    return std::atan2(Y[b] - Y[t], X[b] - X[t]);
  };
  const bool ein_Pfeil = Art == Achsen::projiziert ? q1 == q2 : q1 == q2 || c == 0;
  if (ein_Pfeil) {
    const double Tx = (X[2] + X[3]) / 2, Ty = (Y[2] + Y[3]) / 2, Bx = (X[0] + X[1]) / 2,
                 By = (Y[0] + Y[1]) / 2;
    const double Mx = (Tx + Bx) / 2, My = (Ty + By) / 2;
    const double Laenge = std::hypot(Bx - Tx, By - Ty) * Lastbild_Skala;
    const double phi =
        Art == Achsen::lokal && (D == 1 || D == 4) ? Richtung(0, 0, q1) : std::atan2(By - Ty, Bx - Tx);
    if (Art == Achsen::lokal && s <= 0)  // imposed strains: a line without head, never turned
      Pfeil(dc, F, false, false, Mx, My, Laenge,
            D == 1 || D == 4 ? Richtung(0, 0, 1.0) : std::atan2(By - Ty, Bx - Tx));
    else
      Pfeil(dc, F, Doppel, true, Mx, My, Laenge, phi);
    Beschriften(dc, F, Mx, My, q1);
    return 1;
  }
  for (int i = 0; i <= 1; ++i) {
    const double q = i == 0 ? q1 : q2;
    if (i == 1) Lastfarbe_setzen(q2);
    // Pairs base 0 with top 3 and base 1 with top 2. An end without visible length gets neither
    // arrow nor value.
    const int t = 3 - i;
    const double Laenge = std::hypot(X[i] - X[t], Y[i] - Y[t]) * Lastbild_Skala;
    if (!(Laenge > 1e-9)) continue;
    const double Mx = (X[i] + X[t]) / 2, My = (Y[i] + Y[t]) / 2;
    // Unequal global loads and those with d < 0 show their end values without arrows.
    if (Art != Achsen::global && s > 0) Pfeil(dc, F, Doppel, true, Mx, My, Laenge, Richtung(t, i, q));
    Beschriften(dc, F, Mx, My, q);
  }
  return 1;
}

}  // namespace

int Stablast3D_lokal_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a,
                              double c, int e, std::vector<double> &Versatz, int d) {
  return Block(dc, Fenster, m, q1, q2, a, c, e, Versatz, d, Achsen::lokal);
}

int Stablast3D_global_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a,
                               double c, int e, std::vector<double> &Versatz, int d) {
  // Drops the sign, so codes -1 to -6 reach Block as 1 to 6.
  return Block(dc, Fenster, m, q1, q2, a, c, e, Versatz, std::abs(d), Achsen::global);
}

int Stablast3D_projiziert_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a,
                                   double c, int e, std::vector<double> &Versatz, int d) {
  return Block(dc, Fenster, m, q1, q2, a, c, e, Versatz, d, Achsen::projiziert);
}
