// Dense linear systems, determinants, inverses and products.
#include "jx_Lib/Matrizen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "jx_Lib/Allg_fnc.h"
#include "support/Testumgebung.h"

namespace {

// An n x n one-based matrix for the length of a test.
struct Mat {
  int n;
  double **a;
  // Starts out all zero, with row and column 0 present but unused by the tests.
  explicit Mat(int n_) : n(n_), a(Matrix_anlegen(n_, n_)) {}
  // The number of rows sets n, and values are stored from index 1. A row may have at most n
  // values, as a longer one would be written past its end; a shorter one leaves zeros.
  Mat(std::initializer_list<std::initializer_list<double>> z) : Mat(static_cast<int>(z.size())) {
    int i = 1;
    for (const auto &zeile : z) {
      int j = 1;
      for (double w : zeile) a[i][j++] = w;
      ++i;
    }
  }
  // Copies the elements, so a test can reduce the copy and still multiply with the original.
  Mat(const Mat &m) : Mat(m.n) { Matrix_kopieren(n, n, m.a, a); }
  // The default assignment would copy the pointer, and both destructors would then free the same
  // block.
  Mat &operator=(const Mat &) = delete;
  ~Mat() { Matrix_freigeben(a, n); }
  // Rows stay writable even through a const Mat; const protects only n and the pointer.
  double *operator[](int i) const { return a[i]; }
};

// Puts a 0 in front so that the values start at index 1: Vek({5, 11}) holds 0, 5, 11.
std::vector<double> Vek(std::initializer_list<double> w) {
  std::vector<double> v{0};
  v.insert(v.end(), w);
  return v;
}

// Largest absolute value from index 1 on, used to scale the tolerances.
double Betragsgroesst(const std::vector<double> &v) {
  double m = 0;
  for (size_t i = 1; i < v.size(); ++i) m = std::max(m, std::fabs(v[i]));
  return m;
}

Mat Hilbert(int n) {
  Mat h(n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) h[i][j] = 1.0 / (i + j - 1);
  return h;
}

// Dense and well conditioned, with small diagonal entries so that pivoting
// has to reorder the rows.
Mat Gemischt(int n) {
  Mat m(n);
  // The 4.0 goes on the antidiagonal, for n = 7 from (1, 7) to (7, 1). The sine stays within 1, so
  // the large entries lie off the diagonal except at the centre of an odd n.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) m[i][j] = std::sin(1.3 * i + 0.7 * j * j) + (j == n + 1 - i ? 4.0 : 0.0);
  return m;
}

class Matrizen : public Kopflos {};

// Manufactured solutions: pick x, form b = A x, solve, compare with x.
struct Systemfall {
  const char *Name;
  // A function instead of a finished matrix: each test builds its own, and lambdas without
  // captures fit here.
  Mat (*bilden)();
  double Toleranz;  // relative to max |x|
};

// gtest finds this by argument lookup; without it a failing case would be shown as raw bytes.
void PrintTo(const Systemfall &f, std::ostream *os) { *os << f.Name; }

// TestWithParam would bring in a second ::testing::Test beside the one under Kopflos, so only the
// parameter interface is added.
class DichtesSystem : public Kopflos, public ::testing::WithParamInterface<Systemfall> {};

TEST_P(DichtesSystem, SolvesManufacturedSolution) {
  const Mat A = GetParam().bilden();
  const int n = A.n;
  std::vector<double> x(n + 1), b(n + 1), b2(n + 1), x2(n + 1), loes(n + 1);
  for (int i = 1; i <= n; ++i) {
    // Gives 1.5, 0, 2.5, -1 and so on. As x[2] is 0, the tolerance refers to the largest element
    // and not to each one.
    x[i] = 1.0 + 0.5 * i * (i % 2 ? 1 : -1);
    x2[i] = i * i - 3.0;
  }
  Matrix_mal_Vektor(n, A.a, x.data(), b.data());
  Matrix_mal_Vektor(n, A.a, x2.data(), b2.data());

  Mat Z(A);
  std::vector<int> Reihenfolge(n + 1);
  int Defekte = -7;
  // The reduction overwrites Z and carries b along, so b can go straight into the back
  // substitution. A later right-hand side such as b2 must first pass through GlSystem_vorwaerts
  // with the same Z and Reihenfolge.
  GlSystem_zerlegen(Z.a, b.data(), n, 1e-9, Reihenfolge.data(), &Defekte);
  EXPECT_EQ(Defekte, 0);
  EXPECT_EQ(GlSystem_rueckwaerts(Z.a, b.data(), n, Reihenfolge.data(), loes.data()), 1);
  const double tol = GetParam().Toleranz;
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(loes[i], x[i], tol * Betragsgroesst(x)) << "x" << i;

  // A further right-hand side on the same reduction.
  GlSystem_vorwaerts(Z.a, b2.data(), n, Reihenfolge.data());
  GlSystem_rueckwaerts(Z.a, b2.data(), n, Reihenfolge.data(), loes.data());
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(loes[i], x2[i], tol * Betragsgroesst(x2)) << "x" << i;

  // The inverse gives the same solution.
  Mat Inv(A);
  ASSERT_EQ(Matrix_invertieren(n, Inv.a), 1);
  // b was changed by the reduction and has to be formed anew from A and x.
  Matrix_mal_Vektor(n, A.a, x.data(), b.data());
  Matrix_mal_Vektor(n, Inv.a, b.data(), loes.data());
  for (int i = 1; i <= n; ++i) EXPECT_NEAR(loes[i], x[i], tol * Betragsgroesst(x)) << "x" << i;
}

// Name becomes part of the test name, so it must be unique and consist of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Matrizen, DichtesSystem,
    ::testing::Values(Systemfall{"Gemischt7", [] { return Gemischt(7); }, 1e-12},
                      Systemfall{"NullAufDiagonale",
                                 [] {
                                   return Mat{{0, 2, 1}, {1, 0, 3}, {4, 1, 0}};
                                 },
                                 1e-13},
                      // Hilbert 6: condition about 1.5e7, so about 1e-16 * 1.5e7 relative.
                      Systemfall{"Hilbert6", [] { return Hilbert(6); }, 1e-8}),
    [](const auto &info) { return std::string(info.param.Name); });

