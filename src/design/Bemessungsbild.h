// The design picture of a reinforced-concrete section: one row of five small pictures
// (section with bars, strains, stresses, inner forces, outer forces).
#pragma once

#include "drawing/Zeichenflaeche.h"

struct StbQuerschnitt;

// Draws the result of the design that ran just before (record and engine section) into
// W x H drawing units with margin c (40 in the tool, 100 in the strain-plane viewer).
// The device maps 0.1 mm per unit, y up. Always 1; Pixel_pro_mm and Text_Faktor are
// restored.
int Bemessungsbild_zeichnen(Zeichenflaeche &dc, const StbQuerschnitt &Q, int W, int H, int c);
