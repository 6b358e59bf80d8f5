// Structures built from input text: the input file is read and the model built as the
// calculation command does, then numbered, assembled, solved and evaluated.
#include <cmath>

#include "ablauf/Jobablauf.h"
#include "analysis/Systemrechnung.h"
#include "model/Dateien.h"
#include "support/Eingabestatik.h"

namespace {

constexpr double P = 10.0, q = 4.0, L = 6.0, GA = 1e9;
// Section "RQ 30 40" in cm: b = 0.3 m, h = 0.4 m.
constexpr double Iy = 0.3 * 0.4 * 0.4 * 0.4 / 12;
constexpr double EI = E_Stahl * Iy;

class Eingaberechnung : public Eingabestatik {
 protected:
  // Reads the input and runs first order.
  int Rechnen_aus(const std::string &Typ, const std::string &Bloecke) {
    EXPECT_TRUE(Eingabe_lesen(Typ, Bloecke)) << Meldungen();
    Vorbereiten();
    Steifigkeitsmatrix_aufstellen();
    const int r = Gleichungssystem_loesen();
    if (r == 0) {
      EXPECT_EQ(Ergebnisse_berechnen(), 1);
    }
    return r;
  }
  // Reaction sum of one direction over all support lines, load case c.
  static double Summe(double **Erg, int c = 1) {
    double s = 0;
    for (int i = 1; i <= nLager; ++i) s += Erg[i][c];
    return s;
  }
};

const char *Balken =
    "KNOT\n1 0 0\n2 3 0\n3 6 0\n"
    "STAB\n1..2 1 2\n"
    "STAM\nS-235\n"
    "QULI\n[cm]\nRQ1 RQ 30 40\nSTAQ\nRQ1\n";

TEST_F(Eingaberechnung, SimplySupportedBeamUnderPointAndUniformLoad) {
  const std::string Eingabe = std::string(Balken) +
                              "AUFL\nHV 1\nV 3\n"
                              "LAFA P\nKV 10 2\n"
                              "LAFA q\nGZ 4 1..2\n";
  ASSERT_EQ(Rechnen_aus("ORVO", Eingabe), 0);
  ASSERT_EQ(nLaFa, 2);
  EXPECT_NEAR(u(2, 2, 1), P * L * L * L / (48 * EI) + P * L / (4 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][1], P * L / 4, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], P / 2, 1e-9);
  EXPECT_NEAR(ErgLager2[2][1], P / 2, 1e-9);
  EXPECT_NEAR(u(2, 2, 2), 5 * q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][2], q * L * L / 8, 1e-9);
  EXPECT_NEAR(Summe(ErgLager2, 2), q * L, 1e-9);
  EXPECT_NEAR(Summe(ErgLager1, 2), 0, 1e-9);
}

TEST_F(Eingaberechnung, TheSameBeamAsAGrillage) {
  const std::string Eingabe = std::string(Balken) +
                              "AUFL\nXV 1\nV 3\n"
                              "LAFA P\nKV 10 2\n"
                              "LAFA q\nGZ 4 1..2\n";
  ASSERT_EQ(Rechnen_aus("ROST", Eingabe), 0);
  EXPECT_NEAR(u(2, 2, 1), P * L * L * L / (48 * EI) + P * L / (4 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][1], P * L / 4, 1e-9);
  EXPECT_NEAR(Summe(ErgLager2, 1), P, 1e-9);
  EXPECT_NEAR(u(2, 2, 2), 5 * q * std::pow(L, 4) / (384 * EI) + q * L * L / (8 * GA), 1e-12);
  EXPECT_NEAR(ErgMRe[1][2], q * L * L / 8, 1e-9);
}

