// Member-load blocks and node loads of the plane load pictures.
#include "pictures/Stablasten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "drawing/Beschriftung.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Linien.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Knotentabelle.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"

namespace {

// Draws loads as blocks, arrows and moment arcs with their values, on members and on nodes. The
// four member routines hand over to Block, which finds the drawing lengths, opens a layer, places
// the base line and the corners, and then draws outline, arrows and values. Versatz carries the
// stacking from call to call, indexed by member number for blocks and by node number for node
// loads, so the order of the calls decides which load lies further out. Scales and picture limits
// are read from the load-picture state and must be set beforehand.
constexpr double Grad = M_PI / 180;

enum class Blockart { Stab, Vertikal, Horizontal, Wind };

struct P2 {
  double x = 0, y = 0;
};
P2 Mitte(P2 a, P2 b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Checks the member number against the model, the allocated tables and the offset vector, then
// both end nodes, so that callers may index the tables without further tests. Groesse is the
// vector size, hence m must stay below it.
bool Stab_da(int m, int Groesse) {
  if (m < 1 || m > nStab || m > nStabAngelegt || m >= Groesse || !StabKnotLi || !StabKnotRe || !xKnot ||
      !yKnot)
    return false;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  return a >= 1 && e >= 1 && a <= nKnot && e <= nKnot && a <= nKnotAngelegt && e <= nKnotAngelegt;
}

std::string Text(double v) { return Zahltext(0, v); }
// Zero counts as the positive side, so a label gets a side even for a zero value.
int Seite(double v) { return v < 0 ? -1 : 1; }

// The label takes the first free place about its point, clear of the block's lines.
void Beschriften(Zeichenflaeche &dc, int F, P2 p, const std::string &t, double a, double b) {
  Wert_platziert_schreiben(dc, F, p.x, p.y, t, false, Seite(a), Seite(b), Schrift_Hoehe, Schriftart);
}

void Pfeil(Zeichenflaeche &dc, int F, bool Doppel, double w, P2 p, double L, double psi) {
  if (Doppel)
    Doppelpfeil_zeichnen(dc, F, 0, w, Farbe_aktuell, p.x, p.y, L, L / 3, psi);
  else
    Kraftpfeil_zeichnen(dc, F, 0, w, Farbe_aktuell, p.x, p.y, L, L / 3, psi);
}

// Free room [m] from member m along the unit normal (nx, ny) to the nearest member parallel
// to it that lies beside it on that side; 1e30 where none does. A load block higher than
// part of it would stand at that member.
double Raum_bis_Nachbar(int m, int Groesse, double nx, double ny) {
  const P2 A{xKnot[StabKnotLi[m]], yKnot[StabKnotLi[m]]}, E{xKnot[StabKnotRe[m]], yKnot[StabKnotRe[m]]};
  const double L = std::hypot(E.x - A.x, E.y - A.y);
  // A member without length has no direction to compare with, so it counts as having no neighbour.
  if (L < 1e-9) return 1e30;
  const double ux = (E.x - A.x) / L, uy = (E.y - A.y) / L;
  double Raum = 1e30;
  for (int k = 1; k <= nStab && k < Groesse; ++k) {
    if (k == m || !Stab_da(k, Groesse)) continue;
    const P2 B{xKnot[StabKnotLi[k]], yKnot[StabKnotLi[k]]}, C{xKnot[StabKnotRe[k]], yKnot[StabKnotRe[k]]};
    const double Lk = std::hypot(C.x - B.x, C.y - B.y);
    // The cross product divided by Lk is the sine of the angle between the members; 0.02 lets
    // about 1.1 degrees pass as parallel.
    if (Lk < 1e-9 || std::fabs(ux * (C.y - B.y) - uy * (C.x - B.x)) > 0.02 * Lk) continue;
    const double d = (B.x - A.x) * nx + (B.y - A.y) * ny;
    const double t1 = (B.x - A.x) * ux + (B.y - A.y) * uy, t2 = (C.x - A.x) * ux + (C.y - A.y) * uy;
    // The neighbour must lie on the side of the normal and overlap in length. For a member from 0
    // to 6, one from -3 to 2 overlaps by 2 and counts, while one from 6 to 9 continuing the line
    // overlaps by 0 and does not.
    if (d > 1e-6 * L && std::min(std::max(t1, t2), L) - std::max(std::min(t1, t2), 0.0) > 1e-6 * L)
      Raum = std::min(Raum, d);
  }
  return Raum;
}

// The frame the four member routines share; t the direction code of Stablast_zeichnen,
// the wind direction of Windlast_zeichnen.
int Block(Zeichenflaeche &dc, int F, Blockart Art, int m, double q1, double q2, double a, double c, int e,
          std::vector<double> &Versatz, int t) {
  // The offset vector is indexed by member number, so its size takes part in the check before any
  // table is read.
  if (!Stab_da(m, static_cast<int>(Versatz.size()))) return 0;
  const bool Stab = Art == Blockart::Stab, Wind = Art == Blockart::Wind;
  const bool VH = Art == Blockart::Vertikal || Art == Blockart::Horizontal;
  if (VH && std::fabs(q1) + std::fabs(q2) == 0) return 0;
  // A negligible wind load or an unknown direction returns 1 without drawing and leaves the layer
  // offset alone, whereas a vertical or horizontal load of zero returns 0.
  if (Wind && (std::fabs(q1) < 1e-6 || (t != 1 && t != 2))) return 1;
  const P2 A{xKnot[StabKnotLi[m]], yKnot[StabKnotLi[m]]}, E{xKnot[StabKnotRe[m]], yKnot[StabKnotRe[m]]};
  const double phi = std::atan2(E.y - A.y, E.x - A.x), cs = std::cos(phi), sn = std::sin(phi);
  if (VH && std::hypot(E.x - A.x, E.y - A.y) < 0.001) return 0;
  const double PA0 = Pfeil_Abstand;
  // Drawing lengths.
  double la, lb;
  // The reference value decides what lengths can be compared. Distributed loads are measured
  // against the largest distributed load and single loads against the largest single load, while a
  // single moment on a member refers to its own magnitude.
  if (Wind) {
    la = lb = Pfeillaenge_bestimmen(PA0, q1, std::fabs(Lastbild_maxStreckenlast), 0.2);
  } else if (c != 0) {
    la = Pfeillaenge_bestimmen(PA0, q1, Lastbild_maxStreckenlast, 0.1);
    lb = Pfeillaenge_bestimmen(PA0, q2, Lastbild_maxStreckenlast, 0.1);
  } else if (Stab && t == 3) {
    la = lb = Pfeillaenge_bestimmen(PA0, q1, std::fabs(q1), 0.4);
  } else {
    la = lb = Pfeillaenge_bestimmen(2.5 * PA0, q1, Lastbild_maxEinzellast, 0.4);
  }
  const double p = VH || c != 0 ? Schrift_Faktor[0] : Schrift_Faktor[2];
  // This is a reference into the caller's vector: what is added here remains for the next load on
  // the same member.
  double &o = Versatz[static_cast<std::size_t>(m)];
  // A block over a member with another parallel one close beside it keeps to half the room
  // between them, its gap a sixth of it, so a reader sees which member carries it.
  double PA = Pfeil_Abstand;
  // With 3 m of room the gap is at most 0.5 m and the height at most 1 m, together half the room.
  // Both ends shrink by the same factor, so a trapezoid keeps its shape. Without a neighbour the
  // room is 1e30 and nothing changes.
  if ((Art == Blockart::Vertikal || (Stab && t != 3)) && c != 0) {
    const double Raum =
        Raum_bis_Nachbar(m, static_cast<int>(Versatz.size()), Stab ? -sn : 0.0, Stab ? cs : 1.0);
    const double h = std::max(std::fabs(la), std::fabs(lb));
    PA = std::min(PA, Raum / 6);
    if (h > Raum / 3) la *= Raum / 3 / h, lb *= Raum / 3 / h;
  }
  // Opening a layer.
  if (e >= 0) {
    if (Art == Blockart::Vertikal)
      o += PA;
    else if (Art == Blockart::Horizontal)
      o += c == 0 ? PA / 4 : PA / 2;
    else
      o += c != 0 ? PA : PA / 2;
  }
  // Base line.
  P2 P0, P3;
  if (Stab || Wind) {
    P0 = {A.x + a * cs, A.y + a * sn};
    // A length above 1e98 stands for a load that reaches the end node, whatever a is.
    P3 = c > 1e98 ? E : P2{P0.x + c * cs, P0.y + c * sn};
    const double k = Stab && q1 < 0 && q2 < 0 ? 1.2 : 1.0;
    // A single load has c = 0 and gives a line without direction to shift along, so it stays on
    // the member axis. If the shift fails, the unshifted points remain in use.
    if (c > 0) {
      P2 n0, n3;
      if (Linie_parallel_versetzen(P0.x, P0.y, P3.x, P3.y, -o * k, n0.x, n0.y, n3.x, n3.y)) P0 = n0, P3 = n3;
    }
  } else if (Art == Blockart::Vertikal) {
    // a and c are measured along the horizontal projection from the left node. With A.x = 8, E.x =
    // 2, a = 1 and c = 3 the block runs from x = 7 to x = 4.
    const double s = A.x > E.x ? -1 : 1;
    P0.x = std::fabs(cs) <= 1e-6 ? A.x : A.x + s * a;
    P3.x = c > 1e98 ? E.x : P0.x + s * c;
    // The block normally stands above the higher end so that it clears the member. The later
    // conditions replace this height: a load starting at a > 0 on a member steeper than about 10
    // degrees is set at mid-height.
    double y = std::max(A.y, E.y);
    if (std::fabs(cs) <= 1e-6) y = A.y + a * sn;
    if (a > 0 && std::fabs(sn) > 0.17) y = (A.y + E.y) / 2;
    P0.y = P3.y = y + o;
  } else {
    const double s = A.y > E.y ? -1 : 1;
    P0.y = std::fabs(sn) <= 1e-6 ? A.y : A.y + s * a;
    P3.y = c > 1e98 ? E.y : P0.y + s * c;
    // The right-hand half of the picture gets its horizontal loads on the right.
    const bool rechts = (A.x + E.x) / 2 > (Lastbild_xmax - Lastbild_xmin) / 2;
    // The block starts at the outer end of the member and moves outward with each layer, to the
    // right or to the left. On a horizontal member there is no outer end, so the load position
    // itself is taken.
    double x = rechts ? std::max(A.x, E.x) : std::min(A.x, E.x);
    if (std::fabs(sn) <= 1e-6) x = A.x + a * cs;
    P0.x = P3.x = x + (rechts ? 1 : -1) * (0.5 * PA + o);
  }
  // Closing the layer.
  if (e > 0) {
    // The base line is already fixed, so this advance affects later loads only. A distributed
    // member load with gap 0.4 and height 1 takes the offset from 0 to 0.4 for its base and then
    // to 1.4; the next one starts at 1.8.
    double h = la > 0 ? la : 0;
    if (lb > la) h = lb;
    if (Art == Blockart::Vertikal)
      o += c == 0 ? h / 4 : h / 2;
    else if (Art == Blockart::Horizontal)
      o += c == 0 ? h / 2 : h;
    else
      o += c != 0 ? h : h / 2;
  }
  // Top corners.
  P2 P1, P2_;
  // The corners run P0 base start, P1 top start, P2_ top end, P3 base end. For member loads (-sn,
  // cs) is the unit normal, so a negative length puts the top on the opposite side; wind uses
  // magnitudes and keeps to one side.
  switch (Art) {
    case Blockart::Stab:
      P1 = {P0.x - la * sn, P0.y + la * cs}, P2_ = {P3.x - lb * sn, P3.y + lb * cs};
      break;
    case Blockart::Vertikal:
      P1 = {P0.x, P0.y + la}, P2_ = {P3.x, P3.y + lb};
      break;
    case Blockart::Horizontal:
      P1 = {P0.x + la, P0.y}, P2_ = {P3.x + lb, P3.y};
      break;
    case Blockart::Wind:
      if (t == 1)
        P1 = {P0.x, P0.y + std::fabs(la)}, P2_ = {P3.x, P3.y + std::fabs(lb)};
      else
        P1 = {P0.x - std::fabs(la), P0.y}, P2_ = {P3.x - std::fabs(lb), P3.y};
      break;
  }
  // Up to here the geometry is in model coordinates; from here on the corners are relative to the
  // lower left limit of the picture. The shift must come after the base line, which works with the
  // node coordinates.
  for (P2 *q : {&P0, &P1, &P2_, &P3}) q->x -= Lastbild_xmin, q->y -= Lastbild_ymin;
  if (c > 0) {
    // Four corners give three pieces, up the start edge, along the top and down the end edge; the
    // base line follows separately because its colour can differ.
    const double X[4] = {P0.x, P1.x, P2_.x, P3.x}, Y[4] = {P0.y, P1.y, P2_.y, P3.y}, Null[4] = {0, 0, 0, 0};
    Linienzug_nach_Vorzeichen(dc, F, Linie_voll, p, Farbe_Rot, 3, X, Y, 0, Null);
    Linie_zeichnen(dc, F, Linie_voll, p, VH ? Farbe_Rot : Farbe_Schwarz, P0.x, P0.y, P3.x, P3.y);
  }
  if (e == 0 || e == -2) return 1;
  // Arrow lengths are multiplied by this scale before drawing, whereas positions are passed
  // unscaled.
  const double S = Lastbild_Skala;
  // Every value is labelled: one wider than its block finds a free place with its leader.
  auto Wert = [&](P2 Ort, const std::string &t, double Seite_a, double Seite_b) {
    Beschriften(dc, F, Ort, t, Seite_a, Seite_b);
  };

  if (Wind) {
    Lastfarbe_setzen(q1);
    const P2 T = Mitte(P1, P2_), B = Mitte(P0, P3), M = Mitte(T, B);
    Wert(M, Text(q1), -q1, q1);
    // The angle is taken from the top edge towards the base line, so the arrow points at the
    // member whichever wind direction placed the block.
    Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, M.x, M.y, la * S, std::fabs(la * S) / 3,
                        std::atan2(B.y - T.y, B.x - T.x));
    return 1;
  }

  if (Art == Blockart::Vertikal) {
    if (std::fabs(q1) > 1e-6) {
      Lastfarbe_setzen(q1);
      const bool Job6 = job_Berechnung == Job_Einflusslinien;
      // The blue has to follow Lastfarbe_setzen, since it replaces the colour chosen for the sign.
      if (Job6 && Lastzug2_zeichnen) Farbe_aktuell = Farbe_Blau;
      // The animated train is drawn ten times as large: its labels grow with it.
      const int h = Job6 && Lastzug_Animation ? 10 * Schrift_Hoehe : Schrift_Hoehe;
      P2 Q{P0.x, (P0.y + P1.y) / 2};
      // A uniform load gets one arrow in the middle. Values 5 and 3 give an arrow at either end,
      // and 0 and 4 give one at the end alone, because negligible values are passed over.
      if (q1 == q2) Q.x = (P0.x + P3.x) / 2;
      const double L = la * S;
      if (q1 > 0)
        Kraftpfeil_mit_Wert(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, L, L / 3, -90 * Grad, q1, h, Schriftart);
      else
        Kraftpfeil_mit_Wert(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, -L, -L / 3, 90 * Grad, std::fabs(q1), h,
                            Schriftart);
    }
    if (q2 != q1 && std::fabs(q2) > 1e-6) {
      Lastfarbe_setzen(q2);
      const P2 Q{P3.x, (P2_.y + P3.y) / 2};
      const double L = lb * S;
      if (q2 > 0) {
        Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, L, L / 3, -90 * Grad);
        Wert(P2_, Text(q2), -q2, q2);
      } else {
        Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, -L, -L / 3, 90 * Grad);
        Wert(P2_, Text(q2), q2, q2);
      }
    }
    return 1;
  }

  if (Art == Blockart::Horizontal) {
    if (std::fabs(q1) > 1e-6) {
      Lastfarbe_setzen(q1);
      // A single load has no block width worth halving, so its arrow sits at the base point; a
      // distributed one gets its arrow in the middle of the start edge.
      P2 Q = c == 0 ? P0 : P2{(P0.x + P1.x) / 2, P0.y};
      if (q1 == q2) Q.y = (P0.y + P3.y) / 2;
      const P2 T = c == 0 ? Q : P2{P1.x, Q.y};
      const double L = la * S;
      if (q1 > 0) {
        Wert(T, Text(q1), c == 0 ? q1 : -q1, c == 0 ? -q1 : q1);
        Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, L, L / 3, 0);
      } else {
        Wert(T, Text(q1), c == 0 ? -q1 : q1, c == 0 ? q1 : -q1);
        Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, -L, -L / 3, M_PI);
      }
    }
    if (q2 != q1 && std::fabs(q2) > 1e-6) {
      Lastfarbe_setzen(q2);
      const P2 Q{(P2_.x + P3.x) / 2, P3.y};
      const double L = lb * S;
      if (q2 > 0) {
        Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, L, L / 3, 0);
        Wert(P2_, Text(q2), -q2, q2);
      } else {
        Kraftpfeil_zeichnen(dc, F, 0, p, Farbe_aktuell, Q.x, Q.y, -L, -L / 3, M_PI);
        Wert(P2_, Text(q2), q2, -q2);
      }
    }
    return 1;
  }

  // Stablast_zeichnen: start value.
  const bool Doppel_t2 = !isORVO && t == 2;
  // Angle of the arrow by direction code: 1 across the member, 2 along it, 4 vertical, 5
  // horizontal, turned by half a circle for a negative value. On a horizontal member code 1 with q
  // > 0 gives -90 degrees, straight down. Code 3 draws an arc and does not use the angle.
  auto Richtung = [&](double q) {
    switch (t) {
      case 1:
        return q > 0 ? phi - M_PI / 2 : phi + M_PI / 2;
      case 2:
        return q > 0 ? phi : phi + M_PI;
      case 4:
        return q > 0 ? -M_PI / 2 : M_PI / 2;
      case 5:
        return q > 0 ? 0.0 : M_PI;
      default:
        return 0.0;
    }
  };
  double psi = Richtung(q1);
  if (std::fabs(q1) > 1e-6) {
    Lastfarbe_setzen(q1);
    const double L = la * S;
    P2 T = P1, Q = Mitte(P0, P1);
    // For a uniform load, label and arrow move from the start edge to the middle of the block, and
    // the end value below is then skipped.
    if (q1 == q2) T = Mitte(P1, P2_), Q = Mitte(Mitte(P0, P1), Mitte(P2_, P3));
    if (c == 0) T = Q = t == 2 ? P0 : Mitte(P0, P1);
    // Negative codes write a text instead of an arrow, with the value in thousandths: 0.0005
    // appears as 0.50/1000. The return also keeps the end value from being written.
    if (t < 0) {
      char b[64];
      std::snprintf(b, sizeof b, t == -2 ? " ED=%5.2lf/1000" : " EK=%5.2lf/1000", q1 * 1000);
      Wert(T, b, -q1, q1);
      return 1;
    }
    if (q1 > 0) {
      Wert(T, Text(q1), -q1, q1);
      if (t == 3)
        Momentenbogen_zeichnen(dc, F, p, Farbe_aktuell, Q.x, Q.y - 2 * la / 3, std::fabs(la), M_PI / 2,
                               M_PI / 4, -q1);
      else
        Pfeil(dc, F, Doppel_t2, p, Q, L, psi);
    } else {
      // v only chooses the side of the label; the text shows q1 with its own sign.
      double v = q1;
      if (c == 0 && t == 3) v = -q1, T.y -= la;
      Wert(T, Text(q1), v, v);
      if (t == 3)
        Momentenbogen_zeichnen(dc, F, p, Farbe_aktuell, P0.x, P0.y + la / 2, std::fabs(la), M_PI / 2,
                               M_PI / 4, -q1);
      else
        Pfeil(dc, F, Doppel_t2, p, Q, -L, psi);
    }
  }
  // End value.
  if (q2 != q1 && std::fabs(q2) > 1e-6) {
    Lastfarbe_setzen(q2);
    const double L = lb * S;
    const P2 Q = Mitte(P2_, P3);
    if (t == 1 || t == 2) psi = Richtung(q2);
    if (q2 > 0) {
      if (t == 3)
        Momentenbogen_zeichnen(dc, F, p, Farbe_aktuell, P3.x, P3.y - lb / 2, std::fabs(lb), M_PI / 2,
                               M_PI / 4, -q2);
      else if (t > 0)
        Pfeil(dc, F, Doppel_t2, p, Q, L, psi);
      Wert(P2_, Text(q2), -q2, -q2);
    } else {
      if (t == 3)
        Momentenbogen_zeichnen(dc, F, p, Farbe_aktuell, P3.x, P3.y + lb / 2, std::fabs(lb), M_PI / 2,
                               M_PI / 4, -q2);
      else if (t > 0)
        Pfeil(dc, F, Doppel_t2, p, Q, -L, psi);
      Wert(P2_, Text(q2), q2, -q2);
    }
  }
  return 1;
}

