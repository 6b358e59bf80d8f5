// The two roads of the eigen service give the same eigenvalues (1e-8 relative) and the same
// mode shapes up to sign on generated frames around the switch-over size, for the
// eigenfrequencies and the buckling modes; the band product of the service's bands.
#include "analysis/Eigenpaare.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Eigenloeser.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Eigenfrequenzen.h"
#include "model/Dateien.h"
#include "support/Rechnungstest.h"

namespace {

struct Loesung {
  std::vector<double> Werte;                // [1..nEigen]
  std::vector<std::vector<double>> Formen;  // [1..nEigen] over all degrees of freedom
};

class Eigenpaare_test : public Rechnungstest {
 protected:
  // Plane frame of B bays (6 m) and S storeys (3.5 m), fixed feet, rigid joints; 1 t in x
  // and y at every free node, 0.1 t/m along every member, 20 kN down at every top node.
  static void Rahmen(int B, int S) {
    Tragwerk T;
    const int nx = B + 1;
    for (int j = 0; j <= S; ++j)
      for (int i = 0; i < nx; ++i) T.Knoten.push_back({6.0 * i, 3.5 * j, 0});
    for (int j = 0; j < S; ++j) {
      for (int i = 0; i < nx; ++i) T.Staebe.push_back({j * nx + i + 1, (j + 1) * nx + i + 1});
      for (int i = 0; i < B; ++i) T.Staebe.push_back({(j + 1) * nx + i + 1, (j + 1) * nx + i + 2});
    }
    for (int i = 1; i <= nx; ++i) T.Lager.push_back({7, i});
    for (int i = 1; i <= nx; ++i) T.Lasten.push_back({1, Lasttyp_Knotenlast2, S * nx + i, 20});
    Aufbauen(T);
    for (int k = nx + 1; k <= nKnot; ++k) MasseKnotX[k] = MasseKnotY[k] = 1;
    for (int m = 1; m <= nStab; ++m) MasseStabZ[m] = 0.1;
  }
  static Loesung Rechnen(int B, int S, int job, int Weg) {
    Rahmen(B, S);
    Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
    job_Berechnung = job;
    Opt2Text = "1";
    Knick_Verfahren = 1;
    Eigenfrequenz_Verfahren = 1;
    nEigenfrequenzen = 6;
    Loesung L;
    EXPECT_EQ(System_rechnen(), 1) << B << "x" << S << " job " << job << " road " << Weg;
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg) << B << "x" << S;
    const int n = static_cast<int>(EigenWerte[0]);
    L.Werte.assign(EigenWerte, EigenWerte + n + 1);
    L.Formen.resize(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) L.Formen[j].assign(LastVektoren[j] + 1, LastVektoren[j] + nFrGr + 1);
    return L;
  }
};

TEST_F(Eigenpaare_test, BeideWegeGleichUmDieUmschaltgroesse) {
  struct Fall {
    int B, S;
  };
  // 24 to 216 free degrees of freedom.
  for (const Fall &f : {Fall{1, 4}, Fall{2, 6}, Fall{3, 8}, Fall{5, 12}})
    for (const int job : {Job_Eigenfrequenzen, Job_Knicken}) {
      const Loesung J = Rechnen(f.B, f.S, job, 0), L = Rechnen(f.B, f.S, job, 1);
      const std::string Name =
          std::to_string(f.B) + "x" + std::to_string(f.S) + " job " + std::to_string(job);
      ASSERT_EQ(J.Werte.size(), L.Werte.size()) << Name;
      ASSERT_GE(J.Werte.size(), 4u) << Name;
      const std::size_t m = J.Werte.size() - 1;
      // Buckling factors end as roots refined to 1e-6 on either road; eigenfrequencies are
      // the same linear problem on both.
      const double Toleranz = job == Job_Knicken ? 1e-7 : 1e-8;
      for (std::size_t j = 1; j <= m; ++j)
        EXPECT_NEAR(L.Werte[j], J.Werte[j], Toleranz * J.Werte[j]) << Name << " " << j;
      for (std::size_t j = 1; j <= m; ++j) {
        // A mode is defined up to sign only where its value stands apart from its neighbours.
        const double w = J.Werte[j];
        const bool einzeln =
            (j == 1 || J.Werte[j - 1] < w * (1 - 1e-6)) && (j == m || J.Werte[j + 1] > w * (1 + 1e-6));
        if (!einzeln) continue;
        double Skalar = 0;
        for (std::size_t i = 0; i < J.Formen[j].size(); ++i) Skalar += J.Formen[j][i] * L.Formen[j][i];
        const double s = Skalar < 0 ? -1 : 1;
        double Abstand = 0;
        for (std::size_t i = 0; i < J.Formen[j].size(); ++i)
          Abstand = std::max(Abstand, std::fabs(J.Formen[j][i] - s * L.Formen[j][i]));
        EXPECT_LT(Abstand, 1e-6) << Name << " mode " << j;
      }
    }
}

