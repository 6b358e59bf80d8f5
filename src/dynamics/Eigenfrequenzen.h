// Eigenfrequencies and mode shapes of the structure with its masses (generalised Jacobi
// or vector iteration), and the equivalent static loads of a response spectrum.
#pragma once
#include <vector>

extern int Eigenfrequenz_Verfahren;  // 0 smallest eigenfrequency by vector iteration, 1 Jacobi
extern int nEigenfrequenzen;         // modes asked for by the Jacobi method, 0 not chosen yet

// Count and method the eigenfrequency options open with, for a run without the dialog:
// 3 modes, the Jacobi method.
void Eigenfrequenz_Vorgaben_ergaenzen();

// The nEigen lowest modes of K x = lambda M x over the free degrees of freedom (from the
// eigen service: Jacobi on small systems, Lanczos on large ones) into the result columns
// (LastVektoren), their frequencies in Hz into EigenWerte; with Spektrum_Ersatzlasten the
// equivalent forces per mode into Verschiebungen and load cases "e1", "e2" ... into the
// protocol. Returns 1 when found (Knick_gefunden[0]); a failure is shown.
int Eigenfrequenzen_Jacobi();
// The smallest eigenfrequency and its mode into column 1. Result in Knick_gefunden[0]; a
// failure is shown.
int Eigenfrequenz_Mises();

// Name of the direction of ground motion and spectrum loads: "x (global)", for the
// grillage "w (vertikal)".
const char *Bodenbewegung_Richtung();
// Direction of the excitation of the spectrum loads and of ground motion: the influence
// vector iota[1..n] over FrGrListe, 1 at the translation of every free node in global x
// (vertical w for the grillage), 0 elsewhere. Returns the direction's name.
const char *Einflussvektor_bilden(int n, double *iota);
// The inertia of the structure moved rigidly by a unit ground acceleration: Mr[1..n] over
// FrGrListe = rows of M r, r the unit translation of every node in that direction, the
// restrained ones included, so that the mass a member couples from a support to a free node
// is in it. Over all degrees of freedom 1..nFrGr into alle when given. GesStMatrix holds K
// afterwards.
void Starrkoerpermasse_bilden(int n, double *Mr, std::vector<double> *alle = nullptr);

// Start values (new run, tests).
void Eigenfrequenzen_zuruecksetzen();
