// Third order: the deformation of a member relative to its chord in the current position,
// with the rigid translation and rotation of the chord removed, and the end forces and
// internal node forces it gives.
#pragma once

// End deformation of plane-frame member m for the total displacements U (global degrees of
// freedom, U[0] unused) from the undeformed nodes x0Knot, y0Knot: d[1..6] = (u, w, phi) at
// end A, then at end B, in the axes of the deformed chord; u_A = w_A = w_B = 0, u_B the
// lengthening. L the deformed chord length, cs and sn its direction. 0 without length.
int Sehnenverformung_2D(int m, const double *U, double d[7], double &L, double &cs, double &sn);
// The same for a 3D-frame member: d[1..12] = (ux, uy, uz, rx, ry, rz) at end A, then at
// end B, in the axes of the deformed member (left in Drehmatrix_3D). 0 when the axes fail.
int Sehnenverformung_3D(int m, const double *U, double d[13], double &L);

// End forces of every member (plane frame or 3D frame) from the deformation relative to its
// chord for the total displacements U, on the current geometry and normal forces, added to
// the fixed-end forces stored in result column c. With Korrektur, adds for every member
// T^T K (d - T U_e), the member's internal forces less the part K_band U already counts,
// in global degrees of freedom.
void Sehnenkraefte_berechnen(const double *U, int c, double *Korrektur);
