// The design picture of a reinforced-concrete section.
#include "design/Bemessungsbild.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "design/StbQuerschnitt.h"
#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Betonparameter.h"
#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"

namespace {

// Draws a designed section as five columns side by side: section, strains, stresses, inner forces
// and outer forces. Geometry and bars come from the shared Varnok arrays, the design result from
// Q. A straight strain line is fixed first, and its values give the bar colours, the stresses and
// the steel forces. The steel sums of the stress column then feed the inner forces, whose largest
// value also scales the outer ones, so the columns must be computed in this order. Spalte() has to
// run before a column is drawn, because it moves the shared window F.
constexpr double Pi = 3.14159265358979323846;
constexpr int F = 6;  // the picture window of the section coordinates

template <typename... A>
std::string Text(const char *Format, A... a) {
  // Longer texts are cut to 119 characters. The arguments go straight to snprintf, so they must be
  // plain numbers or character pointers, not std::string.
  char s[120];
  std::snprintf(s, sizeof s, Format, a...);
  return s;
}

// The picture draws at one drawing unit per "mm"; the page's factors come back on every path.
struct Faktoren_sichern {
  // Member initialisers run before the constructor body, so the old factors are saved before they
  // are overwritten.
  double p = Pixel_pro_mm, t = Text_Faktor;
  Faktoren_sichern() { Pixel_pro_mm = 1, Text_Faktor = 10; }
  ~Faktoren_sichern() { Pixel_pro_mm = p, Text_Faktor = t; }
};

// The picture's texts keep clear of each other and of its lines, inside its frame.
struct Bild_in_Arbeit {
  Zeichenflaeche &dc;
  Bild_in_Arbeit(Zeichenflaeche &d, const Rechteck &Rahmen) : dc(d) {
    Beschriftungen_loeschen(dc);
    Beschriftungszelle_setzen(Rahmen);
  }
  ~Bild_in_Arbeit() { Beschriftungen_beenden(dc); }
  // A copy would end the labels a second time in its destructor.
  Bild_in_Arbeit(const Bild_in_Arbeit &) = delete;
  Bild_in_Arbeit &operator=(const Bild_in_Arbeit &) = delete;
};

Farbwert nach_Vorzeichen(double v) { return v < 0 ? Farbe_Rot : Farbe_Blau; }

}  // namespace

