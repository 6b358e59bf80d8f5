// State of the analysis: equation system, result columns and job flags. Written by the
// analysis run (numbering, assembly, solver, end forces); read by the result lists,
// the pictures and the dynamics. The draw routine only reads it (and clears the
// one-shot request Bild_neu_rechnen while it prepares a page).
#pragma once
#include <string>
#include <vector>

// ---- Equation system ----
extern int nFrGr;                   // number of degrees of freedom (equations)
extern int nBand;                   // band width: stored entries per row, diagonal included
extern int nZeilenBand;             // rows of the band and of every right-hand side: nFrGr + nBand
extern double **GesStMatrix;        // [1..nZeilenBand][1..nBand] row i: K(i, i..i+nBand-1), diagonal first
extern double **LastVektoren;       // [1..nSpalten][1..nZeilenBand] right-hand sides, after the solution the
                                    // displacements (m, rad) per result column; null without results
extern double **Verschiebungen;     // [1..nSpalten][1..nZeilenBand] displacements kept per column
extern double **LagerVerschiebung;  // [1..nSpalten][1..nFG_Knoten*nKnot] prescribed displacements by DOF, m
extern int *FesselListe;            // [1..nFG_Knoten*nKnot] restrained degrees of freedom, each once
extern int nFessel;                 // entries of FesselListe
extern int nSpalten;                // result columns of the job (0 without results)

// ---- End forces of the case in hand, [1..nStab][1 = start, 2 = end], kN and kNm ----
// Plane frame N, Q, M; grillage torsion, shear, bending; 3D truss N only.
extern double **StabEndN, **StabEndQ, **StabEndM;
extern double **StabEndMx, **StabEndQy, **StabEndMz;  // 3D frame only

// ---- Stored result columns, [item][0..nSpalten]; column 0 is scratch ----
extern double **ErgNLi, **ErgQLi, **ErgMLi, **ErgNRe, **ErgQRe, **ErgMRe;        // [1..nStab]
extern double **ErgMxLi, **ErgMyLi, **ErgMzLi, **ErgMxRe, **ErgMyRe, **ErgMzRe;  // [1..nStab] 3D frame
extern double *StabEps;  // [1..nStab] member characteristic of the second-order iteration
extern double **KnotKraft1, **KnotKraft2, **KnotKraft3;  // [1..nKnot][0..nSpalten] node force sums
extern double **KnotKraft4, **KnotKraft5, **KnotKraft6;  // 3D frame
extern double *LagerKraft1, *LagerKraft2, *LagerKraft3;  // [1..nLager] reactions of the case in hand
extern double *LagerKraft4, *LagerKraft5, *LagerKraft6;  // 3D frame
extern double **ErgLager1, **ErgLager2, **ErgLager3;     // [1..nLager][0..nSpalten]
extern double **ErgLager4, **ErgLager5, **ErgLager6;     // 3D frame
extern double **ErgFeder1, **ErgFeder2, **ErgFeder3;     // [1..nFeder][0..nSpalten]
extern double **ErgFeder4, **ErgFeder5, **ErgFeder6;     // 3D frame
extern double **FederKraft;  // [1..nFeder][1..3, 6 for the 3D frame] spring forces of the case in hand
extern double *ErgSumme1, *ErgSumme2, *ErgSumme3;              // [0..nSpalten] reaction sums per column
extern double SummeReaktion1, SummeReaktion2, SummeReaktion3;  // reaction sums of the case in hand
extern int *SpaltenIndex;  // [0..nSpalten] result column of each load case

// Counts the arrays were allocated with, so the next call frees exactly those.
extern int bAnalyseAngelegt, bAnalyse3D;
extern int nKnotAnalyse, nStabAnalyse, nLagerAnalyse, nFederAnalyse, nSpaltenAnalyse;

