// The recording device: every call with its state, fixed-width text measure, hit test.
#include "drawing/Aufzeichnung.h"

#include <algorithm>
#include <cmath>

// Records drawing calls instead of painting them, so that a drawing can be examined afterwards.
// Each output method appends an entry through Neu, which captures the drawing state of that
// moment, and then adds its own geometry or text. The queries work on these entries alone: Umriss
// derives a bounding box from the recorded state, and Aufrufe_bei uses it, or the distance to the
// line, to find what lies at a point. Text is measured by a fixed rule, so results do not depend
// on installed fonts.
Aufzeichnungsflaeche::Aufzeichnungsflaeche(int breite, int hoehe, double pixel_pro_einheit)
    : Zeichenflaeche(breite, hoehe, pixel_pro_einheit) {}

// The state is copied by value, so later changes of pen, font or clipping do not alter earlier
// entries. Callers fill the returned reference at once, before another entry is appended.
Aufruf &Aufzeichnungsflaeche::Neu(Aufrufart art) {
  Aufruf a;
  a.Art = art;
  a.Zeichenstift = Stift_aktuell();
  a.Fuellpinsel = Pinsel_aktuell();
  a.Textschrift = Schrift_aktuell();
  a.Schrifthoehe = Schrifthoehe_logisch();
  a.Textfarbe = Textfarbe();
  a.Hintergrund = Hintergrund();
  a.Hintergrundfarbe = Hintergrundfarbe();
  a.Abbildungsmodus = Abbildungsmodus();
  a.Fensterursprung = Fensterursprung();
  a.Ausschnitt_an = Ausschnitt_gesetzt();
  a.Ausschnitt = Ausschnitt();
  Aufrufe.push_back(std::move(a));
  return Aufrufe.back();
}

void Aufzeichnungsflaeche::Linie_ausfuehren(Punkt a, Punkt b) { Neu(Aufrufart::Linie).Punkte = {a, b}; }

void Aufzeichnungsflaeche::Linienzug_ausfuehren(const std::vector<Punkt> &p) {
  Neu(Aufrufart::Linienzug).Punkte = p;
}

void Aufzeichnungsflaeche::Ellipse_ausfuehren(const Rechteck &r) { Neu(Aufrufart::Ellipse).Rahmen = r; }

void Aufzeichnungsflaeche::Bogen_ausfuehren(const Rechteck &r, Punkt a, Punkt e, bool Torte) {
  Aufruf &c = Neu(Torte ? Aufrufart::Torte : Aufrufart::Bogen);
  c.Rahmen = r;
  c.Punkte = {a, e};
}

void Aufzeichnungsflaeche::Rechteck_ausfuehren(const Rechteck &r) { Neu(Aufrufart::Rechteck).Rahmen = r; }

void Aufzeichnungsflaeche::Fuellen_ausfuehren(const Rechteck &r, Farbwert f) {
  Aufruf &c = Neu(Aufrufart::Fuellen);
  c.Rahmen = r;
  c.Fuellfarbe = f;
}

void Aufzeichnungsflaeche::Text_ausfuehren(int x, int y, const std::string &text) {
  Aufruf &c = Neu(Aufrufart::Text);
  // Umriss reads this first point without a check, so a text entry must have its anchor.
  c.Punkte = {{x, y}};
  c.Text = text;
}

void Aufzeichnungsflaeche::Textblock_ausfuehren(const Rechteck &r, const std::string &text) {
  Aufruf &c = Neu(Aufrufart::Textblock);
  c.Rahmen = r;
  c.Text = text;
}

int Aufzeichnungsflaeche::Textbreite(const std::string &text, int Zellenhoehe) {
  // Each character is half a cell height wide. Multiplying before the integer division keeps the
  // rounding to one step: 5 characters at height 35 give 175 / 2 = 87, not 5 * 17 = 85.
  return Zeichenzahl(text) * Zellenhoehe / 2;
}

Punkt Aufzeichnungsflaeche::Textausdehnung_messen(const std::string &text) {
  const int h = Schrifthoehe_logisch();
  return {Textbreite(text, h), h};
}

// The pointers refer to the entries in Aufrufe, in drawing order; use them before more is recorded
// or the list is changed.
std::vector<const Aufruf *> Aufzeichnungsflaeche::der_Art(Aufrufart art) const {
  std::vector<const Aufruf *> r;
  for (const auto &a : Aufrufe)
    if (a.Art == art) r.push_back(&a);
  return r;
}

