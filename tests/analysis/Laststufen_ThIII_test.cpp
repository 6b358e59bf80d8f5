// Third-order load steps against the elastica: cantilevers under an end moment (a circular
// arc) and under a tip load (shooting on the elastica equation), plane and 3D; member
// loads by the load factor of each step.
#include "analysis/Laststufen_ThIII.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "analysis/Auswertestand.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Nullstellen.h"
#include "model/Dateien.h"
#include "results/Aufpunkte.h"
#include "results/Stabauswertung.h"
#include "support/Eingabestatik.h"
#include "support/Rechnungstest.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;

// Tip of the inextensible cantilever of length 1 under a dead tip load across its axis,
// alpha = P L² / EI: psi'' = -alpha cos psi, psi(0) = 0, psi'(1) = 0 (no moment at the tip).
// Shooting on the clamp curvature, RK4 over s; x and y of the tip (y along the load), psi.
struct Spitze {
  double x, y, psi, psi_strich;
};
Spitze Elastica_integrieren(double alpha, double k0) {
  const int n = 4000;
  const double h = 1.0 / n;
  double z[4] = {0, k0, 0, 0};  // psi, psi', x, y
  auto f = [alpha](const double *a, double *d) {
    d[0] = a[1], d[1] = -alpha * std::cos(a[0]), d[2] = std::cos(a[0]), d[3] = std::sin(a[0]);
  };
  for (int i = 0; i < n; ++i) {
    double k1[4], k2[4], k3[4], k4[4], t[4];
    f(z, k1);
    for (int j = 0; j < 4; ++j) t[j] = z[j] + h / 2 * k1[j];
    f(t, k2);
    for (int j = 0; j < 4; ++j) t[j] = z[j] + h / 2 * k2[j];
    f(t, k3);
    for (int j = 0; j < 4; ++j) t[j] = z[j] + h * k3[j];
    f(t, k4);
    for (int j = 0; j < 4; ++j) z[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
  }
  return {z[2], z[3], z[0], z[1]};
}
Spitze Elastica(double alpha) {
  // psi'(1) = k0 - alpha * integral of cos psi: negative at k0 = 0, not negative at alpha.
  double k0 = 0;
  const auto Rest = [alpha](double k) { return Elastica_integrieren(alpha, k).psi_strich; };
  EXPECT_EQ(Nullstelle_suchen(Zentrale_Differenz(Rest, 1e-6), 100, 1e-13, 0, alpha, k0), 1);
  return Elastica_integrieren(alpha, k0);
}

class Laststufen_ThIII_test : public Rechnungstest {
 protected:
  // Cantilever of n members along x, clamped at node 1, loads at the tip node n + 1, run by
  // third order in the given number of load steps. A = 1 m² keeps it nearly inextensible
  // (strain below 6e-4 at P L² / EI = 5).
  // Modus: third order started by first (1) or by second order (2).
  static int Kragarm_rechnen(double L, int n, const std::vector<Tragwerk::Last> &Lasten, int Stufen,
                             int Modus = 1) {
    Tragwerk T;
    for (int i = 0; i <= n; ++i) T.Knoten.push_back({L * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) T.Staebe.push_back({i, i + 1});
    T.Querschnitt[1] = 1;
    T.Lager = {{7, 1}};
    T.Lasten = Lasten;
    Aufbauen(T);
    Opt2Text = "1";
    job_Berechnung = Job_ThII;
    bTHIII = Modus;
    nLaststufen = Stufen;
    ListeMeldung.clear();
    return System_rechnen();
  }
};

// End moment M = theta EI / L: the exact shape is a circle, u = L (sin theta / theta - 1),
// v = L (1 - cos theta) / theta, the tip turned by theta; N = V = 0 and M constant along the
// whole member. Every step count gives it: the steps are iterated to equilibrium. At
// theta = 4 the members near the tip turn past half a circle. 20 members: each chord is
// shorter than its arc by (theta / 20)² / 24 at most.
TEST_F(Laststufen_ThIII_test, EndMomentBendsTheCantileverIntoACircle) {
  constexpr double L = 3;
  for (const double theta : {0.5, 1.5, 4.0}) {
    const double M = theta * EI / L;
    const double u = L * (std::sin(theta) / theta - 1), v = L * (1 - std::cos(theta)) / theta;
    for (const int Stufen : {3, 30, 40}) {
      SCOPED_TRACE(testing::Message() << "theta " << theta << ", steps " << Stufen);
      ASSERT_EQ(Kragarm_rechnen(L, 20, {{1, Lasttyp_Knotenlast3, 21, M}}, Stufen, theta > 1 ? 2 : 1), 1);
      EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung.front();
      const int d = KnotFrGr[21];
      const double *U = Verschiebungen[Stufen];
      // The second degree of freedom points against y: the free end rises.
      EXPECT_NEAR(U[d], u, 5e-3 * std::fabs(u));
      EXPECT_NEAR(-U[d + 1], v, 5e-3 * v);
      EXPECT_NEAR(U[d + 2], theta, 5e-3 * theta);
      EXPECT_NEAR(xKnot[21] - L, U[d], 1e-12);
      EXPECT_NEAR(std::fabs(ErgSumme3[Stufen]), M, 1e-6 * M);
      // Pure bending in every member, at the ends and along it.
      ASSERT_EQ(Aufpunktfelder_anlegen(nSpalten), 1);
      for (int m = 1; m <= 20; ++m) {
        for (double N : {ErgNLi[m][Stufen], ErgNRe[m][Stufen], ErgQLi[m][Stufen], ErgQRe[m][Stufen]})
          EXPECT_LT(std::fabs(N), 1e-3 * M / L) << m;
        EXPECT_NEAR(std::fabs(ErgMLi[m][Stufen]), M, 5e-3 * M) << m;
        EXPECT_NEAR(std::fabs(ErgMRe[m][Stufen]), M, 5e-3 * M) << m;
        PunktX[1] = 0, PunktX[2] = StabLaenge[m] / 2, PunktX[3] = StabLaenge[m];
        Stab2D_auswerten(Stufen, m, 3);
        for (int k = 1; k <= 3; ++k) {
          EXPECT_LT(std::fabs(PunktN[k][Stufen]), 1e-3 * M / L) << m;
          EXPECT_LT(std::fabs(PunktVz[k][Stufen]), 1e-3 * M / L) << m;
          EXPECT_NEAR(std::fabs(PunktMy[k][Stufen]), M, 5e-3 * M) << m;
        }
      }
    }
  }
}

// Two full turns (theta = 4 pi) in one load step is more than the iteration can reach: the run
// may stop or list a result, but a result off the circle never comes without the note that
// the step is out of balance. Ten steps reach the circle (each chord of the 20 members being
// shorter than its arc by (theta / 20)² / 24 = 1.6 %).
TEST_F(Laststufen_ThIII_test, AStepOutOfBalanceIsReported) {
  constexpr double L = 3, theta = 4 * M_PI, M = theta * EI / L;
  for (const int Stufen : {1, 10}) {
    SCOPED_TRACE(Stufen);
    const int ok = Kragarm_rechnen(L, 20, {{1, Lasttyp_Knotenlast3, 21, M}}, Stufen);
    const int d = KnotFrGr[21];
    const double u = -L,
                 Abstand = ok ? std::hypot(Verschiebungen[Stufen][d] - u, Verschiebungen[Stufen][d + 1]) : 0;
    bool Meldung = false;
    for (const std::string &z : ListeMeldung)
      Meldung = Meldung || z.find("nicht im Gleichgewicht") != std::string::npos ||
                z.find("Gleichgewichtsiteration") != std::string::npos;
    if (Stufen == 10) {
      EXPECT_EQ(ok, 1);
      EXPECT_LT(Abstand, 2e-2 * L);
      EXPECT_FALSE(Meldung);
    } else if (!ok || Abstand > 5e-3 * L) {
      EXPECT_TRUE(Meldung);
    }
  }
}

// Tip load P across the axis at P L² / EI = 1, 2 and 5, with the default step count: the
// tip lies where the elastica puts it, and the clamp moment is P times the lever arm of the
// deformed system.
class Kragarm_Einzellast : public Laststufen_ThIII_test, public testing::WithParamInterface<double> {};

TEST_P(Kragarm_Einzellast, TipFollowsTheElastica) {
  const double alpha = GetParam(), L = 3, P = alpha * EI / (L * L);
  const Spitze e = Elastica(alpha);
  const int Stufen = 30;
  ASSERT_EQ(Kragarm_rechnen(L, 20, {{1, Lasttyp_Knotenlast2, 21, P}}, Stufen), 1);
  EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung.front();
  const int d = KnotFrGr[21];
  const double *U = Verschiebungen[Stufen];
  const double u = L * (e.x - 1), v = L * e.y;
  EXPECT_NEAR(U[d], u, 5e-3 * std::fabs(u));
  EXPECT_NEAR(U[d + 1], v, 5e-3 * v);  // against y: along the load
  EXPECT_NEAR(-U[d + 2], e.psi, 5e-3 * e.psi);
  EXPECT_NEAR(std::fabs(ErgSumme3[Stufen]), P * (L + U[d]), 1e-6 * P * L);
  EXPECT_NEAR(std::fabs(ErgSumme2[Stufen]), P, 1e-6 * P);
}

INSTANTIATE_TEST_SUITE_P(Laststufen_ThIII, Kragarm_Einzellast, testing::Values(1.0, 2.0, 5.0));

// A load so small that third order is first order: cantilever L = 3 m under q = 10 kN/m,
// V = q (L - x) and M = q (L - x)² / 2 at load factor s / n in step s.
TEST_F(Laststufen_ThIII_test, MemberLoadsCountByTheLoadFactorOfEachStep) {
  constexpr double L = 3, q = 10;
  const int Stufen = 4;
  ASSERT_EQ(Kragarm_rechnen(L, 1, {{1, Lasttyp_Gleichlast_quer, 1, q}}, Stufen), 1);
  ASSERT_EQ(Aufpunktfelder_anlegen(nSpalten), 1);
  const double x[4] = {0, 0, L / 2, L};
  for (int s = 1; s <= Stufen; ++s) {
    const double f = static_cast<double>(s) / Stufen;
    for (int k = 1; k <= 3; ++k) PunktX[k] = x[k];
    Stab2D_auswerten(s, 1, 3);
    for (int k = 1; k <= 3; ++k) {
      const double V = f * q * (L - x[k]), M = f * q * (L - x[k]) * (L - x[k]) / 2;
      EXPECT_NEAR(std::fabs(PunktVz[k][s]), V, 1e-3 * f * q * L) << s << " " << x[k];
      EXPECT_NEAR(std::fabs(PunktMy[k][s]), M, 1e-3 * f * q * L * L / 2) << s << " " << x[k];
    }
    EXPECT_NEAR(std::fabs(ErgSumme3[s]), f * q * L * L / 2, 1e-3 * f * q * L * L / 2);
  }
}

// The load-case factor list counts once: loads of case 1 times 2 and of case 2 times 3, so
// small that the reactions are those of first order.
TEST_F(Laststufen_ThIII_test, LoadCaseFactorsCountOnce) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {3, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Faelle = 2;
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, 1.0}, {2, Lasttyp_Knotenlast1, 2, 1.0}};
  Aufbauen(T);
  Opt2Text = "1:2 2:3";
  job_Berechnung = Job_ThII;
  bTHIII = 1;
  nLaststufen = 2;
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_NEAR(std::fabs(ErgSumme1[2]), 3, 1e-9);
  EXPECT_NEAR(std::fabs(ErgSumme2[2]), 2, 1e-9);
  // Clamp moment 2 L, changed by the lever arms of the tip moved by u and by v downwards.
  const double *U = Verschiebungen[2];
  const int d = KnotFrGr[2];
  EXPECT_NEAR(std::fabs(ErgSumme3[2]), 2 * (3 + U[d]) - 3 * U[d + 1], 1e-9);
}

