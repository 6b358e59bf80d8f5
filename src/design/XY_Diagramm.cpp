/*
 * Scales one curve into a box on the sheet and draws it with axes, captions and optional point
 * labels. The smallest and largest values of both arrays fix the two scales, and every point is
 * turned into box millimetres before anything is drawn. Curve, axes, labels and markers then share
 * these coordinates, with the frame drawn last.
 */
#include "design/XY_Diagramm.h"

#include <algorithm>
#include <cmath>

#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"

namespace {

// Smallest and largest value of v[0..n]; a zero range becomes a unit range around it.
void Bereich(const std::vector<double> &v, int n, double &a, double &b) {
  a = 1e20, b = -1e20;
  for (int i = 0; i <= n; ++i) {
    if (v[i] < a) a = v[i];
    if (v[i] > b) b = v[i];
  }
  // Keeps the later division by the range away from zero: if all values are 7, the range becomes
  // 6.5 to 7.5 and the curve runs through the middle of the box.
  if (!(b - a > 0)) {
    const double m = a;
    a = m - 0.5, b = m + 0.5;
  }
}

}  // namespace

void XY_Diagramm_zeichnen(Zeichenflaeche &dc, int Fenster, Farbwert Farbe, int n,
                          const std::vector<double> &x, const std::vector<double> &y,
                          const std::string &x_Text, const std::string &y_Text,
                          const std::vector<int> &Marken, const std::vector<int> &Formate, int Beschriften,
                          const XY_Kasten &Kasten, double &x_Massstab, double &y_Massstab) {
  x_Massstab = y_Massstab = 0;
  // Points count from 0, so the last usable index is size - 1; an empty array gives -1 and ends
  // the call below with both scales still 0.
  n = std::min({n, static_cast<int>(x.size()) - 1, static_cast<int>(y.size()) - 1});
  if (Beschriften)
    n = std::min({n, static_cast<int>(Marken.size()) - 1, static_cast<int>(Formate.size()) - 1});
  if (n < 0 || !Bildfenster_gueltig(Fenster)) return;
  Schriftart = "Courier New";
  const int Groesse = 320;
  const double B = Kasten.Breite, H = Kasten.Hoehe;
  Bildfenster_setzen(Fenster, VP_x[1] + Kasten.x0, VP_y[1] + Kasten.y0, 0, B, H, 1);

  double xa, xb, ya, yb;
  Bereich(x, n, xa, xb);
  Bereich(y, n, ya, yb);
  // For x from 2 to 6 in a box 100 wide the scale is 25, and x = 3 lies at 25 mm.
  x_Massstab = B / (xb - xa);
  y_Massstab = H / (yb - ya);
  std::vector<double> X(n + 1), Y(n + 1);
  for (int i = 0; i <= n; ++i) X[i] = (x[i] - xa) * x_Massstab, Y[i] = (y[i] - ya) * y_Massstab;

  dc.Textfarbe_setzen(Farbe_Schwarz);
  const double Stift = Schrift_Faktor[0];
  Linienzug_nach_Vorzeichen(dc, Fenster, Linie_voll, Stift, Farbe, n, X.data(), Y.data(), 0, Y.data());
  Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe_Schwarz, X[0], 0, X[0], H);
  Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe_Schwarz, 0, Y[0], B, Y[0]);
  Kraftpfeil_zeichnen(dc, Fenster, 10, Stift, Farbe_Schwarz, B - 2.5, Y[0], 5, 3, 0);
  if (!x_Text.empty()) Text_gedreht_schreiben(dc, Fenster, B + 1, Y[0] + 3, x_Text, Groesse, 0, Schriftart);
  Kraftpfeil_zeichnen(dc, Fenster, 10, Stift, Farbe_Schwarz, X[0], H - 2.5, 5, 3, M_PI / 2);
  if (!y_Text.empty()) Text_gedreht_schreiben(dc, Fenster, 0, H + 4, y_Text, Groesse, 0, Schriftart);
  Kreis_offen_zeichnen(dc, Fenster, Stift, Farbe_Schwarz, X[0], Y[0], -1);

  // Without Beschriften, n was not cut to Marken and Formate, so they must not be read here.
  for (int i = 0; Beschriften && i <= n; ++i) {
    // The magnitude of m picks the labels (1 x, 2 y, 3 both), and a positive sign adds a disc: 3
    // gives both labels and a disc, -3 the labels alone. Beyond 10 in magnitude, m is itself the
    // disc colour.
    const int m = Marken[i], c = Formate[i], a = std::abs(m);
    std::string t;
    Zahl_formatieren_Code(std::abs(c), t, x[i]);
    if (a == 1 || a == 3) Text_gedreht_schreiben(dc, Fenster, X[i] - 2, -13, t, Groesse, -900, Schriftart);
    Zahl_formatieren_Code(std::abs(c), t, y[i]);
    if (a == 2 || a == 3) Text_gedreht_schreiben(dc, Fenster, -12, Y[i] + 2, t, Groesse, 0, Schriftart);
    if (m > 0) Kreisscheibe_zeichnen(dc, Fenster, Farbe, X[i], Y[i], -0.5);
    if (m > 10) Kreisscheibe_zeichnen(dc, Fenster, static_cast<Farbwert>(m), X[i], Y[i], -0.9);
    if (m < -10) Kreisscheibe_zeichnen(dc, Fenster, static_cast<Farbwert>(-m), X[i], Y[i], -0.5);
    if (c > 80) Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe_Grau[0], X[i], 0, X[i], H);
    // The sign of c only asks for reference lines to the left and lower box edges; the number
    // format uses its magnitude.
    if (c < 0) {
      Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe, 0, Y[i], X[i], Y[i]);
      Linie_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe, X[i], Y[i], X[i], 0);
    }
  }
  Rechteck_zeichnen(dc, Fenster, Linie_voll, Stift, Farbe_Grau[1], 0, 0, B, H);
}
