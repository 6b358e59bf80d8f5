// Column labels and the combination columns of the result evaluation.
#include "results/Fallspalten.h"

#include "Ergebnistest.h"
#include "analysis/Rechenstand.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Para.h"
#include "results/Aufpunkte.h"

namespace {

class Spaltentest : public Ergebnistest {
 protected:
  void TearDown() override {
    Para_zuruecksetzen();
    Rechenstand_zuruecksetzen();
    Ergebnistest::TearDown();
  }
  static std::vector<std::string> Bezeichnungen(int n) {
    std::vector<std::string> v;
    for (int c = 1; c <= n; ++c) v.push_back(Fallbezeichnung_holen(c));
    return v;
  }
};

}  // namespace

TEST_F(Spaltentest, CaseNamesAreCutAndPaddedToSixCharacters) {
  job_Berechnung = Job_ThI;
  Faelle(3, 1, {"Eigengew", "p", "Schnee\u00e4x", "K1"});
  EXPECT_EQ(Bezeichnungen(4), (std::vector<std::string>{"Eigeng", "p     ", "Schnee", "K1    "}));
  Faelle(2, 0, {"L\u00e4ngs"});
  EXPECT_EQ(Fallbezeichnung_holen(1), "L\u00e4ngs ");  // six characters, seven bytes
  EXPECT_EQ(Fallbezeichnung_holen(9), "      ");
}

TEST_F(Spaltentest, IterationsEigenformsAndPatternLoading) {
  job_Berechnung = Job_ThII;
  nEigen = 5;
  EXPECT_EQ(Bezeichnungen(5), (std::vector<std::string>{"Th. I.", "It. 2", "It. 3", "It. 4", "Th.II."}));
  bTHIII = 1;
  EXPECT_EQ(Fallbezeichnung_holen(3), "      ");
  bTHIII = 0;
  job_Berechnung = Job_Eigenfrequenzen;
  EXPECT_EQ(Fallbezeichnung_holen(12), "12. EF ");
  job_Berechnung = Job_Knicken;
  Knick_Verfahren = 1;
  EXPECT_EQ(Fallbezeichnung_holen(2), "2. EF ");
  Knick_Verfahren = 3;
  Faelle(1, 0, {"LF1"});
  EXPECT_EQ(Fallbezeichnung_holen(1), "LF1   ");
  job_Berechnung = Job_Einflusslinien;
  EXPECT_EQ(Fallbezeichnung_holen(1), " ");
  job_Berechnung = Job_ThI;
  Stabwerk({"1 0 0", "2..4 1 0"}, {"1..3 1 2"});
  bLFGP = 1;
  EXPECT_EQ(Bezeichnungen(5), (std::vector<std::string>{"g", "p1", "p2", "p3", "voll"}));
}

namespace {

// Two members, three nodes, two cases and two combinations with analysis arrays by hand.
class Kombinationstest : public Spaltentest {
 protected:
  void SetUp() override {
    Spaltentest::SetUp();
    Stabwerk({"1 0 0", "2 4 0", "3 8 0"}, {"1..2 1 2"});
    job_Berechnung = Job_ThI;
    Faelle(2, 2, {"g", "q", "K1", "K2"});
    LaKoFaktor[1][1] = 1.35;
    LaKoFaktor[2][1] = 1.5;
    LaKoFaktor[3][2] = 2;  // K2 = 2 K1 + LF1
    LaKoFaktor[1][2] = 1;
    nLager = 2;
    nFeder = 1;
    Lager_anlegen();
    Federn_anlegen();
    LagerTab[1][2] = 1;
    LagerTab[2][2] = 1;
    FederTab[1][2] = 3;
    for (int k = 1; k <= 3; ++k) KnotFrGr[k] = 3 * k - 2;
    nFrGr = 9;
    nBand = 6;
    ASSERT_EQ(Ergebnisfelder_anlegen(), 1);
    ASSERT_EQ(nSpalten, 4);
    for (int c = 1; c <= 4; ++c) {
      const double w = c <= 2 ? c : 99;  // combination columns hold rubbish before
      for (int m = 1; m <= 2; ++m) ErgNLi[m][c] = 10 * w + m, ErgMRe[m][c] = -w * m;
      for (int s = 1; s <= 2; ++s) ErgLager2[s][c] = 100 * w + s;
      ErgFeder1[1][c] = 7 * w;
      ErgSumme3[c] = w;
      for (int d = 1; d <= 9; ++d) LastVektoren[c][d] = 0.001 * w * d;
      KnotKraft2[2][c] = 3 * w;
    }
  }
  void TearDown() override {
    Rechenstand_zuruecksetzen();
    Spaltentest::TearDown();
  }
};

}  // namespace

