// Member-load blocks and node loads of the load pictures of plane frames and grillages:
// a block beside the member with arrows and value labels, node arrows and moment arcs,
// support displacements in green.
#pragma once
#include <vector>

#include "drawing/Zeichenflaeche.h"

// Arguments of the four member routines: member m, start and end value q1, q2, start
// distance a and loaded length c [m] (0 a point load, above 1e98 up to the end node),
// layer code e (the load's running number on the member; 0, -1, -2 the pieces of a
// polygonal load) and the member offsets of the picture (1-based, world units).
//
// Across the member axis (t 1), along it (2), member moments (3), vertical (4) or
// horizontal (5) arrows of the dead weight, the imposed strain (-2) and curvature (-1)
// as a label. 0 for a member outside the model.
int Stablast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c, int e,
                      std::vector<double> &Versatz, int t);
// Vertical loads over the member's horizontal extent (a and c horizontal distances).
int Vertikallast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c,
                          int e, std::vector<double> &Versatz);
// Horizontal loads over the member's vertical extent, on its outer side.
int Horizontallast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c,
                            int e, std::vector<double> &Versatz);
// Wind WV (Richtung 1) and WH (2) of plane frames: one block from q1.
int Windlast_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double q1, double q2, double a, double c, int e,
                      std::vector<double> &Versatz, int Richtung);

// Node force, moment (k 1..3) or support displacement (k 4..6) at node n; a negative k
// draws its component in green. 0 for a node outside the model or a value below 1e-9.
int Knotenlast_zeichnen(Zeichenflaeche &dc, int Fenster, int n, double Wert, std::vector<double> &Versatz,
                        int k);
// Inclined node force of a plane frame at Winkel degrees.
int Schraeglast_zeichnen(Zeichenflaeche &dc, int Fenster, int n, double Wert, double Winkel,
                         std::vector<double> &Versatz);
