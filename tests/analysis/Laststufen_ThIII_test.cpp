// Third-order load steps: a cantilever bent into a circle by an end moment.
#include "analysis/Laststufen_ThIII.h"

#include <cmath>
#include <cstdio>

#include "analysis/Systemrechnung.h"
#include "model/Dateien.h"
#include "support/Rechnungstest.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;

class Laststufen_ThIII_test : public Rechnungstest {};

// Cantilever of 10 members under an end moment M: the exact circle has theta = ML/EI,
// u = L (sin theta / theta - 1), v = L (1 - cos theta) / theta (code_aster V6.04.138).
TEST_F(Laststufen_ThIII_test, KragarmUnterEndmomentWirdKreis) {
  constexpr double L = 3, theta = 0.5, M = theta * EI / L;
  const double u = L * (std::sin(theta) / theta - 1), v = L * (1 - std::cos(theta)) / theta;
  double Fehler_vorher = 1e9;
  for (const int Stufen : {5, 10, 20, 40}) {
    Tragwerk T;
    for (int i = 0; i <= 10; ++i) T.Knoten.push_back({L * i / 10, 0, 0});
    for (int i = 1; i <= 10; ++i) T.Staebe.push_back({i, i + 1});
    T.Lager = {{7, 1}};
    T.Lasten = {{1, 3, 11, M}};
    Aufbauen(T);
    Opt2Text = "1";
    job_Berechnung = Job_ThII;
    bTHIII = 1;
    nLaststufen = Stufen;
    ListeMeldung.clear();
    ASSERT_EQ(System_rechnen(), 1);
    const int d = KnotFrGr[11];
    const double *U = Verschiebungen[Stufen];
    // The second degree of freedom points against y: the free end rises.
    const double Fehler = std::hypot(U[d] - u, -U[d + 1] - v);
    EXPECT_LT(Fehler, Fehler_vorher) << Stufen;
    Fehler_vorher = Fehler;
    EXPECT_NEAR(std::fabs(U[d + 2]), theta, 4e-3) << Stufen;
    // The node moved with the steps; the moment at the clamp is M at every step size.
    EXPECT_NEAR(xKnot[11] - L, U[d], 1e-12);
    EXPECT_NEAR(std::fabs(ErgSumme3[Stufen]), M, 1e-6 * M);
    if (Stufen == 5) {
      bool grob = false;
      for (const auto &z : ListeMeldung)
        grob = grob || z.find("Laststufen sind noch zu grob") != std::string::npos;
      EXPECT_TRUE(grob);
    }
  }
  EXPECT_LT(Fehler_vorher, 2e-3 * L);
}

}  // namespace
