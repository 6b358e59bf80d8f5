// Arrows and symbols.
#include "drawing/Symbole.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Allg_fnc.h"

namespace {

// Draws arrows, moment arcs and support symbols in a picture window and sets value labels beside
// them. Most shapes take their reference point from Fensterpunkt and are built around it in
// logical units, so their size follows the sheet and not the picture scale; springs are instead
// converted back to picture units. The functions with a value draw the shape first, then format
// the number, pick a leader direction from the arrow angle and hand both to Wert_platziert. An
// index outside 1 to Bildfenster_Anzahl - 1 draws nothing, the force arrows testing its absolute
// value.
bool Symbolfenster(int i) { return i >= 1 && i < Bildfenster_Anzahl; }

// A point in a shape's own axes before turning. The unit is the user's choice: sheet mm for
// arrows, multiples of the symbol size for springs, logical units for the other symbols.
struct Lokal {
  double u, v;
};

// Local arrow point (sheet mm) turned by phi and added to the centre in logical units.
Punkt Pfeilpunkt(Punkt m, Lokal p, double phi) {
  // The turn is counterclockwise with y up: the point (5, 0) at phi = pi/2 lands 5 * Pixel_pro_mm
  // above m.
  const double c = std::cos(phi), s = std::sin(phi);
  return {Logisch(m.x + (p.u * c - p.v * s) * Pixel_pro_mm),
          Logisch(m.y + (p.u * s + p.v * c) * Pixel_pro_mm)};
}

// A force arrow centred on a logical point m, its angle phi taken on the sheet.
void Pfeil_um_Punkt(Zeichenflaeche &dc, Punkt m, int Striche, double Breite, Farbwert Farbe, double L,
                    double H, double phi) {
  // Entry 0 is a filler so that the numbering starts at the tail. With L = 10 and H = 2 the tail
  // is at -5, the head's base at 3, its corners at (3, -0.6) and (3, 0.6) and the tip at 5. With L
  // = 0 the tip falls on m itself, which Momentenbogen_zeichnen relies on.
  const Lokal p[7] = {{0, 0},     {-L / 2, 0},          {L / 2 - H, 0}, {L / 2 - H, -0.3 * H},
                      {L / 2, 0}, {L / 2 - H, 0.3 * H}, {L / 2 - H, 0}};
  Punkt q[7];
  for (int k = 1; k <= 6; ++k) q[k] = Pfeilpunkt(m, p[k], phi);
  Stiftwahl stift(dc, Vollstift(Breite, Farbe));
  dc.Bewegen_nach(q[1].x, q[1].y);
  if (Striche > 0) {
    // The shaft is cut into Striche + 1 equal parts, odd ones drawn and even ones skipped: 4 gives
    // five parts, three of them drawn. Each point is computed from the tail, so rounding does not
    // add up and the last one meets the head's base exactly. The products are formed in long long
    // to keep them from overflowing int.
    const long long tx = q[1].x, ty = q[1].y, dx = q[2].x - tx, dy = q[2].y - ty;
    for (int k = 1; k <= Striche + 1; ++k) {
      const int px = int(tx + dx * k / (Striche + 1)), py = int(ty + dy * k / (Striche + 1));
      if (k % 2)
        dc.Linie_nach(px, py);
      else
        dc.Bewegen_nach(px, py);
    }
    dc.Bewegen_nach(q[2].x, q[2].y);
  } else {
    dc.Linie_nach(q[2].x, q[2].y);
  }
  // The head is a closed triangle starting and ending at its base, so the pen position must
  // already be at q[2].
  for (int k = 3; k <= 6; ++k) dc.Linie_nach(q[k].x, q[k].y);
}

// Sizes are hundredths of a sheet mm, so the default of 320 is a text 3.2 mm high.
int Groesse_oder_Standard(int g) { return g <= 0 ? 320 : g; }

// The value of an arrow: inside a picture at the first free place about its point (an
// extension from the point when it moves off), else at the first.
void Wert_platziert(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                    const std::string &Schrift, int a, int b) {
  if (Beschriftung_im_Bild())
    Wert_platziert_schreiben(dc, i, x, y, text, true, a, b, Groesse, Schrift);
  else
    Text_mit_Hinweislinie_transparent(dc, i, x, y, text, Groesse, Schrift, a, b);
}

}  // namespace

