// Dense linear systems, inverses, determinants and products on one-based arrays.
#include "jx_Lib/Matrizen.h"

#include <cmath>
#include <utility>
#include <vector>

#include "jx_Lib/Toolbox.h"

// All inputs come by value, so x1 and x2 may point at the variables that supplied them. tol is an
// absolute bound on the determinant, so it has to suit the magnitude of the coefficients.
int GlSystem2(double tol, double a11, double a12, double a21, double a22, double b1, double b2, double *x1,
              double *x2) {
  const double det = a11 * a22 - a12 * a21;
  if (std::fabs(det) < tol) return 0;
  *x1 = (b1 * a22 - a12 * b2) / det;
  *x2 = (a11 * b2 - b1 * a21) / det;
  return 1;
}

namespace {

double Sarrus(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
              double a33) {
  return a11 * a22 * a33 + a12 * a23 * a31 + a13 * a21 * a32 - a13 * a22 * a31 - a11 * a23 * a32 -
         a12 * a21 * a33;
}

// Cramer's rule on a 3 x 3 table W[1..3][1..3] (index 0 unused).
int Cramer3(FILE *Bericht, double W[4][4], const double *b, double *x) {
  // Reads W anew at each call, so the same lambda gives the main determinant and, after a column
  // exchange, each numerator.
  const auto det3 = [&W] {
    return Sarrus(W[1][1], W[1][2], W[1][3], W[2][1], W[2][2], W[2][3], W[3][1], W[3][2], W[3][3]);
  };
  const double det = det3();
  if (std::fabs(det) < 1e-20) {
    if (Bericht) {
      std::fprintf(Bericht, "--> Determinante in GlSystem3=%lf zu klein\n", det);
      for (int i = 1; i <= 3; ++i) std::fprintf(Bericht, "%lf %lf %lf\n", W[i][1], W[i][2], W[i][3]);
    }
    return 0;
  }
  // The solution is collected here first, because b is read again in every pass; x may therefore
  // be the same array as b.
  double Loesung[4] = {};
  for (int s = 1; s <= 3; ++s) {
    // Column s is replaced by b for its numerator and then put back, since the next pass needs the
    // original column again.
    double Spalte[4];
    for (int i = 1; i <= 3; ++i) {
      Spalte[i] = W[i][s];
      W[i][s] = b[i];
    }
    Loesung[s] = det3() / det;
    for (int i = 1; i <= 3; ++i) W[i][s] = Spalte[i];
  }
  for (int s = 1; s <= 3; ++s) x[s] = Loesung[s];
  return 1;
}

}  // namespace

// Cramer3 exchanges columns in its table, so it gets a copy and A stays unchanged.
int GlSystem3(FILE *Bericht, double **A, const double *b, double *x) {
  double W[4][4] = {};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) W[i][j] = A[i][j];
  return Cramer3(Bericht, W, b, x);
}

int GlSystem3_Feld(FILE *Bericht, const double A[4][4], const double *b, double *x) {
  double W[4][4] = {};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) W[i][j] = A[i][j];
  return Cramer3(Bericht, W, b, x);
}

double Determinante3(double **A) {
  return Sarrus(A[1][1], A[1][2], A[1][3], A[2][1], A[2][2], A[2][3], A[3][1], A[3][2], A[3][3]);
}

double Determinante3_Feld(const double A[4][4]) {
  return Sarrus(A[1][1], A[1][2], A[1][3], A[2][1], A[2][2], A[2][3], A[3][1], A[3][2], A[3][3]);
}

int Determinante_berechnen(double **A, int n, int Skalieren, double *det) {
  *det = 0;
  if (n <= 0) return 0;
  if (n == 1) {
    *det = A[1][1];
    return 1;
  }
  if (n == 2) {
    *det = A[1][1] * A[2][2] - A[2][1] * A[1][2];
    return 1;
  }
  // Every row is divided by groesst, so det comes out as the original determinant divided by
  // groesst to the power n: with n = 3 and groesst = 2, one eighth of it.
  if (Skalieren) {
    double groesst = A[1][1];
    for (int i = 2; i <= n; ++i)
      if (A[i][i] > groesst) groesst = A[i][i];
    // A zero diagonal maximum would turn the whole matrix into inf/NaN.
    if (groesst != 0)
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) A[i][j] /= groesst;
  }
  double Faktor = 1;
  int m = n;
  // Each pass takes the leading element out as a factor, clears column 1 and leaves a matrix one
  // smaller, until 2 x 2 remains. Rows (2 1 0), (1 3 1), (0 1 4): Faktor = 2, the rest is (2.5 1),
  // (1 4), so det = (10 - 1) * 2 = 18.
  for (int Schritt = 1; Schritt <= n - 2; ++Schritt) {
    const double p = A[1][1];
    if (std::fabs(p) < 1e-9) return 0;
    Faktor *= p;
    for (int j = 1; j <= m; ++j) A[1][j] /= p;
    for (int i = 2; i <= m; ++i) {
      // Kept aside because the pass j = 1 overwrites A[i][1] while the rest of the row still needs
      // it.
      const double a = A[i][1];
      for (int j = 1; j <= m; ++j) A[i][j] -= a * A[1][j];
    }
    // Moves the remainder up and left; ascending order reads each element before it is
    // overwritten. With j = 1 it writes column 0, so the rows must have an element 0.
    for (int i = 2; i <= m; ++i)
      for (int j = 1; j <= m; ++j) A[i - 1][j - 1] = A[i][j];
    --m;
  }
  *det = (A[1][1] * A[2][2] - A[2][1] * A[1][2]) * Faktor;
  return 1;
}

