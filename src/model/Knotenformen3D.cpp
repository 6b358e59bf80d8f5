// Spatial node forms of block KNOT: coordinates, relative and range forms, repeats,
// shifts and rotations in space, coordinate functions, auxiliary points and the cone,
// profile-outline and grid-line generators.
#include "model/Knotenformen3D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Dateien.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Modell.h"
#include "model/Profiltabellen.h"
#include "model/Token_hilfen.h"
#include "model/Zerleger.h"

// Turns one tokenized KNOT line of a spatial model into node coordinates. KNOT3D_lesen searches
// the line for keywords, picks one form handler and hands the number range from token 1 to those
// that work on ranges. The handlers take their values from the shared token buffers, fetch nodes
// with holen and place them with setzen, which also marks KnotDefiniert. Work is done in place and
// node by node, so a handler sees what earlier lines and its own earlier steps have placed. HK
// lines fill the three auxiliary-point arrays instead.
double HilfsknotenX[Hilfsknoten_max + 1], HilfsknotenY[Hilfsknoten_max + 1],
    HilfsknotenZ[Hilfsknoten_max + 1];

// Index 0 is a usable auxiliary point, so the loop starts there and not at 1 as node numbers do.
void Hilfsknoten_zuruecksetzen() {
  for (int h = 0; h <= Hilfsknoten_max; ++h) HilfsknotenX[h] = HilfsknotenY[h] = HilfsknotenZ[h] = 0.0;
}