std::string Zahltext(int Code, double Wert) {
  std::string z;
  Zahl_formatieren(Code, Wert, z);
  // An applied load or a value that is not zero never reads 0: as many decimals as its
  // first digit needs.
  if (Wert != 0 && std::isfinite(Wert) && std::strtod(z.c_str(), nullptr) == 0) {
    // The first nonzero digit sets the decimals: for 0.004, -log10 is about 2.4, rounded up to 3,
    // giving "0.004". The count is held between 1 and 9. The test above keeps zero, infinities and
    // NaN away from the logarithm.
    const int n = std::clamp(static_cast<int>(std::ceil(-std::log10(std::fabs(Wert)))), 1, 9);
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", n, Wert);
    z = b;
  }
  return z;
}

std::string Werttext(double Wert, double Grenze) {
  // A magnitude equal to Grenze still takes code 2, as only larger ones take code 1.
  const std::string z = Zahltext(std::fabs(Wert) > Grenze ? 1 : 2, Wert);
  // Text_mit_Hinweislinie_transparent drops one leading minus before writing, so the sign put in
  // front here matters for what is left on the sheet.
  return Wert < 0 && Knotenkraft_Modus ? "-" + z : z;
}

// For the transparent leader, a gives the horizontal and b the vertical side, so the default 1, -1
// leads right and down. Later tests override earlier ones, so their order counts.
void Pfeilwert_Richtung(double phi, bool Doppel, int &a, int &b) {
  const double c = std::cos(phi), s = std::sin(phi);
  a = 1, b = -1;
  if (Doppel) {
    // A double arrow rising to the left or falling to the right gets its label above; one within
    // about 18 degrees of pointing right gets it on the left.
    if (c * s < 0) b = 1;
    if (c > 0.95) a = -1;
    return;
  }
  // At phi = -0.05 this test first sets b to 1, then the next one sets both values to -1 because
  // the cosine exceeds 0.95. At phi = 3.1, nearly straight left, the last test brings b back to
  // -1.
  if ((c > 0 && s < 0) || (c < 0 && s > 0)) b = 1;
  if (c > 0.95) a = -1, b = -1;
  if (std::fabs(s) < 0.1) b = -1;
}

// The angle is in degrees and turns counterclockwise: (1, 0) at 90 gives (x0, y0 + 1). Units are
// the caller's, picture units for springs and logical units for other symbols. The inputs are
// copies, so x and y may be the same variables as x0 and y0.
void Symbolpunkt_drehen(double u, double v, double x0, double y0, double Winkel, double &x, double &y) {
  const double a = Winkel * M_PI / 180.0;
  x = u * std::cos(a) - v * std::sin(a) + x0;
  y = u * std::sin(a) + v * std::cos(a) + y0;
}

void Kraftpfeil_zeichnen(Zeichenflaeche &dc, int i, int Striche, double Breite, Farbwert Farbe, double x,
                         double y, double L, double H, double phi) {
  i = std::abs(i);
  if (!Symbolfenster(i)) return;
  Pfeil_um_Punkt(dc, Fensterpunkt(i, x, y), Striche, Breite, Farbe, L, H, phi);
}

void Kraftpfeil_mit_Wert(Zeichenflaeche &dc, int i, int Striche, double Breite, Farbwert Farbe, double x,
                         double y, double L, double H, double phi, double Wert, int Groesse,
                         const std::string &Schrift) {
  Kraftpfeil_zeichnen(dc, i, Striche, Breite, Farbe, x, y, L, H, phi);
  // The drawing call above took the absolute value only of its own copy, so the index must be made
  // positive again for the label.
  i = std::abs(i);
  if (!Symbolfenster(i)) return;
  std::string name, face = Schrift;
  // Only the first "#" splits: "Arial#F1" gives the font "Arial" and the name "F1".
  const auto raute = Schrift.find('#');
  if (raute != std::string::npos) {
    face = Schrift.substr(0, raute);
    name = Schrift.substr(raute + 1);
  }
  std::string text = Werttext(Wert, 9.999999);
  if (raute != std::string::npos) {
    const bool minus = Wert < 0 && Knotenkraft_Modus;
    // With the name "F1" and the value text "3.50" the label becomes " F1 3.50". Its leading blank
    // also means that the leader code finds no minus in first place to remove.
    text = " " + name + (minus ? "" : " ") + text;
  }
  int a, b;
  Pfeilwert_Richtung(phi, false, a, b);
  Wert_platziert(dc, i, x, y, text, Groesse_oder_Standard(Groesse), face, a, b);
}