std::vector<std::string> Aufzeichnungsflaeche::Texte() const {
  std::vector<std::string> r;
  for (const auto &a : Aufrufe)
    if (a.Art == Aufrufart::Text || a.Art == Aufrufart::Textblock) r.push_back(a.Text);
  return r;
}

namespace {
// Orders the edges so that oben holds the larger y, whichever way the rectangle was given or the y
// axis runs.
Rechteck Normal(const Rechteck &r) {
  return {std::min(r.links, r.rechts), std::max(r.oben, r.unten), std::max(r.links, r.rechts),
          std::min(r.oben, r.unten)};
}
}  // namespace

Rechteck Aufzeichnungsflaeche::Umriss(const Aufruf &a) const {
  switch (a.Art) {
    case Aufrufart::Linie:
    case Aufrufart::Linienzug: {
      if (a.Punkte.empty()) return {};
      Rechteck r{a.Punkte[0].x, a.Punkte[0].y, a.Punkte[0].x, a.Punkte[0].y};
      for (const auto &p : a.Punkte) {
        r.links = std::min(r.links, p.x);
        r.rechts = std::max(r.rechts, p.x);
        r.unten = std::min(r.unten, p.y);
        r.oben = std::max(r.oben, p.y);
      }
      return r;
    }
    case Aufrufart::Text: {
      // Baseline along (c, -s) in logical units; the cell hangs a quarter turn
      // clockwise of it on the page.
      const double w = Textbreite(a.Text, a.Schrifthoehe), h = a.Schrifthoehe;
      // The angle is in tenths of a degree: 900 is a quarter turn.
      const double t = a.Textschrift.Winkel * M_PI / 1800.0;
      const double c = std::cos(t), s = std::sin(t);
      const bool oben = a.Abbildungsmodus == Abbildung_Zehntelmillimeter;
      const double bx = c, by = -s;
      // With y up the cell hangs towards smaller y, otherwise towards larger y. Four characters of
      // height 40 at (100, 500), unrotated and with y up, cover x 100 to 180 and y 460 to 500.
      const double hx = oben ? -s : s, hy = oben ? -c : c;
      const double us[4] = {0, w, w, 0}, vs[4] = {0, 0, h, h};
      double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
      for (int k = 0; k < 4; ++k) {
        const double x = a.Punkte[0].x + us[k] * bx + vs[k] * hx;
        const double y = a.Punkte[0].y + us[k] * by + vs[k] * hy;
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
      // Rounding goes outwards so the box covers the whole text; the 1e-9 keeps floating-point
      // noise from sine and cosine from adding a unit to an exact edge.
      return {int(std::floor(x0 + 1e-9)), int(std::ceil(y1 - 1e-9)), int(std::ceil(x1 - 1e-9)),
              int(std::floor(y0 + 1e-9))};
    }
    default:
      // Arcs and pies count with their full frame, not just the part swept between their two
      // points.
      return Normal(a.Rahmen);
  }
}

namespace {
double Abstand_Strecke(Punkt p, Punkt a, Punkt b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  // A segment of zero length is treated as its start point. Clamping measures to the nearer end
  // beyond the segment: from (130, 40) to the line (0, 0)-(100, 0), t falls from 1.3 to 1 and the
  // distance is 50.
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
}
}  // namespace

// Returns indices in drawing order, so the last one was drawn on top. Recorded clipping is not
// considered.
std::vector<std::size_t> Aufzeichnungsflaeche::Aufrufe_bei(Punkt p, int toleranz) const {
  std::vector<std::size_t> r;
  for (std::size_t i = 0; i < Aufrufe.size(); ++i) {
    const Aufruf &a = Aufrufe[i];
    bool treffer = false;
    if (a.Art == Aufrufart::Linie || a.Art == Aufrufart::Linienzug) {
      // Lines are tested segment by segment, since their bounding box would also catch points far
      // from a diagonal. A line with fewer than two points is never hit.
      for (std::size_t k = 1; k < a.Punkte.size() && !treffer; ++k)
        treffer = Abstand_Strecke(p, a.Punkte[k - 1], a.Punkte[k]) <= toleranz;
    } else {
      // Other kinds are hit anywhere inside the box, not just on the outline; for rotated text
      // that is the upright box around it.
      const Rechteck u = Normal(Umriss(a));
      treffer = p.x >= u.links - toleranz && p.x <= u.rechts + toleranz && p.y >= u.unten - toleranz &&
                p.y <= u.oben + toleranz;
    }
    if (treffer) r.push_back(i);
  }
  return r;
}
