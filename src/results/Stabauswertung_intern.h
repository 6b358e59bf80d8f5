// Internals the member evaluation of plane and spatial members share.
#pragma once

// Rows of solved displacements the evaluation reads: the iteration history under second
// order (and buckling by method 3), else the load columns.
double **Verschiebungsquelle();

// Displacement k of node n in row r of the source; 0 for a node without freedoms.
double Knotenverschiebung(double **Quelle, int r, int n, int k);

// Second-order normal force StabNII[m] the member solution reads for column c, and the load
// column it is to take (second order iterates on the loads of column 1). Dritte_Ordnung is
// the third-order mode of the plane frame (bTHIII), 0 for spatial members.
int Normalkraft_II_setzen(int m, int c, int Dritte_Ordnung);

// Max = the largest |Matrix[k][c]| over the points 1..n, at least Max.
void Betragsmaximum(double &Max, double **Matrix, int n, int c);

// The bedding values of member m taken into the picture maxima.
void Bettungsmaxima(int m);
