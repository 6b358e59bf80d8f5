// Envelope rules of block MAMI on hand-set point values: the rule letters, items with
// ranges and factors, the groups, refusals, node sums and the merging of rows for print.
#include "results/MaxMin.h"

#include <cmath>
#include <cstdio>

#include "Ergebnistest.h"
#include "model/Dynamikzeilen.h"
#include "model/Para.h"
#include "results/Aufpunkte.h"

namespace {

// Internal forces (N, Q, M) of point 1 per case 1..6.
constexpr double Werte[7][3] = {{0, 0, 0},  {10, 1, 2}, {-4, 3, -5}, {5, -2, 0},
                                {-2, 7, 4}, {3, -1, 9}, {4, 2, -6}};

// Gives point 1 six cases and reads back the envelope rows that MaxMin_bilden makes of them. A
// test hands its rule lines to Regeln and then takes a row with Zeile, which also leaves the
// return value in Ergebnis. Rows 1 to 6 are max N, min N, max Q, min Q, max M and min M; a row
// holds the deciding quantity together with the two that go with it.
class MaMitest : public Ergebnistest {
 protected:
  void SetUp() override {
    Ergebnistest::SetUp();
    Faelle(6, 0);
    ASSERT_EQ(Aufpunktfelder_anlegen(6), 1);
    for (int c = 1; c <= 6; ++c) {
      PunktN[1][c] = Werte[c][0];
      PunktVz[1][c] = Werte[c][1];
      PunktMy[1][c] = Werte[c][2];
      PunktU[1][c] = 0.001 * c;
    }
    // The job takes part in reading the rules: SelectionWord gets 2 for VERF alone under this job,
    // but 3 under Job_ThII.
    job_Berechnung = Job_ThI;
  }
  void TearDown() override {
    Dynamikzeilen_zuruecksetzen();
    Ergebnistest::TearDown();
  }
  // Job and number of cases must be set before this call, because the selection word depends on
  // them as well as on the lines. Resetting the message state lets a second set of rules within
  // one test start without the refusal of the first.
  void Regeln(std::vector<std::string> Zeilen) {
    ListeMAMI = std::move(Zeilen);
    nMaMi = static_cast<int>(ListeMAMI.size());
    MaMi_Auswahl_lesen();
    MaMi_Meldung_zuruecksetzen();
  }
  // Row r (1..6) of the envelope of point 1.
  std::array<double, 3> Zeile(int r, int Typ = MaMi_Schnittgroessen) {
    // Starts from zeros because MaxMin_bilden leaves the field as it finds it when there are no
    // rules; a refused row then reads 0, 0, 0.
    MaMi_Feld R = {};
    Ergebnis = MaxMin_bilden(1, R, Typ);
    return {R[r][1], R[r][2], R[r][3]};
  }
  int Ergebnis = 0;
};

struct Regelfall {
  const char *Name;
  std::vector<std::string> Regeln;
  int Zeile;
  std::array<double, 3> Werte;
};

// Worked rows: "G 2..4:1.5" gives N = 1.5 * (-4 + 5 - 2) = -1.5. For "O 3 4" in row 3, Q is -2 in
// case 3 and 7 in case 4, so case 4 is taken whole: -2, 7, 4. With "G 1" and "Q 2 3", case 2 alone
// has Q = 3 against 1 from G, and it replaces the row instead of adding to it.
const Regelfall Regelfaelle[] = {
    {"always_adds_to_every_row", {"ALLE", "G 1 2"}, 4, {6, 4, -3}},
    {"always_with_range_and_factor", {"ALLE", "G 2..4:1.5"}, 1, {-1.5, 12, -1.5}},
    {"positive_goes_to_max", {"SNGR", "P 3"}, 1, {5, -2, 0}},
    {"positive_stays_out_of_min", {"SNGR", "P 3"}, 2, {0, 0, 0}},
    {"zero_goes_nowhere", {"SNGR", "P 3"}, 6, {0, 0, 0}},
    {"exclusive_takes_the_worst_max", {"SNGR", "O 3 4"}, 3, {-2, 7, 4}},
    {"exclusive_takes_the_worst_min", {"SNGR", "O 3 4"}, 4, {5, -2, 0}},
    {"square_root_of_squares_max", {"SNGR", "E 3 4"}, 1, {std::sqrt(29.0), std::sqrt(53.0), 4}},
    {"square_root_of_squares_min", {"SNGR", "E 3 4"}, 2, {-std::sqrt(29.0), -std::sqrt(53.0), -4}},
    {"together_by_the_sign_of_the_sum", {"SNGR", "U 1 2"}, 1, {6, 4, -3}},
    {"together_stays_out_of_the_other", {"SNGR", "U 1 2"}, 2, {0, 0, 0}},
    {"single_case_max", {"SNGR", "Q 1..6"}, 5, {3, -1, 9}},
    {"single_case_min_with_factor", {"SNGR", "Q 1..6:2"}, 6, {8, 4, -12}},
    {"single_case_after_the_rules", {"SNGR", "G 1", "Q 2 3"}, 3, {-4, 3, -5}},
    {"rules_before_the_first_group", {"G 1", "VERF", "G 2"}, 1, {10, 1, 2}},
    {"own_group_wins", {"G 1", "SNGR", "G 2", "VERF", "G 3"}, 1, {-4, 3, -5}},
    {"other_letters_are_ignored", {"ALLE", "X 1", "G 2"}, 1, {-4, 3, -5}},
    {"factor_expression_and_empty_factor", {"ALLE", "G 1:2*0.5 2:"}, 1, {6, 4, -3}},
};

// MaMitest already brings the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add that base a second time.
class Regelbuchstabe : public MaMitest, public ::testing::WithParamInterface<Regelfall> {};

}  // namespace