TEST_F(Eingaberechnung, CantileverWithSpringAndHinge) {
  // Cantilever 1-2 (3 m), hinged beam 2-3 (3 m) on a spring at 3; P at the spring node.
  const double k = 2000;
  const std::string Eingabe = std::string(Balken) +
                              "AUFL\nS 1\n"
                              "FEDE\nV 2000 3\n"
                              "MECH\nML 2\n"
                              "LAFA P\nKV 10 3\n";
  ASSERT_EQ(Rechnen_aus("ORVO", Eingabe), 0);
  // Beam 2-3 has no moment at either end, so no shear: the spring takes all of P and the
  // cantilever nothing.
  EXPECT_NEAR(u(3, 2), P / k, 1e-12);
  EXPECT_NEAR(u(2, 2), 0, 1e-12);
  EXPECT_NEAR(ErgFeder2[1][1], P, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], 0, 1e-9);
  EXPECT_NEAR(ErgMLi[2][1], 0, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], P, 1e-9);
}

TEST_F(Eingaberechnung, ProppedCantileverWithHingeUnderUniformLoad) {
  const double a = 3, b = 3;
  const std::string Eingabe = std::string(Balken) +
                              "AUFL\nS 1\nV 3\n"
                              "MECH\nML 2\n"
                              "LAFA q\nGZ 4 2\n";
  ASSERT_EQ(Rechnen_aus("ORVO", Eingabe), 0);
  const double R = q * b / 2;
  EXPECT_NEAR(ErgLager2[2][1], R, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], R, 1e-9);
  EXPECT_NEAR(std::abs(ErgLager3[1][1]), R * a, 1e-9);
  EXPECT_NEAR(u(2, 2), R * a * a * a / (3 * EI) + R * a / GA, 1e-12);
  EXPECT_NEAR(ErgMLi[2][1], 0, 1e-9);
}

TEST_F(Eingaberechnung, SkewRollerFromTheSupportBlock) {
  const double al = 30 * M_PI / 180, EA = E_Stahl * 0.3 * 0.4;
  const std::string Eingabe =
      "KNOT\n1 0 0\n2 6 0\n"
      "STAB\n1 1 2\n"
      "STAM\nS-235\n"
      "QULI\n[cm]\nRQ1 RQ 30 40\nSTAQ\nRQ1\n"
      "AUFL\nHV 1\nW 30 2\n"
      "LAFA P\nKV 10 2\n";
  ASSERT_EQ(Rechnen_aus("ORVO", Eingabe), 0);
  EXPECT_NEAR(u(2, 1), -P * L * std::tan(al) / EA, 1e-13);
  EXPECT_NEAR(u(2, 2), P * L * std::pow(std::tan(al), 2) / EA, 1e-13);
  EXPECT_NEAR(ErgNLi[1][1], -P * std::tan(al), 1e-9);
  EXPECT_NEAR(ErgLager1[2][1], P * std::tan(al), 1e-9);
  EXPECT_NEAR(ErgLager2[2][1], P, 1e-9);
  EXPECT_NEAR(ErgSumme1[1], 0, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], P, 1e-9);
}

TEST_F(Eingaberechnung, TriangularSpaceTrussByTheMethodOfJoints) {
  // The triangle stands in the plane y = 0, held out of it at every node.
  const double a = 2, h = 3, sin_a = h / std::sqrt(a * a + h * h);
  const std::string Eingabe =
      "KNOT\n#E Y 0\n1 0 0\n2 4 0\n3 2 3\n#E\n"
      "STAB\n1 1 2\n2 1 3\n3 2 3\n"
      "STAM\nS-235\n"
      "QULI\n[cm]\nRQ1 RQ 30 40\nSTAQ\nRQ1\n"
      "AUFL\nXYZ 1\nYZ 2\nY 3\n"
      "LAFA F\nKZ -10 3\n";
  ASSERT_EQ(Rechnen_aus("FAWE", Eingabe), 0);
  ASSERT_DOUBLE_EQ(zKnot[3], 3.0);
  EXPECT_NEAR(ErgNLi[1][1], P * a / (2 * h), 1e-9);
  EXPECT_NEAR(ErgNLi[2][1], -P / (2 * sin_a), 1e-9);
  EXPECT_NEAR(ErgNRe[3][1], -P / (2 * sin_a), 1e-9);
  // The truss lists the forces of the supports on the structure: they balance the load.
  EXPECT_NEAR(Summe(ErgLager3), P, 1e-9);
  EXPECT_NEAR(Summe(ErgLager1), 0, 1e-9);
  EXPECT_NEAR(ErgLager3[1][1], P / 2, 1e-9);
  // Node 2 slides by the stretch of the bottom chord.
  EXPECT_NEAR(u(2, 1), P * a / (2 * h) * 2 * a / (E_Stahl * 0.3 * 0.4), 1e-13);
}

