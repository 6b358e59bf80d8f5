// The 3D frame: member axes, cantilevers, an L-shaped frame in plan, rigid end offsets
// and plane frames rebuilt in space, against closed-form values and equilibrium.
#include "analysis/Rahmen3D.h"

#include <cmath>
#include <fstream>

#include "analysis/Auswertestand.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Eigenfrequenzen.h"
#include "model/Knotenformen3D.h"
#include "pictures/Bildzustand.h"
#include "pictures/Stabverlauf.h"
#include "results/Aufpunkte.h"
#include "results/Stabauswertung.h"
#include "support/Eingabestatik.h"

namespace {

constexpr double EI = E_Stahl * 1e-4;   // EIy = EIz = 2.1e4 kNm²
constexpr double GIt = G_Stahl * 2e-4;  // 1.62e4 kNm²
constexpr double EA = E_Stahl * 1e-2;
constexpr double GA = 1e9;  // shear stiffness of a member without shear deformation

// Steel, section A = 0.01 m², Iy = Iz = 1e-4 m⁴, It = 2e-4 m⁴.
const char *Stahl = "STAM\nS-235\nQULI\n[M]\nQ1 IN 0.01 1e-4 1e-4 2e-4\nSTAQ\nQ1\n";

class Rahmen3D : public Eingabestatik {
 protected:
  // Reads the input as a 3D frame; with Rechnen, runs first order by the job driver.
  bool Lesen(const std::string &Bloecke) { return Eingabe_lesen("RAHM", Bloecke); }
  int Rechnen(const std::string &Bloecke, int Job = Job_ThI) {
    if (!Lesen(Bloecke)) return 0;
    job_Berechnung = Job;
    return System_rechnen_3D();
  }
  static double U(int n, int Richtung, int c = 1) { return LastVektoren[c][KnotFrGr[n] + Richtung - 1]; }
  static double Lager(int s, int k, int c = 1) {
    double **E[6] = {ErgLager1, ErgLager2, ErgLager3, ErgLager4, ErgLager5, ErgLager6};
    return E[k - 1][s][c];
  }
  // Reactions against the node loads of case c: force and moment about the origin.
  static void Gleichgewicht(int c = 1) {
    double F[3] = {}, M[3] = {};
    auto Kraft = [&](int n, const double f[3], const double m[3]) {
      const double r[3] = {xKnot[n], yKnot[n], zKnot[n]};
      for (int i = 0; i < 3; ++i) F[i] += f[i], M[i] += m[i];
      M[0] += r[1] * f[2] - r[2] * f[1];
      M[1] += r[2] * f[0] - r[0] * f[2];
      M[2] += r[0] * f[1] - r[1] * f[0];
    };
    for (int s = 1; s <= nLager; ++s) {
      const double f[3] = {Lager(s, 1, c), Lager(s, 2, c), Lager(s, 3, c)};
      const double m[3] = {Lager(s, 4, c), Lager(s, 5, c), Lager(s, 6, c)};
      Kraft(LagerTab[s][2], f, m);
    }
    for (int j = 1; j <= nLast; ++j) {
      if (LastFall[j] != c || !Lasttyp_Knoten(LastTyp[j])) continue;
      double f[3] = {}, m[3] = {};
      // Not (c ? f : m)[i]: GCC 12 with -fsanitize=undefined evaluates an index holding a
      // checked division in one branch only, so the other branch writes a stale index.
      double *Ziel = LastTyp[j] <= Lasttyp_Knotenlast3 ? f : m;
      Ziel[(LastTyp[j] - 1) % 3] = LastWert1[j];
      Kraft(LastOrt[j], f, m);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(F[i], 0, 1e-8) << "force " << i;
      EXPECT_NEAR(M[i], 0, 1e-8) << "moment " << i;
    }
  }
};

struct Achsenfall {
  const char *Stab;  // member line of a model with nodes 1 (0,0,0), 2 (5,0,0), 3 (0,0,3), 4 (0,4,0)
  double y[3], z[3];
};

class Achsen : public Rahmen3D, public ::testing::WithParamInterface<Achsenfall> {};

}  // namespace

TEST_P(Achsen, LocalAxesOfTheMember) {
  const Achsenfall &f = GetParam();
  ASSERT_TRUE(Lesen(std::string("KNOT\n1 0 0 0\n2 5 0 0\n3 0 0 3\n4 0 4 0\nHK 2 0 0 -1\nSTAB\n") + f.Stab +
                    "\n" + Stahl));
  ASSERT_EQ(Drehmatrix_Stab(1), 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Drehmatrix_3D[2][i + 1], f.y[i], 1e-12) << f.Stab;
    EXPECT_NEAR(Drehmatrix_3D[3][i + 1], f.z[i], 1e-12) << f.Stab;
  }
  const double v[3] = {1, 2, 3};
  double l[3], g[3];
  Vektor_transformieren(1, 1, 0, v, l);
  Vektor_transformieren(0, 0, 0, l, g);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(g[i], v[i], 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Achsen,
                         ::testing::Values(Achsenfall{"1 1 2", {0, -1, 0}, {0, 0, -1}},
                                           Achsenfall{"1 1 3", {0, -1, 0}, {1, 0, 0}},
                                           Achsenfall{"1 1 2 WI 90", {0, 0, -1}, {0, 1, 0}},
                                           Achsenfall{"1 1 2 SK 4", {0, 1, 0}, {0, 0, 1}},
                                           Achsenfall{"1 1 2 HK 2", {0, 0, -1}, {0, 1, 0}}));

