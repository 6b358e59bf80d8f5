// Block KNOT: the node line forms of the plane types and the plane blocks of the
// spatial types.
#pragma once
#include <string>
#include <vector>

extern int KnotEbeneModus;    // open plane block: 0 none, 1 x = const, 2 y = const, 3 z = const
extern double KnotEbeneWert;  // constant coordinate of the open plane block, m

int KNOT_lesen();
// Intersection of the circles r1 about (x1, y1) and r2 about (x2, y2); P1 lies left of
// the direction from centre 1 to centre 2. false when they do not meet.
bool Kreise_schneiden(double x1, double y1, double x2, double y2, double r1, double r2, double &P1x,
                      double &P1y, double &P2x, double &P2y);
// Continuous beam from the tokens in hand: spans T1..Tn along x, members "Feld".
int Feldkette_erzeugen();
// Resets the plane block and the roller lines (new input, tests).
void Knotenparser_zuruecksetzen();
