// Member evaluation of plane members against closed forms: a simply supported beam under a
// uniform, a partial and a point load and a cantilever under an end force, each with the
// end displacements of beam theory put into the displacement vector by hand.
#include "results/Stabauswertung.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Ergebnistest.h"
#include "analysis/Rechenstand.h"
#include "model/Knotentabelle.h"
#include "model/Lastcodes.h"
#include "model/Para.h"
#include "results/Aufpunkte.h"

namespace {

constexpr double L = 6.0;     // m
constexpr double EI = 2.0e4;  // kNm²
constexpr double EA = 1.0e6;  // kN

struct Sollwerte {
  std::function<double(double)> M, Q, w, phi;  // phi = dw/dx, w downward
};

class Stabtest : public Ergebnistest {
 protected:
  void SetUp() override {
    Ergebnistest::SetUp();
    Stabwerk({"1 0 0", "2 6 0"}, {"1 1 2"});
    job_Berechnung = Job_ThI;
    Faelle(1, 0);
    StabEIy[1] = EI;
    StabEA[1] = EA;
    StabGAy[1] = StabGAz[1] = 1e20;  // no shear deformation
    KnotFrGr[1] = 1;
    KnotFrGr[2] = 4;
    nFrGr = 6;
    nBand = 6;
    ASSERT_EQ(Ergebnisfelder_anlegen(), 1);
    ASSERT_EQ(Aufpunktfelder_anlegen(1), 1);
    nLast = 0;
  }
  void TearDown() override {
    Rechenstand_zuruecksetzen();
    Para_zuruecksetzen();
    Ergebnistest::TearDown();
  }
  // One member load of case 1.
  static void Last(int Typ, double w1, double w2, double a, double c) {
    ++nLast;
    static std::vector<std::array<double, 5>> Liste;
    if (nLast == 1) Liste.clear();
    Liste.push_back({double(Typ), w1, w2, a, c});
    Lastelemente_anlegen();
    for (int j = 1; j <= nLast; ++j) {
      LastFall[j] = 1, LastOrt[j] = 1, LastTyp[j] = int(Liste[j - 1][0]);
      LastWert1[j] = Liste[j - 1][1], LastWert2[j] = Liste[j - 1][2];
      LastWert3[j] = Liste[j - 1][3], LastWert4[j] = Liste[j - 1][4];
    }
  }
  // Node displacements (u, v down, phi counter-clockwise) of column 1.
  static void Knoten(int k, double u, double v, double phi) {
    LastVektoren[1][KnotFrGr[k]] = u;
    LastVektoren[1][KnotFrGr[k] + 1] = v;
    LastVektoren[1][KnotFrGr[k] + 2] = phi;
  }
  void Vergleichen(const Sollwerte &s, int Teilung = 13) {
    int n = 0;
    std::vector<int> Arten;
    Aufpunkte_bestimmen(1, Teilung, n, PunktX, Arten);
    Stab2D_auswerten(1, 1, n);
    for (int k = 1; k <= n; ++k) {
      const double x = PunktX[k];
      EXPECT_NEAR(PunktMy[k][1], s.M(x), 1e-6 * (1 + std::fabs(s.M(x)))) << "M at x = " << x;
      EXPECT_NEAR(PunktVz[k][1], s.Q(x), 1e-6 * (1 + std::fabs(s.Q(x)))) << "Q at x = " << x;
      EXPECT_NEAR(PunktW[k][1], s.w(x), 1e-9 + 1e-6 * std::fabs(s.w(x))) << "w at x = " << x;
      EXPECT_NEAR(PunktVV[k][1], s.phi(x), 1e-9 + 1e-6 * std::fabs(s.phi(x))) << "phi at x = " << x;
      EXPECT_NEAR(PunktN[k][1], 0.0, 1e-9) << "N at x = " << x;
    }
  }
};

}  // namespace

TEST_F(Stabtest, SimplySupportedBeamUnderUniformLoad) {
  const double q = 10;
  Last(Lasttyp_Gleichlast_quer, q, 0, 0, 0);
  const double t = q * L * L * L / (24 * EI);  // end slope
  Knoten(1, 0, 0, -t);
  Knoten(2, 0, 0, t);
  Vergleichen({[&](double x) { return q * x * (L - x) / 2; }, [&](double x) { return q * (L - 2 * x) / 2; },
               [&](double x) { return q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI); },
               [&](double x) { return q * (L * L * L - 6 * L * x * x + 4 * x * x * x) / (24 * EI); }});
  EXPECT_NEAR(maxWert3, q * L * L / 8, 1e-6);
  EXPECT_NEAR(maxWLi, 5 * q * L * L * L * L / (384 * EI), 1e-9);
}

TEST_F(Stabtest, SimplySupportedBeamUnderPointLoad) {
  const double P = 30, a = 2, b = L - a;
  Last(Lasttyp_Einzellast_quer, P, 0, a, 0);
  Knoten(1, 0, 0, -P * b * (L * L - b * b) / (6 * L * EI));
  Knoten(2, 0, 0, P * a * (L * L - a * a) / (6 * L * EI));
  auto w = [&](double x) {
    if (x <= a) return P * b * x * (L * L - b * b - x * x) / (6 * L * EI);
    const double y = L - x;
    return P * a * y * (L * L - a * a - y * y) / (6 * L * EI);
  };
  auto phi = [&](double x) {
    if (x <= a) return P * b * (L * L - b * b - 3 * x * x) / (6 * L * EI);
    const double y = L - x;
    return -P * a * (L * L - a * a - 3 * y * y) / (6 * L * EI);
  };
  Vergleichen({[&](double x) { return x <= a ? P * b * x / L : P * a * (L - x) / L; },
               [&](double x) { return x < a ? P * b / L : -P * a / L; }, w, phi});
}

