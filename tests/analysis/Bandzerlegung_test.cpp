// Elimination of the symmetric band: manufactured solutions against a dense solve, the
// blocked path with every instruction set, and the handling of diagonals without stiffness.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "analysis/Bandloeser.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Matrizen.h"

namespace {

// Band of n rows, half width b, with spare rows below as the analysis allocates it.
struct Band {
  int n, b, nR;
  double **K, **R;
  Band(int n_, int b_, int nR_) : n(n_), b(b_), nR(nR_) {
    K = Matrix_anlegen(n + b, b);
    R = Matrix_anlegen(nR, n + b);
  }
  ~Band() {
    Matrix_freigeben(K, n + b);
    Matrix_freigeben(R, nR);
  }
  double &a(int i, int j) { return i <= j ? K[i][j - i + 1] : K[j][i - j + 1]; }
};

// Symmetric, diagonally dominant band with random entries (positive definite).
void fuellen(Band &B, std::mt19937 &g, std::vector<std::vector<double>> &dicht) {
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  dicht.assign(B.n + 1, std::vector<double>(B.n + 1, 0.0));
  for (int i = 1; i <= B.n; ++i)
    for (int j = i + 1; j <= std::min(B.n, i + B.b - 1); ++j) dicht[i][j] = dicht[j][i] = u(g);
  for (int i = 1; i <= B.n; ++i) {
    double s = 0;
    for (int j = 1; j <= B.n; ++j)
      if (j != i) s += std::fabs(dicht[i][j]);
    dicht[i][i] = s + 0.5 + std::fabs(u(g));
  }
  for (int i = 1; i <= B.n; ++i)
    for (int j = i; j <= std::min(B.n, i + B.b - 1); ++j) B.a(i, j) = dicht[i][j];
}

// Right-hand sides from chosen solutions; returns the solutions [case][row].
std::vector<std::vector<double>> rechte_seiten(Band &B, std::mt19937 &g,
                                               const std::vector<std::vector<double>> &dicht) {
  std::uniform_real_distribution<double> u(-2.0, 2.0);
  std::vector<std::vector<double>> x(B.nR + 1, std::vector<double>(B.n + 1, 0.0));
  for (int m = 1; m <= B.nR; ++m) {
    for (int i = 1; i <= B.n; ++i) x[m][i] = u(g);
    for (int i = 1; i <= B.n; ++i) {
      double s = 0;
      for (int j = 1; j <= B.n; ++j) s += dicht[i][j] * x[m][j];
      B.R[m][i] = s;
    }
  }
  return x;
}

double dicht_loesen_fehler(const std::vector<std::vector<double>> &dicht, const Band &B,
                           const std::vector<double> &rechts) {
  const int n = B.n;
  double **A = Matrix_anlegen(n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) A[i][j] = dicht[i][j];
  std::vector<double> r(rechts), x(n + 1);
  std::vector<int> folge(n + 1);
  int defekt = 0;
  GlSystem_zerlegen(A, r.data(), n, 1e-12, folge.data(), &defekt);
  GlSystem_rueckwaerts(A, r.data(), n, folge.data(), x.data());
  Matrix_freigeben(A, n);
  double f = 0;
  for (int i = 1; i <= n; ++i) f = std::max(f, std::fabs(x[i] - B.R[1][i]));
  return f;
}

class Bandzerlegung : public ::testing::Test {
 protected:
  void TearDown() override { Band_Befehlssatz_waehlen(-1); }
};

TEST_F(Bandzerlegung, KleineSystemeWieDichteLoesung) {
  std::mt19937 g(7);
  for (int n = 1; n <= 50; ++n)
    for (int b = 1; b <= 10; ++b) {
      Band B(n, b, 1);
      std::vector<std::vector<double>> dicht;
      fuellen(B, g, dicht);
      auto x = rechte_seiten(B, g, dicht);
      std::vector<double> rechts(B.R[1], B.R[1] + n + 1);
      ASSERT_EQ(Band_vorwaerts(B.K, n, b, B.R, 1), 0);
      Band_rueckwaerts(B.K, n, b, B.R, 1);
      for (int i = 1; i <= n; ++i) ASSERT_NEAR(B.R[1][i], x[1][i], 1e-11) << "n=" << n << " b=" << b;
      EXPECT_LT(dicht_loesen_fehler(dicht, B, rechts), 1e-11) << "n=" << n << " b=" << b;
      for (int i = n + 1; i <= n + b; ++i)
        for (int j = 1; j <= b; ++j) ASSERT_EQ(B.K[i][j], 0.0);
    }
}

// Wide bands take the panel path; every instruction set must give the same solutions.
struct Blockfall {
  int n, b, nR;
};
class Bandzerlegung_Block : public Bandzerlegung,
                            public ::testing::WithParamInterface<std::tuple<Blockfall, int>> {};

TEST_P(Bandzerlegung_Block, VieleLastfaelle) {
  const auto [f, stufe] = GetParam();
  Band_Befehlssatz_waehlen(stufe);
  std::mt19937 g(f.n * 31 + f.b);
  Band B(f.n, f.b, f.nR);
  std::vector<std::vector<double>> dicht;
  fuellen(B, g, dicht);
  auto x = rechte_seiten(B, g, dicht);
  ASSERT_EQ(Band_vorwaerts(B.K, f.n, f.b, B.R, f.nR), 0);
  Band_rueckwaerts(B.K, f.n, f.b, B.R, f.nR);
  for (int m = 1; m <= f.nR; ++m)
    for (int i = 1; i <= f.n; ++i) ASSERT_NEAR(B.R[m][i], x[m][i], 1e-10) << "case " << m << " row " << i;
  for (int i = f.n + 1; i <= f.n + f.b; ++i)
    for (int j = 1; j <= f.b; ++j) ASSERT_EQ(B.K[i][j], 0.0);
}

// Right-hand sides that come after the factorisation (eigen solutions): forward and back
// substitution with the factors alone, every instruction set; a case of zeros stays zero.
TEST_P(Bandzerlegung_Block, RechteSeitenNachDerZerlegung) {
  const auto [f, stufe] = GetParam();
  Band_Befehlssatz_waehlen(stufe);
  std::mt19937 g(f.n * 17 + f.b);
  Band B(f.n, f.b, f.nR + 1);
  std::vector<std::vector<double>> dicht;
  fuellen(B, g, dicht);
  auto x = rechte_seiten(B, g, dicht);
  for (int i = 1; i <= f.n; ++i) B.R[f.nR + 1][i] = 0.0;
  ASSERT_EQ(Band_vorwaerts(B.K, f.n, f.b, nullptr, 0), 0);
  Band_vorwaerts_einsetzen(B.K, f.n, f.b, B.R, f.nR + 1);
  Band_rueckwaerts(B.K, f.n, f.b, B.R, f.nR + 1);
  for (int m = 1; m <= f.nR; ++m)
    for (int i = 1; i <= f.n; ++i) ASSERT_NEAR(B.R[m][i], x[m][i], 1e-10) << "case " << m << " row " << i;
  for (int i = 1; i <= f.n; ++i) ASSERT_EQ(B.R[f.nR + 1][i], 0.0);
}

INSTANTIATE_TEST_SUITE_P(Breiten, Bandzerlegung_Block,
                         ::testing::Combine(::testing::Values(Blockfall{40, 24, 1}, Blockfall{131, 40, 3},
                                                              Blockfall{300, 170, 2}, Blockfall{257, 200, 1},
                                                              Blockfall{90, 300, 2}, Blockfall{200, 61, 10}),
                                            ::testing::Values(0, 1, 2)));

// A diagonal without stiffness: without load the degree of freedom is locked (0), with
// load the rule decides and a stop names the row.
TEST_F(Bandzerlegung, SchwacheDiagonale) {
  for (const int b : {3, 40}) {
    const int n = 60, frei = 31;
    for (const bool belastet : {false, true}) {
      Band B(n, b, 2);
      std::mt19937 g(3);
      std::vector<std::vector<double>> dicht;
      fuellen(B, g, dicht);
      for (int j = std::max(1, frei - b + 1); j <= std::min(n, frei + b - 1); ++j)
        B.a(std::min(j, frei), std::max(j, frei)) = 0.0;
      for (int i = 1; i <= n; ++i) B.R[1][i] = B.R[2][i] = 1.0;
      B.R[1][frei] = B.R[2][frei] = 0.0;
      if (belastet) B.R[2][frei] = 5.0;
      std::vector<int> gemeldet;
      const int halt = Band_vorwaerts(B.K, n, b, B.R, 2, [&](int i, double pivot, double last) {
        gemeldet.push_back(i);
        EXPECT_EQ(pivot, 0.0);
        return last == 0;
      });
      ASSERT_EQ(gemeldet, std::vector<int>{frei});
      if (belastet) {
        EXPECT_EQ(halt, frei);
        continue;
      }
      ASSERT_EQ(halt, 0);
      Band_rueckwaerts(B.K, n, b, B.R, 2);
      EXPECT_EQ(B.R[1][frei], 0.0);
      for (int i = 1; i <= n; ++i) EXPECT_TRUE(std::isfinite(B.R[1][i]));
    }
  }
}

// A mechanism by rounding: the diagonal falls to a tiny fraction of its start value.
TEST_F(Bandzerlegung, MechanismusDurchRundung) {
  Band B(2, 2, 1);
  const double k = 4e9 / 3.0;
  B.a(1, 1) = k;
  B.a(1, 2) = -k;
  B.a(2, 2) = k * (1 + 1e-15);
  B.R[1][2] = 1.0;
  int gemeldet = 0;
  EXPECT_EQ(Band_vorwaerts(B.K, 2, 2, B.R, 1, [&](int i, double, double) { return gemeldet = i, false; }), 2);
  EXPECT_EQ(gemeldet, 2);
}

}  // namespace

