// Buckling methods of job 4 (eigenvalues by vector iteration or Jacobi with a load-level
// iteration, determinant course, deformation control by second-order load steps), and
// the full matrices over the free degrees of freedom that they and the dynamics use.
#pragma once
#include <string>

// Load factors of the load-step methods and their values (determinant ratio or watched
// displacement), 1-based; element 0: method 2 the step count, method 3 the branch factor
// (Laststufen) and the step count (LaststufenWerte). At least two elements beyond the last
// step hold the first-order line of method 3. Null before the first run.
extern double *Laststufen, *LaststufenWerte;
extern int Laststufen_angelegt, LaststufenWerte_angelegt;  // elements 1.. allocated, 0 none

// Most load steps of the determinant course; finer steps are refused with a message.
constexpr int Laststufen_max = 10000;

// Assembles the stiffness without normal forces and masses and lists the free degrees of
// freedom ascending in FrGrListe[1..n]: neither restrained nor without stiffness (a
// rotation between hinges, a truss node across its bar), whose rows would make the full
// matrix singular. Returns n (nZeitSchritte = n).
int Freiheitsgrade_auflisten();
// Full matrix F[1..n][1..n] over FrGrListe[1..n] from the band K of width b.
void Vollmatrix_bilden(int Schalter, int n, int b, double **K, double **F);
// Full stiffness K and mass matrix M over FrGrListe[1..n]: member masses from the
// frequency terms of the member matrices, node masses on the diagonal.
void Massenmatrix_bilden(int n, double **K, double **M);
// Scales the first two values of every load element from the current factor LastWert1[0]
// to x. 0 when the current factor is 0.
int Lasten_skalieren(double x);
// One second-order load step of load case 1 at factor f with at most m passes; a column
// c > 0 receives the result. 1 solved, 0 when the system failed at this level.
int Laststufe_rechnen(int m, int c, double f);

// Progress text of the load-level iteration of the Mises and Jacobi methods (status pane 3).
std::string Knick_Statustext(bool Jacobi, int Schritt, double eta, double eta_alt, double lambda);
// Widest such text in practice: 100 steps, factors up to 9999.999999. The pane is sized by it.
inline std::string Knick_Statustext_breitester() {
  return Knick_Statustext(true, 100, 9999.999999, 9999.999999, 9999.999999);
}

// The four methods; each leaves bIterJob 0. 1 when the method ran, 0 when it stopped.
int Verzweigungslast_Mises();
int Verzweigungslast_Jacobi();
int Verzweigungslast_Determinante();
int Verzweigungslast_Laststufen();

// Sign and natural logarithm of |det A| by elimination with row pivoting (A destroyed):
// a zero leading entry never stops it, and no product of pivots under- or overflows.
// Returns the sign (0 for a singular matrix).
int Determinante_Logarithmus(double **A, int n, double *LogBetrag);

// Frees the load-step vectors (new run, tests).
void Verzweigungslast_zuruecksetzen();
