// Degree-of-freedom numbering, band width, restraint list, member values, analysis
// arrays and rope rollers.
#include <cmath>

#include "Statiktest.h"
#include "model/Auswahl.h"
#include "model/Material.h"
#include "model/Staebe.h"

namespace {

Tragwerk Kette(std::vector<std::array<int, 2>> Staebe, int Knoten) {
  Tragwerk T;
  for (int n = 0; n < Knoten; ++n) T.Knoten.push_back({double(n), 0, 0});
  for (auto s : Staebe) T.Staebe.push_back({s[0], s[1]});
  return T;
}

int Anzahl(const std::string &Teil) {
  int n = 0;
  for (const std::string &z : ListeMeldung) n += z.find(Teil) != std::string::npos;
  return n;
}

}  // namespace

TEST_F(Statiktest, NodesWithoutStructureGetNoNumber) {
  Aufbauen(Kette({{1, 3}, {3, 4}}, 4));
  KnotFrGr[2] = 99;  // left from an earlier job
  EXPECT_EQ(Freiheitsgrade_numerieren(), 9);
  EXPECT_EQ(KnotFrGr[0], 3);
  EXPECT_EQ(KnotFrGr[1], 1);
  EXPECT_EQ(KnotFrGr[2], 0);
  EXPECT_EQ(KnotFrGr[3], 4);
  EXPECT_EQ(KnotFrGr[4], 7);
  EXPECT_EQ(KnotBenutzt[2], 0);
}

TEST_F(Statiktest, BandWidthFollowsTheLargestNumberGap) {
  Tragwerk T = Kette({{1, 2}, {2, 5}}, 5);
  T.Federn = {{'H', 3, 1.0}, {'V', 4, 1.0}};
  Aufbauen(T);
  EXPECT_EQ(Freiheitsgrade_numerieren(), 15);
  EXPECT_EQ(Bandbreite_berechnen(), 12);
}

TEST_F(Statiktest, KSpringNamesSpringLinesNotNodes) {
  // Line 3 couples lines 1 and 2; its numbers 1 and 2 must not mark nodes 1 and 2.
  Tragwerk T = Kette({{3, 4}}, 5);
  T.Federn = {{'V', 3, 1.0}, {'V', 5, 1.0}, {'K', 1, 700.0, 0, 2}};
  Aufbauen(T);
  Freiheitsgrade_numerieren();
  EXPECT_EQ(KnotFrGr[1], 0);
  EXPECT_EQ(KnotFrGr[2], 0);
  EXPECT_EQ(KnotFrGr[3], 1);
  EXPECT_EQ(KnotFrGr[5], 7);
  // The coupling joins degree of freedom 2 of node 3 with 8 of node 5.
  EXPECT_EQ(KFedern_einbauen(2), 7);
  EXPECT_EQ(Bandbreite_berechnen(), 10);
}

TEST_F(Statiktest, RestraintListHoldsEveryDegreeOfFreedomOnce) {
  Tragwerk T = Kette({{1, 3}, {3, 4}}, 4);
  // Node 3 starts at 4, node 4 at 7; node 2 has no structure.
  T.Lager = {{5, 4}, {1, 4}, {2, 3}, {3, 2}, {0, 0}};
  Aufbauen(T);
  Vorbereiten();
  ASSERT_EQ(nFessel, 3);
  EXPECT_EQ(FesselListe[1], 7);
  EXPECT_EQ(FesselListe[2], 9);
  EXPECT_EQ(FesselListe[3], 5);
  EXPECT_EQ(Anzahl("Knoten 2"), 1);
}

