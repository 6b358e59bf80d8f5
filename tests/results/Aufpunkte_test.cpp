// Evaluation points: equal steps, design sections and support faces, DRUS points, load
// points, insertion and thinning, and the capacity of the point table.
#include "results/Aufpunkte.h"

#include <cmath>

#include "Ergebnistest.h"
#include "model/Knotentabelle.h"
#include "model/Lastcodes.h"
#include "model/Stabtabelle.h"

namespace {

// Member 1 is 5 m long and member 2 is 4 m; the expected positions in the tests are measured from
// the start of the member in metres.
class Aufpunkttest : public Ergebnistest {
 protected:
  void SetUp() override {
    Ergebnistest::SetUp();
    Stabwerk({"1 0 0", "2 5 0", "3 9 0"}, {"1 1 2", "2 2 3"});
    ASSERT_NEAR(StabLaenge[1], 5.0, 1e-12);
    Faelle(1, 0);
    ASSERT_EQ(Aufpunktfelder_anlegen(1), 1);
  }
  // Load elements (type, member, position, fourth value) of case 1.
  static void Lasten(std::vector<std::array<double, 4>> Liste) {
    // The count has to be set first, because Lastelemente_anlegen takes no size.
    nLast = static_cast<int>(Liste.size());
    Lastelemente_anlegen();
    for (int j = 1; j <= nLast; ++j) {
      const auto &e = Liste[j - 1];
      LastFall[j] = 1;
      LastTyp[j] = static_cast<int>(e[0]);
      LastOrt[j] = static_cast<int>(e[1]);
      LastWert1[j] = 10;
      LastWert3[j] = e[2];
      LastWert4[j] = e[3];
    }
  }
  std::vector<double> Punkte(int m, int n) {
    int Anzahl = 0;
    Ergebnis = Aufpunkte_bestimmen(m, n, Anzahl, PunktX, Arten);
    // The point table counts from 1, so element 0 is left out. The kinds and the return value stay
    // in Arten and Ergebnis for checks after the call.
    return std::vector<double>(PunktX + 1, PunktX + 1 + Anzahl);
  }
  std::vector<int> Arten;
  int Ergebnis = 0;
};

::testing::AssertionResult gleich(const std::vector<double> &ist, const std::vector<double> &soll) {
  // The tolerance of 1e-12 is far below the 1e-6 by which points are set beside a load, so those
  // points remain distinct.
  bool ok = ist.size() == soll.size();
  for (size_t i = 0; ok && i < ist.size(); ++i) ok = std::fabs(ist[i] - soll[i]) < 1e-12;
  if (ok) return ::testing::AssertionSuccess();
  auto f = ::testing::AssertionFailure() << "points";
  for (double x : ist) f << " " << x;
  return f;
}

}  // namespace

TEST_F(Aufpunkttest, EqualStepsAndMidPoint) {
  EXPECT_TRUE(gleich(Punkte(1, 11), {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5}));
  Lasten({{Lasttyp_Einzellast_quer, 1, 2, 0}});
  // The mid-point request gives this single point; the load at 2 adds none.
  EXPECT_TRUE(gleich(Punkte(1, Aufpunkt_Mitte), {2.5}));
  EXPECT_TRUE(gleich(Punkte(2, 3), {0, 2, 4}));  // the load sits on member 1
}

TEST_F(Aufpunkttest, LoadPointsAreInsertedAndSorted) {
  Lasten({{Lasttyp_Einzellast_quer, 1, 2, 0},
          {Lasttyp_Teillast_quer, 1, 1.2, 2.0},
          {Lasttyp_Gleichlast_quer, 1, 0, 0},
          {Lasttyp_Zwang_Dehnung, 1, 3.3, 0},
          {Lasttyp_Einzelmoment, 1, 0, 0}});
  // The point load at 2 gives a point on either side of it, and the partial load gives its start
  // 1.2 and its end 1.2 + 2.0 = 3.2. The moment at 0 adds only 1e-6, as nothing lies before the
  // member. The uniform load and the strain add nothing.
  EXPECT_TRUE(gleich(Punkte(1, 3), {0, 1e-6, 1.2, 2 - 1e-6, 2 + 1e-6, 2.5, 3.2, 5}));
  EXPECT_EQ(Ergebnis, 1);
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Arten[k], Punkt_Teilung);
}

