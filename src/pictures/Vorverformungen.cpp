// Imperfections and section-force pairs in the load pictures.
#include "pictures/Vorverformungen.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "analysis/Rahmen3D.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"
#include "pictures/Bildzustand.h"

namespace {

// Checks the member number and both end nodes against the model counts and the allocated table
// sizes, so the callers may index the tables without further tests. A member lacking an end node
// fails here because node numbers start at 1. zKnot is not covered, so the spatial functions test
// it themselves.
bool Stab_da(int m) {
  if (m < 1 || m > nStab || m > nStabAngelegt || !StabKnotLi || !StabKnotRe || !xKnot || !yKnot) return false;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  return a >= 1 && e >= 1 && a <= nKnot && e <= nKnot && a <= nKnotAngelegt && e <= nKnotAngelegt;
}

std::string Text(double v) {
  std::string t;
  Zahl_formatieren(0, v, t);
  return t;
}
int Seite(double v) { return v < 0 ? -1 : 1; }

const double Null[32] = {};

// n is the index of the last point, not the number of points: a line with n = 3 passes four
// entries. The longest line drawn in this file has n = 20, that is 21 points.
void Gruen_zeichnen(Zeichenflaeche &dc, int F, int n, const double *X, const double *Y) {
  Linienzug_nach_Vorzeichen(dc, F, Linie_voll, Schrift_Faktor[0], Farbe_Gruen, n, X, Y, 0, Null);
}

// Image of start node + local (u, v, w) of member m, shifted.
void Raumpunkt(int m, double u, double v, double w, double &X, double &Y) {
  // The local offset is turned into global axes, added to the start node and only then projected.
  // Subtracting the picture minimum last puts the point into the same origin as the plane
  // functions use. zKnot is read unchecked, so the caller must have tested it.
  const int a = StabKnotLi[m];
  const double l[3] = {u, v, w};
  double g[3] = {0, 0, 0};
  Vektor_transformieren(m, 0, 0, l, g);
  X = Y = 0;
  Punkt_projizieren(xKnot[a] + g[0], yKnot[a] + g[1], zKnot[a] + g[2], Projektion, Bezugspunkt[0],
                    Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1, Projektion_zentral, X, Y);
  X -= Lastbild_xmin, Y -= Lastbild_ymin;
}

double Raumlaenge(int m) {
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  return std::sqrt(std::pow(xKnot[e] - xKnot[a], 2) + std::pow(yKnot[e] - yKnot[a], 2) +
                   std::pow(zKnot[e] - zKnot[a], 2));
}

}  // namespace

int Vorverformung_zeichnen(Zeichenflaeche &dc, int F, int m, double v, int Modus) {
  // The value 0 is refused first, so the sign taken below is either -1 or 1.
  if (v == 0 || !Stab_da(m)) return 0;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  const double xa = xKnot[a] - Lastbild_xmin, ya = yKnot[a] - Lastbild_ymin;
  const double xe = xKnot[e] - Lastbild_xmin, ye = yKnot[e] - Lastbild_ymin;
  // atan2 also copes with two nodes at the same place, where a quotient of the differences would
  // divide by zero.
  const double phi = std::atan2(ye - ya, xe - xa), sn = std::sin(phi), cs = std::cos(phi);
  const double h = Pfeil_Abstand / 2, s = v < 0 ? -1.0 : 1.0;
  // The line leaves the start node at right angles, runs to the opposite offset at the end node
  // and returns to the axis, so it crosses the member at its middle. The text sits at three
  // quarters of the inclined part, where the line is clear of the axis.
  if (Modus == 1) {
    const double X[4] = {xa, xa - s * h * sn, xe + s * h * sn, xe};
    const double Y[4] = {ya, ya + s * h * cs, ye - s * h * cs, ye};
    Gruen_zeichnen(dc, F, 3, X, Y);
    Text_mit_Hinweislinie(dc, F, (X[1] + 3 * X[2]) / 4, (Y[1] + 3 * Y[2]) / 4, Text(v), Schrift_Hoehe,
                          Schriftart, Seite(v), Seite(v));
  } else if (Modus == 2) {
    double X[20], Y[20];
    X[0] = xa, Y[0] = ya;
    for (int i = 1; i <= 19; ++i) {
      // The parabola 4 h u (1 - u) is 0 at both nodes and reaches h at u = 0.5, which is point 10
      // and carries the text. Point 1 repeats the start node because u counts from i - 1. The bow
      // lies on the opposite side to the first offset of mode 1.
      const double u = (i - 1) / 18.0, f = s * 4 * h * u * (1 - u);
      X[i] = (1 - u) * xa + u * xe + f * sn;
      Y[i] = (1 - u) * ya + u * ye - f * cs;
    }
    Gruen_zeichnen(dc, F, 19, X, Y);
    Text_mit_Hinweislinie(dc, F, X[10], Y[10], Text(v), Schrift_Hoehe, Schriftart, Seite(v), Seite(v));
  }
  return 1;
}

