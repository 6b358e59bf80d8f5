// Blocks QULI and STAQ: section rows of every kind against closed forms, units and edge
// distances, rolled profiles and their parts, member assignments, turned variants,
// stiffness factors, growth of the table beyond 3 rows per member, colour ranking.
#include "model/Querschnitte.h"

#include <cmath>
#include <numbers>

#include "Modelltest.h"
#include "model/Blockparser.h"
#include "model/Profiltabellen.h"

namespace {

constexpr double pi = std::numbers::pi;

class Querschnitte : public Modelltest {
 protected:
  void SetUp() override {
    Modelltest::SetUp();
    Querschnitte_zuruecksetzen();
    Profiltabellen_zuruecksetzen();
  }
  void TearDown() override {
    Querschnitte_zuruecksetzen();
    Modelltest::TearDown();
  }
  void Staebe(int n = 4) {
    Rahmen_bauen({"1 0 0", "2..20 1 0"}, {"1.." + std::to_string(n) + " 1 2"});
    nQuer = 0;
  }
  // Reads section lines; the last one is expected to be good (or faulty).
  int Quli(std::initializer_list<const char *> Zeilen) {
    int r = 1;
    for (const char *z : Zeilen) r = Zeile_geben(QULI_lesen, z);
    return r;
  }
  static double A(int r) { return QuerWerte[r][1]; }
  static double Iy(int r) { return QuerWerte[r][5]; }
  static double Iz(int r) { return QuerWerte[r][6]; }
};

TEST_F(Querschnitte, KindCodesPackTwoLettersAndTwoDots) {
  EXPECT_EQ(Querschnittscode("RQ"), 1381051950.0);
  EXPECT_EQ(Querschnittscode("IN"), 1229860398.0);
  EXPECT_EQ(Querschnittscode("VD"), 1447308846.0);
  EXPECT_EQ(Querschnittscode("oo"), 1869557294.0);
}

TEST_F(Querschnitte, UnitsAndEdgeDistances) {
  Staebe();
  ASSERT_EQ(Quli({"[CM]", "Q1 RQ 30 50"}), 1);
  EXPECT_EQ(QuerName[1], "Q1");
  EXPECT_EQ(QuerWerte[1][0], Querschnittscode("RQ"));
  EXPECT_NEAR(QuerMasse[1][1], 0.3, 1e-15);
  EXPECT_NEAR(A(1), 0.15, 1e-15);
  EXPECT_NEAR(Iy(1), 0.003125, 1e-15);
  EXPECT_NEAR(QuerZusatz[1][1], 0.05, 1e-15);
  EXPECT_NEAR(QuerZusatz[1][2], 0.05, 1e-15);
  ASSERT_EQ(Quli({"[M]", "Q2 RQ 0.2 0.1"}), 1);
  EXPECT_DOUBLE_EQ(QuerZusatz[2][1], 0.025);  // a tenth of h is below the least distance
  ASSERT_EQ(Quli({"Q3 SQ 0.2 0.4 0.04 0.06"}), 1);
  EXPECT_DOUBLE_EQ(QuerZusatz[3][1], 0.04);
  EXPECT_DOUBLE_EQ(QuerZusatz[3][2], 0.06);
  EXPECT_DOUBLE_EQ(QuerWerte[3][3], 0.08);  // full shear area of SQ
  ASSERT_EQ(Quli({"RQ7 0.2 0.4"}), 1);
  EXPECT_EQ(QuerWerte[4][0], Querschnittscode("RQ"));
  EXPECT_DOUBLE_EQ(QuerMasse[4][1], 0.2);
  EXPECT_DOUBLE_EQ(QuerMasse[4][2], 0.4);
  ASSERT_EQ(Quli({"[MM]", "P IN 1E4 1E8 8E3 5E6"}), 1);
  EXPECT_NEAR(A(5), 0.01, 1e-15);
  EXPECT_NEAR(Iy(5), 1e-4, 1e-18);
  EXPECT_NEAR(QuerWerte[5][3], 0.008, 1e-15);
  EXPECT_NEAR(QuerWerte[5][4], 5e-6, 1e-18);
}

TEST_F(Querschnitte, EveryKindAgainstClosedForms) {
  Staebe();
  struct Fall {
    const char *Zeile, *Code;
    double A, Iy, Iz;
  };
  const double d = 0.4, D = 0.3, di = 0.28;
  const Fall Faelle[] = {
      {"P PL 0.2", "PL", 0.2, 0.2 * 0.2 * 0.2 / 12, 0.2 / 12},
      {"K DM 0.4", "DM", pi * d * d / 4, pi * std::pow(d, 4) / 64, pi * std::pow(d, 4) / 64},
      {"R RR 0.3 0.01", "RR", pi * (D * D - di * di) / 4, pi * (std::pow(D, 4) - std::pow(di, 4)) / 64,
       pi * (std::pow(D, 4) - std::pow(di, 4)) / 64},
      // Symmetric trapezoid a = 0.2, b = 0.4, c = 0.5: Iz = c (b^4 - a^4) / (48 (b - a)).
      {"T TR 0.2 0.4 0.5", "TR", 0.15, 0.5 * 0.5 * 0.5 * (0.2 * 0.2 + 4 * 0.2 * 0.4 + 0.4 * 0.4) / (36 * 0.6),
       0.5 * (0.0256 - 0.0016) / (48 * 0.2)},
      // T-beam: web 0.3 over 0.8, flange 1.2 x 0.2; centroid 0.5371 below the top.
      {"B PB 0.3 0.8 1.2 0.2", "PB", 0.42,
       0.3 * 0.6 * 0.6 * 0.6 / 3 + 1.2 * (std::pow(0.8, 3) - std::pow(0.6, 3)) / 3 -
           0.42 * std::pow((0.3 * 0.6 * 0.3 + 0.24 * 0.7) / 0.42, 2),
       0.6 * 0.027 / 12 + 0.2 * 1.728 / 12},
      // I of plates 0.3 x 0.02, 0.01 x 0.5, 0.3 x 0.02.
      {"I IB 0.3 0.02 0.01 0.5 0.3 0.02", "IB", 0.017,
       2 * (0.3 * 0.02 * 0.02 * 0.02 / 12 + 0.006 * 0.26 * 0.26) + 0.01 * 0.125 / 12,
       2 * 0.02 * 0.027 / 12 + 0.5 * 1e-6 / 12},
      // Thin box: A = 2 t (b + h) - 4 t^2.
      {"H HP 0.2 0.3 0.01", "HP", 2 * 0.01 * 0.5 - 4e-4, (0.2 * 0.027 - 0.18 * 0.28 * 0.28 * 0.28) / 12,
       (0.3 * 0.008 - 0.28 * 0.18 * 0.18 * 0.18) / 12},
  };
  int r = 0;
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(f.Zeile);
    ASSERT_EQ(Quli({f.Zeile}), 1);
    ++r;
    EXPECT_EQ(QuerWerte[r][0], Querschnittscode(f.Code));
    EXPECT_NEAR(A(r), f.A, 1e-12);
    EXPECT_NEAR(Iy(r), f.Iy, 1e-9 * std::fabs(f.Iy));
    EXPECT_NEAR(Iz(r), f.Iz, 1e-9 * std::fabs(f.Iz));
  }
  EXPECT_NEAR(QuerZusatz[6][1], 0.054, 1e-15);  // IB: a tenth of t1 + t2 + t3
  EXPECT_NEAR(QuerZusatz[2][2], 0.04, 1e-15);   // DM: all three distances from du'
  ASSERT_EQ(Quli({"H2 HP 0.2 0.01"}), 1);       // four words: a square box
  EXPECT_EQ(QuerMasse[8][2], 0.2);
  EXPECT_EQ(QuerMasse[8][3], 0.01);
  ASSERT_EQ(Quli({"S1 QR 0.2 0.01"}), 1);
  EXPECT_DOUBLE_EQ(A(9), A(8));
}