// The counterpart of Stab_da for nodes: the number must fit the model, the allocated tables and
// the offset vector before coordinates are read.
bool Knoten_da(int n, int Groesse) {
  return n >= 1 && n <= nKnot && n <= nKnotAngelegt && n < Groesse && xKnot && yKnot;
}

// Base length of the node arrows.
double Knotenpfeil_Basis() {
  // The quotient reduces to Pfeil_Abstand divided by the root of the scale: a distance of 5 at
  // scale 100 gives 0.5. A scale that is not positive leaves the distance as it is.
  return Lastbild_Massstab > 0 ? Pfeil_Abstand / Lastbild_Massstab * std::sqrt(Lastbild_Massstab)
                               : Pfeil_Abstand;
}

}  // namespace

int Stablast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c, int e,
                      std::vector<double> &Versatz, int t) {
  return Block(dc, Fenster, Blockart::Stab, m, q1, q2, a, c, e, Versatz, t);
}

// Vertical blocks return before the direction code selects an arrow angle, so the 4 passed here
// merely names the direction.
int Vertikallast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c,
                          int e, std::vector<double> &Versatz) {
  return Block(dc, Fenster, Blockart::Vertikal, m, q1, q2, a, c, e, Versatz, 4);
}

int Horizontallast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c,
                            int e, std::vector<double> &Versatz) {
  return Block(dc, Fenster, Blockart::Horizontal, m, q1, q2, a, c, e, Versatz, 5);
}

