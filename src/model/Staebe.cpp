// Blocks STAB and STAM: member lines with ranges and copies, angles, colours, info
// marks, eccentricities, roller members, and the member materials.
#include "model/Staebe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "jx_Lib/Toolbox.h"
#include "model/Auswahl.h"
#include "model/Blocklisten.h"
#include "model/Blockparser.h"
#include "model/Dateien.h"
#include "model/Knoten.h"
#include "model/Knotentabelle.h"
#include "model/Material.h"
#include "model/Modell.h"
#include "model/Stabgeneratoren.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

// Set from the second token of a line containing SCREEN; such a line defines no member.
double ScreenFaktor = 0.0;
int Stabfarben = 0;

namespace {

// Colour references (0x00BBGGRR) of the member colours of a MARK line.
constexpr int Farbe_rot = 0x0000FF, Farbe_gruen = 0x00A000, Farbe_blau = 0xFF0000, Farbe_gelb = 0x00FFFF,
              Farbe_hellgrau = 0xC0C0C0, Farbe_weiss = 0xFFFFFF, Farbe_schwarz = 0x000000;

// The one write path of the member parser: a member outside the table or a node
// outside the node table makes the line faulty.
int Stab_setzen(int m, int a, int b) {
  // Everything is checked before the two writes at the end, so a refused member keeps its former
  // nodes. Unlike in the generators, node 0 is let through here, as a member end without a node.
  if (!Stab_gueltig(m)) return 0;
  for (const int k : {a, b})
    if (k < 0 || k > nKnot) return Nummer_fehlt("Knoten", k);
  // A member from a node to itself has no length: the analysis would drop it with its loads.
  if (a == b && a > 0) {
    // The first message is kept, so a later refusal does not hide the original cause.
    if (Bereichsfehler.empty())
      Bereichsfehler = "Stab " + std::to_string(m) + " beginnt und endet am Knoten " + std::to_string(a);
    return 0;
  }
  // The element matrices take the length up to its fourth power: beyond the range of the
  // numbers every stiffness would vanish and the member carry nothing, without a word.
  if (a > 0 && b > 0 && xKnot && yKnot) {
    const double dx = xKnot[b] - xKnot[a], dy = yKnot[b] - yKnot[a], dz = zKnot ? zKnot[b] - zKnot[a] : 0;
    const double L2 = dx * dx + dy * dy + dz * dz;
    // L2 * L2 is the fourth power of the length. A length of 1e80 gives 1e320, which overflows,
    // and 1e-90 gives 1e-360, which becomes 0; both are refused. A length of exactly 0 between two
    // different nodes passes this test.
    if (!std::isfinite(L2 * L2) || (L2 > 0 && !(L2 * L2 > 0))) {
      if (Bereichsfehler.empty())
        Bereichsfehler = "Die Länge des Stabes " + std::to_string(m) + " von Knoten " + std::to_string(a) +
                         " nach " + std::to_string(b) + " lässt sich aus den Koordinaten nicht berechnen";
      return 0;
    }
  }
  StabKnotLi[m] = a;
  StabKnotRe[m] = b;
  return 1;
}

// Calls f for every member of a selection token (number or range a..b..s); false
// when a member lies outside 1..nStab or f refuses.
template <class F>
bool Auswahl_durchlaufen(const std::string &Text, F f) {
  // Members are handled one by one, so those before a refused number keep their change although
  // the line is reported as faulty. A range 2..8..3 visits 2, 5 and 8.
  int a = 0, b = 0, s = 1;
  Bereich_lesen(Text, a, b, s);
  // A step of 0 would never leave the loop below.
  if (s == 0) return false;
  // The long long counter lets the last addition go past the int range without overflow.
  for (long long k = a; s > 0 ? k <= b : k >= b; k += s) {
    if (!Stab_gueltig(static_cast<int>(k))) return false;
    if (!f(static_cast<int>(k))) return false;
  }
  return true;
}

int Info_Zeile() {
  int a = 0, b = 0, s = 1;
  Bereich_lesen(Tok_S(2), a, b, s);
  // The assignment yields 1, which also tells the walk to go on.
  if (!Auswahl_durchlaufen(Tok_S(2), [](int m) { return StabInfo[m] = 1; })) return 0;
  char t[64];
  std::snprintf(t, sizeof t, "ST %i...%i", a, b);
  Statustext_setzen(1, t);
  return 1;
}

int Mark_Zeile() {
  const std::string &w = Tok_S(2);
  // Stays black when the word names none of the colours below.
  int Farbe = Farbe_schwarz;
  if (enthaelt(w, "ROT"))
    Farbe = Farbe_rot;
  else if (enthaelt(w, "GRUEN"))
    Farbe = Farbe_gruen;
  else if (enthaelt(w, "BLAU"))
    Farbe = Farbe_blau;
  else if (enthaelt(w, "GELB"))
    Farbe = Farbe_gelb;
  else if (enthaelt(w, "GRAU"))
    Farbe = Farbe_hellgrau;
  else if (enthaelt(w, "WEISS"))
    Farbe = Farbe_weiss;
  // Without a selection after the colour word, all members are coloured.
  const int n = Tok_n();
  for (int k = 3; k <= n; ++k)
    if (!Auswahl_pruefen(Tok_S(k)).empty()) return 0;  // a refused range must not colour nothing silently
  Stabfarben = -9997;
  for (int m = 1; m <= nStab; ++m) {
    bool gewaehlt = n <= 2;
    // The ranges are alternatives: the inner loop stops at the first one that contains the member.
    for (int k = 3; k <= n && !gewaehlt; ++k) gewaehlt = Nr_in_Auswahl_begrenzt(m, 1, nStab, Tok_S(k));
    if (gewaehlt && Stab_gueltig(m)) StabFarbe[m] = Farbe;
  }
  return 1;
}

// Reads the reference as SK with a node, kept positive, or HK with an auxiliary point, stored
// negative; otherwise token 2 is the angle. Both fields are written each time, so an angle removes
// an earlier reference and a reference sets the angle to 0.
int Winkel_Zeile() {
  double Winkel = 0.0;
  int Bezug = 0, t = 3;
  if (enthaelt(Tok_S(2), "SK")) {
    Bezug = Tok_I(3);
    t = 4;
  } else if (enthaelt(Tok_S(2), "HK")) {
    Bezug = -Tok_I(3);
    t = 4;
  } else {
    Winkel = Tok_T(2);
  }
  return Auswahl_durchlaufen(Tok_S(t), [&](int m) {
    StabWinkel[m] = Winkel;
    StabWinkelBezug[m] = Bezug;
    return true;
  });
}

int Dreh_Zeile() {
  const int n = Tok_n();
  if (n < 2) return 0;
  if (n == 2) {
    for (int m = 1; m <= nStab; ++m) StabWinkel[m] = Tok_T(2);
    return 1;
  }
  // The angle runs on across all ranges of the line: start 10 and increment 5 with 1..3 and 7..8
  // give 10, 15, 20 and then 25, 30.
  double w = Tok_T(2);
  const double dw = Tok_T(3);
  for (int k = 4; k <= n; ++k) {
    int a = 0, b = 0, s = 1;
    Bereich_lesen(Tok_S(k), a, b, s);
    b = std::min(b, nStab);  // a range ends at the last member
    // A step of 0 would loop forever and a negative one would leave the table downwards, so both
    // are refused, as is a start outside it.
    if (s <= 0 || !Stab_gueltig(a)) return 0;
    for (int m = a; m <= b; m += s, w += dw) StabWinkel[m] = w;
  }
  return 1;
}

int Rollen_Zeile() {
  if (Tok_n() < 5) return 0;
  const int c = Tok_I(1), m1 = Tok_I(2), m2 = Tok_I(3), m3 = Tok_I(4);
  if (!Stab_gueltig(m1) || !Stab_gueltig(m2) || !Stab_gueltig(m3)) return 0;
  char t[96];
  std::snprintf(t, sizeof t, "%i  %i  %i  %i", c, m1, m2, m3);
  ListeKnotBezug.push_back(t);
  for (const std::string &s : ListeKnotBezug) {
    Tok_Werte w{};
    Tok_Texte x;
    Zeile_zerlegen_einfach(s, " \n", w, x);
    if (Nr_aus_Wert(w[0]) != 4 && Nr_aus_Wert(w[1]) == c) {
      const int a = Nr_aus_Wert(w[2]), b = Nr_aus_Wert(w[3]);
      // The three members form a triangle from the centre c to node a, on to node b and back to c.
      if (!Stab_setzen(m1, c, a) || !Stab_setzen(m2, a, b) || !Stab_setzen(m3, b, c)) return 0;
      break;
    }
  }
  // Comes after the members are written, because the construction finds the neighbouring nodes
  // through the member table.
  Rollen_konstruieren(0);
  return 1;
}

// Evaluates the step expression of a ">>" line without touching the line's tokens.
void Schrittausdruck_auswerten(const std::string &Ausdruck) {
  if (Ausdruck.empty()) return;
  std::string a = Ausdruck;
  Tok_Werte w{};
  Tok_Texte t;
  Tok_Arten k{};
  // The split values go into local variables and are dropped; only what the evaluation itself
  // changes elsewhere has an effect.
  Zeile_zerlegen(a, " \n", w, t, k);
}

int Stabzeile(int n, int Bezug, double Winkel, bool Ring, const std::string &Schritt) {
  std::string t1 = Tok_S(1), Text;
  const size_t Minus = t1.find('-'), Klammer = t1.find('(');
  // Text before a minus sign is the member text: "ST-5" gives text "ST" and member 5. A minus
  // behind an opening bracket belongs to an expression, as in "(3-1)", and is left alone.
  if (Minus != std::string::npos && (Klammer == std::string::npos || Minus < Klammer)) {
    Text = t1.substr(0, Minus);
    t1 = t1.substr(Minus + 1);
  }
  int i = 0, j = 0, s = 1;
  const bool Bereich = Bereich_lesen(t1, i, j, s);
  // Writes all three properties each time, so a line without text, angle or reference clears what
  // the member had.
  auto Eigenschaften = [&](int m) {
    StabText[m] = Kurztext(Text);
    StabWinkelBezug[m] = Bezug;
    StabWinkel[m] = Winkel;
  };
  if (!Bereich) {
    const int m = i;
    if (!Stab_gueltig(m)) return 0;
    int a = 0, b = 0;
    if (n == 1) {
      if (m == 1) {
        a = 1, b = 2;
      } else {
        // A bare member number continues the previous member: if member 4 joins nodes 4 and 5,
        // member 5 joins 5 and 6.
        a = StabKnotLi[m - 1] + 1, b = StabKnotRe[m - 1] + 1;
      }
    } else if (n == 2) {
      a = Tok_I(2), b = a + 1;
    } else if (n == 3) {
      a = Tok_I(2), b = Tok_I(3);
    } else if (n == 4 && Tok_T(4) < 0) {
      // A negative fourth value copies with offsets: "12 3 3 -4" gives member 12 the nodes of
      // member 8, each raised by 3.
      const int q = m + Tok_I(4);
      if (!Stab_gueltig(q)) return 0;
      a = Tok_I(2) + StabKnotLi[q], b = Tok_I(3) + StabKnotRe[q];
    } else {
      return 0;
    }
    if (!Stab_setzen(m, a, b)) return 0;
    Eigenschaften(m);
    return 1;
  }
  if (s <= 0 || !Stab_gueltig(i) || !Stab_gueltig(j) || j < i) return 0;
  int a = Tok_I(2), b = Tok_I(3);
  if (n == 1) a = i == 1 ? 1 : StabKnotLi[i - 1] + 1;
  if (n < 3) b = a + 1;
  // The end node advances like the start node unless a fifth token is given: "1..4 1 2 1" gives
  // 1-2, 2-3, 3-4 and 4-5. With RING the last member becomes 4-1.
  const int da = n > 3 ? Tok_I(4) : 1, db = n > 4 ? Tok_I(5) : da;
  const bool Kopie = n == 4 && Tok_T(4) < 0;
  const int r = Kopie ? -Tok_I(4) : 0;
  const int a0 = a;
  for (int m = i; m <= j; m += s) {
    // Tests for the last member reached, not for m == j, since a step can miss j: 1..6..2 visits
    // 1, 3, 5 and closes at 5.
    const bool Schluss = Ring && m + s > j;  // the ring closes at the first start node
    if (Kopie) {
      // The source may be a member written earlier in this loop, so the copies build on each
      // other: "5..12 4 4 -4" raises members 1..4 by 4 nodes into 5..8 and by 8 into 9..12.
      if (!Stab_gueltig(m - r)) return 0;
      const int Anfang = StabKnotLi[m - r] + a;
      if (!Stab_setzen(m, Anfang, Schluss ? StabKnotLi[i] : StabKnotRe[m - r] + b)) return 0;
    } else {
      if (!Stab_setzen(m, a, Schluss ? a0 : b)) return 0;
      a += da;
      b += db;
    }
    Eigenschaften(m);
    Schrittausdruck_auswerten(Schritt);
  }
  return 1;
}

}  // namespace

