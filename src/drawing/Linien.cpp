// Lines, circles and shapes.
#include "drawing/Linien.h"

#include <cmath>
#include <vector>

#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"

namespace {

// Drawing starts from points in a picture window: Blattpunkt sets that window's scale and maps a
// point to the sheet, then Einheiten turns it into the integer units of the drawing surface.
// Linie_zeichnen is the base for the rectangles and for the strokes of the dimension line, while
// the spring hands its corners to Linienzug_zeichnen. Circles, discs and arcs share the bounding
// box and rim point helpers. The scale is shared state, so it is set again for a window before its
// points are converted. An index outside the windows ends a routine before it touches the surface.
bool Linienfenster(int i) { return i >= 1 && i < Bildfenster_Anzahl; }

// Sheet side of a window point; sets the scale pair of the window.
void Blattpunkt(int i, double x, double y, double &X, double &Y) {
  Massstab_setzen(VP_Massstab[i], Pixel_pro_mm);
  Bildfenster_abbilden(x, y, i, X, Y);
}

Punkt Einheiten(double X, double Y) { return {Logisch(X * Stift_Pixel), Logisch(Y * Stift_Pixel)}; }

void Strecke(Zeichenflaeche &dc, Punkt a, Punkt b) {
  dc.Bewegen_nach(a.x, a.y);
  dc.Linie_nach(b.x, b.y);
}

// Parts 1, 3, ..., n of n equal parts, each end converted on its own.
void Striche_blatt(Zeichenflaeche &dc, double X1, double Y1, double X2, double Y2, int n) {
  // n must be odd and above 0: with n = 5 the loop draws parts 1, 3 and 5 and ends on the end
  // point, while n = 4 would add a dash beyond it.
  const double sx = (X2 - X1) / n, sy = (Y2 - Y1) / n;
  for (int k = 0; k <= n / 2; ++k) {
    const Punkt a = Einheiten(X1 + 2 * k * sx, Y1 + 2 * k * sy);
    const Punkt b = Einheiten(X1 + (2 * k + 1) * sx, Y1 + (2 * k + 1) * sy);
    Strecke(dc, a, b);
  }
}

// Parts 3, 5, ... with integer device steps.
void Striche_geraet(Zeichenflaeche &dc, Punkt p1, Punkt p2, int n) {
  const long long dx = (long long)p2.x - p1.x, dy = (long long)p2.y - p1.y;
  const long long sx = dx / n, sy = dy / n;
  for (int u = 1; u <= n / 2 - 1; ++u) {
    // Multiplying before dividing keeps the truncation from adding up along the line. With n = 9
    // the dashes are parts 3, 5 and 7; below n = 4 the loop draws none.
    const Punkt a{int(p1.x + dx * 2 * u / n), int(p1.y + dy * 2 * u / n)};
    Strecke(dc, a, {int(a.x + sx), int(a.y + sy)});
  }
}

// Number of dash parts: L over the part length, made odd or even; 0 when the part
// length is not positive (a zoom below 1 for the 5 mm dashes).
int Teile(double L, double Teil, bool ungerade) {
  if (!(Teil > 0)) return 0;
  const double q = L / Teil;
  // The limit keeps the conversion to int and the rounding up to odd in range. For L = 42 and
  // parts of 5, q is 8.4 and n is 8, which gives 9 odd or 8 even parts.
  if (q >= 1e9) return 0;
  const int n = int(q);
  return ungerade ? 2 * (n / 2) + 1 : 2 * (n / 2);
}

void Pfeillinie(Zeichenflaeche &dc, Punkt p1, Punkt p2) {
  const double dx = double(p2.x) - p1.x, dy = double(p2.y) - p1.y;
  const double phi = std::atan2(dy, dx);
  // g is about 0.456 times the line length, so the head grows with the line. The helpers a0 and b0
  // lie at p1, g to either side. Going 4/5 of the way to p2 leaves, for a line of 100, head
  // corners 80 along and about 9.1 off the axis.
  const double g = std::sqrt((dx * dx + dy * dy) * std::sin(12.0 * M_PI / 180.0));
  const Punkt a0{Logisch(p1.x + g * -std::sin(phi)), Logisch(p1.y + g * std::cos(phi))};
  const Punkt b0{Logisch(p1.x - g * -std::sin(phi)), Logisch(p1.y - g * std::cos(phi))};
  const Punkt a{int(a0.x + 4LL * (p2.x - a0.x) / 5), int(a0.y + 4LL * (p2.y - a0.y) / 5)};
  const Punkt b{int(b0.x + 4LL * (p2.x - b0.x) / 5), int(b0.y + 4LL * (p2.y - b0.y) / 5)};
  Strecke(dc, a, p2);
  Strecke(dc, b, p2);
  Strecke(dc, b, a);
  // The shaft stops at the middle of the head's base, so the head stays an open triangle.
  Strecke(dc, p1, {int(((long long)a.x + b.x) / 2), int(((long long)a.y + b.y) / 2)});
}

// Mapped centre and radius of the circle routines: r > 0 world units, else sheet mm.
bool Kreismass(int i, double x, double y, double r, Punkt &m, int &R) {
  if (!Bildfenster_gueltig(i)) return false;
  double X = x, Y = y;
  if (i == 0)
    Massstab_setzen(VP_Massstab[0], Pixel_pro_mm);
  else
    Blattpunkt(i, x, y, X, Y);
  // The scale must be set before this conversion in both branches; for index 0 only the mapping is
  // left out.
  m = Einheiten(X, Y);
  // A radius of -0.6 becomes 0.6 mm on the sheet whatever the window's scale; 0 gives a circle
  // without extent.
  R = r > 0 ? Logisch(r * Stift_Pixel) : Logisch(std::fabs(r) * Pixel_pro_mm);
  return true;
}

// The upper edge is m.y + R, which fits the upward y axis that Kreispunkt assumes for its angles.
Rechteck Umkreis(Punkt m, int R) { return {m.x - R, m.y + R, m.x + R, m.y - R}; }

Punkt Kreispunkt(Punkt m, int R, double w) {
  return {Logisch(m.x + R * std::cos(w)), Logisch(m.y + R * std::sin(w))};
}

}  // namespace