TEST_F(Bandzerlegung, DeterminanteUndTraegheitIndefinit) {
  // T - sigma I with T = tridiag(-1, 2, -1) of order n, stored in a band wider than its
  // entries so that the panels run: the eigenvalues 2 - 2 cos(k pi / (n + 1)) give the
  // determinant as the product of mu_k - sigma and the number of negative pivots as the
  // count of mu_k below sigma.
  constexpr int n = 200, b = 40;
  for (const int Satz : {0, 1, 2})
    for (const double sigma : {-0.5, 0.01, 0.37, 1.5, 3.99}) {
      Band_Befehlssatz_waehlen(Satz);
      Band B(n, b, 1);
      for (int i = 1; i <= n; ++i) {
        B.a(i, i) = 2 - sigma;
        if (i < n) B.a(i, i + 1) = -1;
      }
      double Log = 0, Log_exakt = 0;
      int Negativ = -1, unter = 0, Vorzeichen_exakt = 1;
      for (int k = 1; k <= n; ++k) {
        const double d = 2 - 2 * std::cos(k * M_PI / (n + 1)) - sigma;
        Log_exakt += std::log(std::fabs(d));
        if (d < 0) ++unter, Vorzeichen_exakt = -Vorzeichen_exakt;
      }
      EXPECT_EQ(Band_Determinante(B.K, n, b, &Log, &Negativ), Vorzeichen_exakt) << sigma << " " << Satz;
      EXPECT_EQ(Negativ, unter) << sigma << " " << Satz;
      EXPECT_NEAR(Log, Log_exakt, 1e-9 * std::max(1.0, std::fabs(Log_exakt))) << sigma << " " << Satz;
    }
  // A zero pivot (singular leading block) is a zero determinant.
  Band S(2, 2, 1);
  S.a(1, 1) = 0, S.a(1, 2) = 1, S.a(2, 2) = 1;
  double Log = 0;
  EXPECT_EQ(Band_Determinante(S.K, 2, 2, &Log), 0);
}
