// Element pipeline (rotation, releases, truss member, addition into the band), springs,
// couplings, coupling files and the reaction routines' checks.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Statiktest.h"
#include "analysis/Steifigkeitsmatrix.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Eingabedatei.h"

namespace {

// A symmetric local matrix with the structure of a plane member: axial slots 1 and 4
// uncoupled from the bending slots 2, 3, 5, 6.
void Lokale_Matrix(double K[7][7]) {
  // Row 0 and column 0 stay empty because the slots count from 1. The two ends carry different
  // diagonals (5, 12, 4 against 7, 13, 3), so a mix-up of the member's ends shows in the results.
  const double w[7][7] = {{},
                          {0, 5, 0, 0, -5, 0, 0},
                          {0, 0, 12, -6, 0, -12, -6},
                          {0, 0, -6, 4, 0, 6, 2},
                          {0, -5, 0, 0, 7, 0, 0},
                          {0, 0, -12, 6, 0, 13, 6},
                          {0, 0, -6, 2, 0, 6, 3}};
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) K[i][j] = w[i][j];
}

// T^T K T with the node transformation of the structure type: plane frame
// (u_l, w_l) = (c u - s v, s u + c v); grillage the same on the two rotations 1 and 3.
void Gedreht(double K[7][7], double c, double s, bool Rost, double G[7][7]) {
  double T[7][7] = {};
  for (int i = 1; i <= 6; ++i) T[i][i] = 1;
  // The second slot that turns together with slot 1. The slot left over (rotation 3 of the frame,
  // deflection 2 of the grillage) keeps its 1 from the identity.
  const int b = Rost ? 3 : 2;
  // Offsets of the first and second node's slots in the element.
  for (int o : {0, 3}) {
    T[1 + o][1 + o] = c, T[1 + o][b + o] = -s;
    T[b + o][1 + o] = s, T[b + o][b + o] = c;
  }
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      // G must not be the same array as K, because K is still read after the first entries of G
      // are written.
      G[i][j] = 0;
      for (int p = 1; p <= 6; ++p)
        for (int q = 1; q <= 6; ++q) G[i][j] += T[p][i] * K[p][q] * T[q][j];
    }
}

// Reads entry (i, j) of the assembled matrix from its row-wise upper band, where the diagonal
// stands in column 1: (2, 6) is GesStMatrix[2][5]. A pair from below the diagonal is swapped
// first. Nothing checks the width, so j - i + 1 must not exceed nBand.
double Band(int i, int j) {
  if (j < i) std::swap(i, j);
  return GesStMatrix[i][j - i + 1];
}

}  // namespace

// The parameters are grillage (true) or plane frame (false), and the member's angle in degrees.
class Drehung_test : public Statiktest, public ::testing::WithParamInterface<std::tuple<bool, double>> {};

TEST_P(Drehung_test, RotationIsTheCongruenceWithTheNodeTransformation) {
  const auto [Rost, Grad] = GetParam();
  const double a = Grad * M_PI / 180;
  Tragwerk T;
  T.Art = Rost ? Typ::Rost : Typ::Rahmen;
  T.Knoten = {{0, 0, 0}, {2 * std::cos(a), 2 * std::sin(a), 0}};
  T.Staebe = {{1, 2}};
  Aufbauen(T);
  Stabgeometrie_holen(1);
  Lokale_Matrix(Elementmatrix_2D);
  // Stabmatrix_drehen works in place on Elementmatrix_2D, so the expected product needs its own
  // copy of the local matrix.
  double K[7][7], G[7][7];
  Lokale_Matrix(K);
  Gedreht(K, std::cos(a), std::sin(a), Rost, G);
  Stabmatrix_drehen(1);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(Elementmatrix_2D[i][j], G[i][j], 1e-12) << i << "," << j;
  // At 0 degrees the transformation is the identity. Comparing with K itself checks this case
  // without relying on Gedreht.
  if (Grad == 0) {
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) EXPECT_NEAR(Elementmatrix_2D[i][j], K[i][j], 1e-12);
  }
}

