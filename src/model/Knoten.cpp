// Block KNOT: coordinates, relative and range forms, repeats, constructions, mirror
// lines and the plane blocks of the spatial types.
#include "model/Knoten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Knotenformen3D.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

// Selects how KNOT lines are read for the spatial types: 0 sends them to KNOT3D_lesen, while 1, 2
// or 3 (plane lines X, Y, Z) lets the planar forms below handle them. For the other types
// KNOT_lesen forces it back to 0 on each ordinary line.
int KnotEbeneModus = 0;
double KnotEbeneWert = 0.0;

void Knotenparser_zuruecksetzen() {
  KnotEbeneModus = 0;
  KnotEbeneWert = 0.0;
  // The list and its counter grow together in Rolle_Form, so they must also be emptied together.
  ListeKnotBezug.clear();
  nKnotBezug = 0;
  Hilfsknoten_zuruecksetzen();
}

namespace {

constexpr double Grad = 3.14159265358979323846 / 180.0;

// The one write path of this parser: a node outside the table or a coordinate that is
// not a number makes the line faulty.
int setzen(int k, double x, double y) {
  if (!Knoten_gueltig(k) || !std::isfinite(x) || !std::isfinite(y)) return 0;
  xKnot[k] = x;
  yKnot[k] = y;
  KnotDefiniert[k] = 1;
  if (KnotEbeneModus != 0) Knoten_markieren(k, k, 1);
  return 1;
}

// Checks only that the number is valid, not that the node has been defined; callers that need a
// defined node test KnotDefiniert themselves. On failure x and y stay unset.
bool holen(int k, double &x, double &y) {
  if (!Knoten_gueltig(k)) return false;
  x = xKnot[k];
  y = yKnot[k];
  return true;
}

// Source node of the relative forms: c = 0 none (absolute), c < 0 k + c, c > 0 c.
int Quelle(int k, int c) { return c < 0 ? k + c : c; }

// Node = source + (dx, dy), or (dx, dy) itself when c is 0.
int relativ_setzen(int k, int c, double dx, double dy) {
  if (c == 0) return setzen(k, dx, dy);
  double x, y;
  if (!holen(Quelle(k, c), x, y)) return 0;
  return setzen(k, x + dx, y + dy);
}

// Node range a to b in steps of s. The division truncates, so 3 to 10 by 3 counts 7 / 3 + 1 = 3
// nodes: 3, 6 and 9. A step of 0 counts as empty instead of dividing by zero.
struct Bereich {
  int a = 0, b = 0, s = 1;
  bool ist = false;
  int Anzahl() const { return s == 0 ? 0 : (b - a) / s + 1; }
  int Nr(int i) const { return a + i * s; }
};

Bereich Bereich_von(const std::string &t) {
  Bereich r;
  r.ist = Bereich_lesen(t, r.a, r.b, r.s);
  return r;
}

// Refills the shared token arrays, so Tok_T and Tok_I refer to this group afterwards and no longer
// to the whole input line.
bool Knoten_Gruppe_lesen(const std::string &Text, int &n) {
  std::string z = Text;
  if (!Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art)) return false;
  n = Tok_n();
  return true;
}

// "<<" and ">>" lines: the group in front is read again for every node; the
// expression behind runs after every node ("<<") or between the nodes (">>").
int Wiederholung(const Bereich &B, const char *Marke) {
  std::string Vorn, Rest;
  if (!String_teilen(Eingabezeile_aktuell, Marke, Vorn, Rest)) return 0;
  const bool nach_jedem = Marke[0] == '<';
  const int Anzahl = B.Anzahl();
  for (int i = 0; i < Anzahl; ++i) {
    const int k = B.Nr(i);
    int n = 0;
    if (!Knoten_Gruppe_lesen(Vorn, n)) return 0;
    // The count includes the node number: 3 means number, x, y, and 4 adds the reference node.
    if (n == 3) {
      if (!setzen(k, Tok_T(2), Tok_T(3))) return 0;
    } else if (n == 4) {
      const int c = Tok_I(4);
      if (c != 0 && Quelle(k, c) < 1) return 0;
      if (!relativ_setzen(k, c, Tok_T(2), Tok_T(3))) return 0;
    } else {
      return 0;
    }
    // For four nodes "<<" runs the expression four times and ">>" three times. It is split only
    // for its effect on later evaluations; its tokens are replaced when the group is read again.
    if (nach_jedem || i + 1 < Anzahl) {
      std::string r = Rest;
      Zeile_zerlegen(r, " \n", Tok_Wert, Tok_Text, Tok_Art);
    }
  }
  return 1;
}

