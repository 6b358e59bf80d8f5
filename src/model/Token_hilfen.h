// Small readers of the shared token buffers for the block parsers: token count,
// values and texts with 0 / empty beyond the count.
#pragma once
#include <algorithm>
#include <cmath>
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
// Value of token k for a number slot: a fraction makes the line faulty, never a number
// cut to another.
inline int Tok_I(int k) {
  const double v = Tok_T(k);
  if (std::isfinite(v) && v != std::trunc(v) && Wertfehler_gelesen.empty())
    Wertfehler_gelesen = "Ganze Zahl erwartet: " + Tok_Text[k];
  return Nr_aus_Wert(v);
}
// Text of token k, empty beyond the count.
inline const std::string &Tok_S(int k) {
  static const std::string leer;
  return k >= 1 && k <= Tok_n() ? Tok_Text[k] : leer;
}
// Magnitude beyond which a stiffness, load, material or spectrum value is a slip of the
// pen, not a structure (as the masses): its results would not fit any list.
constexpr double Eingabewert_max = 1e12;
// Makes the line in hand faulty with its reason (an earlier reason holds); returns 0.
inline int Zeile_abweisen(const std::string &Grund) {
  if (Zeilenfehler.empty()) Zeilenfehler = Grund;
  return 0;
}
// 0 and the line faulty when one of tokens von..bis is a range where the line form wants
// values (a coordinate '4..' would be read as 0); else 1.
inline int Werte_ohne_Bereich(int von, int bis) {
  for (int k = std::max(von, 1); k <= std::min(bis, Tok_n()); ++k)
    if (Tok_Art[k] == 4) return Zeile_abweisen("Bereich an Stelle eines Zahlenwerts: " + Tok_Text[k]);
  return 1;
}
inline bool enthaelt(const std::string &Text, const char *Teil) {
  return Text.find(Teil) != std::string::npos;
}
inline bool beginnt_mit(const std::string &Text, const char *Teil) { return Text.rfind(Teil, 0) == 0; }