int GlSystem_zerlegen(double **A, double *b, int n, double tol, int *Reihenfolge, int *Defekte) {
  std::vector<double> p(n > 0 ? n + 1 : 1, 0.0);
  // One array holds both the pivot order and the used marks: an entry j stays negative while row j
  // is free. For n = 3 all start at -4; pivot row 2 in column 1 gives Reihenfolge[1] = -2 (row 1
  // still free) and Reihenfolge[2] = 0 (row 2 used).
  for (int i = 1; i <= n; ++i) Reihenfolge[i] = -(n + 1);
  // Starts at -1 because column 1 has no predecessor and passes through the branch that counts a
  // defect, which brings the count to 0.
  int defekt = -1;
  double gross = -1;
  const double T = std::fabs(tol);
  int r = 0;  // pivot row of the column before
  for (int c = 1; c <= n; ++c) {
    int neu = 0;
    // The elimination lags one column: column c - 1 is cleared only now, if its pivot was usable,
    // and the same sweep finds the pivot of column c.
    if (gross > T) {
      gross = -1;
      for (int j = 1; j <= n; ++j) {
        if (Reihenfolge[j] >= 0) continue;
        const double f = A[j][c - 1] / p[r];
        // The multiplier takes the place of the cleared element; GlSystem_vorwaerts reads it there
        // for further right-hand sides.
        A[j][c - 1] = f;
        for (int k = c; k <= n; ++k) A[j][k] -= f * A[r][k];
        b[j] -= f * b[r];
        if (std::fabs(A[j][c]) > gross) {
          gross = std::fabs(A[j][c]);
          neu = j;
        }
      }
    } else {
      // Counts the unusable pivot of column c - 1, whose elements stay as they are; only the
      // search in column c is done.
      ++defekt;
      gross = -1;
      for (int j = 1; j <= n; ++j) {
        if (Reihenfolge[j] >= 0) continue;
        if (std::fabs(A[j][c]) > gross) {
          gross = std::fabs(A[j][c]);
          neu = j;
        }
      }
    }
    if (neu == 0)  // only NaN left: take the first free row rather than row 0
      for (int j = n; j >= 1; --j)
        if (Reihenfolge[j] < 0) neu = j;
    r = neu;
    p[r] = A[r][c];
    // Adding r records the pivot row, adding n + 1 marks row r as used. Once both additions have
    // reached an entry, its start value has cancelled out and the plain row number remains.
    Reihenfolge[c] += r;
    Reihenfolge[r] += n + 1;
  }
  // The loop judges each pivot one column later, so the last one is judged here.
  if (gross <= T) ++defekt;
  if (n <= 0) defekt = 0;
  *Defekte = defekt;
  return defekt;
}

// Rows were never moved, so the row of unknown c is looked up in Reihenfolge. x must not share
// storage with b, whose entries are still read by row number after x[c] is written.
int GlSystem_rueckwaerts(double **A, const double *b, int n, const int *Reihenfolge, double *x) {
  int gut = 1;
  for (int c = n; c >= 1; --c) {
    const int r = Reihenfolge[c];
    double s = b[r];
    for (int j = c + 1; j <= n; ++j) s -= x[j] * A[r][j];
    if (A[r][c] == 0) {
      x[c] = 0;
      gut = 0;
    } else {
      x[c] = s / A[r][c];
    }
  }
  return gut;
}

// Meant for a b that has not been reduced yet; the one passed to GlSystem_zerlegen already is.
void GlSystem_vorwaerts(double **A, double *b, int n, const int *Reihenfolge, double tol) {
  const double T = std::fabs(tol);
  for (int c = 2; c <= n; ++c) {
    const int r = Reihenfolge[c - 1];
    // Column c-1 was eliminated only when its pivot was usable.
    if (!(std::fabs(A[r][c - 1]) > T)) continue;
    for (int k = c; k <= n; ++k) {
      // Rows at positions c and later were still free when column c - 1 was cleared, so just these
      // hold multipliers in it.
      const int j = Reihenfolge[k];
      b[j] -= A[j][c - 1] * b[r];
    }
  }
}