TEST_F(Querschnitte, DirectValuesByStructureType) {
  Typ_setzen("FAWE");
  Staebe();
  ASSERT_EQ(Quli({"S1 IN 0.001 5"}), 1);
  EXPECT_DOUBLE_EQ(A(1), 0.001);
  EXPECT_EQ(Iy(1), 0);
  Typ_setzen("RAHM");
  EXPECT_EQ(Quli({"S2 IN 0.01 2 3"}), 0);
  ASSERT_EQ(Quli({"S3 IN 0.01 2 3 4"}), 1);
  EXPECT_EQ(Iz(3), 3);
  EXPECT_EQ(QuerWerte[3][4], 4);
  EXPECT_EQ(QuerWerte[3][2], 0.01);  // a missing shear area is A
  ASSERT_EQ(Quli({"S4 IN STARR 1 1 1"}), 1);
  EXPECT_EQ(A(4), 1e8);
}

TEST_F(Querschnitte, RolledProfilePartsAndMeans) {
  Staebe();
  Profilsatz p;
  p.Name = "IPE-450";
  ASSERT_EQ(Profil_suchen(&p), 1);
  ASSERT_EQ(Quli({"F1 FL IPE-450"}), 1);
  EXPECT_EQ(QuerWerte[1][0], Querschnittscode("IN"));
  EXPECT_NEAR(A(1), 19.0 * 1.46 * 1e-4, 1e-12);  // one flange b t
  ASSERT_EQ(Quli({"W1 ST IPE-450 0.378"}), 1);
  EXPECT_NEAR(A(2), 0.0094 * 0.378, 1e-12);
  EXPECT_EQ(Quli({"W2 ST IPE-450"}), 0);   // web height missing
  ASSERT_EQ(Quli({"F2 FL 0.2 0.02"}), 1);  // no profile of that name: width and thickness
  EXPECT_NEAR(A(4), 0.002, 1e-15);
  // Mean of a row and a rolled profile: the profile's cm values in m under any unit.
  ASSERT_EQ(Quli({"Q RQ 0.3 0.5", "V VD Q IPE-450"}), 1);
  EXPECT_EQ(QuerWerte[6][0], Querschnittscode("VD"));
  EXPECT_NEAR(A(6), (0.15 + p.A * 1e-4) / 2, 1e-15);
  EXPECT_NEAR(Iy(6), (0.003125 + p.Iy * 1e-8) / 2, 1e-15);
  EXPECT_EQ(QuerMasseNamen[6][1], "Q");
  EXPECT_EQ(QuerMasseNamen[6][2], "IPE-450");
  EXPECT_EQ(Quli({"V2 VD Q IPE-451"}), 0);
}