void Doppelpfeil_zeichnen(Zeichenflaeche &dc, int i, int, double Breite, Farbwert Farbe, double x, double y,
                          double L, double H, double phi) {
  // Unlike the force arrow, a negative index is not turned positive and draws nothing. The unnamed
  // style parameter has no effect, so the shaft is solid.
  if (!Symbolfenster(i)) return;
  const Punkt m = Fensterpunkt(i, x, y);
  // Two heads in a row, each of length H: with L = 10 and H = 2 the first spans 1 to 3 and the
  // second 3 to 5. Entry 0 is a filler.
  const Lokal p[12] = {{0, 0},
                       {-L / 2, 0},
                       {L / 2 - 2 * H, 0},
                       {L / 2 - 2 * H, -0.3 * H},
                       {L / 2 - H, 0},
                       {L / 2 - 2 * H, 0.3 * H},
                       {L / 2 - 2 * H, 0},
                       {L / 2 - H, 0},
                       {L / 2 - H, -0.3 * H},
                       {L / 2, 0},
                       {L / 2 - H, 0.3 * H},
                       {L / 2 - H, 0}};
  Stiftwahl stift(dc, Vollstift(Breite, Farbe));
  for (int k = 1; k <= 11; ++k) {
    const Punkt q = Pfeilpunkt(m, p[k], phi);
    // Points 1 and 7 start new strokes. Lifting the pen before point 7 leaves the inside of the
    // first head free of a shaft line.
    if (k == 1 || k == 7)
      dc.Bewegen_nach(q.x, q.y);
    else
      dc.Linie_nach(q.x, q.y);
  }
}

void Doppelpfeil_mit_Wert(Zeichenflaeche &dc, int i, int Stil, double Breite, Farbwert Farbe, double x,
                          double y, double L, double H, double phi, double Wert, int Groesse,
                          const std::string &Schrift) {
  if (!Symbolfenster(i)) return;
  Doppelpfeil_zeichnen(dc, i, Stil, Breite, Farbe, x, y, L, H, phi);
  int a, b;
  Pfeilwert_Richtung(phi, true, a, b);
  Wert_platziert(dc, i, x, y, Werttext(Wert, 9.999999), Groesse_oder_Standard(Groesse), Schrift, a, b);
}

void Kraftgroesse_zeichnen(Zeichenflaeche &dc, int Pfeil, int i, int Striche, double Breite, Farbwert Farbe,
                           double x, double y, double L, double H, double phi, double Wert, double Grenze,
                           int Groesse, const std::string &Schrift) {
  // A value exactly at the limit is left out, so a limit of 0 suppresses zero values.
  if (Grenze >= std::fabs(Wert)) return;
  if (Pfeil)
    Kraftpfeil_mit_Wert(dc, i, Striche, Breite, Farbe, x, y, L, H, phi, Wert, Groesse, Schrift);
  else
    Doppelpfeil_mit_Wert(dc, i, Striche, Breite, Farbe, x, y, L, H, phi, Wert, Groesse, Schrift);
}

