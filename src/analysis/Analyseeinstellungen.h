// Settings of the stability jobs that the option dialogs write and the analysis reads
// (buckling methods, deviation forces, influence-line request). They do not travel in
// the PARA block; they keep their values from one input to the next.
#pragma once

extern int bAbtriebskraefte;        // 1: only the deviation forces from N are taken into account
extern double Fehlerschranke;       // error bound of the eigenvalue methods (dialog value x 1e-6)
extern int maxStufen;               // largest number of load-level passes of the buckling methods
extern int iKnickOption;            // 1: "Durchschlagproblem", normal forces of each level by second order
extern double Lastfaktor_min;       // load-step buckling: first load factor ("Kleinstwert")
extern double Lastfaktor_max;       // last load factor ("Größtwert")
extern double Lastfaktor_d;         // increment ("Inkrement")
extern double Lastfaktor_Zwischen;  // factor from which the fine increment applies ("Zwischenwert")
extern double Lastfaktor_dfein;     // fine increment ("Inkrement (fein)")
extern int Kontroll_Knoten;         // watched node of the deformation control, 0 never set
extern int Kontroll_Richtung;       // its direction: 0 x, 1 y, 2 phi (z in 3D)
extern int alle_Laststufen;         // 1: the deformation control runs on after the jump
extern int Elnie_OK;                // 1: the influence-line dialog closed with OK

// Start values of the program (new run, tests).
void Analyseeinstellungen_zuruecksetzen();
// Options of a new input that no PARA line has set yet (buckling method, error bound,
// deviation forces).
void Analyse_Vorgaben_setzen();
