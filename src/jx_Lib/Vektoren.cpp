// Random directions of the three-component vector.
#include "jx_Lib/Vektoren.h"

#include "jx_Lib/Zufall.h"

namespace {
// Maps each draw of the shared generator, 0..32767, onto -1..1, so every direction advances the
// sequence by three numbers: x, y, then z.
double Zufallskomponente() { return Zufallszahl() / 32767.0 * 2 - 1; }
}  // namespace

Vektor3 Zufallsrichtung() {
  const double x = Zufallskomponente();
  const double y = Zufallskomponente();
  const double z = Zufallskomponente();
  return {x, y, z};
}

Vektor3 Zufallsrichtung_normiert() { return normiert(Zufallsrichtung()); }
