// Solvers of the general eigenvalue problem A x = lambda B x on full symmetric 1-based
// matrices: the generalised Jacobi method (all eigenvalues and vectors) and the vector
// iteration on A^-1 B (the smallest eigenvalue). Used by the buckling methods, the
// eigenfrequencies and the dynamics.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// Convergence bound of both solvers, whatever the caller passes.
constexpr double Eigen_Toleranz = 1e-12;
// Marker of an eigenvalue that is not valid (not positive, or B not positive on its diagonal).
constexpr double Eigenwert_ungueltig = 1e20;

// 1 when the last solution converged within its sweeps or iterations; 0 when it stopped at
// the limit (its estimate is returned, and "keine Konvergenz" is in the message list).
extern int Eigenloesung_konvergiert;

// Generalised Jacobi: A (n x n, destroyed), B (n x n, destroyed), lambda[1..n] ascending,
// X[1..n][1..n] the eigenvectors in columns, each scaled to a largest component of 1.
// A negative order -n zeroes the rows of the restrained degrees of freedom (FesselListe)
// in X. Returns 1 when lambda[1] is valid, else 0. Invalid eigenvalues are
// Eigenwert_ungueltig and sort last. With negative_behalten, eigenvalues of an
// indefinite A stay as they are (only those of a B not positive on its diagonal are
// invalid), and the result is 1 when the solution converged.
int Eigenwerte_Jacobi(int n, double Toleranz, int maxSweeps, double **A, double **B, double *lambda,
                      double **X, bool negative_behalten = false);

// Vector iteration on A^-1 B for the smallest eigenvalue: A is overwritten by its Cholesky
// factor, B by A^-1 B; x is a work vector, y receives the eigenvector (largest component 1),
// lambda[1] the eigenvalue. Returns 1 on success, 0 when A is not positive definite
// ("Matrix A ist singulär" in Meldungen). The start vector is the same on every call.
int Eigenwert_Mises(int n, double Toleranz, int maxIter, double **A, double **B, double *x, double *y,
                    double *lambda, int Test, FILE *Protokoll, std::vector<std::string> &Meldungen);

// 1 when Anzahl full n x n matrices fit into memory; otherwise 0 and an error message
// naming the size (Was names the computation).
int Vollmatrizen_zulaessig(int n, int Anzahl, const char *Was);