TEST_P(Regelbuchstabe, FormsTheRow) {
  const Regelfall &f = GetParam();
  Regeln(f.Regeln);
  const auto z = Zeile(f.Zeile);
  EXPECT_EQ(Ergebnis, 1);
  for (int j = 0; j < 3; ++j) EXPECT_NEAR(z[j], f.Werte[j], 1e-12) << "quantity " << j + 1;
  // The columns named for the row, times their factors, add up to it; the square-root rule
  // gives no such sum.
  MaMi_Feld R = {};
  MaMi_Anteile A;
  ASSERT_EQ(MaxMin_bilden(1, R, MaMi_Schnittgroessen, &A), 1);
  bool Wurzel = false;
  // The first letter is enough to spot the square-root rule, since no group word in the table
  // begins with E.
  for (const std::string &r : f.Regeln) Wurzel = Wurzel || r[0] == 'E';
  ASSERT_EQ(A.linear[f.Zeile], !Wurzel);
  if (Wurzel) return;
  for (int j = 0; j < 3; ++j) {
    double Summe = 0;
    for (int c = 1; c <= 6; ++c) Summe += A.F[f.Zeile][c] * Werte[c][j];
    EXPECT_NEAR(Summe, f.Werte[j], 1e-12) << "quantity " << j + 1;
  }
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Regeln, Regelbuchstabe, ::testing::ValuesIn(Regelfaelle),
                         [](const auto &i) { return std::string(i.param.Name); });

TEST_F(MaMitest, WithoutRulesTheRowsStayAsGiven) {
  nMaMi = 0;
  MaMi_Feld R = {};
  R[1][1] = 42;
  EXPECT_EQ(MaxMin_bilden(1, R, MaMi_Schnittgroessen), 1);
  EXPECT_EQ(R[1][1], 42);
}

// Case 1 of the other group would give 0.001; cases 2 and 3 of VERF give 0.002 + 0.003.
TEST_F(MaMitest, DeformationsUseTheirOwnGroup) {
  Regeln({"SNGR", "G 1", "VERF", "G 2 3"});
  EXPECT_NEAR(Zeile(1, MaMi_Verformungen)[0], 0.005, 1e-15);
}