TEST_F(Stabtest, SimplySupportedBeamUnderPartialLoadByStatics) {
  // q over [1.5, 4.5]: symmetric, so the end slopes are equal and opposite.
  const double q = 8, a = 1.5, c = 3;
  Last(Lasttyp_Teillast_quer, q, q, a, c);
  const double R = q * c / 2;
  auto M = [&](double x) {
    const double s = std::clamp(x - a, 0.0, c);
    return R * x - q * s * (x - a - s / 2);
  };
  // theta_A = 1/(EI L) * integral of M (L - x) dx, exact by Simpson on the quartic pieces.
  auto Integral = [&](double x0, double x1) {
    const int n = 200;
    double h = (x1 - x0) / n, S = 0;
    for (int i = 0; i <= n; ++i) {
      const double x = x0 + i * h, f = M(x) * (L - x);
      S += f * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    return S * h / 3;
  };
  const double thA = (Integral(0, a) + Integral(a, a + c) + Integral(a + c, L)) / (EI * L);
  Knoten(1, 0, 0, -thA);
  Knoten(2, 0, 0, thA);
  int n = 0;
  std::vector<int> Arten;
  Aufpunkte_bestimmen(1, 13, n, PunktX, Arten);
  Stab2D_auswerten(1, 1, n);
  for (int k = 1; k <= n; ++k) {
    const double x = PunktX[k];
    EXPECT_NEAR(PunktMy[k][1], M(x), 1e-6 * (1 + std::fabs(M(x)))) << "M at x = " << x;
    const double Q = x <= a ? R : x >= a + c ? -R : R - q * (x - a);
    EXPECT_NEAR(PunktVz[k][1], Q, 1e-6 * (1 + std::fabs(Q))) << "Q at x = " << x;
  }
  // The load start and end are evaluation points (kind 0).
  EXPECT_NEAR(PunktX[1 + 3], a, 1e-12);  // 0, 0.5, 1.0, 1.5
}

TEST_F(Stabtest, CantileverUnderEndForceAndAxialPull) {
  // Fixed at node 1, force P downward and a pull H at node 2 (node loads: no member load).
  const double P = 12, H = 50;
  Knoten(1, 0, 0, 0);
  Knoten(2, H * L / EA, P * L * L * L / (3 * EI), -P * L * L / (2 * EI));
  int n = 0;
  std::vector<int> Arten;
  Aufpunkte_bestimmen(1, 11, n, PunktX, Arten);
  Stab2D_auswerten(1, 1, n);
  for (int k = 1; k <= n; ++k) {
    const double x = PunktX[k];
    EXPECT_NEAR(PunktMy[k][1], -P * (L - x), 1e-6) << x;
    EXPECT_NEAR(PunktVz[k][1], P, 1e-6) << x;
    EXPECT_NEAR(PunktN[k][1], H, 1e-6) << x;
    EXPECT_NEAR(PunktU[k][1], H * x / EA, 1e-12) << x;
    EXPECT_NEAR(PunktW[k][1], P * x * x * (3 * L - x) / (6 * EI), 1e-9) << x;
    EXPECT_NEAR(PunktVV[k][1], P * x * (2 * L - x) / (2 * EI), 1e-9) << x;
  }
}

TEST_F(Stabtest, MomentHingeAtTheStartIgnoresTheNodeRotation) {
  GelenkLiKopie[1] = 8;
  Knoten(1, 0, 0, 0.01);  // a rotation the hinge must not pass on
  Knoten(2, 0, 0, 0);
  int n = 0;
  std::vector<int> Arten;
  Aufpunkte_bestimmen(1, 3, n, PunktX, Arten);
  Stab2D_auswerten(1, 1, n);
  EXPECT_NEAR(PunktMy[1][1], 0.0, 1e-9);
  EXPECT_NEAR(PunktMy[3][1], 0.0, 1e-9);
}

TEST_F(Stabtest, MemberOfZeroLengthGivesZeros) {
  xKnot[2] = 0;
  StabLaenge[1] = 0;
  Knoten(2, 1, 1, 1);
  PunktX[1] = 0;
  PunktMy[1][1] = PunktW[1][1] = 5;
  Stab2D_auswerten(1, 1, 1);
  EXPECT_EQ(PunktMy[1][1], 0);
  EXPECT_EQ(PunktW[1][1], 0);
}

TEST_F(Stabtest, LoadStepFactorScalesTheLoadsWithoutTouchingThem) {
  // Third order started by first order: column c is a load step with its factor in entry 0.
  const double q = 10;
  Last(Lasttyp_Gleichlast_quer, q, 0, 0, 0);
  job_Berechnung = Job_ThII;
  bTHIII = 1;
  nIter = 2;
  nLaststufen = 2;
  ASSERT_EQ(Ergebnisfelder_anlegen(), 1);
  ASSERT_EQ(Aufpunktfelder_anlegen(2), 1);
  for (int k = 1; k <= 2; ++k) x0Knot[k] = xKnot[k], y0Knot[k] = yKnot[k];
  for (double f : {0.5, 0.0}) {
    const double t = f * q * L * L * L / (24 * EI);
    Verschiebungen[2][0] = f;
    Verschiebungen[2][3] = -t;
    Verschiebungen[2][6] = t;
    int n = 0;
    std::vector<int> Arten;
    Aufpunkte_bestimmen(1, 5, n, PunktX, Arten);
    Stab2D_auswerten(2, 1, n);
    EXPECT_NEAR(PunktMy[3][2], f * q * L * L / 8, 1e-6) << "factor " << f;
    EXPECT_DOUBLE_EQ(LastWert1[1], q);
    EXPECT_DOUBLE_EQ(xKnot[2], L);
  }
}
