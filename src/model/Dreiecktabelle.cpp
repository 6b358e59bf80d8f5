// Material of the plane-stress triangles: definitions.
#include "model/Dreiecktabelle.h"

double DreiE = 0.0;
double DreiNue = 0.0;
double DreiDicke = 0.0;

void Dreiecke_zuruecksetzen() { DreiE = DreiNue = DreiDicke = 0.0; }