TEST_F(Eingaberechnung, HingedChainOnAPinIsAMechanismNamedByItsNode) {
  // Node 2 carries nothing, so node 4 is the third numbered node; "F" pins node 1.
  const std::string Eingabe =
      "KNOT\n1 0 0\n2 9 9\n3 3 0\n4 6 0\n"
      "STAB\n1 1 3\n2 3 4\n"
      "STAM\nS-235\n"
      "QULI\n[cm]\nRQ1 RQ 30 40\nSTAQ\nRQ1\n"
      "AUFL\nF 1\nV 4\n"
      "MECH\nML 2\n"
      "LAFA q\nGZ 4 2\n";
  EXPECT_NE(Rechnen_aus("ORVO", Eingabe), 0);
  bool Knoten4 = false;
  for (const std::string &z : ListeMeldung) Knoten4 |= z.find("Knoten 4") != std::string::npos;
  EXPECT_TRUE(Knoten4) << Meldungen();
  for (int g = 1; g <= nFrGr; ++g) EXPECT_TRUE(std::isfinite(LastVektoren[1][g]));
}

// The shipped plane-frame example read from its file and run by the analysis run: a portal
// frame (fixed feet, 6 m beam) under 25 kN/m on the beam, 10 kN wind and 1.35 g + 1.5 w.
TEST_F(Eingaberechnung, ShippedFrameExampleThroughTheAnalysisRun) {
  Eingabedatei_Name = Testdaten("../../beispiele/Rahmen.txt");
  ASSERT_EQ(Eingabedatei_lesen(), 1);
  ASSERT_EQ(job_Berechnung, Job_ThI);
  ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
  if (fileProt) std::fclose(fileProt);  // opened by the run in the test folder
  fileProt = nullptr;
  ASSERT_EQ(nLaFa, 2);
  ASSERT_EQ(nLaKo, 1);
  const double G = 25.0 * 6, W = 10.0;
  EXPECT_NEAR(ErgSumme2[1], G, 1e-9);
  EXPECT_NEAR(ErgSumme1[1], 0.0, 1e-9);
  EXPECT_NEAR(ErgLager2[1][1], G / 2, 1e-9);
  EXPECT_NEAR(ErgLager2[2][1], G / 2, 1e-9);
  EXPECT_NEAR(ErgLager1[1][1], -ErgLager1[2][1], 1e-9);
  EXPECT_NEAR(ErgSumme1[2], W, 1e-9);
  EXPECT_NEAR(ErgSumme2[2], 0.0, 1e-9);
  EXPECT_NEAR(ErgSumme2[3], 1.35 * G, 1e-9);
  EXPECT_NEAR(ErgSumme1[3], 1.5 * W, 1e-9);
  EXPECT_NEAR(ErgMLi[2][3], 1.35 * ErgMLi[2][1] + 1.5 * ErgMLi[2][2], 1e-9);
}

// Rigid end offsets belong to the 3D frame only: a plane frame computes the member between
// its nodes and says that it passed the offsets over.
TEST_F(Eingaberechnung, PlaneFrameNamesTheOffsetsItDoesNotCompute) {
  const std::string Eingabe =
      "KNOT\n1 0 0\n2 3 0\n3 6 0\nSTAB\n1..2 1 2\nEX-A 0 0.2 0 0 0 1\nSTAM\nS-235\nQULI\n[cm]\nRQ1 RQ 30 "
      "40\nSTAQ\nRQ1\nAUFL\nS 1\nLAFA P\nKV 10 3\n";
  ASSERT_TRUE(Eingabe_lesen("ORVO", Eingabe)) << Meldungen();
  job_Berechnung = Job_ThI;
  ASSERT_EQ(System_rechnen(), 1);
  EXPECT_NEAR(u(3, 2), P * L * L * L / (3 * EI) + P * L / GA, 1e-12);
  std::string Hinweise;
  for (const std::string &z : ListeHinweis) Hinweise += z + "\n";
  EXPECT_NE(Hinweise.find("EX-A, EX-B"), std::string::npos) << Hinweise;
  EXPECT_NE(Hinweise.find("Stab 1,"), std::string::npos) << Hinweise;
}

