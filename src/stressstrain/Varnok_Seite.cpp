// Stress-strain page.
#include "stressstrain/Varnok_Seite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Geometrie.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

// Draws one cell per load case in a grid on the page. Varnok_zeichnen lays out the cells, finds
// one strain scale for all of them and has Bild_aufbauen make a single copy of the section in
// sheet orientation, which Bild_zeichnen then draws for each case. Strains are worked out anew
// from the plane eps0 + kx u + ky v of the case, not taken from the stored point results. Window 2
// is the cell in sheet millimetres and window 3 the section inside it, so window 2 must be set
// before a picture is drawn.
constexpr double Pi = 3.14159265358979323846;
constexpr const char *Seitenschrift = "Times New Roman";
constexpr int Schrifthoehe = 400;

// The section as drawn: turned by 180 degrees for the y/z naming (y to the left,
// z downwards on the sheet), a copy so the model stays as read.
struct Bildquerschnitt {
  double t = 1;  // -1 turned
  std::vector<std::vector<double>> u, v;
  std::vector<double> pu, pv;
  double uS = 0, vS = 0;
  double umin = 0, umax = 0, vmin = 0, vmax = 0;
};

Bildquerschnitt Bild_aufbauen() {
  Bildquerschnitt B;
  B.t = Varnok_Achsen_yz ? -1 : 1;
  B.u.resize(nVarnok_Kontur + 1);
  B.v.resize(nVarnok_Kontur + 1);
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const int n = Varnok_Index[c];
    B.u[c].assign(n + 2, 0.0);
    B.v[c].assign(n + 2, 0.0);
    // Runs to n + 1 to take the closing point along, because the edge loops read point i + 1. A
    // contour without points is left at zero.
    for (int i = 1; i <= n + 1 && n > 0; ++i) {
      B.u[c][i] = B.t * Varnok_Poly_x[c][i];
      B.v[c][i] = B.t * Varnok_Poly_y[c][i];
    }
  }
  B.pu.assign(nVarnok_Punkt + 1, 0.0);
  B.pv.assign(nVarnok_Punkt + 1, 0.0);
  for (int j = 1; j <= nVarnok_Punkt; ++j)
    B.pu[j] = B.t * Varnok_Punkt_x[j], B.pv[j] = B.t * Varnok_Punkt_y[j];
  B.uS = B.t * Varnok_Schwerpunkt[0];
  B.vS = B.t * Varnok_Schwerpunkt[1];
  double uo = Varnok_Grenzen[0], uu = Varnok_Grenzen[1], vo = Varnok_Grenzen[2], vu = Varnok_Grenzen[3];
  // The turn makes the old maximum the new minimum, so the ends are swapped and negated: max 0.3
  // and min -0.1 become max 0.1 and min -0.3.
  if (B.t < 0) std::swap(uo, uu), std::swap(vo, vu), uo = -uo, uu = -uu, vo = -vo, vu = -vu;
  // The lower ends are held at 0 or below, which keeps the origin, where the input axes start,
  // inside the extents.
  B.umin = std::min(uu, 0.0), B.umax = uo, B.vmin = std::min(vu, 0.0), B.vmax = vo;
  return B;
}

// Beyond 12 cases the columns stay at 4 and the rows are rounded up: 13 cases give (13 + 3) / 4 =
// 4 rows, 17 give 5. A single case still gets two rows and so fills half the page.
void Raster(int n, int &Spalten, int &Zeilen) {
  if (n <= 2)
    Spalten = 1, Zeilen = 2;
  else if (n <= 4)
    Spalten = 2, Zeilen = 2;
  else if (n <= 6)
    Spalten = 2, Zeilen = 3;
  else if (n <= 9)
    Spalten = 3, Zeilen = 3;
  else if (n <= 12)
    Spalten = 3, Zeilen = 4;
  else
    Spalten = 4, Zeilen = (n + 3) / 4;
}

// The format may hold up to four conversions, all for double. Surplus arguments are ignored by
// snprintf, and text beyond 199 bytes is cut off.
std::string Format(const char *f, double a, double b = 0, double c = 0, double d = 0) {
  char t[200];
  std::snprintf(t, sizeof t, f, a, b, c, d);
  return t;
}

