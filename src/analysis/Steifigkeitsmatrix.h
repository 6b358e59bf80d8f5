// Member stiffness and assembly of the plane frame, grillage and 3D truss: member in
// hand, element matrix pipeline (local matrix, releases, rotation, skew supports,
// addition into the band), plane triangles, the member-load terms of a load case and the
// right-hand sides of all cases.
#pragma once
#include "analysis/Stabelement.h"

// Local element matrix of member m into Elementmatrix_2D.
void Stabsteifigkeit_aufstellen(int m);
// Condenses the released slots of the code out of Elementmatrix_2D; 1 when done.
int Gelenke_einbauen(int m, int Code);
// Rotates Elementmatrix_2D of a plane-frame or grillage member to global axes, then
// applies skew supports. Returns 1.
int Stabmatrix_drehen(int m);
// Constant-strain triangle of row t into Elementmatrix_2D (slots u1 v1 u2 v2 u3 v3).
void Dreieck_Steifigkeit(int t);
void Dreieck_addieren(int t);
// Assembles the whole band. Returns 1.
int Steifigkeitsmatrix_aufstellen();
// Member-load terms of load case i into LastVektoren[i], fixed-end forces into the
// end-force arrays.
void Stablasten_einbauen(int i);
// Turns Elementkraefte of member m from member to global axes.
void Lastvektor_drehen(int m);
// Right-hand sides and prescribed displacements of all nLaFa cases (every structure type);
// stores each case's fixed-end forces into its result column.
void Up_ReSei();
// Right-hand sides of all cases, then the band solve (Bandsystem_loesen, same return).
int Gleichungssystem_loesen();
