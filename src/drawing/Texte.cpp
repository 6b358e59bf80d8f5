// Texts and labels.
#include "drawing/Texte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"

namespace {

// Font height of the plain texts: int(Pixel_pro_mm) * size / 100 in whole numbers.
int Hoehe_ganz(int Groesse) { return Logisch(Pixel_pro_mm) * Groesse / 100; }

// Common path of the plain, bold and turned texts: map the anchor, select the font for this one
// output, write. The background mode is left to the caller, and an invalid window writes nothing.
void Schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, const Schrift &s) {
  if (!Bildfenster_gueltig(i)) return;
  const Punkt p = Fensterpunkt(i, x, y);
  Schriftwahl wahl(dc, s);
  dc.Textzeile(p.x, p.y, text);
}

// Box of a text written by Schreiben: its cell hangs from the upper-left corner, the
// font's angle turning the baseline clockwise.
Rechteck Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, const Schrift &s) {
  if (!Bildfenster_gueltig(i)) return {};
  const Punkt p = Fensterpunkt(i, x, y);
  Punkt g;
  {
    // The text is measured unturned, because the corners are turned by hand below.
    Schriftwahl wahl(dc, {s.Name, s.Hoehe, s.Gewicht, 0});
    g = dc.Textausdehnung(text);
  }
  // The angle is in tenths of a degree, so 900 is a quarter turn.
  const double t = s.Winkel * M_PI / 1800.0, c = std::cos(t), n = std::sin(t);
  double x1 = p.x, x2 = p.x, y1 = p.y, y2 = p.y;
  // The anchor is already in the box, so only the other three corners are added. An extent of 40
  // by 10 at angle 900 gives a box from 10 left of the anchor to the anchor and from 40 below up
  // to it.
  for (const auto &[u, v] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
    const double X = p.x + u * g.x * c - v * g.y * n, Y = p.y - u * g.x * n - v * g.y * c;
    x1 = std::min(x1, X), x2 = std::max(x2, X), y1 = std::min(y1, Y), y2 = std::max(y2, Y);
  }
  // Order is left, top, right, bottom; y grows upwards, so the top is the larger value.
  return {Logisch(x1), Logisch(y2), Logisch(x2), Logisch(y1)};
}

int Signum(int v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Where a leader label goes: the leader's two offsets and the text's anchor, all in
// logical units, and the text as written.
struct Hinweislage {
  int h = 0, ox = 0, oy = 0;
  Punkt p, Anker;
  std::string zeigen;
};

// Shared by drawing and measuring, so that Hinweis_Umriss describes the same label that Hinweis
// puts on the sheet. The window index must have been checked before, as it selects the scale.
Hinweislage Hinweis_legen(int i, double x, double y, const std::string &text, int Groesse, int a, int b,
                          bool transparent) {
  Hinweislage L;
  L.h = Hoehe_ganz(Groesse);
  L.p = Fensterpunkt(i, x, y);
  if (transparent) {
    L.ox = Signum(a);
    L.oy = Signum(b);
  } else {
    // Here the roles are swapped: b chooses the horizontal and a the vertical side, and a minus
    // anywhere in the text flips both. With a = 1 and b = -1, "5.0" leads left and down, "-5.0"
    // right and up.
    const int f = text.find('-') != std::string::npos ? -1 : 1;
    L.ox = b > 0 ? f : -f;
    L.oy = a > 0 ? -f : f;
  }
  L.ox *= L.h / 2;
  L.oy *= L.h / 2;
  const double teiler = Pixel_pro_mm * VP_Massstab[i];
  // A zero scale gives t = 0, which leaves the anchor unshifted instead of dividing by zero.
  const double t = teiler != 0.0 ? (L.h / 2) / teiler : 0.0;
  double X, Y;
  Bildfenster_abbilden(x, y, i, X, Y);
  // To the left the text must end near the leader, so its start moves back by an estimate, one t
  // per character plus one, without measuring the font. A leader with no horizontal offset takes
  // this branch too.
  X = L.ox > 0 ? X + 2.5 * t : X - (Zeichenzahl(text) + 1) * t;
  if (L.oy > 0) Y += 2.3 * t;
  L.Anker = {Logisch(X * Stift_Pixel), Logisch(Y * Stift_Pixel)};
  // A value label shows the magnitude: a leading minus is not written.
  L.zeigen = !text.empty() && text[0] == '-' ? text.substr(1) : text;
  return L;
}

void Hinweis(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
             const std::string &Name, int a, int b, bool transparent) {
  if (!Bildfenster_gueltig(i)) return;
  const Hinweislage L = Hinweis_legen(i, x, y, text, Groesse, a, b, transparent);
  // The transparent variant draws its leader in the current text colour, so line and number match;
  // the other uses black.
  Stiftwahl stift(dc, {Stiftart::Voll, std::abs(Logisch(0.2 * Pixel_pro_mm * Text_Faktor)),
                       transparent ? dc.Textfarbe() : Farbe_Schwarz});
  dc.Bewegen_nach(L.p.x, L.p.y);
  // The leader is a slanted stroke followed by a level one: from (100, 100) with offsets 16 and
  // -16 it runs to (116, 84) and on to (132, 84).
  dc.Linie_nach(L.p.x + L.ox, L.p.y + L.oy);
  dc.Linie_nach(L.p.x + 2 * L.ox, L.p.y + L.oy);
  Schriftwahl schrift(dc, {Name, L.h, 400, 0});
  // Only the transparent variant changes the background mode and puts it back; the other writes in
  // whatever mode is current.
  Hintergrundmodus alt = dc.Hintergrund();
  if (transparent) dc.Hintergrund_setzen(Hintergrundmodus::Transparent);
  dc.Textzeile(L.Anker.x, L.Anker.y, L.zeigen);
  if (transparent) dc.Hintergrund_setzen(alt);
}

// The number after the first "=".
double Zahl_nach_gleich(const std::string &z) {
  // "h=3" gives 3. Without "=" or without a number after it the result is 0.
  const auto k = z.find('=');
  return k == std::string::npos ? 0.0 : std::strtod(z.c_str() + k + 1, nullptr);
}

}  // namespace

