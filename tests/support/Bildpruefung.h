// Checks a drawn picture as a reader needs it: every text and line inside its cell, no text
// over another text, and no line through a text a reader has to read.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drawing/Aufzeichnung.h"
#include "jx_Lib/Geometrie.h"

namespace bildpruefung {

// Overlaps up to this (logical units, 0.1 mm) are the touch of neighbours.
constexpr int Toleranz = 4;

inline bool in(const Rechteck &u, const Rechteck &z) {
  return u.links >= z.links && u.rechts <= z.rechts && u.unten >= z.unten && u.oben <= z.oben;
}
inline bool in(Punkt p, const Rechteck &z, int r) {
  return p.x > z.links + r && p.x < z.rechts - r && p.y > z.unten + r && p.y < z.oben - r;
}

// The octagon inscribed in an ellipse's box, closed: the figure a circle stands for where
// it is compared with texts.
inline std::vector<Punkt> Ellipsenumriss(const Rechteck &r) {
  const double mx = 0.5 * (r.links + r.rechts), my = 0.5 * (r.oben + r.unten);
  const double ax = 0.5 * std::abs(r.rechts - r.links), ay = 0.5 * std::abs(r.oben - r.unten);
  std::vector<Punkt> p;
  for (int k = 0; k <= 8; ++k) {
    const double t = (k % 8) * M_PI / 4;
    p.push_back({static_cast<int>(std::lround(mx + ax * std::cos(t))),
                 static_cast<int>(std::lround(my + ay * std::sin(t)))});
  }
  return p;
}

// A text's own frame: u along its baseline from the anchor, v down its cell.
struct Textlage {
  double ax, ay, bx, by, hx, hy, w, h;
  explicit Textlage(const Aufruf &a) {
    const double t = a.Textschrift.Winkel * M_PI / 1800.0, c = std::cos(t), s = std::sin(t);
    const bool oben = a.Abbildungsmodus == Abbildung_Zehntelmillimeter;
    ax = a.Punkte[0].x, ay = a.Punkte[0].y, bx = c, by = -s, hx = oben ? -s : s, hy = oben ? -c : c;
    w = Aufzeichnungsflaeche::Textbreite(a.Text, a.Schrifthoehe), h = a.Schrifthoehe;
  }
  void lokal(double x, double y, double &u, double &v) const {
    u = (x - ax) * bx + (y - ay) * by, v = (x - ax) * hx + (y - ay) * hy;
  }
  void global(double u, double v, double &x, double &y) const {
    x = ax + u * bx + v * hx, y = ay + u * by + v * hy;
  }
  // The margin neighbours may touch: a sixth of the cell height.
  double d() const { return std::max<double>(Toleranz, h / 6); }
  bool innen(double x, double y) const {
    double u, v;
    lokal(x, y, u, v);
    return u > d() && u < w - d() && v > d() && v < h - d();
  }
  // Length of the segment inside the text's cell less the margin.
  double durch(Punkt a, Punkt b) const {
    double u0, v0, u1, v1;
    lokal(a.x, a.y, u0, v0);
    lokal(b.x, b.y, u1, v1);
    return Strecke_im_Rechteck(u0, v0, u1, v1, d(), w - d(), d(), h - d());
  }
};

// Whether two texts lie over each other: a corner, an edge's middle or the centre of one
// inside the other.
inline bool decken(const Textlage &a, const Textlage &b) {
  for (const Textlage *p : {&a, &b}) {
    const Textlage &o = p == &a ? b : a;
    for (double fu : {0.0, 0.5, 1.0})
      for (double fv : {0.0, 0.5, 1.0}) {
        double x, y;
        p->global(fu * p->w, fv * p->h, x, y);
        if (o.innen(x, y)) return true;
      }
  }
  return false;
}

}  // namespace bildpruefung