TEST_F(Querschnitte, FaultyLinesKeepTheirRow) {
  Staebe();
  for (const char *z : {"Q", "Q XX 1 2", "Q RQ 0.3", "Q PB 1 2 3", "Q IB 1 2 3 4 5"})
    EXPECT_EQ(Quli({z}), 0) << z;
  EXPECT_EQ(nQuer, 4);  // the single word opens no row
  EXPECT_EQ(A(1), 0);
}

TEST_F(Querschnitte, MemberAssignments) {
  Staebe(10);
  ASSERT_EQ(Quli({"Q1 RQ 0.3 0.5"}), 1);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "Q1 1..2"), 1);
  EXPECT_EQ(StabQuer[1], 1);
  EXPECT_EQ(StabQuer[3], 0);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "20/40 3"), 1);
  EXPECT_EQ(StabQuer[3], 2);
  EXPECT_NEAR(A(2), 0.08, 1e-15);
  EXPECT_NEAR(Iy(2), 0.2 * 0.064 / 12, 1e-15);
  EXPECT_NEAR(QuerZusatz[2][1], 0.04, 1e-15);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "IPE-200 4"), 1);
  Profilsatz p;
  p.Name = "IPE-200";
  Profil_suchen(&p);
  EXPECT_EQ(QuerWerte[3][0], 0);
  EXPECT_NEAR(A(3), p.A * 1e-4, 1e-15);
  EXPECT_NEAR(Iz(3), p.Iz * 1e-8, 1e-18);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "IPE-200-Z 5"), 1);
  EXPECT_NEAR(Iy(4), p.Iz * 1e-8, 1e-18);
  EXPECT_EQ(QuerMinusZ[4], 1);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "D-20 6"), 1);
  EXPECT_NEAR(A(5), pi * 4e-4 / 4 * 1e0, 1e-15);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "STARR 7"), 1);
  EXPECT_EQ(QuerWerte[6][0], Querschnittscode("oo"));
  // The turned variant of a row: a new row with the axes swapped, made once.
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "Q1-Z 8"), 1);
  EXPECT_EQ(StabQuer[8], 7);
  EXPECT_DOUBLE_EQ(Iy(7), Iz(1));
  EXPECT_DOUBLE_EQ(Iz(7), Iy(1));
  EXPECT_EQ(QuerName[7], "Q1");
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "Q1-Z 9"), 1);
  EXPECT_EQ(StabQuer[9], 7);
  EXPECT_EQ(nQuer, 7);
  // Names longer than seven characters stay whole.
  ASSERT_EQ(Quli({"RIEGEL12 RQ 0.1 0.2"}), 1);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "RIEGEL12 10"), 1);
  EXPECT_EQ(QuerName[StabQuer[10]], "RIEGEL12");
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "WIE 2..5 -1"), 1);
  EXPECT_EQ(StabQuer[5], 1);
  for (const char *z : {"NIX 1", "Q1 11", "WIE 2 11", "WIE 1 -1", "EA 0.5"})
    EXPECT_EQ(Zeile_geben(STAQ_lesen, z), 0) << z;
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "EA 0.5 1..999"), 1);
  EXPECT_DOUBLE_EQ(FaktorEA[10], 0.5);
  EXPECT_EQ(bStabFaktoren, 1);
  ASSERT_EQ(Zeile_geben(STAQ_lesen, "EY 0.7 3"), 1);
  EXPECT_DOUBLE_EQ(FaktorEIy[3], 0.7);
  EXPECT_DOUBLE_EQ(FaktorEIy[2], 1);
}