TEST_F(Eigenpaare_test, BandproduktUndEintraege) {
  // [[4 1 0] [1 5 2] [0 2 6]] by the entries of its upper triangle.
  Freiband F;
  F.leeren(3);
  F.Eintrag(1, 1, 4), F.Eintrag(1, 2, 1), F.Eintrag(2, 2, 5), F.Eintrag(2, 3, 2), F.Eintrag(3, 3, 6);
  F.abschliessen();
  EXPECT_EQ(F.b, 2);
  EXPECT_EQ(F(2, 1), 1.0);
  EXPECT_EQ(F(1, 3), 0.0);
  const double v[4] = {0, 1, 2, 3};
  double q[4] = {};
  F.mal(v, q);
  EXPECT_EQ(q[1], 6.0);
  EXPECT_EQ(q[2], 17.0);
  EXPECT_EQ(q[3], 22.0);
  // The difference with a diagonal where neither has an entry: row 1 of [[0 0 0] ...].
  Freiband N, D;
  N.leeren(3);
  N.Eintrag(1, 1, 4), N.Eintrag(2, 3, 2), N.Eintrag(3, 3, 1);
  N.abschliessen();
  const double d[4] = {0, 0, 7, 0};
  Freiband_Differenz(F, N, D, d);
  EXPECT_EQ(D(1, 1), 0.0);
  EXPECT_EQ(D(1, 2), 1.0);
  EXPECT_EQ(D(2, 2), 12.0);
  EXPECT_EQ(D(2, 3), 0.0);
  EXPECT_EQ(D(3, 3), 5.0);
  EXPECT_EQ(D.Wert.size(), 3u);
}

// The Lanczos road with a coarse residual and an early end: K diagonal, B = I, the lowest
// value a standing apart and the others a cluster a (3 + j / 1000). Far from 1 the solution
// ends as soon as the lowest is met, before the cluster is resolved; near 1 it gives all ten.
TEST_F(Eigenpaare_test, LanczosEndetFruehFernVonEins) {
  const int n = 400, m = 10;
  for (const double a : {5.0, 1.001}) {
    auto lambda = [&](int j) { return j == 1 ? a : a * (3 + j / 1000.0); };
    Freiband K, B;
    K.leeren(n), B.leeren(n);
    for (int i = 1; i <= n; ++i) K.Eintrag(i, i, lambda(i)), B.Eintrag(i, i, 1);
    K.abschliessen(), B.abschliessen();
    Eigenpaare E;
    E.Restgrenze = 1e-4;
    E.Abbruch_ausser = 0.01;
    ASSERT_EQ(Eigenpaare_berechnen(K, B, m, false, 100, "Test", E), Eigenpaare_gefunden) << a;
    EXPECT_TRUE(E.Lanczos);
    EXPECT_EQ(E.abgebrochen, a > 1.01) << a;
    EXPECT_NEAR(E.lambda[1], a, 1e-8 * a);
    if (!E.abgebrochen) {
      for (int j = 2; j <= m; ++j) EXPECT_NEAR(E.lambda[j], lambda(j), 1e-6 * lambda(j)) << j;
    }
  }
}

}  // namespace
