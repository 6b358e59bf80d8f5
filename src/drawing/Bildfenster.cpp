// Picture windows and device mapping.
#include "drawing/Bildfenster.h"

#include <cmath>

#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"

// Keeps the picture windows as parallel arrays and turns window points into whole logical units.
// Bildfenster_abbilden rotates a point and adds the window origin, then Fensterpunkt multiplies by
// Stift_Pixel, so origins are scaled along with the points. One of the device mappings must run
// before Fensterpunkt, because a Pixel_pro_mm of 0 sends every point to (0, 0). Both mappings also
// overwrite the origin of window 1 from the margins and the scroll position.
double VP_x[Bildfenster_Anzahl] = {0, 15};
double VP_y[Bildfenster_Anzahl] = {0, 22};
double VP_Winkel[Bildfenster_Anzahl] = {};
double VP_Breite[Bildfenster_Anzahl] = {210, 185, 210, 210, 210, 210, 210, 210, 210, 210, 210};
double VP_Hoehe[Bildfenster_Anzahl] = {297, 272, 297, 297, 297, 297, 297, 297, 297, 297, 297};
double VP_Massstab[Bildfenster_Anzahl] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

double Massstab_aktuell = 1.0;
double Pixel_pro_mm = 0.0;
double Stift_Pixel = 0.0;

void Bildfenster_zuruecksetzen() {
  for (int i = 0; i < Bildfenster_Anzahl; ++i) {
    VP_x[i] = VP_y[i] = VP_Winkel[i] = 0.0;
    VP_Breite[i] = 210.0;
    VP_Hoehe[i] = 297.0;
    VP_Massstab[i] = 1.0;
  }
  VP_x[1] = 15.0;
  VP_y[1] = 22.0;
  VP_Breite[1] = 185.0;
  VP_Hoehe[1] = 272.0;
  Massstab_aktuell = 1.0;
  Pixel_pro_mm = 0.0;
  Stift_Pixel = 0.0;
}

int Bildfenster_gueltig(int i) { return i >= 0 && i < Bildfenster_Anzahl; }

void Bildfenster_setzen(int i, double x0, double y0, double Winkel, double Breite, double Hoehe,
                        double Massstab) {
  if (!Bildfenster_gueltig(i)) return;
  VP_x[i] = x0;
  VP_y[i] = y0;
  VP_Winkel[i] = Winkel;
  VP_Breite[i] = Breite;
  VP_Hoehe[i] = Hoehe;
  VP_Massstab[i] = Massstab;
}

int Bildfenster_abbilden(double x, double y, int i, double &X, double &Y) {
  if (!Bildfenster_gueltig(i)) {
    X = x;
    Y = y;
    return 0;
  }
  const double a = VP_Winkel[i];
  double c = 1.0, s = 0.0;
  if (a != 0.0) {
    c = std::cos(a * M_PI / 180.0);
    s = std::sin(a * M_PI / 180.0);
  }
  // The origin is added after the rotation, so it is not turned itself. With 90 degrees and origin
  // (0, 0), point (1, 0) becomes (0, 1).
  X = x * c - y * s + VP_x[i];
  Y = x * s + y * c + VP_y[i];
  return 1;
}

void Massstab_setzen(double Massstab, double Einheiten_pro_mm) {
  Massstab_aktuell = Massstab;
  Pixel_pro_mm = Einheiten_pro_mm;
  Stift_Pixel = Massstab * Einheiten_pro_mm;
}

int Logisch(double v) {
  // Far outside any page; keeps the conversion defined for absurd scales.
  constexpr double grenze = 1e9;
  // NaN is the one value unequal to itself. It would slip past both limits below, and its
  // conversion to int is undefined.
  if (!(v == v)) return 0;
  if (v > grenze) return int(grenze);
  if (v < -grenze) return -int(grenze);
  return int(v);
}

Punkt Fensterpunkt(int i, double x, double y) {
  if (!Bildfenster_gueltig(i)) return {};
  // Passes Pixel_pro_mm back unchanged, so only the scale switches. The new pair stays in force
  // after the call.
  Massstab_setzen(VP_Massstab[i], Pixel_pro_mm);
  double X, Y;
  Bildfenster_abbilden(x, y, i, X, Y);
  return {Logisch(X * Stift_Pixel), Logisch(Y * Stift_Pixel)};
}

void Bildfenster_einpassen(int i, int j, double x1, double x2, double y1, double y2) {
  if (!Bildfenster_gueltig(i) || !Bildfenster_gueltig(j)) return;
  double dx = x2 - x1, dy = y2 - y1;
  // Keeps the divisions below finite for a rectangle without extent.
  if (std::fabs(dx) < 1e-20) dx = 1e-20;
  if (std::fabs(dy) < 1e-20) dy = 1e-20;
  // The smaller ratio wins so that both sides fit. A 100 x 200 rectangle in a 210 x 297 window
  // gives 2.1 and 1.485, so s is 1.485.
  double s = VP_Breite[i] / dx;
  if (s > VP_Hoehe[i] / dy) s = VP_Hoehe[i] / dy;
  // Half the unused width centres the box. In that example (210 - 148.5) / 2 = 30.75 mm, divided
  // by s because origins are in world units.
  const double ox = ((VP_Breite[i] - dx * s) / 2 + VP_x[i]) / s;
  const double oy = ((VP_Hoehe[i] - dy * s) / 2 + VP_y[i]) / s;
  Bildfenster_setzen(j, ox, oy, VP_Winkel[i], dx / s, dy / s, s);
}

void Bildfenster_einpassen_verschieben(int i, int j, double x1, double x2, double y1, double y2) {
  if (!Bildfenster_gueltig(i) || !Bildfenster_gueltig(j)) return;
  Bildfenster_einpassen(i, j, x1, x2, y1, y2);
  VP_x[j] -= x1;
  VP_y[j] -= y1;
}

int Bildschirmabbildung_setzen(Zeichenflaeche &dc) {
  dc.Abbildungsmodus_setzen(Abbildungsmodus);
  if (Pixel_pro_mm <= 0) Pixel_pro_mm = Zoom;
  dc.Fensterursprung_setzen(0, Zeichen_Hoehe);
  VP_x[1] = Rand_links - Scroll_x;
  VP_y[1] = Rand_oben - Scroll_y;
  return 1;
}

int Druckabbildung_setzen(Zeichenflaeche &dc) {
  dc.Abbildungsmodus_setzen(Abbildungsmodus);
  Pixel_pro_mm = 10.0;
  const int alt = Zeichen_Hoehe;
  // The height is swapped only while the origin is set: 3000 units at 10 per mm are 300 mm. The
  // old value returns below, so the screen keeps its own.
  Zeichen_Hoehe = 3000;
  dc.Fensterursprung_setzen(0, Zeichen_Hoehe);
  Zeichen_Hoehe = alt;
  VP_x[1] = Rand_links - Scroll_x;
  VP_y[1] = Rand_oben - Scroll_y;
  return 1;
}