// The block is uniform: its height and its label come from q1 alone, and the direction code
// chooses between a block standing upward (1) and one extending to the left (2).
int Windlast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c, int e,
                      std::vector<double> &Versatz, int Richtung) {
  return Block(dc, Fenster, Blockart::Wind, m, q1, q2, a, c, e, Versatz, Richtung);
}

int Knotenlast_zeichnen(Zeichenflaeche &dc, int Fenster, int n, double v, std::vector<double> &Versatz,
                        int k) {
  // The offset vector is indexed by node number here, so it must not be the one used for the
  // member blocks.
  if (!Knoten_da(n, static_cast<int>(Versatz.size())) || std::fabs(v) < 1e-9) return 0;
  const double D = Knotenpfeil_Basis();
  const double w = Schrift_Faktor[2];
  double &o = Versatz[static_cast<std::size_t>(n)];
  const double x = xKnot[n] - Lastbild_xmin, y = yKnot[n] - Lastbild_ymin;
  if (!isORVO) {
    const int K = std::abs(k);
    const double s = K == 3 ? Pfeillaenge_bestimmen(D, v, std::fabs(v), 0.4)
                            : Pfeillaenge_bestimmen(2 * D, v, Lastbild_maxEinzellast, 0.4);
    // The load moves out by three quarters of its length before it is placed and by another half
    // afterwards. With length 2 the first sits at 1.5 and leaves 2.5, so an equal second one sits
    // at 4.0.
    o += 0.75 * std::fabs(s);
    Lastfarbe_setzen(v);
    // Green marks the codes above 3 and the negative ones; it must be set after Lastfarbe_setzen
    // to remain in force.
    if (K > 3 || k < 0) Farbe_aktuell = Farbe_Gruen;
    const double L = s * Lastbild_Skala;
    P2 P;
    if (K == 1 || K == 4) {
      P = {x - o, y};
      Doppelpfeil_zeichnen(dc, Fenster, 0, w, Farbe_aktuell, P.x, P.y, L, L / 3, 0);
      Beschriften(dc, Fenster, P, Text(v), -v, -v);
    } else if (K == 2 || K == 5) {
      // The shift runs along the diagonal at -45 degrees, the same direction as the arrow; 0.65 in
      // both axes gives a distance of about 0.92 of the offset.
      P = {x + 0.65 * o, y - 0.65 * o};
      Kraftpfeil_zeichnen(dc, Fenster, 0, w, Farbe_aktuell, P.x, P.y, L, L / 3, -M_PI / 4);
      Beschriften(dc, Fenster, P, Text(v), -v, v);
    } else {
      P = {x, y - o};
      Doppelpfeil_zeichnen(dc, Fenster, 0, w, Farbe_aktuell, P.x, P.y, L, L / 3, -M_PI / 2);
      Beschriften(dc, Fenster, P, Text(v), -v, -v);
    }
    if (K <= 3) o += std::fabs(s) / 2;
    return 1;
  }
  double s;
  if (k > 3) {
    // Codes above 3 get a fixed length that takes just its sign from v. They neither read nor
    // advance the offset and are drawn at the node itself.
    s = v < 0 ? -2.5 * D : 2.5 * D;
    Farbe_aktuell = Farbe_Gruen;
  } else {
    s = std::abs(k) == 3 ? Pfeillaenge_bestimmen(D, v, std::fabs(v), 0.4)
                         : Pfeillaenge_bestimmen(2 * D, v, Lastbild_maxEinzellast, 0.4);
    o += 0.75 * std::fabs(s);
    Lastfarbe_setzen(v);
    // The sign of k is dropped only after the colour is chosen, so the placement below needs to
    // know the positive codes alone.
    if (k < 0) Farbe_aktuell = Farbe_Gruen, k = -k;
  }
  P2 P{x, y};
  double psi = 0;
  if (k == 1) {
    // Horizontal loads move away from the middle of the picture, to the left in its left half and
    // to the right otherwise, which keeps them off the structure between.
    P.x = x < (Lastbild_xmax - Lastbild_xmin) / 2 ? x - o : x + o;
  } else if (k == 2) {
    P.y = y + o, psi = -M_PI / 2;
  } else if (k == 3) {
    P.y = y + o - std::fabs(s) / 2;
  } else if (k == 5) {
    psi = -M_PI / 2;
  }
  // Here k is already positive, so a negative code up to -3 advances the layer like its positive
  // counterpart.
  if (k <= 3) o += std::fabs(s) / 2;
  if (k == 6) s *= 0.6;
  const double L = s * Lastbild_Skala;
  const Farbwert f = Farbe_aktuell;
  if (v > 0) {
    if (k == 3 || k == 6) {
      Beschriften(dc, Fenster, {P.x, P.y + s / 2}, Text(v), -v, -v);
      Momentenbogen_zeichnen(dc, Fenster, w, f, P.x, P.y - s / 2, std::fabs(s), M_PI / 2, M_PI / 4, -v);
    } else {
      Beschriften(dc, Fenster, P, Text(v), -v, k == 1 || k == 4 ? -v : v);
      Kraftpfeil_zeichnen(dc, Fenster, 0, w, f, P.x, P.y, L, L / 3, psi);
    }
  } else {
    if (k == 3 || k == 6) {
      Beschriften(dc, Fenster, {P.x, P.y - s / 2}, Text(v), -v, -v);
      Momentenbogen_zeichnen(dc, Fenster, w, f, P.x, P.y + s / 2, std::fabs(s), M_PI / 2, M_PI / 4, -v);
    } else {
      Beschriften(dc, Fenster, P, Text(v), v, v);
      // A fixed length for v < 0 is negative, for example -2.5 D, so -L is positive again and the
      // half turn added to psi reverses the arrow.
      Kraftpfeil_zeichnen(dc, Fenster, 0, w, f, P.x, P.y, -L, -L / 3, psi + M_PI);
    }
  }
  return 1;
}

// Applies only while isORVO is set. The arrow stays at the node and is turned by Winkel in
// degrees; the offset is still advanced, so node loads drawn later on this node move further out
// and leave room for it.
int Schraeglast_zeichnen(Zeichenflaeche &dc, int Fenster, int n, double v, double Winkel,
                         std::vector<double> &Versatz) {
  if (!Knoten_da(n, static_cast<int>(Versatz.size())) || std::fabs(v) < 1e-9 || !isORVO) return 0;
  const double s = Pfeillaenge_bestimmen(2 * Knotenpfeil_Basis(), v, Lastbild_maxEinzellast, 0.4);
  Versatz[static_cast<std::size_t>(n)] += 0.75 * std::fabs(s);
  Lastfarbe_setzen(v);
  const double x = xKnot[n] - Lastbild_xmin, y = yKnot[n] - Lastbild_ymin;
  const double L = s * Lastbild_Skala;
  Kraftpfeil_zeichnen(dc, Fenster, 0, Schrift_Faktor[2], Farbe_aktuell, x, y, L, L / 3, Winkel * Grad);
  Beschriften(dc, Fenster, {x, y}, Text(v), -v, v);
  return 1;
}