// Takes five values from tokens 2 to 6 and members from token 7 on.
int Exzentrizitaet_lesen() {
  const int n = Tok_n();
  const std::string &t1 = Tok_S(1);
  const bool A = enthaelt(t1, "EX-A"), B = enthaelt(t1, "EX-B");
  if (n < 7 || (!A && !B)) return 0;
  for (int k = 7; k <= n; ++k) {
    if (!Auswahl_durchlaufen(Tok_S(k), [&](int m) {
          // The bits are joined with |=, so separate lines for the two ends add up. End A fills
          // columns 1..5, end B columns 6..10.
          StabExzentr[m] |= A ? 1 : 2;
          for (int c = 0; c < 5; ++c) StabExzentrWerte[m][(A ? 1 : 6) + c] = Tok_T(2 + c);
          return true;
        }))
      return 0;
  }
  return 1;
}

// Picks the reader by keyword, and the order of the tests matters because most of them look for a
// word inside a token or the whole line. Plain member lines are what remains at the end.
int STAB_lesen() {
  int n = Tok_n();
  const std::string &t1 = Tok_S(1);
  if (enthaelt(Eingabezeile_aktuell, "SCREEN")) {
    ScreenFaktor = Tok_T(2);
    return 1;
  }
  if (enthaelt(t1, "INFO") || enthaelt(t1, "info")) return Info_Zeile();
  if (enthaelt(t1, "MARK")) return Mark_Zeile();
  if (enthaelt(t1, "WINKEL")) return Winkel_Zeile();
  std::string Schritt;
  if (enthaelt(Eingabezeile_aktuell, ">>")) {
    std::string Vorn;
    if (!String_teilen(Eingabezeile_aktuell, ">>", Vorn, Schritt)) return 0;
    int k = 1;
    while (k <= n && !enthaelt(Tok_S(k), ">>")) ++k;
    // Tokens from ">>" onwards belong to the step expression and must not count as nodes or
    // increments.
    n = k - 1;
    if (n >= 1) Token_auswerten(Tok_Text[n]);
  }
  if (enthaelt(t1, "KEGEL")) return Kegelstaebe_lesen();
  if (enthaelt(t1, "EX-")) return Exzentrizitaet_lesen();

  int Bezug = 0;
  double Winkel = 0.0;
  bool Ring = false;
  // The suffixes are taken off from the right, so they are recognised in the order RING, WI, SK or
  // HK. "1..4 1 2 RING WI 30 SK 5" shrinks from 8 tokens to 6, 4 and finally 3.
  if (n >= 2 && enthaelt(Tok_S(n - 1), "SK")) Bezug = Tok_I(n), n -= 2;
  if (n >= 2 && enthaelt(Tok_S(n - 1), "HK")) Bezug = -Tok_I(n), n -= 2;
  if (n >= 2 && enthaelt(Tok_S(n - 1), "WI")) Winkel = Tok_T(n), n -= 2;
  if (n >= 1 && enthaelt(Tok_S(n), "RING")) Ring = true, --n;

  if (enthaelt(Eingabezeile_aktuell, "ROLLE")) return Rollen_Zeile();
  // These generators ask for the token count themselves and do not use the shortened n.
  if (t1 == "R4") return R4_lesen();
  if (t1 == "RR") return RR_lesen();
  if (t1 == "IR") return IR_lesen();
  if (enthaelt(t1, "DREH")) return Dreh_Zeile();
  if (n < 1) return 0;
  return Stabzeile(n, Bezug, Winkel, Ring, Schritt);
}

