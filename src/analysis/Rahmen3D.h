// Stiffness method of the 3D frame: six degrees of freedom per node (ux, uy, uz, rx, ry,
// rz in global axes), members from two plane power-series members, member axes, releases,
// rigid end offsets, springs and couplings, member end forces, reactions and the job driver.
#pragma once
#include <string>

// Element in hand: rows and columns 1..6 end A, 7..12 end B, each ux uy uz rx ry rz.
extern double Elementmatrix_3D[13][13];  // [1..12][1..12]
extern double Drehmatrix_3D[4][4];       // [1..3][1..3]: rows local x, y, z in global components
extern int ElementFrGr_3D[13];           // [1..12] global degree of freedom of each slot, 0 none

// Member axes of member m into Drehmatrix_3D. 0 when an end node is missing, the member has
// no length or its reference point lies on the member axis (the matrix is left unchanged).
int Drehmatrix_Stab(int m);
// Axes of the part of member m that carries its member loads into Drehmatrix_3D: the member
// axes turned onto the chord of the elastic part where end offsets tilt it. 0 as above.
int Drehmatrix_Stablasten(int m);
// Axes of coupling k (direction vector and angle of its values) into Drehmatrix_3D; 0 for a
// direction of length 0.
int Drehmatrix_Koppel(int k);
// Turns v between member (or coupling) axes and global axes: Richtung != 0 global to member
// axes (r = R v), 0 member to global (r = R^T v). a > 0 sets up the axes of member a (of
// coupling a when Koppel is set); a <= 0 reuses the axes in hand. Returns the result of the
// set-up (1 when a <= 0).
int Vektor_transformieren(int a, int Richtung, int Koppel, const double v[3], double r[3]);
// The six degree-of-freedom numbers of node n (0 for a node without degrees of freedom).
void Knoten_FrGr_3D(int n, int FrGr[6]);

// Local 12 x 12 matrix of member m with releases and rigid end offsets into Elementmatrix_3D.
void Stabsteifigkeit_3D(int m);
// Rigid end offsets: the arm of an end is (e1, e2, e3) in member axes from the node to the end
// of the elastic part, which runs straight between the two arms' ends (its chord).
// The offset matrix T of member m (u at the member ends = T u at the nodes, member axes); 0
// without offsets.
int Exzentrizitaetsmatrix_3D(int m, double T[13][13]);
// S = T turned into the axes of the chord: the elastic part's end displacements from the
// node displacements in member axes. 0 without offsets.
int Versatzmatrix_3D(int m, double S[13][13]);
// Length of the elastic part of member m whose nodes lie L apart (L without offsets).
double Stablaenge_elastisch_3D(int m, double L);
// 0 when the offsets along the axis leave no elastic length (Text says so); 1 otherwise, with
// a note in Text where e4, e5 did not fit the arm and were taken from it.
int Versatz_pruefen_3D(int m, std::string &Text);
// Rotates Elementmatrix_3D of member m > 0, or of coupling -k, into global axes.
void Elementmatrix_drehen_3D(int a);
// ElementFrGr_3D and KnotLiAktuell, KnotReAktuell of member m > 0 or coupling -k.
void Element_FrGr_3D(int a);
// Adds the upper triangle of Elementmatrix_3D into GesStMatrix.
void Element_addieren_3D();
// 12 x 12 spring matrix of coupling k (kind 1 translations, otherwise rotations).
void Federmatrix_3D(int k, int Art);

// Assembles GesStMatrix. Returns 1.
int Steifigkeitsmatrix_aufstellen_3D();
// Right-hand sides and prescribed displacements of all nLaFa cases; fixed-end forces into
// each case's result column.
void Lastvektor_aufstellen_3D();
// Member loads of case i into its right-hand side and into the end-force arrays.
void Stablasten_einbauen_3D(int i);
// End forces of all members from solution row r and the fixed-end forces of column c.
void Stabendkraefte_berechnen_3D(int r, int c);
// Local 12 x 12 matrix of member m without the rigid end offsets into Elementmatrix_3D.
void Stabmatrix_lokal_3D(int m);
// Subtracts the local forces f[1..12] = K u of member m from its end-force arrays (end A)
// and adds them at end B.
void Endkraefte_3D(int m, const double f[13]);
// Node forces, spring forces, reactions and sums of case c; 0 for an unknown spring type
// (the message is shown and the command must stop).
int Auflagerkraefte_berechnen_3D(int c);
// End forces, reactions and stored columns of every load case. 0 when a case stopped.
int Ergebnisse_berechnen_3D();

// Job driver of the 3D frame for job_Berechnung. 1 done, 0 refused or stopped.
int System_rechnen_3D();