// The number of defects is the order less the rank: 0, 1, 1, 2 and 3 for the five matrices. It
// comes back both as the result and through the pointer.
TEST_F(Matrizen, RankDefectsAreCounted) {
  struct Fall {
    Mat A;
    int Defekte;
  };
  const Fall Faelle[] = {
      {Mat{{2, 1, 0}, {1, 3, 1}, {0, 1, 4}}, 0}, {Mat{{1, 0, 2}, {3, 0, 1}, {2, 0, 5}}, 1},  // zero column
      {Mat{{1, 2, 3}, {4, 5, 6}, {5, 7, 9}}, 1},  // row 3 = row 1 + row 2
      {Mat{{1, 2, 3}, {2, 4, 6}, {3, 6, 9}}, 2},  // rank 1
      {Mat{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 3},
  };
  for (const auto &f : Faelle) {
    Mat Z(f.A);
    std::vector<double> b{0, 1, 2, 3}, x(4, 0.0);
    std::vector<int> r(4);
    int Defekte = -7;
    EXPECT_EQ(GlSystem_zerlegen(Z.a, b.data(), 3, 1e-9, r.data(), &Defekte), f.Defekte);
    EXPECT_EQ(Defekte, f.Defekte);
    // Every row is pivot row of exactly one column.
    std::vector<int> gesehen(4, 0);
    // r[c] is the pivot row of column c. A column without a usable pivot still has to receive a
    // row, or r would be no permutation and later steps would index wrongly.
    for (int c = 1; c <= 3; ++c) {
      ASSERT_GE(r[c], 1);
      ASSERT_LE(r[c], 3);
      ++gesehen[r[c]];
    }
    EXPECT_EQ(gesehen, (std::vector<int>{0, 1, 1, 1}));
    // The result is left unchecked, since rounding may leave a tiny pivot instead of an exact
    // zero; only NaN is ruled out.
    GlSystem_rueckwaerts(Z.a, b.data(), 3, r.data(), x.data());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(std::isnan(x[i]));
  }
}

// Column 2 is zero throughout, so its pivot stays exactly 0 without any rounding. The substitution
// must report 0 and must not divide by it.
TEST_F(Matrizen, BackSubstitutionRefusesExactZeroPivot) {
  Mat Z{{1, 0, 2}, {3, 0, 1}, {2, 0, 5}};
  std::vector<double> b{0, 1, 2, 3}, x(4, 0.0);
  std::vector<int> r(4);
  int Defekte = 0;
  GlSystem_zerlegen(Z.a, b.data(), 3, 1e-9, r.data(), &Defekte);
  EXPECT_EQ(GlSystem_rueckwaerts(Z.a, b.data(), 3, r.data(), x.data()), 0);
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(std::isfinite(x[i]));
}

TEST_F(Matrizen, CramerSystems) {
  double x1 = 9, x2 = 9;
  // 2x + y = 5, x - y = 1  ->  x = 2, y = 1
  EXPECT_EQ(GlSystem2(1e-12, 2, 1, 1, -1, 5, 1, &x1, &x2), 1);
  EXPECT_DOUBLE_EQ(x1, 2);
  EXPECT_DOUBLE_EQ(x2, 1);
  // The determinant is 1*4 - 2*2 = 0, so nothing may be stored.
  EXPECT_EQ(GlSystem2(1e-12, 1, 2, 2, 4, 1, 1, &x1, &x2), 0);
  EXPECT_DOUBLE_EQ(x1, 2);  // untouched

  Mat E{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  auto b = Vek({3, -4, 5});
  auto x = Vek({0, 0, 0});
  // Without a stream the solver works silently.
  EXPECT_EQ(GlSystem3(nullptr, E.a, b.data(), x.data()), 1);
  EXPECT_EQ(x, b);

  // x = (1, 2, 3): rows (2, 1, 1), (1, 3, 2), (1, 0, 0) give b = (7, 13, 1).
  double F[4][4] = {{0, 0, 0, 0}, {0, 2, 1, 1}, {0, 1, 3, 2}, {0, 1, 0, 0}};
  b = Vek({7, 13, 1});
  EXPECT_EQ(GlSystem3_Feld(nullptr, F, b.data(), x.data()), 1);
  EXPECT_NEAR(x[1], 1, 1e-14);
  EXPECT_NEAR(x[2], 2, 1e-14);
  EXPECT_NEAR(x[3], 3, 1e-14);
  EXPECT_DOUBLE_EQ(Determinante3_Feld(F), -1);  // along row 3: 1 (1*2 - 1*3)

  // Two equal rows: 0, x untouched, report only to the stream given.
  Mat S{{1, 2, 3}, {1, 2, 3}, {0, 1, 1}};
  x = Vek({7, 7, 7});
  EXPECT_EQ(GlSystem3(nullptr, S.a, b.data(), x.data()), 0);
  FILE *f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(GlSystem3(f, S.a, b.data(), x.data()), 0);
  EXPECT_EQ(x, Vek({7, 7, 7}));
  // A stream opened for update needs a repositioning between writing and reading.
  std::rewind(f);
  std::string Text;
  // c is an int so that EOF stays distinct from every character.
  for (int c; (c = std::fgetc(f)) != EOF;) Text += static_cast<char>(c);
  std::fclose(f);
  EXPECT_EQ(Text,
            "--> Determinante in GlSystem3=0.000000 zu klein\n1.000000 2.000000 3.000000\n"
            "1.000000 2.000000 3.000000\n0.000000 1.000000 1.000000\n");
}

TEST_F(Matrizen, DeterminantsOfKnownMatrices) {
  double det = 5;
  {
    // At order 2 a leading zero does no harm; at order 3 below it stops the reduction.
    Mat A{{0, 1}, {1, 0}};
    EXPECT_EQ(Determinante_berechnen(A.a, 2, 0, &det), 1);
    EXPECT_DOUBLE_EQ(det, -1);
  }
  {
    // Tridiagonal (-1, 2, -1) of order n has the determinant n + 1.
    Mat A(5);
    // Expansion gives D(n) = 2 D(n-1) - D(n-2), hence 2, 3, 4, 5, 6.
    for (int i = 1; i <= 5; ++i) {
      A[i][i] = 2;
      if (i > 1) A[i][i - 1] = A[i - 1][i] = -1;
    }
    EXPECT_EQ(Determinante_berechnen(A.a, 5, 0, &det), 1);
    EXPECT_NEAR(det, 6, 1e-12);
  }
  {
    // Expansion along row 1: 2(1*2 - 3*0) - 1(4*2 - 3*1) + 3(4*0 - 1*1) = 4 - 5 - 3 = -4.
    Mat A{{2, 1, 3}, {4, 1, 3}, {1, 0, 2}};
    // Runs before Determinante_berechnen, so it sees the matrix as written above.
    EXPECT_DOUBLE_EQ(Determinante3(A.a), -4);
    EXPECT_EQ(Determinante_berechnen(A.a, 3, 0, &det), 1);
    EXPECT_NEAR(det, -4, 1e-12);
  }
  {
    // Without pivoting a leading zero stops the reduction although det = -1.
    Mat A{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}};
    EXPECT_EQ(Determinante_berechnen(A.a, 3, 0, &det), 0);
    EXPECT_EQ(det, 0);
  }
  {
    // Scaled by the largest diagonal element 8: det of diag(0.25, 0.5, 1).
    Mat A{{2, 0, 0}, {0, 4, 0}, {0, 0, 8}};
    EXPECT_EQ(Determinante_berechnen(A.a, 3, 1, &det), 1);
    // The true determinant is 64 = 0.125 * 8^3; a caller who scales has to multiply by the n-th
    // power of the largest diagonal element.
    EXPECT_DOUBLE_EQ(det, 0.125);
  }
  {
    Mat A{{0, 1, 1}, {1, 0, 1}, {1, 1, -1}};  // largest diagonal 0: not scaled
    EXPECT_EQ(Determinante_berechnen(A.a, 3, 1, &det), 0);
    // The signed maximum of 0, 0 and -1 is 0; scaling by it would turn this element into 0/0.
    EXPECT_FALSE(std::isnan(A[2][2]));
  }
  EXPECT_EQ(Determinante_berechnen(nullptr, 0, 0, &det), 0);
  EXPECT_DOUBLE_EQ(Spatprodukt_berechnen(1, 0, 0, 0, 1, 0, 0, 0, 1, &det), 1);
  EXPECT_DOUBLE_EQ(det, 1);
}

TEST_F(Matrizen, InverseOfKnownMatrices) {
  {
    Mat A{{2, 0}, {0, 4}};
    ASSERT_EQ(Matrix_invertieren(2, A.a), 1);
    EXPECT_DOUBLE_EQ(A[1][1], 0.5);
    EXPECT_DOUBLE_EQ(A[2][2], 0.25);
    EXPECT_DOUBLE_EQ(A[1][2], 0);
  }
  {
    Mat A{{0, 1}, {1, 0}};
    ASSERT_EQ(Matrix_invertieren(2, A.a), 1);
    EXPECT_DOUBLE_EQ(A[1][2], 1);
    EXPECT_DOUBLE_EQ(A[2][1], 1);
    EXPECT_DOUBLE_EQ(A[1][1], 0);
  }
  {
    // The inverse of tridiag(-1, 2, -1) of order 3 is [[3, 2, 1], [2, 4, 2], [1, 2, 3]] / 4.
    Mat A{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}};
    Mat B(3);
    ASSERT_EQ(Matrix_invertieren_Kopie(3, A.a, B.a), 1);
    // Row and column 0 are fillers to match the one-based B; the division by 4 comes in the
    // comparison.
    const double erwartet[4][4] = {{}, {0, 3, 2, 1}, {0, 2, 4, 2}, {0, 1, 2, 3}};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_NEAR(B[i][j], erwartet[i][j] / 4, 1e-15);
    EXPECT_DOUBLE_EQ(A[2][2], 2);  // the original stays
  }
  {
    // A cyclic permutation with weights: its column exchanges form a 4-cycle.
    // A(1,2) = 2, A(2,3) = 3, A(3,4) = 4, A(4,1) = 5, so A^-1(j,i) = 1/A(i,j).
    Mat A{{0, 2, 0, 0}, {0, 0, 3, 0}, {0, 0, 0, 4}, {5, 0, 0, 0}};
    // A single exchange is its own inverse and would hide exchanges undone in the wrong order; a
    // 4-cycle shows them.
    ASSERT_EQ(Matrix_invertieren(4, A.a), 1);
    Mat E{{0, 0, 0, 0.2}, {0.5, 0, 0, 0}, {0, 1.0 / 3, 0, 0}, {0, 0, 0.25, 0}};
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j) EXPECT_NEAR(A[i][j], E[i][j], 1e-15) << i << "," << j;
  }
  for (int n = 2; n <= 8; ++n) {
    const Mat A = Gemischt(n);
    Mat B(n), C(n);
    ASSERT_EQ(Matrix_invertieren_Kopie(n, A.a, B.a), 1);
    Matrix_mal_Matrix(n, A.a, B.a, C.a);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) EXPECT_NEAR(C[i][j], i == j ? 1 : 0, 1e-12) << "n=" << n;
  }
}

