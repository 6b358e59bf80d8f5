// Small readers of the shared token buffers for the block parsers: token count,
// values and texts with 0 / empty beyond the count.
#pragma once
#include <string>

#include "model/Modellfelder.h"
#include "model/Zerleger.h"

inline int Tok_n() {
  const int n = Nr_aus_Wert(Tok_Wert[0]);
  return n < 0 ? 0 : n > Tok_Anzahl_max ? Tok_Anzahl_max : n;
}
// Value of token k, 0 beyond the count. A token that gives no number makes the line
// faulty with its reason.
inline double Tok_T(int k) {
  if (k < 1 || k > Tok_n()) return 0.0;
  if (!Tok_Wertfehler[k].empty() && Wertfehler_gelesen.empty()) Wertfehler_gelesen = Tok_Wertfehler[k];
  return Tok_Wert[k];
}
// Value of token k without that check, for estimates that read every token.
inline double Tok_T_roh(int k) { return k >= 1 && k <= Tok_n() ? Tok_Wert[k] : 0.0; }
// Value of token k cut toward zero.
inline int Tok_I(int k) { return Nr_aus_Wert(Tok_T(k)); }
// Text of token k, empty beyond the count.
inline const std::string &Tok_S(int k) {
  static const std::string leer;
  return k >= 1 && k <= Tok_n() ? Tok_Text[k] : leer;
}
inline bool enthaelt(const std::string &Text, const char *Teil) {
  return Text.find(Teil) != std::string::npos;
}
inline bool beginnt_mit(const std::string &Text, const char *Teil) { return Text.rfind(Teil, 0) == 0; }