TEST_F(MaMitest, CaseBeyondTheColumnsIsRefusedOncePerRun) {
  Regeln({"SNGR", "G 1 7"});
  const auto z = Zeile(1);
  EXPECT_EQ(Ergebnis, 0);
  // Case 1 in the same rule is valid and has N = 10, yet the row stays zero: a refused rule leaves
  // no partial sum behind.
  EXPECT_EQ(z, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(MaMi_Fehler, "Lastfall-Nr. in MaMi zu gross");
  // The second attempt fails as well but adds no message box, so many points in a run raise one
  // message.
  Zeile(1);
  EXPECT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_EQ(dienste().Meldungen[0].Titel, "Fehler");
  FILE *f = std::tmpfile();
  MaMi_Hinweis_drucken(f);
  std::rewind(f);
  char Text[200] = {};
  ASSERT_NE(std::fgets(Text, sizeof Text, f), nullptr);
  std::fclose(f);
  EXPECT_STREQ(Text, "Max/Min-Werte nicht gebildet: Lastfall-Nr. in MaMi zu gross\n");
  // A faulty rule of another group does not stop this one.
  Regeln({"SNGR", "G 1", "VERF", "G 9"});
  EXPECT_EQ(Zeile(1)[0], 10);
  EXPECT_EQ(Ergebnis, 1);
}

TEST_F(MaMitest, UnknownTypeIsReported) {
  Regeln({"ALLE", "G 1"});
  Zeile(1, 3);
  EXPECT_EQ(Ergebnis, 0);
  EXPECT_TRUE(Meldung_enthaelt("Unbekannte Art der Max/Min-Bildung"));
}

// Column 0 counts cases: V 1..3 gives 3, where the sum of KnotSumme1 would be 6. Row 1 comes from
// G and row 2 from V alone, so column 3 of row 2 is 100 + 200 + 300 = 600 and not 700 with G on
// top. P adds to neither.
TEST_F(MaMitest, NodeSumsCountPermanentAndFullLoad) {
  for (int c = 1; c <= 6; ++c) KnotSumme1[c] = c, KnotSumme2[c] = 10 * c, KnotSumme3[c] = 100 * c;
  Regeln({"LAGE", "G 1", "V 1..3", "P 4"});
  MaMi_Feld R = {};
  ASSERT_EQ(MaxMin_bilden(0, R, MaMi_Knoten_gv), 1);
  EXPECT_EQ(R[1][0], 1);
  EXPECT_EQ(R[2][0], 3);
  EXPECT_EQ(R[1][2], 10);
  EXPECT_EQ(R[2][3], 600);
}

// The word is a sum of bits: SNGR 1, VERF 2, LAGE 4, so SNGR with LAGE gives 5. Rules without a
// group word count for the three groups, 7. Text after // is not read. With no rules the word is 0
// for six cases but 3 for a single one.
TEST_F(MaMitest, SelectionWord) {
  Regeln({});
  EXPECT_EQ(MaMi_Auswahl, 0);
  Regeln({"SNGR", "LAGE"});
  EXPECT_EQ(MaMi_Auswahl, 5);
  Regeln({"G 1 2"});
  EXPECT_EQ(MaMi_Auswahl, 7);
  Regeln({"VERF // ALLE"});
  EXPECT_EQ(MaMi_Auswahl, 2);
  job_Berechnung = Job_ThII;
  Regeln({"VERF"});
  EXPECT_EQ(MaMi_Auswahl, 3);
  job_Berechnung = Job_ThI;
  Faelle(1, 0);
  Regeln({});
  EXPECT_EQ(MaMi_Auswahl, 3);
}

TEST_F(MaMitest, MergingMarksEqualRowsAndDropsEmptyQuantities) {
  MaMi_Feld R = {};
  // N: max equals min; Q: both nearly 0; M: two different rows, the max row equal to N's.
  const double Z[7][4] = {{},           {0, 5, 0, 1}, {0, 5, 0, 1}, {0, 1e-9, 0, 0},
                          {0, 0, 0, 0}, {0, 5, 0, 1}, {0, 2, 0, -3}};
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 3; ++j) R[i][j] = Z[i][j];
  char K[MaMi_Zeilen][MaMi_Spalten];
  int b[MaMi_Zeilen];
  // Row 5 equals row 1, so it is not printed again; its max M mark '>' moves to row 1, where '*'
  // says that N has the same max and min. Row 6 differs and keeps its own line with '<'. Rows 3
  // and 4 go because Q, at most 1e-9, counts as zero.
  MaxMin_Zeilen_zusammenfassen(1, K, b, R);
  EXPECT_EQ((std::vector<int>{b[1], b[2], b[3], b[4], b[5], b[6]}), (std::vector<int>{1, 0, 0, 0, 0, 1}));
  EXPECT_EQ(K[1][1], '*');
  EXPECT_EQ(K[1][3], '>');
  EXPECT_EQ(K[6][3], '<');
  EXPECT_EQ(K[1][2], ' ');
}

