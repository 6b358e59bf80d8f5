// Stress checks of member points: which section routine checks a member's section, the
// forces on the section axes, tapered sections, the extremes over the force sets of a
// spatial point, and the check line of spatial lists. Plane concrete members go on to
// the reinforced-concrete design.
#pragma once
#include <cstdio>

#include "design/Spannungspunkte.h"

// One point of a plane frame or grillage (Typ 2: grillage, the value N is the torsional
// moment). Werte[1..9] and the design factor are set for the point, Text emptied.
// Returns the material's kind letter after a stress check, the flag word of the concrete
// design, and 0 when the point was refused or not checked. Forces kN, kNm; x m.
int Querschnitt_nachweisen(FILE *f, int m, int Typ, double x, double N, double V, double e, double f2,
                           double M, double Werte[10], double *Hebelarmfaktor, char *Text);
// Stress check of one plane point: kind letter, or 0 when not checked.
char Spannungen_nachweisen(int m, double x, double N, double V, double M, double Mt, Nachweiswerte &W,
                           Nachweisstellen &P);
// One point of a spatial member over the force sets R[1..12] (N, Vy, Vz, Mt, My, Mz in
// columns 1..6; only row 1 when R[0][1] != 0). Stab and StabP keep the member's extremes.
// Prints the point's check line when Druck is set. 1, or 0 for a material not checked.
int Querschnitt3D_nachweisen(FILE *f, int Druck, int m, double x, const double (*R)[7], Nachweiswerte &Stab,
                             Nachweisstellen &StabP);
// One force set of a spatial point into the running extremes: kind letter or 0.
char Spannungen3D_nachweisen(int m, double x, int erste, const Schnittkraefte6 &F, Nachweiswerte &Lauf,
                             Nachweisstellen &LaufP);
// Check heading and value line of a spatial point or member (m 0: no member). Sets
// StabBemessen[m] when the utilisation is exceeded. Returns 1.
int Spannungsnachweis_drucken(FILE *f, char Art, int m, const Nachweiswerte &W, const Nachweisstellen &P);
// Section of a tapered (VD) member at x: its kind code, 0 when the ends cannot be found
// or differ in kind; the dimensions 1..6 go into Masse[1..6] (the section table stays
// untouched). Masse may be null.
double Querschnitt_interpolieren(int m, double x, double Masse[7] = nullptr);
// The message that a plate takes no torsion, once per run.
void Torsion_PL_melden();

// Refused member and message flags back to their start (new input, tests).
void Stabnachweis_zuruecksetzen();