// Eight cases: 0 and 90 lie on the axes, 33 mixes both directions, and at -140 cosine and sine are
// both negative, so a lost sign shows up.
INSTANTIATE_TEST_SUITE_P(Winkel, Drehung_test,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0.0, 90.0, 33.0, -140.0)));

TEST_F(Statiktest, MemberAlongYTurnsUIntoMinusV) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {0, 3, 0}};
  T.Staebe = {{1, 2}};
  Aufbauen(T);
  Stabgeometrie_holen(1);
  Lokale_Matrix(Elementmatrix_2D);
  Stabmatrix_drehen(1);
  // The axial stiffness now sits on v, the transverse one on u.
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[2][2], 5);
  // With c = 0 and s = 1 the local displacements are u_l = -v and w_l = u, so the transverse 12
  // moves to u.
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[1][1], 12);
  // The minus sign of u_l = -v enters once for each node and cancels: the axial coupling stays -5.
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[2][5], -5);
  // w_l = u carries no sign change, so the coupling of 12's direction with the rotation keeps its
  // -6.
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[1][3], -6);
}

TEST_F(Statiktest, MomentReleaseCondensesTheSlot) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {2, 0, 0}};
  T.Staebe = {{1, 2}};
  Aufbauen(T);
  double K[7][7];
  Lokale_Matrix(K);
  Lokale_Matrix(Elementmatrix_2D);
  // Code 8 releases slot 3, the rotation at the first end, and the return value 1 reports that a
  // release was built in.
  ASSERT_EQ(Gelenke_einbauen(1, 8), 1);
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 6; ++j) {
      // Eliminating slot 3 under zero moment gives K[i][j] - K[i][3] K[3][j] / K[3][3]; entry (2,
      // 2) becomes 12 - 36 / 4 = 3. Row and column 3 are expected as exact zeros, so the member no
      // longer stiffens that rotation.
      const double e = i == 3 || j == 3 ? 0.0 : K[i][j] - K[i][3] * K[3][j] / K[3][3];
      EXPECT_NEAR(Elementmatrix_2D[i][j], e, 1e-12) << i << "," << j;
    }
  // A negative code counts as its absolute value; code 0 leaves the matrix.
  Lokale_Matrix(Elementmatrix_2D);
  EXPECT_EQ(Gelenke_einbauen(1, -8), 1);
  EXPECT_EQ(Elementmatrix_2D[3][3], 0.0);
  EXPECT_EQ(Gelenke_einbauen(1, 0), 0);
}

TEST_F(Statiktest, ReleasesOfTensionOnlyMembersDependOnMemberFailure) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {2, 0, 0}};
  T.Staebe = {{1, 2, 8, 1}};
  Aufbauen(T);
  Lokale_Matrix(Elementmatrix_2D);
  EXPECT_EQ(Gelenke_einbauen(1, 8), 1);
  // With member failure switched on, the same code on the same member is passed over: the return
  // value is 0 and K[3][3] keeps its 4. The matrix is loaded afresh because the call before
  // condensed it in place.
  mit_Stabausfall = 1;
  Lokale_Matrix(Elementmatrix_2D);
  EXPECT_EQ(Gelenke_einbauen(1, 8), 0);
  EXPECT_EQ(Elementmatrix_2D[3][3], 4.0);
}