// ---- Job state ----
extern int Bild_neu_rechnen;   // 1 after each analysis until the next result sheet is prepared
extern int bEigenJob;          // 1: the result columns are eigenforms of the eigenfrequency job
extern int bKnickJob;          // 1: the result columns are buckling eigenforms
extern int bIterJob;           // 1: second-order columns and member terms (jobs 2, 3, 4)
extern int Knick_Verfahren;    // buckling method: 0 Mises, 1 Jacobi, 2 determinant, 3 deformation control
extern int Knick_gefunden[2];  // [0] number of buckling eigenvalues found, 0 none
extern int nEigen;             // eigenvalues found; second-order job: number of iterations
// [0..EigenWerte_angelegt] buckling load factors (job 4) or eigenfrequencies in Hz (job 5)
// from element 1 on, element 0 their count; null before the first eigen solution.
extern double *EigenWerte;
// Solutions less exact than the printed digits (the solver's refinement could not reach
// them): the cases warned of in this run, and per load case [1..nLaFa] the relative error of
// the displacements reached (0 when exact to the printed digits; not finite when failed).
extern int nLoesung_ungenau;
extern std::vector<double> Loesungsfehler;
// What such a warning adds, in the list and on stderr.
inline const char *const Genauigkeit_Text = ": die gedruckten Werte sind nicht bis zur letzten Stelle genau";
extern int EigenWerte_angelegt;  // elements 1.. the vector was made for, 0 none
// A fresh vector of EigenWerte for n values (at least 1).
void EigenWerte_neu(int n);
extern int nIter;               // iteration or load-step count of the job
extern int IterationAktuell;    // iteration in hand (1 = first order)
extern double OmegaAktuell;     // circular frequency of the member terms, 1/s
extern std::string Fehlertext;  // message text the analysis formats before listing it

// Frees the analysis arrays of the last allocation, then (unless Nur_freigeben is set)
// allocates them for nFrGr, nBand, nZeilenBand, the model counts and the job's column
// count. GesStMatrix is made anew as well. 1 allocated, 0 freed only or refused.
int Ergebnisfelder_anlegen();
// Buckling modes job 4 keeps (methods 0 and 1), in columns 1 .. of the results.
constexpr int Knick_Eigenformen_max = 10;
// Column count of the job in hand (nLaFa + nLaKo, nIter for job 2, 101 for jobs 3..5; job 4
// with methods 0 to 2 only its modes and the two first-order columns).
int Spaltenzahl_bestimmen();
// Frees the band (end of a job); the other arrays stay for lists and pictures.
void GesStMatrix_freigeben();
// An assembly's zeroing of the band: while the object lives, each row is zeroed just before
// its first entry, the rows left when it ends; the rows an assembly adds to are then still
// in the cache, where a pass over the whole band beforehand would have pushed them out.
// With frisch, a band just allocated is zero already and is not written again (for a large
// model that pass alone costs as much as the solution).
class Band_nullen_beim_Eintragen {
 public:
  explicit Band_nullen_beim_Eintragen(bool frisch);
  ~Band_nullen_beim_Eintragen();
  Band_nullen_beim_Eintragen(const Band_nullen_beim_Eintragen &) = delete;
  Band_nullen_beim_Eintragen &operator=(const Band_nullen_beim_Eintragen &) = delete;
};
// Adds v to the band entry of row i, column c (K(i, i + c - 1)). What the sum loses to
// rounding in the columns 1..Bandrest_Spalten (the entries within a node, where the members
// meeting there add up) is kept beside the band: the solve checks its solution against the
// stiffness as summed, not as rounded, which a beam in thousands of elements needs.
constexpr int Bandrest_Spalten = 6;
void Band_eintragen(int i, int c, double v);
// The rounding kept for entry (i, c); 0 when none is kept or the entry was written since
// by other means.
double Bandrest(int i, int c);
// Drops the kept rounding (the band is zeroed or rebuilt).
void Bandreste_leeren();
// While an object lives, assemblies keep no rounding: for bands that are only factored or
// read, never solved against loads (the load levels of the buckling job). The band's
// entries are the same either way.
class Ohne_Bandreste {
 public:
  Ohne_Bandreste();
  ~Ohne_Bandreste();
  Ohne_Bandreste(const Ohne_Bandreste &) = delete;
  Ohne_Bandreste &operator=(const Ohne_Bandreste &) = delete;

 private:
  bool vorher_;
};

// Start values (no results); frees the arrays of the last allocation.
void Rechenstand_zuruecksetzen();
