// Member generators of block STAB: cone mesh, lattice towers R4 and RR, profile mesh IR.
#include "model/Stabgeneratoren.h"

#include <algorithm>
#include <string>

#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

namespace {

// The one write path of the generators: member and node numbers outside their tables
// make the line faulty.
bool Stab_setzen(long long m, long long a, long long b, const char *Text = nullptr) {
  // The numbers arrive as long long and are compared before the casts, so a counter that has run
  // past int is refused, not wrapped. Node 0 is refused here, and a null Text keeps the member's
  // present text.
  if (m < 1 || m > nStab || !Stab_gueltig(static_cast<int>(m))) return false;
  if (a < 1 || b < 1 || a > nKnot || b > nKnot) return false;
  const int i = static_cast<int>(m);
  StabKnotLi[i] = static_cast<int>(a);
  StabKnotRe[i] = static_cast<int>(b);
  if (Text) StabText[i] = Text;
  return true;
}

}  // namespace

int Kreisnetz_Staebe_erzeugen(int Anzahl, int Linien, int Erster, int Spitze) {
  if (Anzahl < 1 || Linien < 1) return 0;
  long long m = Erster;
  const auto Knoten = [&](int i, int j) { return Spitze + static_cast<long long>(i - 1) * Anzahl + j; };
  for (int i = 1; i <= Linien; ++i) {
    if (!Stab_setzen(m++, Spitze, Knoten(i, 1))) return 0;
    for (int j = 1; j < Anzahl; ++j)
      if (!Stab_setzen(m++, Knoten(i, j), Knoten(i, j + 1))) return 0;
  }
  for (int j = 1; j <= Anzahl; ++j)
    for (int i = 1; i <= Linien; ++i)
      if (!Stab_setzen(m++, Knoten(i, j), Knoten(i == Linien ? 1 : i + 1, j))) return 0;
  return static_cast<int>(m - 1);
}

// Member numbers start at 1, so a written mesh returns a positive number and 0 can only mean a
// refusal.
int Kegelstaebe_lesen() { return Kreisnetz_Staebe_erzeugen(Tok_I(2), Tok_I(3), Tok_I(4), Tok_I(5)) > 0; }

// Writes a bottom diagonal m0, then 12 members per storey (4 ring, 4 posts, 4 diagonals), and a
// closing ring. With m0 = 1 and q = 2, the storeys take 2..13 and 14..25, the top ring 26..29, and
// the top diagonal 30. A refusal midway leaves the members already written.
int R4_lesen() {
  const int n = Tok_n();
  if (n < 8) return 0;
  long long c[6];
  for (int i = 1; i <= 4; ++i) c[i] = Tok_I(1 + i);
  // The repeated first corner lets c[i + 1] close the ring at i = 4.
  c[5] = c[1];
  const long long d = Tok_I(6);
  const int m0 = Tok_I(7), q = Tok_I(8), Typ = n > 8 ? Tok_I(9) : 0;
  // Only types 2 and -2 read sigma. It is flipped before its first use, so type 2 starts with
  // diagonals rising from c[i] and type -2 with falling ones, and both alternate by storey.
  int sigma = n > 8 ? (Typ > 0 ? -1 : Typ < 0 ? 1 : 0) : 1;
  if (m0 > nStab || m0 < 1 || q < 0) return 0;
  if (!Stab_setzen(m0, c[1], c[3])) return 0;
  long long m = m0 + 1;
  for (int s = 1; s <= q + 1; ++s) {
    for (int i = 1; i <= 4; ++i)
      if (!Stab_setzen(m++, c[i], c[i + 1])) return 0;
    // The last pass writes only the ring that closes the top, because no storey stands above it.
    if (s > q) break;
    for (int i = 1; i <= 4; ++i)
      if (!Stab_setzen(m++, c[i], c[i] + d)) return 0;
    sigma = -sigma;
    for (int i = 1; i <= 4; ++i) {
      bool gut;
      if (Typ == 3) {
        // The pattern of the same diagonal one storey lower, raised into this storey.
        const long long u = m - 12;
        // The range test on u must come first, since the node arrays are read at u. In the first
        // storey u runs from m0 - 3 to m0, so an m0 below 4 is refused there.
        gut = u >= 1 && u <= nStab && Stab_setzen(m, StabKnotLi[u] + d, StabKnotRe[u] + d);
      } else if (Typ == 2 || Typ == -2) {
        gut = sigma < 1 ? Stab_setzen(m, c[i] + d, c[i + 1]) : Stab_setzen(m, c[i], c[i + 1] + d);
      } else if (Typ == -1) {
        gut = Stab_setzen(m, c[i] + d, c[i + 1]);
      } else {
        gut = Stab_setzen(m, c[i], c[i + 1] + d);
      }
      if (!gut) return 0;
      ++m;
    }
    for (int i = 1; i <= 5; ++i) c[i] += d;
  }
  // The top diagonal is optional: a table that ends with the top ring is accepted, but then the
  // section and material defaults below are skipped too.
  if (m <= nStab) {
    if (!Stab_setzen(m, c[1], c[3])) return 0;
    // Members without section or material take those of the member one storey lower.
    for (long long k = m0 + 13; k < m; ++k) {
      // A value of -12 points 12 members back, so the first one, m0 + 13, refers to m0 + 1. The
      // members m0 + 1 to m0 + 12 have no storey below and are left as they are.
      if (StabQuer[k] < 1) StabQuer[k] = -12;
      if (StabMaterial[k] < 1) StabMaterial[k] = -12;
    }
    if (StabQuer[m] < 1) StabQuer[m] = StabQuer[m0];
    if (StabMaterial[m] < 1) StabMaterial[m] = StabMaterial[m0];
  }
  return 1;
}

