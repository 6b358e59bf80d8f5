// Matrix tool: eigenvalues of small matrices worked out by hand, a linear system,
// the checks of symmetry, singularity and sizes, and the matrix file.
#include "tools/Matrixwerkzeug.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ablauf/Programmzustand.h"
#include "support/Testumgebung.h"

namespace fs = std::filesystem;

namespace {

class Matrixwerkzeug : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Programmzustand_zuruecksetzen();
  }
  void TearDown() override {
    Programmzustand_zuruecksetzen();
    Kopflos::TearDown();
  }
};

// Each column of V, scaled to a largest component of 1, equals v up to sign.
void Vektor_pruefen(const Matrix_Ergebnis &r, int Spalte, std::vector<double> v) {
  double s = 0;
  for (size_t i = 0; i < v.size(); ++i)
    if (std::fabs(v[i]) > std::fabs(s)) s = v[i];
  const double Vorzeichen = r.Vektoren[0][Spalte] * v[0] >= 0 ? 1 : -1;
  for (size_t i = 0; i < v.size(); ++i)
    EXPECT_NEAR(r.Vektoren[i][Spalte], Vorzeichen * v[i] / std::fabs(s), 1e-6);
}

TEST_F(Matrixwerkzeug, EigenvaluesTwoByTwo) {
  // [[2,1],[1,2]]: λ = 2 ∓ 1 with x = (1,-1) and (1,1).
  Matrix_Ergebnis r = Eigenwerte_rechnen("2 1\n1 2\n");
  ASSERT_TRUE(r.gerechnet) << r.Text;
  EXPECT_NEAR(r.Werte[0], 1, 1e-9);
  EXPECT_NEAR(r.Werte[1], 3, 1e-9);
  Vektor_pruefen(r, 0, {1, -1});
  Vektor_pruefen(r, 1, {1, 1});
  // [[1,2],[2,1]] is indefinite: λ = 1 ∓ 2 = -1 and 3, eigenvectors with both signs;
  // every column keeps its place whatever the signs.
  r = Eigenwerte_rechnen("1 2\n2 1");
  ASSERT_TRUE(r.gerechnet) << r.Text;
  EXPECT_NEAR(r.Werte[0], -1, 1e-9);
  EXPECT_NEAR(r.Werte[1], 3, 1e-9);
  EXPECT_EQ(r.Text.substr(0, r.Text.find('\n')), " -1.0000      3.0000    ");
  const std::size_t Strich = r.Text.find("\n-------\n");
  ASSERT_NE(Strich, std::string::npos);
  std::istringstream Zeilen(r.Text.substr(Strich + 9));
  std::string z;
  int n = 0;
  while (std::getline(Zeilen, z)) {
    ASSERT_GE(z.size(), 20u) << z;
    EXPECT_EQ(z[3], '.') << z;
    EXPECT_EQ(z[15], '.') << z;
    ++n;
  }
  EXPECT_EQ(n, 2);
}

TEST_F(Matrixwerkzeug, BuiltInExample) {
  // The product of the eigenvalues of A x = λ B x is det A / det B.
  Matrix_Zeilen A, B;
  Matrix_Beispiel(A, B);
  auto det = [](Matrix_Zeilen M) {
    const int n = int(M.size());
    double d = 1;
    for (int k = 0; k < n; ++k) {
      int p = k;
      for (int i = k + 1; i < n; ++i)
        if (std::fabs(M[i][k]) > std::fabs(M[p][k])) p = i;
      if (p != k) std::swap(M[p], M[k]), d = -d;
      d *= M[k][k];
      for (int i = k + 1; i < n; ++i) {
        const double f = M[i][k] / M[k][k];
        for (int j = k; j < n; ++j) M[i][j] -= f * M[k][j];
      }
    }
    return d;
  };
  const Matrix_Ergebnis r = Eigenwerte_rechnen("");
  ASSERT_TRUE(r.gerechnet) << r.Text;
  ASSERT_EQ(r.Werte.size(), 5u);
  double p = 1;
  for (double l : r.Werte) p *= l;
  EXPECT_NEAR(p, det(A) / det(B), 1e-6 * std::fabs(det(A) / det(B)));
  for (size_t i = 1; i < 5; ++i) EXPECT_LE(r.Werte[i - 1], r.Werte[i]);
}

TEST_F(Matrixwerkzeug, RefusedMatrices) {
  Matrix_Ergebnis r = Eigenwerte_rechnen("1 2\n3 1\n");
  EXPECT_FALSE(r.gerechnet);
  EXPECT_NE(r.Text.find("nicht symmetrisch"), std::string::npos);
  r = Eigenwerte_rechnen("1 2 3\n2 1 0\n");
  EXPECT_FALSE(r.gerechnet);
  EXPECT_NE(r.Text.find("Zeile 1 hat 3 Werte"), std::string::npos);
  r = GlSystem_rechnen("1 2\n2 4\n", "1\n2\n");
  EXPECT_FALSE(r.gerechnet);
  EXPECT_EQ(r.Text, "Das Gleichungssystem ist singulär.");
  r = GlSystem_rechnen("4 1\n1 3\n", "1\n2\n3\n");
  EXPECT_FALSE(r.gerechnet);
  EXPECT_NE(r.Text.find("3 Werte"), std::string::npos);
}

TEST_F(Matrixwerkzeug, LinearSystem) {
  // 4x + y = 1, x + 3y = 2: det 11, x = 1/11, y = 7/11.
  Matrix_Ergebnis r = GlSystem_rechnen("4 1\n1 3\n", "1\n2\n");
  ASSERT_TRUE(r.gerechnet) << r.Text;
  EXPECT_NEAR(r.Werte[0], 1.0 / 11, 1e-12);
  EXPECT_NEAR(r.Werte[1], 7.0 / 11, 1e-12);
  EXPECT_EQ(r.Text, "  0.091\n  0.636\n");
  // Rows end at the first empty line.
  Matrix_Zeilen A;
  std::string f;
  EXPECT_EQ(Matrix_lesen("1 2\n3 4\n\n5 6\n", A, f), 2);
}

TEST_F(Matrixwerkzeug, FileRoundTrip) {
  const fs::path o = Testordner_anlegen("tramino_matrix_");
  ASSERT_FALSE(o.empty());
  const fs::path p = o / "m.txt";
  { std::ofstream(p) << "// Matrix\n4 1\n/* Block\n9 9\n*/\n1, 3\n#R 1 2\n"; }
  std::string M, b;
  int n = 0;
  ASSERT_TRUE(Matrixdatei_lesen(p, M, b, n));
  EXPECT_EQ(M, "4 1\n1, 3\n");
  EXPECT_EQ(b, "1\n2\n");
  EXPECT_EQ(n, 2);
  ASSERT_TRUE(Matrixdatei_schreiben(o / "n.txt", "4 1\r\n1 3\r\n", b));
  std::ifstream e(o / "n.txt");
  std::string t((std::istreambuf_iterator<char>(e)), std::istreambuf_iterator<char>());
  EXPECT_EQ(t, "4 1\n1 3\n#R   1 2\n");
  EXPECT_FALSE(Matrixdatei_lesen(o / "fehlt.txt", M, b, n));
  fs::remove_all(o);
}

}  // namespace