// Assigns by material name, or by WIE from another member. A name alone applies to all members.
int STAM_lesen() {
  const int n = Tok_n();
  const std::string &t1 = Tok_S(1);
  if (enthaelt(t1, "WIE") || enthaelt(t1, "wie")) {
    const int r = Tok_I(n);
    if (n < 3 || r == 0) return 0;
    for (int k = 2; k <= n - 1; ++k) {
      const bool gut = Auswahl_durchlaufen(Tok_S(k), [&](int m) {
        // A negative last value is a distance, a positive one a fixed member: with -4, member 5
        // takes the material of member 1. Ascending ranges can therefore pass on a material set
        // earlier in the same line.
        const int q = r < 0 ? m + r : r;
        if (!Stab_gueltig(q)) return false;
        // Copies the present value; a later change to the source member does not follow.
        StabMaterial[m] = StabMaterial[q];
        return true;
      });
      if (!gut) return 0;
    }
    return 1;
  }
  // A name that names no material is a faulty line, so the user sees where it is.
  const int Nr = Materialnummer_bestimmen(t1);
  if (Nr == 0) return 0;
  if (n == 1) {
    for (int m = 1; Stab_gueltig(m); ++m) StabMaterial[m] = Nr;
    return 1;
  }
  for (int k = 2; k <= n; ++k) {
    int a = 0, b = 0, s = 1;
    // The range is read here as well because the message needs its ends, which the walk does not
    // hand back.
    Bereich_lesen(Tok_S(k), a, b, s);
    if (!Auswahl_durchlaufen(Tok_S(k), [&](int m) { return (StabMaterial[m] = Nr), true; })) {
      if (fileProt)
        std::fprintf(fileProt, "--> Fehler: Stab-Nr. %i gibt es nicht (das System hat %i Stäbe)\n",
                     std::max(a, b), nStab);
      return 0;
    }
  }
  return 1;
}