// Point constraints on one member of L = 3 m (A = 0.0054 m², I = 8.36e-5 m⁴): a jump of the
// axial displacement (of the twist in a grillage), of the deflection, or a kink, of value v
// at a = 1 m. On a cantilever the part beyond the point moves as a rigid body and nothing is
// stressed; clamped at both ends the member's own deformation must close the jump.
struct Punktzwangfall {
  const char *Typ;   // ORVO or ROST
  const char *Code;  // axial (SN, grillage ST), transverse (SQ) or kink (SM)
  double v;
  bool beidseitig;  // clamped at both ends, else a cantilever clamped at node 1
};

class Punktzwang : public Eingaberechnung, public ::testing::WithParamInterface<Punktzwangfall> {};

TEST_P(Punktzwang, ClosedFormsOfTheJumpOrKink) {
  const Punktzwangfall &f = GetParam();
  const bool Rost = std::string(f.Typ) == "ROST";
  const char c = f.Code[1];
  const double l = 3, a = 1, v = f.v;
  const double EIs = E_Stahl * 8.36e-5, EAs = E_Stahl * 0.0054, GIt = G_Stahl * 2e-6;
  const double Phi = 12 * EIs / (GA * l * l);  // shear term of the member
  const std::string Eingabe = std::string("KNOT\n1 0 0\n2 3 0\nSTAB\n1 1 2\nSTAM\nS-235\nQULI\n[M]\n") +
                              (Rost ? "Q1 IN 0.0054 8.36e-5 0 2e-6\n" : "Q1 IN 0.0054 8.36e-5\n") +
                              "STAQ\nQ1\nAUFL\nS 1\n" + (f.beidseitig ? "S 2\n" : "") + "LAFA Z\n" + f.Code +
                              " " + std::to_string(v) + " 1.0 1\n";
  ASSERT_EQ(Rechnen_aus(f.Typ, Eingabe), 0) << Meldungen();
  // Node degrees of freedom: plane frame u, w (down), rotation; grillage twist, w (down),
  // rotation. A kink counts as the node rotation does, which turns x away from w: the
  // slope w' jumps by -v.
  const double Knick = c == 'M' ? -v : 0;
  double N = 0, Q = 0, MA = 0, MB = 0;  // member forces, M sagging positive, Q = dM/dx
  if (!f.beidseitig) {
    EXPECT_NEAR(u(2, 1), c == 'N' || c == 'T' ? v : 0, 1e-12);
    EXPECT_NEAR(u(2, 2), c == 'Q' ? v : Knick * (l - a), 1e-12);
    EXPECT_NEAR(u(2, 3), -Knick, 1e-12);
  } else {
    for (int r = 1; r <= 3; ++r) EXPECT_NEAR(u(2, r), 0, 1e-15);
    if (c == 'N' || c == 'T') N = -(c == 'T' ? GIt : EAs) * v / l;
    // From w(l) = 0 and w'(l) = 0 with the curvature -M/EI and the shear strain Q/GA.
    if (c == 'Q') Q = -12 * EIs * v / (l * l * l * (1 + Phi)), MA = -Q * l / 2, MB = Q * l / 2;
    if (c == 'M')
      Q = 12 * EIs * Knick * (a - l / 2) / (l * l * l * (1 + Phi)), MA = EIs * Knick / l - Q * l / 2,
      MB = EIs * Knick / l + Q * l / 2;
  }
  const double tol = 1e-6 * (1 + std::fabs(MA) + std::fabs(MB) + std::fabs(N));
  EXPECT_NEAR(ErgNLi[1][1], N, tol);
  EXPECT_NEAR(ErgNRe[1][1], N, tol);
  EXPECT_NEAR(ErgQLi[1][1], Q, tol);
  EXPECT_NEAR(ErgQRe[1][1], Q, tol);
  EXPECT_NEAR(ErgMLi[1][1], MA, tol);
  EXPECT_NEAR(ErgMRe[1][1], MB, tol);
  // The supports take the member's end forces, the first end's as they stand and the
  // second end's turned; nothing where the member is unstressed.
  const int B = f.beidseitig ? 2 : 1;
  if (Rost) {  // the twist: as large as the torsional moment, opposite at the two ends
    EXPECT_NEAR(std::fabs(ErgLager1[1][1]), std::fabs(N), tol);
    if (f.beidseitig) {
      EXPECT_NEAR(ErgLager1[1][1] + ErgLager1[2][1], 0, tol);
    }
  } else {
    EXPECT_NEAR(ErgLager1[1][1], N, tol);
    EXPECT_NEAR(ErgLager1[B][1], f.beidseitig ? -N : N, tol);
  }
  EXPECT_NEAR(ErgLager2[1][1], Q, tol);
  EXPECT_NEAR(ErgLager2[B][1], f.beidseitig ? -Q : Q, tol);
  EXPECT_NEAR(std::fabs(ErgLager3[1][1]), std::fabs(MA), tol);
  EXPECT_NEAR(std::fabs(ErgLager3[B][1]), std::fabs(f.beidseitig ? MB : MA), tol);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Punktzwang,
    ::testing::Values(Punktzwangfall{"ORVO", "SN", 0.001, false}, Punktzwangfall{"ORVO", "SQ", 0.005, false},
                      Punktzwangfall{"ORVO", "SM", 0.002, false}, Punktzwangfall{"ORVO", "SN", 0.001, true},
                      Punktzwangfall{"ORVO", "SQ", 0.005, true}, Punktzwangfall{"ORVO", "SM", 0.002, true},
                      Punktzwangfall{"ROST", "ST", 0.001, false}, Punktzwangfall{"ROST", "SQ", 0.005, false},
                      Punktzwangfall{"ROST", "SM", 0.002, false}, Punktzwangfall{"ROST", "ST", 0.001, true},
                      Punktzwangfall{"ROST", "SQ", 0.005, true}, Punktzwangfall{"ROST", "SM", 0.002, true}));

