// Imperfections and section-force pairs in the load pictures: member "loads" that are no
// forces on the member, drawn in green (the spatial section markers in red), outside
// the layer offsets of the member loads.
#pragma once
#include "drawing/Zeichenflaeche.h"

// Plane imperfection of member m: mode 1 (VP) the inclined axis, mode 2 (VW) a bow whose
// offset at mid-member is half the arrow spacing; only the sign of the value counts.
// 0 for a value of 0 or a member outside the model.
int Vorverformung_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double Wert, int Modus);
// Spatial imperfection: direction 2, 3 (VY, VZ) a bow in local y or z growing with the
// value; 5, 6 (VYY, VZZ) an inclined axis in local z or y.
int Vorverformung3D_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double Wert, int Richtung);
// Plane section-force pair at Stelle [m] from the start node: kind 1 (SN, ST) two axial
// arrows, 2 (SQ) two transverse arrows, 3 (SM) two moment arcs, about a cut marker.
int Schnittkraftpaar_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double Wert, double Stelle, int Art);
// Spatial section marker: a small red circle and "Sx=" .. "Szz=" with the value.
int Schnittkraftpaar3D_zeichnen(Zeichenflaeche &dc, int Fenster, int m, double Wert, double Stelle,
                                int Richtung);
