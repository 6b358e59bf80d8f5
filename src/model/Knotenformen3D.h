// Spatial node forms of block KNOT (3D truss, 3D frame): coordinates, relative and
// range forms, repeats, shifts and rotations in space, coordinate functions, auxiliary
// points, and the cone, profile-outline and grid-line generators.
#pragma once

constexpr int Hilfsknoten_max = 20;  // auxiliary points 0..20
// Auxiliary points of the HK lines [0..20], m; a member axis reference -h points to h.
extern double HilfsknotenX[Hilfsknoten_max + 1], HilfsknotenY[Hilfsknoten_max + 1],
    HilfsknotenZ[Hilfsknoten_max + 1];

// The current KNOT line in space: 1 accepted, 0 faulty (what it placed before the fault stays).
int KNOT3D_lesen();
// Cone mesh of height and base radius R with its tip at node Spitze: node
// Spitze + (i - 1) * Anzahl + j is node j of radial line i. Returns the last node placed,
// 0 when a node would lie outside the node table (the nodes placed so far stay).
int Kreisnetz_Knoten_erzeugen(double R, int Anzahl, int Linien, int Spitze);
// Auxiliary points back to zero (new input, tests).
void Hilfsknoten_zuruecksetzen();