// A singular matrix is reported, the program goes on, and A is kept intact.
TEST_F(Matrizen, SingularInverseReportsAndKeepsMatrix) {
  // Whichever answer is preset for the question, the call has to return 0 and leave the matrix
  // alone.
  for (int Antwort : {0, 1}) {
    // Messages pile up across the two rounds, and exactly one is expected in each.
    dienste().Meldungen.clear();
    dienste().Antwort_Fatal = Antwort;
    Mat A{{1, 2, 3}, {2, 4, 6}, {1, 0, 1}};
    const Mat vorher(A);
    EXPECT_EQ(Matrix_invertieren(3, A.a), 0);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(A[i][j], vorher[i][j]);
    ASSERT_EQ(dienste().Meldungen.size(), 1u);
    EXPECT_EQ(dienste().Meldungen[0].Art, Meldung_Fatal);
    EXPECT_EQ(dienste().Meldungen[0].Titel, "Fehler Matrix ist singulär !");
    EXPECT_EQ(dienste().Meldungen[0].Text, "Programm beenden?");
  }
  Mat A{{0, 0}, {0, 0}}, B(2);
  // A marker that does not survive: after a failure B no longer holds its old content, while the
  // in-place version above keeps its matrix.
  B[1][1] = 9;
  EXPECT_EQ(Matrix_invertieren_Kopie(2, A.a, B.a), 0);
  EXPECT_EQ(B[1][1], 0);
}

