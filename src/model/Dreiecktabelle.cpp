// Triangle table: definitions.
#include "model/Dreiecktabelle.h"

// Defines the triangle table and its shared material values; resetting them leaves nDrei as it is.
int nDrei = 0;
std::array<std::array<int, 4>, Dreiecke_max + 1> DreiTab{};
double DreiE = 0.0;
double DreiNue = 0.0;
double DreiDicke = 0.0;

void Dreiecke_zuruecksetzen() {
  for (auto &z : DreiTab) z.fill(0);
  DreiE = DreiNue = DreiDicke = 0.0;
}
