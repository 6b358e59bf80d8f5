// Material of the plane-stress triangles (one for all rows of the triangle table of
// model/Lager.h). No input block fills them yet, so nDrei stays 0.
#pragma once
#include "model/Lager.h"

extern double DreiE;      // modulus of elasticity, kN/m²
extern double DreiNue;    // Poisson's ratio
extern double DreiDicke;  // thickness, m

// Zero material values.
void Dreiecke_zuruecksetzen();