// Tokens 2 and 3 are the centre nodes, 4 and 5 their radii, and token 7 picks the intersection: 1
// lies to the left of the direction from a to b, 2 to the right.
int Kreis_Form(int i) {
  const int a = Tok_I(2), b = Tok_I(3), p = Tok_I(7);
  double xa, ya, xb, yb;
  if (!holen(a, xa, ya) || !holen(b, xb, yb) || (p != 1 && p != 2)) return 0;
  double P1x, P1y, P2x, P2y;
  if (!Kreise_schneiden(xa, ya, xb, yb, Tok_T(4), Tok_T(5), P1x, P1y, P2x, P2y)) return 0;
  return p == 1 ? setzen(i, P1x, P1y) : setzen(i, P2x, P2y);
}

int Rolle_Form() {
  const int c = Tok_I(1), a = Tok_I(2), b = Tok_I(3);
  const double r = Tok_T(4);
  double xc, yc;
  // Both target numbers are checked before the first write, so a bad b cannot leave a already
  // moved.
  if (!holen(c, xc, yc) || !KnotDefiniert[c] || !Knoten_gueltig(a) || !Knoten_gueltig(b)) return 0;
  if (!setzen(a, xc + r, yc) || !setzen(b, xc - r, yc)) return 0;
  ListeKnotBezug.push_back(Eingabezeile_aktuell);
  ++nKnotBezug;
  return 1;
}

int Mitte_Form(int i) {
  double xa, ya, xb, yb;
  if (!holen(Tok_I(2), xa, ya) || !holen(Tok_I(3), xb, yb)) return 0;
  return setzen(i, 0.5 * (xa + xb), 0.5 * (ya + yb));
}

// With c = 0 each node is transformed in place. With a negative c inside a range the sources may
// be nodes this loop has just written, so shift and rotation accumulate: for 5 to 8 with c = -1,
// node 6 starts from the new node 5.
int Verschiebung_Form(const Bereich &B) {
  if (Tok_n() < 3) return 0;
  const double dx = Tok_T(3), dy = Tok_T(4), w = Tok_T(5) * Grad;
  const int c = Tok_I(6);
  const double cw = std::cos(w), sw = std::sin(w);
  for (int i = 0; i < B.Anzahl(); ++i) {
    const int k = B.Nr(i);
    double x, y;
    if (!holen(c == 0 ? k : Quelle(k, c), x, y)) return 0;
    // counter-clockwise about the origin, then shifted
    if (!setzen(k, x * cw - y * sw + dx, x * sw + y * cw + dy)) return 0;
  }
  return 1;
}

// Point at distance g from corner P2 on the bisector of the angle P1 P2 P3.
int Winkelhalbierende_Form(int i) {
  double x1, y1, x2, y2, x3, y3;
  if (!holen(Tok_I(2), x1, y1) || !holen(Tok_I(3), x2, y2) || !holen(Tok_I(4), x3, y3)) return 0;
  const double g = Tok_T(5);
  // Signed area of the triangle P1 P2 P3, positive when the points run counter-clockwise.
  const double h = ((x1 * y2 - x2 * y1) + (x2 * y3 - x3 * y2) + (x3 * y1 - x1 * y3)) / 2.0;
  // Nearly straight corners have no usable bisector, so the offset is taken perpendicular to
  // P1-P3. Coinciding points also have zero area and end here, before the divisions by l1 and l3.
  if (std::fabs(h) < 0.001) {
    const double l = std::atan2(y3 - y1, x3 - x1);
    return setzen(i, x2 - g * std::sin(l), y2 + g * std::cos(l));
  }
  const double l1 = std::hypot(x1 - x2, y1 - y2), l3 = std::hypot(x3 - x2, y3 - y2);
  const double mx = 0.5 * ((x1 - x2) / l1 + (x3 - x2) / l3), my = 0.5 * ((y1 - y2) / l1 + (y3 - y2) / l3);
  const double lm = std::hypot(mx, my);
  // The averaged unit vectors point into the angle, which changes sides with the turning sense.
  // The sign keeps a positive g on the left of the path: (0,0), (1,0), (1,1) with g = 1.414 gives
  // about (0,1).
  const double s = h >= 0 ? 1.0 : -1.0;
  if (lm == 0.0) return 0;
  return setzen(i, x2 + s * g * mx / lm, y2 + s * g * my / lm);
}