void Momentenbogen_zeichnen(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y,
                            double r, double alpha, double beta, double Wert) {
  if (!Symbolfenster(i)) return;
  const Punkt m = Fensterpunkt(i, x, y);
  // A positive radius is scaled by Stift_Pixel; otherwise its magnitude is taken directly as
  // logical units, so -50 gives a radius of 50 units.
  const int R = r > 0 ? Logisch(r * Stift_Pixel) : Logisch(std::fabs(r));
  {
    Stiftwahl stift(dc, Vollstift(Breite, Farbe));
    const Punkt a{Logisch(m.x + R * std::cos(alpha - beta)), Logisch(m.y + R * std::sin(alpha - beta))};
    const Punkt e{Logisch(m.x + R * std::cos(alpha + beta)), Logisch(m.y + R * std::sin(alpha + beta))};
    dc.Bogen({m.x - R, m.y + R, m.x + R, m.y - R}, a, e);
  }
  // The head's tip on the arc's end, taken on the sheet as the arc is: a radius given in
  // logical units and a turned window both keep it there.
  const double w = Wert >= 0 ? alpha - beta : alpha + beta;
  // The head follows the tangent, clockwise for values from zero up and counterclockwise for
  // negative ones. With alpha = 0, beta = pi/2 and a positive value it sits at the bottom of the
  // arc and points left.
  const double kopf = Wert >= 0 ? w - M_PI / 2 : w + M_PI / 2;
  const Punkt ende{Logisch(m.x + R * std::cos(w)), Logisch(m.y + R * std::sin(w))};
  // Length 0 puts the tip exactly on the arc's end, with the head lying behind it.
  Pfeil_um_Punkt(dc, ende, 0, Breite, Farbe, 0.0, 2 * Text_Faktor, kopf);
}

void Momentenbogen_mit_Wert(Zeichenflaeche &dc, int i, double Breite, Farbwert Farbe, double x, double y,
                            double r, double alpha, double beta, double Wert, int Groesse,
                            const std::string &Schrift) {
  if (!Symbolfenster(i)) return;
  Momentenbogen_zeichnen(dc, i, Breite, Farbe, x, y, r, alpha, beta, Wert);
  std::string text;
  // The number is formatted directly and not by Werttext, so the node-force sign rule does not
  // apply to moments.
  Zahl_formatieren(std::fabs(Wert) > 9.999 ? 1 : 2, Wert, text);
  Wert_platziert(dc, i, x, y - r, text, Groesse_oder_Standard(Groesse), Schrift, 1, -1);
}

void Symbol_zeichnen(Zeichenflaeche &dc, int i, int Code, double Groesse, Farbwert Farbe, double x, double y,
                     double Winkel) {
  Symbolelement_zeichnen(dc, i, Code, 0.3 * Text_Faktor, Groesse, Farbe, x, y, Winkel);
}

namespace {

// Springs are drawn in world units through the window, black, whatever colour is passed.
void Federelement(Zeichenflaeche &dc, int i, int Code, double Groesse, double x, double y, double Winkel) {
  // Both shapes run along u from 0 to 4 in multiples of the symbol size and end in a cross line
  // from v = 1 to v = -1. The point counts chosen below must match these tables.
  static const Lokal feder[] = {{0, 0}, {1, 0}, {1.5, 1}, {2.5, -1}, {3, 0}, {4, 0}, {4, 1}, {4, -1}};
  static const Lokal drehfeder[] = {{0, 0},  {1, 0},   {1.5, 1}, {2.5, 1}, {3, 0}, {2.5, -1},
                                    {2, -1}, {1.5, 0}, {4, 0},   {4, 1},   {4, -1}};
  const Lokal *p = Code == Symbol_Feder ? feder : drehfeder;
  const int anzahl = Code == Symbol_Feder ? 8 : 11;
  if (VP_Massstab[i] == 0.0) return;
  // Dividing by the picture scale cancels the scaling of the window: size 2 at scale 0.5 gives c =
  // 4, so the spring is 16 picture units or 8 mm long. The check above prevents a division by
  // zero.
  const double c = Groesse / VP_Massstab[i];
  std::vector<double> xs(anzahl), ys(anzahl), s(anzahl, 0.0);
  for (int k = 0; k < anzahl; ++k) Symbolpunkt_drehen(p[k].u * c, p[k].v * c, x, y, Winkel, xs[k], ys[k]);
  const double stift = (Code == Symbol_Feder ? 0.3 : 0.2) * Text_Faktor;
  Linienzug_nach_Vorzeichen(dc, i, Linie_voll, stift, Farbe_Schwarz, anzahl - 1, xs.data(), ys.data(), 0,
                            s.data());
}

}  // namespace

