// The node-force picture of plane frames, grillages and 3D trusses.
#include "pictures/Knotenkraefte.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Rechenstand.h"
#include "drawing/Beschriftung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Linien.h"
#include "drawing/Projektion.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Symbole.h"
#include "drawing/Texte.h"
#include "drawing/Zeichenhilfen.h"
#include "drawing/Zeichenvorgaben.h"
#include "jx_Lib/Geometrie.h"
#include "model/Auswahl.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildsymbole.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastbilder.h"
#include "pictures/Lastpfeile3D.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Grad = Pi / 180.0;
// Threshold for forces and moments: reaction sums, member end values and inertia forces whose
// magnitude lies below 0.001 count as zero and get no arrow.
constexpr double B = 0.001;

// The result is cut at 511 characters instead of overflowing, so a very long member list loses its
// tail. The arguments go through C varargs, hence strings must be passed as c_str().
std::string Format(const char *f, auto... a) {
  char z[512];
  std::snprintf(z, sizeof z, f, a...);
  return z;
}

// A value that prints as zero in two decimals prints without a sign.
double N2(double v) { return std::fabs(v) < 0.005 ? 0.0 : v; }

// The plane frame has no flag of its own here: it is the case left when the flags of the other
// structure types are all 0.
bool Ebener_Rahmen() { return !isRAHM && !isFAWE && !isROST; }

// A table that does not exist reads as 0, which lets the sums below run over result tables that a
// structure type lacks. Just the table pointer is tested; i and k must lie inside the table.
double Wert(double **t, int i, int k) { return t ? t[i][k] : 0.0; }

// A support or spring force of a spatial node: an arrow of its own colour and label size
// that starts at the node and points along the image of the global axis in the sense of
// the force; moments as double arrows one arrow length farther out.
struct Reaktionspfeile {
  Zeichenflaeche &dc;
  double xK, yK, zK;  // the node in model coordinates
  // s is the scale of window 5 and L the stub length in its units. a_len and h_len are sizes on
  // the device, so a_len is divided by s wherever it is used as a distance in the window.
  double s, a_len, h_len, p, L;
  int G;
  std::string Sch;
  // The direction comes from projecting the node and a point one model unit along the global axis;
  // the angle between both images is the arrow's angle. Values up to B draw nothing.
  void operator()(double v, int Achse, bool Moment) const {
    if (std::fabs(v) <= B) return;
    double d[3] = {xK, yK, zK}, pu = 0, pv = 0, qu = 0, qv = 0;
    d[Achse] += 1;
    double phi = 1.25 * Pi;  // an axis seen end-on points down to the left
    // Both lengths are tested, since atan2 of a vanishing image would give a meaningless angle. If
    // either is too short, phi keeps its preset of 225 degrees.
    if (Projektionslaenge_berechnen(xK, yK, zK, d[0], d[1], d[2], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                                    Bezugspunkt[2], Augabstand, 1, 1, pu, pv, qu, qv) > 1e-9 &&
        std::hypot(qu - pu, qv - pv) > 1e-9)
      phi = std::atan2(qv - pv, qu - pu);
    // The sign goes into the angle, so the label is written from the absolute value. A force of -5
    // on an axis seen at 0 degrees points to 180 degrees and reads 5.
    if (v < 0) phi += Pi;
    // Distance from the node to the arrow's middle. With L = 25, a_len = 12.5 and s = 1 a force
    // sits at 5 + 6.25 = 11.25 and a moment 13.75 farther out, at 25, so both fit on one axis
    // without overlapping.
    const double r = 0.2 * L + (Moment ? 1.1 * a_len / s : 0) + a_len / (2 * s);
    dc.Textfarbe_setzen(Farbe_Gruen);
    Farbe_aktuell = Farbe_Gruen;
    if (Moment)
      Doppelpfeil_mit_Wert(dc, 5, 0, p, Farbe_Gruen, r * std::cos(phi), r * std::sin(phi), a_len, h_len, phi,
                           std::fabs(v), G, Sch);
    else
      Kraftpfeil_mit_Wert(dc, 5, 0, p, Farbe_Gruen, r * std::cos(phi), r * std::sin(phi), a_len, h_len, phi,
                          std::fabs(v), G, Sch);
  }
};

}  // namespace

// Sums the forces that the listed members exert on node n in case k. The list is split at blanks
// and each piece is walked by Auswahl_gehen; the number 0 stands for supports, springs and node
// loads. gefunden is set by a listed member that ends at n, so a list holding just 0 leaves it
// false and the picture shows no resultant.
Stabsumme Stabsumme_bilden(int n, int k, const std::string &Staebe) {
  Stabsumme S;
  std::istringstream ein(Staebe);
  std::string tok;
  // Shared by all pieces of the list, so a number named twice is counted once: "3 3" adds member 3
  // a single time.
  std::vector<int> genommen;
  bool mit_Null = false;
  while (ein >> tok) {
    Auswahl_gehen(tok, [&](int m) {
      if (std::find(genommen.begin(), genommen.end(), m) != genommen.end()) return true;
      genommen.push_back(m);
      if (m == 0) {
        // Reactions count with their force on the node (H and M are stored positive
        // to the left and clockwise), so the node's own sum is zero.
        mit_Null = true;
        for (int l = 1; l <= nLager; ++l)
          if (LagerTab[l][2] == n) {
            S.H -= Wert(ErgLager1, l, k);
            S.V += Wert(ErgLager2, l, k);
            S.M -= Wert(ErgLager3, l, k);
          }
        for (int f = 1; f <= nFeder; ++f)
          if (FederTab[f][2] == n) {
            S.H -= Wert(ErgFeder1, f, k);
            S.V += Wert(ErgFeder2, f, k);
            S.M -= Wert(ErgFeder3, f, k);
          }
        return true;
      }
      // Numbers outside the member table, and below it members that do not touch n, are passed
      // over silently; they neither add to the sum nor set gefunden.
      if (m < 1 || m > nStab) return true;
      const int A = StabKnotLi[m], E = StabKnotRe[m];
      if (A != n && E != n) return true;
      S.gefunden = true;
      // a_ must point from the node into the member. For end A that is the direction A to E; for
      // end E the block below turns it by 180 degrees.
      double a_ = std::atan2(yKnot[E] - yKnot[A], xKnot[E] - xKnot[A]);
      double N = Wert(ErgNLi, m, k), Q = Wert(ErgQLi, m, k), Mm = Wert(ErgMLi, m, k);
      if (A != n) {
        // At end E the right-hand values apply and the moment changes sign, because the stored
        // pair acts in opposite senses at the two ends.
        N = Wert(ErgNRe, m, k);
        Q = Wert(ErgQRe, m, k);
        Mm = -Wert(ErgMRe, m, k);
        a_ += Pi;
      }
      // Turns the end forces into global ones. For a horizontal member with N = 10 and Q = 5 at
      // end A (a_ = 0) this adds H = 10 and V = -5; with the same values at end E (a_ = 180
      // degrees) it adds H = -10 and V = 5.
      S.H += N * std::cos(a_) + Q * std::sin(a_);
      S.V += N * std::sin(a_) - Q * std::cos(a_);
      S.M += Mm;
      return true;
    });
  }
  // A combination has no load elements of its own number: it adds none here.
  if (mit_Null)
    for (int j = 1; j <= nLast; ++j) {
      // Loads of this case on this node with types 1 to 3 count. V is positive upwards in the sum
      // while a type 2 load is positive downwards, so a type 2 load of 10 lowers V by 10.
      if (LastFall[j] != k || LastTyp[j] > 3 || LastOrt[j] != n) continue;
      if (LastTyp[j] == 1) S.H += LastWert1[j];
      if (LastTyp[j] == 2) S.V -= LastWert1[j];
      if (LastTyp[j] == 3) S.M += LastWert1[j];
    }
  return S;
}

// Solves F1*(cos w1, sin w1) + F2*(cos w2, sin w2) = (H, V) by Cramer's rule, with the angles
// given in degrees. For H = 10, V = 5, w1 = 0 and w2 = 90 the determinant is 1, F1 is 10 and F2 is
// 5.
Zerlegung Stabsumme_zerlegen(double H, double V, double w1, double w2) {
  w1 *= Grad;
  w2 *= Grad;
  Zerlegung z;
  z.det = std::cos(w1) * std::sin(w2) - std::cos(w2) * std::sin(w1);
  // The determinant equals sin(w2 - w1), so it vanishes for parallel and for opposite directions,
  // where no decomposition exists. It is set to exactly 0 as the mark that callers test before
  // they use F1 and F2.
  if (std::fabs(z.det) <= 1e-6) {
    z.det = 0;
    return z;
  }
  z.F1 = (H * std::sin(w2) - V * std::cos(w2)) / z.det;
  z.F2 = (V * std::cos(w1) - H * std::sin(w1)) / z.det;
  return z;
}

