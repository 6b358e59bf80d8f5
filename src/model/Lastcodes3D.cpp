// Load codes of the 3D frame, read letter by letter: node loads, support displacements,
// coupling loads, rotational node loads and member loads in local or global directions.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Rahmen3D.h"
#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blockparser.h"
#include "model/Formel.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastblock_Zusatz.h"
#include "model/Lastcodes_intern.h"
#include "model/Lasten.h"
#include "model/Modell.h"
#include "model/Modellgeometrie.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

namespace {

// Direction code 1..6 of the code's second (and third) character; 0 when unknown.
// Global marks the digits 1..6 (global axes) against the letters (member axes).
int Richtung(const std::string &Code, bool &Global) {
  // The first character is the kind of load, so the direction starts at the second. A doubled
  // letter selects the rotational direction: "KX" gives 1, "KXX" gives 4, as do "KU" and "K0".
  // "G3" gives 3 and sets Global.
  Global = false;
  if (Code.size() < 2) return 0;
  const char c = Code[1], d = Code.size() > 2 ? Code[2] : 0;
  switch (c) {
    case 'X':
      return d == 'X' ? 4 : 1;
    case 'Y':
      return d == 'Y' ? 5 : 2;
    case 'Z':
      return d == 'Z' ? 6 : 3;
    case 'U':
    case '0':
      return 4;
    case 'V':
      return 5;
    case 'W':
      return 6;
    default:
      break;
  }
  if (c >= '1' && c <= '6') {
    Global = true;
    return c - '0';
  }
  return 0;
}

// Element type of a member-load letter for direction d; 0 when the pair writes nothing,
// -99 when it is faulty. Negiert: the value is written negated.
int Stablasttyp(char Buchstabe, int d, bool &Negiert) {
  // Each table is indexed by the direction 1..6, entry 0 being a filler. A minus sign belongs to
  // the element type and not to the load value: "GY" gives -7, the uniform load in the member's
  // x-y plane, "GZ" gives 7.
  static const int G[7] = {0, 8, -7, 7, -8, 24, -24};
  static const int T[7] = {0, 10, -9, 9, -10, 25, -25};
  static const int B[7] = {0, 12, -11, 11, -12, 26, -26};
  static const int E[7] = {0, 14, -13, 13, -14, 15, -15};
  static const int S[7] = {0, 20, -21, 21, -20, 22, -22};
  static const int V[7] = {0, -99, -19, 19, -99, 18, -18};
  static const int Z[7] = {0, 16, 17, -17, -16, -99, -99};
  // The value's sign is handled apart from the type's sign. Loads flip it in direction 6, 'V' in
  // direction 5 and 'Z' in direction 3; the two lines below replace this result for their letter.
  Negiert = d == 6 && Buchstabe != 'V' && Buchstabe != 'Z';
  if (Buchstabe == 'V') Negiert = d == 5;
  if (Buchstabe == 'Z') Negiert = d == 3;
  switch (Buchstabe) {
    case 'G':
    case 'W':
      return G[d];
    case 'T':
      return T[d];
    case 'B':
      return B[d];
    case 'E':
      return E[d];
    case 'S':
      return S[d];
    case 'V':
      return V[d];
    case 'Z':
      return Z[d];
    default:
      return 0;
  }
}

double Stablaenge(int m) {
  double L;
  int A, B;
  return Stablaenge_berechnen(m, L, A, B);
}

// fnz(z) of the input; false when the function is missing or fails.
bool fnz(double z, double &f) { return Funktion_aufrufen("fnz", {z}, f) == 0 && std::isfinite(f); }

// Writes a 'K' line as positive types 1..6 and the other node code, 'L', as the negated types, so
// the sign of the type alone tells load from displacement.
int Knotencode(Lastzeile &z, int d) {
  const double v = Tok_T(2);
  const char Art = z.Code[0];
  if (Art == 'K') Einzellast_merken(v);
  return Bereiche_durchlaufen(z, false, [&](int k) {
    if (Art == 'K') {
      if (!z.TYPW) return Lastelement_schreiben(nLaFa, d, k, v, 0, 0, 0), true;
      if (!Stab_gueltig(k)) return false;
      // With TYPW the numbers are members and v is a load per length; half of the total goes to
      // each end node. For v = 10 and a length of 4, both nodes receive 20.
      const double h = v * Stablaenge(k) / 2;
      Lastelement_schreiben(nLaFa, d, StabKnotLi[k], h, 0, 0, 0);
      Lastelement_schreiben(nLaFa, d, StabKnotRe[k], h, 0, 0, 0);
      return true;
    }
    // Direction d corresponds to bit d - 1 of the support code, so direction 3 asks for the bit of
    // value 4.
    if (!Lagerfessel_vorhanden(k, 1 << (d - 1))) return false;
    Lastelement_schreiben(nLaFa, -d, k, v, 0, 0, 0);
    return true;
  });
}

// RX, RY, RZ: the moment M shared by node forces over the nodes of each range token.
int Drehlast(Lastzeile &z) {
  const char a = z.Code.size() > 1 ? z.Code[1] : 0;
  if (a != 'X' && a != 'Y' && a != 'Z') return 0;
  const double M = Tok_T(2);
  for (int t = z.erster_Bereich; t <= z.letzter_Bereich; ++t) {
    // Nodes are collected before any force is written, because each share depends on S or on the
    // node count. Every range token starts afresh and carries the full moment M, so two tokens
    // apply M twice.
    std::vector<int> Knoten;
    const std::string Text = Tok_S(t);
    if (!Auswahl_gehen(Text, [&](int k) { return Knoten_gueltig(k) && (Knoten.push_back(k), true); }))
      return 0;
    double S = 0;
    for (int k : Knoten) S += a == 'X' ? yKnot[k] * yKnot[k] : a == 'Y' ? xKnot[k] * xKnot[k] : 0;
    // Nodes on the axis carry no share of the moment: the line is faulty.
    if (a != 'Z' && !(S > 0)) return 0;
    const double n = static_cast<double>(Knoten.size());
    for (int k : Knoten) {
      // The forces in direction 3 grow with the lever arm y, so that the sum of force times y is
      // M. Nodes at y = -2 and 2 give S = 8, and M = 80 yields -20 and 20, hence 40 + 40.
      if (a == 'X') {
        Lastelement_schreiben(nLaFa, 3, k, M * yKnot[k] / S, 0, 0, 0);
      } else if (a == 'Y') {
        Lastelement_schreiben(nLaFa, 3, k, -M * xKnot[k] / S, 0, 0, 0);
      } else {
        // About Z each node takes an equal share M / n through a force at right angles to its
        // radius. For M = 100, four nodes and a node at (3, 4), r2 is 25 and the forces are -4 and
        // 3; their moment 3 * 3 + 4 * 4 = 25 is a quarter of M.
        const double r2 = xKnot[k] * xKnot[k] + yKnot[k] * yKnot[k];
        if (!(r2 > 0)) return 0;
        Lastelement_schreiben(nLaFa, 1, k, -M * yKnot[k] / (r2 * n), 0, 0, 0);
        Lastelement_schreiben(nLaFa, 2, k, M * xKnot[k] / (r2 * n), 0, 0, 0);
      }
    }
  }
  return 1;
}

int Stablast_lokal(Lastzeile &z, char Buchstabe, int d) {
  bool Negiert = false;
  const int Typ = Stablasttyp(Buchstabe, d, Negiert);
  if (Typ == -99) return 0;
  if (Typ == 0) return 1;
  const bool Punkt = Buchstabe == 'E' || Buchstabe == 'S';
  // Tokens are read once, before the walk over the members. A point load has its position in token
  // 3, where distributed loads have their second value; a part load has its start in token 4 and
  // its loaded length in token 5.
  const double Q1 = Tok_T(2), Q2 = Tok_T(3), A = Punkt ? Tok_T(3) : Tok_T(4), C = Tok_T(5);
  return Bereiche_durchlaufen(z, false, [&](int m) {
    if (!Stab_gueltig(m)) return false;
    double q1 = Q1, q2 = Q2;
    // With LFNZ the values are scaled per member by fnz at the heights of the end nodes, q1 on the
    // left and q2 on the right. A code that uses only q1 therefore takes the factor of the left
    // node.
    if (z.LFNZ) {
      double f1, f2;
      if (!Knoten_gueltig(StabKnotLi[m]) || !Knoten_gueltig(StabKnotRe[m]) ||
          !fnz(zKnot[StabKnotLi[m]], f1) || !fnz(zKnot[StabKnotRe[m]], f2))
        return false;
      q1 *= f1, q2 *= f2;
    }
    const double L = Stablaenge(m), s = Negiert ? -1 : 1;
    switch (Buchstabe) {
      case 'G':
        Streckenlast_merken(q1);
        Lastelement_schreiben(nLaFa, Typ, m, s * q1, s * q1, 0, L);
        break;
      case 'T':
        Streckenlast_merken(q1), Streckenlast_merken(q2);
        Lastelement_schreiben(nLaFa, Typ, m, s * q1, s * q2, 0, L);
        break;
      case 'B':
        // The loaded part must lie within the member: start 1 and length 2.5 fit a member of
        // length 4. The negated comparisons also turn away a value that is not a number.
        if (!(A >= 0) || !(C >= 0) || !(A + C <= L)) return false;
        Streckenlast_merken(q1), Streckenlast_merken(q2);
        Lastelement_schreiben(nLaFa, Typ, m, s * q1, s * q2, A, C);
        break;
      case 'E':
      case 'S':
        if (Buchstabe == 'E') Einzellast_merken(q1);
        Lastelement_schreiben(nLaFa, Typ, m, s * q1, 0, A, 0);
        break;
      case 'V':
        Lastelement_schreiben(nLaFa, Typ, m, s * q1, 0, 0, 0);
        break;
      case 'Z':
        // Directions 2 and 3 are the curvature types and take the value at both ends; the strain
        // types carry a single value.
        if (d == 2 || d == 3)
          Lastelement_schreiben(nLaFa, Typ, m, s * q1, s * q1, 0, 0);
        else
          Lastelement_schreiben(nLaFa, Typ, m, q1, 0, 0, 0);
        break;
      default:
        break;
    }
    return true;
  });
}

int Stablast_global(Lastzeile &z, char Buchstabe, int d) {
  if (Buchstabe != 'G' && Buchstabe != 'W' && Buchstabe != 'T' && Buchstabe != 'B' && Buchstabe != 'E')
    return 1;
  const double Q1 = Tok_T(2), Q2 = Tok_T(3);
  Buchstabe == 'E' ? Einzellast_merken(Q1) : Streckenlast_merken(Q1);
  if (Buchstabe == 'T' || Buchstabe == 'B') Streckenlast_merken(Q2);
  // Directions 4..6 are moments about the same three axes, so 5 maps to axis 1 (Y) just as 2 does.
  const int Achse = (d - 1) % 3;  // global X, Y, Z
  return Bereiche_durchlaufen(z, false, [&](int m) {
    if (!Stab_gueltig(m)) return false;
    // The load acts on the elastic part: resolved in its axes, which end offsets may tilt
    // against the line between the nodes.
    if (!Drehmatrix_Stablasten(m)) return false;
    const double x[3] = {1, 0, 0};
    double e[3];
    Vektor_transformieren(0, 0, 0, x, e);  // axis of the loaded part in global components
    // p is the member's length projected at right angles to the load axis, per unit of its own
    // length. With e = 0.6 along the axis p is 0.8, and 10 per projected length becomes 8 per
    // member length. The lower limit 0 keeps rounding from giving the root a negative argument.
    const double p = std::sqrt(std::max(0.0, 1 - e[Achse] * e[Achse]));
    double f1 = 1, f2 = 1;
    if (z.LFNZ && (!fnz(zKnot[StabKnotLi[m]], f1) || !fnz(zKnot[StabKnotRe[m]], f2))) return false;
    double q1 = 0, q2 = 0, a = 0, c = 0;
    const double L = Stablaenge(m);
    switch (Buchstabe) {
      case 'G':
        q1 = q2 = f1 * Q1 * p;
        c = L;
        break;
      case 'W':
        q1 = Q1;
        // For self weight Q1 is only a factor on the weight per length. 'W' acts per length of the
        // member itself, hence no p here.
        if (z.Eigengewicht) {
          double g;
          if (!Eigengewicht_je_Laenge(m, g)) return false;
          q1 *= g;
        }
        q2 = q1;
        c = L;
        break;
      case 'T':
        q1 = f1 * Q1 * p, q2 = f2 * Q2 * p, c = L;
        break;
      case 'B':
        // Distances are given in the projection and divided by p to lie along the member: 2
        // becomes 2.5 for p = 0.8. A member parallel to the load axis has no projection to measure
        // in, so the line is refused.
        if (p < 1e-6) return false;
        q1 = f1 * Q1 * p, q2 = f2 * Q2 * p, a = Tok_T(4) / p, c = Tok_T(5) / p;
        break;
      case 'E':
        if (p < 1e-6) return false;
        q1 = Q1, a = Tok_T(3) / p;
        break;
      default:
        break;
    }
    double u1[3] = {0, 0, 0}, u2[3] = {0, 0, 0}, l1[3], l2[3];
    u1[Achse] = q1;
    u2[Achse] = q2;
    Vektor_transformieren(0, 1, 0, u1, l1);
    Vektor_transformieren(0, 1, 0, u2, l2);
    // One global load yields up to three elements, one per member axis; Lastelement_schreiben
    // drops components that vanish. Basis 3 selects the moment types of directions 4..6.
    const int Basis = d <= 3 ? 0 : 3;
    for (int k = 0; k < 3; ++k) {
      bool Negiert = false;
      const int Typ = Stablasttyp(Buchstabe, Basis + k + 1, Negiert);
      const double s = Negiert ? -1 : 1;
      if (Buchstabe == 'E')
        Lastelement_schreiben(nLaFa, Typ, m, s * l1[k], 0, a, 0);
      else
        Lastelement_schreiben(nLaFa, Typ, m, s * l1[k], s * l2[k], a, c);
    }
    return true;
  });
}

}  // namespace