// The first fault of the drawing calls in dc over the given cells, empty when there is none.
// Texts and lines outside every cell (page frame, headings) are not judged.
inline std::string Erster_Bildfehler(const Aufzeichnungsflaeche &dc, const std::vector<Rechteck> &Zellen) {
  using namespace bildpruefung;
  auto Zelle = [&](Punkt p) {
    for (std::size_t k = 0; k < Zellen.size(); ++k)
      if (in(p, Zellen[k], 5)) return static_cast<int>(k);
    return -1;
  };
  struct Textstelle {
    std::size_t Index;
    int Zelle;
  };
  std::vector<Textstelle> Texte;
  for (std::size_t i = 0; i < dc.Aufrufe.size(); ++i) {
    const Aufruf &a = dc.Aufrufe[i];
    if (a.Art != Aufrufart::Text || a.Text.find_first_not_of(' ') == std::string::npos) continue;
    const int z = Zelle(a.Punkte[0]);
    if (z < 0) continue;
    Rechteck u = dc.Umriss(a);
    // A caption stands on the cell's lower frame line, over it.
    if (a.Hintergrund == Hintergrundmodus::Deckend && a.Textschrift.Winkel == 0 &&
        u.unten < Zellen[z].unten && u.oben > Zellen[z].unten)
      u.unten = Zellen[z].unten;
    if (!in(u, Zellen[z])) return "Text \"" + a.Text + "\" aus seiner Zelle " + std::to_string(z);
    Texte.push_back({i, z});
  }
  for (const Aufruf &a : dc.Aufrufe) {
    if (a.Art != Aufrufart::Linie) continue;
    for (int e = 0; e < 2; ++e) {
      const int z = Zelle(a.Punkte[e]);
      if (z >= 0 && !in(a.Punkte[1 - e], Zellen[z], -1))
        return "Linie aus Zelle " + std::to_string(z) + " bis (" + std::to_string(a.Punkte[1 - e].x) + ", " +
               std::to_string(a.Punkte[1 - e].y) + ")";
    }
  }
  for (std::size_t i = 0; i < Texte.size(); ++i)
    for (std::size_t j = i + 1; j < Texte.size(); ++j)
      if (Texte[i].Zelle == Texte[j].Zelle &&
          decken(Textlage(dc.Aufrufe[Texte[i].Index]), Textlage(dc.Aufrufe[Texte[j].Index])))
        return "Text \"" + dc.Aufrufe[Texte[j].Index].Text + "\" über \"" + dc.Aufrufe[Texte[i].Index].Text +
               "\"";
  // An opaque text hides the lines drawn before it; a line drawn after it, or under a
  // transparent one, strikes it through.
  for (const Textstelle &t : Texte) {
    const Aufruf &a = dc.Aufrufe[t.Index];
    const Textlage T(a);
    const bool deckend = a.Hintergrund == Hintergrundmodus::Deckend;
    for (std::size_t i = deckend ? t.Index + 1 : 0; i < dc.Aufrufe.size(); ++i) {
      const Aufruf &l = dc.Aufrufe[i];
      // The label's own leader ends at its text.
      if (i + 2 >= t.Index && i < t.Index) continue;
      if (l.Art == Aufrufart::Linie && T.durch(l.Punkte[0], l.Punkte[1]) > Toleranz)
        return "Linie durch Text \"" + a.Text + "\" (Farbe " + std::to_string(l.Zeichenstift.Farbe) + ", " +
               (i < t.Index ? "davor" : "danach") + ", Zelle " + std::to_string(t.Zelle) + ")";
      // A circle of a symbol (support, node) under a text hides it as a line would.
      if (l.Art == Aufrufart::Ellipse) {
        const std::vector<Punkt> p = Ellipsenumriss(l.Rahmen);
        double L = 0;
        for (std::size_t k = 1; k < p.size(); ++k) L += T.durch(p[k - 1], p[k]);
        if (L > Toleranz)
          return "Kreis durch Text \"" + a.Text + "\" (Farbe " + std::to_string(l.Zeichenstift.Farbe) + ", " +
                 (i < t.Index ? "davor" : "danach") + ", Zelle " + std::to_string(t.Zelle) + ")";
      }
    }
  }
  return {};
}

// The first moment arc whose head (the lines drawn right after the arc) does not have its tip
// on one of the arc's two ends, empty when every head sits on its arc.
inline std::string Erster_Momentenkopf_abseits(const Aufzeichnungsflaeche &dc) {
  const auto &A = dc.Aufrufe;
  for (std::size_t k = 0; k < A.size(); ++k) {
    if (A[k].Art != Aufrufart::Bogen) continue;
    const Rechteck &r = A[k].Rahmen;
    const double mx = 0.5 * (r.links + r.rechts), my = 0.5 * (r.oben + r.unten);
    const double R = 0.5 * std::abs(r.rechts - r.links);
    const std::string name = "arc at (" + std::to_string(int(mx)) + ", " + std::to_string(int(my)) + ")";
    if (k + 1 >= A.size() || A[k + 1].Art != Aufrufart::Linie) return name + ": no head";
    const Punkt s = A[k + 1].Punkte[0];
    double best = 1e300;
    for (const Punkt &p : A[k].Punkte) {
      const double l = std::hypot(p.x - mx, p.y - my);
      if (l <= 0) continue;
      best = std::min(best, std::hypot(s.x - (mx + R * (p.x - mx) / l), s.y - (my + R * (p.y - my) / l)));
    }
    if (best > 2)
      return name + ": head tip (" + std::to_string(s.x) + ", " + std::to_string(s.y) + ") " +
             std::to_string(int(best)) + " units off its ends";
  }
  return {};
}
