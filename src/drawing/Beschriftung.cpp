// Places of the value labels of a picture.
#include "drawing/Beschriftung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "drawing/Bildfenster.h"
#include "drawing/Linien.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Geometrie.h"

namespace {

int Ueberstand_x(const Rechteck &r, const Rechteck &z) {
  return std::max(0, z.links - r.links) + std::max(0, r.rechts - z.rechts);
}
int Ueberstand_y(const Rechteck &r, const Rechteck &z) {
  return std::max(0, z.unten - r.unten) + std::max(0, r.oben - z.oben);
}

// Boxes of the value labels written in the picture in hand (logical units), leader
// included, and of their texts alone.
struct Belegt {
  Rechteck Umriss, Text;
  bool Wert = true;  // a label; else the box of a figure
};
std::vector<Belegt> Beschriftungen;
// Boxes of the symbols drawn in the picture in hand.
std::vector<Rechteck> Symbole;
bool im_Bild = false;
bool eigene_Zelle = false;
Rechteck Zelle_des_Bildes;
int Zurueckhalten = 0;
std::vector<std::function<void()>> Zurueckgehalten;
int Platzmangel = 0;

long long Ueberdeckung(const Rechteck &r, const Rechteck &s) {
  const long long b = std::min(r.rechts, s.rechts) - std::max(r.links, s.links);
  const long long h = std::min(r.oben, s.oben) - std::max(r.unten, s.unten);
  return b > 0 && h > 0 ? b * h : 0;
}

// Text boxes overlapping by less than a sixth of the cell height only touch.
Rechteck Innen(const Rechteck &r) {
  const int d = std::max(1, (r.oben - r.unten) / 6);
  return {r.links + d, r.oben - d, r.rechts - d, r.unten + d};
}

// How much the lines drawn so far run through the text box: crossed length times the
// box height, comparable with a covered area. A line grazing the cell's edge counts not.
long long Linienlast(const Zeichenflaeche &dc, const Rechteck &Text) {
  const Rechteck r = Innen(Text);
  if (r.rechts <= r.links || r.oben <= r.unten) return 0;
  double L = 0;
  for (const auto &[a, b] : dc.Gemerkte_Linien())
    if (std::max(a.x, b.x) > r.links && std::min(a.x, b.x) < r.rechts && std::max(a.y, b.y) > r.unten &&
        std::min(a.y, b.y) < r.oben)
      L += Strecke_im_Rechteck(a.x, a.y, b.x, b.y, r.links, r.rechts, r.unten, r.oben);
  return static_cast<long long>(L * (r.oben - r.unten));
}

// How much of the text box the symbols marked so far cover: a symbol is no line a label
// may graze, its whole box and a gap of half a millimetre about it count.
long long Symbollast(const Rechteck &r) {
  const int g = Logisch(0.5 * Pixel_pro_mm);
  long long A = 0;
  for (const Rechteck &k : Symbole)
    A += Ueberdeckung(r, {std::min(k.links, k.rechts) - g, std::max(k.oben, k.unten) + g,
                          std::max(k.links, k.rechts) + g, std::min(k.oben, k.unten) - g});
  return A;
}

// The cell the labels of window Fenster keep to.
bool Beschriftungszelle(int Fenster, Rechteck &z) {
  if (!eigene_Zelle) return Bildzelle(Fenster, z);
  z = Zelle_des_Bildes;
  return true;
}

// What a text box would cover: labels and figures placed before, symbols, and lines drawn
// since the picture began.
long long Belegung(const Zeichenflaeche &dc, const Rechteck &r, const Rechteck &Text) {
  long long decke = Linienlast(dc, Text) + Symbollast(Text);
  for (const Belegt &f : Beschriftungen) decke += Ueberdeckung(r, f.Umriss);
  return decke;
}

// How much the extension from (px, py) to a label moved to (x, y) runs through the texts
// written before: crossed length times text height, as Linienlast.
long long Verlaengerungslast(int Fenster, double px, double py, double x, double y) {
  if (x == px && y == py) return 0;
  const Punkt a = Fensterpunkt(Fenster, px, py), b = Fensterpunkt(Fenster, x, y);
  long long L = 0;
  for (const Belegt &f : Beschriftungen) {
    if (!f.Wert) continue;
    const Rechteck i = Innen(f.Text);
    L += static_cast<long long>(Strecke_im_Rechteck(a.x, a.y, b.x, b.y, i.links, i.rechts, i.unten, i.oben) *
                                (f.Text.oben - f.Text.unten));
  }
  return L;
}

// While values are held back: keeps the writing for later, in the text colour in force now.
bool zurueckgehalten(Zeichenflaeche &dc, std::function<void()> schreiben) {
  if (Zurueckhalten <= 0) return false;
  Zurueckgehalten.push_back([&dc, schreiben = std::move(schreiben), f = dc.Textfarbe()] {
    const Farbwert alt = dc.Textfarbe_setzen(f);
    schreiben();
    dc.Textfarbe_setzen(alt);
  });
  return true;
}

// Whether a box runs out of the cell of window Fenster: its text would be cut.
bool Ausserhalb(int Fenster, const Rechteck &r) {
  Rechteck z;
  return Beschriftungszelle(Fenster, z) && Ueberstand_x(r, z) + Ueberstand_y(r, z) > 0;
}

}  // namespace