TEST_F(MaMitest, ItemReading) {
  // This string hides the fixture's Faelle function within the test. It receives the text before
  // the first colon, while the factor is returned: 1 when missing or empty, and what follows a
  // second colon is ignored.
  std::string Faelle;
  EXPECT_DOUBLE_EQ(LFGamma_lesen(1, "2..4:1.35", Faelle), 1.35);
  EXPECT_EQ(Faelle, "2..4");
  EXPECT_DOUBLE_EQ(LFGamma_lesen(1, "2", Faelle), 1.0);
  EXPECT_DOUBLE_EQ(LFGamma_lesen(1, "2:", Faelle), 1.0);
  EXPECT_DOUBLE_EQ(LFGamma_lesen(1, "3:0.9:7", Faelle), 0.9);
  EXPECT_EQ(Faelle, "3");
}

TEST_F(MaMitest, PatternLoadingTakesThePartialFactorsAndLeavesTheFullLoadOut) {
  // Two members: column 1 permanent, 2 and 3 the live load of one member, 4 all live loads.
  Faelle(4, 0);
  bLFGP = 1;
  nMaMi = 1;
  for (int c = 1; c <= 4; ++c) MaMiArt[c] = c == 1 ? 1 : 2, MaMiFaktor[c] = 1;
  // Index 0 holds the factors for internal forces, index 2 those for deformations.
  GaFg[0] = 1.35, GaFq[0] = 1.5;
  GaFg[2] = 1.0, GaFq[2] = 1.0;
  // The full load is set to 100 so that taking it in by mistake would show: max M is 1.35 * 10 +
  // 1.5 * 5 = 21 and would become 171.
  const double M[5] = {0, 10, 5, -3, 100}, N[5] = {0, 1, 2, 4, 100};
  for (int c = 1; c <= 4; ++c)
    PunktMy[1][c] = M[c], PunktN[1][c] = N[c], PunktVz[1][c] = 0, PunktU[1][c] = M[c];
  MaMi_Feld R = {};
  MaMi_Anteile A;
  ASSERT_EQ(MaxMin_bilden(1, R, MaMi_Schnittgroessen, &A), 1);
  EXPECT_DOUBLE_EQ(R[5][3], 1.35 * 10 + 1.5 * 5);  // max M
  const double Faktoren[5] = {0, 1.35, 1.5, 0, 0};
  for (int c = 1; c <= 4; ++c) EXPECT_DOUBLE_EQ(A.F[5][c], Faktoren[c]) << c;
  EXPECT_DOUBLE_EQ(R[5][1], 1.35 * 1 + 1.5 * 2);   // N that goes with it
  EXPECT_DOUBLE_EQ(R[6][3], 1.35 * 10 - 1.5 * 3);  // min M
  EXPECT_DOUBLE_EQ(R[1][1], 1.35 * 1 + 1.5 * 6);   // max N: both live loads
  // R still holds the rows of the internal forces; the new call overwrites 10.35 in R[1][1] with
  // 15 and does not add to it.
  ASSERT_EQ(MaxMin_bilden(1, R, MaMi_Verformungen), 1);
  EXPECT_DOUBLE_EQ(R[1][1], 10 + 5);  // deformations with their own factors (1.0)
}