TEST_F(Statiktest, VerticalTrussMemberUsesFixedTransverseAxes) {
  Tragwerk T;
  T.Art = Typ::Fachwerk;
  // Both nodes share x and y, so the member has no projection in plan from which a transverse
  // direction could be derived.
  T.Knoten = {{1, 1, 0}, {1, 1, 4}};
  T.Staebe = {{1, 2}};
  Aufbauen(T);
  Stabwerte_berechnen();
  StabNII[1] = 80;
  Stabsteifigkeit_aufstellen(1);
  // f is EA / L with A = 1e-2 and L = 4. The normal force of 80 adds N / L = 20 across the axis,
  // here on x and y.
  const double f = E_Stahl * 1e-2 / 4, e = 80.0 / 4;
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[3][3], f);
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[1][1], e);
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[2][2], e);
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[3][6], -f);
  EXPECT_DOUBLE_EQ(Elementmatrix_2D[1][2], 0.0);
  // Without normal force only the axial direction is stiff.
  StabNII[1] = 0;
  Stabsteifigkeit_aufstellen(1);
  EXPECT_EQ(Elementmatrix_2D[1][1], 0.0);
  // A failed member loses its axial stiffness as well, so the whole element contributes nothing.
  StabAusgefallen[1] = 1;
  Stabsteifigkeit_aufstellen(1);
  EXPECT_EQ(Elementmatrix_2D[3][3], 0.0);
}

TEST_F(Statiktest, InclinedTrussMemberStiffensAlongItsAxis) {
  Tragwerk T;
  T.Art = Typ::Fachwerk;
  T.Knoten = {{0, 0, 0}, {2, 3, 6}};
  T.Staebe = {{1, 2}};
  Aufbauen(T);
  Stabwerte_berechnen();
  Stabsteifigkeit_aufstellen(1);
  // The length is sqrt(4 + 9 + 36) = 7. The block between the two nodes is -f d d^T, for example
  // -f * 4 / 49 at (1, 4). No normal force is set, so no transverse part is expected.
  const double f = E_Stahl * 1e-2 / 7, d[3] = {2.0 / 7, 3.0 / 7, 6.0 / 7};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(Elementmatrix_2D[i + 1][j + 4], -f * d[i] * d[j], 1e-6);
}

TEST_F(Statiktest, ElementAdditionKeepsTheUpperBand) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  T.Staebe = {{1, 2}, {2, 3}};
  Aufbauen(T);
  Vorbereiten();
  // Members join neighbouring nodes with three degrees of freedom each, so the widest pair is 1
  // and 6: 6 - 1 + 1 = 6.
  ASSERT_EQ(nBand, 6);
  // The test drives the assembly step by step, and the addition sums into the band, so the band
  // has to start from zero.
  Matrix_nullen(GesStMatrix, nZeilenBand, nBand);
  for (int m = 1; m <= 2; ++m) {
    Stabgeometrie_holen(m);
    Lokale_Matrix(Elementmatrix_2D);
    Stab_FrGr();
    Element_addieren();
  }
  // The shared node 2 gets both diagonal blocks.
  EXPECT_DOUBLE_EQ(Band(4, 4), 7 + 5);
  // Slots (5, 6) of member 1 give 6 and slots (2, 3) of member 2 give -6.
  EXPECT_DOUBLE_EQ(Band(5, 6), 6 - 6);
  EXPECT_DOUBLE_EQ(Band(2, 6), -6);
  EXPECT_DOUBLE_EQ(Band(4, 7), -5);
  // Row 9 is the last degree of freedom, so column 2 of its band would be number 10, which does
  // not exist and must stay untouched.
  EXPECT_DOUBLE_EQ(GesStMatrix[9][2], 0.0);
}

// An assembly after the band was used up (factored, or written to the last row) leaves
// nothing of it: every entry is that of the first assembly, zeros included.
TEST_F(Statiktest, AssemblyOverAUsedBandLeavesNothingOfIt) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}};
  T.Staebe = {{1, 2}, {2, 3}, {3, 4}};
  Aufbauen(T);
  Vorbereiten();
  Steifigkeitsmatrix_aufstellen();
  std::vector<double> Erst;
  for (int i = 0; i <= nZeilenBand; ++i) Erst.insert(Erst.end(), GesStMatrix[i], GesStMatrix[i] + nBand + 1);
  // Any nonzero value would do. The fill also covers row 0 and column 0, so the second assembly
  // must restore these as well.
  for (int i = 0; i <= nZeilenBand; ++i) std::fill(GesStMatrix[i], GesStMatrix[i] + nBand + 1, 7.0);
  Steifigkeitsmatrix_aufstellen();
  std::size_t k = 0;
  for (int i = 0; i <= nZeilenBand; ++i)
    for (int j = 0; j <= nBand; ++j) ASSERT_EQ(GesStMatrix[i][j], Erst[k++]) << i << ", " << j;
  // This slot lies to the right of the last degree of freedom. No element adds to it, so it is
  // zero only if the assembly clears the full width.
  EXPECT_EQ(GesStMatrix[nZeilenBand][nBand], 0.0);
}

