// Member-load blocks of the load pictures of the 3D frame: a load block built from
// spatial corners, projected, with its outline, arrows and labels.
#pragma once
#include <vector>

#include "drawing/Zeichenflaeche.h"

// Arguments of all three: member m, start and end value q1, q2, start distance a and
// loaded length c [m] (0 a point load; beyond the member its end), layer code e (the
// load's running number on the member; 0, -1, -2 the pieces of a polygonal load), the
// member offsets of the picture (1-based, world units) and the direction code d (1..3
// the x, y, z axis, 4..6 moments about them). 0 when nothing was drawn: a vanishing load,
// a member outside the model, a distributed load on a member seen end-on.
//
// Local axes (GX .. GZZ, ZX .. ZZ with d < 0: a line without head): the block on the
// negative side of local y (|d| 2 or 5) or local z.
int Stablast3D_lokal_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a,
                              double c, int e, std::vector<double> &Versatz, int d);
// Global axes (W1 .. W6, d = -1 .. -6): the block along the global axis of |d|.
int Stablast3D_global_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a,
                               double c, int e, std::vector<double> &Versatz, int d);
// Global axes with the distances on the member's projection normal to the axis (G1 ..
// E6); the base line lies on the member, level along the axis.
int Stablast3D_projiziert_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a,
                                   double c, int e, std::vector<double> &Versatz, int d);
