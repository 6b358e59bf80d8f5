// Load codes of the plane frame, the grillage and the 3D truss: node loads, support
// displacements, member loads per projection, partial, roof-shaped and polygon loads,
// loads at global coordinates, self weight, wind, constraints and pre-deformations.
#include "model/Lastcodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "jx_Lib/Geometrie.h"
#include "jx_Lib/Toolbox.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes_intern.h"
#include "model/Lasten.h"
#include "model/Material.h"
#include "model/Modell.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

const char *const Lastcodes2D =
    "KH-KV-KM-LH-LV-LM-GH-GV-GZ-GX-TH-TV-TZ-TX-BH-BV-BZ-BX-EH-EV-EZ-EX-EM-ZD-ZK-VP-VW-PH-PV-DH-DV-DZ-DX-SN-"
    "SQ-SM-GM-"
    "TM-BM-DM-Z0-GG-PB-PE-WV-WH-KW-WZ+WZ-P1-P2-P3-P4-ZL";
const char *const LastcodesRost =
    "KX-KV-KY-LX-LV-LY-GH-GV-GZ-GT-TH-TV-TZ-TT-BH-BV-BZ-BT-EH-EV-EZ-ET-EM-ZD-ZK-VP-VW-00-00-DH-DV-DZ-DT-ST-"
    "SQ-SM-GM-"
    "TM-BM-DM-Z0-GG-PB-00-WV-00-00";
const char *const LastcodesFachwerk =
    "KX-KY-KZ-LX-LY-LZ-GX-GY-GZ-GT-TH-TV-TN-TT-BH-BV-BN-BT-EH-EV-EN-ET-EM-ZD-EK-VY-VZ-VV-VW-DH-DV-DN-DT-ZD-"
    "ZQ-ZM-GM-"
    "TM-BM-DM-Z0-GG-00-00-WX-WY-WZ";

int Lastcode_Slot(const char *Code) {
  const char *S = isORVO ? Lastcodes2D : isROST ? LastcodesRost : isFAWE ? LastcodesFachwerk : nullptr;
  if (!S || !Code || !*Code) return 0;
  const char *p = std::strstr(S, Code);
  if (!p) return 0;
  int Slot = static_cast<int>(p - S + 3) / 3;
  if (isROST) {
    // Vertical means perpendicular to the grillage plane.
    for (auto [von, nach] : {std::pair{8, 9}, {12, 13}, {16, 17}, {20, 21}, {31, 32}})
      if (Slot == von) Slot = nach;
  }
  if (isORVO && Slot == 48 && !std::strchr(Code, '+')) Slot = 49;
  return Slot;
}

void Einzellast_merken(double v) { maxEinzellast = std::max(maxEinzellast, std::fabs(v)); }
void Streckenlast_merken(double v) { maxStreckenlast = std::max(maxStreckenlast, std::fabs(v)); }

bool Eigengewicht_je_Laenge(int m, double &g) {
  const int q = StabQuer[m];
  Materialsatz Mat;
  if (!Querzeile_gueltig(q) || !Material_holen(StabMaterial[m], Mat)) return false;
  g = QuerWerte[q][1] * Mat.Gewicht;
  return std::isfinite(g);
}

bool Lagerfessel_vorhanden(int k, int Bit) {
  for (int s = 1; LagerTab && s <= std::min(nZaehler[5], nLager); ++s)
    if (LagerTab[s][2] == k && (LagerTab[s][1] & Bit)) return true;
  Meldung_zeigen(Meldung_Warnung, "Fehler", "Lagerverschiebungen benötigen eine zugehörige Lagerfessel!");
  return false;
}

