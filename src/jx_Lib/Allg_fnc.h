// General routines of the in-house library: one-based arrays and flag words.
#pragma once
#include <cstdio>

// One-based arrays: a vector of n entries has n+1 elements (0..n), a matrix is a
// table of rows+1 row pointers to rows of cols+1 elements; everything zeroed.
// A failed request of a sane size shows its message and ends the process.
// A size that cannot exist (below -1, byte count overflowing, more than
// Groesse_Grenze elements) is refused with the same message and a null result,
// so sizes that come from an input must be checked with Groesse_zulaessig first.
constexpr long long Groesse_Grenze = 1LL << 31;  // elements of one block

// 1 when a block of (n+1) elements, or rows+1 blocks of cols+1 elements, can be
// requested at all.
int Groesse_zulaessig(long long n);
int Groesse_zulaessig(long long rows, long long cols);

double **Matrix_anlegen(int rows, int cols);
int **IntMatrix_anlegen(int rows, int cols);
double *Vektor_anlegen(int n);
int *IntVektor_anlegen(int n);
double ***Feld3D_anlegen(int a, int b, int c);

void Matrix_freigeben(double **m, int rows);
void IntMatrix_freigeben(int **m, int rows);
void Vektor_freigeben(double *v);
void IntVektor_freigeben(int *v);
void Feld3D_freigeben(double ***f, int a, int b);

void Matrix_nullen(double **m, int rows, int cols);
void IntMatrix_nullen(int **m, int rows, int cols);
void Vektor_nullen(double *v, int n);
void IntVektor_nullen(int *v, int n);

// Flag words: bit n counted from 1 (least significant) to 32; n taken modulo 32.
int Bit_testen(int n, int word);
int Bit_setzen(int n, int *word);  // n > 0 sets, n <= 0 clears bit abs(n)
int Bits_alle_gesetzt(int word, int mask);

// Debug prints; the row numbers go to the protocol file as the old lists did.
void Matrix_drucken(FILE *f, double **m, int rows, int cols, const char *title);
void Matrix7_drucken(FILE *f, const double *tab, int rows, int cols, const char *title);
void Vektor_drucken(FILE *f, const double *v, int n, const char *title);