bool Bildzelle(int Fenster, Rechteck &z) {
  const int i = Fenster - 1;
  if (!Bildfenster_gueltig(i) || VP_Breite[i] <= 0 || VP_Hoehe[i] <= 0 || Pixel_pro_mm <= 0) return false;
  const double u = VP_Massstab[i] * Pixel_pro_mm;
  z = {Logisch(VP_x[i] * u - Innenrand[0] * Pixel_pro_mm),
       Logisch((VP_y[i] + VP_Hoehe[i]) * u + Innenrand[2] * Pixel_pro_mm),
       Logisch((VP_x[i] + VP_Breite[i]) * u + Innenrand[3] * Pixel_pro_mm),
       Logisch(VP_y[i] * u - Innenrand[1] * Pixel_pro_mm)};
  return true;
}

void Beschriftung_platzieren(Zeichenflaeche &dc, int Fenster, double &x, double &y, const std::string &t,
                             bool transparent, int &a, int &b) {
  Beschriftung_platzieren(dc, Fenster, x, y, t, transparent, a, b, Schrift_Hoehe, Schriftart);
}

namespace {

// The place found for a label: its box (leader included) and its text's box, whether it
// is free, and whether the text would lie over another label.
struct Platz {
  Rechteck Umriss, Text;
  bool frei = false, verdeckt = false;
};

Platz Platz_suchen(Zeichenflaeche &dc, int Fenster, double &x, double &y, const std::string &t,
                   bool transparent, int &a, int &b, int Groesse, const std::string &Schrift) {
  Rechteck z;
  const bool Zelle = Beschriftungszelle(Fenster, z);
  int &sx = transparent ? a : b, &sy = transparent ? b : a;
  const int x0 = sx, y0 = sy;
  const double px = x, py = y;
  // One line height in the window's units.
  const double s = Bildfenster_gueltig(Fenster) && VP_Massstab[Fenster] != 0 ? VP_Massstab[Fenster] : 1.0;
  const double h = 1.2 * Groesse / 100.0 / s;
  Rechteck Text;
  auto Umriss = [&] {
    return Hinweis_Umriss(dc, Fenster, x, y, t, Groesse, Schrift, a, b, transparent, &Text);
  };
  long long best_raus = -1, best_decke = 0;
  int bx = x0, by = y0;
  double bpx = px, bpy = py;
  bool frei = false;
  for (int k = 0; k <= 3 && !frei; ++k)
    for (int quer = 0; quer <= (k > 0 ? 1 : 0) && !frei; ++quer)
      for (const auto &[fx, fy] : {std::pair{1, 1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{-1, -1}}) {
        sx = fx * x0, sy = fy * y0;
        // Further out, up or down and then sideways: the opaque label's text goes up for a
        // negative a (see Hinweis_legen).
        const int oben = transparent ? sy : -sy;
        x = px, y = py;
        if (quer)
          x += sx > 0 ? 1.5 * k * h : -1.5 * k * h;
        else
          y += oben > 0 ? k * h : -k * h;
        const Rechteck r = Umriss();
        const long long raus = Zelle ? Ueberstand_x(r, z) + Ueberstand_y(r, z) : 0;
        const long long decke = Belegung(dc, r, Text) + Verlaengerungslast(Fenster, px, py, x, y);
        if (best_raus < 0 || raus < best_raus || (raus == best_raus && decke < best_decke))
          best_raus = raus, best_decke = decke, bx = sx, by = sy, bpx = x, bpy = y;
        if (raus == 0 && decke == 0) {
          frei = true;
          break;
        }
      }
  sx = bx, sy = by, x = bpx, y = bpy;
  Platz P;
  P.Umriss = Umriss();
  P.Text = Text;
  P.frei = frei;
  if (!frei) {
    const Rechteck i = Innen(Text);
    for (const Belegt &f : Beschriftungen) P.verdeckt = P.verdeckt || (f.Wert && Ueberdeckung(i, f.Text) > 0);
  }
  return P;
}

// Shorter forms of a number label, one decimal less each ("8.93", "8.9", "9"); none for
// another text, and none that would read 0 for a value that is not.
std::vector<std::string> Kuerzungen(const std::string &t) {
  std::vector<std::string> K;
  const std::size_t a = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
  if (a == std::string::npos) return K;
  const std::string z = t.substr(a, e - a + 1);
  const std::size_t p = z.find('.');
  if (p == std::string::npos || z.find_first_of("eE") != std::string::npos) return K;
  char *Ende = nullptr;
  const double v = std::strtod(z.c_str(), &Ende);
  if (Ende != z.c_str() + z.size() || !std::isfinite(v)) return K;
  for (int n = static_cast<int>(z.size() - p - 2); n >= 0; --n) {
    char b[64];
    std::snprintf(b, sizeof b, "%.*f", n, v);
    if (std::strtod(b, nullptr) == 0 && v != 0) break;
    K.emplace_back(b);
  }
  return K;
}

}  // namespace

void Beschriftung_platzieren(Zeichenflaeche &dc, int Fenster, double &x, double &y, const std::string &t,
                             bool transparent, int &a, int &b, int Groesse, const std::string &Schrift) {
  const Platz P = Platz_suchen(dc, Fenster, x, y, t, transparent, a, b, Groesse, Schrift);
  Beschriftungen.push_back({P.Umriss, P.Text, true});
}

void Wert_platziert_schreiben(Zeichenflaeche &dc, int Fenster, double x, double y, const std::string &t,
                              bool transparent, int a, int b, int Groesse, const std::string &Schrift) {
  if (zurueckgehalten(dc, [&dc, Fenster, x, y, t, transparent, a, b, Groesse, Schrift] {
        Wert_platziert_schreiben(dc, Fenster, x, y, t, transparent, a, b, Groesse, Schrift);
      }))
    return;
  double lx = x, ly = y;
  int la = a, lb = b;
  std::string w = t;
  Platz P = Platz_suchen(dc, Fenster, lx, ly, w, transparent, la, lb, Groesse, Schrift);
  // No place free: a shorter number may find one; else the label takes the least covered
  // place, and is left out where it would lie over another label. Either way it wants
  // more room than the picture has.
  if (!P.frei && Beschriftung_im_Bild()) {
    if (P.verdeckt || Ausserhalb(Fenster, P.Umriss)) ++Platzmangel;
    for (const std::string &k : Kuerzungen(t)) {
      double kx = x, ky = y;
      int ka = a, kb = b;
      const Platz K = Platz_suchen(dc, Fenster, kx, ky, k, transparent, ka, kb, Groesse, Schrift);
      if (!K.frei) continue;
      P = K, w = k, lx = kx, ly = ky, la = ka, lb = kb;
      break;
    }
  }
  if (P.verdeckt && Beschriftung_im_Bild()) return;
  Beschriftungen.push_back({P.Umriss, P.Text, true});
  if (lx != x || ly != y)
    Linie_zeichnen(dc, Fenster, Linie_voll, 0.2, transparent ? dc.Textfarbe() : Farbe_Schwarz, x, y, lx, ly);
  if (transparent)
    Text_mit_Hinweislinie_transparent(dc, Fenster, lx, ly, w, Groesse, Schrift, la, lb);
  else
    Text_mit_Hinweislinie(dc, Fenster, lx, ly, w, Groesse, Schrift, la, lb);
}

namespace {

// Text_platzieren; lines may run through the margin of the text's box that is the
// Randteil-th part of its height. With Weglassen, a text whose least covered place would
// touch a text placed before is left out (-1).
int Anker_waehlen(Zeichenflaeche &dc, int Fenster, const std::vector<std::array<double, 2>> &Anker,
                  const std::string &t, int Groesse, int Winkel, const std::string &Schrift, int Randteil,
                  bool Weglassen = false) {
  if (Anker.empty() || !Bildfenster_gueltig(Fenster)) return -1;
  Rechteck z;
  const bool Zelle = Beschriftungszelle(Fenster, z);
  const int H = Logisch(Pixel_pro_mm / 100 * Groesse);
  Punkt g;
  {
    Schriftwahl wahl(dc, {Schrift, H, 400, 0});
    g = dc.Textausdehnung(t);
  }
  // The text's own frame with y up: u along the baseline, v down from the anchor.
  const double w = Winkel * M_PI / 1800.0, c = std::cos(w), s = std::sin(w);
  const double W = g.x, h = std::max(g.y, H), d = std::max(1.0, h / Randteil);
  auto global = [&](Punkt p, double u, double v) {
    return std::array<double, 2>{p.x + u * c - v * s, p.y - u * s - v * c};
  };
  int best = 0;
  long long best_raus = -1, best_decke = 0;
  Rechteck best_box{};
  for (std::size_t k = 0; k < Anker.size(); ++k) {
    const Punkt p = Fensterpunkt(Fenster, Anker[k][0], Anker[k][1]);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    for (double u : {0.0, W})
      for (double v : {0.0, h}) {
        const auto q = global(p, u, v);
        x0 = std::min(x0, q[0]), x1 = std::max(x1, q[0]), y0 = std::min(y0, q[1]), y1 = std::max(y1, q[1]);
      }
    const Rechteck r{static_cast<int>(std::floor(x0)), static_cast<int>(std::ceil(y1)),
                     static_cast<int>(std::ceil(x1)), static_cast<int>(std::floor(y0))};
    const long long raus = Zelle ? Ueberstand_x(r, z) + Ueberstand_y(r, z) : 0;
    long long decke = Symbollast(r);
    for (const Belegt &f : Beschriftungen) decke += Ueberdeckung(r, f.Umriss);
    double L = 0;
    for (const auto &[a, b] : dc.Gemerkte_Linien()) {
      // A line clear of the text's whole box cannot enter it: most lines of a large
      // picture, skipped before the turn into the text's frame.
      if (std::max(a.x, b.x) < r.links || std::min(a.x, b.x) > r.rechts || std::max(a.y, b.y) < r.unten ||
          std::min(a.y, b.y) > r.oben)
        continue;
      // Into the text's frame: the length inside it, less a margin neighbours may touch.
      const double au = (a.x - p.x) * c - (a.y - p.y) * s, av = -(a.x - p.x) * s - (a.y - p.y) * c;
      const double bu = (b.x - p.x) * c - (b.y - p.y) * s, bv = -(b.x - p.x) * s - (b.y - p.y) * c;
      L += Strecke_im_Rechteck(au, av, bu, bv, d, W - d, d, h - d);
    }
    decke += static_cast<long long>(L * h);
    if (best_raus < 0 || raus < best_raus || (raus == best_raus && decke < best_decke))
      best = static_cast<int>(k), best_raus = raus, best_decke = decke, best_box = r;
    if (raus == 0 && decke == 0) break;
  }
  bool weg = false;
  if (Weglassen && (best_raus > 0 || best_decke > 0))
    for (const Belegt &f : Beschriftungen) weg = weg || (f.Wert && Ueberdeckung(best_box, f.Text) > 0);
  if (im_Bild && (weg || best_raus > 0)) ++Platzmangel;
  if (weg) return -1;
  Beschriftung_belegen(best_box, true);
  return best;
}

}  // namespace

void Text_platziert_schreiben(Zeichenflaeche &dc, int Fenster, double x, double y, const std::string &t,
                              int Groesse, const std::string &Schrift) {
  if (!Bildfenster_gueltig(Fenster)) return;  // writes nowhere, as Text_schreiben
  if (zurueckgehalten(dc, [&dc, Fenster, x, y, t, Groesse, Schrift] {
        Text_platziert_schreiben(dc, Fenster, x, y, t, Groesse, Schrift);
      }))
    return;
  if (im_Bild) {
    const double s = VP_Massstab[Fenster] != 0 ? VP_Massstab[Fenster] : 1.0;
    const double h = 1.2 * Groesse / 100.0 / s;
    // Down first: a text below its place still reads with the figure above it.
    std::vector<std::array<double, 2>> Anker{{x, y}};
    for (int k = 1; k <= 3; ++k)
      for (const auto &[dx, dy] :
           {std::pair{0.0, -1.0}, std::pair{0.0, 1.0}, std::pair{-1.5, 0.0}, std::pair{1.5, 0.0}})
        Anker.push_back({x + k * dx * h, y + k * dy * h});
    // A line grazing the box counts not, as for the value labels.
    const int i = Anker_waehlen(dc, Fenster, Anker, t, Groesse, 0, Schrift, 6);
    if (i >= 0) x = Anker[i][0], y = Anker[i][1];
  }
  Text_schreiben(dc, Fenster, x, y, t, Groesse, Schrift);
}

void Beschriftungszelle_setzen(const Rechteck &z) { eigene_Zelle = true, Zelle_des_Bildes = z; }

Werte_zurueckhalten::Werte_zurueckhalten() { ++Zurueckhalten; }

Werte_zurueckhalten::~Werte_zurueckhalten() {
  if (--Zurueckhalten > 0) return;
  std::vector<std::function<void()>> W;
  W.swap(Zurueckgehalten);
  for (const auto &w : W) w();
}

int Text_platzieren(Zeichenflaeche &dc, int Fenster, const std::vector<std::array<double, 2>> &Anker,
                    const std::string &t, int Groesse, int Winkel, const std::string &Schrift, int Randteil,
                    bool Weglassen) {
  return Anker_waehlen(dc, Fenster, Anker, t, Groesse, Winkel, Schrift, Randteil, Weglassen);
}

std::vector<std::array<double, 2>> Anker_um_Punkt(Zeichenflaeche &dc, int Fenster, double x, double y,
                                                  const std::string &t, int Groesse,
                                                  const std::string &Schrift,
                                                  const std::vector<double> &Abstaende_mm) {
  std::vector<std::array<double, 2>> A;
  if (!Bildfenster_gueltig(Fenster)) return A;
  const double e = VP_Massstab[Fenster] * Pixel_pro_mm;  // logical units per window unit
  if (!(e > 0)) return A;
  const int H = Logisch(Pixel_pro_mm / 100 * Groesse);
  Punkt g;
  {
    Schriftwahl wahl(dc, {Schrift, H, 400, 0});
    g = dc.Textausdehnung(t);
  }
  const double W = g.x / e, h = std::max(g.y, H) / e, mm = Pixel_pro_mm / e;
  // The anchor is the text's upper left corner; the box stands off the point on the side given.
  const int Seiten[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
  for (double r : Abstaende_mm)
    for (const auto &[sx, sy] : Seiten) {
      const double ax = x + sx * r * mm - (sx < 0 ? W : sx == 0 ? W / 2 : 0);
      const double ay = y + sy * r * mm + (sy > 0 ? h : sy == 0 ? h / 2 : 0);
      A.push_back({ax, ay});
    }
  return A;
}

int Groesse_fuer_Breite(Zeichenflaeche &dc, const std::string &t, int Groesse, const std::string &Schrift,
                        double Breite_mm) {
  const double Raum = Breite_mm * Pixel_pro_mm;
  if (!(Raum > 0)) return Groesse;
  Schriftwahl wahl(dc, {Schrift, Logisch(Pixel_pro_mm / 100 * Groesse), 400, 0});
  const double b = dc.Textausdehnung(t).x;
  return b > Raum ? std::max(150, static_cast<int>(Groesse * Raum / b)) : Groesse;
}

void Beschriftung_belegen(const Rechteck &r, bool Text) { Beschriftungen.push_back({r, r, Text}); }

void Beschriftung_Symbol(const Rechteck &r) { Symbole.push_back(r); }

void Beschriftungen_loeschen(Zeichenflaeche &dc) {
  Beschriftungen.clear();
  Symbole.clear();
  dc.Linien_merken(true);
  im_Bild = true;
  eigene_Zelle = false;
}

void Beschriftungen_beenden(Zeichenflaeche &dc) {
  dc.Linien_merken(false);
  im_Bild = false;
}

int Beschriftungsmangel() { return Platzmangel; }

void Beschriftungsmangel_zuruecksetzen() { Platzmangel = 0; }

void Beschriftung_zuruecksetzen() {
  Platzmangel = 0;
  Beschriftungen.clear();
  Symbole.clear();
  im_Bild = false;
  eigene_Zelle = false;
}

bool Beschriftung_im_Bild() { return im_Bild; }
