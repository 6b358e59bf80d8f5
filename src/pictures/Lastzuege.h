// Load trains in the load pictures: wheel loads (PE, P2), piecewise distributed loads
// (PV, PB) and horizontal ones along y (PH), placed on the members under them.
#pragma once
#include <vector>

#include "drawing/Zeichenflaeche.h"
#include "pictures/Lastzeilen.h"

// Each takes the prepared line and the member offsets of the picture; a line whose load
// count claims more pairs than it holds draws nothing. 1 always.
int Lastzug_zeichnen(Zeichenflaeche &dc, int Fenster, const Lastbildzeile &z, std::vector<double> &Versatz);
int Lastzug_vertikal_zeichnen(Zeichenflaeche &dc, int Fenster, const Lastbildzeile &z,
                              std::vector<double> &Versatz);
int Lastzug_horizontal_zeichnen(Zeichenflaeche &dc, int Fenster, const Lastbildzeile &z,
                                std::vector<double> &Versatz);
// One horizontal block on the vertical base line x from y0 over Laenge. 0 for no load.
int Lastzugpfeil_zeichnen(Zeichenflaeche &dc, int Fenster, double q1, double q2, double x, double y0,
                          double Laenge);