void Symbolelement_zeichnen(Zeichenflaeche &dc, int i, int Code, double Breite, double Groesse,
                            Farbwert Farbe, double x, double y, double Winkel) {
  if (!Symbolfenster(i)) return;
  // Springs leave before the pen is selected, as they use their own width and black; Breite and
  // Farbe do not reach them.
  if (Code == Symbol_Feder || Code == Symbol_Drehfeder) {
    Federelement(dc, i, Code, Groesse, x, y, Winkel);
    return;
  }
  const Punkt m = Fensterpunkt(i, x, y);
  const double c = Groesse * Pixel_pro_mm;
  Stiftwahl stift(dc, Vollstift(Breite, Farbe));
  // Each corner is turned about the reference point before conversion to whole units, so the whole
  // symbol pivots on (x, y).
  auto punkt = [&](double u, double v) {
    double px, py;
    Symbolpunkt_drehen(u, v, m.x, m.y, Winkel, px, py);
    return Punkt{Logisch(px), Logisch(py)};
  };
  auto linie = [&](double u1, double v1, double u2, double v2) {
    const Punkt a = punkt(u1, v1), b = punkt(u2, v2);
    dc.Bewegen_nach(a.x, a.y);
    dc.Linie_nach(b.x, b.y);
  };
  // An open line through the points; closed shapes must repeat their first point at the end.
  auto zug = [&](std::initializer_list<Lokal> p) {
    bool erst = true;
    for (const Lokal &q : p) {
      const Punkt a = punkt(q.u, q.v);
      if (erst)
        dc.Bewegen_nach(a.x, a.y);
      else
        dc.Linie_nach(a.x, a.y);
      erst = false;
    }
  };
  // A line of width 2c at height v0 with four slanted strokes below it, each c/2 wide and c/2
  // high.
  auto schraffur = [&](double v0) {
    linie(-c, v0, c, v0);
    linie(-c, v0 - c / 2, -c / 2, v0);
    linie(-c / 2, v0 - c / 2, 0, v0);
    linie(0, v0 - c / 2, c / 2, v0);
    linie(c / 2, v0 - c / 2, c, v0);
  };
  auto dreieck = [&]() { zug({{0, 0}, {-c, -c}, {c, -c}, {0, 0}}); };
  switch (Code) {
    case Symbol_Strich_oben:
      linie(-c / 2, c / 2, c / 2, c / 2);
      break;
    case Symbol_Strich_unten:
      linie(-c / 2, -c / 2, c / 2, -c / 2);
      break;
    case Symbol_Linie_Schraffur:
      linie(-c, 0, c, 0);
      schraffur(-c / 3);
      break;
    case Symbol_Schraffur:
      schraffur(0);
      break;
    case Symbol_Dreieck:
      dreieck();
      break;
    case Symbol_Dreieck_Linie:
      // The triangle's base lies at -c, so a gap of 0.35 * c remains above this line: 1.05 mm at
      // size 3.
      linie(-c, -1.35 * c, c, -1.35 * c);
      dreieck();
      break;
    case Symbol_zwei_Striche:
      linie(-c / 2, c / 2, c / 2, c / 2);
      linie(-c / 2, -c / 2, c / 2, -c / 2);
      break;
    case Symbol_Quadrat:
      zug({{-c / 2, c / 2}, {c / 2, c / 2}, {c / 2, -c / 2}, {-c / 2, -c / 2}, {-c / 2, c / 2}});
      break;
    case Symbol_Kreuz:
      linie(-c / 2, -c / 2, c / 2, c / 2);
      linie(c / 2, -c / 2, -c / 2, c / 2);
      break;
    case Symbol_Zeiger:
      zug({{0, 0}, {0, -0.25 * c}, {c, 0}, {0, 0.25 * c}, {0, 0}});
      break;
    case Symbol_zwei_Striche_eng:
      linie(-c / 2, c / 6, c / 2, c / 6);
      linie(-c / 2, -c / 6, c / 2, -c / 6);
      break;
    // An unknown code draws nothing and reports no error.
    default:
      break;
  }
}