TEST_F(Rahmen3D, ReferencePointOnTheAxisStopsTheJob) {
  EXPECT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 5 0 0\n3 9 0 0\nSTAB\n1 1 2 SK 3\nAUFL\nS 1\n") + Stahl +
                    "LAFA P\nKZ -10 2\n"),
            0);
  EXPECT_TRUE(Meldung_enthaelt("Stab 1"));
}

TEST_F(Rahmen3D, CantileverBendingAndTwist) {
  const double L = 3, P = 10, T = 5;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nAUFL\nS 1\n") + Stahl +
                    "LAFA P\nKZ -10 2\nLAFA T\nKXX 5 2\n"),
            1);
  EXPECT_NEAR(U(2, 3), -(P * L * L * L / (3 * EI) + P * L / GA), 1e-10);
  EXPECT_NEAR(U(2, 3), -4.2857e-3, 1e-7);
  EXPECT_NEAR(U(2, 5), P * L * L / (2 * EI), 1e-10);
  EXPECT_NEAR(U(2, 1), 0, 1e-14);
  EXPECT_NEAR(Lager(1, 3), P, 1e-9);
  EXPECT_NEAR(Lager(1, 5), -P * L, 1e-9);
  Gleichgewicht(1);
  EXPECT_NEAR(U(2, 4, 2), T * L / GIt, 1e-10);
  EXPECT_NEAR(U(2, 4, 2), 9.259e-4, 1e-7);
  EXPECT_NEAR(Lager(1, 4, 2), -T, 1e-9);
  EXPECT_NEAR(ErgMxLi[1][2], T, 1e-9);
  Gleichgewicht(2);
}

TEST_F(Rahmen3D, TorsionalModeOfACantileverOnBothEigenRoads) {
  // Massless cantilever, at its tip the rotary mass J about x and the mass m in y and z:
  // torsion omega² = GIt / (L J) comes first, then bending 1 / (m (L³ / 3 EI + L / GA)).
  const double L = 3, J = 5, m = 1;
  for (const int Weg : {0, 1}) {
    Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
    Eigenfrequenz_Verfahren = 1;
    nEigenfrequenzen = 2;
    ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nAUFL\nS 1\n") + Stahl +
                          "MASS\nKRX 5 2\nKY 1 2\nKZ 1 2\nLAFA P\nKZ -10 2\n",
                      Job_Eigenfrequenzen),
              1)
        << Weg;
    EXPECT_EQ(Eigenpaare_Lanczos_zuletzt, Weg);
    ASSERT_EQ(nEigen, 2);
    const double f1 = std::sqrt(GIt / (L * J)) / (2 * M_PI);
    const double f2 = std::sqrt(1 / (m * (L * L * L / (3 * EI) + L / GA))) / (2 * M_PI);
    EXPECT_NEAR(EigenWerte[1], f1, 1e-9 * f1) << Weg;
    EXPECT_NEAR(EigenWerte[2], f2, 1e-9 * f2) << Weg;
    // Mode 1 twists the tip only.
    EXPECT_NEAR(U(2, 4, 1), 1.0, 1e-12) << Weg;
    for (const int r : {1, 2, 3, 5, 6}) EXPECT_NEAR(U(2, r, 1), 0.0, 1e-9) << Weg << " " << r;
  }
}

TEST_F(Rahmen3D, CantileverAlongYAndZ) {
  // The same tip load across members along y and along z: each bends by PL³/3EI.
  const double L = 3, P = 10;
  ASSERT_EQ(
      Rechnen(std::string("KNOT\n1 0 0 0\n2 0 3 0\n3 5 0 0\n4 5 0 3\nSTAB\n1 1 2\n2 3 4\nAUFL\nS 1 3\n") +
              Stahl + "LAFA P\nKZ -10 2\nKX 10 4\n"),
      1);
  EXPECT_NEAR(U(2, 3), -(P * L * L * L / (3 * EI) + P * L / GA), 1e-10);
  EXPECT_NEAR(U(4, 1), P * L * L * L / (3 * EI) + P * L / GA, 1e-10);
  EXPECT_NEAR(U(4, 3), 0, 1e-12);
  Gleichgewicht();
}

TEST_F(Rahmen3D, LShapedCantileverInPlan) {
  const double a = 3, b = 2, P = 10;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\n3 3 2 0\nSTAB\n1 1 2\n2 2 3\nAUFL\nS 1\n") + Stahl +
                    "LAFA P\nKZ -10 3\n"),
            1);
  const double w =
      P * a * a * a / (3 * EI) + P * b * b * b / (3 * EI) + P * b * b * a / GIt + P * (a + b) / GA;
  EXPECT_NEAR(U(3, 3), -w, 1e-9);
  EXPECT_NEAR(Lager(1, 4), P * b, 1e-9);  // torsion of bar a, taken at the support
  EXPECT_NEAR(Lager(1, 5), -P * a, 1e-9);
  Gleichgewicht();
}