// A caption line no wider than the room: the page's height, smaller where the line would
// run past the cell.
void Zeile_schreiben(Zeichenflaeche &dc, double x, double y, const std::string &t, double Breite_mm) {
  Text_schreiben(dc, 2, x, y, t, Groesse_fuer_Breite(dc, t, Schrifthoehe, Seitenschrift, Breite_mm),
                 Seitenschrift);
}

// Works in a fixed order: strain plane, extreme points, corners of the strain diagram, window,
// figures, axis names. The window has to be fitted before anything is drawn, since the millimetre
// sizes come from its scale, and the names come last to avoid the lines. emax must be above 0
// because it is a divisor.
void Bild_zeichnen(Zeichenflaeche &dc, const Bildquerschnitt &B, int c, double emax) {
  const int yz = Varnok_Achsen_yz ? 1 : 0;
  // A case without equilibrium or without a finished run still gets its section, input axes and
  // moment vector, but no diagram, zero line or strain colours.
  const bool Ergebnis = Varnok_LF_ok[c] && Varnok_Ergebnisse[0] == 1;
  // The turned copy keeps every strain: the slopes turn with it.
  const double e0 = Varnok_LF_eps0[c], kx = B.t * Varnok_LF_kx[c], ky = B.t * Varnok_LF_ky[c];
  auto Dehnung = [&](double u, double v) { return e0 + kx * u + ky * v; };
  // Turns to axes in which b is measured at right angles to the lines of equal strain. With kx = 0
  // and ky = 2 in x/y naming phi is 0 and b is simply v. There the strain grows with b; in y/z
  // naming the added Pi makes it fall with b.
  const double phi = std::atan2(-kx, ky) + yz * Pi;
  const double cp = std::cos(phi), sp = std::sin(phi);

  // eps1 and eps2 are the strains at the smallest and largest b, not the smallest and largest
  // strain. Without a result the start values stay, so the corners computed from them below are
  // used under Ergebnis alone.
  double bmin = 1e99, bmax = -1e99, eps1 = 0, eps2 = 0;
  double Pmin[2] = {0, 0}, Pmax[2] = {0, 0};
  auto betrachten = [&](double u, double v) {
    const double e = Dehnung(u, v), b = -u * sp + v * cp;
    if (b < bmin) bmin = b, eps1 = e, Pmin[0] = u, Pmin[1] = v;
    if (b > bmax) bmax = b, eps2 = e, Pmax[0] = u, Pmax[1] = v;
  };
  if (Ergebnis) {
    for (int k = 1; k <= nVarnok_Kontur; ++k)
      for (int i = 1; i <= Varnok_Index[k]; ++i) betrachten(B.u[k][i], B.v[k][i]);
    for (int j = 1; j <= nVarnok_Punkt; ++j) betrachten(B.pu[j], B.pv[j]);
  }
  // The strain emax is drawn as a quarter of the larger extent. For an extent of 0.6 and emax =
  // 0.003 the scale is 50, so a strain of 0.002 stands off by 0.1.
  const double s = 0.25 / emax * std::max(std::fabs(B.umax - B.umin), std::fabs(B.vmax - B.vmin));
  // (a, b) back to (u, v): the turn by -phi.
  auto zurueck = [&](double a, double b, double &u, double &v) {
    u = a * cp - b * sp;
    v = a * sp + b * cp;
  };
  // A0 to B0 is the base line through the origin along b; A1 and B1 stand off from it by the
  // scaled strain, on one side for tension and on the other for compression.
  double A0[2], B0[2], A1[2], B1[2];
  zurueck(0, bmin, A0[0], A0[1]);
  zurueck(0, bmax, B0[0], B0[1]);
  zurueck(s * eps1, bmin, A1[0], A1[1]);
  zurueck(s * eps2, bmax, B1[0], B1[1]);

  // Principal axes about the centroid and input axes from the origin, in section units.
  const double halb = 0.5 * std::hypot(B.umax - B.umin, B.vmax - B.vmin);
  const double th = Varnok_Hauptachsenwinkel + yz * Pi, a0 = yz * Pi;
  const bool Hauptachsen = Varnok_LF_Art[c] == 1 && Ergebnis;
  // The window takes the section, its strain diagram and its axes: nothing runs out of the cell.
  double u0 = B.umin, u1 = B.umax, v0 = B.vmin, v1 = B.vmax;
  auto nehmen = [&](double u, double v) {
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  };
  if (Ergebnis)
    for (const double *P : {A0, A1, B0, B1}) nehmen(P[0], P[1]);
  // Reserves the reach of the axes in all four directions, whichever way the naming turns them.
  for (int k = 0; k < 4; ++k) {
    const double w = a0 + k * Pi / 2;
    nehmen(2.0 / 3.0 * halb * std::cos(w), 2.0 / 3.0 * halb * std::sin(w));
    if (Hauptachsen)
      nehmen(B.uS + halb / 2 * std::cos(th + k * Pi / 2), B.vS + halb / 2 * std::sin(th + k * Pi / 2));
  }
  auto X = [&](double u) { return u - B.umin; };
  auto Y = [&](double v) { return v - B.vmin; };
  Bildfenster_einpassen_verschieben(2, 3, X(u0), X(u1), Y(v0), Y(v1));
  // M is sheet millimetres per section unit and mm its inverse; the fallback 1 avoids a division
  // by zero. With M = 100 a half diagonal of 0.3 gives d = 30 mm.
  const double M = VP_Massstab[3] > 0 ? VP_Massstab[3] : 1;
  const double mm = 1 / M;
  const double d = halb * M;
  auto Linie = [&](double Breite, Farbwert F, const double *p, const double *q) {
    Linie_zeichnen(dc, 3, Linie_voll, Breite, F, X(p[0]), Y(p[1]), X(q[0]), Y(q[1]));
  };

  for (int k = 1; k <= nVarnok_Kontur; ++k)
    for (int i = 1; i <= Varnok_Index[k]; ++i)
      Linie_zeichnen(dc, 3, Linie_voll, 0.4, Farbe_Schwarz, X(B.u[k][i]), Y(B.v[k][i]), X(B.u[k][i + 1]),
                     Y(B.v[k][i + 1]));

  if (Ergebnis) {
    // Thin lines tie the diagram's ends to the section points whose strains they show.
    Linie(0.3, Farbe_Grau[0], A1, Pmin);
    Linie(0.3, Farbe_Grau[0], B1, Pmax);
    const bool ohne = eps1 == 0 && eps2 == 0;  // no strain: no diagram
    if (ohne) {
      // nothing to draw
    } else if ((eps1 <= 0 && eps2 <= 0) || (eps1 >= 0 && eps2 >= 0)) {
      // One sign throughout gives a single closed figure, red for compression and blue for
      // tension.
      const Farbwert F = eps1 <= 0 && eps2 <= 0 ? Farbe_Rot : Farbe_Blau;
      Linie(0.4, F, A0, A1), Linie(0.4, F, A1, B1), Linie(0.4, F, B1, B0), Linie(0.4, F, B0, A0);
    } else {
      double Xp[2] = {A0[0], A0[1]};
      // With opposite signs the edge A1-B1 crosses the base line where the strain is zero, and two
      // triangles meet there, each in the colour of its end. For eps1 = -0.002 and eps2 = 0.001
      // that point lies two thirds of the way from A0 to B0.
      Geradenschnitt_berechnen(A1[0], A1[1], B1[0], B1[1], A0[0], A0[1], B0[0], B0[1], &Xp[0], &Xp[1]);
      const Farbwert F1 = eps1 <= 0 ? Farbe_Rot : Farbe_Blau, F2 = eps2 <= 0 ? Farbe_Rot : Farbe_Blau;
      Linie(0.4, F1, A0, A1), Linie(0.4, F1, A1, Xp), Linie(0.4, F1, Xp, A0);
      Linie(0.4, F2, B0, B1), Linie(0.4, F2, B1, Xp), Linie(0.4, F2, Xp, B0);
      // Zero line along the edges of contour 1.
      if (nVarnok_Kontur >= 1 && Varnok_Index[1] > 0) {
        std::vector<std::pair<double, double>> Z;
        for (int i = 1; i <= Varnok_Index[1]; ++i) {
          const double ua = B.u[1][i], va = B.v[1][i], ub = B.u[1][i + 1], vb = B.v[1][i + 1];
          const double f = Dehnung(ua, va), g = Dehnung(ub, vb);
          double x = 0, y = 0;
          int Code = 2;
          Niveaupunkt_berechnen(ua, va, ub, vb, f, g, 0, &x, &y, &Code);
          // An edge lying on the level has no single point.
          if (Code != 2 && std::fabs(g - f) > 1e-10) Z.emplace_back(x, y);
        }
        if (Z.size() >= 2) {
          // A corner on the zero line yields the same point from both its edges, so the second
          // entry may equal the first. Taking the point farthest from Z[0] avoids a line of no
          // length.
          std::size_t w = 1;
          double dmax = -1;
          for (std::size_t q = 1; q < Z.size(); ++q) {
            const double dd = std::hypot(Z[q].first - Z[0].first, Z[q].second - Z[0].second);
            if (dd > dmax) dmax = dd, w = q;
          }
          const double p[2] = {Z[0].first, Z[0].second}, q[2] = {Z[w].first, Z[w].second};
          Linie(0.4, Farbe_Gruen, p, q);
        }
      }
    }
  }

  if (Hauptachsen) {
    Kraftpfeil_zeichnen(dc, 3, 0, 0.2, Farbe_Schwarz, X(B.uS), Y(B.vS), d, 3, th);
    Kraftpfeil_zeichnen(dc, 3, 0, 0.2, Farbe_Schwarz, X(B.uS), Y(B.vS), d, 3, th + Pi / 2);
  }

  for (int j = 1; j <= nVarnok_Punkt; ++j) {
    // The bars the case was computed with, not those a later design left.
    const double A = Varnok_Punkt_A0[j] * Varnok_LF_Flaechen[c];
    // Radius of the circle of equal area: 0.000491 m² gives 0.0125 m. The absolute value lets a
    // negative area be drawn too.
    const double r = std::sqrt(std::fabs(A) / Pi);
    Farbwert F = Farbe_Schwarz;
    if (Ergebnis) {
      const double e = Dehnung(B.pu[j], B.pv[j]);
      if (e > 0) F = Farbe_Blau;
      if (e < 0) F = Farbe_Rot;
    }
    if (r > 0) Kreis_zeichnen(dc, 3, 0.2, F, X(B.pu[j]), Y(B.pv[j]), r);
  }

  // The input axes are two thirds as long as the half diagonal in sheet millimetres; their middle
  // lies at d2 / 2 so that they start at the origin.
  const double d2 = 2.0 / 3.0 * d;
  Kraftpfeil_zeichnen(dc, 3, 0, 0.2, Farbe_Schwarz, X(d2 / 2 * mm * std::cos(a0)),
                      Y(d2 / 2 * mm * std::sin(a0)), d2, 3, a0);
  Kraftpfeil_zeichnen(dc, 3, 0, 0.2, Farbe_Schwarz, X(d2 / 2 * mm * std::cos(a0 + Pi / 2)),
                      Y(d2 / 2 * mm * std::sin(a0 + Pi / 2)), d2, 3, a0 + Pi / 2);
  Kreis_zeichnen(dc, 3, 0.2, Farbe_Schwarz, X(0), Y(0), 1 * mm);
  // In kNm. A moment of practically zero has no direction and gets no arrow; otherwise the arrow
  // has a fixed size and shows the direction, not the amount.
  const double M1 = Varnok_LF_M1[c] * 1000, M2 = Varnok_LF_M2[c] * 1000;
  if (std::fabs(M1) + std::fabs(M2) > 1e-6)
    Doppelpfeil_zeichnen(dc, 3, 0, 0.5, Farbe_Rot, X(0), Y(0), 16, 3.3, std::atan2(M2, M1) + yz * Pi);

  // The axis names last, clear of every line: first where the page puts them, else about
  // the arrow's end.
  auto Name = [&](double u, double v, double ue, double ve, const char *t) {
    std::vector<std::array<double, 2>> Anker{{X(u), Y(v)}};
    for (const auto &p : Anker_um_Punkt(dc, 3, X(ue), Y(ve), t, Schrifthoehe, Seitenschrift, {1, 2.5, 4.5}))
      Anker.push_back(p);
    // A negative result of Text_platzieren falls back to anchor 0, the preferred place.
    const auto &p = Anker[std::max(0, Text_platzieren(dc, 3, Anker, t, Schrifthoehe, 0, Seitenschrift))];
    Text_schreiben(dc, 3, p[0], p[1], t, Schrifthoehe, Seitenschrift);
  };
  if (Hauptachsen) {
    auto gedreht = [&](double a, double b, double &u, double &v) {
      u = a * std::cos(th) - b * std::sin(th);
      v = a * std::sin(th) + b * std::cos(th);
    };
    double u = 0, v = 0, ue = 0, ve = 0;
    gedreht((d / 2 + 1) * mm, -1 * mm, u, v);
    gedreht(d / 2 * mm, 0, ue, ve);
    Name(B.uS + u, B.vS + v, B.uS + ue, B.vS + ve, yz ? "yH" : "xH");
    gedreht(1 * mm, d / 2 * mm, u, v);
    gedreht(0, d / 2 * mm, ue, ve);
    Name(B.uS + 2 * mm + u, B.vS + v, B.uS + ue, B.vS + ve, yz ? "zH" : "yH");
  }
  if (yz) {
    // The y/z axes point left and down on the sheet, hence the negative positions.
    Name(-(d2 - 2) * mm, -1 * mm, -d2 * mm, 0, "y");
    Name(2 * mm, -(d2 - 1) * mm, 0, -d2 * mm, "z");
  } else {
    Name((d2 - 2) * mm, -1 * mm, d2 * mm, 0, "x");
    Name(2 * mm, d2 * mm, 0, d2 * mm, "y");
  }
}

}  // namespace