class Federn_test : public Statiktest {
 protected:
  // Four numbered nodes of a plane frame without members; springs added per test.
  void Bauen(std::vector<Tragwerk::Feder> F, Typ Art = Typ::Rahmen) {
    Tragwerk T;
    T.Art = Art;
    T.Knoten = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    T.Staebe = {{1, 2}, {2, 3}, {3, 4}, {4, 5}};
    T.Federn = F;
    Aufbauen(T);
    Vorbereiten();
    // The members give the numbering and the band width but are not assembled. What a test then
    // finds in the band comes from its springs alone; node n owns the degrees of freedom 3n - 2 to
    // 3n.
    Matrix_nullen(GesStMatrix, nZeilenBand, nBand);
  }
};

TEST_F(Federn_test, InclinedSpringAtZeroAndRightAngle) {
  // The angle is in radians and turns the spring from u towards v: at 0 it acts on number 4, at a
  // right angle on number 8. The latter is compared with a tolerance because cos(M_PI / 2) is not
  // exactly zero.
  Bauen({{'W', 2, 300.0, 0.0}, {'W', 3, 300.0, M_PI / 2}, {'H', 4, 300.0}, {'M', 5, 50.0}});
  Knotenfedern_einbauen();
  EXPECT_DOUBLE_EQ(Band(4, 4), 300);
  EXPECT_NEAR(Band(5, 5), 0, 1e-12);
  EXPECT_NEAR(Band(7, 7), 0, 1e-12);
  EXPECT_NEAR(Band(8, 8), 300, 1e-9);
  EXPECT_NEAR(Band(7, 8), 0, 1e-9);
  EXPECT_DOUBLE_EQ(Band(10, 10), 300);
  EXPECT_DOUBLE_EQ(Band(15, 15), 50);
}

TEST_F(Federn_test, GrillageInclinedSpringActsOnTheTwoRotations) {
  Bauen({{'W', 2, 400.0, M_PI / 6}, {'V', 3, 70.0}}, Typ::Rost);
  Knotenfedern_einbauen();
  // At 30 degrees the parts are 400 cos² = 300 and 400 sin² = 100, with the coupling -400 sin cos
  // = -173.2. The deflection, number 5, takes no part.
  EXPECT_NEAR(Band(4, 4), 300, 1e-9);
  EXPECT_NEAR(Band(6, 6), 100, 1e-9);
  EXPECT_NEAR(Band(4, 6), -400 * std::sqrt(3.0) / 4, 1e-9);
  EXPECT_DOUBLE_EQ(Band(8, 8), 70);
}

TEST_F(Federn_test, KSpringAddsOneCouplingTerm) {
  Bauen({{'V', 3, 10.0}, {'V', 5, 10.0}, {'K', 1, 700.0, 0, 2}});
  ASSERT_GE(nBand, 10);
  // The return value is the band column reached, 14 - 8 + 1 = 7. The term is stored once, in the
  // upper band.
  EXPECT_EQ(KFedern_einbauen(1), 7);
  EXPECT_DOUBLE_EQ(GesStMatrix[8][7], 700);
}

TEST_F(Federn_test, SpringOnANodeWithoutDegreesOfFreedomIsSkipped) {
  Bauen({{'V', 3, 10.0}});
  // The model has five nodes. The number is overwritten after the numbering, so the spring meets a
  // node it cannot resolve when it is built in.
  FederTab[1][2] = 99;
  Knotenfedern_einbauen();
  for (int i = 1; i <= nFrGr; ++i) EXPECT_EQ(GesStMatrix[i][1], 0.0);
  bool gemeldet = false;
  for (const std::string &z : ListeMeldung) gemeldet |= z.find("Feder 1") != std::string::npos;
  EXPECT_TRUE(gemeldet);
}