TEST_F(Rahmen3D, RigidEndOffsetAtTheLoadedEnd) {
  // Nodes 3 m apart; the member ends 0.5 m short of node 2, which hangs on a rigid arm:
  // elastic length a = 2.5 m. The support takes P and the moment P times the node distance.
  const double a = 2.5, e = 0.5, P = 10;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nEX-B -0.5 0 0 0 0 1\nAUFL\nS 1\n") +
                    Stahl + "LAFA P\nKZ -10 2\n"),
            1);
  EXPECT_NEAR(StabLaenge[1], a, 1e-12);
  EXPECT_NEAR(U(2, 3), -(P / EI * (a * a * a / 3 + a * a * e + a * e * e) + P * a / GA), 1e-9);
  EXPECT_NEAR(Lager(1, 5), -P * (a + e), 1e-9);
  // The member carries P and, at its end, the arm's moment P e.
  EXPECT_NEAR(std::fabs(ErgMRe[1][1]), P * e, 1e-9);
  EXPECT_NEAR(std::fabs(ErgMLi[1][1]), P * (a + e), 1e-9);
  Gleichgewicht();
  // The member matrix with offsets stays symmetric.
  Stabsteifigkeit_3D(1);
  Elementmatrix_drehen_3D(1);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j)
      EXPECT_NEAR(Elementmatrix_3D[i][j], Elementmatrix_3D[j][i],
                  1e-6 * std::fabs(Elementmatrix_3D[i][i]) + 1e-9);
}

// Rigid end offsets at end A, end B or both, along the axis and across it in y and z, on a
// cantilever from node 1 (fixed) to node 2 at (3, 0, 0); local y is -Y, local z is -Z. Node
// 2 carries a force and a moment in every direction. Whatever the arms, the support takes
// the loads and their moments about node 1 (checked by Gleichgewicht), and the elastic part
// runs between the arms' ends.
TEST_F(Rahmen3D, RigidEndOffsetsKeepTheReactionsInBalance) {
  struct Fall {
    const char *Versatz;  // EX lines
    double Laenge;        // elastic length: the chord between the arms' ends
  };
  const Fall Faelle[] = {
      {"EX-A 0.5 0 0 0 0 1\n", 2.5},
      {"EX-B -0.5 0 0 0 0 1\n", 2.5},
      {"EX-A 0.4 0 0 0 0 1\nEX-B 0.6 0 0 0 0 1\n", 3.2},
      {"EX-B 0 0 0.3 0 0.3 1\n", std::hypot(3, 0.3)},
      {"EX-B 0 0 0.3 0 0 1\n", std::hypot(3, 0.3)},  // e5 taken from the arm, with a note
      {"EX-A 0 0.2 0 0.2 0 1\n", std::hypot(3, 0.2)},
      {"EX-A 0 0.2 -0.1 0.2 -0.1 1\nEX-B 0 0.2 -0.1 0.2 -0.1 1\n", 3},
      {"EX-A 0.3 0.1 0.2 0.1 0.2 1\nEX-B -0.4 -0.2 0.1 -0.2 0.1 1\n", std::sqrt(2.3 * 2.3 + 0.09 + 0.01)},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Versatz);
    ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\n") + f.Versatz + "AUFL\nS 1\n" +
                      Stahl + "LAFA P\nKX 10 2\nKY -7 2\nKZ -5 2\nKXX 3 2\nKYY 2 2\nKZZ -4 2\n"),
              1);
    EXPECT_NEAR(StabLaenge[1], f.Laenge, 1e-12);
    Gleichgewicht();
    // The forces stay the same along the member (no member load): the elastic part carries
    // the node's force in its own axes.
    const double F = std::sqrt(10 * 10 + 7 * 7 + 5 * 5);
    const double Ende =
        std::sqrt(std::pow(ErgNRe[1][1], 2) + std::pow(ErgMyRe[1][1], 2) + std::pow(ErgQRe[1][1], 2));
    EXPECT_NEAR(Ende, F, 1e-9);
  }
}

// The cases of the review: an arm across the axis at end B only (0.3 m in local z, that is
// 0.3 m down), and an arm of 0.5 m along the axis at end A.
TEST_F(Rahmen3D, RigidEndOffsetsOfTheReview) {
  const std::string Knoten = "KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\n";
  // Tip force along x through the support: no moment at the support; the member, inclined
  // by 0.3 in 3 m, carries it as normal force 10 cos(atan 0.1) and bends by the arm.
  ASSERT_EQ(Rechnen(Knoten + "EX-B 0 0 0.3 0 0 1\nAUFL\nS 1\n" + Stahl + "LAFA P\nKX 10 2\n"), 1);
  EXPECT_NEAR(Lager(1, 1), -10, 1e-9);
  EXPECT_NEAR(Lager(1, 5), 0, 1e-9);
  EXPECT_NEAR(ErgNLi[1][1], 10 * 3 / std::hypot(3, 0.3), 1e-9);
  EXPECT_NEAR(ErgNRe[1][1], 10 * 3 / std::hypot(3, 0.3), 1e-9);
  EXPECT_NEAR(std::fabs(ErgMRe[1][1]), 10 * 0.3, 1e-9);  // the arm's moment at the member end
  EXPECT_NEAR(ErgMLi[1][1], 0, 1e-9);
  // The member list evaluates the elastic part from the same end displacements.
  ASSERT_EQ(Aufpunktfelder_anlegen(nSpalten), 1);
  const double Ls = std::hypot(3, 0.3);
  PunktX[1] = 0, PunktX[2] = Ls / 2, PunktX[3] = Ls;
  Stab3D_auswerten(1, 1, 3);
  for (int k = 1; k <= 3; ++k) EXPECT_NEAR(PunktN[k][1], 10 * 3 / Ls, 1e-9) << k;
  EXPECT_NEAR(PunktMy[1][1], 0, 1e-9);
  EXPECT_NEAR(std::fabs(PunktMy[2][1]), 10 * 0.3 / 2, 1e-9);
  EXPECT_NEAR(std::fabs(PunktMy[3][1]), 10 * 0.3, 1e-9);
  // Tip force of 5 kN down, node 2 at 3 m: the lever arm of the support is 3 m.
  ASSERT_EQ(Rechnen(Knoten + "EX-A 0.5 0 0 0 0 1\nAUFL\nS 1\n" + Stahl + "LAFA P\nKZ -5 2\n"), 1);
  EXPECT_NEAR(Lager(1, 3), 5, 1e-9);
  EXPECT_NEAR(Lager(1, 5), -15, 1e-9);
  EXPECT_NEAR(std::fabs(ErgMLi[1][1]), 5 * 2.5, 1e-9);  // at the member start, 2.5 m from the load
  // A uniform load on the elastic part between arms of 0.5 m at both ends: q over 2 m,
  // resultant 2 q at x = 1.5 m.
  const double q = 4;
  ASSERT_EQ(
      Rechnen(Knoten + "EX-A 0.5 0 0 0 0 1\nEX-B -0.5 0 0 0 0 1\nAUFL\nS 1\n" + Stahl + "LAFA q\nGZ 4 1\n"),
      1);
  EXPECT_NEAR(Lager(1, 3), 2 * q, 1e-9);
  EXPECT_NEAR(Lager(1, 5), -2 * q * 1.5, 1e-9);
  EXPECT_NEAR(std::fabs(ErgMLi[1][1]), q * 2 * 2 / 2, 1e-9);
}