// The convergence note names the node whose step moved most against the step before: with
// one step that is the whole displacement, largest at the tip.
TEST_F(Laststufen_ThIII_test, ConvergenceNoteNamesTheNodeOfTheLargestChange) {
  constexpr double L = 3, theta = 0.5, M = theta * EI / L;
  ASSERT_EQ(Kragarm_rechnen(L, 10, {{1, Lasttyp_Knotenlast3, 11, M}}, 1), 1);
  double max_del = 0, sum_del = 0;
  int Knoten = 0;
  ASSERT_EQ(std::sscanf(KonvergenzText.c_str(), "Konvergenzkontrolle: max_del=%lf am Kn. %i,  sum_del=%lf\n",
                        &max_del, &Knoten, &sum_del),
            3)
      << KonvergenzText;
  EXPECT_EQ(KonvergenzText.back(), '\n');
  EXPECT_EQ(Knoten, 11);
  // The node at x goes to (R sin phi, R (1 - cos phi)) on the circle of radius R = L / theta,
  // phi = x / R (the arc keeps its length).
  const double R = L / theta;
  auto Weg = [R](double x) { return std::hypot(R * std::sin(x / R) - x, R * (1 - std::cos(x / R))); };
  double Summe = 0;
  for (int i = 0; i <= 10; ++i) Summe += Weg(L * i / 10);
  EXPECT_NEAR(max_del, Weg(L), 5e-3 * max_del);
  EXPECT_NEAR(sum_del, Summe, 5e-3 * Summe);
}