int Dreieck_Form(int i) {
  if (Tok_n() < 6) return 0;
  double xa, ya, xb, yb;
  if (!holen(Tok_I(2), xa, ya) || !holen(Tok_I(3), xb, yb)) return 0;
  const double la = Tok_T(4), lb = Tok_T(5);
  const double d = std::hypot(xb - xa, yb - ya);
  if (d == 0.0) return 0;
  // t is the foot of the height measured from a along a-b, and h below is the height, laid off to
  // the left. With a = (0,0), b = (5,0), la = 3, lb = 4: t = 18 / 10 = 1.8, h = 2.4, so the node
  // lands at (1.8, 2.4).
  const double t = (d * d + la * la - lb * lb) / (2.0 * d);
  if (la * la < t * t) return 0;  // the sides do not close
  const double h = std::sqrt(la * la - t * t);
  const double phi = std::atan2(yb - ya, xb - xa);
  return setzen(i, xa + t * std::cos(phi) - h * std::sin(phi), ya + t * std::sin(phi) + h * std::cos(phi));
}

// Radius, start angle and angle step in degrees, then the reference. r = 2, start 0 and step 90
// over three nodes give (2,0), (0,2), (-2,0) about the origin when c is 0. A negative c moves the
// centre along with the node number.
int Polar_Form(const Bereich &B) {
  const double r = Tok_T(2), phi0 = Tok_T(3), dphi = Tok_T(4);
  const int c = Tok_I(5);
  for (int i = 0; i < B.Anzahl(); ++i) {
    const double phi = (phi0 + i * dphi) * Grad;
    if (!relativ_setzen(B.Nr(i), c, r * std::cos(phi), r * std::sin(phi))) return 0;
  }
  return 1;
}

// x steps (in_x) or y steps: offsets from token 2, the last one repeated; reference c
// in the second-last token.
int Schritt_Form(const Bereich &B, bool in_x) {
  const int n = Tok_n();
  const int c = Tok_I(n - 1);
  int Anzahl = B.Anzahl();
  // A single start number with several offsets fills consecutive nodes: in "5 2 3 4 -1 X" n is 6,
  // so nodes 5, 6 and 7 get offsets 2, 3 and 4, each from the node before it.
  if (!B.ist && n > 4) Anzahl = n - 3;
  for (int i = 0; i < Anzahl; ++i) {
    const int k = B.ist ? B.Nr(i) : B.a + i;
    const int t = 2 + i < n - 2 ? 2 + i : n - 2;
    const double d = Tok_T(t);
    double x, y;
    // c = 0 makes the node its own reference, so it is shifted from its present position.
    if (!holen(c > 0 ? c : k + c, x, y)) return 0;
    if (!setzen(k, in_x ? x + d : x, in_x ? y : y + d)) return 0;
  }
  return 1;
}