// A member tilted by its offset at end A: nodes (6, 0, 4) and (6, 4, 4), local y is +X and
// local z is -Z, so the arm of 0.15 m in y and 0.3 m in z puts the start of the elastic part
// at (6.15, 0, 3.7). A load in global Z per horizontal projection acts on the elastic part:
// the supports take its resultant, at the chord's middle, in every direction, and the
// component along the tilted chord loads it axially, half to each clamped end.
TEST_F(Rahmen3D, GlobalLoadOnAMemberTiltedByItsOffset) {
  const double q = 12;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 6 0 4\n2 6 4 4\nSTAB\n1 1 2\nEX-A 0 0.15 0.3 0 0 1\nAUFL\nS 1 2\n") +
                    Stahl + "LAFA G\nG3 -12.0 1\n"),
            1);
  const double A[3] = {6.15, 0, 3.7}, c[3] = {-0.15, 4, 0.3};  // start and chord of the elastic part
  const double Ls = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]), h = std::hypot(c[0], c[1]);
  EXPECT_NEAR(StabLaenge[1], Ls, 1e-12);
  const double F[3] = {0, 0, -q * h};
  const double r[3] = {A[0] + c[0] / 2, A[1] + c[1] / 2, A[2] + c[2] / 2};
  const double MF[3] = {r[1] * F[2] - r[2] * F[1], r[2] * F[0] - r[0] * F[2], r[0] * F[1] - r[1] * F[0]};
  double R[3] = {}, M[3] = {};
  for (int s = 1; s <= nLager; ++s) {
    const int n = LagerTab[s][2];
    const double x[3] = {xKnot[n], yKnot[n], zKnot[n]};
    const double f[3] = {Lager(s, 1), Lager(s, 2), Lager(s, 3)};
    for (int i = 0; i < 3; ++i) R[i] += f[i], M[i] += Lager(s, 4 + i);
    M[0] += x[1] * f[2] - x[2] * f[1];
    M[1] += x[2] * f[0] - x[0] * f[2];
    M[2] += x[0] * f[1] - x[1] * f[0];
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(R[i], -F[i], 1e-9) << "force " << i;
    EXPECT_NEAR(M[i], -MF[i], 1e-9) << "moment " << i;
  }
  // Load per chord length along the chord (towards end A), carried half by each end.
  const double n = F[2] / Ls * c[2] / Ls;
  EXPECT_NEAR(ErgNLi[1][1], n * Ls / 2, 1e-9);
  EXPECT_NEAR(ErgNRe[1][1], -n * Ls / 2, 1e-9);
}

TEST_F(Rahmen3D, SimplySupportedBeamUnderUniformAndPointLoads) {
  // The plane beam of the analysis tests, 6 m, in space: pinned, roller, torsion held.
  const double L = 6, q = 4, P = 10;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\n3 6 0 0\nSTAB\n1..2 1 2\nAUFL\nXYZ-X 1\nYZ 3\n") +
                    Stahl + "LAFA q\nGZ 4 1..2\nLAFA P\nKZ -10 2\nLAFA y\nGY 4 1..2\n"),
            1);
  EXPECT_NEAR(U(2, 3, 1), -(5 * q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GA)), 1e-9);
  EXPECT_NEAR(Lager(1, 3, 1), q * L / 2, 1e-9);
  EXPECT_NEAR(Lager(2, 3, 1), q * L / 2, 1e-9);
  EXPECT_NEAR(std::fabs(ErgMRe[1][1]), q * L * L / 8, 1e-9);
  EXPECT_NEAR(U(2, 3, 2), -(P * L * L * L / (48 * EI) + P * L / (4 * GA)), 1e-9);
  EXPECT_NEAR(std::fabs(ErgMRe[1][2]), P * L / 4, 1e-9);
  // Local y of a member along +x is global -y: the same deflection sideways.
  EXPECT_NEAR(U(2, 2, 3), -(5 * q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GA)), 1e-9);
  EXPECT_NEAR(std::fabs(ErgMzRe[1][3]), q * L * L / 8, 1e-9);
  EXPECT_NEAR(Lager(1, 2, 3) + Lager(2, 2, 3), q * L, 1e-9);
}

