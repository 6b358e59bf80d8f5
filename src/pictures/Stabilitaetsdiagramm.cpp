// Stability diagram of the buckling methods with load steps.
#include "pictures/Stabilitaetsdiagramm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"

namespace {
// Turns the load steps of a buckling calculation into one of two pictures: a load-deformation
// curve when Knick_Verfahren is 3, otherwise the course of the determinant over the load factor.
// The points are copied, mirrored if needed and scaled to window w, while an unscaled copy of the
// ordinates keeps the signs and exact zeros that the determinant picture tests. Fitting the window
// comes before any drawing, because the millimetre used for label gaps and arrow sizes is derived
// from the fitted scale. Without steps a bare frame is drawn.
constexpr int Diagrammschrift = 380;
}

int Stabilitaetsdiagramm_zeichnen(Zeichenflaeche &dc, int w, int, double, Farbwert, const double *X,
                                  const double *Y) {
  if (!Ergebnisse_vorhanden || !X || !Y || !Bildfenster_gueltig(w) || !Bildfenster_gueltig(w + 1)) return 0;
  const bool Verformung = Knick_Verfahren == 3;
  // The vectors hold the points 1..m and two behind them: m is cut to what they hold.
  const int vorhanden = std::min(Laststufen_angelegt, LaststufenWerte_angelegt);
  // A step count that is not finite becomes 0, since converting NaN or infinity to int is
  // undefined.
  int m = std::isfinite(X[0]) ? static_cast<int>(X[0]) : 0;
  m = std::clamp(m, 0, std::max(vorhanden - 2, 0));
  const double eta = EigenWerte && EigenWerte_angelegt >= 1 ? EigenWerte[1] : 0;
  const bool gefunden = Knick_gefunden[0] != 0;

  // With X = 1.0, 1.1, 50 the last change of 48.9 exceeds 100 times 0.1, so n = 2 while m stays 3.
  // The curve ends at n, but the two extra points still lie at m + 1 and m + 2.
  int n = m;
  // A last step that jumps a hundredfold is left out; it needs two changes before it.
  if (m >= 3 && std::fabs(X[m] - X[m - 1]) > 100 * std::fabs(X[m - 1] - X[m - 2])) n = m - 1;
  // A displacement that starts negative is mirrored so that the curve runs to the right; labels
  // that print X itself keep the original sign.
  const double Vorzeichen = m >= 1 && X[1] < 0 ? -1.0 : 1.0;
  // Slots 0 to m + 2 are needed: a helper point in front, the steps 1..m and the two extra points.
  std::vector<double> XS(static_cast<std::size_t>(m) + 3), YS(XS), Y0(XS);
  for (int i = 1; i <= m + 2 && m >= 1; ++i) XS[i] = Vorzeichen * X[i], YS[i] = Y[i], Y0[i] = Y[i];
  // k is the last step whose load lies below eta and later places the u2 mark. With loads 1, 2, 3,
  // 4 and eta = 3.5 it is 3; without a critical factor it stays at the last step.
  int k = m;
  if (gefunden) {
    k = 0;
    for (int i = 1; i <= m; ++i)
      if (Y[i] < eta) k = i;
  }
  if (m >= 1) {
    // The helper point brings zero displacement into the range, so the load axis lies inside the
    // frame even if every step is on one side of it.
    YS[0] = YS[1];
    XS[0] = Verformung ? 0 : XS[1];
  }
  double xmin = 1e99, xmax = -1e99, ymin = 1e99, ymax = -1e99;
  auto Bereich = [&](int von, int bis) {
    xmin = ymin = 1e99, xmax = ymax = -1e99;
    for (int i = von; i <= bis; ++i) {
      xmin = std::min(xmin, XS[i]), xmax = std::max(xmax, XS[i]);
      ymin = std::min(ymin, YS[i]), ymax = std::max(ymax, YS[i]);
    }
  };
  // The deformation picture must also make room for the two points of the first-order line, while
  // the determinant picture takes its range from the drawn steps 1..n.
  if (m >= 1) Bereich(Verformung ? 0 : 1, Verformung ? m + 2 : n);
  if (xmin > xmax) xmin = xmax = ymin = ymax = 0;  // no point: the frame only
  const double ymin0 = ymin;
  if (Verformung && xmin < 0 && m >= 1) {
    // The negative side takes half the width of the positive side.
    const double f = 0.5 * std::fabs(xmax / xmin);
    // With xmax = 10 and xmin = -40 the factor is 0.125 and -40 becomes -5, half the positive
    // width. The range has to be taken again afterwards because xmin has changed.
    for (int i = 1; i <= m + 2; ++i)
      if (XS[i] < 0) XS[i] *= f;
    Bereich(0, m + 2);
  }
  double dx = xmax - xmin, dy = ymax - ymin;
  // A range of zero width, such as a single step gives in the determinant picture, would otherwise
  // divide by zero in the scales below.
  if (std::fabs(dx) < 1e-20) dx = 1e-20;
  if (std::fabs(dy) < 1e-20) dy = 1e-20;
  const double sx = VP_Breite[w] / dx, sy = VP_Hoehe[w] / dy;
  for (int i = 1; i <= m + 2 && m >= 1; ++i) XS[i] = (XS[i] - xmin) * sx, YS[i] = (YS[i] - ymin) * sy;
  // The helper point has served the range and now repeats step 1, so a line starting at index 0
  // begins at the first real step.
  if (m >= 1) XS[0] = XS[1], YS[0] = YS[1];
  // x0 is where zero displacement lies after the shift by xmin; y0d is the scaled minimum and is
  // negative when the ordinates go below zero.
  const double x0 = -xmin * sx, y0d = ymin * sy;
  const double B = dx * sx, H = dy * sy;
  double yE = (eta - ymin) * sy;
  if (!gefunden || !Verformung) yE = H;
  Bildfenster_einpassen(w, w + 1, 0, B, 0, H);
  const double s = VP_Massstab[w + 1] != 0 ? VP_Massstab[w + 1] : 1.0;
  // One millimetre on the drawing in picture units, valid only after the fit above has set the
  // scale of window w + 1.
  const double mm = 1 / s;
  const int f = w + 1;
  const Farbwert Textfarbe_vorher = dc.Textfarbe();

  if (m < 1) {
    Rechteck_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Schwarz, 0, 0, B, H);
    return 1;
  }
  if (Verformung) {
    const std::string Kopf =
        gefunden ? Text_formatiert("f =%5.2lf = eta-ki", eta) : Text_formatiert("f =%5.2lf", Y[m]);
    Text_schreiben(dc, f, x0 + 3 * mm, yE + 3 * mm, Kopf, Diagrammschrift, Schriftart);
    Text_schreiben(dc, f, x0 + 3 * mm, YS[1] + 3 * mm, Text_formatiert("f =%5.2lf ", Y[1]), Diagrammschrift,
                   Schriftart);
    Text_schreiben(dc, f, x0 - 3 * mm, yE / 2, "f", Diagrammschrift, Schriftart);
    Text_schreiben(dc, f, (x0 + B) * 2 / 3, 3 * mm, "u=u(f)", Diagrammschrift, Schriftart);
    Rechteck_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Schwarz, 0, 0, B, H);
    Linienzug_zeichnen(dc, f, Linie_voll, Schrift_Faktor[1], Farbe_Rot, n, XS.data(), YS.data());
    if (gefunden) Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[3], Farbe_Rot, 0, yE, B, yE);
    Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Schwarz, x0, YS[1], x0, YS[n]);
    Kraftpfeil_zeichnen(dc, f, 0, Schrift_Faktor[0], Farbe_Schwarz, B - 3 * mm, 0, 6 * mm, 2 * mm, 0);
    Kraftpfeil_zeichnen(dc, f, 0, Schrift_Faktor[0], Farbe_Schwarz, x0, H - 3 * mm, 6 * mm, 2 * mm, M_PI / 2);
    // The points m + 1 and m + 2 span the first-order line; the vertical below its end leads down
    // to the u1 mark on the axis.
    Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Blau, XS[m + 1], YS[m + 1], XS[m + 2],
                   YS[m + 2]);
    Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Blau, XS[m + 2], 0, XS[m + 2], YS[m + 2]);
    const double r = 2 * Schrift_Faktor[2] * mm;
    dc.Textfarbe_setzen(Farbe_Blau);
    Text_schreiben(dc, f, XS[m + 2] - 1 * mm, -1 * mm, "u1", Diagrammschrift, Schriftart);
    Kreis_offen_zeichnen(dc, f, Schrift_Faktor[2], Farbe_Blau, XS[m + 2], 0, r);
    // k is 0 when no step lies below eta, so the index is brought back into 1..m before it is
    // used.
    const int kk = std::clamp(k, 1, m);
    dc.Textfarbe_setzen(Farbe_Rot);
    Text_schreiben(dc, f, XS[kk] - 2 * mm, -1 * mm, "u2", Diagrammschrift, Schriftart);
    Kreis_offen_zeichnen(dc, f, Schrift_Faktor[2], Farbe_Rot, XS[kk], 0, r);
    dc.Textfarbe_setzen(Farbe_Blau);
    Text_schreiben(dc, f, (XS[m + 1] + XS[m + 2]) / 2 + 1 * mm, (YS[m + 1] + YS[m + 2]) / 2, "u-I(f)",
                   Diagrammschrift, Schriftart);
    // The curve label sits at about two thirds of the way to the u2 step: kk = 9 gives point 6,
    // and kk = 1 gives 0, which is raised to 1.
    const int j = std::clamp(2 * kk / 3, 1, m);
    dc.Textfarbe_setzen(Farbe_Rot);
    Text_schreiben(dc, f, XS[j] + 1 * mm, YS[j], "u-II(f)", Diagrammschrift, Schriftart);
    dc.Textfarbe_setzen(Textfarbe_vorher);
    return 1;
  }

  // Determinant course.
  const double y0 = y0d < 0 ? -y0d : 0;
  bool erste = true;
  for (int i = 1; i <= n; ++i) {
    // The test needs the unscaled ordinates, as a zero is shifted by ymin in YS. The first exact
    // zero is labelled as eta-ki over the full height, later ones get a short line below the axis.
    if (Y0[i] != 0) continue;
    if (erste) {
      Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[2], Farbe_Rot, XS[i], H, XS[i], 0);
      Text_schreiben(dc, f, XS[i] - 9.5 * mm, -4 * mm, Text_formatiert("eta-ki =%6.3lf", X[i]),
                     Diagrammschrift, Schriftart);
      erste = false;
    } else {
      Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Rot, XS[i], y0, XS[i], 0);
    }
  }
  Text_schreiben(dc, f, 5 * mm, y0 + 4 * mm, "Lastfaktor f", Diagrammschrift, Schriftart);
  Text_gedreht_schreiben(dc, f, 0.5 * mm, y0 + 5 * mm, "Determinante D(f)/D(f=0)", Diagrammschrift, -900,
                         Schriftart);
  Text_gedreht_schreiben(dc, f, -5 * mm, YS[1] - 3 * mm, Text_formatiert("%5.3lf", Y[1]), Diagrammschrift,
                         -900, Schriftart);
  Text_gedreht_schreiben(dc, f, -5 * mm, -3 * mm, Text_formatiert("%5.3lf", ymin0), Diagrammschrift, -900,
                         Schriftart);
  Rechteck_zeichnen(dc, f, Linie_voll, Schrift_Faktor[0], Farbe_Schwarz, 0, 0, B, H);
  // A line needs two points. Index 0 is skipped, so n points give n - 1 pieces, and Y0 supplies
  // the signs that the shifted YS no longer carries.
  if (n >= 2)
    Linienzug_nach_Vorzeichen(dc, f, Linie_voll, Schrift_Faktor[1], Farbe_Marke1, n - 1, XS.data() + 1,
                              YS.data() + 1, 0, Y0.data() + 1);
  Linie_zeichnen(dc, f, Linie_voll, Schrift_Faktor[1], Farbe_Schwarz, 0, y0, B, y0);
  Kraftpfeil_zeichnen(dc, f, 0, Schrift_Faktor[0], Farbe_Schwarz, B - 3 * mm, y0, 6 * mm, 3 * mm, 0);
  Kraftpfeil_zeichnen(dc, f, 0, Schrift_Faktor[0], Farbe_Schwarz, 0, H - 3 * mm, 6 * mm, 3 * mm, M_PI / 2);
  // n is at least 1 here; with a single step both passes mark the same point.
  for (const int i : {1, n}) {
    Text_schreiben(dc, f, XS[i] - 2 * mm, y0 - 1 * mm, Text_formatiert("%5.2lf ", X[i]), Diagrammschrift,
                   Schriftart);
    Kreis_offen_zeichnen(dc, f, Schrift_Faktor[2], Farbe_Schwarz, XS[i], y0, Schrift_Faktor[2] * mm);
  }
  return 1;
}