// The 3D frame: the same cantilever along x, bent by an end moment about z or about y.
class Laststufen_ThIII_3D : public Eingabestatik {
 protected:
  // Reads the 3D frame and runs it by third order in the given number of load steps.
  int Rechnen(const std::string &Bloecke, int Stufen) {
    if (!Eingabe_lesen("RAHM", Bloecke)) return -1;
    job_Berechnung = Job_ThII;
    Opt2Text = "1";
    bTHIII = 1;
    nLaststufen = Stufen;
    ListeMeldung.clear();
    return System_rechnen_3D();
  }
};

TEST_F(Laststufen_ThIII_3D, EndMomentBendsTheCantileverIntoACircle) {
  constexpr double L = 3, theta = 0.5, M = theta * EI / L;
  for (const char *Code : {"KZZ", "KYY"}) {
    SCOPED_TRACE(Code);
    std::string t = "KNOT\n";
    for (int i = 0; i <= 10; ++i) t += std::to_string(i + 1) + " " + std::to_string(L * i / 10) + " 0 0\n";
    t += "STAB\n";
    for (int i = 1; i <= 10; ++i)
      t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    t += "AUFL\nS 1\nSTAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 1e-4 1e-4 2e-4\nSTAQ\nQ1\n";
    t += "LAFA M\n" + std::string(Code) + " " + std::to_string(M) + " 11\n";
    const int Stufen = 30;
    ASSERT_EQ(Rechnen(t, Stufen), 1);
    EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung.front();
    const double u = L * (std::sin(theta) / theta - 1), v = L * (1 - std::cos(theta)) / theta;
    const int d = KnotFrGr[11];
    const double *U = Verschiebungen[Stufen];
    const int quer = Code[1] == 'Z' ? 1 : 2, dreh = Code[1] == 'Z' ? 5 : 4;
    EXPECT_NEAR(U[d], u, 5e-3 * std::fabs(u));
    EXPECT_NEAR(std::fabs(U[d + quer]), v, 5e-3 * v);
    EXPECT_NEAR(std::fabs(U[d + dreh]), theta, 5e-3 * theta);
    ASSERT_EQ(Aufpunktfelder_anlegen(nSpalten), 1);
    for (int m = 1; m <= 10; ++m) {
      for (double **E : {ErgNLi, ErgNRe, ErgQLi, ErgQRe, ErgMyLi, ErgMyRe, ErgMxLi, ErgMxRe})
        EXPECT_LT(std::fabs(E[m][Stufen]), 1e-3 * M / L) << m;
      EXPECT_NEAR(std::hypot(ErgMLi[m][Stufen], ErgMzLi[m][Stufen]), M, 5e-3 * M) << m;
      EXPECT_NEAR(std::hypot(ErgMRe[m][Stufen], ErgMzRe[m][Stufen]), M, 5e-3 * M) << m;
      PunktX[1] = 0, PunktX[2] = StabLaenge[m] / 2, PunktX[3] = StabLaenge[m];
      Stab3D_auswerten(Stufen, m, 3);
      for (int k = 1; k <= 3; ++k) {
        for (double **P : {PunktN, PunktVy, PunktVz, PunktMt})
          EXPECT_LT(std::fabs(P[k][Stufen]), 1e-3 * M / L) << m;
        EXPECT_NEAR(std::hypot(PunktMy[k][Stufen], PunktMz[k][Stufen]), M, 5e-3 * M) << m;
      }
    }
  }
}