TEST_F(Rahmen3D, PortalFrameInSpaceBalancesItsLoads) {
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 0 0 4\n3 6 0 4\n4 6 0 0\n5 6 5 4\n6 6 5 0\n"
                                "STAB\n1 1 2\n2 2 3\n3 3 4\n4 3 5\n5 5 6\nAUFL\nS 1 4 6\n") +
                    Stahl + "LAFA F\nKZ -20 2 3 5\nKX 10 2\nKY -5 5\nKZZ 3 3\nKYY 2 2\nLAFA g\nGZ 25 2 4\n"),
            1);
  Gleichgewicht(1);
  EXPECT_NEAR(ErgSumme1[1], -10, 1e-8);
  EXPECT_NEAR(ErgSumme2[1], 5, 1e-8);
  EXPECT_NEAR(ErgSumme3[1], 60, 1e-8);
  // Local z of both horizontal members points down: 25 kN/m over 6 m and 5 m.
  EXPECT_NEAR(ErgSumme3[2], 25 * 11, 1e-8);
  EXPECT_NEAR(ErgSumme1[2], 0, 1e-8);
}

TEST_F(Rahmen3D, SpringsAndSupportDisplacement) {
  const double L = 3, k = 2000, P = 10;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nAUFL\nS 1\nFEDE\nFZ 2000 2\n") + Stahl +
                    "LAFA P\nKZ -10 2\n"),
            1);
  const double c = 3 * EI / (L * L * L);  // tip stiffness (shear neglected in the check)
  EXPECT_NEAR(U(2, 3), -P / (c + k), 1e-7);
  EXPECT_NEAR(ErgFeder3[1][1], -k * U(2, 3), 1e-9);
  EXPECT_NEAR(ErgSumme3[1], P, 1e-8);
}

TEST_F(Rahmen3D, SecondOrderIteratesWithTheNormalForce) {
  // Cantilever column under a compression N and a small lateral load: the lateral
  // deflection grows by about 1 / (1 - N / Ncr).
  const double L = 3, N = 500, H = 1;
  const double Ncr = M_PI * M_PI * EI / (4 * L * L);
  const std::string Eingabe =
      std::string("KNOT\n1 0 0 0\n2 0 0 3\nSTAB\n1 1 2\nAUFL\nS 1\n") + Stahl + "LAFA P\nKZ -500 2\nKX 1 2\n";
  ASSERT_TRUE(Lesen(Eingabe));
  job_Berechnung = Job_ThII;
  nIter_Vorgabe = 8;
  Opt2Text = "1:1";
  ASSERT_EQ(System_rechnen_3D(), 1);
  ASSERT_EQ(nIter, 8);
  const double w1 = H * L * L * L / (3 * EI) + H * L / GA;
  EXPECT_NEAR(Verschiebungen[1][KnotFrGr[2]], w1, 1e-6 * w1 + 1e-9);
  const double w2 = Verschiebungen[8][KnotFrGr[2]];
  // Exact amplification of the tip deflection: 3 (tan u - u) / u³ with u = L sqrt(N / EI).
  const double u = L * std::sqrt(N / EI);
  EXPECT_NEAR(w2 / w1, 3 * (std::tan(u) - u) / (u * u * u), 1e-3);
  EXPECT_LT(w2 / w1, 1 / (1 - N / Ncr));
}

TEST_F(Rahmen3D, MemberEvaluationAlongBothPlanesAndTorsion) {
  const double L = 3, P = 10, T = 5;
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nAUFL\nS 1\n") + Stahl +
                    "LAFA P\nKZ -10 2\nLAFA T\nKXX 5 2\nLAFA q\nGY 4 1\n"),
            1);
  ASSERT_EQ(Aufpunktfelder_anlegen(nSpalten), 1);
  PunktX[1] = 0, PunktX[2] = L / 2, PunktX[3] = L;
  for (int c = 1; c <= 3; ++c) Stab3D_auswerten(c, 1, 3);
  // Tip force: moment P (L - x), deflection of the cantilever, in the x-z plane only.
  EXPECT_NEAR(std::fabs(PunktMy[1][1]), P * L, 1e-9);
  EXPECT_NEAR(std::fabs(PunktMy[2][1]), P * L / 2, 1e-9);
  EXPECT_NEAR(PunktMy[3][1], 0, 1e-9);
  EXPECT_NEAR(std::fabs(PunktVz[2][1]), P, 1e-9);
  EXPECT_NEAR(PunktW[3][1], -U(2, 3, 1), 1e-12);  // local z is global -z
  EXPECT_NEAR(PunktMz[2][1], 0, 1e-9);
  // Tip torque: constant torsional moment, twist growing linearly.
  EXPECT_NEAR(PunktMt[1][2], T, 1e-9);
  EXPECT_NEAR(PunktMt[3][2], T, 1e-9);
  EXPECT_NEAR(PunktUU[2][2], T * L / 2 / GIt, 1e-12);
  EXPECT_NEAR(PunktMy[2][2], 0, 1e-9);
  // Uniform load along local y: moment q (L - x)² / 2 about z, deflection in local y.
  const double q = 4, w = q * std::pow(L, 4) / (8 * EI) + q * L * L / (2 * GA);
  EXPECT_NEAR(std::fabs(PunktMz[1][3]), q * L * L / 2, 1e-9);
  EXPECT_NEAR(std::fabs(PunktMz[2][3]), q * L * L / 8, 1e-9);
  EXPECT_NEAR(std::fabs(PunktVy[1][3]), q * L, 1e-9);
  EXPECT_NEAR(PunktV[3][3], w, 1e-9);
  EXPECT_NEAR(U(2, 2, 3), -w, 1e-9);  // local y is global -y
  EXPECT_NEAR(PunktMy[2][3], 0, 1e-9);
}