void Linie_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x1, double y1,
                    double x2, double y2) {
  if (!Linienfenster(i)) return;
  double X1, Y1, X2, Y2;
  Blattpunkt(i, x1, y1, X1, Y1);
  // Blattpunkt has just set the scale for the same window, so the second end needs only the
  // mapping.
  Bildfenster_abbilden(x2, y2, i, X2, Y2);
  const Punkt p1 = Einheiten(X1, Y1), p2 = Einheiten(X2, Y2);
  const double L = std::hypot(double(p2.x) - p1.x, double(p2.y) - p1.y);
  Stiftwahl stift(dc, Vollstift(Breite, Farbe));
  switch (Stil) {
    case Linie_voll:
      Strecke(dc, p1, p2);
      break;
    case Linie_gestrichelt:
    case Linie_gestrichelt_25: {
      // The 5 mm dashes follow whole zoom steps, the 2.5 mm dashes the exact zoom: at 1.5 the
      // parts are 5 and 3.75 units.
      const double teil = Stil == Linie_gestrichelt ? int(Zoom) * 5.0 : 2.5 * Zoom;
      const int n = Teile(L, teil, true);
      // Teile reports an unusable part length as 0, and this test keeps that from becoming a
      // division by zero.
      if (n >= 2) Striche_blatt(dc, X1, Y1, X2, Y2, n);
      break;
    }
    case Linie_fein_gestrichelt:
    case Linie_gestrichelt_2mm: {
      const int n = Stil == Linie_fein_gestrichelt ? Teile(L, Zoom, true) : Teile(L, 2 * Zoom, false);
      if (n >= 2) Striche_geraet(dc, p1, p2, n);
      break;
    }
    case Linie_mit_Pfeil:
      Pfeillinie(dc, p1, p2);
      break;
    default:
      break;
  }
}