// Text of the first result line. Where the force can be decomposed and is not zero it gives the
// resultant and the moment's magnitude, whose sense shows just in the drawn arc; otherwise it
// gives the components H and V.
std::string Stabsumme_Zeile1(const std::string &Staebe, const Stabsumme &S, double w1, double w2) {
  // A resultant that prints as zero has no direction.
  const double R = std::hypot(S.H, S.V), al = N2(R) == 0 ? 0.0 : std::atan2(S.V, S.H);
  const Zerlegung z = Stabsumme_zerlegen(S.H, S.V, w1, w2);
  // The same condition decides in Knotenkraefte_zeichnen_2D whether the parallelogram is drawn.
  // Change both together, or text and figure will disagree.
  if (z.det != 0 && (R > 1e-4 || std::fabs(S.M) > 0.001))
    return Format("Resultierende der Kräfte aus den Stäben %s :  R = %6.2lf  al=%6.2lf°;    Mr=%6.2lf ",
                  Staebe.c_str(), N2(R), N2(al / Grad), N2(std::fabs(S.M)));
  return Format("Stäbe %s:  H =%6.2lf,  V =%6.2lf;    R =%6.2lf  al=%6.2lf;   ", Staebe.c_str(), N2(S.H),
                N2(S.V), N2(R), N2(al));
}

// Second result line: the two components multiplied by the user factors c1 and c2. With F1 = 10
// and c1 = 1.5 it reads F1*1.50 = 15.00. Parallel directions give an empty string.
std::string Stabsumme_Zeile2(const Stabsumme &S, double w1, double w2, double c1, double c2) {
  const Zerlegung z = Stabsumme_zerlegen(S.H, S.V, w1, w2);
  if (z.det == 0) return {};
  // Two zero factors mean that none were given and count as 1. A single zero is kept, and that
  // component then prints as 0.00.
  if (c1 == 0 && c2 == 0) c1 = c2 = 1;
  return Format("F1*%4.2lf=%6.2lf  al1=%6.2lf°;    F2*%4.2lf=%6.2lf  al2=%6.2lf°", c1, N2(c1 * z.F1), N2(w1),
                c2, N2(c2 * z.F2), N2(w2));
}

namespace {
// Node and case numbers run round at both ends; a node without its own forces draws nothing.
bool Knoten_und_Fall_waehlen(int &n, int &k, bool &Erg) {
  if (nKnot <= 0) return false;
  // n and k are references, so the caller's selection is corrected too, even if the function then
  // returns false. With 12 nodes, 13 becomes 1 and 0 becomes 12.
  if (n > nKnot) n = 1;
  if (n < 1) n = nKnot;
  // Without a known number of cases k stays as it came; the test k >= 1 below then keeps a case of
  // 0 or less away from the result tables.
  if (Bild_LaFa_Anzahl > 0) {
    if (k > Bild_LaFa_Anzahl) k = 1;
    if (k < 1) k = Bild_LaFa_Anzahl;
  }
  Erg = Ergebnisse_vorhanden != 0 && ErgNLi && k >= 1;
  // KnotFrGr can rule a node out just when results exist. Before a calculation the node is still
  // accepted, so that its members and supports can be shown without forces.
  return !(Erg && KnotFrGr && KnotFrGr[n] == 0);
}
// Tenths of millimetres with the origin in the middle of the device, cleared, as window 5;
// X and Y return the device's logical width and height.
void Mittenfenster_einrichten(Zeichenflaeche &dc, int Bx, int By, double s, double &X, double &Y) {
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  // The origin has to be 0 during the conversion, otherwise the old offset would enter the width
  // and height. The absolute values are needed because the logical y axis points up while device y
  // points down.
  dc.Fensterursprung_setzen(0, 0);
  dc.Geraet_nach_logisch(Bx, By, X, Y);
  X = std::fabs(X);
  Y = std::fabs(Y);
  // Puts the logical zero point in the middle of the device: x runs from -X/2 to X/2 and y from
  // Y/2 at the top to -Y/2 at the bottom. Window 5 then has its zero at the node.
  dc.Fensterursprung_setzen(int(-X / 2), int(Y / 2));
  dc.Rechteck_fuellen({int(-X / 2), int(Y / 2), int(X / 2), int(-Y / 2)}, Farbe_Hintergrund);
  Bildfenster_setzen(5, 0, 0, 0, Bx, By, s);
}

// The frame is the cell of the value labels: they keep inside it, off the lines drawn and
// off each other. Window 4, the cell below window 5, holds the frame while the picture is
// drawn; taken (logical units) are the bands of the title lines and of the result lines.
class Beschriftungsrahmen {
 public:
  Beschriftungsrahmen(Zeichenflaeche &dc, double X, double Y) : dc_(dc) {
    // The order is position, angle, width, height and scale, the one in which the destructor hands
    // the values back to Bildfenster_setzen.
    alt_[0] = VP_x[4], alt_[1] = VP_y[4], alt_[2] = VP_Winkel[4], alt_[3] = VP_Breite[4];
    alt_[4] = VP_Hoehe[4], alt_[5] = VP_Massstab[4];
    const double p = Pixel_pro_mm > 0 ? Pixel_pro_mm : 10;
    // Window 4 is the device area in millimetres less the inner margins, hence the division by p.
    // It relies on the Pixel_pro_mm of this picture, so that must be set before the object is
    // created.
    Bildfenster_setzen(4, -X / 2 / p + Innenrand[0], -Y / 2 / p + Innenrand[1], 0,
                       X / p - Innenrand[0] - Innenrand[3], Y / p - Innenrand[1] - Innenrand[2], 1);
    Beschriftungen_loeschen(dc);
  }
  // Ends the labelling before window 4 gets its old values back, since the labels use that window
  // as their frame. As a local object this runs after the drawing function has reset Pixel_pro_mm
  // and released the values.
  ~Beschriftungsrahmen() {
    Beschriftungen_beenden(dc_);
    Bildfenster_setzen(4, alt_[0], alt_[1], alt_[2], alt_[3], alt_[4], alt_[5]);
  }
  // A copy would end the labelling and restore window 4 a second time.
  Beschriftungsrahmen(const Beschriftungsrahmen &) = delete;
  Beschriftungsrahmen &operator=(const Beschriftungsrahmen &) = delete;

 private:
  Zeichenflaeche &dc_;
  double alt_[6];
};
// Width of a text of size G (0.01 mm) in window-5 units of scale s.
double Textbreite_im_Fenster(Zeichenflaeche &dc, const std::string &t, int G, const std::string &Sch,
                             double s) {
  // G is in hundredths of a millimetre. At 10 units per mm a size of 400 gives a font 40 units
  // high; a measured width of 200 units at s = 2 is then 200 / (10 * 2) = 10 window units.
  const Schriftwahl w(dc, {Sch, Logisch(Pixel_pro_mm) * G / 100, 400, 0});
  return dc.Textausdehnung(t).x / (Pixel_pro_mm * s);
}

// The size of a line of text from x to 1 mm short of the frame's right edge -x0 (window-5
// units of scale s): G, or smaller where the line would run past it at G.
int Zeilengroesse(Zeichenflaeche &dc, const std::string &t, int G, const std::string &Sch, double s,
                  double x0, double x) {
  // x0 is the negative left edge, so -x0 - x is the room to the right. For x0 = x = -40 and s = 2
  // the text may be 80 * 2 - 1 = 159 mm wide.
  return Groesse_fuer_Breite(dc, t, G, Sch, (-x0 - x) * s - 1);
}

// The member numbers of the picture, written after every line of it: each at the first
// place along its stub, on either side, that no line runs through and no number written
// before covers (the first place when none is free). Their boxes are taken for the values.
class Stabnummern {
 public:
  // Number i at the middle (x, y) of a stub of direction (c, sn) and length l, offset
  // (ox, oy) to the side the text hangs to; Winkel: the text's angle in tenths of degrees.
  void merken(int i, double x, double y, double c, double sn, double l, double ox, double oy, int Winkel) {
    Nummern_.push_back({i, x, y, c, sn, l, ox, oy, Winkel});
  }
  // Call it after the last line is drawn, because the places are tested against the lines the
  // surface has recorded, and before the held-back values are released, because those must avoid
  // the boxes registered here. Ten places are tried per number: five along the stub, each on two
  // sides.
  void schreiben(Zeichenflaeche &dc, int G, const std::string &Sch) {
    std::vector<Rechteck> belegt;
    for (const Nummer &m : Nummern_) {
      const std::string t = std::to_string(m.i);
      const int h = Logisch(Pixel_pro_mm) * G / 100;
      int w;
      {
        const Schriftwahl wahl(dc, {Sch, h, 400, 0});
        w = dc.Textausdehnung(t).x;
      }
      // q is the number of logical units per window unit and hf the text height in window units. A
      // scale of 0 gives hf = 0 instead of a division by zero.
      const double q = Pixel_pro_mm * VP_Massstab[5], hf = q > 0 ? h / q : 0;
      // Winkel counts opposite to the mathematical sense. A member rising at 30.4 degrees was
      // stored as -300, whole degrees times ten, and the minus sign here turns that back into a
      // baseline at +30 degrees.
      const double bw = -m.Winkel * Pi / 1800, bx = std::cos(bw), by = std::sin(bw);
      // Preset to the middle of the stub on the normal side, the place used when all ten are
      // taken.
      double ax = m.x + m.ox, ay = m.y + m.oy;
      Rechteck r = Umriss(ax, ay, bx, by, w, h);
      bool gefunden = false;
      // Fractions of the stub length from its middle, nearest first. With a stub of 25 the numbers
      // move by 0, 5 or 8.75 units and so stay on the stub.
      for (const double f : {0.0, 0.2, -0.2, 0.35, -0.35}) {
        for (const int Seite : {1, -1}) {
          // The other side: the text hangs from the offset's mirror further out.
          const double x = m.x + f * m.l * m.c + (Seite > 0 ? m.ox : -m.ox - hf * by);
          // For a horizontal member with an offset of 1.25 and a text height of 2, the normal side
          // has its anchor at -1.25 and fills -1.25 to -3.25. The other side needs its anchor at
          // 3.25, so that the text hanging down ends 1.25 above the line.
          const double y = m.y + f * m.l * m.sn + (Seite > 0 ? m.oy : -m.oy + hf * bx);
          const Rechteck u = Umriss(x, y, bx, by, w, h);
          if (frei(dc, u, belegt, x, y, bx, by, w, h)) {
            ax = x, ay = y, r = u, gefunden = true;
            break;
          }
        }
        if (gefunden) break;
      }
      Nummer_gedreht_schreiben(dc, 5, ax, ay, m.i, G, m.Winkel, Sch);
      // The box is recorded even for a number put at the fallback place, so later numbers and the
      // value labels still keep off it.
      belegt.push_back(r);
      Beschriftung_belegen(r, true);
    }
  }