TEST_F(Rahmen3D, ValueRunOfTheMomentAlongACantilever) {
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nAUFL\nS 1\n") + Stahl +
                    "LAFA P\nKZ -10 2\nLAFA q\nGY 4 1\n"),
            1);
  ASSERT_EQ(Aufpunktfelder_anlegen(nSpalten), 1);
  struct Zurueck {
    int alt = Kurvenpunkte;
    ~Zurueck() { Kurvenpunkte = alt; }
  } Kurvenpunkte_zurueck;
  Kurvenpunkte = 2;  // 5 points
  Stabverlauf V;
  ASSERT_EQ(Stabverlauf3D_berechnen(1, Verlauf_M, 0, 1, 1.0, 0, 0, V), 1);
  ASSERT_EQ(V.Anzahl, 6);
  EXPECT_NEAR(V.Stellen[3], 1.5, 1e-12);
  EXPECT_NEAR(std::fabs(V.Werte[1]), 30, 1e-9);
  EXPECT_NEAR(std::fabs(V.Werte[3]), 15, 1e-9);
  EXPECT_NEAR(V.Werte[5], 0, 1e-9);
  ASSERT_EQ(Stabverlauf3D_berechnen(1, Verlauf_u, 0, 2, 1.0, 0, 0, V), 1);  // Mz of the y load
  EXPECT_NEAR(std::fabs(V.Werte[1]), 4 * 9 / 2.0, 1e-9);
  EXPECT_EQ(Stabverlauf3D_berechnen(1, 4, 0, 1, 1.0, 0, 0, V), 0);  // no such kind
}

TEST_F(Rahmen3D, InfluenceLinesOfASimplySupportedBeam) {
  // Beam of 4 m along x, nodes every metre, pinned at both ends, torsion held at A.
  // Müller-Breslau: the deflection line of a unit kink or unit support displacement; Maxwell:
  // the deflection line of a unit force at the point.
  const std::string Eingabe = std::string("KNOT\n1 0 0 0\n2 1 0 0\n3 2 0 0\n4 3 0 0\n5 4 0 0\n") +
                              "STAB\n1 1 2\n2 2 3\n3 3 4\n4 4 5\nAUFL\nXYZ-X 1\nYZ 5\n" + Stahl +
                              "LAFA g\nGZ 10 1..4\n";
  struct Fall {
    int Groesse, Ort;
    double xL;
    double (*eta)(double x);  // ordinate at x along the beam, up to its sign
  };
  const Fall Faelle[] = {
      // moment at x = 1 m: 3x/4 up to the point, (4 - x)/4 beyond
      {2, 2, 0.0, [](double x) { return x <= 1 ? 3 * x / 4 : (4 - x) / 4; }},
      // vertical reaction at A
      {8, 1, 0.0, [](double x) { return 1 - x / 4; }},
      // deflection at midspan: x (3L² - 4x²) / (48 EI) + x / (2 GA)
      {4, 2, 1.0,
       [](double x) {
         const double s = x <= 2 ? x : 4 - x;
         return s * (3 * 16 - 4 * s * s) / (48 * EI) + s / (2 * GA);
       }},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Groesse);
    ASSERT_TRUE(Lesen(Eingabe));
    iEliGroesse = f.Groesse, iEliOrt = f.Ort, EliXL = f.xL;
    job_Berechnung = Job_Einflusslinien;
    ASSERT_EQ(System_rechnen_3D(), 1);
    EXPECT_EQ(nLaFa, 1);
    EXPECT_EQ(nLast, 1);  // the unit load replaced the uniform load
    const double Bezug = U(3, 3);
    ASSERT_GT(std::fabs(Bezug), 1e-9);
    double groesste = 0;
    for (int n = 1; n <= 5; ++n) {
      const double x = n - 1.0;
      // The ordinates in proportion to the ordinate at midspan, and one absolute value.
      EXPECT_NEAR(U(n, 3) / Bezug, f.eta(x) / f.eta(2), 1e-6) << "node " << n;
      groesste = std::max(groesste, std::fabs(U(n, 3)));
    }
    EXPECT_NEAR(std::fabs(Bezug), f.eta(2), 1e-6 * f.eta(2));
    EXPECT_GE(maxWLi, groesste);
    EXPECT_NEAR(U(3, 2), 0, 1e-12);  // nothing leaves the x-z plane
  }
  // A reaction where no support holds, a member or node the model lacks: refused.
  for (auto [Groesse, Ort] : {std::pair{8, 3}, std::pair{6, 5}, std::pair{2, 9}, std::pair{9, 0}}) {
    ASSERT_TRUE(Lesen(Eingabe));
    iEliGroesse = Groesse, iEliOrt = Ort, EliXL = 0.5;
    job_Berechnung = Job_Einflusslinien;
    EXPECT_EQ(System_rechnen_3D(), 0) << Groesse << " at " << Ort;
  }
}