int Allgemein_Form(const Bereich &B, int n, double dx, double dy) {
  if (n > 4) {
    Zeilenfehler = "Zu viele Werte für eine Knotenzeile: " + std::to_string(n) +
                   " (Nr, x, y und wahlweise der Bezugsknoten; andere Formen nennen ihr Stichwort)";
    return 0;
  }
  // The reference node of the relative form must exist.
  const auto Bezug_fehlt = [](int q) {
    // A message set earlier is kept, as it is closer to the cause.
    if (Zeilenfehler.empty()) Zeilenfehler = "Bezugsknoten " + std::to_string(q) + " gibt es nicht";
    return 0;
  };
  if (!B.ist) {
    const int i = B.a;
    if (n == 1) {
      // A lone number puts the first or last node at the origin. Other nodes go midway between
      // their neighbours, which must already be defined; handling the ends first avoids asking for
      // neighbours beyond the node range.
      if (i == nKnot || i == 1) return setzen(i, 0.0, 0.0);
      double x1, y1, x2, y2;
      if (!holen(i - 1, x1, y1) || !holen(i + 1, x2, y2) || !KnotDefiniert[i - 1] || !KnotDefiniert[i + 1])
        return 0;
      return setzen(i, 0.5 * (x1 + x2), 0.5 * (y1 + y2));
    }
    if (n == 3) return setzen(i, dx, dy);
    const int c = Tok_I(4);
    if (c != 0 && !Knoten_gueltig(Quelle(i, c))) return Bezug_fehlt(Quelle(i, c));
    return relativ_setzen(i, c, dx, dy);
  }
  const int Anzahl = B.Anzahl();
  if (n == 1) {
    const int m = Anzahl - 1;  // intervals
    double xi, yi, xj, yj;
    // A range without values is spaced evenly between its end nodes. Their coordinates are read
    // before the loop overwrites them, and m < 1 would divide by zero.
    if (m < 1 || !holen(B.a, xi, yi) || !holen(B.b, xj, yj)) return 0;
    for (int i = 0; i <= m; ++i)
      if (!setzen(B.Nr(i), xi + i * (xj - xi) / m, yi + i * (yj - yi) / m)) return 0;
    return 1;
  }
  const int c = n >= 4 ? Tok_I(4) : 0;
  if (n >= 4 && c == 0) return 0;
  const std::string Original = Eingabezeile_aktuell;
  const bool Zuweisung = ist_Zuweisung(Original);
  for (int i = 0; i < Anzahl; ++i) {
    const int k = B.Nr(i);
    // Without a reference each node builds on the one a step before, so the range needs an
    // existing predecessor. Unlike in Quelle, a positive c advances with the node: 11 to 13 with c
    // = 1 uses 1, 2 and 3.
    const int q = n < 4 ? k - B.s : c < 0 ? k + c : c + k - B.a;
    double x, y;
    if (q < 1 || !holen(q, x, y)) return Bezug_fehlt(q);
    if (!setzen(k, x + dx, y + dy)) return 0;
    // An assignment in the line is evaluated afresh for each further node, giving new offsets; the
    // last node is left out so that no surplus evaluation happens.
    if (Zuweisung && i + 1 < Anzahl) {
      std::string z = Original;
      Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art);
      dx = Tok_T(2);
      dy = Tok_T(3);
    }
  }
  return 1;
}

int Ebenenzeile() {
  const int n = Tok_n();
  if (n == 1) {
    // Runs while KnotEbeneModus still names the plane being closed; the mode is cleared only
    // afterwards.
    Koordinate_setzen();
    KnotEbeneModus = 0;
  } else if (n == 2 || n == 3) {
    KnotEbeneWert = n == 3 ? Tok_T(3) : 0.0;
    // A new plane starts with no node marked, so marks from the previous plane do not carry over.
    if (bKnotenAngelegt)
      for (int i = 1; i <= nKnotAngelegt; ++i) KnotBenutzt[i] = 0;
    const char c = Tok_S(2).empty() ? ' ' : Tok_S(2)[0];
    if (c == 'X') KnotEbeneModus = 1;
    if (c == 'Y') KnotEbeneModus = 2;
    if (c == 'Z') KnotEbeneModus = 3;
  }
  return 1;
}

}  // namespace

// a is the distance from the first centre to the common chord and h half the chord length. Centres
// (0,0) and (6,0) with radii 5 and 5 give a = 3, h = 4, P1 = (3,4), P2 = (3,-4). Circles too far
// apart or with coinciding centres return false and leave the points unset.
bool Kreise_schneiden(double x1, double y1, double x2, double y2, double r1, double r2, double &P1x,
                      double &P1y, double &P2x, double &P2y) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double d = std::hypot(dx, dy);
  if (d > r1 + r2 || d < 1e-9) return false;
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2.0 * d);
  if (r1 < a) return false;
  const double h = std::sqrt(r1 * r1 - a * a);
  const double Bx = x1 + a / d * dx, By = y1 + a / d * dy;
  P1x = Bx - h / d * dy;
  P1y = By + h / d * dx;
  P2x = Bx + h / d * dy;
  P2y = By - h / d * dx;
  return true;
}

