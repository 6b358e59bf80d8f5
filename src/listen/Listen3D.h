// The parts of the result lists of spatial frames (member list, support and spring forces
// with their sums, coupling forces, third-order geometry and iteration history) that the
// drivers of the spatial trusses and frames hand over to.
#pragma once
#include <cstdio>

// Member list of a spatial frame: kind 1 the six internal forces, kind 2 the deformations
// in member axes (in job 6 the influence ordinates).
void Stabliste3D_drucken(int Art, FILE *f);
// Support plus spring forces per node of a spatial frame and their sums per column.
void Lagerkraefte3D_drucken(FILE *f);
// Moment sums of the reactions about the origin in column c (a combination by its rule).
void Reaktionssummen_berechnen(int c, double &Mx, double &My, double &Mz);
// Max/min of the node forces of a spatial frame.
void Knotenkraefte3D_MaxMin_drucken(FILE *f);
// The three spring forces of coupling k in column c, in the coupling's axes.
void Koppelendkraefte3D_berechnen(int k, int c, double &F1, double &F2, double &F3);
// Coupling forces of a spatial frame.
void Koppelkraefte3D_drucken(FILE *f);
// How the internal forces of the chosen members developed over the iterations.
void Iterationsverlauf3D_drucken(FILE *f);