// Counted from the model alone, before any analysis array exists: directions of the
// carrying nodes less the restrained ones, each once.
TEST_F(Statiktest, FreeDegreesOfFreedomCountedWithoutTheAnalysis) {
  Tragwerk T = Kette({{1, 3}, {3, 4}}, 4);
  T.Lager = {{5, 4}, {1, 4}, {2, 3}, {3, 2}};
  Aufbauen(T);
  // Nodes 1, 3, 4 carry members: 9 directions; node 4 loses 2, node 3 one, node 2 none.
  EXPECT_EQ(Freie_Freiheitsgrade_zaehlen(), 6);
  // A space frame has six directions per node, whatever the last run left in nFG_Knoten.
  isORVO = 0;
  isRAHM = 1;
  EXPECT_EQ(Freie_Freiheitsgrade_zaehlen(), 18 - 3);
}

TEST_F(Statiktest, ResultColumnsFollowTheJob) {
  Tragwerk T = Kette({{1, 2}}, 2);
  T.Faelle = 3;
  Aufbauen(T);
  nLaKo = 0;
  // Job 4 by an eigenvalue method: its ten modes; by the load steps (method 3): a column
  // per step, as job 3.
  const int Erwartet[] = {0, 3, 4, 101, 10, 101, 3, 101};
  for (int job = Job_ThI; job <= Job_Einflusslinien + 1; ++job) {
    job_Berechnung = job <= Job_Einflusslinien ? job : Job_Knicken;
    Knick_Verfahren = job <= Job_Einflusslinien ? 1 : 3;
    nIter = 4;
    Freiheitsgrade_numerieren();
    Bandbreite_berechnen();
    nZeilenBand = nFrGr + nBand;
    ASSERT_EQ(Ergebnisfelder_anlegen(), 1);
    EXPECT_EQ(nSpalten, Erwartet[job]) << "job " << job;
    EXPECT_NE(ErgNLi[1], nullptr);
    ErgNLi[1][nSpalten] = 1.0;  // the last column exists
    LastVektoren[nSpalten][nZeilenBand] = 1.0;
  }
  Knick_Verfahren = 1;
  Nur_freigeben = 1;
  EXPECT_EQ(Ergebnisfelder_anlegen(), 0);
  Nur_freigeben = 0;
  EXPECT_EQ(GesStMatrix, nullptr);
  EXPECT_EQ(ErgNLi, nullptr);
}

class Stabwerte_test : public Statiktest {
 protected:
  void SetUp() override {
    Statiktest::SetUp();
    Tragwerk T = Kette({{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}}, 6);
    T.Querschnitt = {0, 2e-3, 5e-4, 3e-4, 1e-6, 8e-6, 2e-6};
    Aufbauen(T);
  }
};

TEST_F(Stabwerte_test, StiffnessesFromMaterialAndSection) {
  Stabwerte_berechnen();
  EXPECT_DOUBLE_EQ(StabLaenge[2], 1.0);
  EXPECT_DOUBLE_EQ(StabEA[1], E_Stahl * 2e-3);
  EXPECT_DOUBLE_EQ(StabEIy[1], E_Stahl * 8e-6);
  EXPECT_DOUBLE_EQ(StabEIz[1], E_Stahl * 2e-6);
  EXPECT_DOUBLE_EQ(StabGIt[1], G_Stahl * 1e-6);
  EXPECT_DOUBLE_EQ(StabGAy[1], 1e9);
  mit_Schubverformung = 1;
  Optionen_Liste2 = "ALLE";
  Stabwerte_berechnen();
  EXPECT_DOUBLE_EQ(StabGAy[3], G_Stahl * 3e-4);
  EXPECT_DOUBLE_EQ(StabGAz[3], G_Stahl * 5e-4);
}

TEST_F(Stabwerte_test, AxialDeformationSuppressedExceptListedMembers) {
  N_Verformung_unterdrueckt = 1;
  Optionen_Liste1 = "2..4";
  Stabwerte_berechnen();
  const double EA = E_Stahl * 2e-3;
  for (int m = 1; m <= 5; ++m) EXPECT_DOUBLE_EQ(StabEA[m], m >= 2 && m <= 4 ? EA : 1000 * EA) << m;
  isORVO = 0, isROST = 1;
  Stabwerte_berechnen();
  for (int m = 1; m <= 5; ++m) EXPECT_DOUBLE_EQ(StabEA[m], EA) << m;
}

