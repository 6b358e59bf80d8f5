// Lines, circles and shapes in the world coordinates of a picture window: styled
// lines, rectangles, circles, discs, arcs, polylines (plain and coloured by sign),
// springs, dimension lines and the sideways offset of a segment.
#pragma once
#include <string>

#include "drawing/Zeichenflaeche.h"

// Line styles of Linie_zeichnen.
enum Linienstil {
  Linie_voll = 10,
  Linie_gestrichelt = 20,       // parts of about 5 mm, starting and ending with a dash
  Linie_fein_gestrichelt = 21,  // parts of about 1 mm, two free parts at each end
  Linie_gestrichelt_2mm = 22,   // parts of about 2 mm
  Linie_gestrichelt_25 = 25,    // parts of about 2.5 mm
  Linie_mit_Pfeil = 30,         // arrow head at the end point
};

// Window indices outside 1..10 draw nothing; widths in sheet mm.
void Linie_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x1, double y1,
                    double x2, double y2);
void Rechteck_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x, double y,
                       double w, double h);
// Centred on (cx, cy); b along the local x axis, a across; turned by Winkel [rad].
void Rechteck_gedreht_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double cx,
                               double cy, double a, double b, double Winkel);
// r > 0 world units, r <= 0 sheet mm; a negative width gives a dotted pen. Index 0
// takes the point without window mapping. Filled with the brush in hand.
void Kreis_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y, double r);
void Kreis_offen_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y,
                          double r);
void Kreisscheibe_zeichnen(Zeichenflaeche &dc, int i, Farbwert Farbe, double x, double y, double r);
// Progress disc: blue circle, green sector clockwise from 12 o'clock over the fraction.
void Anteilkreis_zeichnen(Zeichenflaeche &dc, int i, double k, double Anteil, double r, double x, double y);
// Arc from alpha - beta to alpha + beta [rad]; the window's scale is not applied.
void Bogen_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y, double r,
                    double alpha, double beta);
// Open polyline through points 1..n of one-based arrays (always solid).
void Linienzug_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, int n,
                        const double *x, const double *y);
// Polyline through points 0..n; with Farbe_Marke1/2 each segment is coloured by the
// sign of s and split at its zero crossing.
void Linienzug_nach_Vorzeichen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, int n,
                               const double *x, const double *y, int p, const double *s);
// Zig-zag spring; 0 without drawing for a spring of length <= 0.01, else 1.
int Federsymbol_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, int Anzahl,
                         double x1, double y1, double x2, double y2, double w);
// Dimension line with its length label L, in the dimension colour; the label's box (logical
// units) into Text when given.
void Masslinie_zeichnen(Zeichenflaeche &dc, int i, double x1, double y1, double x2, double y2, double Versatz,
                        double Ueberstand, double Breite, int Groesse, const std::string &Schrift, double L,
                        Rechteck *Text = nullptr);
// Moves the segment by e to the right of P1 -> P2; 0 for a segment shorter than 1e-10.
int Linie_parallel_versetzen(double x1, double y1, double x2, double y2, double e, double &x1n, double &y1n,
                             double &x2n, double &y2n);
