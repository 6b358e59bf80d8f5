// A sample page for the drawing tests: frame with title strip, texts, dimension
// lines, arrows, moment arcs, symbols and a sign-coloured curve.
#pragma once
#include "drawing/Zeichenflaeche.h"

// Sets the sheet texts and draws the page in the print mapping (10 units per mm).
void Musterseite_zeichnen(Zeichenflaeche &dc);
