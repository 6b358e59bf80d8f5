// Dynamic data of the time-step analysis (input block DYNA: Newmark parameters, damping,
// start values, shock table) and the ground-motion records of earthquake and base cases.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Integration step of the last time-step case and its copy for the time displays [s].
extern double dtSchrieb;

// Dense square matrix over the free degrees of freedom, 1-based: (i, j) for 1..n.
class Vollmatrix {
 public:
  Vollmatrix() = default;
  explicit Vollmatrix(int n) : n_(n), w_(static_cast<std::size_t>(n + 1) * (n + 1), 0.0) {}
  int n() const { return n_; }
  double &operator()(int i, int j) { return w_[static_cast<std::size_t>(i) * (n_ + 1) + j]; }
  double operator()(int i, int j) const { return w_[static_cast<std::size_t>(i) * (n_ + 1) + j]; }
  const double *Zeile(int i) const { return &w_[static_cast<std::size_t>(i) * (n_ + 1)]; }

 private:
  int n_ = 0;
  std::vector<double> w_;
};

struct Freiband;

// The entries of a matrix that are not zero, row by row with ascending columns: the
// products of the time steps run over the few entries a stiffness row holds, and the
// matrices of the time-step cases are stored so, never as n x n.
class Duennmatrix {
 public:
  Duennmatrix() = default;
  explicit Duennmatrix(const Vollmatrix &A) { setzen(A); }
  // Teil 0 the whole matrix, -1 the part below the diagonal, +1 the diagonal and above.
  void setzen(const Vollmatrix &A, int Teil = 0);
  // Both triangles of the symmetric F.
  void setzen(const Freiband &F);
  // Built by leeren, Eintrag for every entry (rows and columns ascending; zeros are left
  // out), abschliessen.
  void leeren(int n);
  void Eintrag(int i, int j, double w);
  void abschliessen();
  int n() const { return n_; }
  // Largest |i - j| of an entry.
  int Halbbreite() const;
  // Entry (i, j), 0 where none is stored.
  double operator()(int i, int j) const;
  // y[1..n] = A x[1..n]; allocates nothing.
  void mal(const std::vector<double> &x, std::vector<double> &y) const;
  // Entries of row i: columns Spalte[Anfang[i] .. Anfang[i + 1] - 1] with their values.
  std::vector<std::size_t> Anfang;
  std::vector<int> Spalte;
  std::vector<double> Wert;

 private:
  int n_ = 0;
  int offen_ = 0;  // rows 1..offen_ have their start in Anfang
};

// What the block DYNA gives one case; vectors 0..n over FrGrListe (element 0 unused).
struct Dynamikdaten {
  double zeta = 0.0;  // damping ratio
  double gamma = 0.5, beta = 0.25;
  Duennmatrix C;                       // damping matrix
  std::vector<double> u, v, a;         // start values
  std::vector<double> StossT, StossA;  // shock table rows 1..r; element 0 unused
};

// Reads the lines of block DYNA for n free degrees of freedom (FrGrListe[1..n], node
// numbering KnotFrGr): zeta comes in as the case's damping ratio, K is the stiffness, M the
// mass matrix, omega1 the first circular frequency. The damping is 2 zeta omega1 M, or
// alpha M + beta K (ALBE), or the DMAT entries. Sets dtSchrieb (at most ZeitSchritt,
// T1/128 when none is given) and dtErgebnis. Returns 1, or 0 with the faulty line in
// ListeMeldung when the data cannot be used.
int Dynamikdaten_lesen(const std::vector<std::string> &Zeilen, int n, double zeta, const Duennmatrix &K,
                       const Duennmatrix &M, double omega1, Dynamikdaten &D);

// Points of one record file at most: beyond it the file is no record the user wrote.
constexpr std::size_t Erdbebenpunkte_max = 1000000;

// Ground-motion record: T[1..nRec] times [s], A[1..nRec] values times the line factor;
// T[0] = A[0] = 0. A name of 3 characters or fewer takes the built-in sample record.
// Returns 1, or 0 with the reason in ListeMeldung (missing file; a folder, pipe or device,
// refused unread; no points; a faulty line, named by file and line number: longer than
// the line limit, a value that is text, nan or inf, too many points).
int Erdbebendatei_lesen(const std::string &Name, std::vector<double> &T, std::vector<double> &A);
// The 106 points of the sample record into T[0..105], A[0..105] (A in m/s²).
void Beispielbeben_setzen(std::vector<double> &T, std::vector<double> &A);

// Linear interpolation of a record or table at t over rows 1..nRec (intervals shorter
// than 1e-9 skipped); 0 outside the record. *innen tells whether t lay inside.
double Verlauf_interpolieren(const std::vector<double> &T, const std::vector<double> &A, double t,
                             bool *innen = nullptr);

void Dynamikdaten_zuruecksetzen();