int Vorverformung3D_zeichnen(Zeichenflaeche &dc, int F, int m, double v, int Richtung) {
  if (v == 0 || !Stab_da(m) || !zKnot) return 0;
  const double L = Raumlaenge(m);
  // A member with practically no length has no usable direction, so it is left out before any
  // local point is formed.
  if (L < 1e-6) return 0;
  double X[21], Y[21];
  if (Richtung == 5 || Richtung == 6) {
    // Only the sign of v enters here, the size comes from the member: L = 10 with a scale of 1
    // gives offsets of 0.5 at the ends. The signs are mirrored between directions 5 and 6.
    const double h = L / 20 * (v < 0 ? -1 : 1) * Lastbild_Massstab;
    Raumpunkt(m, 0, 0, 0, X[0], Y[0]);
    if (Richtung == 5)
      Raumpunkt(m, 0, 0, h, X[1], Y[1]), Raumpunkt(m, L, 0, -h, X[3], Y[3]);
    else
      Raumpunkt(m, 0, -h, 0, X[1], Y[1]), Raumpunkt(m, L, h, 0, X[3], Y[3]);
    Raumpunkt(m, L / 2, 0, 0, X[2], Y[2]);
    Raumpunkt(m, L, 0, 0, X[4], Y[4]);
    Gruen_zeichnen(dc, F, 4, X, Y);
    Text_mit_Hinweislinie(dc, F, X[2], Y[2], Text(v), Schrift_Hoehe, Schriftart, Seite(v), Seite(v));
  } else if (Richtung == 2 || Richtung == 3) {
    for (int i = 0; i <= 20; ++i) {
      // Here the value itself sets the size: at mid-member f is 10 v times the scale, so v = 0.01
      // with a scale of 1 gives 0.1.
      const double u = i / 20.0, f = 4 * v * 10 * Lastbild_Massstab * u * (1 - u);
      Raumpunkt(m, L * u, Richtung == 2 ? f : 0, Richtung == 3 ? f : 0, X[i], Y[i]);
    }
    Gruen_zeichnen(dc, F, 20, X, Y);
    Text_mit_Hinweislinie(dc, F, X[10], Y[10], Text(v), Schrift_Hoehe, Schriftart, Seite(v), Seite(v));
  }
  return 1;
}