namespace {

constexpr double Grad = 3.14159265358979323846 / 180.0;

struct Punkt {
  double x = 0, y = 0, z = 0;
};

// The one write path of the spatial forms: a node outside the table or a coordinate that
// is not a number makes the line faulty.
int setzen(int k, const Punkt &p) {
  // All tests stand before the first write, so a refused node keeps its old coordinates and mark.
  if (!Knoten_gueltig(k) || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return 0;
  xKnot[k] = p.x;
  yKnot[k] = p.y;
  zKnot[k] = p.z;
  KnotDefiniert[k] = 1;
  return 1;
}

// Succeeds for a node that no line has placed yet; a caller that needs a placed one must test
// KnotDefiniert too, as Einzeltoken does. On false, p is unchanged.
bool holen(int k, Punkt &p) {
  if (!Knoten_gueltig(k)) return false;
  p = {xKnot[k], yKnot[k], zKnot[k]};
  return true;
}

Punkt plus(const Punkt &a, const Punkt &b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// R = Rz(az) Ry(ay) Rx(ax), angles in degrees.
struct Drehung {
  double R[3][3];
  // The locals a, b, c run against the parameter order: a belongs to az. A point is turned about x
  // first, then y, then z; az = 90 alone takes (1, 0, 0) to (0, 1, 0) apart from rounding.
  Drehung(double ax, double ay, double az) {
    const double a = az * Grad, b = ay * Grad, c = ax * Grad;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
                 sc = std::sin(c);
    const double M[3][3] = {{ca * cb, ca * sb * sc - sa * cc, ca * sb * cc + sa * sc},
                            {sa * cb, sa * sb * sc + ca * cc, sa * sb * cc - ca * sc},
                            {-sb, cb * sc, cb * cc}};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) R[i][j] = M[i][j];
  }
  Punkt mal(const Punkt &p) const {
    return {R[0][0] * p.x + R[0][1] * p.y + R[0][2] * p.z, R[1][0] * p.x + R[1][1] * p.y + R[1][2] * p.z,
            R[2][0] * p.x + R[2][1] * p.y + R[2][2] * p.z};
  }
};

// Node numbers a, a + s, ... towards b. The forms need both flags: ist chooses between the
// single-node and the range reading, gut says that the range can be walked.
struct Bereich {
  int a = 0, b = 0, s = 1;
  bool ist = false;
  bool gut = false;
  // The division drops an end that the step misses: 1 to 10 step 4 gives 9 / 4 + 1 = 3 numbers, 1,
  // 5 and 9. The difference is taken in long long so that it cannot overflow.
  long long Anzahl() const { return s == 0 ? 0 : (static_cast<long long>(b) - a) / s + 1; }
  int Nr(long long i) const { return static_cast<int>(a + i * s); }
};

Bereich Bereich_von(const std::string &t) {
  Bereich r;
  r.ist = Bereich_lesen(t, r.a, r.b, r.s);
  r.gut = Bereichsfehler.empty() && r.s != 0 && r.Anzahl() >= 1;
  return r;
}

void neu_zerlegen(const std::string &Text) {
  // The splitter gets a copy, so a caller can split the same text again for the next node.
  std::string z = Text;
  Zeile_zerlegen(z, " \n", Tok_Wert, Tok_Text, Tok_Art);
}

int Kegel_Zeile() {
  if (Tok_n() < 4) return 0;
  const int Anzahl = Tok_I(4), Linien = Tok_I(5), Spitze = Tok_I(6);
  // Nodes an earlier line placed are moved by the cone: said, as for nodes defined twice.
  int Erster = 0, Schon = 0;
  // Last node the cone will reach: tip 1 with 4 nodes on each of 6 lines gives 1 + 24 = 25.
  // Negative counts are taken as 0 here and refused by the generator.
  const long long Letzter = Spitze + static_cast<long long>(std::max(Anzahl, 0)) * std::max(Linien, 0);
  // Must run before the generator, which marks its nodes as placed and would make every one look
  // defined twice.
  for (long long k = std::max(Spitze, 1); k <= std::min<long long>(Letzter, nKnot); ++k)
    if (KnotDefiniert[k] && ++Schon == 1) Erster = static_cast<int>(k);
  if (Kreisnetz_Knoten_erzeugen(Tok_T(3), Anzahl, Linien, Spitze) <= 0) return 0;
  Knoten_ueberschrieben(Erster, Schon, "die Zeile '" + Zeile_wie_geschrieben + "'");
  return 1;
}

int Einzeltoken(const Bereich &B) {
  if (!B.ist) {
    const int i = B.a;
    // The first and the last node lack one neighbour to average, so they go to the origin.
    if (i == nKnot || i == 1) return setzen(i, {});
    Punkt p, q;
    // holen comes first because it checks the indexes that KnotDefiniert is then read with.
    if (!holen(i - 1, p) || !holen(i + 1, q) || !KnotDefiniert[i - 1] || !KnotDefiniert[i + 1]) return 0;
    return setzen(i, {0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0.5 * (p.z + q.z)});
  }
  // Number of equal parts between the two end nodes: 1 to 5 gives m = 4, and node 3 lies at t =
  // 0.5. A range of one node has m = 0 and is refused, which also keeps the division below from
  // dividing by 0.
  const long long m = B.Anzahl() - 1;
  Punkt p, q;
  if (m < 1 || !holen(B.a, p) || !holen(B.b, q)) return 0;
  for (long long i = 0; i <= m; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(m);
    if (!setzen(B.Nr(i), {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)})) return 0;
  }
  return 1;
}

int Mitte_Zeile() {
  Punkt p, q;
  if (!holen(Tok_I(2), p) || !holen(Tok_I(3), q)) return 0;
  return setzen(Tok_I(1), {0.5 * (p.x + q.x), 0.5 * (p.y + q.y), 0.5 * (p.z + q.z)});
}

int Drehung_Zeile(const Bereich &B) {
  const int n = Tok_n();
  if (n < 3 || !B.gut) return 0;
  const Drehung D(Tok_T(3), n >= 4 ? Tok_T(4) : 0.0, n >= 5 ? Tok_T(5) : 0.0);
  Punkt c;
  if (!holen(n >= 6 ? Tok_I(6) : 1, c)) return 0;  // the centre may lie in the range: taken first
  for (long long i = 0; i < B.Anzahl(); ++i) {
    Punkt p;
    if (!holen(B.Nr(i), p)) return 0;
    // The offset from the centre is turned and added back: centre (1, 0, 0), az = 90 and node (3,
    // 0, 0) give offset (2, 0, 0), turned (0, 2, 0), result (1, 2, 0).
    if (!setzen(B.Nr(i), plus(c, D.mal({p.x - c.x, p.y - c.y, p.z - c.z})))) return 0;
  }
  return 1;
}

int Verschiebung_Zeile(const Bereich &B) {
  if (Tok_n() < 3 || !B.gut) return 0;
  const Punkt d{Tok_T(3), Tok_T(4), Tok_T(5)};
  const Drehung D(Tok_T(6), Tok_T(7), Tok_T(8));
  const int c = Tok_I(9);
  for (long long i = 0; i < B.Anzahl(); ++i) {
    const int k = B.Nr(i);
    Punkt p;
    // Source node: 0 is the node itself, a negative value counts back from k, a positive one is a
    // fixed node. With -10 and nodes 11 to 30, node 21 starts from the already moved node 11, so
    // shifts add up. The rotation is about the origin and comes before the shift.
    if (!holen(c == 0 ? k : c < 0 ? k + c : c, p)) return 0;
    if (!setzen(k, plus(D.mal(p), d))) return 0;
  }
  return 1;
}

// "<<" and ">>": the group in front is read again for every node; the expression behind
// runs after every node ("<<") or between the nodes (">>").
int Wiederholung(const Bereich &B, const char *Marke) {
  std::string Vorn, Rest;
  if (!B.gut || !String_teilen(Eingabezeile_aktuell, Marke, Vorn, Rest)) return 0;
  const bool nach_jedem = Marke[0] == '<';
  const long long Anzahl = B.Anzahl();
  for (long long i = 0; i < Anzahl; ++i) {
    const int k = B.Nr(i);
    neu_zerlegen(Vorn);
    const int n = Tok_n();
    // Token 1 of the front group is not used here; the number comes from the range. Four tokens
    // are absolute coordinates, a fifth names the reference node: 0 none, negative relative to k,
    // positive fixed.
    if (n == 4) {
      if (!setzen(k, {Tok_T(2), Tok_T(3), Tok_T(4)})) return 0;
    } else if (n == 5) {
      const Punkt d{Tok_T(2), Tok_T(3), Tok_T(4)};
      const int c = Tok_I(5);
      if (c == 0) {
        if (!setzen(k, d)) return 0;
      } else {
        Punkt p;
        if (!holen(c < 0 ? k + c : c, p) || !setzen(k, plus(p, d))) return 0;
      }
    } else {
      return 0;
    }
    // For three nodes the expression runs three times with "<<" and twice with ">>", where the
    // variables keep the values of the last node.
    if (nach_jedem || i + 1 < Anzahl) neu_zerlegen(Rest);
  }
  return 1;
}

// ISX, ISY, ISZ: one coordinate of every node of the range from a function of the two
// others relative to node c, or a constant.
int Koordinatenfunktion(const Bereich &B) {
  const int n = Tok_n();
  if (n < 3 || !B.gut) return 0;
  int Achse = 0;  // 0 x, 1 y, 2 z
  if (enthaelt(Eingabezeile_aktuell, "ISX")) Achse = 0;
  if (enthaelt(Eingabezeile_aktuell, "ISY")) Achse = 1;
  if (enthaelt(Eingabezeile_aktuell, "ISZ")) Achse = 2;
  Punkt c;
  if (!holen(n >= 4 ? Tok_I(4) : 1, c)) return 0;
  const std::string Text = Tok_S(3);
  // A bracket in token 3 marks a function. Only the name in front of it is used; the arguments
  // come from the node positions.
  const size_t Klammer = Text.find('(');
  const std::string Name = Klammer == std::string::npos ? "" : Text.substr(0, Klammer);
  const double Konstante = Tok_T(3);
  for (long long i = 0; i < B.Anzahl(); ++i) {
    const int k = B.Nr(i);
    Punkt p;
    if (!holen(k, p)) return 0;
    double w = Konstante;
    if (!Name.empty()) {
      const double d[3] = {p.x - c.x, p.y - c.y, p.z - c.z};
      // The two other coordinates in the order x, y, z: (y, z) for ISX, (x, z) for ISY, (x, y) for
      // ISZ. Node c shifts only these arguments; the result is stored as an absolute coordinate.
      const double a = Achse == 0 ? d[1] : d[0], b = Achse == 2 ? d[1] : d[2];
      if (Funktion_aufrufen(Name, {a, b}, w) != 0) return 0;
    }
    (Achse == 0 ? p.x : Achse == 1 ? p.y : p.z) = w;
    if (!setzen(k, p)) return 0;
  }
  return 1;
}

int Hilfspunkt_Zeile() {
  const int n = Tok_n();
  if (n < 5) return Zeile_abweisen("Zu wenige Werte für HK: HK Nr x y z [Bezugsknoten]");
  const double h = Tok_T(2);
  // Written as a negated test so that NaN is refused too. It must precede the cast to int, which
  // is undefined for values int cannot hold.
  if (!(h >= 0 && h < Hilfsknoten_max + 1))
    return Zeile_abweisen(
        Text_formatiert("Hilfspunkt %s gibt es nicht (0 bis %i)", Tok_S(2).c_str(), Hilfsknoten_max));
  Punkt p{Tok_T(3), Tok_T(4), Tok_T(5)};
  if (n > 5) {
    Punkt c;
    if (!holen(Tok_I(6), c)) return 0;
    p = plus(p, c);
  }
  // These points bypass setzen, so the test for finite numbers is repeated here.
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return 0;
  const int i = static_cast<int>(h);
  HilfsknotenX[i] = p.x;
  HilfsknotenY[i] = p.y;
  HilfsknotenZ[i] = p.z;
  return 1;
}

// Outline of an I profile from node k0 in the plane z = z(k0), then rings along z.
int Profil_Zeile() {
  const int n = Tok_n();
  Profilsatz P;
  if (n < 3) return Zeile_abweisen("Zu wenige Werte für GP: GP Profil Knoten [Zahl Länge]");
  P.Name = Tok_S(2);
  if (!Profil_suchen(&P)) return Zeile_abweisen("Profil " + Tok_S(2) + " gibt es nicht");
  const double h = P.h / 1000, b = P.b / 1000, s = P.s / 1000, t = P.t / 1000;
  // a is the flange overhang on each side of the web, c half the clear web height: h 200, b 100, s
  // 6, t 8 give a = 0.047 and c = 0.092.
  const double a = (b - s) / 2, c = (h - 2 * t) / 2;
  const int k0 = Tok_I(3);
  Punkt o;
  if (!holen(k0, o)) return 0;
  // Counterclockwise from the lower left corner, with extra points where the web faces meet the
  // outer flange edges and at half web height. The order fixes the node numbers k0 to k0 + 17.
  const double Lage[18][2] = {{0, 0},         {a, 0},         {a + s, 0}, {b, 0},     {b, t},     {a + s, t},
                              {a + s, t + c}, {a + s, h - t}, {b, h - t}, {b, h},     {a + s, h}, {a, h},
                              {0, h},         {0, h - t},     {a, h - t}, {a, t + c}, {a, t},     {0, t}};
  for (int i = 0; i < 18; ++i)
    if (!setzen(k0 + i, {o.x + Lage[i][0], o.y + Lage[i][1], o.z})) return 0;
  if (n < 4) return 1;
  const int m = Tok_I(4);
  const double dz = m != 0 ? Tok_T(5) / m : 0.0;
  // Each ring copies the 18 nodes before it, shifted by dz: 4 rings over length 2 give dz = 0.5
  // and nodes k0 + 18 to k0 + 89.
  for (long long k = k0 + 18; k < k0 + 18 + 18LL * std::max(m, 0); ++k) {
    Punkt p;
    if (k > nKnot || !holen(static_cast<int>(k - 18), p)) return 0;
    if (!setzen(static_cast<int>(k), {p.x, p.y, p.z + dz})) return 0;
  }
  return 1;
}

int Gitter_Zeile() {
  const int n = Tok_n();
  if (n < 4 || (n - 2) % 2 != 0)
    return Zeile_abweisen(
        "G braucht je Linie Anfangs- und Endknoten und den Schritt: G a1 .. am e1 .. em Schritt");
  const int m = (n - 2) / 2, s = Tok_I(n);
  if (s == 0) return Zeile_abweisen("Schritt 0 nicht möglich: das Gitter hätte keine Teilung");
  // The first pair sets the number of parts for every line. "G 1 2 21 22 5" gives m = 2 and q = 20
  // / 5 = 4, so nodes 6, 11, 16 and 7, 12, 17 are placed. The end nodes are only read.
  const int q = (Tok_I(1 + m + 1) - Tok_I(2)) / s;
  for (int p = 1; p <= m; ++p) {
    const int a = Tok_I(1 + p), e = Tok_I(1 + m + p);
    Punkt A, E;
    if (!holen(a, A) || !holen(e, E)) return 0;
    for (int t = 1; t < q; ++t) {
      const double f = static_cast<double>(t) / q;
      if (!setzen(a + t * s, {A.x + f * (E.x - A.x), A.y + f * (E.y - A.y), A.z + f * (E.z - A.z)})) return 0;
    }
  }
  return 1;
}

int Allgemeine_Zeile(const Bereich &B) {
  const int n = Tok_n();
  if (std::max(B.a, B.b) > nKnot) {
    if (fileProt) std::fprintf(fileProt, "schwerer Fehler: Die Zahl der Knoten im Block KNOT stimmt nicht\n");
    return 0;
  }
  if (!B.gut) return 0;
  if (n > 5) {
    Zeilenfehler = "Zu viele Werte für eine Knotenzeile: " + std::to_string(n) +
                   " (Nr, x, y, z und wahlweise der Bezugsknoten; andere Formen nennen ihr Stichwort)";
    return 0;
  }
  Punkt d{Tok_T(2), Tok_T(3), Tok_T(4)};
  if (!B.ist) {
    const int i = B.a;
    if (n == 4) return setzen(i, d);
    const int c = Tok_I(5);
    if (c == 0) return setzen(i, d);
    Punkt p;
    if (!holen(c < 0 ? i + c : c, p)) return 0;
    return setzen(i, plus(p, d));
  }
  // Without a reference each node builds on the one a step before it: nodes 2 to 4 with x = 1 lie
  // 1, 2 and 3 behind node 1.
  const int c = n < 5 ? -B.s : Tok_I(5);
  if (c == 0) return 0;
  const std::string Original = Eingabezeile_aktuell;
  const bool Zuweisung = ist_Zuweisung(Original);
  for (long long i = 0; i < B.Anzahl(); ++i) {
    const int k = B.Nr(i);
    Punkt p;
    // A positive reference moves along with the range: nodes 11 to 13 with reference 1 build on
    // nodes 1, 2 and 3.
    if (!holen(c < 0 ? k + c : c + k - B.a, p) || !setzen(k, plus(p, d))) return 0;
    // The line is split again so that its assignment takes effect for the next node; after the
    // last node it is not repeated.
    if (Zuweisung && i + 1 < B.Anzahl()) {
      neu_zerlegen(Original);
      d = {Tok_T(2), Tok_T(3), Tok_T(4)};
    }
  }
  return 1;
}

}  // namespace