// Linear interpolation: x from 0 to 4 with f = -1, g = 3 and level 0 gives code |-1 + 1| = 0 and x
// = (0 * 3 - 4 * (-1)) / 4 = 1.
void Niveaupunkt_berechnen(double xP, double yP, double xQ, double yQ, double f, double g, double Niveau,
                           double *x, double *y, int *Code) {
  *Code = std::abs(Vorzeichen(f - Niveau) + Vorzeichen(g - Niveau));
  // With both ends on the level the code is 0 as well, so the difference must be tested too. In
  // the cases left out here x and y keep their old values, and a caller has to make the same test
  // before using them.
  if (*Code != 2 && std::fabs(g - f) > 1e-10) {
    *x = (xP * (g - Niveau) - xQ * (f - Niveau)) / (g - f);
    *y = (yP * (g - Niveau) - yQ * (f - Niveau)) / (g - f);
  }
}

int Varnok_zeichnen(Zeichenflaeche &dc) {
  // The sheet strip shows the module's title while its page is drawn.
  struct Titel_halten {
    // The old title is put back by the destructor, so the early return after the frame restores it
    // too.
    std::string alt = Blatt_Titel;
    ~Titel_halten() { Blatt_Titel = alt; }
  } halten;
  if (!Varnok_Titel.empty()) Blatt_Titel = Varnok_Titel;
  Seitenrahmen_zeichnen(dc, 0);
  const int n = nVarnok_LF;
  // The flag is needed besides the count, because freeing the tables leaves the count unchanged.
  if (n < 1 || n > Varnok_LF_max || !Varnok_Felder_angelegt) return 0;
  int Spalten = 1, Zeilen = 1;
  Raster(n, Spalten, Zeilen);
  const double h = (Bild_Hoehe - (Zeilen + 1) * Bildabstand_v) / Zeilen;
  const double w = (Bild_Breite - (Spalten + 1) * Bildabstand_h) / Spalten;

  // One scale for all cells makes their diagrams comparable. The strain is linear in u and v, so
  // its largest amount over the extents lies at one of the four corners.
  double emax = 0;
  const double Ecken[4][2] = {{Varnok_Grenzen[0], Varnok_Grenzen[2]},
                              {Varnok_Grenzen[0], Varnok_Grenzen[3]},
                              {Varnok_Grenzen[1], Varnok_Grenzen[2]},
                              {Varnok_Grenzen[1], Varnok_Grenzen[3]}};
  for (int c = 1; c <= n; ++c)
    for (const auto &e : Ecken)
      emax = std::max(emax, std::fabs(Varnok_LF_eps0[c] + Varnok_LF_kx[c] * e[0] + Varnok_LF_ky[c] * e[1]));
  // Keeps the divisor above 0 when no case has any strain.
  emax += 1e-12;

  const Bildquerschnitt B = Bild_aufbauen();
  const int yz = Varnok_Achsen_yz ? 1 : 0;
  for (int c = 1; c <= n; ++c) {
    // Column i and row j, filled row by row from the top: with 2 columns case 5 gets i = 1 and j =
    // 3.
    const int i = (c - 1) % Spalten + 1, j = (c - 1) / Spalten + 1;
    const double x0 = VP_x[1] + Bildrand_links + i * Bildabstand_h + (i - 1) * w;
    // y counts upwards from the lower edge, so lower rows subtract more. The 5 mm added leave a
    // strip under the picture for the strain caption.
    const double y0 = VP_y[1] + Bildrand_unten + Bild_Hoehe - j * (Bildabstand_v + h) + 5;
    const double b2 = w - (Bildrand_links + Bildrand_rechts), h2 = h - 5 - (Bildrand_oben + Bildrand_unten);
    Bildfenster_setzen(2, x0, y0, 0, b2, h2, 1);
    if (Bildraender) {
      Rechteck_zeichnen(dc, 2, Linie_voll, 0.2, Farbe_Grau[0], 0, 0, w, h - 5);
      Rechteck_zeichnen(dc, 2, Linie_voll, 0.2, Farbe_Grau[0], 0, -5, w, 5);
    }
    // Window 2 covers the cell for the border first and is narrowed by the inner margins only now,
    // so the captions below have to take those margins off again.
    Bildfenster_setzen(2, x0 + Innenrand[0], y0 + Innenrand[1], 0, b2 - Innenrand[0] - Innenrand[3],
                       h2 - Innenrand[1] - Innenrand[2], 1);
    {
      // Starts each cell with an empty record of labels, and the destructor closes it before the
      // captions are written.
      Beschriftungen_loeschen(dc);
      struct Bild_beenden {
        Zeichenflaeche &dc;
        ~Bild_beenden() { Beschriftungen_beenden(dc); }
      } beenden{dc};
      Bild_zeichnen(dc, B, c, emax);
    }

    // Captions relative to window 2 before its narrowing.
    const double lx = 2.5 - Innenrand[0], oben = h2 - Innenrand[1], unten = -Innenrand[1];
    const int Art = Varnok_LF_Art[c];
    const char *Kopf = Art == 1   ? "LaFa %s, Zustand I "
                       : Art == 2 ? "LaFa %s, Zustand II"
                       : Art == 3 ? "LaFa %s, Tragfähigkeit"
                       : Art >= 4 ? "LaFa %s, Bemessung"
                                  : "LaFa %s";
    char t[200];
    std::string Name = Varnok_LF_Name[c].empty() ? std::to_string(c) : Varnok_LF_Name[c];
    std::snprintf(t, sizeof t, Kopf, Name.c_str());
    // The room of a caption: the cell's width right of its start, less a millimetre.
    const double Raum = w - 2.5 - 1;
    Zeile_schreiben(dc, lx, oben + 5, t, Raum);
    // Stored in MN and MNm, shown in kN and kNm: 0.25 prints as 250.00.
    Zeile_schreiben(
        dc, lx, oben + 1,
        Format(yz ? "N=%-7.2lf  My=%-7.2lf Mz=%-7.2lf ; Ga=%4.2lf"
                  : "N=%-7.2lf  Mx=%-7.2lf My=%-7.2lf ; Ga=%4.2lf",
               Varnok_LF_N[c] * 1000, Varnok_LF_M1[c] * 1000, Varnok_LF_M2[c] * 1000, Varnok_LF_Gamma[c]),
        Raum);
    // Cases not computed get no foot line; a computed one shows either its strains or the missing
    // equilibrium.
    if (Varnok_Ergebnisse[0] == 1 && Art > 0) {
      std::string Fuss = "Kein inneres Gleichgewicht!";
      if (Varnok_LF_ok[c]) {
        double lo = 1e99, hi = -1e99;
        // Uses the model as read with the slopes as stored; turning both would give the same
        // strains.
        auto pruefen = [&](double u, double v) {
          const double e = Varnok_LF_eps0[c] + Varnok_LF_kx[c] * u + Varnok_LF_ky[c] * v;
          lo = std::min(lo, e), hi = std::max(hi, e);
        };
        for (int k = 1; k <= nVarnok_Kontur; ++k)
          for (int q = 1; q <= Varnok_Index[k]; ++q) pruefen(Varnok_Poly_x[k][q], Varnok_Poly_y[k][q]);
        for (int q = 1; q <= nVarnok_Punkt; ++q) pruefen(Varnok_Punkt_x[q], Varnok_Punkt_y[q]);
        // Shown per mille: -0.0021 prints as -2.10.
        Fuss = Format("eps-Q_min=%-6.2lf‰   eps-Q_max=%-6.2lf‰", lo * 1000, hi * 1000);
      }
      Zeile_schreiben(dc, lx, unten - 0.5, Fuss, Raum);
    }
  }
  return 1;
}