TEST_F(Statiktest, CouplingElementBetweenTwoNodes) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {1, 0, 0}};
  Aufbauen(T);
  nLink = 1;
  Kopplungen_anlegen();
  KoppelKnotI[1] = 1, KoppelKnotJ[1] = 2;
  // Values 1 to 3 are the two translational stiffnesses and the rotational one; value 7 is the
  // angle of the coupling in degrees.
  KoppelWerte[1][1] = 100, KoppelWerte[1][2] = 40, KoppelWerte[1][3] = 9, KoppelWerte[1][7] = 30;
  double E[7][7] = {};
  Koppelelement_einbauen(1, E);
  const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
  // C1 acts along (c, -s), C2 across it.
  EXPECT_NEAR(E[1][1], 100 * c * c + 40 * s * s, 1e-12);
  // The general term is -c s (C1 - C2), with 100 - 40 = 60. It vanishes when both stiffnesses are
  // equal, since the angle then no longer matters.
  EXPECT_NEAR(E[1][2], -c * s * 60, 1e-12);
  EXPECT_NEAR(E[2][2], 100 * s * s + 40 * c * c, 1e-12);
  EXPECT_DOUBLE_EQ(E[3][3], 9);
  EXPECT_DOUBLE_EQ(E[3][6], -9);
  EXPECT_NEAR(E[1][5], c * s * 60, 1e-12);
  // A unit displacement along the first axis must be answered by C1 = 100 along that same axis,
  // with no force across it.
  const double d[3] = {c, -s, 0};
  double F[3] = {};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) F[i] += E[i + 1][j + 1] * d[j];
  EXPECT_NEAR(F[0], 100 * c, 1e-12);
  EXPECT_NEAR(F[1], -100 * s, 1e-12);
}

TEST_F(Statiktest, CoupledCantileverSharesTheLoad) {
  // Node 2 hangs on a cantilever and on a coupling spring to the fixed node 3.
  const double L = 3, C2 = 5000, EI = E_Stahl * 1e-4;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {L, 0, 0}, {L, -1, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}, {7, 3}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, 10.0}};
  Aufbauen(T);
  nLink = 1;
  Kopplungen_anlegen();
  KoppelKnotI[1] = 2, KoppelKnotJ[1] = 3;
  KoppelWerte[1][1] = 1e6, KoppelWerte[1][2] = C2, KoppelWerte[1][3] = 0;
  Vorbereiten();
  Steifigkeitsmatrix_aufstellen();
  ASSERT_EQ(Gleichungssystem_loesen(), 0);
  ASSERT_EQ(Ergebnisse_berechnen(), 1);
  // Bending and shear flexibility of the cantilever add up to 1 / k. The cantilever and the
  // coupling then act in parallel on the same deflection, so the load splits into k v and C2 v,
  // which sum to 10.
  const double k = 1 / (L * L * L / (3 * EI) + L / 1e9), v = 10.0 / (k + C2);  // shear stiffness 1e9
  EXPECT_NEAR(u(2, 2), v, 1e-12);
  EXPECT_NEAR(ErgLager2[1][1], k * v, 1e-9);
  EXPECT_NEAR(ErgLager2[2][1], C2 * v, 1e-9);
  EXPECT_NEAR(ErgSumme2[1], 10.0, 1e-9);
}

