// Material table: lookups by name and number, and the records of built-in and user
// materials against the table values.
#include "model/Material.h"

#include <cmath>

#include "Modelltest.h"

// Checks how material names and numbers resolve and which values the record then holds. The tests
// put user lines straight into ListeMALI and query at once, with no model build between. A user
// material's number is 100 plus its zero-based line index, so the list's layout decides what 101
// means. A lookup that finds nothing returns 0, and some failures also add a line to ListeMeldung.
TEST_F(Modelltest, MaterialNamesGiveTheirNumbers) {
  ListeMALI = {"// eigene Stoffe", "HOLZ1 9000 500 500 5", "BETON2 30000 12500 12500 25",
               "STAHL2 200000 80000 80000 77"};
  // Case is ignored, and an exact name wins over a longer one: STAHL gives 3 despite STAHL2, while
  // HOLZ falls through to HOLZ1. Digits count only if that material exists, so 104 gives 0 with
  // three user materials.
  const std::pair<const char *, int> Faelle[] = {
      {"S-235", 1},    {"STAHL", 3},     {"ST-52", 4},   {"ALU", 5},      {"NH-S10", 11}, {"NH", 11},
      {"LH-B", 18},    {"B-25/420", 36}, {"B-25", 31},   {"C-24", 60},    {"C-30", 43},   {"C-100", 53},
      {"BETON2", 102}, {"HOLZ1", 101},   {"holz1", 101}, {"STAHL2", 103}, {"HOLZ", 101},  {"3", 3},
      {"101", 101},    {"104", 0},       {"7", 0},       {"XYZ", 0},
  };
  for (auto [Name, Nr] : Faelle) EXPECT_EQ(Materialnummer_bestimmen(Name), Nr) << Name;
  EXPECT_EQ(ListeMeldung.back(), "Fehler in der Materialliste");
  // Every line counts, the comment at the head too: 101 is the first material.
  Materialsatz m;
  ASSERT_EQ(Material_holen(101, m), 1);
  EXPECT_EQ(m.Name, "HOLZ1");
}

TEST_F(Modelltest, MaterialRecordsCarryTheTableValues) {
  ListeMALI = {"HOLZ1 9000 500 500 5", "BETON2 30000 12500 12500 25", "HOLZ3 9000*2 500"};
  Materialsatz m;
  ASSERT_EQ(Material_holen(1, m), 1);
  EXPECT_EQ(m.Art, 'S');
  // Derived, not tabulated: 240 / 1.1 is about 218.18, and dividing by the root of 3 gives about
  // 125.97 for shear.
  EXPECT_NEAR(m.zul_Biegung, 240 / 1.1, 1e-9);
  EXPECT_NEAR(m.zul_Schub, 240 / 1.1 / std::sqrt(3.0), 1e-9);
  ASSERT_EQ(Material_holen(3, m), 1);
  EXPECT_DOUBLE_EQ(m.zul_Biegung, 140);
  EXPECT_DOUBLE_EQ(m.zul_Schub, 92);
  EXPECT_DOUBLE_EQ(m.Festigkeit, 240);
  EXPECT_DOUBLE_EQ(m.Gamma, 1.71);
  ASSERT_EQ(Material_holen(42, m), 1);
  EXPECT_EQ(m.Art, 'C');
  EXPECT_DOUBLE_EQ(m.E, 3.05e7);
  EXPECT_DOUBLE_EQ(m.G, 3.05e7 / 2.4);
  EXPECT_DOUBLE_EQ(m.G2, 3.05e7 / 2.4);
  EXPECT_DOUBLE_EQ(m.Gewicht, 25);
  ASSERT_EQ(Material_holen(36, m), 1);
  EXPECT_EQ(m.Name, "B-25/420");
  EXPECT_DOUBLE_EQ(m.Tau012, 0.5);
  ASSERT_EQ(Material_holen(60, m), 1);
  EXPECT_EQ(m.Art, 'H');
  EXPECT_EQ(m.Kennung, 'C');
  EXPECT_DOUBLE_EQ(m.zul_Druck, 21);
  ASSERT_EQ(Material_holen(5, m), 1);
  EXPECT_DOUBLE_EQ(m.E, 7.0e7);
  EXPECT_DOUBLE_EQ(m.G, 2.7e7);
  EXPECT_DOUBLE_EQ(m.Gewicht, 27);
  EXPECT_DOUBLE_EQ(m.zul_Biegung, 0);  // the aluminium row has no strengths
  // Index 1 is the second line, BETON2. Reusing m shows that old values are cleared.
  ASSERT_EQ(Material_holen(101, m), 1);
  EXPECT_EQ(m.Art, 'E');
  EXPECT_EQ(m.Name, "BETON2");
  EXPECT_DOUBLE_EQ(m.E, 3.0e7);
  EXPECT_DOUBLE_EQ(m.Gewicht, 25);
  EXPECT_DOUBLE_EQ(m.zul_Schub, 0);  // nothing of the aluminium record stays
  EXPECT_DOUBLE_EQ(m.Festigkeit, 0);
  ASSERT_EQ(Material_holen(102, m), 1);
  // The product is evaluated first: 9000*2 = 18000, times 1000 gives 1.8e7.
  EXPECT_DOUBLE_EQ(m.E, 1.8e7);
  EXPECT_DOUBLE_EQ(m.Gewicht, 0);  // missing numbers count 0
}

TEST_F(Modelltest, MaterialNumbersWithoutMaterialAreRefused) {
  ListeMALI = {"HOLZ1 9000 500 500 5"};
  Materialsatz m;
  for (int Nr : {0, 7, 24, 62, 99}) {
    EXPECT_EQ(Material_holen(Nr, m), 0) << Nr;
    EXPECT_EQ(m.Art, '-');
  }
  // 101 needs a second line, but the list has one.
  EXPECT_EQ(Material_holen(101, m), 0);
  EXPECT_EQ(ListeMeldung.back(), "Fehler in der Liste der Stab-Materialien");
}

TEST_F(Modelltest, MaliLinesNeedANameAndE) {
  Block(ListeMALI, Platz_MALI, {"HOLZ1 9000", "HOLZ2"});
  // One faulty line makes the whole block return 0, though the first line is valid.
  EXPECT_EQ(Blockliste_interpretieren(ListeMALI, 8), 0);
  EXPECT_EQ(ListeMALI[0], "HOLZ1 9000");
  EXPECT_EQ(ListeMALI[1], "??: HOLZ2");
}
