// "WIE sel... r" lines of the member blocks: members take a value of another member.
#pragma once

#include "model/Auswahl.h"
#include "model/Stabtabelle.h"
#include "model/Token_hilfen.h"

// Every member k of the selections in tokens 2..n-1 (ranges cut to nStab), in order,
// gets kopieren(k, q) with q = r for r > 0 and q = k + r for r < 0, r the last token.
// 0 when the line has fewer than 3 tokens, r is 0, or k or q lies outside the table.
template <class F>
int Kopierzeile_lesen(F kopieren) {
  const int n = Tok_n(), r = Tok_I(n);
  if (n < 3 || r == 0) return 0;
  for (int t = 2; t <= n - 1; ++t) {
    const bool gut = Auswahl_gehen(
        Tok_S(t),
        [&](int k) {
          const int q = r < 0 ? k + r : r;
          if (!Stab_gueltig(k) || !Stab_gueltig(q)) return false;
          kopieren(k, q);
          return true;
        },
        nStab);
    if (!gut) return 0;
  }
  return 1;
}