 private:
  // merken fills this by position in braces, so the order of the fields must match the list there.
  struct Nummer {
    int i;
    double x, y, c, sn, l, ox, oy;
    int Winkel;
  };
  std::vector<Nummer> Nummern_;

  // Box (logical units) of a text of width w and height h at the anchor (x, y) of window
  // 5, its baseline along (bx, by), hanging to (by, -bx).
  static Rechteck Umriss(double x, double y, double bx, double by, int w, int h) {
    const Punkt a = Fensterpunkt(5, x, y);
    double xs[4], ys[4];
    // The two bits of k select the corner: bit 1 the far end of the baseline, bit 2 the edge
    // opposite the baseline.
    for (int k = 0; k < 4; ++k) {
      const double u = k & 1 ? w : 0, v = k & 2 ? h : 0;
      xs[k] = a.x + u * bx + v * by, ys[k] = a.y + u * by - v * bx;
    }
    // Upright box around the turned text, with the top as the larger y because y points up. For
    // slanted text it is bigger than the text itself, so the test between numbers is on the
    // cautious side.
    return {Logisch(*std::min_element(xs, xs + 4)), Logisch(*std::max_element(ys, ys + 4)),
            Logisch(*std::max_element(xs, xs + 4)), Logisch(*std::min_element(ys, ys + 4))};
  }
  static bool frei(const Zeichenflaeche &dc, const Rechteck &u, const std::vector<Rechteck> &belegt, double x,
                   double y, double bx, double by, int w, int h) {
    // Two boxes collide when they overlap in both directions; boxes that merely share an edge do
    // not.
    for (const Rechteck &b : belegt)
      if (std::min(u.rechts, b.rechts) > std::max(u.links, b.links) &&
          std::min(u.oben, b.oben) > std::max(u.unten, b.unten))
        return false;
    // Lines through the text's own frame, less a sixth of its height at the edges.
    const Punkt a = Fensterpunkt(5, x, y);
    // The inset lets a line graze the edge of the text without blocking the place. It is at least
    // 1 unit, also for very small text.
    const double d = std::max(1, h / 6);
    // Lines are turned into the text's own axes, uu along the baseline and vv across it, so
    // slanted text is tested against its true outline and not against the larger upright box.
    for (const auto &[p, q] : dc.Gemerkte_Linien()) {
      auto lokal = [&](Punkt r, double &uu, double &vv) {
        const double dx = r.x - a.x, dy = r.y - a.y;
        uu = dx * bx + dy * by, vv = dx * by - dy * bx;
      };
      double u0, v0, u1, v1;
      lokal(p, u0, v0);
      lokal(q, u1, v1);
      // A line blocks the place when more than one unit of it runs inside the inset rectangle; a
      // mere touch at a corner is allowed.
      if (Strecke_im_Rechteck(u0, v0, u1, v1, d, w - d, d, h - d) > 1) return false;
    }
    return true;
  }
};
// A band across the frame from y1 to y2 (window-5 units) that the labels keep off.
void Band_belegen(double X, double y1, double y2, double s) {
  // The two edges may come in either order: the title band is given downwards from the top, the
  // result band upwards from the bottom. The band spans the full width, however short its text is.
  const double p = Pixel_pro_mm > 0 ? Pixel_pro_mm : 10;
  Beschriftung_belegen(
      {int(-X / 2), int(std::max(y1, y2) * s * p), int(X / 2), int(std::min(y1, y2) * s * p)});
}
}  // namespace

