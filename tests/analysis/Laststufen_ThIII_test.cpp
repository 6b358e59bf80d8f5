// Third-order load steps: a cantilever bent into a circle by an end moment.
#include "analysis/Laststufen_ThIII.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "analysis/Systemrechnung.h"
#include "model/Dateien.h"
#include "support/Rechnungstest.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;

class Laststufen_ThIII_test : public Rechnungstest {
 protected:
  // Cantilever of 10 members along x, clamped at node 1, end moment M at node 11, run by
  // third order in the given number of load steps.
  static int Kragarm_rechnen(double L, double M, int Stufen) {
    Tragwerk T;
    for (int i = 0; i <= 10; ++i) T.Knoten.push_back({L * i / 10, 0, 0});
    for (int i = 1; i <= 10; ++i) T.Staebe.push_back({i, i + 1});
    T.Lager = {{7, 1}};
    T.Lasten = {{1, Lasttyp_Knotenlast3, 11, M}};
    Aufbauen(T);
    Opt2Text = "1";
    job_Berechnung = Job_ThII;
    bTHIII = 1;
    nLaststufen = Stufen;
    ListeMeldung.clear();
    return System_rechnen();
  }
};

// Cantilever of 10 members under an end moment M: the exact circle has theta = ML/EI,
// u = L (sin theta / theta - 1), v = L (1 - cos theta) / theta (code_aster V6.04.138).
TEST_F(Laststufen_ThIII_test, KragarmUnterEndmomentWirdKreis) {
  constexpr double L = 3, theta = 0.5, M = theta * EI / L;
  const double u = L * (std::sin(theta) / theta - 1), v = L * (1 - std::cos(theta)) / theta;
  double Fehler_vorher = 1e9;
  for (const int Stufen : {5, 10, 20, 40}) {
    ASSERT_EQ(Kragarm_rechnen(L, M, Stufen), 1);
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

// The convergence note names the node whose step moved most against the step before. One
// step is first order: node i at x moves by M x² / (2 EI), the tip most. With more steps the
// increments turn by about theta / n from step to step, so their change falls as 1 / n².
TEST_F(Laststufen_ThIII_test, KonvergenzTextNenntDenKnotenDerGroesstenAenderung) {
  constexpr double L = 3, theta = 0.5, M = theta * EI / L;
  double Summe = 0;
  for (int i = 0; i <= 10; ++i) Summe += M * std::pow(L * i / 10, 2) / (2 * EI);
  struct Zeile {
    int Stufen;
    double max_del;
  };
  std::vector<Zeile> Ergebnis;
  for (const int Stufen : {1, 10, 40}) {
    ASSERT_EQ(Kragarm_rechnen(L, M, Stufen), 1);
    double max_del = 0, sum_del = 0;
    int Knoten = 0;
    ASSERT_EQ(
        std::sscanf(KonvergenzText.c_str(), "Konvergenzkontrolle: max_del=%lf am Kn. %i,  sum_del=%lf\n",
                    &max_del, &Knoten, &sum_del),
        3)
        << KonvergenzText;
    EXPECT_EQ(KonvergenzText.back(), '\n');
    EXPECT_EQ(Knoten, 11) << Stufen;
    if (Stufen == 1) {
      EXPECT_NEAR(max_del, M * L * L / (2 * EI), 5e-3 * max_del);
      EXPECT_NEAR(sum_del, Summe, 5e-3 * Summe);
    }
    Ergebnis.push_back({Stufen, max_del});
  }
  EXPECT_LT(Ergebnis[2].max_del, Ergebnis[1].max_del / 8);
  EXPECT_GT(Ergebnis[2].max_del, 0);
}

}  // namespace