int Schnittkraftpaar_zeichnen(Zeichenflaeche &dc, int F, int m, double v, double b, int Art) {
  if (v == 0 || !Stab_da(m)) return 0;
  const int a = StabKnotLi[m], e = StabKnotRe[m];
  const double phi = std::atan2(yKnot[e] - yKnot[a], xKnot[e] - xKnot[a]);
  const double c = std::cos(phi), s = std::sin(phi);
  // P is b along the member from its start node. b is not limited to the member length, so a
  // larger value puts the marker beyond the end node.
  const double Px = xKnot[a] + b * c - Lastbild_xmin, Py = yKnot[a] + b * s - Lastbild_ymin;
  const double q = Pfeil_Abstand / 4;
  // Marker: a square of side 2q about P, two sides across the member.
  const double X[5] = {Px - q * c + q * s, Px + q * c + q * s, Px + q * c - q * s, Px - q * c - q * s,
                       Px - q * c + q * s};
  const double Y[5] = {Py - q * s - q * c, Py + q * s - q * c, Py + q * s + q * c, Py - q * s + q * c,
                       Py - q * s - q * c};
  Gruen_zeichnen(dc, F, 4, X, Y);
  // The arrow length carries Lastbild_Skala, while the arc radius further down divides it out
  // again and becomes 0.75 Pfeil_Abstand.
  const double L = 1.5 * Pfeil_Abstand * Lastbild_Skala, H = L / 3, w = Schrift_Faktor[0];
  double F1x = Px - q * c, F1y = Py - q * s, F2x = Px + q * c, F2y = Py + q * s;
  if (Art == 1) {
    double psi = phi - M_PI;
    // A negative value turns both arrows round and moves their points from q to 4 q off P, which
    // is one full Pfeil_Abstand. The second arrow is the first turned by half a circle, so the two
    // form a pair for either sign.
    if (v <= 0) {
      psi = phi;
      F1x -= 3 * q * c, F1y -= 3 * q * s, F2x += 3 * q * c, F2y += 3 * q * s;
    }
    Kraftpfeil_zeichnen(dc, F, 0, w, Farbe_Gruen, F1x, F1y, L, H, psi);
    Kraftpfeil_zeichnen(dc, F, 0, w, Farbe_Gruen, F2x, F2y, L, H, psi - M_PI);
  } else if (Art == 2) {
    const double psi = v < 0 ? phi - M_PI / 2 : phi + M_PI / 2;
    Kraftpfeil_zeichnen(dc, F, 0, w, Farbe_Gruen, F1x, F1y, L, H, psi);
    Kraftpfeil_zeichnen(dc, F, 0, w, Farbe_Gruen, F2x, F2y, L, H, psi - M_PI);
  } else if (Art == 3) {
    const double r = L / 2 / Lastbild_Skala;
    // The two arcs sit on opposite sides of the cut and take opposite signs of v, which makes them
    // a pair.
    Momentenbogen_zeichnen(dc, F, w, Farbe_Gruen, Px, Py, r, phi - M_PI, M_PI / 4, v);
    Momentenbogen_zeichnen(dc, F, w, Farbe_Gruen, Px, Py, r, phi, M_PI / 4, -v);
  } else {
    // An unknown kind still returns 1, since the marker has been drawn, but it gets no value text.
    return 1;
  }
  Text_mit_Hinweislinie(dc, F, Px, Py, Text(v), Schrift_Hoehe, Schriftart, Seite(v), Seite(v));
  return 1;
}

int Schnittkraftpaar3D_zeichnen(Zeichenflaeche &dc, int F, int m, double v, double b, int Richtung) {
  if (v == 0 || !Stab_da(m) || !zKnot || Raumlaenge(m) < 1e-6) return 0;
  static const char *const Format[] = {"Sx=%-5.2lf",  "Sy=%-5.2lf",  "Sz=%-5.2lf",
                                       "Sxx=%-5.2lf", "Syy=%-5.2lf", "Szz=%-5.2lf"};
  // The direction indexes the format table as Richtung - 1, so this test must stay ahead of it.
  // Direction 1 with 12.5 gives the text "Sx=12.50".
  if (Richtung < 1 || Richtung > 6) return 0;
  double X, Y;
  Raumpunkt(m, b, 0, 0, X, Y);
  Kreis_zeichnen(dc, F, 0.5, Farbe_Rot, X, Y, -0.6);
  char t[64];
  std::snprintf(t, sizeof t, Format[Richtung - 1], v);
  Text_mit_Hinweislinie(dc, F, X, Y, t, Schrift_Hoehe, Schriftart, Seite(v), Seite(v));
  return 1;
}