int Bemessungsbild_zeichnen(Zeichenflaeche &dc, const StbQuerschnitt &Q, int W, int H, int c) {
  const Faktoren_sichern Sicherung;
  // Corners and bars are counted from 1. Fewer than three corners enclose no area, and the
  // function leaves without drawing.
  const int n = nVarnok_Kontur >= 1 && Varnok_Index.size() > 1 ? Varnok_Index[1] : 0;
  if (n < 3 || Varnok_Poly_x.size() < 2 || static_cast<int>(Varnok_Poly_x[1].size()) <= n) return 1;
  const std::vector<double> &X = Varnok_Poly_x[1], &Y = Varnok_Poly_y[1];
  double xmin = X[1], xmax = X[1], ymin = Y[1], ymax = Y[1];
  for (int k = 1; k <= n; ++k)
    xmin = std::min(xmin, X[k]), xmax = std::max(xmax, X[k]), ymin = std::min(ymin, Y[k]),
    ymax = std::max(ymax, Y[k]);
  if (!(ymax > ymin) || !(xmax > xmin)) return 1;

  const int w = (W - 5 * c) / 5, h = H - 2 * c;
  if (w <= 0 || h <= 0) return 1;
  const Bild_in_Arbeit Bild(dc, {0, H, W, 0});
  // The columns are unevenly spaced, but the last one ends at the right edge. With W = 1000 and c
  // = 20, w is 180 and the columns start at 20, 202, 438, 638 and 820.
  const double x0[5] = {double(c), 0.9 * w + 2 * c, 2.1 * w + 3 * c, 3.1 * w + 4 * c, 4.0 * w + 5 * c};
  const char *Kopf = Q.Aufgabe == 1   ? "Bemessung der Zugbewehrung"
                     : Q.Aufgabe == 2 ? "Bemessung der Zug- und Druckbewehrung"
                     : Q.Aufgabe == 3 ? "Bemessung für symmetrische Bewehrung"
                                      : nullptr;
  // The section is fitted below the titles (and the heading) and above the value lines, so
  // no text leaves the picture.
  const double oben = Kopf ? 460 : 260, unten = 175;
  // The section keeps at least a quarter of h, and a shortage is shared between top and bottom in
  // the ratio of their margins. With a heading, h = 1000 leaves 365 and the foot at c + 175; h =
  // 600 would leave -35, so hs becomes 150 and the foot moves to about c + 124.
  const double hs = std::max(h - oben - unten, h / 4.0), y_Fuss = c + unten * (h - hs) / (oben + unten);
  auto Spalte = [&](int k) {
    Bildfenster_setzen(5, x0[k], y_Fuss, 0, w, hs, 1);
    Bildfenster_einpassen_verschieben(5, F, xmin, xmax, ymin, ymax);
  };
  Spalte(0);
  // Read once, after the first fit. It serves all columns, since each is fitted with the same
  // bounds, w and hs.
  const double s = VP_Massstab[F];
  if (!(s > 0)) return 1;
  // Keeps text distances constant on the page whatever the size of the section: at s = 200, u(50)
  // is 0.25.
  auto u = [s](double n) { return n / s; };  // n drawing units in section coordinates

  const int T1 = 4800, T2 = c < 50 ? 3000 : 4000;
  const std::string Titel = "Verdana", Wertschrift = "Courier New";
  const double d4 = Schrift_Faktor[3], d2 = Schrift_Faktor[1];
  // A text that would run past the right edge is moved left, so every text stays whole; off
  // the texts and lines before it.
  auto schreiben = [&](double x, double y, const std::string &t, int Groesse, const std::string &Face) {
    // The overshoot is in drawing units and must be divided by s before it shifts x. At s = 200, a
    // text 30 units too far right moves left by 0.15.
    const int ueber = Text_Umriss(dc, F, x, y, t, Groesse, Face).rechts - (W - c / 2);
    if (ueber > 0) x -= ueber / s;
    Text_platziert_schreiben(dc, F, x, y, t, Groesse, Face);
  };
  // A dimension whose label the texts keep off.
  auto bemassen = [&](double x1, double y1, double x2, double y2, double Versatz, double Ueberstand,
                      double L) {
    // Starts empty, so nothing is reserved when no label box comes back.
    Rechteck r{};
    Masslinie_zeichnen(dc, F, x1, y1, x2, y2, Versatz, Ueberstand, d2, T2, Wertschrift, L, &r);
    if (r.rechts > r.links) Beschriftung_belegen(r);
  };
  const double M = Q.Aufgabe == 6 ? Q.M0Ed : Q.MEd;
  // Without load the strains are set to zero, and drawing stops after the section column.
  const bool ohne_Last = Q.NEd == 0 && Q.MEd_Bem == 0;
  double ec = ohne_Last ? 0 : 1000 * Q.eps_c, es = ohne_Last ? 0 : 1000 * Q.eps_s1;

  // Strain state: the extreme bars and edges by the sign of the moment.
  const int nP = std::min<int>(nVarnok_Punkt, static_cast<int>(Varnok_Punkt_A.size()) - 1);
  // ys becomes the bar farthest from the compressed edge and ys2 the one nearest to it: lowest and
  // highest for M >= 0, swapped for M < 0. The start values of 1e30 also reveal afterwards whether
  // a bar with area was found.
  double ys = M >= 0 ? 1e30 : -1e30, ys2 = -ys;
  for (int k = 1; k <= nP; ++k) {
    if (Varnok_Punkt_A[k] == 0) continue;
    const double y = Varnok_Punkt_y[k];
    if (M >= 0)
      ys = std::min(ys, y), ys2 = std::max(ys2, y);
    else
      ys = std::max(ys, y), ys2 = std::min(ys2, y);
  }
  const bool Staebe = std::fabs(ys) < 1e29;
  // Without bars the edges take their place, so the strain line stays defined.
  if (!Staebe) ys = M >= 0 ? ymin : ymax, ys2 = M >= 0 ? ymax : ymin;
  const double yc = M >= 0 ? ymax : ymin, yt = M >= 0 ? ymin : ymax;
  // Extends the line through edge and bar to the far edge. With yc = 0.5, yt = 0, ys = 0.05, ec =
  // -3.5 and es = 10, et is -3.5 + 13.5 * 0.5 / 0.45 = 11.5.
  const double et = yc != ys ? ec + (es - ec) * (yc - yt) / (yc - ys) : ec;
  // Strains are in per mille here, so callers divide by 1000 before using a material law. In the
  // same example, y = 0.45 gives -2.0.
  auto eps_bei = [&](double y) { return yc != yt ? ec + (et - ec) * (yc - y) / (yc - yt) : ec; };

  // The neutral axis runs across the strain column and its neighbours, within the frame;
  // drawn first, so the texts of the section column stand over it.
  double y0 = 0;
  const bool Nulllinie = !((ec >= 0 && et >= 0) || (ec <= 0 && et <= 0));
  if (Nulllinie) {
    // The edge strains have strictly opposite signs here, so the divisor cannot be zero. With ec =
    // -3.5 and et = 11.5 over a height of 0.5, the axis lies about 0.383 above the lower edge.
    y0 = yt + et / (et - ec) * (yc - yt);
    Spalte(1);
    // VP_x belongs to the column just set, so this must follow Spalte(1). The line reaches two
    // column widths each way but stops c / 2 before the frame.
    const double x_links = std::max(-2.0 * w / s, (c / 2.0) / s - VP_x[F]),
                 x_rechts = std::min(2.0 * w / s, (W - c / 2.0) / s - VP_x[F]);
    Linie_zeichnen(dc, F, Linie_gestrichelt_2mm, d4, Farbe_Gruen, x_links, y0, x_rechts, y0);
    Spalte(0);
  }

  // Column 1: the section.
  for (int k = 1; k <= n; ++k)
    Linie_zeichnen(dc, F, Linie_voll, 10 * d4, Farbe_Grau[0], X[k], Y[k], X[k + 1], Y[k + 1]);
  if (c > 40) {
    // For form 4 both labels show Q.h, while the dimension lines still span the polygon.
    const double bx = Q.Form == 4 ? Q.h : xmax - xmin, by = Q.Form == 4 ? Q.h : ymax - ymin;
    bemassen(xmin, ymin, xmax, ymin, 50, 25, bx);
    bemassen(xmax, ymin, xmax, ymax, 50, 25, by);
  }
  if (Kopf) schreiben(xmin, ymax + u(450), Kopf, T1 * 3 / 2, Titel);
  double AsZ = 0, AsD = 0;
  for (int k = 1; k <= nP; ++k) {
    const double A = Varnok_Punkt_A[k];
    if (A == 0) continue;
    // The sign of the strain, not of the area, decides between AsZ and AsD; a strain of exactly
    // zero counts towards AsD.
    const double e = eps_bei(Varnok_Punkt_y[k]);
    const Farbwert f = e > 0 ? Farbe_Blau : Farbe_Rot;
    (e > 0 ? AsZ : AsD) += std::fabs(A);
    if (Q.Form == 6) {
      Linie_zeichnen(dc, F, Linie_voll, d2, f, xmin, Varnok_Punkt_y[k], xmax, Varnok_Punkt_y[k]);
    } else {
      // The area is split over m equal circles: 9.42e-4 with m = 3 gives a radius of 0.01. The
      // lower limit u(4) keeps thin bars visible.
      const double m = k >= 4 && k <= 9 ? 2 : 3;
      const double r = std::max(std::sqrt(std::fabs(A) / (m * Pi)), u(4));
      Kreis_zeichnen(dc, F, d2, f, Varnok_Punkt_x[k], Varnok_Punkt_y[k], r);
    }
  }
  if (c < 50) {
    // The header line, each word under its own column whatever the column width.
    const char *Spaltenkopf[5] = {"Querschnitt", "Dehnungen", "Spannungen", "innere Kräfte", "äußere Kräfte"};
    for (int k = 0; k < 5; ++k) {
      Spalte(k);
      schreiben(xmin, ymin - u(10), Spaltenkopf[k], T2, Wertschrift);
    }
    Spalte(0);
  }
  schreiben(xmin, ymax + u(250), "Stb.-Querschnitt", T1, Titel);
  schreiben(xmin, ymax + u(190), Text("%c %i / BSt %i", Q.Betonart, Q.Betonklasse, Q.Stahl), T2, Wertschrift);
  if (ohne_Last) return 1;
  double y_Zeile = ymin - u(100);
  if (Q.Form == 4) {
    schreiben(0.75 * xmin, y_Zeile, Text("As =%5.1lf [cm²]", (AsD + AsZ) * 1e4), T2, Wertschrift);
  } else {
    if (AsD > 0) {
      schreiben(0.75 * xmin, y_Zeile, Text("AsD =%5.1lf [cm²]", AsD * 1e4), T2, Wertschrift);
      y_Zeile -= u(40);
    }
    if (AsZ > 0) schreiben(0.75 * xmin, y_Zeile, Text("AsZ =%5.1lf [cm²]", AsZ * 1e4), T2, Wertschrift);
  }
  // The x/d line moves down with the second area line, so it stays level with AsZ when AsD is also
  // written.
  const double y_xd = AsD > 0 && Q.Form != 4 ? ymin - u(140) : ymin - u(100);

  // Column 2: strains. The values of each column follow its lines.
  Spalte(1);
  {
    const Werte_zurueckhalten Werte;
    // A strain of 25 per mille spans three quarters of a column width; 10 per mille spans 0.3 of
    // it.
    const double Fe = 0.75 * w / 25 / s;
    auto Dehnungslinie = [&](double e, double xa, double ya, double xb, double yb) {
      Linie_zeichnen(dc, F, e < 0 ? Linie_voll : Linie_gestrichelt_25, d4, nach_Vorzeichen(e), xa, ya, xb,
                     yb);
    };
    schreiben(xmin / 2 + u(30), ymax + u(250), "Dehnungen", T1, Titel);
    schreiben(xmin / 2, ymax + u(190), "    [mm/m]", T2, Wertschrift);
    schreiben(0.75 * xmin, y_xd, Text("     x/d =%6.3lf ", Q.xd), T2, Wertschrift);
    Linie_zeichnen(dc, F, Linie_voll, d4, Farbe_Schwarz, 0, ymin, 0, ymax);
    Dehnungslinie(et, 0, yt, et * Fe, yt);
    if (!Nulllinie) {
      // Both edge strains have the same sign or are zero, so their sum gives the sign for the
      // whole line.
      Dehnungslinie(ec + et, ec * Fe, yc, et * Fe, yt);
    } else {
      Dehnungslinie(ec, ec * Fe, yc, 0, y0);
      Dehnungslinie(et, 0, y0, et * Fe, yt);
      if (ec < 0) {
        if (M > 0) bemassen(xmax, y0, xmax, ymax, 100, 150, ymax - y0);
        if (M < 0) bemassen(xmax, ymin, xmax, y0, 100, 150, y0 - ymin);
        Kreisscheibe_zeichnen(dc, F, Farbe_Gruen, xmax + u(100), y0, u(5));
      }
    }
    Dehnungslinie(ec, 0, yc, ec * Fe, yc);
    auto Stahllinie = [&](double y, double Wert, double Laenge, double Breite) {
      Linie_zeichnen(dc, F, Linie_voll, Breite, nach_Vorzeichen(Wert), 0, y, Laenge, y);
      // Positive lines run to the right, so their value goes left of the axis, and the other way
      // round for negative ones.
      const double dx = Wert > 0 ? (c < 50 ? -80 : -110) : 10;
      schreiben(u(dx), y + u(20), Text("%-5.2lf", Wert), T2, Wertschrift);
    };
    if (Staebe) {
      Stahllinie(ys, es, es * Fe, 10 * d4);
      // With a single layer ys2 equals ys, and the test keeps its value from being written twice.
      if (ys2 != ys && ys2 >= ymin && ys2 < ymax) Stahllinie(ys2, eps_bei(ys2), eps_bei(ys2) * Fe, 10 * d4);
    }
    // The edge value after the bars' values: close to a bar's it moves outward.
    if (ec < 0) schreiben(u(10), yc + u(M < 0 ? 15 : 30), Text("%-5.2lf", ec), T2, Wertschrift);
  }

  // Column 3: stresses.
  Spalte(2);
  // Declared outside the block because the inner forces need these sums. They hold MN and MNm
  // about y = 0, with compression negative.
  double SD = 0, SDy = 0, SZ = 0, SZy = 0;
  {
    const Werte_zurueckhalten Werte;
    Betonwerte B;
    B.setzen(Q.Betonklasse, Q.gamma_c);
    auto sig = [&](double e) { return B.Spannung(e, Q.Gesetz); };
    schreiben(xmin / 2, ymax + u(250), "Spannungen", T1, Titel);
    schreiben(xmin / 2, ymax + u(190), "   [N/mm²]", T2, Wertschrift);
    // The stress at -3.5 per mille sets the scale: it spans a quarter of a column width. If it is
    // zero, the block collapses onto the axis instead of dividing by zero.
    const double s35 = -sig(-0.0035);
    const double Fc = s35 > 0 ? (w / 4.0) / s35 / s : 0;
    // The stress block in its own buffer: the shared time-curve buffer holds other curves.
    std::vector<double> Bx(103), By(103), Bs(103);
    // Points 0 and 102 lie on the axis and close the outline; points 1 to 101 sample the height in
    // 100 equal steps from the top down.
    Bx[0] = 0, By[0] = ymax;
    for (int k = 1; k <= 101; ++k) {
      By[k] = ymax - (k - 1) * (ymax - ymin) / 100;
      Bs[k] = sig(eps_bei(By[k]) / 1000);
      Bx[k] = Bs[k] * Fc;
    }
    Bx[102] = 0, By[102] = ymin;
    Linienzug_nach_Vorzeichen(dc, F, Linie_voll, d2, Farbe_Gruen, 102, Bx.data(), By.data(), 0, Bs.data());
    Linie_zeichnen(dc, F, Linie_voll, d4, Farbe_Schwarz, 0, ymin, 0, ymax);
    const double Fs = (w / 2.0) / 500 / s;
    // The material of bar 1 is used for the stress of all bars.
    const int Stahl = nP >= 1 ? Varnok_Punkt_Info[1][1] : 0;
    for (int k = 1; k <= nP; ++k) {
      const double A = Varnok_Punkt_A[k];
      if (A == 0) continue;
      const double y = Varnok_Punkt_y[k], e = eps_bei(y);
      // An area in m² times N/mm² gives MN: 0.001 at 435 is 0.435 MN.
      const double sk = Materialspannung(Stahl, e / 1000), Fk = A * sk;
      if (Fk < 0)
        SD += Fk, SDy += Fk * y;
      else
        SZ += Fk, SZy += Fk * y;
      Linie_zeichnen(dc, F, Linie_voll, 10 * d2, nach_Vorzeichen(e), 0, y, sk * Fs, y);
    }
    auto Stahlspannung = [&](double y) {
      const double sk = Materialspannung(Stahl, eps_bei(y) / 1000);
      Linie_zeichnen(dc, F, Linie_voll, 10 * d4, nach_Vorzeichen(sk), 0, y, sk * Fs, y);
      const double dx = sk > 0 ? (c < 50 ? -80 : -110) : 10;
      schreiben(u(dx), y + u(20), Text("%-5.1lf", sk), T2, Wertschrift);
    };
    if (Staebe) {
      Stahlspannung(ys);
      if (ys2 != ys && ys2 >= ymin && ys2 < ymax) Stahlspannung(ys2);
    }
    if (ec < 0) schreiben(u(10), yc + u(M < 0 ? 15 : 30), Text("%-5.1lf", sig(ec / 1000)), T2, Wertschrift);
  }

  // Column 4: inner forces.
  Spalte(3);
  const double yDs = SD != 0 ? SDy / SD : 0, yZ = SZ != 0 ? SZy / SZ : 0;
  // The concrete force is what equilibrium leaves over, not an integral of the drawn block. With
  // NEd = 0, SZ = 0.435 and SD = -0.1 it is -0.335 MN.
  double Fb = Q.Gamma * Q.NEd / 1000 - SZ - SD;
  // With both edges in tension no concrete force is shown, so the remainder is dropped.
  if (ec > 0 && et > 0) Fb = 0;
  // Positive M compresses the upper side, hence the minus sign. With Gamma = 1, NEd = 0, M = 100
  // kNm and only SZ = 0.435 at y = 0.05, Mb is -0.12175 and yb about 0.28.
  const double Mb = -M * Q.Gamma / 1000 - (SZy + SDy);
  const double yb = Fb != 0 ? Mb / Fb : 0;
  const double Fmax = std::max({std::fabs(Fb), std::fabs(SZ), std::fabs(SD), std::fabs(Q.NEd) / 1000});
  {
    const Werte_zurueckhalten Werte;
    schreiben(xmin / 2, ymax + u(250), "Innere Kräfte", T1, Titel);
    schreiben(xmin / 2, ymax + u(190), "      [kN]", T2, Wertschrift);
    Linie_zeichnen(dc, F, Linie_voll, d4, Farbe_Schwarz, 0, ymin, 0, ymax);
    auto Pfeil = [&](double Kraft, double y, Farbwert f, bool mit_Wert) {
      if (!(std::fabs(Kraft) > 1e-6) || !(Fmax > 0)) return;
      // The largest force gets 180 units and half of it 90; a tenth would get 18 and is raised to
      // 50 so the arrow stays readable.
      const double L = std::max(180 * std::fabs(Kraft) / Fmax, 50.0);
      const double phi = Kraft > 0 ? 0 : Pi;
      if (mit_Wert)
        Kraftpfeil_mit_Wert(dc, F, 0, 10 * d4, f, 0, y, L, L / 5, phi, Kraft * 1000, T2, Wertschrift);
      else
        Kraftpfeil_zeichnen(dc, F, 0, 10 * d4, f, 0, y, L, L / 5, phi);
    };
    Pfeil(SZ, yZ, nach_Vorzeichen(SZ), true);
    Pfeil(Fb, yb, Farbe_Gruen, true);
    // When the two compression forces lie within 0.05 of each other, their values would collide.
    // The steel arrow is then drawn without one, and its amount is written separately above it.
    const bool nah = std::fabs(yDs - yb) <= 0.05;
    Pfeil(SD, yDs, nach_Vorzeichen(SD), !nah);
    if (nah && std::fabs(SD) > 1e-6) {
      std::string t;
      Zahl_formatieren(std::fabs(SD) * 1000 > 9.999999 ? 1 : 2, std::fabs(SD) * 1000, t);
      schreiben(u(30), yDs + u(40), t, T2, Wertschrift);
    }
    // The height of the common resultant of concrete and compression steel; its distance from yZ
    // is the lever arm dimensioned next.
    const double yD = Fb + SD != 0 ? (Mb + SDy) / (Fb + SD) : 0;
    bemassen(xmax, yZ, xmax, yD, 10, 100, std::fabs(yD - yZ));
  }

  // Column 5: outer forces.
  Spalte(4);
  {
    const Werte_zurueckhalten Werte;
    Linie_zeichnen(dc, F, Linie_voll, d4, Farbe_Schwarz, 0, ymin, 0, ymax);
    const double ym = (ymin + ymax) / 2;
    if (Q.NEd != 0) {
      const double N = Q.NEd / 1000;
      // Uses the Fmax of the inner forces, so arrow lengths compare across both columns.
      const double L = Fmax > 0 ? std::max(180 * std::fabs(N) / Fmax, 50.0) : 50.0;
      Kraftpfeil_mit_Wert(dc, F, 0, 10 * d4, N > 0 ? Farbe_Blau : Farbe_Rot, 0, ym, L, L / 5, N > 0 ? 0 : Pi,
                          Q.NEd, T2, Wertschrift);
    }
    if (std::fabs(M) > 1e-6) {
      constexpr int R = 100;
      Momentenbogen_zeichnen(dc, F, 10 * d4, M > 0 ? Farbe_Blau : Farbe_Rot, 0, ym, -R, 0, Pi / 4, -M);
      // The arc (its chord and its head) as a figure the values keep off.
      const Punkt m = Fensterpunkt(F, 0, ym);
      // The order is left, top, right, bottom, with y pointing up. R = 100 gives 60 to 110 beside
      // the centre and 80 above and below; multiplying before dividing keeps the integer 7 / 10
      // from becoming zero.
      Beschriftung_belegen(
          {m.x + R * 7 / 10 - 10, m.y + R * 7 / 10 + 10, m.x + R + 10, m.y - R * 7 / 10 - 10});
      schreiben(u(50), ym + u(M > 0 ? 110 : -90), Text("%-8.1lf", std::fabs(M)), T2, Wertschrift);
      // Marks the eccentricity of the axial force, measured from y = 0 and not from mid-height. M
      // = 100 with NEd = -500 puts the dot at 0.2.
      if (Q.NEd != 0) Kreisscheibe_zeichnen(dc, F, Q.NEd < 0 ? Farbe_Rot : Farbe_Blau, 0, -M / Q.NEd, u(6));
    }
    schreiben(xmin / 2 - u(30), ymax + u(250), "Äußere Kraftgr.", T1, Titel);
    schreiben(xmin / 2 - u(30), ymax + u(190), "   [kN] [kNm]", T2, Wertschrift);
  }
  return 1;
}