class Koppeldatei_test : public Statiktest {
 protected:
  void SetUp() override {
    Statiktest::SetUp();
    // The process number keeps test programs running at the same time out of each other's folders.
    Ordner = std::filesystem::temp_directory_path() / ("tramino_koppel_" + std::to_string(::getpid()));
    std::filesystem::create_directories(Ordner);
    Tragwerk T;
    T.Knoten = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // Node 1 has no member and gets no degrees of freedom, so node 3 owns the numbers 4 to 6 that
    // the tests look up.
    T.Staebe = {{2, 3}};
    Aufbauen(T);
    nLink = 1;
    Kopplungen_anlegen();
    // With both ends at the same node, the matrix from the file acts on that node alone.
    KoppelKnotI[1] = KoppelKnotJ[1] = 3;
    KoppelArt[1] = 10;
    KoppelDatei[1] = "kd.txt";
    // The coupling file is given by its bare name and is looked for in the folder of the input
    // file, which need not exist itself.
    Eingabedatei_Name = (Ordner / "eingabe.txt").string();
    Vorbereiten();
    Matrix_nullen(GesStMatrix, nZeilenBand, nBand);
  }
  void TearDown() override {
    std::filesystem::remove_all(Ordner);
    // The name is global and would otherwise still point into the deleted folder in the next test.
    Eingabedatei_Name.clear();
    Statiktest::TearDown();
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // reader opens the file.
  void Schreiben(const std::string &Text) { std::ofstream(Ordner / "kd.txt") << Text; }
  std::filesystem::path Ordner;
};

TEST_F(Koppeldatei_test, UpperTriangleIsAddedAtTheNode) {
  Schreiben("// Feder\n1000 0 0\n1000 0\n500\n");
  // With 0 as first argument the rows are added to the assembled band; with 1, as in the next
  // test, they fill the matrix passed in.
  ASSERT_EQ(Koppeldatei_lesen(0, KoppelMatrix, 1), 1);
  EXPECT_DOUBLE_EQ(Band(4, 4), 1000);
  EXPECT_DOUBLE_EQ(Band(5, 5), 1000);
  EXPECT_DOUBLE_EQ(Band(6, 6), 500);
  EXPECT_EQ(dienste().Meldungen.size(), 0u);
}

TEST_F(Koppeldatei_test, ShortRowWarnsOnceAndCountsZero) {
  // The comma separates values here, so the first row holds 1000 and 7 and lacks its third entry.
  Schreiben("1000,7\n1000 3\n500\n");
  double M[7][7] = {};
  ASSERT_EQ(Koppeldatei_lesen(1, M, 1), 1);
  EXPECT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_TRUE(Meldung_enthaelt("Bitte die Koppel-Datei prüfen"));
  EXPECT_EQ(dienste().Meldungen[0].Titel, "1000,7");  // the faulty line as the caption
  EXPECT_DOUBLE_EQ(M[1][2], 7);
  EXPECT_DOUBLE_EQ(M[2][1], 7);
  EXPECT_DOUBLE_EQ(M[1][3], 0);
  EXPECT_DOUBLE_EQ(M[2][3], 3);
}

TEST_F(Koppeldatei_test, MissingFileIsReported) {
  KoppelDatei[1] = "fehlt.txt";
  EXPECT_EQ(Koppeldatei_lesen(0, KoppelMatrix, 1), 0);
  EXPECT_TRUE(Meldung_enthaelt("Koppel-Datei kann nicht"));
}

TEST_F(Statiktest, UnknownSpringLetterStopsTheCommandNotTheProgram) {
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {2, 0, 0}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}};
  T.Federn = {{'Z', 2, 100.0}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, 1.0}};
  Aufbauen(T);
  Vorbereiten();
  Steifigkeitsmatrix_aufstellen();
  ASSERT_EQ(Gleichungssystem_loesen(), 0);
  // The unknown letter passes assembly and solving. The evaluation reports it and returns 0, so
  // the caller keeps control.
  EXPECT_EQ(Ergebnisse_berechnen(), 0);
  EXPECT_TRUE(Meldung_enthaelt("Federtyp nicht bekannt"));
}