namespace {

// A space frame of 10 members on nodes 1..8: four fixed columns of 3 m, four edge beams, a
// diagonal beam and a brace; global node loads and a load along the beams' local z (down).
std::string Raumrahmen(const std::string &Zusatzknoten, int Versatz, const std::string &Lasten) {
  std::string s =
      "KNOT\n1 0 0 0\n2 4 0 0\n3 4 3 0\n4 0 3 0\n5 0 0 3\n6 4 0 3\n7 4 3 3\n8 0 3 3\n" + Zusatzknoten;
  const int Stab[10][2] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {5, 7}, {2, 7}};
  s += "STAB\n";
  for (int v = 0; v <= Versatz; v += 10)
    for (int i = 0; i < 10; ++i)
      s += std::to_string(v + i + 1) + " " + std::to_string(v + Stab[i][0]) + " " +
           std::to_string(v + Stab[i][1]) + "\n";
  s += "AUFL\n";
  for (int v = 0; v <= Versatz; v += 10)
    s += "S " + std::to_string(v + 1) + ".." + std::to_string(v + 4) + "\n";
  return s + Stahl + "LAFA L\n" + Lasten;
}

struct Knotenergebnis {
  double u[8][6];
  double Lager[4][6];
  double N[10], My[10];  // at the member start
};

}  // namespace

TEST_F(Rahmen3D, RotatedAndShiftedCopiesGiveTheTurnedResults) {
  const std::string Lasten = "KX 10 5\nKY -5 7\nKZ -20 6\nKZZ 3 8\nKXX 2 6\nGZ 4 5..9\n";
  // The same loads turned by 90 degrees about z: (x, y) -> (-y, x).
  const std::string gedreht = "KY 10 5\nKX 5 7\nKZ -20 6\nKZZ 3 8\nKYY 2 6\nGZ 4 5..9\n";
  auto Ergebnis = [&](int Versatz) {
    Knotenergebnis E{};
    for (int n = 0; n < 8; ++n)
      for (int k = 0; k < 6; ++k) E.u[n][k] = U(Versatz + n + 1, k + 1);
    for (int s = 0; s < 4; ++s)
      for (int k = 0; k < 6; ++k) E.Lager[s][k] = Lager(s + 1 + Versatz / 10 * 4, k + 1);
    for (int m = 0; m < 10; ++m) E.N[m] = ErgNLi[Versatz + m + 1][1], E.My[m] = ErgMLi[Versatz + m + 1][1];
    return E;
  };
  ASSERT_EQ(Rechnen(Raumrahmen("", 0, Lasten)), 1);
  const Knotenergebnis O = Ergebnis(0);

  // Turn a vector triple (x, y, z) by 90 degrees about z.
  auto drehen = [](const double *v, double *r) { r[0] = -v[1], r[1] = v[0], r[2] = v[2]; };
  auto vergleichen = [&](const Knotenergebnis &O, const Knotenergebnis &K, bool Drehung) {
    const double t = 1e-9;
    for (int n = 0; n < 8; ++n)
      for (int b = 0; b < 6; b += 3) {
        double r[3] = {O.u[n][b], O.u[n][b + 1], O.u[n][b + 2]};
        if (Drehung) drehen(&O.u[n][b], r);
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(K.u[n][b + k], r[k], t) << "node " << n + 1 << " dof " << b + k;
      }
    for (int s = 0; s < 4; ++s)
      for (int b = 0; b < 6; b += 3) {
        double r[3] = {O.Lager[s][b], O.Lager[s][b + 1], O.Lager[s][b + 2]};
        if (Drehung) drehen(&O.Lager[s][b], r);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(K.Lager[s][b + k], r[k], 1e-7) << "support " << s + 1;
      }
    // The beams carry their axes with them (the columns keep a fixed reference direction).
    for (int m = 4; m < 10; ++m) {
      EXPECT_NEAR(K.N[m], O.N[m], 1e-7) << "member " << m + 1;
      EXPECT_NEAR(K.My[m], O.My[m], 1e-7) << "member " << m + 1;
    }
  };
  struct Kopie {
    const char *Name;
    std::string Knoten;  // extra KNOT lines
    int Versatz;         // node and member numbers of the copy
    bool Drehung;
  };
  const Kopie Faelle[] = {
      {"turned in place about node 1", "1..8 RTR 0 0 90 1\n", 0, true},
      {"shifted", "1..8 TR 7 -3 2\n", 0, false},
      {"turned and shifted copy beside the original", "11..18 TR 20 5 1 0 0 90 -10\n", 10, true},
  };
  for (const Kopie &f : Faelle) {
    SCOPED_TRACE(f.Name);
    std::string L = f.Drehung ? gedreht : Lasten;
    if (f.Versatz) {
      // The copy carries the turned loads; the original its own.
      L = Lasten + "KY 10 15\nKX 5 17\nKZ -20 16\nKZZ 3 18\nKYY 2 16\nGZ 4 15..19\n";
    }
    ASSERT_EQ(Rechnen(Raumrahmen(f.Knoten, f.Versatz, L)), 1);
    if (f.Versatz) vergleichen(O, Ergebnis(0), false);
    vergleichen(O, Ergebnis(f.Versatz), f.Drehung);
  }
}