TEST_F(Kombinationstest, CombinationsAreTheFactoredSumsOfTheirColumns) {
  LaKo_Ergebnisse_loeschen();
  auto K1 = [](double v1, double v2) { return 1.35 * v1 + 1.5 * v2; };
  auto K2 = [&](double v1, double v2) { return 2 * K1(v1, v2) + v1; };
  EXPECT_DOUBLE_EQ(ErgNLi[2][3], K1(12, 22));
  EXPECT_DOUBLE_EQ(ErgNLi[2][4], K2(12, 22));
  EXPECT_DOUBLE_EQ(ErgMRe[1][4], K2(-1, -2));
  EXPECT_DOUBLE_EQ(ErgLager2[2][3], K1(102, 202));
  EXPECT_DOUBLE_EQ(ErgFeder1[1][4], K2(7, 14));
  EXPECT_DOUBLE_EQ(ErgSumme3[4], K2(1, 2));
  EXPECT_DOUBLE_EQ(KnotKraft2[2][3], K1(3, 6));
  EXPECT_DOUBLE_EQ(LastVektoren[4][5], K2(0.005, 0.010));
  EXPECT_DOUBLE_EQ(ErgNLi[1][1], 11);  // the cases stay
}

TEST_F(Kombinationstest, WithoutCombinationsNothingChanges) {
  nLaKo = 0;
  LaKo_Ergebnisse_loeschen();
  EXPECT_DOUBLE_EQ(ErgNLi[1][3], 991);
}

TEST_F(Kombinationstest, NodeForcesSumTheSupportAndSpringLinesOfTheNode) {
  ASSERT_EQ(Aufpunktfelder_anlegen(4), 1);
  nSpaltenDruck = 4;
  EXPECT_EQ(Knotenkraefte_sammeln(1), 2);
  EXPECT_DOUBLE_EQ(KnotSumme2[1], 101 + 102);
  EXPECT_DOUBLE_EQ(KnotSumme1[1], 0);
  EXPECT_EQ(Knotenkraefte_sammeln(3), 1);
  EXPECT_DOUBLE_EQ(KnotSumme1[2], 14);
  EXPECT_DOUBLE_EQ(KnotSumme2[2], 0);
  EXPECT_EQ(Knotenkraefte_sammeln(2), 0);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(KnotSumme1[c], 0);
}

TEST_F(Kombinationstest, CouplingForcesInTheirOwnAxes) {
  nLink = 1;
  Kopplungen_anlegen();
  KoppelKnotI[1] = 1;
  KoppelKnotJ[1] = 3;
  KoppelArt[1] = 1;
  KoppelWerte[1][1] = 100, KoppelWerte[1][2] = 200, KoppelWerte[1][3] = 300, KoppelWerte[1][7] = 90;
  // node 1: (1, 2, 3) mm-ish, node 3: (7, 8, 9) in column 1 (0.001 * d)
  double F1, F2, F3;
  Koppelfederkraft_berechnen(1, 1, F1, F2, F3);
  // Turned by 90 degrees: u' = -v, v' = u; F = -K u' with K = [B -B; -B B], B = diag(C1, C2, C3).
  EXPECT_NEAR(F1, 100 * (-0.008 + 0.002), 1e-12);
  EXPECT_NEAR(F2, 200 * (0.007 - 0.001), 1e-12);
  EXPECT_NEAR(F3, 300 * (0.009 - 0.003), 1e-12);
  EXPECT_DOUBLE_EQ(KoppelWerte[1][7], 90);

  double G1, G2, G3;
  LaKo_Ergebnisse_loeschen();
  Koppelfederkraft_holen(1, 3, G1, G2, G3);  // K1 = 1.35 LF1 + 1.5 LF2, the forces are linear
  Koppelfederkraft_berechnen(1, 2, F1, F2, F3);
  EXPECT_NEAR(G2, 1.35 * 200 * 0.006 + 1.5 * F2, 1e-12);
  Koppelfederkraft_holen(1, 5, G1, G2, G3);
  EXPECT_EQ(G1, 0);

  // A prestress load on the coupling in case 1: the force of the prestressed spring.
  nLast = 1;
  Lastelemente_anlegen();
  LastFall[1] = 1, LastTyp[1] = Lasttyp_Kopplungslast, LastOrt[1] = -1, LastWert1[1] = 50;
  KoppelWerte[1][7] = 0;
  Koppelfederkraft_berechnen(1, 1, F1, F2, F3);
  EXPECT_NEAR(F1, 50 + 100 * (0.007 - 0.001), 1e-12);
  EXPECT_NEAR(F2, 0, 1e-12);
  EXPECT_EQ(F3, 0);
}