void Text_schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                    const std::string &Schrift) {
  if (!Bildfenster_gueltig(i)) return;
  // The opaque mode stays set after the call and so also applies to later texts that do not set
  // their own. The index is checked first, so a rejected call does not change it.
  dc.Hintergrund_setzen(Hintergrundmodus::Deckend);
  Schreiben(dc, i, x, y, text, {Schrift, Hoehe_ganz(Groesse), 400, 0});
}

void Text_fett_schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                         const std::string &Schrift) {
  Schreiben(dc, i, x, y, text, {Schrift, Hoehe_ganz(Groesse), 700, 0});
}

void Text_gedreht_schreiben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                            int Groesse, int Winkel, const std::string &Schrift) {
  // The height is multiplied out before conversion: 7.5 units per mm at size 320 gives 24, where
  // Hoehe_ganz with 7 whole units gives 22. Text_gedreht_Umriss has to use the same formula.
  Schreiben(dc, i, x, y, text, {Schrift, Logisch(Pixel_pro_mm / 100 * Groesse), 400, Winkel});
}

// Uses the font and background mode already set on the surface.
void Text_ausgeben(Zeichenflaeche &dc, int i, double x, double y, const std::string &text) {
  if (!Bildfenster_gueltig(i)) return;
  const Punkt p = Fensterpunkt(i, x, y);
  dc.Textzeile(p.x, p.y, text);
}

void Text_mit_Hinweislinie(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                           int Groesse, const std::string &Schrift, int a, int b) {
  Hinweis(dc, i, x, y, text, Groesse, Schrift, a, b, false);
}

void Text_mit_Hinweislinie_transparent(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                                       int Groesse, const std::string &Schrift, int a, int b) {
  Hinweis(dc, i, x, y, text, Groesse, Schrift, a, b, true);
}

// Pass the same arguments as for the drawing call, or the box will not fit. Text may be null; with
// an invalid window the result is empty and *Text stays untouched.
Rechteck Hinweis_Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                        const std::string &Schrift, int a, int b, bool transparent, Rechteck *Text) {
  if (!Bildfenster_gueltig(i)) return {};
  const Hinweislage L = Hinweis_legen(i, x, y, text, Groesse, a, b, transparent);
  Punkt g;
  {
    Schriftwahl schrift(dc, {Schrift, L.h, 400, 0});
    g = dc.Textausdehnung(L.zeigen);
  }
  // The text hangs from its anchor; the leader may reach past it.
  const int x1 = std::min({L.Anker.x, L.p.x, L.p.x + 2 * L.ox});
  // The leader's far end lies 2 * ox sideways but only oy up or down, hence the different factors
  // in the two directions.
  const int x2 = std::max({L.Anker.x + g.x, L.p.x, L.p.x + 2 * L.ox});
  const int y1 = std::min({L.Anker.y - g.y, L.p.y, L.p.y + L.oy});
  const int y2 = std::max({L.Anker.y, L.p.y, L.p.y + L.oy});
  if (Text) *Text = {L.Anker.x, L.Anker.y, L.Anker.x + g.x, L.Anker.y - g.y};
  return {x1, y2, x2, y1};
}

// Measures with weight 400 as Text_schreiben writes; it is no measure for the bold text.
Rechteck Text_Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text, int Groesse,
                     const std::string &Schrift) {
  return Umriss(dc, i, x, y, text, {Schrift, Hoehe_ganz(Groesse), 400, 0});
}

