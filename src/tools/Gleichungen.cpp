// Equation tool: one input line solved by one of four methods.
#include "tools/Gleichungen.h"

#include <cmath>
#include <utility>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Nullstellen.h"
#include "model/Formel.h"
#include "model/Nullstellen_Formel.h"
#include "model/Zerleger.h"

namespace {
// The interpreter's result text without its line end.
std::string auswerten(const std::string &Text, int Bogenmass) {
  std::string Zeile = Text, Ergebnis;
  double Wert = 0;
  Rechenausdruck_auswerten(Zeile, Bogenmass, Ergebnis, Wert);
  while (!Ergebnis.empty() && (Ergebnis.back() == '\n' || Ergebnis.back() == '\r')) Ergebnis.pop_back();
  return Ergebnis;
}

// The coefficients of a polynomial, separated by blanks or commas, into w (w[0] the count);
// the reason when one is no number.
std::string Beiwerte_lesen(const std::string &Eingabe, Tok_Werte &w) {
  Tok_Texte t;
  Zeile_zerlegen_einfach(Eingabe, ", \t\r\n", w, t);
  if (!Zeilenfehler.empty()) return Zeilenfehler;
  for (int i = 1; i <= int(w[0]); ++i) {
    w[i] = Token_auswerten(t[i]);
    if (!Zeilenfehler.empty()) return Zeilenfehler;
    if (!Wertfehler_zuletzt().empty() || !std::isfinite(w[i]))
      return "Der Beiwert '" + t[i] + "' ist keine Zahl" +
             (Wertfehler_zuletzt().empty() ? std::string(".") : ": " + Wertfehler_zuletzt());
  }
  return {};
}
}  // namespace

std::string Gleichung_loesen(int Art, const std::string &Eingabe, int Bogenmass, const std::string &a_Text,
                             const std::string &b_Text) {
  switch (Art) {
    case Gleichung_Ausdruck: {
      // Split at ";" only, so that "2 * 3" stays one expression; each part is evaluated once, so an
      // assignment counts once.
      Tok_Werte w{};
      Tok_Texte t;
      Zeile_zerlegen_einfach(Eingabe, ";\n", w, t);
      if (!Zeilenfehler.empty()) return Zeilenfehler;
      std::string Ergebnis;
      for (int i = 1; i <= int(w[0]); ++i) Ergebnis = auswerten(t[i], Bogenmass);
      return Ergebnis;
    }
    case Gleichung_Nullstelle: {
      const auto x =
          rtsafe(Eingabe, Bogenmass == 1, 100, 1e-6, Zahlwert_lesen(a_Text), Zahlwert_lesen(b_Text), nullptr);
      return x ? Text_formatiert("x = %f", *x) : "keine Lösung";
    }
    case Gleichung_quadratisch: {
      // The coefficients as the label asks for them, separated by blanks or commas.
      Tok_Werte w{};
      if (const std::string Grund = Beiwerte_lesen(Eingabe, w); !Grund.empty()) return Grund;
      if (w[0] != 3) return "Geben Sie die drei Beiwerte a  b  c ein (mit Leerzeichen oder Komma getrennt).";
      return auswerten(Text_formatiert("qgl(%.17g,%.17g,%.17g)", w[1], w[2], w[3]), Bogenmass);
    }
    case Gleichung_kubisch: {
      Tok_Werte w{};
      if (const std::string Grund = Beiwerte_lesen(Eingabe, w); !Grund.empty()) return Grund;
      if (w[0] != 4)
        return "Geben Sie die vier Beiwerte a  b  c  d ein (mit Leerzeichen oder Komma getrennt).";
      // Without the cubic term the equation is the quadratic b*x²+c*x+d.
      if (w[1] == 0) return auswerten(Text_formatiert("qgl(%.17g,%.17g,%.17g)", w[2], w[3], w[4]), 0);
      double x1, x2, x3, y2, y3;
      if (Kubische_Gleichung_loesen(w[1], w[2], w[3], w[4], &x1, &x2, &x3, &y2, &y3) == 3 && x2 < x3)
        std::swap(x2, x3);  // three real roots from the largest down
      // No "-0.0000" for a zero imaginary part.
      if (y2 == 0) y2 = 0;
      if (y3 == 0) y3 = 0;
      return Text_formatiert("x1=%7.4f,   x2=%7.4f,   x3=%7.4f,   y2im=%7.4f,   y3im=%7.4f ", x1, x2, x3, y2,
                             y3);
    }
    default:
      return {};
  }
}
