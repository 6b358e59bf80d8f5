// Eigenvalue solvers against published references and the characteristic polynomial.
#include "analysis/Eigenloeser.h"

#include <cmath>
#include <vector>

#include "Statiktest.h"
#include "jx_Lib/Allg_fnc.h"

namespace {

// A full 1-based n x n matrix that frees itself.
struct Voll {
  int n;
  double **m;
  // Werte is read row by row from a 0-based vector: with n = 3, element (2, 3) comes from index 1
  // * 3 + 2 = 5. A non-empty Werte must hold n * n values; an empty one leaves the matrix as
  // Matrix_anlegen returns it, which is how the result matrices X are made.
  explicit Voll(int n_, const std::vector<double> &Werte = {}) : n(n_), m(Matrix_anlegen(n_, n_)) {
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j)
        if (!Werte.empty()) m[i][j] = Werte[static_cast<std::size_t>((i - 1) * n + (j - 1))];
  }
  ~Voll() { Matrix_freigeben(m, n); }
  // A copy would hold the same pointer and free it twice.
  Voll(const Voll &) = delete;
  Voll &operator=(const Voll &) = delete;
  // Diagonal matrix.
  static std::vector<double> Diagonale(const std::vector<double> &d) {
    const std::size_t n = d.size();
    std::vector<double> w(n * n, 0.0);
    // Same row-by-row order as the constructor expects: {4, 1} gives {4, 0, 0, 1}.
    for (std::size_t i = 0; i < n; ++i) w[i * n + i] = d[i];
    return w;
  }
};

struct Fall {
  const char *Name;
  int n;
  std::vector<double> A, B;      // row by row
  // Empty where no reference values are given; the Jacobi test then checks with Det3, which needs
  // n = 3.
  std::vector<double> erwartet;  // eigenvalues ascending
};

// Each pair is symmetric with positive eigenvalues, so tolerances relative to the eigenvalue never
// shrink to zero and no root counts as invalid.
std::vector<Fall> Faelle() {
  return {
      {"2x2", 2, {2, -1, -1, 2}, {1, 0, 0, 1}, {1, 3}},
      // Three-mass chain (OpenSees verification, Matlab eig).
      {"Kette",
       3,
       {50, -20, 0, -20, 30, -10, 0, -10, 10},
       {11.1, 0, 0, 0, 22.2, 0, 0, 0, 33.3},
       {0.139300647653736, 1.05865310768512, 4.9582024008173}},
      // Repeated roots (code_aster V2.01.400): omega² = K/M.
      {"Doppelwurzeln",
       6,
       {160, 0, 0, 0,   0, 0, 0, 180, 0, 0, 0,    0, 0, 0, 1280, 0, 0, 0,
        0,   0, 0, 180, 0, 0, 0, 0,   0, 0, 1280, 0, 0, 0, 0,    0, 0, 1960},
       {10, 0, 0, 0,  0, 0, 0, 10, 0, 0, 0,  0, 0, 0, 10, 0, 0, 0,
        0,  0, 0, 10, 0, 0, 0, 0,  0, 0, 10, 0, 0, 0, 0,  0, 0, 10},
       {16, 18, 18, 128, 128, 196}},
      // Full coupling of both matrices.
      {"voll", 3, {6, 2, 1, 2, 5, 2, 1, 2, 4}, {2, 1, 0, 1, 3, 1, 0, 1, 2}, {}},
  };
}

// det(A - lambda B) of a 3 x 3 pair.
double Det3(const Fall &f, double l) {
  double M[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) M[i][j] = f.A[i * 3 + j] - l * f.B[i * 3 + j];
  // Expansion along the first row. For the case "voll" with l = 0 it gives 6 * 16 - 2 * 6 + 1 *
  // (-1) = 83, the value the Jacobi test divides by.
  return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
         M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
         M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
}

class Eigenloeser_test : public Statiktest {};