// Mode 0 moves the two tangent nodes of each roller so that the cable touches the circle; mode 1
// only marks members as changed and nodes as used. An entry that cannot be built is reported and
// skipped, and the result stays 1.
int Rollen_konstruieren(int Modus) {
  if (nKnotBezug == 0) return 1;
  for (const std::string &Text : ListeKnotBezug) {
    std::string z = Text;
    Tok_Werte w{};
    Tok_Texte t;
    Tok_Arten a{};
    Zeile_zerlegen(z, " \n", w, t, a);
    const int n = Nr_aus_Wert(w[0]);
    // Entries starting with 4 name members in fields 2 to 4; the others hold centre, two tangent
    // nodes and radius.
    if (n == 4) {
      if (Modus == 1)
        for (int i = 2; i <= 4; ++i)
          if (Stab_gueltig(Nr_aus_Wert(w[i]))) StabGeaendert[Nr_aus_Wert(w[i])] = 1;
      continue;
    }
    const int C = Nr_aus_Wert(w[1]), A = Nr_aus_Wert(w[2]), B = Nr_aus_Wert(w[3]);
    const double R = w[4];
    if (!Knoten_gueltig(C) || !Knoten_gueltig(A) || !Knoten_gueltig(B)) {
      Meldung_einmal("Seilrolle '" + Text + "': Knoten nicht vorhanden, Rolle übergangen");
      continue;
    }
    if (Modus == 1) {
      if (KnotBenutzt) KnotBenutzt[C] = KnotBenutzt[A] = KnotBenutzt[B] = 1;
      continue;
    }
    if (Modus != 0) continue;
    int nA = 0, nB = 0;
    for (int m = 1; m <= nStab && Stab_gueltig(m) && (nA == 0 || nB == 0); ++m) {
      const int p = StabKnotLi[m], q = StabKnotRe[m];
      // Returns the far node of a member at the tangent node. Members leading to the centre or the
      // other tangent node are passed over, since they belong to the roller and not to the cable.
      const auto Nachbar = [&](int Ende, int x, int y) {
        if (p == Ende && q != x && q != y) return q;
        if (q == Ende && p != x && p != y) return p;
        return 0;
      };
      if (const int k = Nachbar(A, B, C)) nA = k;
      if (const int k = Nachbar(B, A, C)) nB = k;
    }
    if (!Knoten_gueltig(nA) || !Knoten_gueltig(nB)) {
      Meldung_einmal("Seilrolle '" + Text + "': kein Seilstab an den Tangentenknoten, Rolle übergangen");
      continue;
    }
    // Only x and y enter, so the roller is constructed in the x-y plane and z stays as given.
    const double dxA = xKnot[C] - xKnot[nA], dyA = yKnot[C] - yKnot[nA];
    const double dxB = xKnot[C] - xKnot[nB], dyB = yKnot[C] - yKnot[nB];
    const double LA = std::hypot(dxA, dyA), LB = std::hypot(dxB, dyB);
    // Keeps the arguments of asin below 1 in size and excludes a zero distance. Written as a
    // negation, it also catches values that are not numbers.
    if (!(std::abs(R) < LA) || !(std::abs(R) < LB)) {
      Meldung_einmal("Seilrolle '" + Text +
                     "': Radius nicht kleiner als der Abstand zum Seilknoten, Rolle übergangen");
      continue;
    }
    // The tangent from the cable node deviates by alpha from the direction to the centre. With the
    // cable node at (0, 0), centre (5, 0) and R = 3, A lands at (3.2, -2.4), 4 away from the cable
    // node and at a right angle to the radius.
    double phi = std::atan2(dyA, dxA), alpha = std::asin(R / LA), theta = M_PI - phi + alpha;
    xKnot[A] = xKnot[C] + R * std::sin(theta);
    yKnot[A] = yKnot[C] + R * std::cos(theta);
    phi = std::atan2(dyB, dxB);
    alpha = std::asin(R / LB);
    // B uses the opposite sign of alpha and so lies on the other side: the same numbers give (3.2,
    // 2.4). A negative radius swaps the sides of both nodes.
    theta = phi + alpha;
    xKnot[B] = xKnot[C] - R * std::sin(theta);
    yKnot[B] = yKnot[C] + R * std::cos(theta);
  }
  return 1;
}