// A 3D cantilever along a horizontal direction at the angle phi to x under a tip load P down,
// P L² / EI = 2: the tip lies where the elastica puts it, whatever the member axes.
class Laststufen_ThIII_3D_Richtung : public Laststufen_ThIII_3D,
                                     public testing::WithParamInterface<double> {};

TEST_P(Laststufen_ThIII_3D_Richtung, TipLoadFollowsTheElastica) {
  const double phi = GetParam() * M_PI / 180, L = 3, alpha = 2, P = alpha * EI / (L * L);
  const Spitze e = Elastica(alpha);
  const double c = std::cos(phi), s = std::sin(phi);
  char Zeile[128];
  std::string t = "KNOT\n";
  for (int i = 0; i <= 20; ++i) {
    std::snprintf(Zeile, sizeof Zeile, "%i %.15g %.15g 0\n", i + 1, L * i / 20 * c, L * i / 20 * s);
    t += Zeile;
  }
  t += "STAB\n";
  for (int i = 1; i <= 20; ++i)
    t += std::to_string(i) + " " + std::to_string(i) + " " + std::to_string(i + 1) + "\n";
  // A = 1 m² keeps the member nearly inextensible.
  std::snprintf(Zeile, sizeof Zeile, "LAFA P\nKZ %.15g 21\n", -P);
  t += std::string("AUFL\nS 1\nSTAM\nS-235\nQULI\n[M]\nQ1 IN 1 1e-4 1e-4 2e-4\nSTAQ\nQ1\n") + Zeile;
  const int Stufen = 30;
  ASSERT_EQ(Rechnen(t, Stufen), 1);
  EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung.front();
  const int d = KnotFrGr[21];
  const double *U = Verschiebungen[Stufen];
  const double laengs = U[d] * c + U[d + 1] * s, quer = -U[d] * s + U[d + 1] * c;
  EXPECT_NEAR(laengs, L * (e.x - 1), 5e-3 * L * (1 - e.x));
  EXPECT_NEAR(-U[d + 2], L * e.y, 5e-3 * L * e.y);
  EXPECT_NEAR(quer, 0, 1e-9);
  // The clamp takes P and the moment P times the horizontal reach of the deformed tip.
  EXPECT_NEAR(ErgLager3[1][Stufen], P, 1e-6 * P);
  EXPECT_NEAR(std::hypot(ErgLager4[1][Stufen], ErgLager5[1][Stufen]), P * (L + laengs), 1e-6 * P * L);
}