TEST_F(Matrizen, Products) {
  Mat A{{1, 2}, {3, 4}};
  auto x = Vek({1, 2});
  auto y = Vek({0, 0});
  Matrix_mal_Vektor(2, A.a, x.data(), y.data());
  EXPECT_EQ(y, Vek({5, 11}));
  // A negative order selects the transpose: (1*1 + 3*2, 2*1 + 4*2) = (7, 10), the same as the row
  // vector times A below.
  Matrix_mal_Vektor(-2, A.a, x.data(), y.data());
  EXPECT_EQ(y, Vek({7, 10}));
  Vektor_mal_Matrix(2, x.data(), A.a, y.data());
  EXPECT_EQ(y, Vek({7, 10}));

  Mat B{{0, 1}, {1, 1}}, C(2);
  Matrix_mal_Matrix(2, A.a, B.a, C.a);
  EXPECT_EQ(C[1][1], 2);
  EXPECT_EQ(C[1][2], 3);
  EXPECT_EQ(C[2][1], 4);
  EXPECT_EQ(C[2][2], 7);
  Matrix_mal_Matrix(-2, A.a, B.a, C.a);  // A^T B = [[1, 3], [2, 4]] B
  EXPECT_EQ(C[1][1], 3);
  EXPECT_EQ(C[1][2], 4);
  EXPECT_EQ(C[2][1], 4);
  EXPECT_EQ(C[2][2], 6);
  // Order 0 does nothing, so C keeps the 6 from the product before.
  Matrix_mal_Matrix(0, A.a, B.a, C.a);
  EXPECT_EQ(C[2][2], 6);

  auto d = Vek({2, -1});
  // Each diagonal value scales a row: 2*2 = 4 in row 1 and -1*3 = -3 in row 2.
  Diagonal_mal_Matrix(2, d.data(), A.a, C.a);
  EXPECT_EQ(C[1][2], 4);
  EXPECT_EQ(C[2][1], -3);

  // (2 x 3)(3 x 1)
  double **P = Matrix_anlegen(2, 3), **Q = Matrix_anlegen(3, 1), **R = Matrix_anlegen(2, 1);
  const double p[2][3] = {{1, 2, 3}, {4, 5, 6}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) P[i][j] = p[i - 1][j - 1];
  Q[1][1] = 1, Q[2][1] = 0, Q[3][1] = -1;
  // The sizes are rows of P, the shared dimension and columns of Q: 1 - 3 = -2 and 4 - 6 = -2.
  Matrixprodukt_allgemein(2, 3, 1, P, Q, R);
  EXPECT_EQ(R[1][1], -2);
  EXPECT_EQ(R[2][1], -2);
  // Freeing takes the number of rows, so Q needs 3 although it has one column.
  Matrix_freigeben(P, 2);
  Matrix_freigeben(Q, 3);
  Matrix_freigeben(R, 2);
}

}  // namespace