int Kreisnetz_Knoten_erzeugen(double R, int Anzahl, int Linien, int Spitze) {
  // A count of 0 is allowed and leaves just the tip, whose number is then returned.
  if (Anzahl < 0 || Linien < 0 || !setzen(Spitze, {0, 0, R})) return 0;
  int letzter = Spitze;
  for (int i = 1; i <= Linien; ++i) {
    // The full circle is shared out without repeating the first direction: 4 lines lie at 0, 90,
    // 180 and 270 degrees.
    const double phi = 2 * 3.14159265358979323846 * (i - 1) / Linien;
    for (int j = 1; j <= Anzahl; ++j) {
      // Height falls as the radius grows: R = 2 with 4 nodes gives rho 0.5 at z = 1.5 for j = 1
      // and rho 2 at z = 0 for j = 4.
      const double rho = j * R / Anzahl;
      const long long k = Spitze + static_cast<long long>(i - 1) * Anzahl + j;
      if (k > nKnot || !setzen(static_cast<int>(k), {rho * std::cos(phi), rho * std::sin(phi), R - rho}))
        return 0;
      letzter = static_cast<int>(k);
    }
  }
  return letzter;
}

int KNOT3D_lesen() {
  const int n = Tok_n();
  const std::string &t1 = Tok_S(1), &t2 = Tok_S(2);
  if (enthaelt(Eingabezeile_aktuell, "KEGEL")) return Kegel_Zeile();
  const Bereich B = Bereich_von(t1);
  if (n == 1) return B.gut ? Einzeltoken(B) : 0;
  if (n == 4 && beginnt_mit(Tok_S(4), "M")) return Mitte_Zeile();
  // Must be tested before "TR", which is also contained in "RTR".
  if (enthaelt(t2, "RTR")) return Drehung_Zeile(B);
  if (enthaelt(t2, "TR")) return Verschiebung_Zeile(B);
  if (enthaelt(Eingabezeile_aktuell, "<<")) return Wiederholung(B, "<<");
  if (enthaelt(Eingabezeile_aktuell, ">>")) return Wiederholung(B, ">>");
  if (enthaelt(Eingabezeile_aktuell, "ISX") || enthaelt(Eingabezeile_aktuell, "ISY") ||
      enthaelt(Eingabezeile_aktuell, "ISZ"))
    return Koordinatenfunktion(B);
  // Keyword lines name their own reason; the range reader's word on the keyword is no reason.
  if (t1 == "HK") return Hilfspunkt_Zeile();
  if (t1 == "GP") return Profil_Zeile();
  if (t1 == "G") return Gitter_Zeile();
  if (!Werte_ohne_Bereich(2, n)) return 0;
  return Allgemeine_Zeile(B);
}