TEST_F(Eigenloeser_test, JacobiGegenReferenzen) {
  for (const Fall &f : Faelle()) {
    Voll A(f.n, f.A), B(f.n, f.B), X(f.n);
    std::vector<double> l(static_cast<std::size_t>(f.n) + 1);
    // The second argument is 1e-3, yet the eigenvalues are checked to 1e-10 below, so a result
    // that is only good to 1e-3 fails.
    ASSERT_EQ(Eigenwerte_Jacobi(f.n, 1e-3, 100, A.m, B.m, l.data(), X.m), 1) << f.Name;
    EXPECT_EQ(Eigenloesung_konvergiert, 1) << f.Name;
    for (int i = 1; i < f.n; ++i) EXPECT_LE(l[i], l[i + 1]) << f.Name;
    if (!f.erwartet.empty()) {
      for (int i = 1; i <= f.n; ++i)
        EXPECT_NEAR(l[i], f.erwartet[i - 1], 1e-10 * f.erwartet[i - 1]) << f.Name;
    } else {
      // Roots of the characteristic polynomial det(A - lambda B) = 0.
      const double Bezug = std::fabs(Det3(f, 0));
      for (int i = 1; i <= f.n; ++i) EXPECT_NEAR(Det3(f, l[i]) / Bezug, 0.0, 1e-10) << f.Name << " " << i;
    }
    // Every column is an eigenvector of its eigenvalue, scaled to a largest component of 1.
    Voll A0(f.n, f.A), B0(f.n, f.B);
    for (int c = 1; c <= f.n; ++c) {
      double groesste = 0;
      for (int r = 1; r <= f.n; ++r) groesste = std::max(groesste, std::fabs(X.m[r][c]));
      EXPECT_NEAR(groesste, 1.0, 1e-12) << f.Name;
      for (int r = 1; r <= f.n; ++r) {
        double Ax = 0, Bx = 0;
        // A0 and B0 are built afresh because the solver received A and B through plain pointers
        // and may have overwritten them.
        for (int k = 1; k <= f.n; ++k) Ax += A0.m[r][k] * X.m[k][c], Bx += B0.m[r][k] * X.m[k][c];
        // The + 1 keeps the tolerance above zero in rows where Ax is 0, as in the diagonal case.
        // Testing the equation instead of fixed vectors also suits the double roots 18 and 128,
        // whose eigenvectors are not unique.
        EXPECT_NEAR(Ax, l[c] * Bx, 1e-9 * (std::fabs(Ax) + 1)) << f.Name << " column " << c;
      }
    }
  }
}

TEST_F(Eigenloeser_test, JacobiVektorenUndSortierung) {
  {
    Voll A(2, {2, -1, -1, 2}), B(2, Voll::Diagonale({1, 1})), X(2);
    double l[3];
    ASSERT_EQ(Eigenwerte_Jacobi(2, 1e-12, 100, A.m, B.m, l, X.m), 1);
    // Only the ratio of the components is compared, so the sign of the vector does not matter.
    EXPECT_NEAR(X.m[1][1], X.m[2][1], 1e-12);   // (1, 1)
    EXPECT_NEAR(X.m[1][2], -X.m[2][2], 1e-12);  // (1, -1)
  }
  {
    // The eigenvalues stand on the diagonal in descending order, so the solver has to swap them: 1
    // belongs to the second unit vector, which must end up in column 1.
    Voll A(2, Voll::Diagonale({4, 1})), B(2, Voll::Diagonale({1, 1})), X(2);
    double l[3];
    ASSERT_EQ(Eigenwerte_Jacobi(2, 1e-3, 100, A.m, B.m, l, X.m), 1);
    EXPECT_EQ(l[1], 1.0);
    EXPECT_EQ(l[2], 4.0);
    EXPECT_EQ(X.m[2][1], 1.0);  // the columns travel with their eigenvalues
    EXPECT_EQ(X.m[1][2], 1.0);
  }
  {
    // A non-positive eigenvalue is marked invalid and sorts last.
    Voll A(2, Voll::Diagonale({-3, 2})), B(2, Voll::Diagonale({1, 1})), X(2);
    double l[3];
    ASSERT_EQ(Eigenwerte_Jacobi(2, 1e-3, 100, A.m, B.m, l, X.m), 1);
    EXPECT_EQ(l[1], 2.0);
    // The solver still returns 1 here, so a caller has to look for this marker in the values
    // themselves.
    EXPECT_EQ(l[2], Eigenwert_ungueltig);
  }
}