// Each token is a span length, so m spans need m + 1 nodes and m members; both limits are checked
// before anything is written. Spans 4, 5, 4 put the nodes at x = 0, 4, 9 and 13.
int Feldkette_erzeugen() {
  const int m = Tok_n();
  if (m <= 0) return 0;
  if (!Knoten_gueltig(m + 1) || !Stab_gueltig(m)) return 0;
  double x = 0.0;
  setzen(1, 0.0, 0.0);
  for (int i = 1; i <= m; ++i) {
    x += Tok_T(i);
    if (!setzen(i + 1, x, 0.0)) return 0;
    StabKnotLi[i] = i;
    StabKnotRe[i] = i + 1;
    StabText[i] = "Feld";
  }
  return 1;
}

// Picks the form of one line by testing keywords in a fixed order, the specific ones first and
// Allgemein_Form last. Reordering the tests can send a line to another form, since many only look
// for letters contained in a token.
int KNOT_lesen() {
  int n = Tok_n();
  if (enthaelt(Eingabezeile_aktuell, ">") && enthaelt(Eingabezeile_aktuell, "<")) return Knoten_spiegeln();
  const bool raeumlich = isRAHM || isFAWE;
  if (!raeumlich) {
    KnotEbeneModus = 0;
  } else {
    if (enthaelt(Tok_S(1), "#E")) return Ebenenzeile();
    if (KnotEbeneModus == 0) return KNOT3D_lesen();
  }
  const Bereich B = Bereich_von(Tok_S(1));
  if (std::max(B.a, B.b) > nKnot) {
    if (fileProt) std::fprintf(fileProt, "schwerer Fehler: Die Zahl der Knoten im Block KNOT stimmt nicht\n");
    return 0;
  }
  if (B.a < 1 || B.b < 1 || B.s == 0 || B.Anzahl() < 1) return 0;
  const int i = B.a;

  if (n == 7 && enthaelt(Tok_S(6), "KREIS")) return Kreis_Form(i);
  if (n == 5 && enthaelt(Tok_S(5), "ROLLE")) return Rolle_Form();
  if (n == 4 && beginnt_mit(Tok_S(4), "M")) return Mitte_Form(i);
  if (enthaelt(Tok_S(2), "TR")) return Verschiebung_Form(B);
  if (enthaelt(Eingabezeile_aktuell, "WH") && n == 6) return Winkelhalbierende_Form(i);
  if (enthaelt(Eingabezeile_aktuell, "DREIECK")) return Dreieck_Form(i);
  // Repeat lines must be caught before the last token is examined, because there it belongs to the
  // expression and not to a form letter.
  if (enthaelt(Eingabezeile_aktuell, "<<")) return Wiederholung(B, "<<");
  if (enthaelt(Eingabezeile_aktuell, ">>")) return Wiederholung(B, ">>");

  const std::string &Letztes = Tok_S(n);
  // RW also contains W, so it has to be tested before the projected length form.
  if (enthaelt(Letztes, "RW") && n >= 6) return Polar_Form(B);
  const bool W = enthaelt(Letztes, "W");
  if (n > 3 && !W && (beginnt_mit(Letztes, "X") || beginnt_mit(Letztes, "L"))) return Schritt_Form(B, true);
  if (n > 3 && ((!W && beginnt_mit(Letztes, "Y")) || beginnt_mit(Letztes, "H")))
    return Schritt_Form(B, false);
  if (!Werte_ohne_Bereich(2, n)) return 0;
  double dx = Tok_T(2), dy = Tok_T(3);
  if (W && n > 3) {
    if (!Laenge_projizieren(Letztes, Tok_T(2), Tok_T(3), dx, dy)) return 0;
    // The W token is used up here; dropping it lets Allgemein_Form count only number, values and
    // reference.
    --n;
  }
  return Allgemein_Form(B, n, dx, dy);
}
