// The lowest eigenpairs of K phi = lambda B phi over the free degrees of freedom
// FrGrListe[1..n]: B the mass matrix (eigenfrequencies, modal cases, spectrum loads) or the
// loss of stiffness under the normal forces of a load level (buckling). Small systems go by
// the generalised Jacobi method or the vector iteration on full matrices; larger ones by
// Lanczos iteration (Spectra) on L^-1 B L^-T, K = L L^T from the band factors, so that the
// work grows with the band and no n x n matrix is formed.
#pragma once
#include <cstddef>
#include <vector>

// A symmetric matrix over FrGrListe[1..n] by the entries of its upper triangle that are not
// zero, row by row with ascending columns: a frame row holds a dozen of a band's hundreds.
struct Freiband {
  int n = 0;
  int b = 0;                       // band width: largest j - i + 1 of an entry
  std::vector<std::size_t> Zeile;  // [1..n+1]: first entry of row i
  std::vector<int> Spalte;         // column j >= i of each entry
  std::vector<double> Wert;
  // Built by leeren, Eintrag for every entry (rows and columns ascending), abschliessen.
  void leeren(int n_);
  void Eintrag(int i, int j, double w);
  void abschliessen();
  // Entry (i, j) of the full matrix.
  double operator()(int i, int j) const;
  // q = F v, vectors 1..n.
  void mal(const double *v, double *q) const;
  // The full matrix into A[1..n][1..n], zero elsewhere.
  void voll(double **A) const;

 private:
  int offen_ = 0;  // rows 1..offen_ have their start in Zeile
};

// The factors U^T D U of a stiffness over FrGrListe[1..n], in the layout of the band solver.
struct Bandfaktor {
  int n = 0, b = 0;
  double **z = nullptr;
  Bandfaktor() = default;
  ~Bandfaktor();
  Bandfaktor(const Bandfaktor &) = delete;
  Bandfaktor &operator=(const Bandfaktor &) = delete;
  // Made anew with n rows of width b, zero; false (message shown) when memory is refused.
  bool neu(int n_, int b_);
};

// The assembled band GesStMatrix over FrGrListe[1..n] into F.
void Freiband_aus_Gesamtband(int n, Freiband &F);
// C = A - B, plus d[1..n] on the diagonal when given.
void Freiband_Differenz(const Freiband &A, const Freiband &B, Freiband &C, const double *d = nullptr);
// Stiffness without normal forces K and mass matrix M over FrGrListe[1..n]: member masses
// from the frequency terms of the member matrices, node masses on the diagonal. The band
// GesStMatrix holds K afterwards.
void Massenbaender_bilden(int n, Freiband &K, Freiband &M);
// y = M x over all degrees of freedom 1..nFrGr, the restrained ones included (x, y
// [1..nFrGr]), M formed as by Massenbaender_bilden. GesStMatrix holds K afterwards.
void Massenmatrix_mal_gesamt(const double *x, double *y);

// Up to this many free degrees of freedom the full-matrix methods answer; above, the
// Lanczos iteration. Tests move it to take one road or the other.
extern int Eigenpaare_voll_bis;
constexpr int Eigenpaare_voll_bis_Vorgabe = 30;
// 1 when the last solution took the Lanczos road, 0 the full-matrix one.
extern int Eigenpaare_Lanczos_zuletzt;
void Eigenpaare_zuruecksetzen();

// What a solution left.
constexpr int Eigenpaare_gefunden = 1;      // lambda[1] valid
constexpr int Eigenpaare_keine = 0;         // no valid pair (no mass, no compression, ...)
constexpr int Eigenpaare_abgebrochen = -1;  // stopped with its message: mechanism, Esc, memory

struct Eigenpaare {
  std::vector<double> lambda;            // [1..m] ascending; Eigenwert_ungueltig where none
  std::vector<std::vector<double>> phi;  // [1..m][1..n], largest component +1
  bool Lanczos = false;                  // the road that answered
  // Lanczos road: the start of the next solution of a like system (the sum of the wanted
  // vectors found), so that a repeated solution converges in a few steps; empty: random.
  std::vector<double> Start;
  // Lanczos road: residual bound of a converged pair relative to its value. A caller that
  // refines the pairs itself may take them coarser.
  double Restgrenze = 1e-10;
  // Lanczos road: above 0, the solution may end as soon as the lowest value is met (to the
  // residual bound) and lies farther than this from 1 (relative): the caller then reads
  // lambda[1] only.
  double Abbruch_ausser = 0;
  bool abgebrochen = false;  // it did
};

// A mode phi[1..] scaled so that its component of largest magnitude is +1, as the
// full-matrix methods leave their vectors.
void Groesste_Komponente_eins(std::vector<double> &phi);

// The m lowest pairs of K phi = lambda B phi (m within 1..n; the vector iteration gives
// 1). Was names the computation in a memory refusal. A mechanism in K stops with the
// message of the band solver ("Zu geringe Steifigkeit: ..."); Esc stops the iteration.
// Zerlegung, when given, keeps the factors of K for further calls with the same K: it is
// factored when empty and used as it stands otherwise.
int Eigenpaare_berechnen(const Freiband &K, const Freiband &B, int m, bool Vektoriteration, int maxSchritte,
                         const char *Was, Eigenpaare &E, Bandfaktor *Zerlegung = nullptr);
