// Spatial load and reaction arrows of the load pictures of the 3D truss and the 3D
// frame: support and spring reactions of the case shown, node-load sums and prescribed
// support displacements, each as a labelled arrow along a global axis, projected.
#pragma once
#include <vector>

#include "drawing/Zeichenflaeche.h"
#include "pictures/Lastbilder.h"

// The arrows of the load cases Anteile, each load with its case's factor and summed per
// node and component, with the reactions of the picture's case Lastbild_Fall once results
// exist and mit_Reaktionen is set; only x-min and y-min of the extents shift. Always 1.
int Lagerkraefte_3D_zeichnen(Zeichenflaeche &dc, int Fenster, const std::vector<Lastbild_Anteil> &Anteile,
                             double xmin, double xmax, double ymin, double ymax, bool mit_Reaktionen = true);
// One arrow of size factor 1: Komponente 'x', 'y', 'z' a force along that axis, 'a', 'b',
// 'c' a moment about x, y, z; at the node (x, y, z), projected with the view matrix T and
// shifted by (-xmin, -ymin). Black and green are reactions (from the node's far side),
// other colours loads (towards the node). 0 when nothing was drawn.
int Kraftpfeil3D_zeichnen(Zeichenflaeche &dc, int Fenster, Farbwert Farbe, double Wert, char Komponente,
                          double x, double y, double z, double xmin, double ymin, const double *T);
// The same with size factor s.
int Kraftpfeil3D_ausgeben(Zeichenflaeche &dc, int Fenster, Farbwert Farbe, double Wert, char Komponente,
                          double x, double y, double z, double xmin, double ymin, const double *T, double s);