TEST_F(Querschnitte, TheTableGrowsBeyondThreeRowsPerMember) {
  Staebe(1);
  ASSERT_EQ(nQuerAngelegt, 3);
  for (int i = 1; i <= 5; ++i)
    ASSERT_EQ(Quli({("Q" + std::to_string(i) + " RQ 0." + std::to_string(i) + " 1").c_str()}), 1);
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(Zeile_geben(STAQ_lesen, "Q" + std::to_string(i) + "-Z 1"), 1);
  EXPECT_EQ(nQuer, 10);
  EXPECT_GE(nQuerAngelegt, 10);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(QuerName[i], "Q" + std::to_string(i));
    EXPECT_NEAR(A(i), 0.1 * i, 1e-15);
    EXPECT_NEAR(Iz(5 + i), Iy(i), 1e-15);
  }
}

TEST_F(Querschnitte, BuildRanksSectionsByAreaAndForgetsTheUnit) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2..4 1 0"});
  Block(ListeSTAB, Platz_STAB, {"1..3 1 2"});
  Block(ListeAUFL, Platz_AUFL, {"F 1"});
  Block(ListeSTAM, Platz_STAM, {"S-235 1..3"});
  Block(ListeQULI, Platz_QULI,
        {"QULI", "K RQ 0.1 0.1", "G RQ 0.5 0.5", "[CM]", "M RQ 30 30", "STAQ", "K 1", "G 2", "M 3"});
  Modell_aufbauen();
  EXPECT_EQ(Block_vorhanden[Platz_QULI], 1);
  EXPECT_EQ(StabFarbe[2], 1);
  EXPECT_EQ(StabFarbe[3], 2);
  EXPECT_EQ(StabFarbe[1], 3);
  Modell_aufbauen();
  EXPECT_NEAR(A(1), 0.01, 1e-15);  // the [CM] line of the last build holds no more
}

}  // namespace