// Structures for self weight (RQ 30/40, S-235): a plane frame or grillage of a 3 m beam,
// a 5 m member rising 4 m and a 2 m one at right angles to the beam (10 m in all), clamped
// at node 1 and held at node 4; a tripod of three legs from a circle of radius 2 m to an
// apex 3 m above its centre, pinned at the feet.
std::string Eigengewicht_Tragwerk(const std::string &Typ, const std::string &Lastzeile) {
  const std::string Stoff = "STAM\nS-235\nQULI\n[cm]\nRQ1 RQ 30 40\nSTAQ\nRQ1\n";
  if (Typ == "FAWE")
    return "KNOT\n1 0 2 0\n2 -1.7320508075688772 -1 0\n3 1.7320508075688772 -1 0\n4 0 0 3\n"
           "STAB\n1 1 4\n2 2 4\n3 3 4\n" +
           Stoff + "AUFL\nXYZ 1..3\nLAFA g\n" + Lastzeile + "\n";
  return "KNOT\n1 0 0\n2 3 0\n3 6 4\n4 6 6\nSTAB\n1 1 2\n2 2 3\n3 3 4\n" + Stoff +
         (Typ == "ROST" ? "AUFL\nS 1\nV 4\n" : "AUFL\nS 1\nHV 4\n") + "LAFA g\n" + Lastzeile + "\n";
}

