// Lateral-torsional buckling check by hand after DIN 18800-2.
#include "design/Biegedrillknicken.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ablauf/Programmzustand.h"
#include "model/Profiltabellen.h"
#include "support/Testumgebung.h"

namespace {

// Follows the check through its formulas with local arithmetic and expects the program's
// utilisation to equal that result rounded up to two decimals. Further cases cover zero load,
// refused input and the rounding limit itself. The program state is reset before and after each
// test, and every call hands its result back through the pointer in its last argument.
class Biegedrillknicken : public Kopflos {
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

TEST_F(Biegedrillknicken, IPE450ByHand) {
  Profilsatz p;
  p.Name = "IPE-450";
  ASSERT_EQ(Profil_suchen(&p), 1);
  EXPECT_NEAR(p.A, 98.8, 0.05);
  EXPECT_NEAR(p.Iz, 1676, 0.5);
  EXPECT_NEAR(p.It, 66.87, 0.01);
  EXPECT_NEAR(p.Iw, 791000, 500);
  EXPECT_NEAR(p.Sy, 851, 0.5);
  // fy 240, sk 4.85 m, N 300 kN, M 200 kNm, curve b (α 0.34), ζ 1.77, βM 1.8:
  const double E = 21000, pi2 = M_PI * M_PI;
  // Units are kN and cm throughout: E is 21000 kN/cm² and the 4.85 m length enters as 485 cm.
  const double NKi = pi2 * E * 1676 / (485.0 * 485.0);  // kN
  EXPECT_NEAR(NKi, 1476.8, 0.1);
  const double Npl = 98.8 * 24;
  const double lK = std::sqrt(Npl / NKi);
  EXPECT_NEAR(lK, 1.267, 0.001);
  const double k = 0.5 * (1 + 0.34 * (lK - 0.2) + lK * lK);
  const double kappa = 1 / (k + std::sqrt(k * k - lK * lK));
  EXPECT_NEAR(kappa, 0.443, 0.001);
  // The length term gives 0.039 · 235225 · 66.87 ≈ 613450, so c2 ≈ 1404450 / 1676 ≈ 838 cm². Its
  // root, about 28.9 cm, times NKi is a moment in kNcm, hence the division by 100 below.
  const double c2 = (0.039 * 485.0 * 485.0 * 66.87 + 791000) / 1676;  // cm²
  const double Mki = 1.77 * NKi * std::sqrt(c2) / 100;
  EXPECT_NEAR(Mki, 756.7, 0.5);
  // Sy belongs to half the section, so it counts twice: 1702 cm³ · 24 kN/cm² = 40848 kNcm = 408.5
  // kNm.
  const double Mpl = 2 * 851 * 24 / 100.0;  // kNm
  const double lM = std::sqrt(Mpl / Mki);
  const double kM = std::pow(1 / (std::pow(lM, 5) + 1), 0.4);
  EXPECT_NEAR(kM, 0.925, 0.001);
  const double rN = 300 / (kappa * Npl / 1.1);
  const double ky = 1 - rN * (0.15 * lK * 1.8 - 0.15);
  // The axial part is about 0.314 and the bending part 0.582 · 0.940 ≈ 0.547. Their sum of 0.861
  // rounds up to the 0.87 expected from the program below.
  const double u = rN + 200 / (kM * Mpl / 1.1) * ky;
  EXPECT_NEAR(u, 0.86, 0.005);

  double a = 0;
  Biegedrillknicken_nachweisen("IPE-450", 240, 4.85, 300, 200, 'b', 1.77, 1.8, &a);
  EXPECT_DOUBLE_EQ(a, std::ceil(u * 100) / 100);
  double A = 0;
  Biegedrillknicken_nachweisen("IPE-450", 240, 4.85, -300, -200, 'B', 1.77, 1.8, &A);
  EXPECT_DOUBLE_EQ(A, a);  // upper-case curve letter and signs of N and M alike
}

TEST_F(Biegedrillknicken, EdgeCases) {
  // Starts at 1 so that the expected 0 has to come from the call.
  double a = 1;
  Biegedrillknicken_nachweisen("IPE-450", 240, 4.85, 0, 0, 'b', 1.77, 1.8, &a);
  EXPECT_EQ(a, 0);
  // One argument is spoilt per row: unknown profile, unknown curve letter, zero length, zero
  // moment factor. The unary plus turns each lambda into a plain function pointer, which gives the
  // braced list a single element type.
  for (auto f :
       {+[](double *u) { Biegedrillknicken_nachweisen("XYZ-1", 240, 4.85, 1, 1, 'b', 1.77, 1.8, u); },
        +[](double *u) { Biegedrillknicken_nachweisen("IPE-450", 240, 4.85, 1, 1, 'e', 1.77, 1.8, u); },
        +[](double *u) { Biegedrillknicken_nachweisen("IPE-450", 240, 0, 1, 1, 'b', 1.77, 1.8, u); },
        +[](double *u) { Biegedrillknicken_nachweisen("IPE-450", 240, 4.85, 1, 1, 'b', 0, 1.8, u); }}) {
    a = 0;
    f(&a);
    EXPECT_EQ(a, Bdk_nicht_moeglich);
  }
  // Round up: a pure axial force (M = 0, so u = N/(κ·Npl,d)) at 1.009 of the capacity
  // reads 1.01, never 1.00; at 0.999 it reads 1.00. HEB-200, sk 3 m, curve c (α 0.49).
  double u2 = 0, u3 = 0;
  Profilsatz p;
  p.Name = "HEB-200";
  ASSERT_EQ(Profil_suchen(&p), 1);
  // The factor 20.72616 is π²·21000/10⁴, which lets the length enter in metres: 9 is 3².
  const double NKi = 20.72616 * p.Iz / 9, Npl = p.A * 24, lK = std::sqrt(Npl / NKi);
  const double k = 0.5 * (1 + 0.49 * (lK - 0.2) + lK * lK);
  const double Nd = Npl / 1.1 / (k + std::sqrt(k * k - lK * lK));
  Biegedrillknicken_nachweisen("HEB-200", 240, 3, 1.009 * Nd, 0, 'c', 1, 1, &u2);
  Biegedrillknicken_nachweisen("HEB-200", 240, 3, 0.999 * Nd, 0, 'c', 1, 1, &u3);
  EXPECT_DOUBLE_EQ(u2, 1.01);
  EXPECT_DOUBLE_EQ(u3, 1.00);
}

}  // namespace