namespace {

constexpr double Pi = 3.14159265358979323846;

// Direction of a member load: per vertical projection, per horizontal projection,
// perpendicular to the member, along it.
enum Richtung { H = 0, V = 1, Z = 2, X = 3 };

struct Stabgeometrie {
  int A = 0, B = 0;
  double dx = 0, dy = 0, dz = 0, L = 0, c = 1e-20, s = 1e-20;
};

bool Geometrie_holen(int m, Stabgeometrie &g) {
  if (!Stab_gueltig(m)) return false;
  g.A = StabKnotLi[m];
  g.B = StabKnotRe[m];
  if (!Knoten_gueltig(g.A) || !Knoten_gueltig(g.B)) return false;
  g.dx = xKnot[g.B] - xKnot[g.A];
  g.dy = yKnot[g.B] - yKnot[g.A];
  g.dz = isFAWE ? zKnot[g.B] - zKnot[g.A] : 0.0;
  g.L = std::sqrt(g.dx * g.dx + g.dy * g.dy);
  if (g.L > 0) {
    g.c = g.dx / g.L;
    g.s = g.dy / g.L;
  } else {
    g.c = g.s = 1e-20;
  }
  return true;
}

double Laenge3D(const Stabgeometrie &g) { return std::sqrt(g.dx * g.dx + g.dy * g.dy + g.dz * g.dz); }

void Element(int Typ, int Ort, double w1, double w2 = 0, double w3 = 0, double w4 = 0) {
  Lastelement_schreiben(nLaFa, Typ, Ort, w1, w2, w3, w4);
}

// Component perpendicular to the member and along it of a distributed load q.
void Komponenten(Richtung r, const Stabgeometrie &g, double q, double &senk, double &axial) {
  switch (r) {
    case H:
      senk = q * g.s * std::fabs(g.s), axial = q * g.c * std::fabs(g.s);
      break;
    case V:
      senk = q * g.c * std::fabs(g.c), axial = -q * g.s * std::fabs(g.c);
      break;
    case Z:
      senk = q, axial = 0;
      break;
    case X:
      senk = 0, axial = q;
      break;
  }
}

// Pair of elements (perpendicular type, axial type = type + 1) of a linear load.
void Streckenpaar(int Typ, Richtung r, const Stabgeometrie &g, int m, double q1, double q2, double a,
                  double c) {
  double s1, a1, s2, a2;
  Komponenten(r, g, q1, s1, a1);
  Komponenten(r, g, q2, s2, a2);
  Element(Typ, m, s1, s2, a, c);
  Element(Typ + 1, m, a1, a2, a, c);
}

// Token 5 of a partial load: its length, or a word "L-xa" that Teilstrecke reads.
double Teilstrecke_Ende() { return enthaelt(Tok_S(5), "-") ? 0.0 : Tok_T(5); }

// Start a and length c of a partial load converted to the member (H, V measured along
// the projection, with their bounds); false for a load outside the member.
bool Teilstrecke(Richtung r, const Stabgeometrie &g, double &a, double &c) {
  if (enthaelt(Tok_S(5), "-")) c = g.L - a;  // "L-xa": to the member end
  if (r == Z || r == X) return std::isfinite(a) && std::isfinite(c);
  const double p = std::fabs(r == H ? g.s : g.c);
  if (!(p > 0)) return false;
  a /= p;
  c /= p;
  if (!(a >= 0) || !(r == H ? c > 0 : c >= 0) || !(a + c <= 1.001 * g.L)) return false;
  return true;
}

// Node load of slots 1 to 3 (and the node part of 4 to 6): the node must carry structure.
bool Knotenlast(int Typ, int k, double v) {
  if (!Knoten_traegt_Struktur(k)) {
    ListeMeldung.push_back("Lasten  Knoten " + std::to_string(k) +
                           ": kein Stab, keine Feder und keine Kopplung, die Last wirkt nicht");
    return false;
  }
  Element(Typ, k, v);
  return true;
}

// Node loads (slots 1 to 3 without "TYPW") and support displacements (4 to 6) of the
// three types: 1 written, 0 faulty, -1 for any other slot.
int Knotencode_schreiben(const Lastzeile &z, int k, double v) {
  const int Slot = z.Slot;
  if (Slot <= 3 && !z.TYPW) {
    Einzellast_merken(v);
    return Knotenlast(Slot, k, v);
  }
  if (Slot < 4 || Slot > 6) return -1;
  if (!Lagerfessel_vorhanden(k, 1 << (Slot - 4))) return 0;
  return Knotenlast(Slot, k, v);
}

// Polygon loads PH, PV, PB and the forces of PE: values at points along global y (PH)
// or x, the first point at token 4, each further one a distance behind the last.
struct Polygon {
  std::vector<double> q, t;  // intensity and position of the points
};

Polygon Polygon_lesen() {
  Polygon P;
  const int n = Tok_I(2);
  double t = 0;
  for (int k = 1; k <= n; ++k) {
    t = k == 1 ? Tok_T(4) : t + Tok_T(2 * k + 2);
    P.q.push_back(Tok_T(2 * k + 1));
    P.t.push_back(t);
  }
  return P;
}

bool Polygonlast(int Slot, int m, const Stabgeometrie &g, const Polygon &P) {
  const bool Hoehe = Slot == 28;
  const double d = Hoehe ? g.dy : g.dx, p = Hoehe ? g.s : g.c;
  if (d == 0) return true;
  const double t0 = Hoehe ? yKnot[g.A] : xKnot[g.A];
  const double lo_m = std::min(t0, t0 + d), hi_m = std::max(t0, t0 + d);
  for (size_t k = 0; k + 1 < P.q.size(); ++k) {
    double u0 = P.t[k], u1 = P.t[k + 1], q0 = P.q[k], q1 = Slot == 43 ? P.q[k] : P.q[k + 1];
    if (u1 == u0) continue;
    if (u1 < u0) std::swap(u0, u1), std::swap(q0, q1);
    const double lo = std::max(u0, lo_m), hi = std::min(u1, hi_m);
    if (!(hi > lo)) continue;
    const auto q_bei = [&](double u) { return q0 + (q1 - q0) * (u - u0) / (u1 - u0); };
    const bool aufwaerts = p > 0;
    const double a = ((aufwaerts ? lo : hi) - t0) / p;
    const double Laenge = (hi - lo) / std::fabs(p);
    const double qa = q_bei(aufwaerts ? lo : hi), qe = q_bei(aufwaerts ? hi : lo);
    Streckenpaar(Lasttyp_Teillast_quer, Hoehe ? H : V, g, m, qa, qe, a, Laenge);
  }
  return true;
}

// Forces and moments at a global level y (P1, P3) or abscissa x (P2, P4). A position at
// a node shared by two members of the ranges acts once, on the first of them.
bool Lage_last(int Slot, int m, const Stabgeometrie &g, std::vector<int> &belegt) {
  const bool Hoehe = Slot == 50 || Slot == 52;
  const double d = Hoehe ? g.dy : g.dx, p = Hoehe ? g.s : g.c;
  if (d == 0) return true;
  const double v = Tok_T(2), u = Tok_T(3);
  const double t0 = Hoehe ? yKnot[g.A] : xKnot[g.A], t1 = t0 + d;
  if (u < std::min(t0, t1) || u > std::max(t0, t1)) return true;
  const double eps = 1e-9 * std::max(1.0, std::fabs(u));
  const int Knoten = std::fabs(u - t0) <= eps ? g.A : std::fabs(u - t1) <= eps ? g.B : 0;
  if (Knoten) {
    if (std::find(belegt.begin(), belegt.end(), Knoten) != belegt.end()) return true;
    belegt.push_back(Knoten);
  }
  const double a = (u - t0) / p;
  switch (Slot) {
    case 50:
      Element(Lasttyp_Einzellast_quer, m, v * g.s, 0, a), Element(Lasttyp_Einzellast_axial, m, v * g.c, 0, a),
          Einzellast_merken(v);
      break;
    case 51:
      Element(Lasttyp_Einzellast_quer, m, v * g.c, 0, a),
          Element(Lasttyp_Einzellast_axial, m, -v * g.s, 0, a);
      break;
    default:
      Element(Lasttyp_Einzelmoment, m, v, 0, a);
      break;
  }
  return true;
}

// Vertical single forces of a PE line at global x positions; a force at a member end
// node is put once as node load.
struct Einzelkraefte {
  Polygon P;  // forces and their x positions
  std::vector<char> verbraucht;
};

Einzelkraefte Einzelkraefte_lesen() {
  Einzelkraefte E;
  E.P = Polygon_lesen();
  for (double F : E.P.q) Einzellast_merken(F);
  E.verbraucht.assign(E.P.q.size(), 0);
  return E;
}

void Einzelkraefte_setzen(int m, const Stabgeometrie &g, Einzelkraefte &E) {
  const double xa = xKnot[g.A], xb = xKnot[g.B];
  for (size_t k = 0; k < E.P.q.size(); ++k) {
    if (E.verbraucht[k]) continue;
    const double F = E.P.q[k], x = E.P.t[k];
    if (std::fabs(x - xa) <= 0.001 || std::fabs(x - xb) <= 0.001) {
      Element(Lasttyp_Knotenlast2, std::fabs(x - xa) <= 0.001 ? g.A : g.B, F);
      E.verbraucht[k] = 1;
    } else if (x > std::min(xa, xb) && x < std::max(xa, xb)) {
      const double a = (x - xa) / g.c;
      Element(Lasttyp_Einzellast_quer, m, F * g.c, 0, a);
      Element(Lasttyp_Einzellast_axial, m, -F * g.s, 0, a);
    }
  }
}

// Slots 19 to 22: single forces per projection, perpendicular or along the member.
bool Einzellast(int Slot, int m, const Stabgeometrie &g) {
  const Richtung r = static_cast<Richtung>(Slot - 19);
  const double F = Tok_T(2);
  const double Mass = r == H ? std::fabs(g.dy) : r == V ? std::fabs(g.dx) : g.L;
  double a = beginnt_mit(Tok_S(3), "M") ? Mass / 2 : Tok_T(3);
  if (a < 0) a += Mass;  // counted from the member end
  if (!(a >= 0 && a <= Mass)) return false;
  Einzellast_merken(F);
  switch (r) {
    case H:
      if (!(std::fabs(g.s) > 0)) return false;
      Element(Lasttyp_Einzellast_quer, m, F * g.s, 0, a / std::fabs(g.s)),
          Element(Lasttyp_Einzellast_axial, m, F * g.c, 0, a / std::fabs(g.s));
      break;
    case V:
      if (!(std::fabs(g.c) > 0)) return false;
      Element(Lasttyp_Einzellast_quer, m, F * g.c, 0, a / std::fabs(g.c)),
          Element(Lasttyp_Einzellast_axial, m, -F * g.s, 0, a / std::fabs(g.c));
      break;
    case Z:
      Element(Lasttyp_Einzellast_quer, m, F, 0, a);
      break;
    case X:
      Element(Lasttyp_Einzellast_axial, m, F, 0, a);
      break;
  }
  return true;
}

// Roof-shaped load: up to three linear pieces 0 -> q1, q1 -> q2, q2 -> 0.
bool Dachlast(int Slot, int m, const Stabgeometrie &g) {
  const Richtung r = static_cast<Richtung>(Slot - 30);
  const double q1 = Tok_T(2), q2 = Tok_T(3);
  double a = Tok_T(4), c = Teilstrecke_Ende();
  if (!Teilstrecke(r, g, a, c)) return false;
  Streckenlast_merken(q1), Streckenlast_merken(q2);
  if (a > 0) Streckenpaar(Lasttyp_Teillast_quer, r, g, m, 0, q1, 0, a);
  if (c > 0) Streckenpaar(Lasttyp_Teillast_quer, r, g, m, q1, q2, a, c);
  if (g.L - a - c > 1e-6) Streckenpaar(Lasttyp_Teillast_quer, r, g, m, q2, 0, a + c, g.L - a - c);
  return true;
}

// Self weight (GG) and loads per true length (WV, WH) of the plane frame and grillage.
bool Laengenlast(int m, const Stabgeometrie &g, double v, char Richtung_, bool Gewicht) {
  double q = v;
  if (Gewicht) {
    double gw;
    if (!Eigengewicht_je_Laenge(m, gw)) return false;
    q = gw * v;
  }
  if (isROST) {
    Element(Lasttyp_Trapezlast_quer, m, q, q, 0, g.L);
    Streckenlast_merken(q);
    return true;
  }
  double senk, axial;
  if (Richtung_ == 'V')
    senk = q * g.c, axial = -q * g.s;
  else if (Richtung_ == 'H')
    senk = q * g.s, axial = q * g.c;
  else
    return false;
  Element(Lasttyp_Teillast_quer, m, senk, senk, 0, g.L);
  Element(Lasttyp_Teillast_axial, m, axial, axial, 0, g.L);
  Streckenlast_merken(senk), Streckenlast_merken(axial);
  return true;
}

// One member or node of a plane-frame or grillage line.
bool Ebene_schreiben(Lastzeile &z, int k, Einzelkraefte &E, std::vector<int> &belegt) {
  const int Slot = z.Slot;
  // Self weight reads a direction letter where the other codes have their value, and a bow
  // of "L/n" is a text the member's length turns into a value.
  const bool kein_Wert = Slot == 42 || (Slot == 27 && enthaelt(Tok_S(2), "L/"));
  const double v = kein_Wert ? 0.0 : (isROST && (Slot == 3 || Slot == 6)) ? -Tok_T(2) : Tok_T(2);
  if (const int r = Knotencode_schreiben(z, k, v); r >= 0) return r;
  if (Slot == 47) {
    const double F = Tok_T(2), al = Tok_T(3) * Pi / 180.0;
    Einzellast_merken(F);
    return Knotenlast(1, k, F * std::cos(al)) && Knotenlast(2, k, -F * std::sin(al));
  }
  if (Slot == 54) {
    // The load acts on the two nodes of a coupling read before.
    if (k > iKoppel) return false;
    Element(Lasttyp_Kopplungslast, -k, v);
    return true;
  }
  Stabgeometrie g;
  if (!Geometrie_holen(k, g)) return false;
  const int m = k;
  if (Slot <= 3) {  // TYPW: a distributed load lumped to the end nodes
    Einzellast_merken(v);
    const double P = v * g.L / 2;
    Element(Slot, g.A, P), Element(Slot, g.B, P);
    return true;
  }
  if (Slot <= 10) {
    double senk, axial;
    Komponenten(static_cast<Richtung>(Slot - 7), g, v, senk, axial);
    Element(Lasttyp_Gleichlast_quer, m, senk), Element(Lasttyp_Gleichlast_axial, m, axial);
    Streckenlast_merken(v);
    return true;
  }
  if (Slot <= 14) {
    Streckenpaar(Lasttyp_Trapezlast_quer, static_cast<Richtung>(Slot - 11), g, m, Tok_T(2), Tok_T(3), 0, 0);
    Streckenlast_merken(Tok_T(2)), Streckenlast_merken(Tok_T(3));
    return true;
  }
  if (Slot <= 18) {
    double a = Tok_T(4), c = Teilstrecke_Ende();
    if (!Teilstrecke(static_cast<Richtung>(Slot - 15), g, a, c)) return false;
    Streckenpaar(Lasttyp_Teillast_quer, static_cast<Richtung>(Slot - 15), g, m, Tok_T(2), Tok_T(3), a, c);
    Streckenlast_merken(Tok_T(2)), Streckenlast_merken(Tok_T(3));
    return true;
  }
  if (Slot <= 22) return Einzellast(Slot, m, g);
  switch (Slot) {
    case 23: {
      const double a = beginnt_mit(Tok_S(3), "M") ? g.L / 2 : Tok_T(3);
      Einzellast_merken(v);
      Element(Lasttyp_Einzelmoment, m, v, 0, a);
      return true;
    }
    case 24:
      Element(Lasttyp_Zwang_Dehnung, m, v);
      return true;
    case 25:
      Element(Lasttyp_Zwang_Kruemmung, m, v, v);
      return true;
    case 26:
      Element(Lasttyp_Vorverformung, m, v);
      return true;
    case 27: {
      if (!enthaelt(Tok_S(2), "L/")) {
        Element(Lasttyp_Vorkruemmung, m, v);
        return true;
      }
      std::string Text = Tok_S(2), Grund;
      Text[Text.find('L')] = '1';
      double f = 0;
      if (!Wert_lesen(Text, f, Grund)) return Zeile_abweisen(Grund) != 0;
      Element(Lasttyp_Vorkruemmung, m, g.L * f);
      return true;
    }
    case 28:
    case 29:
    case 43: {
      const Polygon P = Polygon_lesen();
      for (double q : P.q) Streckenlast_merken(q);
      return Polygonlast(Slot, m, g, P);
    }
    case 30:
    case 31:
    case 32:
    case 33:
      return Dachlast(Slot, m, g);
    case 34:
    case 35:
    case 36:
      Element(Lasttyp_Punktzwang_N + Slot - 34, m, v, 0, Tok_T(3));
      return true;
    case 37:
      Element(Lasttyp_Momentengleichlast, m, v, v), Streckenlast_merken(v);
      return true;
    case 38:
      Element(Lasttyp_Momententrapezlast, m, Tok_T(2), Tok_T(3)), Streckenlast_merken(Tok_T(2)),
          Streckenlast_merken(Tok_T(3));
      return true;
    case 39:
      Element(Lasttyp_Momententeillast, m, Tok_T(2), Tok_T(3), Tok_T(4), Tok_T(5));
      Streckenlast_merken(Tok_T(2)), Streckenlast_merken(Tok_T(3));
      return true;
    case 40: {
      const double m1 = Tok_T(2), m2 = Tok_T(3), a = Tok_T(4), c = Tok_T(5);
      Streckenlast_merken(m1), Streckenlast_merken(m2);
      if (a > 0) Element(Lasttyp_Momententeillast, m, 0, m1, 0, a);
      if (c > 0) Element(Lasttyp_Momententeillast, m, m1, m2, a, c);
      if (a + c < g.L) Element(Lasttyp_Momententeillast, m, m2, 0, a + c, g.L - a - c);
      return true;
    }
    case 41:
      Element(Lasttyp_Laengenaenderung, m, v);
      return true;
    case 42:
      return Laengenlast(m, g, Tok_T(3), isROST ? 'V' : z.Richtung, true);
    case 44:
      Einzelkraefte_setzen(m, g, E);
      return true;
    case 45:
    case 46:
      return Laengenlast(m, g, v, Slot == 45 ? 'V' : 'H', z.Eigengewicht);
    case 48:
    case 49: {
      double p1, p2;
      Windbeiwerte_berechnen(m, Slot == 48 ? 1.0 : -1.0, v, 0.0, p1, p2);
      Element(Lasttyp_Teillast_quer, m, p1, p2, 0, g.L);
      return true;
    }
    case 50:
    case 51:
    case 52:
    case 53:
      return Lage_last(Slot, m, g, belegt);
    default:
      return false;
  }
}

// One member or node of a 3D-truss line: node loads, support displacements, loads
// lumped to the end nodes, and the member constraints the truss analysis reads.
bool Fachwerk_schreiben(Lastzeile &z, int k) {
  const int Slot = z.Slot;
  const double v = Slot == 42 ? 0.0 : Tok_T(2);
  if (const int r = Knotencode_schreiben(z, k, v); r >= 0) return r;
  Stabgeometrie g;
  if (!Geometrie_holen(k, g)) return false;
  const double L = Laenge3D(g);
  auto Endknoten = [&](int Typ, double P) { Element(Typ, g.A, P), Element(Typ, g.B, P); };
  if (Slot <= 3) {
    Einzellast_merken(v);
    Endknoten(Slot, v * L / 2);
    return true;
  }
  switch (Slot) {
    case 7:
      Endknoten(Lasttyp_Knotenlast1, v * std::sqrt(g.dy * g.dy + g.dz * g.dz) / 2), Streckenlast_merken(v);
      return true;
    case 8:
      Endknoten(Lasttyp_Knotenlast2, v * std::sqrt(g.dx * g.dx + g.dz * g.dz) / 2), Streckenlast_merken(v);
      return true;
    case 9:
      Endknoten(Lasttyp_Knotenlast3, v * std::sqrt(g.dx * g.dx + g.dy * g.dy) / 2), Streckenlast_merken(v);
      return true;
    case 24:
      Element(Lasttyp_Zwang_Dehnung, k, v);
      return true;
    case 41:
      Element(Lasttyp_Laengenaenderung, k, v);
      return true;
    case 42: {
      const int r = z.Richtung == 'X' ? 1 : z.Richtung == 'Y' ? 2 : z.Richtung == 'Z' ? 3 : 0;
      double gw;
      if (!r || !Eigengewicht_je_Laenge(k, gw)) return false;
      // The named axis points up: the weight acts against it.
      Endknoten(r, -gw * Tok_T(3) * L / 2);
      return true;
    }
    case 45:
    case 46:
    case 47: {
      double q = v;
      if (z.Eigengewicht && Slot != 45) {
        double gw;
        if (!Eigengewicht_je_Laenge(k, gw)) return false;
        q = gw * v;
      }
      Endknoten(Slot - 44, q * L / 2);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

int Lastcodes_schreiben(Lastzeile &z) {
  const int Slot = z.Slot;
  if (isFAWE) {
    // Member loads whose elements the truss analysis would pass over are refused.
    const bool wirksam = Slot <= 9 || Slot == 24 || Slot == 41 || Slot == 42 || Slot >= 45;
    if (!wirksam) {
      ListeMeldung.push_back("Lasten  " + z.Code + ": im 3D-Fachwerk keine wirksame Lastart");
      return 0;
    }
    return Bereiche_durchlaufen(z, true, [&](int k) { return Fachwerk_schreiben(z, k); }) ? 1 : 0;
  }
  Einzelkraefte E;
  if (Slot == 44) E = Einzelkraefte_lesen();
  std::vector<int> belegt;
  return Bereiche_durchlaufen(z, true, [&](int k) { return Ebene_schreiben(z, k, E, belegt); }) ? 1 : 0;
}

int Windbeiwerte_berechnen(int m, double Vorzeichen, double w, double h0, double &p1, double &p2) {
  p1 = p2 = 0.0;
  if (!Stab_gueltig(m) || !Knoten_gueltig(StabKnotLi[m]) || !Knoten_gueltig(StabKnotRe[m])) return 0;
  const int A = StabKnotLi[m], B = StabKnotRe[m];
  double z1 = yKnot[A] + h0, z2 = yKnot[B] + h0;
  const bool getauscht = z1 > z2;
  if (getauscht) std::swap(z1, z2);
  if (z2 < 0) return 1;
  const double al = std::atan2(std::fabs(yKnot[B] - yKnot[A]), std::fabs(xKnot[B] - xKnot[A])) * 180.0 / Pi;
  const double sa = std::sin(al * Pi / 180.0);
  const double cd = al < 25 ? 1.3 * sa - 0.6 : al < 50 ? 0.3 + 0.5 * (al - 25) / 25 : 0.8;
  const double cs = al < 25 ? 1.3 * sa - 0.6 : (al > 88 && al < 92) ? -0.5 : -0.6;
  if (al < 3) {
    const double k = z2 <= 8 ? 0.5 : z2 <= 20 ? 0.8 : z2 <= 100 ? 1.1 : 1.3;
    p1 = p2 = w * cs * k;
    return 1;
  }
  const double l1 = Ueberlappung_berechnen(0, 8, z1, z2), l2 = Ueberlappung_berechnen(8, 20, z1, z2),
               l3 = Ueberlappung_berechnen(20, 100, z1, z2),
               l4 = z2 > 100 ? Ueberlappung_berechnen(100, z2, z1, z2) : 0.0;
  const double R = 0.5 * l1 + 0.8 * l2 + 1.1 * l3 + 1.3 * l4;
  const double h = z2 - z1;
  if (!(R > 0) || !(h > 0)) return 1;
  const double Mz = 0.5 * l1 * l1 / 2 + 0.8 * l2 * (l1 + l2 / 2) + 1.1 * l3 * (l1 + l2 + l3 / 2) +
                    1.3 * l4 * (l1 + l2 + l3 + l4 / 2);
  const double e = Mz / R;
  p1 = 2 * R / h * (2 - 3 * e / h);
  p2 = 2 * R / h * (3 * e / h - 1);
  if (getauscht) std::swap(p1, p2);
  const double Beiwert = w < 0 ? cs : cd;
  p1 *= std::fabs(w) * Beiwert * Vorzeichen;
  p2 *= std::fabs(w) * Beiwert * Vorzeichen;
  return 1;
}