// Draws the node with its members as stubs, then works outwards: member end forces, reactions,
// inertia forces and node loads, each group placed from the reach of those before. Pixel_pro_mm
// and Pfeil_Abstand are changed for the picture and put back at the end, so a new return in
// between must restore them too. Returns 0 when nothing was drawn and 1 otherwise.
int Knotenkraefte_zeichnen_2D(Zeichenflaeche &dc, int &n, int &k, const std::string &Staebe, double w1,
                              double w2, double c1, double c2, int Schirmhoehe) {
  bool Erg = false;
  if (!Knoten_und_Fall_waehlen(n, k, Erg)) return 0;
  const bool Rahmen = Ebener_Rahmen(), Rost = isROST != 0, Fawe = isFAWE != 0;
  // The choice of sign display exists for plane frames alone. For the other types the global
  // setting is reset, so it stays 0 when a frame is shown next.
  if (!Rahmen) Knotenkraft_Modus = 0;
  // With Real, a negative value turns its arrow, becomes orange and is written without a sign.
  // Otherwise the arrow keeps the positive sense and the number carries the minus.
  const bool Real = Knotenkraft_Modus == 0;

  // Frame in pixels; the window's origin sits at its centre.
  const int Bx = dc.Geraet_Breite(), By = dc.Geraet_Hoehe();
  // 450 pixels on the shorter side give scale 1. Arrows grow with the square root only: at 1800
  // pixels s is 4, but f is 2 and a_len 25 instead of 50. The lower bound of 1 pixel keeps the
  // later divisions by s valid.
  const double s = std::max(1, std::min(Bx, By)) / 450.0, f = std::sqrt(s);
  const double L = 25, kk = 1.25, t = 15 * Grad, a_len = 12.5 * f, h_len = 25 * f / 8;
  const double p = Schrift_Faktor[2];
  // The text follows the picture size relative to the screen height. At s = 1 and a height of 1024
  // it is 480; at s = 2 the 960 is capped to 500, and tiny pictures keep at least 240.
  const int G = std::clamp(int(s * 480 * 1024 / std::max(1, Schirmhoehe)), 240, 500);
  const double Pixel_vorher = Pixel_pro_mm, Pfeil_vorher = Pfeil_Abstand;
  Pixel_pro_mm = Zoom > 0 ? Zoom : 10;
  double X = 0, Y = 0;
  Mittenfenster_einrichten(dc, Bx, By, s, X, Y);
  // Needs the finished X, Y and Pixel_pro_mm, and has to exist before the first band or label is
  // registered. It lives until the function returns.
  const Beschriftungsrahmen Rahmen_der_Werte(dc, X, Y);
  // The values and member numbers wait for every line of the picture.
  auto Werte = std::make_unique<Werte_zurueckhalten>();
  Stabnummern Nummern;
  Pfeil_Abstand = -Pixel_pro_mm / 1.2;
  // The line step takes the text height, so a line never covers the one above.
  const double x0 = int(-X / 20) / s, y0 = int(Y / 20) / s, dy = std::max(4.5, 1.1 * G / 100.0) / s;
  const std::string Sch = "Arial";
  // The colour is held both in the surface and in the global Farbe_aktuell; setting them together
  // keeps the two from drifting apart.
  auto Textfarbe = [&](Farbwert c) {
    dc.Textfarbe_setzen(c);
    Farbe_aktuell = c;
  };
  // A line of the frame's text, made smaller where it would run past the frame.
  auto Zeile = [&](double x, double y, const std::string &t) {
    Text_schreiben(dc, 5, x, y, t, Zeilengroesse(dc, t, G, Sch, s, x0, x), Sch);
  };
  // Reserves the title and legend lines, five with the inertia line and four without. The bands
  // must be registered before the values are released at the end, or values could land on the
  // text.
  Band_belegen(X, y0, y0 - (Dyn_Lasten ? 5 : 4) * dy, s);
  if (Rahmen && Erg && !Staebe.empty()) Band_belegen(X, -y0, -y0 + 3 * dy, s);

  // Title and legend.
  Textfarbe(Farbe_Schwarz);
  // A case number outside the name table gives an empty name instead of reading beyond it.
  const std::string Name = k >= 1 && k < int(LaFaName.size()) ? LaFaName[k] : "";
  if (Erg) {
    Zeile(x0, y0, Format("Kraftgrößen im Knoten %i, Lastfall %i: %s", n, k, Name.c_str()));
    // Each word of the legend line after the one before, as wide as that one is written.
    const int Gl = Zeilengroesse(dc, "positive, negative Stab-Schn.Gr.", G, Sch, s, x0, x0);
    const double x1 = std::max(x0 + 4 * dy, x0 + Textbreite_im_Fenster(dc, "positive, ", Gl, Sch, s));
    const double x2 = std::max(x0 + 8 * dy, x1 + Textbreite_im_Fenster(dc, "negative ", Gl, Sch, s));
    Textfarbe(Farbe_Blau);
    Text_schreiben(dc, 5, x0, y0 - dy, "positive, ", Gl, Sch);
    Textfarbe(Farbe_Rot);
    Text_schreiben(dc, 5, x1, y0 - dy, "negative ", Gl, Sch);
    Textfarbe(Farbe_Schwarz);
    Text_schreiben(dc, 5, x2, y0 - dy, "Stab-Schn.Gr.",
                   Zeilengroesse(dc, "Stab-Schn.Gr.", Gl, Sch, s, x0, x2), Sch);
    Textfarbe(Farbe_Gelb);
    Zeile(x0, y0 - 2 * dy, "Knoten-Lasten/Momente");
    Textfarbe(Farbe_Gruen);
    Zeile(x0, y0 - 3 * dy, "Lager+Feder-Kräfte/Momente");
    if (Dyn_Lasten) {
      Textfarbe(Farbe_Braun);
      Zeile(x0, y0 - 4 * dy, "D'ALEMBERT-      ...");
    }
  } else {
    Zeile(x0, y0, "Das System wurde noch nicht berechnet!");
  }
  Textfarbe(Farbe_Schwarz);

  // Member sum.
  const bool Summe = Rahmen && Erg && !Staebe.empty();
  if (Summe) {
    const Stabsumme S = Stabsumme_bilden(n, k, Staebe);
    // No resultant is shown when none of the listed members ends at this node, although the band
    // at the bottom stays reserved.
    if (S.gefunden) {
      const double yb = -y0 + 2 * dy;
      const Zerlegung z = Stabsumme_zerlegen(S.H, S.V, w1, w2);
      // A resultant that prints as zero has no direction.
      const double R = std::hypot(S.H, S.V), al = N2(R) == 0 ? 0.0 : std::atan2(S.V, S.H);
      const Farbwert grau = Farbe_Grau[0];
      if (z.det != 0 && (R > 1e-4 || std::fabs(S.M) > 0.001)) {
        const double W1 = w1 * Grad, W2 = w2 * Grad;
        // Length of the resultant put together again from both components. The drawing lengths are
        // divided by it, so components and resultant share one scale.
        const double Rs =
            std::hypot(z.F1 * std::cos(W1) + z.F2 * std::cos(W2), z.F1 * std::sin(W1) + z.F2 * std::sin(W2));
        // The resultant and its parallelogram shrink to the room between the legend and
        // the two result lines, inside the frame.
        double ca = 1.8 * a_len;
        {
          // Tips of the resultant and the components for ca = 1. The resultant's tip lies at 2;
          // with R = 10 and F1 = 20 the first component's tip lies at 4, and it then sets the
          // limit for ca.
          std::vector<std::pair<double, double>> Ecken{{2 * std::cos(al), 2 * std::sin(al)}};
          const double F[2] = {z.F1, z.F2}, W[2] = {W1, W2};
          for (int i = 0; i < 2 && Rs > 1e-5; ++i) {
            const double li = 2 * std::fabs(F[i]) / Rs, wi = W[i] + (F[i] < 0 ? Pi : 0);
            Ecken.push_back({li * std::cos(wi), li * std::sin(wi)});
          }
          // Room above, below and to the sides of the node. unten is a negative y, so dividing it
          // by a negative v below yields a positive limit for ca.
          const double oben = y0 - (Dyn_Lasten ? 5.5 : 4.5) * dy, unten = yb + 1.5 * dy, seite = -x0 - 2 * dy;
          for (const auto &[u, v] : Ecken) {
            if (std::fabs(u) > 1e-9) ca = std::min(ca, seite / std::fabs(u));
            if (v > 1e-9) ca = std::min(ca, oben / v);
            if (v < -1e-9) ca = std::min(ca, unten / v);
          }
          // The figure never becomes smaller than this, even where the room is less or negative,
          // so that its arrows stay recognisable.
          ca = std::max(ca, 0.2 * a_len);
        }
        const double Tx = ca * std::cos(al), Ty = ca * std::sin(al);
        if (R > 1e-6)
          Kraftpfeil_mit_Wert(dc, 5, w1 == w2 ? 0 : 10, p, grau, Tx, Ty, 2 * ca * s, h_len, al, R, G, Sch);
        // The arc is centred on the direction of the resultant and its head sits 15 degrees to the
        // side that S.M turns to. For al = 0 and a positive sum the head is at 15 degrees and
        // points to 105 degrees, counterclockwise.
        if (std::fabs(S.M) > 0.001) {
          const double rm = 0.7 * ca;
          Bogen_zeichnen(dc, 5, p, grau, 0, 0, rm * s, al, t);
          const double w = S.M < 0 ? -1 : 1;
          Kraftpfeil_zeichnen(dc, 5, 0, p, grau, rm * std::cos(al + w * t), rm * std::sin(al + w * t), 0,
                              h_len, al + w * (Pi / 2 + t));
        }
        Textfarbe(Farbe_Schwarz);
        Zeile(x0, yb + dy, Stabsumme_Zeile1(Staebe, S, w1, w2));
        Zeile(x0, yb - dy / 3, Stabsumme_Zeile2(S, w1, w2, c1, c2));
        if (Rs > 1e-5) {
          const double F[2] = {z.F1, z.F2};
          for (int i = 0; i < 2; ++i) {
            double wi = i == 0 ? W1 : W2;
            // Half the drawn length, because arrows are placed by their middle. With ca = 18, Rs =
            // 10 and F1 = 5 it is 9, so the arrow runs from the node to 18.
            const double li = std::fabs(F[i]) * ca / Rs;
            if (F[i] < 0) wi += Pi;
            if (std::fabs(F[i]) <= 1e-6) continue;
            Kraftpfeil_mit_Wert(dc, 5, 0, p, grau, li * std::cos(wi), li * std::sin(wi), 2 * li * s, h_len,
                                wi, F[i], G, Sch);
            // Joins the tip of the resultant to the tip of the component, which closes the
            // parallelogram on this side.
            Linie_zeichnen(dc, 5, Linie_voll, p / 2, grau, 2 * Tx, 2 * Ty, 2 * li * std::cos(wi),
                           2 * li * std::sin(wi));
          }
        }
      } else {
        Zeile(x0, yb + dy, Stabsumme_Zeile1(Staebe, S, w1, w2));
      }
    }
  }

  // Node mark.
  if (Fawe) {
    // The 3D truss projects its members below, so the matrix must match the current view before
    // the member loop starts.
    Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                                Verschiebung[0], Projektion);
    Kreis_offen_zeichnen(dc, 5, 0.8, Farbe_Schwarz, 0, 0, -0.8);
  } else {
    Kreis_zeichnen(dc, 5, 0.6, Farbe_Schwarz, 0, 0, -0.6);
  }

  // Members at the node.
  double xmax = 1.1 * L, xmin = -1.1 * L, ymax = 1.1 * L, ymin = -1.1 * L;
  // Kept besides the extremes because the horizontal node load later needs to know where the
  // single arrows stand.
  std::vector<std::pair<double, double>> Pfeilmitten;  // of the member arrows
  auto merken = [&](double x, double y) {
    Pfeilmitten.push_back({x, y});
    xmax = std::max(xmax, x);
    xmin = std::min(xmin, x);
    ymax = std::max(ymax, y);
    ymin = std::min(ymin, y);
  };
  // Filled from the members in the loop below. If no member at the node can be projected, the
  // supports are drawn with 0, 0.
  double xn = 0, yn = 0;  // image of n for the 3D-truss supports
  auto Pfeil3D = [&](Farbwert col, double v, char c) {
    Kraftpfeil3D_zeichnen(dc, 5, col, v, c, xKnot[n], yKnot[n], zKnot[n], xn, yn, Projektion);
  };
  for (int i = 1; i <= nStab; ++i) {
    const int A = StabKnotLi[i], E = StabKnotRe[i];
    if (!(StabLaenge && StabLaenge[i] > 0) || (A != n && E != n)) continue;
    // Members in the sum are drawn dashed, without number or forces, since their forces are
    // already contained in the resultant.
    const bool inSel = Rahmen && !Staebe.empty() && Nr_in_Auswahl(Staebe, i);
    const int g = Fawe ? 0 : GelenkLi[i];
    double xA = xKnot[A], yA = yKnot[A], xE = xKnot[E], yE = yKnot[E];
    if (Fawe) {
      if (!Punkt_projizieren(xKnot[A], yKnot[A], zKnot[A], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                             Bezugspunkt[2], Augabstand, 1, 1, xA, yA) ||
          !Punkt_projizieren(xKnot[E], yKnot[E], zKnot[E], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                             Bezugspunkt[2], Augabstand, 1, 1, xE, yE))
        continue;
      // Taken before the test for a member seen end-on, so that even such a member still gives the
      // supports their position.
      xn = A == n ? xA : xE;
      yn = A == n ? yA : yE;
      if (std::hypot(xE - xA, yE - yA) < 1e-6) continue;
    }
    const bool amA = A == n;
    double a = std::atan2(yE - yA, xE - xA);
    // From here on a points from the node into the member, whichever end lies at the node; placing
    // and turning of the arrows rely on this.
    if (!amA) a += Pi;
    const double c = std::cos(a), sn = std::sin(a);
    if (inSel) {
      Linie_zeichnen(dc, 5, Linie_gestrichelt, 0.5, Farbe_Schwarz, 0, 0, L * c, L * sn);
      continue;
    }
    Linie_zeichnen(dc, 5, Linie_voll, 0.5, Farbe_Schwarz, 0, 0, L * c, L * sn);
    const double hx = 3 * kk * c, hy = 3 * kk * sn;
    // One word holds the hinges of both ends: bits 8, 16 and 32 belong to end A, bits 1, 2 and 4
    // to end E.
    if (g & (amA ? 8 : 1)) Kreis_offen_zeichnen(dc, 5, 0.2, Farbe_Schwarz, hx, hy, -1);
    if (g & (amA ? 16 : 2))
      Symbol_zeichnen(dc, 5, Symbol_zwei_Striche, 5, Farbe_Schwarz, hx, hy, a / Grad + 90);
    if (g & (amA ? 32 : 4)) Symbol_zeichnen(dc, 5, Symbol_zwei_Striche, 5, Farbe_Schwarz, hx, hy, a / Grad);
    // At end E the direction is reversed, so the sign is reversed too: the offset stays on the
    // right of the way from A to E at both nodes. Number and dashed line thus keep the same side
    // of the member.
    const double ox = amA ? kk * sn : -kk * sn, oy = amA ? -kk * c : kk * c;
    Nummern.merken(i, L * c / 2, L * sn / 2, c, sn, L, ox, oy,
                   int(-std::atan2(yE - yA, xE - xA) / Grad) * 10);
    if (!Fawe)
      Linie_zeichnen(dc, 5, Linie_gestrichelt_25, Linienbreite_fein, Farbe_Blau, ox, oy, ox + L * c,
                     oy + L * sn);
    double extra = 0.5;
    // Small values become exactly 0, which is why the callers can test with != 0.
    auto Endwert = [&](double **Li, double **Re) {
      if (!Erg) return 0.0;
      const double v = amA ? Wert(Li, i, k) : Wert(Re, i, k);
      return std::fabs(v) < B ? 0.0 : v;
    };
    // Without an end moment no arc is drawn at 1.1 L, and the arrows move in to its place. With L
    // = 25 the transverse force then sits at 27.5 instead of 40 and the axial one at 40 instead of
    // 52.5.
    if (Rahmen && Erg && Endwert(ErgMLi, ErgMRe) == 0) extra = 0;
    // d is the distance from the node along the member and w the angle of the arrow for a positive
    // value. Each call also extends the recorded reach, on which the later reactions and loads
    // depend.
    auto Pfeil = [&](double v, double d, double w, bool Doppel) {
      Farbwert col = Farbe_Blau2;
      if (v < 0 && (Real || Fawe)) {
        w += Pi;
        col = Farbe_Orange;
        v = -v;
      }
      const double x = d * std::cos(a), y = d * std::sin(a);
      Textfarbe(col);
      if (Doppel)
        Doppelpfeil_mit_Wert(dc, 5, 0, p, col, x, y, a_len, h_len, w, v, G, Sch);
      else
        Kraftpfeil_mit_Wert(dc, 5, 0, p, col, x, y, a_len, h_len, w, v, G, Sch);
      merken(x, y);
    };
    // In a grillage this table's value is drawn as a double arrow, like the other moments. A 3D
    // truss has no moment arc to avoid and keeps it at 1.4 L.
    if (const double v = Endwert(ErgNLi, ErgNRe); v != 0)
      Pfeil(v, Fawe ? 1.4 * L : (1.6 + extra) * L, a, Rost);
    if (Fawe) continue;
    if (const double v = Endwert(ErgQLi, ErgQRe); v != 0) Pfeil(v, (1.1 + extra) * L, a - Pi / 2, false);
    if (double v = Endwert(ErgMLi, ErgMRe); v != 0) {
      const double r = 1.1 * L;
      const Farbwert col = v < 0 && Real ? Farbe_Orange : Farbe_Blau2;
      Bogen_zeichnen(dc, 5, p, col, 0, 0, r * s, a, t);
      // The positive sense differs between the ends: with Real, a positive moment has its head at
      // a + 15 degrees at end A and at a - 15 degrees at end E. Without Real the head depends on
      // the end alone, and the minus goes into the text.
      const bool vorn = (v > 0 || !Real) == amA;
      if (vorn)
        Kraftpfeil_zeichnen(dc, 5, 0, p, col, r * std::cos(a + t), r * std::sin(a + t), 0, h_len,
                            a + Pi / 2 + t);
      else
        Kraftpfeil_zeichnen(dc, 5, 0, p, col, r * std::cos(a - t), r * std::sin(a - t), 0, h_len,
                            a - Pi / 2 - t);
      std::string txt = Werttext(std::fabs(v), 9.9999);
      if (v < 0 && !Real) txt = "-" + txt;
      Textfarbe(col);
      Wert_platziert_schreiben(dc, 5, r * c, r * sn, txt, true, 1, 1, G, Sch);
      // Just the middle is recorded, not the reach: the arc lies at 1.1 L, where the extremes
      // start anyway.
      Pfeilmitten.push_back({r * c, r * sn});
    }
  }

  // Supports and springs with their force sums.
  const double Pp = std::max(std::fabs(xmax), std::fabs(ymin)) + 0.5 * L;
  // Lowered after Pp was computed, so the vertical reaction moves down without widening the arc of
  // the support moment.
  ymin = std::min(ymin, -1.5 * L);
  const double Qs = Pp / std::sqrt(2.0);
  double H = 0, V = 0, M = 0, S1 = 0, S2 = 0, S3 = 0, D1 = 0, D2 = 0, D3 = 0;
  // With 0 in the list the reactions are already part of the resultant. The supports and springs
  // are then skipped, and H, V and M keep no share of them.
  const bool Summe_nimmt_Lager = Rahmen && !Staebe.empty() && Nr_in_Auswahl(Staebe, 0);
  if (!Summe_nimmt_Lager) {
    for (int l = 1; l <= nLager; ++l) {
      if (LagerTab[l][2] != n) continue;
      if (Fawe)
        Lager_zeichnen_3D(dc, 5, l, 10, 250, 250, xn, yn);
      else
        Lager_zeichnen(dc, 1, l, 5, 0, 0);
      if (Erg) {
        H += Wert(ErgLager1, l, k);
        V += Wert(ErgLager2, l, k);
        M += Wert(ErgLager3, l, k);
      }
    }
    Textfarbe(Farbe_Gruen);
    for (int fr = 1; fr <= nFeder; ++fr) {
      if (FederTab[fr][2] != n) continue;
      if (Fawe)
        Lager_zeichnen_3D(dc, 5, fr, 21, 250, 250, xn, yn);
      else
        Federn_zeichnen(dc, 1, fr, 5, 0, 0);
      if (!Erg) continue;
      // The two values of this spring type are joined into one oblique arrow at once and do not
      // enter S1 to S3. In a frame ErgFeder1 is positive to the left: values 3 and 4 give R = 5 at
      // atan2(4, -3), about 127 degrees.
      if (FederTab[fr][1] == 'W') {
        const double F2 = Rahmen ? Wert(ErgFeder2, fr, k) : Wert(ErgFeder3, fr, k);
        const double R = std::hypot(Wert(ErgFeder1, fr, k), F2);
        if (R < 1e-6) continue;
        if (Rahmen) {
          const double phi = FederWerte[fr][2] + Pi;
          Kraftpfeil_mit_Wert(dc, 5, 0, p, Farbe_Gruen, 0.8 * L * std::cos(phi), 0.8 * L * std::sin(phi),
                              a_len, h_len, std::atan2(F2, -Wert(ErgFeder1, fr, k)), R, G, Sch);
        } else {
          Doppelpfeil_mit_Wert(dc, 5, 0, p, Farbe_Gruen, a_len, a_len, a_len, h_len,
                               std::atan2(F2, Wert(ErgFeder1, fr, k)), R, G, Sch);
        }
      } else {
        // Kept apart from H, V and M because the inertia block below may clear those; the spring
        // forces must survive it and are added afterwards.
        S1 += Wert(ErgFeder1, fr, k);
        S2 += Wert(ErgFeder2, fr, k);
        S3 += Wert(ErgFeder3, fr, k);
      }
    }
  }

  // D'Alembert forces: a supported direction shows its support force, a free one the
  // inertia force.
  if (Dyn_Lasten && Erg) {
    // Starting values for a node without support. At a supported node they are replaced by the
    // support's values in the loop below.
    D1 = -Wert(KnotKraft1, n, k);
    D2 = -Wert(KnotKraft2, n, k);
    D3 = -Wert(KnotKraft3, n, k);
    for (int l = 1; l <= nLager; ++l) {
      if (LagerTab[l][2] != n) continue;
      const int code = LagerTab[l][1];
      D1 = -Wert(ErgLager1, l, k);
      D2 = -Wert(ErgLager2, l, k);
      D3 = -Wert(ErgLager3, l, k);
      // Each direction shows one of the two. With code 3 the bits for 1 and 2 are set: H and V
      // stay, D1 and D2 become 0, while M is cleared and D3 is shown instead.
      if (code & 1)
        D1 = 0;
      else
        H = 0;
      if (code & 2)
        D2 = 0;
      else
        V = 0;
      if (code & 4)
        D3 = 0;
      else
        M = 0;
      // The first support found at the node decides; further ones are not looked at here.
      break;
    }
    // A direction without mass cannot carry an inertia force, so its value is dropped even if it
    // is large. The same holds when the mass table does not exist.
    if (std::fabs(D1) < B || !MasseKnotX || MasseKnotX[n] == 0) D1 = 0;
    if (std::fabs(D2) < B || !MasseKnotY || MasseKnotY[n] == 0) D2 = 0;
    if (std::fabs(D3) < B || !MasseKnotZ || MasseKnotZ[n] == 0) D3 = 0;
  }
  H += S1;
  V += S2;
  M += S3;
  if (std::fabs(H) < B) H = 0;
  if (std::fabs(V) < B) V = 0;
  if (std::fabs(M) < B) M = 0;
  Textfarbe(Farbe_Gruen);
  // Sideways shift used by the grillage: the moment goes to -ox and the vertical force to +ox,
  // since both stand at the same height below the node.
  const double ox = std::fabs(V) > B && (std::fabs(M) > B || std::fabs(D3) > B) ? 0.35 * L
                    : std::fabs(D2) > B && std::fabs(M) > B                     ? 0.35 * L
                                                                                : 0.0;
  // Arrows at the frame's edge stay below the legend and inside the frame's width.
  const double ytop = std::min(int(Y / 20) / s - a_len, y0 - (Dyn_Lasten ? 5 : 4) * dy - 0.7 * a_len / s);
  const double xtop = std::min(ytop, -x0 - a_len / s);
  Pfeil_Abstand = -30;
  if (Erg && Fawe) {
    // The truss arrows follow the images of the global axes, so the sums are passed with their
    // signs and no screen direction is chosen here.
    const Reaktionspfeile Pfeil{dc, xKnot[n], yKnot[n], zKnot[n], s, a_len, h_len, p, L, G, Sch};
    Pfeil(H, 0, false);
    Pfeil(V, 1, false);
    Pfeil(M, 2, false);
  } else if (Erg) {
    const Farbwert gr = Farbe_Gruen;
    if (M != 0) {
      if (Rost) {
        Doppelpfeil_mit_Wert(dc, 5, 0, p, gr, -ox, -ytop, a_len, h_len, M > 0 ? Pi / 2 : -Pi / 2, M, G, Sch);
      } else {
        // The arc goes where it is free: between the horizontal arrow on the left and the vertical
        // one below at 225 degrees, straight below if there is no V, and without H to the side
        // where the member arrows reach less far.
        double I = 225 * Grad;
        if (std::fabs(V) <= B)
          I = 270 * Grad;
        else if (std::fabs(H) <= B)
          I = std::fabs(xmax) > std::fabs(xmin) ? Pi : 0;
        Bogen_zeichnen(dc, 5, p, gr, 0, 0, Qs * s, I, t);
        // A positive support moment turns clockwise, so its head lies on the smaller angle. At I =
        // 270 degrees it sits at 255 and points to 165 degrees.
        const double w = M > 0 ? -1 : 1;
        Kraftpfeil_zeichnen(dc, 5, 0, p, gr, Qs * std::cos(I + w * t), Qs * std::sin(I + w * t), 0, h_len,
                            (t + Pi / 2) * w + I);
        // Middle of the arc at 225 degrees, where cosine and sine are both -1/sqrt(2). The
        // branches below follow the other two positions of I.
        double lx = -Qs / std::sqrt(2.0), ly = -Qs / std::sqrt(2.0);
        if (std::fabs(V) <= B)
          lx = 0, ly = -Qs;
        else if (std::fabs(H) <= B)
          lx = Qs * std::cos(I), ly = 0;
        Wert_platziert_schreiben(dc, 5, lx, ly, Werttext(std::fabs(M), 1e9), true, 1, -1, G, Sch);
      }
    }
    if (H != 0) {
      // The sense differs by type: a positive H points left in a frame and right in a grillage.
      // The label shows the magnitude.
      const double w = (Rahmen && H > B) || (Rost && H < 0) ? Pi : 0;
      if (Rost)
        Doppelpfeil_mit_Wert(dc, 5, 0, p, gr, -xtop, 0, a_len, h_len, w, std::fabs(H), G, Sch);
      else
        Kraftpfeil_mit_Wert(dc, 5, 0, p, gr, xmin, 0, a_len, h_len, w, std::fabs(H), G, Sch);
    }
    if (V != 0) {
      const double w = V > 0 ? Pi / 2 : -Pi / 2;
      if (Rost)
        Kraftpfeil_mit_Wert(dc, 5, 0, p, gr, ox, -ytop, a_len, h_len, w, std::fabs(V), G, Sch);
      else
        Kraftpfeil_mit_Wert(dc, 5, 0, p, gr, 0, ymin, a_len, h_len, w, std::fabs(V), G, Sch);
    }
  }

  // Node loads: from the load elements prepared before the paint; drawing never
  // re-reads the input.
  Pfeil_Abstand = 23;
  // The node loads start outside the member arrows: 0.6 L beyond the farthest one on the left or
  // above, whichever reaches more.
  const double P2 = std::max(std::fabs(xmin), std::fabs(ymax)) + 0.6 * L;
  double Qn = std::max(P2, 1.1 * L);
  xmax = std::max(xmax, Qn);
  ymax = std::max(ymax, Qn);
  double LH = 0, LV = 0, LM = 0;
  // Without a valid case or load table the three sums stay 0 and no node load is drawn.
  if (k >= 1 && LastFall) Knotenlasten_summieren(k, n, LH, LV, LM);
  const double ym = std::min(ytop, ymax), xm = std::min(xtop, xmax);
  const Farbwert ge = Farbe_Gelb, br = Farbe_Braun;
  Textfarbe(ge);
  double px = std::min(P2 + 0.6 * L, xm);
  auto Groesse = [&](bool Kraft, Farbwert col, double x, double y, double w, double v) {
    Textfarbe(col);
    Kraftgroesse_zeichnen(dc, Kraft ? 1 : 0, 5, 0, p, col, x, y, a_len, h_len, w, v, B, G, Sch);
  };
  if (LH != 0 || D1 != 0) {
    px = std::min(px, xmax);
    // The horizontal node load keeps off the arrows of a member running along it: then it
    // goes to the other side when that is free, else beyond the member's arrows.
    auto belegt = [&](double x) {
      // An arrow is in the way when its middle is near in both directions. With s = 1, L = 25 and
      // a_len = 12.5 that means less than 25 across and less than 20 in height.
      for (const auto &[u, v] : Pfeilmitten)
        if (std::fabs(u - x) < a_len / s + 0.5 * L && std::fabs(v) < 0.8 * L) return true;
      return false;
    };
    if (!Fawe && belegt(px)) {
      const double Rand = -x0 - a_len / s;
      // At least 1.7 L to the left, which is clear of the node and its stubs even when no member
      // arrow lies there.
      const double links = -std::max(std::fabs(xmin) + 0.6 * L, 1.7 * L);
      double weiter = px;
      // Arrows on the left half are ignored, since this is the place farther out on the right.
      for (const auto &[u, v] : Pfeilmitten)
        if (u > 0 && std::fabs(v) < 0.8 * L) weiter = std::max(weiter, u + a_len / s + 0.5 * L);
      // The left side is taken when it is free and inside the frame. Otherwise the load goes right
      // past the last arrow, but not beyond the edge, even if it then stands closer to that arrow.
      px = !belegt(links) && -links <= Rand ? links : std::min(weiter, Rand);
    }
    if (Fawe) {
      Pfeil_Abstand = -25;
      if (LH != 0) Pfeil3D(ge, LH, 'x');
      Pfeil_Abstand = -30;
      if (D1 != 0) Pfeil3D(br, -D1, 'x');
    } else {
      if (LH != 0) Groesse(!Rost, ge, px, D1 != 0 ? 0.2 * L : 0, LH < 0 ? Pi : 0, std::fabs(LH));
      if (D1 != 0) Groesse(!Rost, br, px, LH != 0 ? -0.2 * L : 0.2 * L, D1 < 0 ? Pi : 0, std::fabs(D1));
    }
  }
  // Number of arrows in the row above the node; the comparisons count as 0 or 1. A grillage draws
  // its moments as double arrows in the same row, so they are counted as well.
  int cnt = (LV != 0) + (D2 != 0);
  if (Rost) cnt += (LM != 0) + (D3 != 0);
  // Centres the row, whose arrows are 0.7 L apart. With L = 25 two arrows stand at -8.75 and 8.75,
  // three at -17.5, 0 and 17.5.
  double xo = -0.35 * L * (cnt - 1);
  if (LV != 0 || D2 != 0) {
    if (Fawe) {
      Pfeil_Abstand = -25;
      if (LV != 0) Pfeil3D(ge, LV, 'y');
      Pfeil_Abstand = -30;
      if (D2 != 0) Pfeil3D(br, -D2, 'y');
    } else {
      if (LV != 0) {
        // A positive vertical load points down, opposite to a positive support force V.
        Groesse(true, ge, xo, ym, LV < 0 ? Pi / 2 : -Pi / 2, std::fabs(LV));
        xo += 0.7 * L;
      }
      if (D2 != 0) {
        Groesse(true, br, xo, ym, D2 < 0 ? Pi / 2 : -Pi / 2, std::fabs(D2));
        xo += 0.7 * L;
      }
    }
  }
  if (LM != 0 || D3 != 0) {
    if (Fawe) {
      Pfeil_Abstand = -25;
      if (LM != 0) Pfeil3D(ge, LM, 'z');
      Pfeil_Abstand = -30;
      if (D3 != 0) Pfeil3D(br, -D3, 'z');
    } else if (Rahmen) {
      // Arc above the node, opposite the support moment. A positive v turns counterclockwise: its
      // head sits at 105 degrees.
      auto Bogen = [&](Farbwert col, double v, double r) {
        const double w = v < 0 ? -1 : 1, I = Pi / 2;
        Bogen_zeichnen(dc, 5, p, col, 0, 0, r * s, I, t);
        Kraftpfeil_zeichnen(dc, 5, 0, p, col, r * std::cos(I + w * t), r * std::sin(I + w * t), 0, h_len,
                            (t + Pi / 2) * w + I);
        Textfarbe(col);
        Wert_platziert_schreiben(dc, 5, 0, r, Werttext(std::fabs(v), 1e9), true, 1, 1, G, Sch);
      };
      if (LM != 0) Bogen(ge, LM, Qn);
      if (D3 != 0) {
        // With both moments present the inertia arc gets the larger radius, for example 51 against
        // 42.5, so the two do not cover each other.
        if (LM != 0) Qn *= 1.2;
        Bogen(br, D3, Qn);
      }
    } else {
      if (LM != 0) {
        Groesse(false, ge, xo, ym, LM > 0 ? Pi / 2 : -Pi / 2, std::fabs(LM));
        xo += 0.7 * L;
      }
      if (D3 != 0) Groesse(false, br, xo, ym, D3 > 0 ? Pi / 2 : -Pi / 2, std::fabs(D3));
    }
  }

  Textfarbe(Farbe_Schwarz);
  if (Fawe) Kreis_offen_zeichnen(dc, 5, 0.5, Farbe_Schwarz, 0, 0, -1.2);
  // The order matters: the numbers claim their boxes first, then releasing Werte lets the values
  // go around them. Both still need this picture's Pixel_pro_mm, so the old settings come back
  // last.
  Nummern.schreiben(dc, G, Sch);
  Werte.reset();
  Pixel_pro_mm = Pixel_vorher;
  Pfeil_Abstand = Pfeil_vorher;
  return 1;
}