void Rechteck_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x, double y,
                       double w, double h) {
  // Each side is a line of its own, so a dash pattern starts afresh at every corner. A negative w
  // or h opens the rectangle to the other side.
  Linie_zeichnen(dc, i, Stil, Breite, Farbe, x, y, x + w, y);
  Linie_zeichnen(dc, i, Stil, Breite, Farbe, x + w, y, x + w, y + h);
  Linie_zeichnen(dc, i, Stil, Breite, Farbe, x + w, y + h, x, y + h);
  Linie_zeichnen(dc, i, Stil, Breite, Farbe, x, y + h, x, y);
}

void Rechteck_gedreht_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double cx,
                               double cy, double a, double b, double Winkel) {
  // The corners follow one another around the outline, so each can be joined to the next and the
  // last to the first. With a = 2, b = 6 and a quarter turn, the first corner (-3, 1) lands at (cx
  // - 1, cy - 3).
  const double u[4] = {-b / 2, -b / 2, b / 2, b / 2}, v[4] = {a / 2, -a / 2, -a / 2, a / 2};
  const double c = std::cos(Winkel), s = std::sin(Winkel);
  double x[4], y[4];
  for (int k = 0; k < 4; ++k) {
    x[k] = cx + u[k] * c - v[k] * s;
    y[k] = cy + u[k] * s + v[k] * c;
  }
  for (int k = 0; k < 4; ++k)
    Linie_zeichnen(dc, i, Stil, Breite, Farbe, x[k], y[k], x[(k + 1) % 4], y[(k + 1) % 4]);
}

void Kreis_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y, double r) {
  Punkt m;
  int R;
  if (!Kreismass(i, x, y, r, m, R)) return;
  Stift s = Vollstift(Breite, Farbe);
  if (Breite < 0) s.Art = Stiftart::Punktiert;
  Stiftwahl stift(dc, s);
  dc.Ellipse(Umkreis(m, R));
}

void Kreis_offen_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y,
                          double r) {
  // A background stroke as wide as the radius, on a circle of half the radius, wipes the inside:
  // for r = -0.6 it covers 0 to 0.6 mm. It must come first or it would hide the outline.
  Kreis_zeichnen(dc, i, std::fabs(r), Farbe_Hintergrund, x, y, r / 2);
  Kreis_zeichnen(dc, i, Breite, Farbe, x, y, r);
}

void Kreisscheibe_zeichnen(Zeichenflaeche &dc, int i, Farbwert Farbe, double x, double y, double r) {
  Punkt m;
  int R;
  if (!Kreismass(i, x, y, r, m, R)) return;
  Pinselwahl pinsel(dc, {Pinselart::Voll, Farbe});
  Stiftwahl stift(dc, Vollstift(r, Farbe));
  // Start and end of the sector are the same rim point, which makes the pie a full disc.
  const Punkt p{m.x + R, m.y};
  dc.Torte(Umkreis(m, R), p, p);
}

void Anteilkreis_zeichnen(Zeichenflaeche &dc, int i, double k, double Anteil, double r, double x, double y) {
  Punkt m;
  int R;
  if (!Kreismass(i, x, y, r * k > 0 ? r * k : 0.0, m, R)) return;
  // Without a positive radius, the product is taken directly in logical units, replacing the
  // radius 0 that Kreismass returned.
  if (!(r * k > 0)) R = Logisch(std::fabs(r * k));
  // At fraction 0 both rim points would coincide and the pie would close to a full disc, so a thin
  // sector stands for no progress.
  if (Anteil < 0.005) Anteil = 0.005;
  {
    // The inner block gives the blue pen back before the green one is taken.
    Stiftwahl stift(dc, Vollstift(Schrift_Faktor[0] * k, Farbe_Blau));
    dc.Ellipse(Umkreis(m, R));
  }
  Stiftwahl stift(dc, Vollstift(Schrift_Faktor[3] * k, Farbe_Gruen));
  // The sector runs counterclockwise from its first point to 12 o'clock. For 0.25 the first point
  // is at angle 0, so the quarter between 12 and 3 o'clock is drawn.
  dc.Torte(Umkreis(m, R), Kreispunkt(m, R, M_PI / 2 - 2 * M_PI * Anteil), Kreispunkt(m, R, M_PI / 2));
}