// Node 3 lies on node 2 of a fixed cantilever and hangs on it by a translational coupling
// (1000, 2000, 4000 kN/m); node 3 carries (10, 20, -30) kN. Whatever is supported, every
// reaction stands under its own node: a support at node 3 takes its restrained directions
// itself (rigid against the springs), the rest reaches node 2 through the coupling.
TEST_F(Rahmen3D, CoupledNodesKeepTheirOwnReactions) {
  struct Fall {
    const char *Lager;  // support lines of nodes 2 and 3 (node 1 is fixed as well)
    double Knoten2[3];  // expected forces of the supports at node 2 and 3
    double Knoten3[3];
    const char *Kopplung;  // LINK line
  };
  const Fall Faelle[] = {
      {"S 2\n-XYZ 3\n", {-10, -20, 30}, {0, 0, 0}, "F 1000 2000 4000 1 0 0 0 2:3"},
      {"S 2\n", {-10, -20, 30}, {0, 0, 0}, "F 1000 2000 4000 1 0 0 0 2:3"},
      {"S 2\nX-XYZ 3\n", {0, -20, 30}, {-10, 0, 0}, "F 1000 2000 4000 1 0 0 0 2:3"},
      // Coupling axes turned by 45 degrees about z: K_xx = (1000 + 2000) / 2, K_xy = (1000 -
      // 2000) / 2, so the x force of the free ux brings K_xy / K_xx = -1/3 of it along y.
      {"S 2\nYZ-XYZ 3\n", {-10, 10.0 / 3, 0}, {0, -20 - 10.0 / 3, 30}, "F 1000 2000 4000 1 1 0 0 2:3"},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Lager);
    ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 2 0 0\n3 2 0 0\nSTAB\n1 1 2\nAUFL\nS 1\n") + f.Lager +
                      "LINK\n" + f.Kopplung + "\n" + Stahl + "LAFA P\nKX 10 3\nKY 20 3\nKZ -30 3\n"),
              1);
    for (int s = 1; s <= nLager; ++s) {
      const int n = LagerTab[s][2];
      for (int k = 1; k <= 3; ++k) {
        const double soll = n == 2 ? f.Knoten2[k - 1] : n == 3 ? f.Knoten3[k - 1] : 0;
        EXPECT_NEAR(Lager(s, k), soll, 1e-6) << "node " << n << " direction " << k;
      }
      for (int k = 4; k <= 6; ++k) EXPECT_NEAR(Lager(s, k), 0, 1e-6) << "node " << n << " direction " << k;
    }
    EXPECT_NEAR(ErgSumme1[1], -10, 1e-6);
    EXPECT_NEAR(ErgSumme2[1], -20, 1e-6);
    EXPECT_NEAR(ErgSumme3[1], 30, 1e-6);
    Gleichgewicht();
  }
}

// A load pair on a coupling (code ZL) acts on the coupling's two nodes: node 2 at the tip
// of the cantilever (EA/L = 1.05e6 kN/m) gets +10 kN along x, node 3 on the same spot,
// held along x, gets -10 kN; the spring of 1000 kN/m between them takes k u2 of it. The
// support at node 1 takes the member's share, node 3 the rest, and the loads sum to zero.
TEST_F(Rahmen3D, LoadOnACouplingStandsInBothNodes) {
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 2 0 0\n3 2 0 0\nSTAB\n1 1 2\nAUFL\nS 1\nS 3\n") +
                    "LINK\nF1 1000 2:3\n" + Stahl + "LAFA P\nZL 10 1\n"),
            1);
  const double EAL = EA / 2, k = 1000, u2 = 10 / (EAL + k);
  EXPECT_NEAR(U(2, 1), u2, 1e-15);
  EXPECT_NEAR(Lager(1, 1), -EAL * u2, 1e-9);
  EXPECT_NEAR(Lager(2, 1), 10 - k * u2, 1e-9);
  EXPECT_NEAR(ErgSumme1[1], 0, 1e-9);
  for (int s = 1; s <= 2; ++s)
    for (int r = 2; r <= 6; ++r) EXPECT_NEAR(Lager(s, r), 0, 1e-9) << s << " " << r;
}

// A coupling file on the tip node of a cantilever (its 6 x 6 block, upper triangle by rows,
// holds k = 2000 kN/m on uz) acts like a node spring there: the tip sinks by P / (c + k)
// with the cantilever's tip stiffness c = 3 EI / L³, and the support takes P c / (c + k).
TEST_F(Rahmen3D, CouplingFileActsAtItsNode) {
  std::ofstream(Ordner / "kd.txt") << "0 0 0 0 0 0\n0 0 0 0 0\n2000 0 0 0\n0 0 0\n0 0\n0\n";
  ASSERT_EQ(Rechnen(std::string("KNOT\n1 0 0 0\n2 3 0 0\nSTAB\n1 1 2\nAUFL\nS 1\nLINK\nKD kd.txt 2\n") +
                    Stahl + "LAFA P\nKZ -10 2\n"),
            1);
  const double L = 3, P = 10, k = 2000, c = 3 * EI / (L * L * L);  // shear neglected in the check
  EXPECT_NEAR(U(2, 3), -P / (c + k), 1e-7);
  EXPECT_NEAR(Lager(1, 3), -U(2, 3) * c, 1e-3);
}