// Self weight written «GG [direction [factor]] ranges»: the reactions of each structure type
// sum to factor x A x 78.5 kN/m³ x the loaded length, in the direction named, and to nothing
// across it. The weight acts downward in every type (the 3D truss's z points up, and its
// reactions are listed as the forces on the structure).
TEST_F(Eingaberechnung, SelfWeightWithDirectionAndFactor) {
  const double g = 0.3 * 0.4 * 78.5;  // kN/m
  const double Beine = 3 * std::sqrt(2.0 * 2.0 + 3.0 * 3.0);
  const struct {
    const char *Typ, *Zeile;
    int Richtung;  // 1 x, 2 the vertical of the plane types (y of the truss), 3 the truss's z
    double Faktor, Laenge;
  } Faelle[] = {
      {"ORVO", "GG V 1.0 1", 2, 1.0, 3.0},
      {"ORVO", "GG V 1.5 1..3", 2, 1.5, 10.0},
      {"ORVO", "GG H 2.0 1..3", 1, 2.0, 10.0},
      {"ORVO", "GG", 2, 1.0, 10.0},
      {"ORVO", "GG 1", 2, 1.0, 3.0},  // ranges without direction and factor
      {"ORVO", "GG 1 3", 2, 1.0, 5.0},
      {"ROST", "GG V 1.5 1..3", 2, 1.5, 10.0},
      {"ROST", "GG", 2, 1.0, 10.0},
      {"ROST", "GG 1", 2, 1.0, 3.0},
      {"FAWE", "GG Z 1.0 1..3", 3, 1.0, Beine},
      {"FAWE", "GG Z 2.5 2", 3, 2.5, Beine / 3},
      {"FAWE", "GG X 2.0 1..3", 1, 2.0, Beine},
      {"FAWE", "GG Y 0.5 1..3", 2, 0.5, Beine},
      {"FAWE", "GG", 3, 1.0, Beine},
      {"FAWE", "GG 1..2", 3, 1.0, Beine * 2 / 3},
  };
  for (const auto &f : Faelle) {
    SCOPED_TRACE(std::string(f.Typ) + ": " + f.Zeile);
    const std::string Typ = f.Typ;
    ASSERT_EQ(Rechnen_aus(Typ, Eigengewicht_Tragwerk(Typ, f.Zeile)), 0) << Meldungen();
    const double W = f.Faktor * g * f.Laenge;
    double **const Reaktionen[3] = {ErgLager1, ErgLager2, ErgLager3};
    for (int r = 1; r <= (Typ == "FAWE" ? 3 : 2); ++r) {
      if (Typ == "ROST" && r != 2) continue;  // the grillage's first column is a moment
      EXPECT_NEAR(Summe(Reaktionen[r - 1]), r == f.Richtung ? W : 0.0, 1e-9 * W) << "direction " << r;
    }
  }
}

// The tripod under its own weight: half of each leg's weight stands on the apex, so each
// leg carries N = -(g L / 2) L / h in compression (the other half goes into its foot).
TEST_F(Eingaberechnung, TripodLegsUnderSelfWeightInCompression) {
  const double g = 0.3 * 0.4 * 78.5, h = 3, L_Bein = std::sqrt(2.0 * 2.0 + h * h);
  ASSERT_EQ(Rechnen_aus("FAWE", Eigengewicht_Tragwerk("FAWE", "GG Z 1.0 1..3")), 0) << Meldungen();
  const double N = -(g * L_Bein / 2) * L_Bein / h;
  for (int m = 1; m <= 3; ++m) {
    EXPECT_NEAR(ErgNLi[m][1], N, 1e-9 * std::fabs(N)) << m;
    EXPECT_NEAR(ErgNRe[m][1], N, 1e-9 * std::fabs(N)) << m;
  }
  EXPECT_LT(u(4, 3), 0.0);  // the apex sinks
}

// A direction the structure type has not makes the line faulty with its reason.
TEST_F(Eingaberechnung, SelfWeightWithAnUnknownDirectionIsRefused) {
  for (const char *Typ : {"ORVO", "FAWE"}) {
    EXPECT_FALSE(Eingabe_lesen(Typ, Eigengewicht_Tragwerk(Typ, "GG Q 1.0 1")) && ListeMeldung.empty()) << Typ;
    EXPECT_NE(Meldungen().find("Richtung Q unbekannt"), std::string::npos) << Typ << "\n" << Meldungen();
  }
}

}  // namespace