// A column of 4 m with Iy = 1e-4 m⁴ and Iz = 4e-4 m⁴ under a small load at its head: once it
// leaves the vertical its section keeps its place, so each direction bends about its own
// axis as in first order, P L³ / (3 E I). Local y is global -y, local z is global x.
TEST_F(Laststufen_ThIII_3D, ColumnKeepsItsSectionWhenItLeavesTheVertical) {
  constexpr double L = 4, P = 1, Iy = 1e-4, Iz = 4e-4;
  for (const char *Code : {"KX", "KY"}) {
    SCOPED_TRACE(Code);
    const int Stufen = 5;
    ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 0 0 4\nSTAB\n1 1 2\nAUFL\nS 1\n") +
                          "STAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 1e-4 4e-4 2e-4\nSTAQ\nQ1\n" + "LAFA P\n" +
                          Code + " 1 2\n",
                      Stufen),
              1);
    const int y = Code[1] == 'Y';
    const double w = P * L * L * L / (3 * E_Stahl * (y ? Iz : Iy));
    EXPECT_NEAR(Verschiebungen[Stufen][KnotFrGr[2] + y], w, 1e-3 * w);
    EXPECT_NEAR(Verschiebungen[Stufen][KnotFrGr[2] + 1 - y], 0, 1e-6 * w);
  }
}

INSTANTIATE_TEST_SUITE_P(Laststufen_ThIII, Laststufen_ThIII_3D_Richtung, testing::Values(0.0, 30.0, 90.0));

}  // namespace