int RR_lesen() {
  if (Tok_n() < 8) return 0;
  long long c[6];
  for (int i = 1; i <= 4; ++i) c[i] = Tok_I(1 + i);
  const long long d = Tok_I(6), m0 = Tok_I(7), q = Tok_I(8);
  // One storey takes 24 members, so m0 = 1 and q = 2 need 48. Checking the whole demand first
  // refuses an oversized line before any member changes.
  if (q < 0 || m0 < 1 || m0 - 1 + 24 * q > nStab) return 0;
  if (*std::max_element(c + 1, c + 5) + d * q > nKnot) return 0;
  long long m = m0;
  for (long long s = 1; s <= q; ++s) {
    c[5] = c[1];
    // Once gut is false, the && chain skips every further write and m++, and the line is refused
    // at the end of the storey.
    bool gut = true;
    for (int i = 1; i <= 4; ++i) gut = gut && Stab_setzen(m++, c[i], c[i] + d, "GU");
    for (int i = 1; i <= 4; ++i) gut = gut && Stab_setzen(m++, c[i] + d, c[i + 1], "#S");
    for (int i = 1; i <= 4; ++i) gut = gut && Stab_setzen(m++, c[i], c[i + 1] + d, "#S");
    for (int i = 1; i <= 4; ++i) gut = gut && Stab_setzen(m++, c[i], c[i + 1], "PU");
    // This upper ring joins the same nodes as the next storey's lower ring, so an inner level
    // carries both sets as separate members.
    for (int i = 1; i <= 4; ++i) gut = gut && Stab_setzen(m++, c[i] + d, c[i + 1] + d, "PO");
    gut = gut && Stab_setzen(m++, c[1], c[3], "#B") && Stab_setzen(m++, c[2], c[4], "#B");
    gut = gut && Stab_setzen(m++, c[1] + d, c[3] + d, "#D") && Stab_setzen(m++, c[2] + d, c[4] + d, "#D");
    if (!gut) return 0;
    for (int i = 1; i <= 4; ++i) c[i] += d;
  }
  return 1;
}

int IR_lesen() {
  if (Tok_n() < 4) return 0;
  const long long k0 = Tok_I(2), m0 = Tok_I(3), q = Tok_I(4);
  // Each step takes 136 members: 18 lengthwise, 41 in each of two rings and 36 in the skin. The q
  // steps need q + 1 rings of 18 nodes, so q = 2 asks for 272 members and 54 nodes.
  if (q < 0 || m0 < 1 || k0 < 1 || m0 - 1 + 136 * q > nStab || k0 - 1 + 18 * (q + 1) > nKnot) return 0;
  // Plate members of one ring, as pairs of ring positions 1..18.
  static const int Platten[7][2] = {{2, 17}, {3, 6}, {17, 6}, {16, 7}, {15, 12}, {8, 11}, {15, 8}};
  // Two successive pairs cross one four-sided field: {18, 2} and {1, 17} cross the field 18, 1, 2,
  // 17. The order fixes the member numbers.
  static const int Diagonalen[16][2] = {{18, 2}, {1, 17},  {2, 6},  {3, 17}, {6, 4},   {3, 5},
                                        {17, 7}, {6, 16},  {16, 8}, {15, 7}, {14, 12}, {13, 15},
                                        {12, 8}, {15, 11}, {8, 10}, {9, 11}};
  long long m = m0;
  for (long long s = 0; s < q; ++s) {
    const auto r = [&](int i) { return k0 + 18 * s + (i - 1) % 18; };  // ring position i (19 = 1)
    bool gut = true;
    for (int i = 1; i <= 18; ++i) gut = gut && Stab_setzen(m++, r(i), r(i) + 18, "GU");
    for (int Hoehe : {0, 18}) {
      const char *P = Hoehe ? "DO" : "PU";
      for (int i = 1; i <= 18; ++i) gut = gut && Stab_setzen(m++, r(i) + Hoehe, r(i + 1) + Hoehe, P);
      for (const auto &p : Platten) gut = gut && Stab_setzen(m++, r(p[0]) + Hoehe, r(p[1]) + Hoehe, P);
      for (const auto &p : Diagonalen)
        gut = gut && Stab_setzen(m++, r(p[0]) + Hoehe, r(p[1]) + Hoehe, Hoehe ? "DO" : "DU");
    }
    for (int i = 1; i <= 18; ++i) gut = gut && Stab_setzen(m++, r(i), r(i + 1) + 18, "DS");
    for (int i = 1; i <= 18; ++i) gut = gut && Stab_setzen(m++, r(i) + 18, r(i + 1), "DS");
    if (!gut) return 0;
  }
  return 1;
}