int Lastcodes_3D_schreiben(Lastzeile &z) {
  const std::string &Code = z.Code;
  if (Code.empty()) return 0;
  const char Art = Code[0];
  // This has to come before Richtung, which knows no 'L' as a direction and would make the line
  // faulty. The element gets type 0 and the coupling number as its place.
  if (Code.size() >= 2 && Art == 'Z' && Code[1] == 'L') {
    const double v = Tok_T(2);
    return Bereiche_durchlaufen(z, false, [&](int k) {
      if (k < 1 || k > nLink) return false;
      Lastelement_schreiben(nLaFa, 0, k, v, 0, 0, 0);
      return true;
    });
  }
  if (Art == 'R') return Drehlast(z);
  bool Global = false;
  const int d = Richtung(Code, Global);
  if (d == 0) return 0;
  if (Art == 'K' || Art == 'L') return Knotencode(z, d);
  // A member code the frame has no element for would be accepted and apply nothing.
  const std::string Arten = Global ? "GWTBE" : "GWTBESVZ";
  // 'S', 'V' and 'Z' exist in member axes only, so "S3" ends here with a message while "SZ" goes
  // on.
  if (Arten.find(Art) == std::string::npos) {
    Bereichsfehler = "Lastart " + Code + " gibt es beim 3D-Stabwerk nicht";
    return 0;
  }
  return Global ? Stablast_global(z, Art, d) : Stablast_lokal(z, Art, d);
}