int Matrix_invertieren(int n, double **A) {
  if (n < 0) return 0;
  // Work on a copy so that A stays intact when the matrix turns out singular.
  std::vector<double> W(static_cast<size_t>(n + 1) * (n + 1), 0.0);
  const auto a = [&W, n](int i, int j) -> double & { return W[static_cast<size_t>(i) * (n + 1) + j]; };
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) a(i, j) = A[i][j];
  std::vector<double> w1(n + 1), w2(n + 1);
  std::vector<int> ix(n + 1);
  for (int i = 1; i <= n; ++i) ix[i] = i;

  for (int k = 1; k <= n; ++k) {
    int q = k;
    double v = a(k, k);
    for (int j = k + 1; j <= n; ++j)
      if (std::fabs(v) < std::fabs(a(k, j))) {
        q = j;
        v = a(k, j);
      }
    // Written as a negated >= so that a NaN pivot also ends here.
    if (!(std::fabs(v) >= 1e-10)) {
      Meldung_zeigen(Meldung_Fatal, "Fehler Matrix ist singulär !", "Programm beenden?");
      return 0;
    }
    v = 1 / v;
    // Exchanges columns k and q while scaling the pivot row and saving the old pivot column in w1.
    // As q is never below k, a(k, q) has received its exchanged value at i = k before its own turn
    // for scaling.
    for (int i = 1; i <= n; ++i) {
      w1[i] = a(i, q);
      a(i, q) = a(i, k);
      a(i, k) = -w1[i] * v;
      a(k, i) = a(k, i) * v;
      w2[i] = a(k, i);
    }
    a(k, k) = v;
    std::swap(ix[k], ix[q]);
    for (int i = 1; i <= n; ++i) {
      if (i == k) continue;
      for (int j = 1; j <= n; ++j)
        if (j != k) a(i, j) -= w2[j] * w1[i];
    }
  }
  // Undoes the column exchanges as row exchanges of the inverse. For rows (0 2), (4 0) the steps
  // leave (0.5 0), (0 0.25) with ix = 2, 1; swapping the rows gives the inverse (0 0.25), (0.5 0).
  for (int k = 1; k <= n; ++k) {
    while (ix[k] != k) {
      const int m = ix[k];
      for (int j = 1; j <= n; ++j) std::swap(a(k, j), a(m, j));
      std::swap(ix[k], ix[m]);
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) A[i][j] = a(i, j);
  return 1;
}

// If the inversion fails, B is left holding the plain copy of A.
int Matrix_invertieren_Kopie(int n, double **A, double **B) {
  Matrix_kopieren(n, n, A, B);
  return Matrix_invertieren(n, B);
}

// y must not be x, since every row reads the whole of x.
void Matrix_mal_Vektor(int n, double **A, const double *x, double *y) {
  const int m = n < 0 ? -n : n;
  for (int i = 1; i <= m; ++i) {
    double s = 0;
    for (int j = 1; j <= m; ++j) s += (n < 0 ? A[j][i] : A[i][j]) * x[j];
    y[i] = s;
  }
}

void Vektor_mal_Matrix(int n, const double *x, double **A, double *y) {
  for (int i = 1; i <= n; ++i) {
    double s = 0;
    for (int j = 1; j <= n; ++j) s += x[j] * A[j][i];
    y[i] = s;
  }
}

// C must be separate from A and B, whose elements are read again after the first results are
// stored.
void Matrix_mal_Matrix(int n, double **A, double **B, double **C) {
  const int m = n < 0 ? -n : n;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= m; ++j) {
      double s = 0;
      for (int k = 1; k <= m; ++k) s += (n < 0 ? A[k][i] : A[i][k]) * B[k][j];
      C[i][j] = s;
    }
}

void Matrixprodukt_allgemein(int m, int k, int p, double **A, double **B, double **C) {
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= p; ++j) {
      double s = 0;
      for (int l = 1; l <= k; ++l) s += A[i][l] * B[l][j];
      C[i][j] = s;
    }
}

// C may be A itself, as each element depends only on its own place.
void Diagonal_mal_Matrix(int n, const double *d, double **A, double **C) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) C[i][j] = d[i] * A[i][j];
}

void Matrix_kopieren(int Zeilen, int Spalten, double **von, double **nach) {
  for (int i = 1; i <= Zeilen; ++i)
    for (int j = 1; j <= Spalten; ++j) nach[i][j] = von[i][j];
}

double Spatprodukt_berechnen(double a1, double a2, double a3, double b1, double b2, double b3, double c1,
                             double c2, double c3, double *aus) {
  const double d = Sarrus(a1, a2, a3, b1, b2, b3, c1, c2, c3);
  if (aus) *aus = d;
  return d;
}