TEST_F(Statiktest, KSpringForcesDoNotDependOnTheLineOrder) {
  // Two cantilever tips joined by a K coupling written before the lines it couples.
  const double k = 800;
  Tragwerk T;
  T.Knoten = {{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}};
  T.Staebe = {{1, 2}, {3, 4}};
  T.Lager = {{7, 1}, {7, 3}};
  T.Federn = {{'K', 2, k, 0, 3}, {'V', 2, 100.0, M_PI / 2}, {'V', 4, 100.0, M_PI / 2}};
  T.Lasten = {{1, Lasttyp_Knotenlast2, 2, 5.0}};
  ASSERT_EQ(Rechnen(T), 0);
  const double u2 = u(2, 2), u4 = u(4, 2);
  // The coupling stands off the diagonal, so each spring's force contains k times the deflection
  // of the other node.
  EXPECT_NEAR(ErgFeder2[2][1], 100 * u2 + k * u4, 1e-9);
  EXPECT_NEAR(ErgFeder2[3][1], 100 * u4 + k * u2, 1e-9);
  // Member forces, springs and load must balance at both tips; a coupling share left out would
  // remain here as a residue.
  for (int n : {2, 4}) EXPECT_NEAR(KnotKraft2[n][1], 0, 1e-9);
}

TEST_F(Statiktest, TrussAxialLoadsOfFixedMembers) {
  Tragwerk T;
  T.Art = Typ::Fachwerk;
  T.Knoten = {{0, 0, 0}, {3, 0, 4}};
  T.Staebe = {{1, 2}};
  T.Lager = {{7, 1}, {7, 2}};
  T.Faelle = 2;
  // Both nodes are fixed, so nothing moves and the imposed action goes fully into the member: 12
  // as given, and -EA * 1e-4 for the hindered strain.
  T.Lasten = {{1, Lasttyp_Laengenaenderung, 1, 12.0}, {2, Lasttyp_Zwang_Dehnung, 1, 1e-4}};
  ASSERT_EQ(Rechnen(T), 0);
  EXPECT_NEAR(ErgNLi[1][1], 12.0, 1e-9);
  EXPECT_NEAR(ErgNRe[1][1], 12.0, 1e-9);
  EXPECT_NEAR(ErgNLi[1][2], -1e-4 * E_Stahl * 1e-2, 1e-6);
  // The supports take the member force: equal and opposite along the member.
  EXPECT_NEAR(ErgLager1[1][1] + ErgLager1[2][1], 0, 1e-9);
  // The member is 5 long and rises 4, so the vertical share is 12 * 4 / 5 = 9.6.
  EXPECT_NEAR(std::abs(ErgLager3[1][1]), 12.0 * 4 / 5, 1e-9);
}

TEST_F(Statiktest, FailedTrussMemberCarriesNothing) {
  Tragwerk T;
  T.Art = Typ::Fachwerk;
  T.Knoten = {{0, 0, 0}, {3, 0, 0}};
  T.Staebe = {{1, 2}};
  Aufbauen(T);
  Vorbereiten();
  // The displacement is written straight into the solution vector, without solving: 0.01 over a
  // length of 3 gives N = EA * 0.01 / 3.
  LastVektoren[1][KnotFrGr[2]] = 0.01;
  Stabendkraefte_berechnen(1, 1);
  EXPECT_NEAR(StabEndN[1][1], E_Stahl * 1e-2 * 0.01 / 3, 1e-6);
  StabAusgefallen[1] = 1;
  Stabendkraefte_berechnen(1, 1);
  EXPECT_EQ(StabEndN[1][1], 0.0);
  EXPECT_EQ(StabEndN[1][2], 0.0);
}

TEST(Richtung, DirectionWordsAreTestedFromMzDown) {
  // "FX MZ" contains two direction words and yields 6, not 1, which fixes the order of the tests;
  // a text without a direction word yields 0.
  const std::pair<const char *, int> Faelle[] = {{"FX", 1}, {"FY", 2}, {"FZ", 3},    {"MX", 4},
                                                 {"MY", 5}, {"MZ", 6}, {"FX MZ", 6}, {"V", 0}};
  for (const auto &[Text, r] : Faelle) EXPECT_EQ(Richtung_aus_Text(Text), r) << Text;
}
