// Second-order iteration: a converged run stays quiet however many passes are asked, a
// column above its Euler load is reported unstable.
#include <cmath>
#include <string>
#include <vector>

#include "analysis/Rahmen3D.h"
#include "analysis/Systemrechnung.h"
#include "support/Eingabestatik.h"

namespace {

class ThII_Iteration : public Eingabestatik {
 protected:
  int Rechnen_3D(const std::string &Bloecke, int Iterationen) {
    if (!Eingabe_lesen("RAHM", Bloecke)) return 0;
    job_Berechnung = Job_ThII;
    nIter_Vorgabe = Iterationen;
    Opt2Text = "1:1";
    ListeMeldung.clear();
    return System_rechnen_3D();
  }
  static bool Meldung_mit(const char *Text) {
    for (const std::string &z : ListeMeldung)
      if (z.find(Text) != std::string::npos) return true;
    return false;
  }
};

// Three columns of 4 m under a triangular floor; 900 kN along y at node 6 and 400 kN down
// on each top node. Section A = 0.02 m², I = 1e-3 m⁴ (EI = 2.1e5 kNm²): a free column
// buckles at pi² EI / (2 L)² = 32 400 kN, eighty times the 400 kN a column carries, so the
// iteration settles within a few passes and more passes change nothing.
const char *Dreibein =
    "KNOT\n1 0 0 0\n2 6 0 0\n3 3 5 0\n4 0 0 4\n5 6 0 4\n6 3 5 4\n"
    "STAB\n1 1 4\n2 2 5\n3 3 6\n4 4 5\n5 5 6\n6 6 4\n"
    "AUFL\nS 1 2 3\n"
    "STAM\nS-235\nQULI\n[M]\nQ1 IN 0.02 1e-3 1e-3 2e-3\nSTAQ\nQ1\n"
    "LAFA G\nKY 900 6\nKZ -400 4 5 6\n";

TEST_F(ThII_Iteration, ConvergedFrameGivesTheSameResultForEveryIterationCount) {
  std::vector<double> Bezug;
  for (const int n : {10, 20, 40, 60}) {
    ASSERT_EQ(Rechnen_3D(Dreibein, n), 1) << n;
    EXPECT_FALSE(Meldung_mit("instabil")) << n;
    for (const std::string &z : ListeMeldung) EXPECT_EQ(z.find("Theorie II"), std::string::npos) << z;
    std::vector<double> U(Verschiebungen[n] + 1, Verschiebungen[n] + nFrGr + 1);
    // Equilibrium of the deformed state is not the point here; the loads balance the reactions.
    EXPECT_NEAR(ErgSumme2[n], -900, 1e-6) << n;
    if (Bezug.empty()) {
      Bezug = U;
      continue;
    }
    double Groesse = 0, Abstand = 0;
    for (std::size_t i = 0; i < U.size(); ++i) {
      Groesse = std::max(Groesse, std::fabs(Bezug[i]));
      Abstand = std::max(Abstand, std::fabs(U[i] - Bezug[i]));
    }
    EXPECT_LT(Abstand, 1e-9 * Groesse) << n;
  }
}

// A cantilever column of 4 m with EI = 2.1e4 kNm² buckles at pi² EI / (2 L)² = 3238 kN;
// 4000 kN and a small side load make it unstable: the second pass, with that normal force
// in the stiffness, has no positive stiffness left.
TEST_F(ThII_Iteration, ColumnAboveItsEulerLoadIsReported) {
  const std::string Stuetze =
      "KNOT\n1 0 0 0\n2 0 0 4\nSTAB\n1 1 2\nAUFL\nS 1\n"
      "STAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 1e-4 1e-4 2e-4\nSTAQ\nQ1\n"
      "LAFA G\nKZ -4000 2\nKX 1 2\n";
  EXPECT_EQ(Rechnen_3D(Stuetze, 20), 0);
  EXPECT_TRUE(Meldung_mit("instabil")) << Meldungen();
}

}  // namespace
