// Model geometry routines: marks, plane-block coordinates, projected lengths, member
// lengths, supports of a node, section rows and the fatal-fault stop.
#include "model/Modellgeometrie.h"

#include <cmath>

#include "Modelltest.h"
#include "model/Lagertabelle.h"

// Drives the geometry routines on small models filled by hand and checks return values, output
// arguments and table entries. Where a test needs tables, it sets the count first (nKnot, nStab,
// nLager), calls the matching _anlegen routine and then fills entries, numbered from 1. The
// fixture resets the program state before and after each test, so every test builds its own model.
TEST_F(Modelltest, MarksAndPlaneCoordinates) {
  nKnot = 6;
  ASSERT_EQ(Knoten_anlegen(), 1);
  // Marks 1, 3 and 5; the result is the next number in the sequence, 7, not the count of marks.
  EXPECT_EQ(Knoten_markieren(1, 6, 2), 7);
  EXPECT_EQ(KnotBenutzt[5], 1);
  EXPECT_EQ(KnotBenutzt[6], 0);
  EXPECT_EQ(Knoten_markieren(3, 1, 0), 4);  // a step below 1 marks the first alone
  xKnot[3] = 3, yKnot[3] = 4, zKnot[3] = 9;
  // Mode 2 puts the plane value into y and moves the old y to z: (3, 4, 9) becomes (3, 1.5, 4).
  // The mark is used up.
  KnotEbeneModus = 2;
  KnotEbeneWert = 1.5;
  Koordinate_setzen();
  EXPECT_TRUE(Punkt_ist(3, 3, 1.5, 4));
  EXPECT_EQ(KnotBenutzt[3], 0);
}

TEST_F(Modelltest, ProjectedLengths) {
  double x = -1, y = -1;
  EXPECT_EQ(Laenge_projizieren("L", 2, 30, x, y), 1);
  EXPECT_NEAR(x, std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  // Taken along the slope, 2 at 45 degrees would give x = 1.414.
  EXPECT_EQ(Laenge_projizieren("Y", 2, 45, x, y), 1);
  EXPECT_NEAR(x, 2, 1e-12);
  EXPECT_EQ(Laenge_projizieren("Q", 2, 45, x, y), 0);
  EXPECT_NEAR(x, 2, 1e-12);  // outputs unchanged
}

TEST_F(Modelltest, MemberLengthsAndSupports) {
  Raumtyp();
  nKnot = 3;
  nStab = 2;
  Knoten_anlegen();
  Staebe_anlegen();
  xKnot[2] = 3, yKnot[2] = 4, zKnot[2] = 12;
  StabKnotLi[1] = 1, StabKnotRe[1] = 2;
  // The right end stays 0, so the length is 0, yet both end numbers are still handed back.
  StabKnotLi[2] = 1;
  double L = -1;
  int a = -1, e = -1;
  EXPECT_DOUBLE_EQ(Stablaenge_berechnen(1, L, a, e), 13);
  EXPECT_DOUBLE_EQ(L, 13);
  EXPECT_DOUBLE_EQ(Stablaenge_berechnen(2, L, a, e), 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(e, 0);
  EXPECT_DOUBLE_EQ(Stablaenge_berechnen(3, L, a, e), 0);  // no such member

  nLager = 2;
  Lager_anlegen();
  // Support row 2 holds node 3. The lookup returns the row, and a node without support gives 0 and
  // angle 0.
  LagerTab[2][2] = 3;
  LagerWert[2] = 30;
  double w = -1;
  EXPECT_EQ(Lagerwinkel_holen(3, w), 2);
  EXPECT_DOUBLE_EQ(w, 30);
  EXPECT_EQ(Lagerwinkel_holen(2, w), 0);
  EXPECT_DOUBLE_EQ(w, 0);

  EXPECT_EQ(Querschnittswerte_setzen(6, 1, 2, 3, 4, 5, 6), 1);
  EXPECT_DOUBLE_EQ(QuerWerte[6][6], 6);
  EXPECT_EQ(Querschnittswerte_setzen(7, 1, 2, 3, 4, 5, 6), 0);
}

TEST_F(Modelltest, FatalFaultsStopOnlyTheCommand) {
  EXPECT_EQ(Fehler_beenden("Federtyp nicht bekannt  \n"), 0);
  EXPECT_TRUE(Meldung_enthaelt("Federtyp nicht bekannt"));
}