TEST_F(Aufpunkttest, DesignSectionsAndSupportFacesOfASection) {
  nQuer = 1;
  QuerWerte[1][0] = 1381051950;  // RQ..
  QuerMasse[1][1] = 0.3;
  QuerMasse[1][2] = 0.6;
  StabQuer[1] = 1;
  LagerBreite[1] = 0.4;
  LagerBreiteArt[1] = 1;
  // Half the support width 0.4 puts the face at 0.2. The design section lies 0.54 further on, at
  // 0.74; with the old concrete below it is 0.27, at 0.47.
  EXPECT_TRUE(gleich(Punkte(1, 3), {0, 0.2, 0.74, 2.5, 5}));
  EXPECT_EQ(Arten[2], Punkt_Lagerrand);
  EXPECT_EQ(Arten[3], Punkt_Bemessung);
  EXPECT_NEAR(DrusWertLi[1], 0.74, 1e-12);
  EXPECT_NEAR(HalbeLagerBreiteLi[1], 0.2, 1e-12);
  EXPECT_DOUBLE_EQ(DrusWertRe[1], 0.0);  // no support width at the end node

  StabMaterial[1] = 31;  // B-25: old concrete halves the depth
  // Clears the 0.74 of the first call, so that it cannot carry over into the second.
  DrusWertLi[1] = 0;
  EXPECT_TRUE(gleich(Punkte(1, 3), {0, 0.2, 0.47, 2.5, 5}));
}

TEST_F(Aufpunkttest, DrusLinesAddTheirPositions) {
  StabDRUS[1] = 1;
  // A negative position is a step from the one before: 1.5 and -0.5 give 1.5 and 2. A negative
  // member number makes all later values steps: 3, 3.5, 3.75. The line for member 2 must not
  // affect member 1.
  ListeDRUS = {"21 1..2", "z 1 1.5 -0.5", "Z -1 3 0.5 0.25", "z 2 1"};
  EXPECT_TRUE(gleich(Punkte(1, 2), {0, 1.5, 2, 3, 3.5, 3.75, 5}));
  EXPECT_EQ(Arten[2], Punkt_DRUS);
  StabDRUS[1] = 0;
  EXPECT_TRUE(gleich(Punkte(1, 2), {0, 5}));
}

TEST_F(Aufpunkttest, InsertionSkipsNearDuplicatesAndThinningKeepsTheOuterPoints) {
  std::vector<int> k(Aufpunkte_max + 1, 0);
  double x[Aufpunkte_max + 1] = {0, 0, 1, 2};
  int n = 3;
  // The new position is only 5e-9 from the point at 1 and counts as the same, so n stays 3.
  EXPECT_EQ(Aufpunkt_einfuegen(n, x, 1 + 5e-9, 0, k), 0);
  EXPECT_EQ(Aufpunkt_einfuegen(n, x, 3, 0, k), 0);  // nothing after the last point
  EXPECT_EQ(Aufpunkt_einfuegen(n, x, 0.5, 1, k), 1);
  EXPECT_EQ(n, 4);
  EXPECT_DOUBLE_EQ(x[2], 0.5);
  EXPECT_EQ(k[2], 1);

  StabDRUS[1] = 1;
  // The three positions are 3e-6 apart. Thinning drops the middle one and keeps 1 and 1.000006.
  ListeDRUS = {"z 1 1 1.000003 1.000006"};
  EXPECT_TRUE(gleich(Punkte(1, 2), {0, 1, 1.000006, 5}));
}

TEST_F(Aufpunkttest, MoreThanTheTableHoldsIsRefusedWithAWarning) {
  EXPECT_EQ(Punkte(1, 400).size(), static_cast<size_t>(Aufpunkte_max));
  EXPECT_EQ(Ergebnis, 0);
  EXPECT_TRUE(Meldung_enthaelt("Stab 1: mehr als 301 Aufpunkte"));
  // Emptied so that a repeated warning for member 1 would be seen.
  dienste().Meldungen.clear();
  EXPECT_EQ(Punkte(1, 400).size(), static_cast<size_t>(Aufpunkte_max));
  EXPECT_TRUE(dienste().Meldungen.empty());  // once per list run

  Lasten({{Lasttyp_Einzellast_quer, 2, 0.5, 0}, {Lasttyp_Einzellast_quer, 2, 1.5, 0}});
  // One place is left in the table, but the two loads ask for four points. The table is filled to
  // its limit and has to stay in strictly ascending order; member 2 gets a warning of its own.
  const auto p = Punkte(2, Aufpunkte_max - 1);
  EXPECT_EQ(p.size(), static_cast<size_t>(Aufpunkte_max));
  EXPECT_EQ(Ergebnis, 0);
  for (size_t i = 1; i < p.size(); ++i) EXPECT_LT(p[i - 1], p[i]);
  EXPECT_TRUE(Meldung_enthaelt("Stab 2"));
}
