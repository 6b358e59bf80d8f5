// Band solver of the stiffness method: prescribed displacements, skew supports and
// restraints, elimination of the symmetric band for all cases in one sweep, back
// substitution; band product and the band text dump.
#pragma once
#include <functional>

// Band layout: row i holds K(i, i), K(i, i+1), ..., K(i, i+b-1) in columns 1..b (diagonal
// first); K(i, j) for j < i is K(j, i). Right-hand sides R[m][1..n], one row per case.

// Answer to a diagonal without stiffness (row, pivot, sum of |R| of the row over the cases):
// true locks the degree of freedom (pivot 1, displacement 0), false stops the elimination.
using Schwachstellen_Regel = std::function<bool(int Zeile, double Pivot, double Lastsumme)>;
// Progress of the elimination, called now and then with the row reached.
using Fortschritt_Anzeige = std::function<void(int Zeile)>;

// A diagonal counts as without stiffness when it falls to Pivot_Grenze or below, or to
// Pivot_Grenze_relativ times its value before the elimination (rounding of a mechanism).
constexpr double Pivot_Grenze = 1e-9;
constexpr double Pivot_Grenze_relativ = 1e-12;

// Factors K = U^T D U in place (column 1 gets D, columns 2..b the entries of the unit upper
// factor U) and reduces R[1..nR] forward (R := D^-1 U^-T R) in the same sweep. Blocked, with
// the inner loops on contiguous rows. Entries of rows above n are neither read nor written.
// Returns 0 when done, else the row at which Regel stopped it.
int Band_vorwaerts(double **K, int n, int b, double **R, int nR, const Schwachstellen_Regel &Regel = {},
                   const Fortschritt_Anzeige &Anzeige = {});
// Factors K = U^T D U in place as Band_vorwaerts does, without right-hand sides, taking
// pivots of either sign (the stiffness beyond a buckling load is indefinite). Returns the
// sign of det K (0 when a pivot is zero or not finite: singular, stopped there), the
// natural logarithm of |det K| in *LogBetrag, and in *Negativ the number of negative pivots,
// by Sylvester's law of inertia the number of eigenvalues of K below zero.
int Band_Determinante(double **K, int n, int b, double *LogBetrag, int *Negativ = nullptr);
// Forward reduction R := D^-1 U^-T R with the factors that Band_vorwaerts left in K, for
// further right-hand sides of the same system.
void Band_vorwaerts_einsetzen(double **K, int n, int b, double **R, int nR);
// Back substitution R := U^-1 R after Band_vorwaerts.
void Band_rueckwaerts(double **K, int n, int b, double **R, int nR);
// Instruction set of the two loops: -1 the best the processor has (start value), 0 plain
// x86-64 (plain loops elsewhere and with TRAMINO_PORTABLE), 1 AVX2 with FMA, 2 AVX-512; never
// above what the processor has. Returns the set used.
int Band_Befehlssatz_waehlen(int Stufe);

// The solve refines the cases with the factors in hand (residual in long double) and bounds
// the error of each refined case from its residual and an estimate of |K^-1|. Where that
// bound, relative to the largest displacement, lies above this one (well below the printed
// digits), the case is reported as ill-conditioned in the message list; the protocol holds
// the achieved residual ||f - K u|| / ||f|| and the bound of every case.
constexpr double Fehler_Grenze = 1e-6;
// A case is refined when its relative residual after the elimination lies above this bound.
constexpr double Rest_Grenze = 1e-9;

// Solves all nLaFa cases with the right-hand sides and prescribed displacements as set up
// (Up_ReSei): LastVektoren rows 1..nLaFa become the displacements (global axes).
// Returns 0 when solved; 1 when a degree of freedom without stiffness carries load (a
// mechanism or an unstable system): the message names node and direction, the job must stop
// and LastVektoren holds zeros, never values that are not finite. Every case is checked
// against the system as solved and refined where its residual shows lost digits. A row
// that loses its stiffness only in the elimination in double (a system too stiff for its
// digits, not a mechanism), or a refinement that does not converge, is solved again in long
// double; the notices say so.
int Bandsystem_loesen();
// While an object lives, a system without equilibrium is reported in the message list and
// the protocol only, without a message box: the stability methods probe such levels.
class Loesung_still {
 public:
  Loesung_still();
  ~Loesung_still();
  Loesung_still(const Loesung_still &) = delete;
  Loesung_still &operator=(const Loesung_still &) = delete;

 private:
  int vorher_;
};
// Turns the right-hand sides of skew-supported nodes into the support axes (Richtung > 0)
// or the displacements back into global axes (Richtung < 0).
void Schieflager_drehen(int Richtung);
// Restraints into the band and the right-hand sides (diagonal 1, row, column and load 0).
int Fesselungen_einbauen();
// q[j] = sum over i = 1..n of K(i, j) v[i] with |i - j| + 1 <= b (full symmetric product).
int Bandmatrix_mal_Vektor(int n, int b, double **K, const double *v, double *q);
// K u of one case (the displacements in LastVektoren[LaFa]) into Kraft[1..nFrGr].
void Knotenkraefte_aus_Band(int LaFa, double *Kraft);

// Band text dump "GesStMatrix.txt" in the work folder. Above GesStMatrix_Grenze stored
// values it is skipped with a protocol line. Returns 1 written, 0 skipped or failed.
constexpr long long GesStMatrix_Grenze = 500000;
int GesStMatrix_schreiben(int);
// A new band (freed and made anew per calculation run): the band of its first pass goes to
// the protocol and to "GesStMatrix.txt"; the passes of an iteration do not repeat it.
void Bandprotokoll_neu();
// While an object lives the band dump is not written (the correction passes of a load step
// would rewrite it many times over).
class GesStMatrix_ohne_Abzug {
 public:
  GesStMatrix_ohne_Abzug();
  ~GesStMatrix_ohne_Abzug();
  GesStMatrix_ohne_Abzug(const GesStMatrix_ohne_Abzug &) = delete;
  GesStMatrix_ohne_Abzug &operator=(const GesStMatrix_ohne_Abzug &) = delete;
};

// Node number and direction label ("Fx", "Fy", "M ", "Mx", ...) of degree of freedom i;
// node 0 when no numbered node owns it.
int Freiheitsgrad_Knoten(int i, char Richtung[3]);
