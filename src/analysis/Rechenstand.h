// State of the analysis that the pictures read: equation count, the displacement
// vectors per result column, and the eigenvalue and buckling flags of the last run.
// Written by the analysis run; the draw routine only reads it (and clears the
// one-shot request Bild_neu_rechnen while it prepares a page).
#pragma once

extern int nFrGr;              // number of degrees of freedom (equations)
extern double **LastVektoren;  // [1..nSpalten][0..nFrGr] displacements per result column, null without results
extern int nSpalten;           // result columns LastVektoren holds (0 without results)
extern int Bild_neu_rechnen;   // 1 after each analysis until the next result sheet is prepared
extern int bEigenJob;          // 1: the result columns are eigenforms of the eigenfrequency job
extern int bKnickJob;          // 1: the result columns are buckling eigenforms
extern int Knick_Verfahren;    // buckling method: 0 Mises, 1 Jacobi, 2 determinant, 3 deformation control
extern int Knick_gefunden[2];  // [0] number of buckling eigenvalues found, 0 none
extern int nEigen;             // eigenvalues found; second-order job: number of iterations

// Start values (no results).
void Rechenstand_zuruecksetzen();