Rechteck Text_gedreht_Umriss(Zeichenflaeche &dc, int i, double x, double y, const std::string &text,
                             int Groesse, int Winkel, const std::string &Schrift) {
  return Umriss(dc, i, x, y, text, {Schrift, Logisch(Pixel_pro_mm / 100 * Groesse), 400, Winkel});
}

void Nummer_schreiben(Zeichenflaeche &dc, int i, double x, double y, int Nummer, int Groesse,
                      const std::string &Schrift) {
  Text_schreiben(dc, i, x, y, std::to_string(Nummer), Groesse, Schrift);
}

void Nummer_gedreht_schreiben(Zeichenflaeche &dc, int i, double x, double y, int Nummer, int Groesse,
                              int Winkel, const std::string &Schrift) {
  Text_gedreht_schreiben(dc, i, x, y, std::to_string(Nummer), Groesse, Winkel, Schrift);
}

void Wert_schreiben(Zeichenflaeche &dc, int i, double x, double y, double Wert, int Groesse, int Winkel,
                    const std::string &Schrift) {
  char puffer[400];
  // Short numbers are padded with blanks to five characters, so 3.14159 becomes "  3.1"; longer
  // ones simply grow. The buffer holds even the largest double, which needs a little over 300
  // characters.
  std::snprintf(puffer, sizeof puffer, "%5.1f", Wert);
  Text_gedreht_schreiben(dc, i, x, y, puffer, Groesse, Winkel, Schrift);
}

void Textblock_zeichnen(Zeichenflaeche &dc, int, int i, int Groesse, const std::string &Schrift,
                        const std::vector<std::string> &Zeilen) {
  if (!Bildfenster_gueltig(i)) return;
  const int u = Logisch(Pixel_pro_mm);
  // The frame is inset by 2 mm on each side and converted to whole mm before scaling.
  const Rechteck rahmen{Logisch(VP_x[i] + 2) * u, Logisch(VP_y[i] + VP_Hoehe[i] - 2) * u,
                        Logisch(VP_x[i] + VP_Breite[i] - 2) * u, Logisch(VP_y[i] + 2) * u};
  // The cursor of positioned lines is in sheet mm of window 0.
  const double zoom = Zoom > 0 ? Zoom : (Pixel_pro_mm > 0 ? Pixel_pro_mm : 1.0);
  double x = 0.0, y = rahmen.oben / zoom;
  bool positioniert = false;
  std::string block;
  for (const std::string &z : Zeilen) {
    // The first matching keyword decides, so "x=10 y=20" sets only x, to 10. Only a colour line is
    // kept out of the output.
    bool Textzeile = true;
    if (z.find("h=") != std::string::npos) {
      // The height is cut to whole mm: "h=3.5" gives size 300.
      Groesse = int(Zahl_nach_gleich(z)) * 100;
    } else if (z.find("farbe=") != std::string::npos) {
      const std::string wert = z.substr(z.find('=') + 1);
      const struct {
        const char *Wort;
        Farbwert Farbe;
      } farben[] = {{"rot", Farbe_Rot},       {"blau", Farbe_Blau},         {"gelb", Farbe_Gelb},
                    {"gruen", Farbe_Gruen},   {"weiss", Farbe_Hintergrund}, {"schwarz", Farbe_Schwarz},
                    {"dgrau", Farbe_Grau[0]}, {"hgrau", Farbe_Grau[1]}};
      // Words are searched in table order and the first hit wins; an unknown word keeps the
      // current colour. Positioned lines after it use the new colour, while the block, written
      // after the loop, gets the last one set.
      for (const auto &f : farben)
        if (wert.find(f.Wort) != std::string::npos) {
          dc.Textfarbe_setzen(f.Farbe);
          break;
        }
      Textzeile = false;
    } else if (z.find("x=") != std::string::npos) {
      x = Zahl_nach_gleich(z);
      positioniert = true;
    } else if (z.find("y=") != std::string::npos) {
      y = Zahl_nach_gleich(z);
      positioniert = true;
    }
    if (!Textzeile) continue;
    // Once a position has been given, all later lines are placed singly. Each moves the cursor
    // down by its text height, 3.2 mm at size 320; earlier lines stay in the block.
    if (positioniert) {
      Text_schreiben(dc, 0, x, y, z, Groesse, Schrift);
      y -= Groesse / 100.0;
    } else {
      block += z + "\r\n";
    }
  }
  if (block.empty()) return;
  // The block is written in one font, so the last height set applies to all its lines.
  Schriftwahl wahl(dc, {Schrift, u * Groesse / 100, 400, 0});
  dc.Textblock(rahmen, block);
}
