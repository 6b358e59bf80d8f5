// Analysis run and job drivers of the plane frame, the grillage and the 3D truss: first
// order with member failure, iterative second order, second order with normal forces from
// listed load cases; the load-case factor list; the job state the lists and pictures read.
#pragma once

extern int bEigenformen;          // 1: the result columns are eigenforms
extern int nLaFaEingabe;          // load cases of the input, saved at the start of the job
extern int nLaFaGrenze;           // highest case a load-case factor list may name
extern int nFaelleGerechnet;      // nLaFa + nLaKo after the job set-up
extern double dEpsMax;            // largest change of the member characteristic in the last pass
extern int iEpsMaxStab;           // its member
extern int LaFaListe_angewendet;  // 1: the load-case factor list is applied for this job
extern int Rechenlauf_Nr;         // finished runs since the program start

// Relative change of the displacements in the last second-order pass above which the
// run warns that the iteration has not settled.
constexpr double ThII_Konvergenzgrenze = 1e-3;

void Einflusslast_ansetzen();
// Job driver of the plane frame, the grillage and the 3D truss. 1 done, 0 refused or stopped.
int System_rechnen();
// One linear solution of all load cases with end forces, reactions and stored columns.
// The number of members that failed in this run (0 without member failure); -1 when the
// solution stopped (mechanism, unknown spring letter).
int thI_rechnen();
// Repeats thI_rechnen while members keep failing: 0 settled, 11 not within 10 runs,
// -1 stopped.
int Stabausfall_iterieren();
// Marks tension-only members under compression and compression-only members under
// tension; returns how many were newly marked.
int Stabausfall_pruefen();
// 1 when any member is tension-only or compression-only; with Flag != 0 all of them fail.
int ZDStaebe_pruefen(int Flag);
// Combines the load cases of the factor list Opt2Text into load case 1 of the load
// elements. 1 done; 0 when the list names no applicable case (the job must stop).
int LaFaListe_auswerten();
// Job 3: normal forces from the listed cases, then all cases by second order. 1 done, 0 stopped.
int thII_rechnen();

// Start values of the job state (tests, new run).
void Systemrechnung_zuruecksetzen();