// Picture for spatial frames: the member ends are drawn along the projected local axes.
// Komponenten is a bit mask: 1, 2 and 4 choose the forces, 8, 16 and 32 the matching moments, and
// 64 the node loads and reactions. Numbers and values are held back as in the 2D picture, and the
// two changed globals are restored before the end.
int Knotenkraefte_zeichnen_3D(Zeichenflaeche &dc, int &n, int &k, const std::string &Stabwahl,
                              int Komponenten, int StabKoSy) {
  bool Erg = false;
  if (!Knoten_und_Fall_waehlen(n, k, Erg)) return 0;

  const int Bx = dc.Geraet_Breite(), By = dc.Geraet_Hoehe();
  // Scale 1 belongs to 700 pixels here, not to 450 as in the 2D picture, because the arrows reach
  // farther from the node.
  const double s = std::max(1, std::min(Bx, By)) / 700.0, f = std::sqrt(s);
  const double L = 25, kk = 1.25, e = 8, a_len = 12.5 * f, h_len = 25 * f / 8, p = Schrift_Faktor[2];
  // The text shrinks with a frame smaller than 700 pixels, as the figure does.
  const int G = std::clamp(int(600 * s), 300, 600);
  const double Pfeil_vorher = Pfeil_Abstand, Pixel_vorher = Pixel_pro_mm;
  Pfeil_Abstand = -7.5;
  Pixel_pro_mm = 10;
  double X = 0, Y = 0;
  Mittenfenster_einrichten(dc, Bx, By, s, X, Y);
  // Everything below projects with this matrix, so it must be built before the axes and members.
  Drehmatrizen_multiplizieren(Drehung_z, Drehung_y, Drehung_x, Verschiebung[2], Verschiebung[1],
                              Verschiebung[0], Projektion);
  const std::string Sch = "Arial";
  const double x0 = int(-X / 20) / s, y0 = int(Y / 20) / s;
  const Beschriftungsrahmen Rahmen_der_Werte(dc, X, Y);
  auto Werte = std::make_unique<Werte_zurueckhalten>();
  Stabnummern Nummern;
  Band_belegen(X, y0, y0 - 1.2 * G / 100.0 / s, s);
  auto Textfarbe = [&](Farbwert c) {
    dc.Textfarbe_setzen(c);
    Farbe_aktuell = c;
  };
  Textfarbe(Farbe_Schwarz);
  const std::string Name = k >= 1 && k < int(LaFaName.size()) ? LaFaName[k] : "";
  const std::string Titel = Format("Kraftgrößen im Knoten %i, Lastfall %i, %s", n, k, Name.c_str());
  Text_schreiben(dc, 5, x0, y0, Titel, Zeilengroesse(dc, Titel, G, Sch, s, x0, x0), Sch);

  // Node mark and the global axes.
  Kreis_zeichnen(dc, 5, 0.6, Farbe_Schwarz, 0, 0, -0.6);
  auto bild = [&](double x, double y, double z, double &u, double &v) {
    return Punkt_projizieren(x, y, z, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand,
                             1, 1, u, v);
  };
  const Farbwert Achsfarbe[3] = {Farbe_Rot, Farbe_Gruen, Farbe_Blau};
  for (int a = 0; a < 3; ++a) {
    double d[3] = {0, 0, 0}, pu = 0, pv = 0, qu = 0, qv = 0;
    d[a] = L / 2;
    if (Projektionslaenge_berechnen(0, 0, 0, d[0], d[1], d[2], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                                    Bezugspunkt[2], Augabstand, 1, 1, pu, pv, qu, qv) <= 0)
      continue;
    // Moves the axis cross away from the node into the lower left: with 10 units per mm by -40 in
    // both directions.
    const double v = -400 / Pixel_pro_mm;
    Linie_zeichnen(dc, 5, Linie_voll, 0.3, Achsfarbe[a], pu + v, pv + v, qu + v, qv + v);
  }

  // Member choice: "alle" or one member number.
  std::string Wahl = Stabwahl;
  std::transform(Wahl.begin(), Wahl.end(), Wahl.begin(), [](unsigned char c) { return std::toupper(c); });
  // The word is found in any spelling and anywhere in the text.
  const bool alle = Wahl.find("ALLE") != std::string::npos;
  // Text without a leading number gives 0. Members count from 1, so none is then drawn, while
  // title, node and supports still appear.
  const int Gewaehlt = alle ? 0 : std::atoi(Wahl.c_str());

  double xn = 0, yn = 0;
  for (int i = 1; i <= nStab; ++i) {
    const int A = StabKnotLi[i], E = StabKnotRe[i];
    if (!(StabLaenge && StabLaenge[i] > 0) || (A != n && E != n) || (!alle && i != Gewaehlt)) continue;
    const bool amA = A == n;
    // Images of the local axes from the member origin.
    double Achsbild[3][4] = {}, Winkel[3] = {};
    // Turns each local axis into global directions and projects it from the origin. The images
    // serve the small axis cross on the member and the angle of the hinge marks.
    for (int a = 0; a < 3; ++a) {
      double u[3] = {0, 0, 0}, g[3] = {0, 0, 0};
      u[a] = L / 2;
      Vektor_transformieren(i, 0, 0, u, g);
      double pu = 0, pv = 0, qu = 0, qv = 0;
      Projektionslaenge_berechnen(0, 0, 0, g[0], g[1], g[2], Projektion, Bezugspunkt[0], Bezugspunkt[1],
                                  Bezugspunkt[2], Augabstand, 1, 1, pu, pv, qu, qv);
      Achsbild[a][0] = pu, Achsbild[a][1] = pv, Achsbild[a][2] = qu, Achsbild[a][3] = qv;
      Winkel[a] = std::hypot(qu - pu, qv - pv) > 1e-9 ? std::atan2(qv - pv, qu - pu) : 0;
    }
    double xA = 0, yA = 0, xE = 0, yE = 0;
    if (!bild(xKnot[A], yKnot[A], zKnot[A], xA, yA) || !bild(xKnot[E], yKnot[E], zKnot[E], xE, yE)) continue;
    xn = amA ? xA : xE;
    yn = amA ? yA : yE;
    const double dd = std::hypot(xE - xA, yE - yA);
    // A member seen end-on has no direction in the picture. Its stub length becomes 0, so hinge
    // marks and number gather at the node, but its forces can still be drawn.
    const double l = dd < 1e-6 ? 0 : L;
    double beta = std::atan2(yE - yA, xE - xA);
    if (!amA) beta += Pi;
    const double c = std::cos(beta), sn = std::sin(beta);
    double Rx = l * c, Ry = l * sn, R2x = Rx + 1.6 * e * c, R2y = Ry + 1.6 * e * sn;
    if (dd > 1e-6) Linie_zeichnen(dc, 5, Linie_voll, 0.5, Farbe_Schwarz, 0, 0, 1.2 * Rx, 1.2 * Ry);
    if (StabKoSy) {
      // The first entry is a filler: the loop starts at 1, since the first local axis is the
      // member itself.
      const Farbwert af[3] = {0, Farbe_Gruen, Farbe_Blau};
      for (int a = 1; a < 3; ++a) {
        // Shifts the axis images from the origin to a third of the stub, clear of the node mark.
        const double dx = Rx / 3 - Achsbild[a][0], dy = Ry / 3 - Achsbild[a][1];
        Linie_zeichnen(dc, 5, Linie_voll, 0.35, af[a], Achsbild[a][0] + dx, Achsbild[a][1] + dy,
                       Achsbild[a][2] + dx, Achsbild[a][3] + dy);
      }
    }
    // Hinge marks: each colour part from one release bit; all three give black.
    const int gl = GelenkLi ? GelenkLi[i] : 0, gr = GelenkRe ? GelenkRe[i] : 0;
    // Mixes the mark's colour from up to three releases: red and green together give yellow, and
    // the full set is shown in black instead of near white.
    auto Farbe_aus = [](bool r, bool g, bool b) {
      return r && g && b ? Farbe_Schwarz : Farbe_RGB(r ? 240 : 0, g ? 240 : 0, b ? 240 : 0);
    };
    // The releases are spread over both words. In each pair the first bit applies when the member
    // starts at the node, the second when it ends there.
    const bool kr = amA ? gr & 32 : gr & 4, kg = amA ? gl & 8 : gl & 1, kb = amA ? gr & 8 : gr & 1;
    const bool sr = amA ? gl & 32 : gl & 4, sg = amA ? gr & 16 : gr & 2, sb = amA ? gl & 16 : gl & 2;
    if (kr || kg || kb) Kreis_offen_zeichnen(dc, 5, 0.5, Farbe_aus(kr, kg, kb), Rx / 6, Ry / 6, -1);
    if (sr || sg || sb)
      Symbol_zeichnen(dc, 5, Symbol_zwei_Striche, 5, Farbe_aus(sr, sg, sb), Rx / 6, Ry / 6, Winkel[0] / Grad);
    const double ox = amA ? kk * sn : -kk * sn, oy = amA ? -kk * c : kk * c;
    Nummern.merken(i, Rx / 2, Ry / 2, c, sn, l, ox, oy, int(-std::atan2(yE - yA, xE - xA) / Grad) * 10);
    // Moves the arrows beyond the drawn stub after the marks have used the old position. With L =
    // 25 and e = 8 the transverse values sit at 32.5 and the axial ones at about 49, so they do
    // not meet.
    Rx *= 1.3, Ry *= 1.3, R2x *= 1.3, R2y *= 1.3;
    if (!Erg) continue;
    // The three tables below run in step over kp: force and moment of one row act along the same
    // local axis, given by Achse. Reordering one means reordering all of them.
    double **Kraft[3][2] = {{ErgNLi, ErgNRe}, {ErgQLi, ErgQRe}, {ErgMyLi, ErgMyRe}};
    double **Moment[3][2] = {{ErgMxLi, ErgMxRe}, {ErgMzLi, ErgMzRe}, {ErgMLi, ErgMRe}};
    const int Bits[3][2] = {{1, 8}, {2, 16}, {4, 32}};
    const int Achse[3] = {0, 2, 1};
    for (int kp = 0; kp < 3; ++kp) {
      const bool mitF = Komponenten & Bits[kp][0], mitM = Komponenten & Bits[kp][1];
      if (!mitF && !mitM) continue;
      const double Px = kp == 0 ? R2x : Rx, Py = kp == 0 ? R2y : Ry;
      const double F = Wert(Kraft[kp][amA ? 0 : 1], i, k), Mo = Wert(Moment[kp][amA ? 0 : 1], i, k);
      // Adds up to 1 for a force alone, 2 for a moment alone and 3 for both, counting just values
      // that are chosen and above B.
      const int q = (std::fabs(F) > B && mitF ? 1 : 0) + (std::fabs(Mo) > B && mitM ? 2 : 0);
      if (q == 0) continue;
      double u[3] = {0, 0, 0}, g[3] = {0, 0, 0};
      // At the right end the positive sense is reversed, so the unit vector is turned before it is
      // projected.
      u[Achse[kp]] = amA ? 1 : -1;
      Vektor_transformieren(i, 0, 0, u, g);
      double pu = 0, pv = 0, qu = 0, qv = 0;
      Projektionslaenge_berechnen(xKnot[A], yKnot[A], zKnot[A], xKnot[A] + g[0], yKnot[A] + g[1],
                                  zKnot[A] + g[2], Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2],
                                  Augabstand, 1, 1, pu, pv, qu, qv);
      // An axis seen end-on leaves no direction for an arrow, so its values are left out in this
      // view.
      if (std::hypot(qu - pu, qv - pv) < 0.001) continue;
      const double gamma = std::atan2(qv - pv, qu - pu);
      // Two passes when force and moment share the axis, the force first. For a moment alone the
      // single pass takes the moment.
      for (int Lauf = 0; Lauf < (q == 3 ? 2 : 1); ++Lauf) {
        const bool Mom = q == 2 || Lauf == 1;
        double v = Mom ? Mo : F;
        if (std::fabs(v) < B) continue;
        double w = gamma;
        Farbwert col = Farbe_Blau2;
        if (v < 0) {
          w += Pi;
          col = Farbe_Orange;
        }
        double x = Px, y = Py;
        if (q == 3) {
          // Force and moment are moved apart by 8 units each way along the axis. gamma is used
          // rather than w, so a change of sign turns an arrow without swapping the two places.
          const double r = Mom ? e : -e;
          x += r * std::cos(gamma);
          y += r * std::sin(gamma);
        }
        Textfarbe(col);
        if (Mom)
          Doppelpfeil_mit_Wert(dc, 5, 0, p, col, x, y, a_len, h_len, w, std::fabs(v), G, Sch);
        else
          Kraftpfeil_mit_Wert(dc, 5, 0, p, col, x, y, a_len, h_len, w, std::fabs(v), G, Sch);
      }
    }
  }

  // Supports and springs are drawn without results too. They take the node's image from the
  // members shown; if none was shown, it is 0, 0.
  for (int l = 1; l <= nLager; ++l)
    if (LagerTab[l][2] == n) Lager_zeichnen_3D(dc, 5, l, 10, 250, 250, xn, yn);
  for (int fr = 1; fr <= nFeder; ++fr)
    if (FederTab[fr][2] == n) Lager_zeichnen_3D(dc, 5, fr, 21, 250, 250, xn, yn);

  // Node loads from the load elements prepared before the paint; support and spring sums.
  Pfeil_Abstand = -25;
  if (Erg && (Komponenten & 64)) {
    auto Pfeil = [&](Farbwert col, double v, char c) {
      // The label in the arrow's colour, not in that of the last member arrow.
      Textfarbe(col);
      if (std::fabs(v) > 0.001)
        Kraftpfeil3D_ausgeben(dc, 5, col, v, c, xKnot[n], yKnot[n], zKnot[n], xn, yn, Projektion, 1.5 * f);
    };
    // Counted from 1: entries 1 to 3 go to the arrows x, y and z, entries 4 to 6 to a, b and c.
    // Entry 0 is not used.
    double W[7] = {};
    Knotenlasten_summieren_3D(k, n, W);
    const char Kz[6] = {'x', 'y', 'z', 'a', 'b', 'c'};
    for (int j = 0; j < 6; ++j) Pfeil(Farbe_Gelb, W[j + 1], Kz[j]);
    double S[6] = {};
    double **Lt[6] = {ErgLager1, ErgLager2, ErgLager3, ErgLager4, ErgLager5, ErgLager6};
    double **Ft[6] = {ErgFeder1, ErgFeder2, ErgFeder3, ErgFeder4, ErgFeder5, ErgFeder6};
    // Springs and supports at the node go into one sum per component, so several of them appear as
    // a single arrow.
    for (int fr = 1; fr <= nFeder; ++fr)
      if (FederTab[fr][2] == n)
        for (int j = 0; j < 6; ++j) S[j] += Wert(Ft[j], fr, k);
    for (int l = 1; l <= nLager; ++l)
      if (LagerTab[l][2] == n)
        for (int j = 0; j < 6; ++j) S[j] += Wert(Lt[j], l, k);
    const Reaktionspfeile Reaktion{dc, xKnot[n], yKnot[n], zKnot[n], s, a_len, h_len, p, L, G, Sch};
    // Draws force and moment of an axis one after the other. j % 3 is the axis and j >= 3 marks a
    // moment: j = 4 is the moment about axis 1.
    for (int j : {0, 3, 1, 4, 2, 5}) Reaktion(S[j], j % 3, j >= 3);
  }
  Textfarbe(Farbe_Schwarz);
  Nummern.schreiben(dc, G, Sch);
  Werte.reset();
  Pixel_pro_mm = Pixel_vorher;
  Pfeil_Abstand = Pfeil_vorher;
  Textfarbe(Farbe_Schwarz);
  return 1;
}
