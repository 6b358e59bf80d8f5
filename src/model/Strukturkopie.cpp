// Block STRU: copies a part of the structure with a number offset and a translation.
#include "model/Blockparser.h"
#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "model/Token_hilfen.h"

// ka ke dk dx dy [dz] sa se ds; dz only for the spatial types. A source or target
// number outside the tables makes the line faulty (what was copied before stays).
int STRU_lesen() {
  const bool Raum = isRAHM || isFAWE;
  const int n = Tok_n();
  if (n < (Raum ? 9 : 8)) return 0;
  const int ka = Tok_I(1), ke = Tok_I(2), dk = Tok_I(3);
  const double dx = Tok_T(4), dy = Tok_T(5), dz = Raum ? Tok_T(6) : 0.0;
  const int r = Raum ? 7 : 6;
  const int sa = Tok_I(r), se = Tok_I(r + 1), ds = Tok_I(r + 2);
  for (long long i = ka; i <= ke; ++i) {
    const int q = static_cast<int>(i), z = static_cast<int>(i + dk);
    if (!Knoten_gueltig(q) || !Knoten_gueltig(z)) return 0;
    xKnot[z] = xKnot[q] + dx;
    yKnot[z] = yKnot[q] + dy;
    zKnot[z] = zKnot[q] + dz;
    KnotDefiniert[z] = 1;
  }
  for (long long j = sa; j <= se; ++j) {
    const int q = static_cast<int>(j), z = static_cast<int>(j + ds);
    if (!Stab_gueltig(q) || !Stab_gueltig(z)) return 0;
    if (StabKnotLi[q] <= 0 || StabKnotRe[q] <= 0) continue;  // no member to copy
    const int a = StabKnotLi[q] + dk, b = StabKnotRe[q] + dk;
    if (!Knoten_gueltig(a) || !Knoten_gueltig(b)) return 0;
    StabKnotLi[z] = a;
    StabKnotRe[z] = b;
    if (isRAHM) StabWinkelBezug[z] = StabWinkelBezug[q];
  }
  return 1;
}