TEST_F(Stabwerte_test, TorsionSoftGrillageAndStiffnessModes) {
  isORVO = 0, isROST = 1;
  torsionsweich = 1;
  Optionen_Liste3 = "5";
  Stabwerte_berechnen();
  EXPECT_DOUBLE_EQ(StabGIt[1], G_Stahl * 1e-6 / 10000);
  EXPECT_DOUBLE_EQ(StabGIt[5], G_Stahl * 1e-6);
  torsionsweich = 0;
  iSteifigkeitsModus = 2;
  SteifigkeitsDivisor = 1.1;
  Stabwerte_berechnen();
  EXPECT_DOUBLE_EQ(StabEIy[2], E_Stahl * 8e-6 / 1.1);
  iSteifigkeitsModus = 1;
  FaktorEIy[2] = 0.5;
  Stabwerte_berechnen();
  EXPECT_DOUBLE_EQ(StabEIy[2], E_Stahl * 8e-6 * 0.5);
  EXPECT_DOUBLE_EQ(StabEIy[3], E_Stahl * 8e-6);
}

TEST_F(Stabwerte_test, MemberWithoutMaterialDoesNotTakeTheLastOne) {
  StabMaterial[1] = 0;
  MatAktuell.E = 123;
  Stabwerte_berechnen();
  EXPECT_EQ(StabEA[1], 0.0);
  EXPECT_DOUBLE_EQ(StabEA[2], E_Stahl * 2e-3);
}

class Seilrolle_test : public Statiktest {
 protected:
  // Centre 1 at the origin, tangent nodes 2 and 3, rope nodes 4 (left, low) and 5 (right).
  void SetUp() override {
    Statiktest::SetUp();
    Tragwerk T;
    T.Knoten = {{0, 0, 0}, {0.5, 0, 0}, {-0.5, 0, 0}, {-10, -3, 0}, {8, -6, 0}};
    T.Staebe = {{4, 2}, {2, 3}, {3, 5}};
    Aufbauen(T);
    nKnotBezug = 1;
    ListeKnotBezug = {"1 2 3 0.5 ROLLE"};
  }
  // The node lies on the circle and the rope from the outer node touches it there.
  static void Tangente(int n, int Aussen) {
    const double dx = xKnot[n], dy = yKnot[n];
    EXPECT_NEAR(std::hypot(dx, dy), 0.5, 1e-12);
    EXPECT_NEAR(dx * (xKnot[Aussen] - xKnot[n]) + dy * (yKnot[Aussen] - yKnot[n]), 0, 1e-9);
  }
};

TEST_F(Seilrolle_test, TangentNodesArePlacedOnOppositeSides) {
  Rollen_konstruieren(0);
  Tangente(2, 4);
  Tangente(3, 5);
  EXPECT_GT(std::hypot(xKnot[2] - xKnot[3], yKnot[2] - yKnot[3]), 0.1);
}

TEST_F(Seilrolle_test, UnplaceableRollerIsSkippedAndTheNextOneStillPlaced) {
  // Node 4 has no rope member besides the one to node 2; node 9 does not exist.
  ListeKnotBezug = {"1 2 4 0.5 ROLLE", "9 2 3 0.5 ROLLE", "1 2 3 0.5 ROLLE"};
  nKnotBezug = 3;
  Rollen_konstruieren(0);
  Rollen_konstruieren(0);
  EXPECT_EQ(Anzahl("Seilrolle"), 2);
  Tangente(2, 4);
}

TEST_F(Seilrolle_test, MarkModeMarksRollerNodesAndMembers) {
  ListeKnotBezug.push_back("1  1  2  3");
  Rollen_konstruieren(1);
  EXPECT_EQ(KnotBenutzt[1], 1);
  EXPECT_EQ(StabGeaendert[2], 1);
  EXPECT_EQ(xKnot[2], 0.5);
}