void Bogen_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y, double r,
                    double alpha, double beta) {
  if (!Bildfenster_gueltig(i)) return;
  double X = x, Y = y;
  if (i == 0)
    Massstab_setzen(VP_Massstab[0], Pixel_pro_mm);
  else
    Blattpunkt(i, x, y, X, Y);
  const Punkt m{Logisch(X * Pixel_pro_mm), Logisch(Y * Pixel_pro_mm)};
  // Here r <= 0 is a radius in logical units, unlike in Kreismass, where it means sheet mm.
  const int R = r > 0 ? Logisch(r * Pixel_pro_mm) : Logisch(std::fabs(r));
  Stiftwahl stift(dc, Vollstift(Breite, Farbe));
  dc.Bogen(Umkreis(m, R), Kreispunkt(m, R, alpha - beta), Kreispunkt(m, R, alpha + beta));
}

void Linienzug_zeichnen(Zeichenflaeche &dc, int i, int, double Breite, Farbwert Farbe, int n, const double *x,
                        const double *y) {
  // Both arrays need n + 1 elements although element 0 is not read.
  if (!Linienfenster(i) || n < 2 || !x || !y) return;
  std::vector<Punkt> p;
  p.reserve(n);
  double X, Y;
  for (int k = 1; k <= n; ++k) {
    Blattpunkt(i, x[k], y[k], X, Y);
    p.push_back(Einheiten(X, Y));
  }
  Stiftwahl stift(dc, Vollstift(Breite, Farbe));
  dc.Linienzug(p);
}

void Linienzug_nach_Vorzeichen(Zeichenflaeche &dc, int i, int, double Breite, Farbwert Farbe, int n,
                               const double *x, const double *y, int, const double *s) {
  if (!Linienfenster(i) || n < 1 || !x || !y || !s) return;
  const Stift basis = Vollstift(Breite, Farbe);
  Stift negativ = basis, positiv = basis;
  const bool marke = Farbe == Farbe_Marke1 || Farbe == Farbe_Marke2;
  // The two marker colours carry opposite sign conventions: negative is red for the first and blue
  // for the second.
  if (Farbe == Farbe_Marke1) negativ.Farbe = Farbe_Rot, positiv.Farbe = Farbe_Blau;
  if (Farbe == Farbe_Marke2) negativ.Farbe = Farbe_Blau, positiv.Farbe = Farbe_Rot;
  auto vz = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
  auto punkt = [&](double px, double py) {
    double X, Y;
    Blattpunkt(i, px, py, X, Y);
    return Einheiten(X, Y);
  };
  Stiftwahl stift(dc, basis);
  Punkt p0 = punkt(x[0], y[0]);
  dc.Bewegen_nach(p0.x, p0.y);
  for (int k = 1; k <= n; ++k) {
    const double a = s[k - 1], b = s[k];
    const Punkt p = punkt(x[k], y[k]);
    // A segment with practically no value keeps the pen of the segment before it, so a colour runs
    // on through a zero stretch.
    if (std::fabs(a) + std::fabs(b) < 1e-9) {
      dc.Linie_nach(p.x, p.y);
      continue;
    }
    if (!marke) {
      stift.wechseln(basis);
      dc.Linie_nach(p.x, p.y);
      continue;
    }
    // The sum is negative or positive also when one end is exactly 0, so such a segment is not
    // split. Opposite signs cancel to 0.
    const int t = vz(a) + vz(b);
    if (t < 0) {
      stift.wechseln(negativ);
      dc.Linie_nach(p.x, p.y);
    } else if (t > 0) {
      stift.wechseln(positiv);
      dc.Linie_nach(p.x, p.y);
    } else if (a != b) {
      const double qx = x[k - 1], qy = y[k - 1], px = x[k], py = y[k];
      double nx = px, ny = py;
      // Equal x values would divide by zero below; the end point then serves as the crossing.
      if (qx != px) {
        // Linear zero crossing: a = -1 at x = 0 and b = 3 at x = 4 give (3 * 0 + 1 * 4) / 4 = 1.
        // Opposite signs keep b - a away from 0.
        nx = (b * qx - a * px) / (b - a);
        ny = qy + (py - qy) * (nx - qx) / (px - qx);
      }
      const Punkt c = punkt(nx, ny);
      stift.wechseln(a > 0 ? positiv : negativ);
      dc.Linie_nach(c.x, c.y);
      stift.wechseln(b > 0 ? positiv : negativ);
      dc.Linie_nach(p.x, p.y);
    } else {
      dc.Bewegen_nach(p.x, p.y);
    }
  }
}

