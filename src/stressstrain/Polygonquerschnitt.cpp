// Polygon section values tool: reading the point list and drawing the page.
#include "stressstrain/Polygonquerschnitt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenflaeche.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Geometrie.h"
#include "jx_Lib/Kodierung.h"
#include "model/Zerleger.h"

// Turns a list of text lines into a polygon and draws it on one page with its axes, numbered
// corners and section values. Polygonliste_lesen fills the two globals Polygon and QWerte_Titel,
// and Polygonquerschnitt_zeichnen reads them, so the list has to be read before the page can show
// anything. Points count from 1 in both. The drawing works on its own turned and scaled copy of
// the points, while the tables print the coordinates as entered.
Polygon_Punkte Polygon;
std::string QWerte_Titel;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr std::size_t Titel_max = 255;  // characters shown of the title

bool leer(const std::string &s) { return s.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

// Sample in the format Polygonliste_lesen reads. Most points are relative to the one before (-1):
// point 3 "0. 19. -1" starts from point 2 at (30, 0) and becomes (30, 19), point 4 "-10. 2. -1"
// then becomes (20, 21).
std::vector<std::string> Polygon_Beispiel() {
  return {"TEXT",           "Beispiel: Spannbetonträger",
          "POLY",           "0.     0.",
          "30.0   0.",      "0.    19.   -1",
          "-10.   2.   -1", "0.    39.   -1",
          "10.   10.   -1", "0.    10.   -1",
          "-30.0  0..  -1", "0.   -10.   -1",
          " 10. -10.   -1", "0.   -39.   -1",
          "-10.  -2.    -1"};
}

// Returns 1 with Polygon filled, or 0 with Fehler set and Polygon empty. Both globals are cleared
// first, so nothing of an earlier list survives a failed read. A list without points still returns
// 1; the drawing turns away fewer than three.
int Polygonliste_lesen(const std::vector<std::string> &Zeilen, std::string &Fehler) {
  Polygon = Polygon_Punkte();
  QWerte_Titel.clear();
  Fehler.clear();
  // Section the current line belongs to; lines before the first POLY or TEXT are ignored.
  enum { keiner, Punkte, Text } b = keiner;
  int Tiefe = 0;
  std::string Puffer;
  auto falsch = [&](size_t i, const std::string &Grund) {
    Fehler = "Querschnittswerte prüfen\nZeile " + std::to_string(i + 1) + ": " + Grund;
    Polygon = Polygon_Punkte();
    return 0;
  };
  for (size_t i = 0; i < Zeilen.size(); ++i) {
    // Blank lines must be dropped here, or one after the title would overwrite it with nothing.
    // Tiefe and Puffer live outside the loop because they carry state from line to line.
    if (leer(Zeilen[i]) || Zeile_ueberspringen(Tiefe, Zeilen[i], Puffer) != 0) continue;
    const int nTok = static_cast<int>(Tok_Wert[0]);
    if (nTok >= 1) {
      const std::string &w = Tok_Text[1];
      // Keywords count anywhere within the first token and are tested before the section, so a
      // title line whose first word contains POLY starts the point list instead.
      if (w.find("POLY") != std::string::npos) {
        b = Punkte;
        continue;
      }
      if (w.find("TEXT") != std::string::npos) {
        b = Text;
        continue;
      }
      if (w.find("ENDE") != std::string::npos) break;
    }
    if (b == Text) {
      // Each further text line replaces the one before, so the last one becomes the title.
      QWerte_Titel = Zeilen[i];
      continue;
    }
    if (b != Punkte || nTok < 2) continue;
    // Checked for point lines only, so that title text which does not read as numbers is accepted.
    if (!Zeilenfehler.empty()) return falsch(i, Zeilenfehler);
    double y = Tok_Wert[1], z = Tok_Wert[2];
    const int n = Polygon.Anzahl() + 1;  // the point being defined
    if (nTok >= 3) {
      // Relative to an earlier point; zero and negative references count back from this one.
      const double t = std::trunc(Tok_Wert[3]);
      // For point 5, -1 gives r = 4 and 2 stays 2. A reference of 0 gives the point itself and is
      // refused below, as is any reference on point 1.
      const double r = t <= 0 ? t + n : t;
      // Written as a negation so that a NaN reference is refused too, before r becomes an index.
      if (!(r >= 1 && r < n)) {
        char g[128];
        std::snprintf(g, sizeof g, "Bezugspunkt %.0f von Punkt %i ist kein früherer Punkt", Tok_Wert[3], n);
        return falsch(i, g);
      }
      y += Polygon.y[static_cast<size_t>(r)];
      z += Polygon.z[static_cast<size_t>(r)];
    }
    Polygon.y.push_back(y);
    Polygon.z.push_back(z);
  }
  return 1;
}

// Returns 0 without drawing for fewer than three points, and also, with frame and title already
// drawn, when the picture has no width or height.
int Polygonquerschnitt_zeichnen(Zeichenflaeche &dc) {
  const int n = Polygon.Anzahl();
  if (n < 3) return 0;
  const std::vector<double> &Y = Polygon.y, &Z = Polygon.z;
  const std::string Schrift = "Courier New";
  const int Hoehe = 400;

  Seitenrahmen_zeichnen(dc, 0);
  Bildfenster_setzen(2, VP_x[1] + 40 + Bildrand_links, VP_y[1] + Bild_Hoehe - 75 + Bildrand_unten, 0, 50, 50,
                     1);

  dc.Textfarbe_setzen(Farbe_Schwarz);
  const std::string Titel = UTF8_anfang(QWerte_Titel, Titel_max);
  if (Zeichen_zaehlen(Titel) > 2) {
    // Window 1 positions are relative to its origin, so the texts scroll with the frame.
    const double t = Bild_Hoehe - 8;
    Text_gedreht_schreiben(dc, 1, 10, t, Titel, 500, 0, Schrift);
    // Underlined by a line under the text, which a row of underscores would overwrite.
    double b = 0;
    {
      // The inner block limits the font selection to the measurement; the width comes back in
      // pixels and is turned into millimetres.
      Schriftwahl wahl(dc, {Schrift, Logisch(Pixel_pro_mm / 100 * 500), 400, 0});
      b = dc.Textausdehnung(Titel).x / (Pixel_pro_mm > 0 ? Pixel_pro_mm : 1);
    }
    Linie_zeichnen(dc, 1, Linie_voll, 0.2, Farbe_Schwarz, 10, t - 6, 10 + b, t - 6);
  }

  double ys = 0, zs = 0, al = 0, A = 0, Sy, Sz, Iy0, Iz0, Iyz0, I1 = 0, I2 = 0;
  const bool Werte = Polygonquerschnitt_berechnen(1, n, Y.data(), Z.data(), &ys, &zs, &al, &A, &Sy, &Sz, &Iy0,
                                                  &Iz0, &Iyz0, &I1, &I2) != 0;

  // Drawing points: the outline, then origin, axes, centroid and principal axes.
  std::vector<double> x(static_cast<size_t>(n + 12), 0.0), y(x.size(), 0.0);
  // Starting at 0 keeps the origin inside the range, so the axes always pass through it: corners
  // from y = 10 to 30 give an axis from 0 to 30.
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  for (int i = 1; i <= n; ++i) {
    x[i] = Y[i];
    y[i] = Z[i];
    ymin = std::min(ymin, Y[i]);
    ymax = std::max(ymax, Y[i]);
    zmin = std::min(zmin, Z[i]);
    zmax = std::max(zmax, Z[i]);
  }
  const double L = std::max(std::fabs(ymax - ymin), std::fabs(zmax - zmin)) / 2;
  const double c = std::cos(al), s = std::sin(al);
  // Stored behind the outline: n+1 origin, n+2 and n+3 y axis, n+4 and n+5 z axis, n+6 centroid,
  // n+7 to n+10 the two principal axes, each reaching L to both sides of the centroid. The calls
  // below rely on this order.
  const double Zusatz[10][2] = {{0, 0},
                                {ymin, 0},
                                {ymax, 0},
                                {0, zmin},
                                {0, zmax},
                                {ys, zs},
                                {ys - L * c, zs - L * s},
                                {ys + L * c, zs + L * s},
                                {ys + L * s, zs - L * c},
                                {ys - L * s, zs + L * c}};
  for (int k = 0; k < 10; ++k) {
    x[n + 1 + k] = Zusatz[k][0];
    y[n + 1 + k] = Zusatz[k][1];
  }
  // Turned by 180 degrees: y to the left, z downwards on the sheet. The square takes the
  // axes as well as the outline, so that no axis runs into the value table.
  const int m_Punkte = Werte ? n + 10 : n + 5;
  double xa = 0, xb = 0, ya = 0, yb = 0;
  for (int i = 1; i <= n + 10; ++i) {
    x[i] = -x[i];
    y[i] = -y[i];
    if (i <= m_Punkte) {
      xa = std::min(xa, x[i]);
      xb = std::max(xb, x[i]);
      ya = std::min(ya, y[i]);
      yb = std::max(yb, y[i]);
    }
  }
  const double dx = xb - xa, dy = yb - ya;
  if (!(dx > 0) || !(dy > 0)) return 0;
  // One factor for both directions keeps the proportions: 40 wide by 80 high gives min(1.25,
  // 0.625) = 0.625, a picture of 25 by 50.
  const double m = std::min(50 / dx, 50 / dy);
  for (int i = 1; i <= n + 10; ++i) {
    x[i] = (x[i] - xa) * m;
    y[i] = (y[i] - ya) * m;
  }
  // Index 0 repeats the last corner so that the outline closes; copied after scaling, since the
  // loops above leave index 0 alone.
  x[0] = x[n];
  y[0] = y[n];
  Bildfenster_einpassen(2, 3, 0, dx * m, 0, dy * m);
  const double U = 1 / VP_Massstab[3];

  Beschriftungen_loeschen(dc);
  // Ends the labelling on every way out, including the early return for a section without values.
  struct Bild_beenden {
    Zeichenflaeche &dc;
    ~Bild_beenden() { Beschriftungen_beenden(dc); }
  } beenden{dc};
  const std::vector<double> Null(x.size(), 0.0);
  Linienzug_nach_Vorzeichen(dc, 3, Linie_voll, Schrift_Faktor[3], Farbe_Schwarz, n, x.data(), y.data(), 0,
                            Null.data());

  const double Pfeilkopf = 3 * Text_Faktor;
  // Winkel is the arrow direction after the half turn: y points left (Pi), z down (1.5 Pi), and
  // the principal axes add al to these.
  auto Achse = [&](int a, int e, Farbwert F, double Winkel) {
    Linie_zeichnen(dc, 3, Linie_voll, Schrift_Faktor[0], F, x[a], y[a], x[e], y[e]);
    Kraftpfeil_zeichnen(dc, 3, 0, Schrift_Faktor[0], F, x[e], y[e], 10, Pfeilkopf, Winkel);
  };
  Achse(n + 2, n + 3, Farbe_Gruen, Pi);
  Achse(n + 4, n + 5, Farbe_Gruen, 1.5 * Pi);
  Kreis_offen_zeichnen(dc, 3, Schrift_Faktor[0], Farbe_Gruen, x[n + 1], y[n + 1], -3 * Schrift_Faktor[1]);
  if (Werte) {
    Achse(n + 7, n + 8, Farbe_Blau, Pi + al);
    Achse(n + 9, n + 10, Farbe_Blau, 1.5 * Pi + al);
    Kreis_offen_zeichnen(dc, 3, Schrift_Faktor[0], Farbe_Blau, x[n + 6], y[n + 6], -3 * Schrift_Faktor[1]);
  }

  // The names and numbers after every line: each where the page puts it when that place is
  // free, else close about its point.
  // A polygon of many points has its numbers written where the page puts them: the search
  // weighs every label against every line, too long a paint for thousands.
  constexpr int Suche_bis = 400;
  auto Name = [&](double xa_, double ya_, double xp, double yp, const std::string &t) {
    if (n > Suche_bis) return Text_gedreht_schreiben(dc, 3, xa_, ya_, t, Hoehe, 0, Schrift);
    std::vector<std::array<double, 2>> Anker{{xa_, ya_}};
    for (const auto &q : Anker_um_Punkt(dc, 3, xp, yp, t, Hoehe, Schrift, {1, 2.5, 4.5})) Anker.push_back(q);
    // The page's own place is candidate 0, so a negative result of the search falls back to it.
    const auto &q = Anker[std::max(0, Text_platzieren(dc, 3, Anker, t, Hoehe, 0, Schrift))];
    Text_gedreht_schreiben(dc, 3, q[0], q[1], t, Hoehe, 0, Schrift);
  };
  // The arrows stand centred on the axis ends: a name goes beside the arrow's head.
  auto Achsname = [&](int e, double Winkel, Farbwert F, const char *t, bool quer) {
    dc.Textfarbe_setzen(F);
    Name(x[e] + (quer ? 2 * U : -U), y[e] - U, x[e] + 5 * U * std::cos(Winkel),
         y[e] + 5 * U * std::sin(Winkel), t);
  };
  Achsname(n + 3, Pi, Farbe_Gruen, "y", false);
  Achsname(n + 5, 1.5 * Pi, Farbe_Gruen, "z", true);
  if (Werte) {
    Achsname(n + 8, Pi + al, Farbe_Blau, "yH", false);
    Achsname(n + 10, 1.5 * Pi + al, Farbe_Blau, "zH", true);
  }
  dc.Textfarbe_setzen(Farbe_Schwarz);
  for (int i = 1; i <= n; ++i) Name(x[i] + U, y[i], x[i], y[i], std::to_string(i));

  // Coordinate table and values in window 1.
  const double p = 3.8, tx = VP_Breite[1] - 90;
  double ty = Bild_Hoehe - 23;
  auto Zeile = [&](double Abstand, const std::string &t) {
    // ty moves down before writing, so each call states its distance from the line above; 0 writes
    // at the starting height.
    ty -= Abstand;
    Text_gedreht_schreiben(dc, 1, tx, ty, t, Hoehe, 0, Schrift);
  };
  char t[160];
  Zeile(0, "Koordinaten:");
  Zeile(1.25 * p, "  i     y[i]     z[i]    yH[i]     zH[i] ");
  ty -= 0.25 * p;
  for (int i = 1; i <= n; ++i) {
    // Shift to the centroid, then rotation by al: at 0 degrees yH = y - ys and zH = z - zs, at 90
    // degrees yH = z - zs and zH = -(y - ys).
    const double yH = (Y[i] - ys) * c + (Z[i] - zs) * s, zH = -(Y[i] - ys) * s + (Z[i] - zs) * c;
    std::snprintf(t, sizeof t, "%3i %8.3lf %8.3lf %8.3lf  %8.3lf", i, Y[i], Z[i], yH, zH);
    Zeile(p, t);
  }
  if (!Werte) {
    Zeile(2 * p, "Fläche = 0: keine Querschnittswerte");
    return 1;
  }
  Zeile(2 * p, "Schwerpunkt und  Hauptachsenwinkel");
  std::snprintf(t, sizeof t, "ys =%8.3lf   zs =%8.3lf  al°= %6.2lf", ys, zs, al * 180 / Pi);
  Zeile(1.25 * p, t);
  Zeile(2 * p, "Querschnittswerte im Hauptachsensystem");
  std::snprintf(t, sizeof t, "A   = %-G ", A);
  Zeile(1.25 * p, t);
  std::snprintf(t, sizeof t, "IyH = %-G  ", I1);
  Zeile(p, t);
  std::snprintf(t, sizeof t, "IzH = %-G  ", I2);
  Zeile(p, t);
  return 1;
}

// Drops the result, so a polygon with too few points simply leaves the page undrawn.
void Polygonseite_zeichnen(Zeichenflaeche &dc) { Polygonquerschnitt_zeichnen(dc); }

void Polygonquerschnitt_zuruecksetzen() {
  Polygon = Polygon_Punkte();
  QWerte_Titel.clear();
}
