// Dense linear systems, inverses, determinants and products on one-based arrays
// (small and medium systems beside the band solver).
#pragma once
#include <cstdio>

// 2 x 2 system by Cramer's rule: 0 (x untouched) when abs(det) < tol, else 1.
int GlSystem2(double tol, double a11, double a12, double a21, double a22, double b1, double b2, double *x1,
              double *x2);

// 3 x 3 system A x = b by Cramer's rule (A used [1..3][1..3]): 0 (x untouched)
// when abs(det) < 1e-20, with the determinant and the rows written to Bericht
// when a stream is given; else 1.
int GlSystem3(FILE *Bericht, double **A, const double *b, double *x);
// The same for a matrix in a fixed 4 x 4 block, row 0 and column 0 unused.
int GlSystem3_Feld(FILE *Bericht, const double A[4][4], const double *b, double *x);

// Determinant of the 3 x 3 part (rule of Sarrus).
double Determinante3(double **A);
double Determinante3_Feld(const double A[4][4]);

// Determinant by successive reduction without pivoting; A is overwritten. With
// Skalieren set, A is first divided by its largest (signed) diagonal element and
// det is that of the scaled matrix (n >= 3 only). Returns 1, or 0 with det = 0
// when n <= 0 or a leading element falls below 1e-9 in magnitude.
int Determinante_berechnen(double **A, int n, int Skalieren, double *det);

// Elimination with pivot search by column; rows stay in place. A holds the
// reduced rows and the multipliers, b the reduced right-hand side. Afterwards
// Reihenfolge[c] is the pivot row of column c and *Defekte the number of
// columns whose pivot was at most abs(tol). Returns *Defekte.
int GlSystem_zerlegen(double **A, double *b, int n, double tol, int *Reihenfolge, int *Defekte);
// Back substitution after GlSystem_zerlegen. Returns 1, or 0 when a pivot is
// exactly 0 (that unknown is set to 0 instead of dividing by zero).
int GlSystem_rueckwaerts(double **A, const double *b, int n, const int *Reihenfolge, double *x);
// Reduces a further right-hand side b as GlSystem_zerlegen did; tol must be the
// one given to GlSystem_zerlegen.
void GlSystem_vorwaerts(double **A, double *b, int n, const int *Reihenfolge, double tol = 1e-9);

// Inverse by exchange steps with pivot search along the pivot row. A singular
// matrix (pivot below 1e-10) is reported ("Fehler Matrix ist singulär !"),
// A is left as it was, and the result is 0; else A holds the inverse and 1.
int Matrix_invertieren(int n, double **A);
// Copies A[1..n][1..n] into B and inverts B; the result of the inversion.
int Matrix_invertieren_Kopie(int n, double **A, double **B);

// y = A x; for n < 0 y = A^T x of size abs(n).
void Matrix_mal_Vektor(int n, double **A, const double *x, double *y);
// y = x^T A, y(i) = sum over j of x(j) A(j, i).
void Vektor_mal_Matrix(int n, const double *x, double **A, double *y);
// C = A B; for n < 0 C = A^T B of size abs(n); n = 0 does nothing.
void Matrix_mal_Matrix(int n, double **A, double **B, double **C);
// C (m x p) = A (m x k) B (k x p).
void Matrixprodukt_allgemein(int m, int k, int p, double **A, double **B, double **C);
// C(i, j) = d(i) A(i, j).
void Diagonal_mal_Matrix(int n, const double *d, double **A, double **C);
void Matrix_kopieren(int Zeilen, int Spalten, double **von, double **nach);

// Determinant of the three rows (a1 a2 a3), (b1 b2 b3), (c1 c2 c3), also
// written to *aus when given.
double Spatprodukt_berechnen(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                             double c2, double c3, double *aus);