int Federsymbol_zeichnen(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, int Anzahl,
                         double x1, double y1, double x2, double y2, double w) {
  const double l = std::hypot(x2 - x1, y2 - y1);
  if (!(l > 0.01)) return 0;
  // A negative count would leave fewer points than the figure writes.
  const int n = Anzahl > 0 ? 2 * (Anzahl / 2) : 0;
  const int p = n + 6;
  // The length is split so that the leads take one step each, the first and last half swings one
  // each and every full swing two. For Anzahl = 4 there are 10 points at 0, 1, 2, 4, 6, 8, 10, 12,
  // 13 and 14 steps, with o = l / 14.
  const double o = l / (2 * n + 6);
  std::vector<double> x(p + 1, 0.0), y(p + 1, 0.0);
  x[2] = o;
  x[3] = 2 * o, y[3] = w / 2;
  double seite = -1.0;
  for (int k = 4; k <= p - 2; ++k) {
    x[k] = x[k - 1] + 2 * o;
    y[k] = seite * w / 2;
    seite = -seite;
  }
  x[p - 1] = l - o;
  x[p] = l;
  const double phi = std::atan2(y2 - y1, x2 - x1), c = std::cos(phi), s = std::sin(phi);
  for (int k = 1; k <= p; ++k) {
    const double u = x[k], v = y[k];
    x[k] = u * c - v * s + x1;
    y[k] = u * s + v * c + y1;
  }
  // Setting the last point directly removes the rounding of the rotation, so the spring meets its
  // end exactly.
  x[p] = x2;
  y[p] = y2;
  Linienzug_zeichnen(dc, i, Stil, Breite, Farbe, p, x.data(), y.data());
  return 1;
}

int Linie_parallel_versetzen(double x1, double y1, double x2, double y2, double e, double &x1n, double &y1n,
                             double &x2n, double &y2n) {
  const double l = std::hypot(x2 - x1, y2 - y1);
  if (l < 1e-10) return 0;
  // For P1 = (0, 0), P2 = (10, 0) and e = 2 the shift is (0, -2). The inputs are copies, so the
  // results may go into the same variables; on return 0 they stay unchanged.
  const double dx = e * (y2 - y1) / l, dy = -e * (x2 - x1) / l;
  x1n = x1 + dx, y1n = y1 + dy;
  x2n = x2 + dx, y2n = y2 + dy;
  return 1;
}

