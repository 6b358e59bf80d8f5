// The x-y diagram: one curve scaled into a box on the sheet, with axes through its first
// point, captions, optional value labels, markers and reference lines, and a grey frame.
#pragma once
#include <string>
#include <vector>

#include "drawing/Zeichenflaeche.h"

// Box and returned scales of one diagram, in sheet millimetres; x0, y0 from the origin of
// picture window 1.
struct XY_Kasten {
  double x0 = 0, y0 = 0, Breite = 100, Hoehe = 50;
};

// Draws points 0..n of x and y into window Fenster (set to the box). With Beschriften the
// marker and format codes of every point are read (Marken, Formate). n is cut to the
// shortest array that is read. Returns the scales in mm per unit; a range of zero width
// is drawn as a unit range around its value. Leaves the window, the picture font
// ("Courier New") and the text colour set.
void XY_Diagramm_zeichnen(Zeichenflaeche &dc, int Fenster, Farbwert Farbe, int n,
                          const std::vector<double> &x, const std::vector<double> &y,
                          const std::string &x_Text, const std::string &y_Text,
                          const std::vector<int> &Marken, const std::vector<int> &Formate, int Beschriften,
                          const XY_Kasten &Kasten, double &x_Massstab, double &y_Massstab);