TEST_F(Eigenloeser_test, MisesKleinsterEigenwert) {
  for (const Fall &f : Faelle()) {
    Voll A(f.n, f.A), B(f.n, f.B);
    // l needs two elements although one eigenvalue is wanted, because the result is in l[1].
    std::vector<double> x(static_cast<std::size_t>(f.n) + 1), y(x), l(2);
    ListeMeldung.clear();
    ASSERT_EQ(
        Eigenwert_Mises(f.n, 1e-3, 100, A.m, B.m, x.data(), y.data(), l.data(), 0, nullptr, ListeMeldung), 1)
        << f.Name;
    Voll A2(f.n, f.A), B2(f.n, f.B), X(f.n);
    std::vector<double> lj(static_cast<std::size_t>(f.n) + 1);
    Eigenwerte_Jacobi(f.n, 0, 100, A2.m, B2.m, lj.data(), X.m);
    // Jacobi serves as the second method, so the case without reference values is covered too.
    EXPECT_NEAR(l[1], lj[1], 1e-10 * lj[1]) << f.Name;
    // The same run again gives the same digits.
    Voll A3(f.n, f.A), B3(f.n, f.B);
    std::vector<double> y3(y), l3(2);
    // This run passes 0 where the first passed 1e-3, so the exact comparisons also demand that
    // this argument leaves the result unchanged.
    Eigenwert_Mises(f.n, 0, 100, A3.m, B3.m, x.data(), y3.data(), l3.data(), 0, nullptr, ListeMeldung);
    EXPECT_EQ(l3[1], l[1]) << f.Name;
    EXPECT_EQ(y3, y) << f.Name;
  }
}

TEST_F(Eigenloeser_test, MisesSingulaerUndOhneKonvergenz) {
  {
    Voll A(2, Voll::Diagonale({0, 1})), B(2, Voll::Diagonale({1, 1}));
    double x[3], y[3], l[2];
    // Emptied first so that the count of exactly one message below refers to this call.
    ListeMeldung.clear();
    EXPECT_EQ(Eigenwert_Mises(2, 1e-3, 100, A.m, B.m, x, y, l, 0, nullptr, ListeMeldung), 0);
    ASSERT_EQ(ListeMeldung.size(), 1u);
    EXPECT_EQ(ListeMeldung[0], "Matrix A ist singulär");
  }
  {
    // Two nearly equal eigenvalues: three iterations cannot settle; the estimate comes back
    // and the shortfall is reported.
    Voll A(2, Voll::Diagonale({1, 1.0001})), B(2, Voll::Diagonale({1, 1}));
    double x[3], y[3], l[2];
    ListeMeldung.clear();
    // The return value 1 does not mean convergence; that is told by Eigenloesung_konvergiert and
    // the message.
    EXPECT_EQ(Eigenwert_Mises(2, 1e-3, 3, A.m, B.m, x, y, l, 0, nullptr, ListeMeldung), 1);
    EXPECT_EQ(Eigenloesung_konvergiert, 0);
    ASSERT_FALSE(ListeMeldung.empty());
    EXPECT_NE(ListeMeldung.back().find("keine Konvergenz"), std::string::npos);
    // Both eigenvalues lie within 1e-4 of each other, so an estimate anywhere between them passes.
    EXPECT_NEAR(l[1], 1.0, 1e-3);
  }
}

TEST_F(Eigenloeser_test, ZuGrosseMatrizenWerdenAbgelehnt) {
  EXPECT_EQ(Vollmatrizen_zulaessig(100, 3, "Eigenfrequenzen"), 1);
  // One full matrix of this order has 4e12 elements, about 32 TB in double, and three are asked
  // for.
  EXPECT_EQ(Vollmatrizen_zulaessig(2000000, 3, "Eigenfrequenzen"), 0);
  EXPECT_TRUE(Meldung_enthaelt("2000000 freie Freiheitsgrade brauchen 3 volle Matrizen"));
}

}  // namespace