void Masslinie_zeichnen(Zeichenflaeche &dc, int i, double x1, double y1, double x2, double y2, double Versatz,
                        double Ueberstand, double Breite, int Groesse, const std::string &Schrift, double L,
                        Rechteck *Text) {
  if (!Linienfenster(i) || !(L >= 0.001)) return;
  const double s = VP_Massstab[i];
  if (s == 0.0) return;
  const double sigma = Versatz > 0 ? 1.0 : (Versatz < 0 ? -1.0 : 0.0);
  const double dx = x2 - x1, dy = y2 - y1;
  const double versatz = Versatz / s, ueber = Ueberstand / s, r = 2.0 / s;
  // L is the printed length and also the divisor for the direction, so it has to match the
  // distance of the points. Otherwise the 2 mm overshoot and the label's direction vector get the
  // wrong length.
  const double ex = r * dx / L, ey = r * dy / L;
  double ax, ay, bx, by;
  if (!Linie_parallel_versetzen(x1, y1, x2, y2, versatz, ax, ay, bx, by)) return;
  if (std::hypot(bx + ex - (ax - ex), by + ey - (ay - ey)) < 1e-6) return;
  const Farbwert gruen = Farbe_Gruen;
  Linie_zeichnen(dc, i, Linie_voll, Breite, gruen, ax - ex, ay - ey, bx + ex, by + ey);
  // Extension lines: from 2 mm outside the dimension line back towards the points.
  const double fx = sigma * ey, fy = -sigma * ex, q = ueber / r;
  Linie_zeichnen(dc, i, Linie_voll, Breite, gruen, ax + fx, ay + fy, ax - q * fx, ay - q * fy);
  Linie_zeichnen(dc, i, Linie_voll, Breite, gruen, bx + fx, by + fy, bx - q * fx, by - q * fy);
  // Whole hundredths such as 3.25 take code 2, and 3.255 takes code 3. The small addend keeps 1.15
  // * 100, which falls just below 115 in floating point, from being cut to 114.
  const int code = std::fabs(int(L * 100 + 1e-6) / 100.0 - L) < 1e-4 ? 2 : 3;
  std::string text;
  Zahl_formatieren(code, L, text);
  const double breite = Zeichenzahl(text) * 2.0 / s;
  // The end circles follow the lines because their background fill has to cover the crossing.
  Kreis_offen_zeichnen(dc, i, Breite, gruen, ax, ay, -0.6);
  Kreis_offen_zeichnen(dc, i, Breite, gruen, bx, by, -0.6);
  // A label that hardly fits between the ends moves from 2 mm to 5 mm off the line. Its width is
  // estimated at 2 mm per character.
  double f = std::hypot(bx - ax, by - ay) < 1.2 * breite ? 2.5 : 1.0;
  if (Pixel_pro_mm == 1.0) f *= 10;
  // The label reads left to right or bottom to top: for a line the other way round it runs
  // from the other end and hangs from the far edge of the same strip beside the line.
  double ux = dx / L, uy = dy / L, Abstand = f * sigma * sigma * r;
  if (ux < -1e-9 || (std::fabs(ux) <= 1e-9 && uy < 0)) {
    ux = -ux, uy = -uy;
    const double h = Groesse / 100.0 / s * (Pixel_pro_mm == 1.0 ? 10 : 1);
    // With a text height of 3.2 mm and a distance of 2 mm this gives 1.2 mm, now counted towards
    // the other side because the direction was reversed.
    Abstand = sigma * sigma * h - Abstand;
  }
  const double winkel = std::atan2(-uy, ux) * 180.0 / M_PI;
  const double tx = (ax + bx) / 2 - breite / 2 * ux - Abstand * uy;
  const double ty = (ay + by) / 2 - breite / 2 * uy + Abstand * ux;
  Text_gedreht_schreiben(dc, i, tx, ty, text, Groesse, int(winkel * 10), Schrift);
  // The box is computed from the very arguments of the drawn text, so the two must be changed
  // together.
  if (Text) *Text = Text_gedreht_Umriss(dc, i, tx, ty, text, Groesse, int(winkel * 10), Schrift);
}
