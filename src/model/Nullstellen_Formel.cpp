// Root of a formula text: the formula interpreter supplies the function values.
#include "model/Nullstellen_Formel.h"

#include "jx_Lib/Nullstellen.h"
#include "jx_Lib/Toolbox.h"
#include "model/Formel.h"

namespace {
// The search in hand.
std::string Suchformel;
int Suchwinkel = 0;
}  // namespace

double Formel_auswerten_x(double x) {
  // x is set at full precision; a text "x=%.7f" would round it to 7 decimals
  // and flatten the difference quotient for small accuracies.
  Variable_setzen("x", x);
  std::string Zeile = Suchformel;
  std::string Ergebnistext;
  double Wert = 0;
  Rechenausdruck_auswerten(Zeile, Suchwinkel, Ergebnistext, Wert);
  return Wert;
}

void Funktionswert_Ableitung(double h, double x, double *f, double *df) {
  *f = Formel_auswerten_x(x);
  *df = (Formel_auswerten_x(x + h) - Formel_auswerten_x(x - h)) / (2 * h);
}

std::optional<double> rtsafe(const std::string &Formel, char Bogenmass, int max_iter, double xacc, double x1,
                             double x2, double * /*frei*/) {
  Suchformel = Formel;
  Suchwinkel = Bogenmass ? 1 : 0;
  const double h = xacc > 0 ? xacc : 1e-6;

  // A faulty formula is reported once here instead of searching on its error values.
  Variable_setzen("x", x1);
  std::string Zeile = Suchformel;
  std::string Ergebnistext;
  double Wert = 0;
  const int Code = Rechenausdruck_auswerten(Zeile, Suchwinkel, Ergebnistext, Wert);
  if (Code != 0) {
    Meldung_zeigen(Meldung_Fehler, "Nullstellensuche",
                   std::string("Fehler im Rechenausdruck: ") + Formel_Fehlertext(Code) + "\n" + Formel);
    return std::nullopt;
  }

  double x = Nullstelle_nicht_gefunden;
  if (!Nullstelle_suchen([h](double t, double &f, double &df) { Funktionswert_Ableitung(h, t, &f, &df); },
                         max_iter, xacc, x1, x2, x))
    return std::nullopt;
  return x;
}
