// Load trains on the influence line of the midspan moment of a simply supported beam,
// L = 10 m: the ordinate is a triangle with its peak L/4 = 2.5 m at midspan. Two loads of
// 100 kN at 2 m give at most P·(L/4) + P·(L/4 - 2/2) = P·(L - d)/2 = 400 kNm, with the
// loads at 4 m and 6 m; never a negative value.
#include "pictures/Lastzugauswertung.h"

#include "Bildlauf.h"
#include "analysis/Auswertestand.h"
#include "drawing/Bildfenster.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "model/Blocklisten.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Para.h"
#include "pictures/Perspektive.h"
#include "pictures/Teilsystem.h"

namespace {

class Lastzugtest : public Bildlauf {
 protected:
  void SetUp() override {
    Bildlauf::SetUp();
    Lastzugauswertung_zuruecksetzen();
    Eingabedatei_Name = Testdaten("einfluss_einfeld_10m.txt");
    ASSERT_EQ(Eingabedatei_lesen(), 1) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
    job_Berechnung = Job_Einflusslinien;
    fileErg = std::tmpfile();
    ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
    std::string Fehler;
    ASSERT_TRUE(Lastzuege_lesen(ListeLAFA, Zug, Fehler)) << Fehler;
  }
  void TearDown() override {
    Lastzugauswertung_zuruecksetzen();
    EL_Schritt = 0;
    Bildlauf::TearDown();
  }
  Lastzug Zug;
};

}  // namespace

TEST_F(Lastzugtest, OneTrainLineTheCommentedOneIgnored) {
  EXPECT_EQ(Zug.P, (std::vector<double>{100, 100}));
  EXPECT_EQ(Zug.d, (std::vector<double>{0, 2}));
  EXPECT_EQ(Zug.zweiter, 0);
  EXPECT_EQ(Zug.Staebe, std::vector<int>{1}) << "no ranges: all members";
}

TEST_F(Lastzugtest, ValueIsTheSumOfLoadsTimesOrdinates) {
  // Loads at 4 m and 6 m: ordinates 4/2 = 2 and (10 - 6)/2 = 2.
  EXPECT_NEAR(Lastzugwert_berechnen(1, Zug, 4, 0), 400, 1e-6);
  // At 1 m and 3 m: 0.5 + 1.5 = 2 -> 200 kNm.
  EXPECT_NEAR(Lastzugwert_berechnen(1, Zug, 1, 0), 200, 1e-6);
  // At 9 m the second load stands at 11 m, beyond the beam: 100 * 0.5 only.
  EXPECT_NEAR(Lastzugwert_berechnen(1, Zug, 9, 0), 50, 1e-6);
}

TEST_F(Lastzugtest, SearchFindsTheHandExtremesAndRefusesBadRanges) {
  Fahr_aMin = 0, Fahr_aMax = 10, Fahr_bMin = 0, Fahr_bMax = 0, Fahr_da = 0.5;
  ASSERT_TRUE(Lastzug_suchen(1, Zug));
  // For a in 3..5 both loads stand on either side of midspan: a/2 + (10 - a - 2)/2 = 4,
  // 400 kNm (equal up to rounding, so any of them may win).
  EXPECT_NEAR(EL_Maximum, 400, 1e-6);
  EXPECT_GE(EL_a_Max, 3.0);
  EXPECT_LE(EL_a_Max, 5.0);
  EXPECT_EQ(EL_b_Max, -0.5) << "one train: b = b-max - step";
  // a runs to the end of the range, 10: the first load on the support and the second
  // beyond the beam give 0, less than the 100 * (10 - 9.5)/2 = 25 of a = 9.5.
  EXPECT_NEAR(EL_Minimum, 0, 1e-9);
  EXPECT_EQ(EL_a_Min, 10.0);
  // A step that does not divide the range stops at the last step inside it: 9.6, where
  // 100 * (10 - 9.6)/2 = 20.
  Fahr_da = 1.2;
  ASSERT_TRUE(Lastzug_suchen(1, Zug));
  EXPECT_NEAR(EL_Minimum, 20, 1e-6);
  EXPECT_NEAR(EL_a_Min, 9.6, 1e-12);
  Fahr_da = 0.5;
  // From a = -4 on the train comes onto the beam: exactly 0 at a = -4 .. -2; the first of
  // these equal values stays.
  Fahr_aMin = -4;
  ASSERT_TRUE(Lastzug_suchen(1, Zug));
  EXPECT_NEAR(EL_Minimum, 0, 1e-9) << "ordinates never negative";
  EXPECT_EQ(EL_a_Min, -4.0);
  Fahr_da = 0;
  EXPECT_FALSE(Lastzug_suchen(1, Zug));
  EXPECT_EQ(EL_Hinweis, "Fahrschritt muss größer als 0 sein");
  Fahr_da = 0.5, Fahr_aMin = 10;
  EXPECT_FALSE(Lastzug_suchen(1, Zug));
  EXPECT_EQ(EL_Hinweis, "Fahrbereich leer");
  EXPECT_FALSE(Lastzug_suchen(1, Lastzug()));
  EXPECT_EQ(EL_Hinweis, "keine FAHRT definiert");
}

TEST_F(Lastzugtest, TrainLineWithTooFewTokensIsRefused) {
  Lastzug Z;
  std::string Fehler;
  EXPECT_FALSE(Lastzuege_lesen({"PE  3  100  0  100  2"}, Z, Fehler));
  EXPECT_NE(Fehler.find("zu wenige Werte für 3 Lasten"), std::string::npos) << Fehler;
}

TEST_F(Lastzugtest, CombinedTrainLineTakesAb1AndAb2InPlaceOfThePositions) {
  std::string Zeile, Fehler;
  int n1 = -1;
  // One train: its member ranges stay, no ab2.
  ASSERT_TRUE(Lastzugzeile_zusammensetzen({"LAFA 1", "PE 2 100 0 100 2 1..3"}, Zeile, n1, Fehler)) << Fehler;
  EXPECT_EQ(Zeile, "PE  2  100  ab1  100  2  1..3");
  EXPECT_EQ(n1, 2);
  // Two trains: train 1 without its ranges, train 2 after the gap ab2 with its loads and ranges;
  // a commented line is no train.
  ASSERT_TRUE(
      Lastzugzeile_zusammensetzen({"// PE 9", "PE 2 100 0 100 2 7", "PE 1 50 0 1..2"}, Zeile, n1, Fehler));
  EXPECT_EQ(Zeile, "PE  3  100  ab1  100  2  50  ab2  1..2");
  EXPECT_EQ(n1, 2);
  ASSERT_TRUE(Lastzugzeile_zusammensetzen({"LAFA 1", "P 1 10"}, Zeile, n1, Fehler));
  EXPECT_TRUE(Zeile.empty());
  EXPECT_EQ(n1, 0);
  // A count beyond the tokens and a line beyond the input-line width are refused.
  EXPECT_FALSE(Lastzugzeile_zusammensetzen({"PE 3 100 0 100 2"}, Zeile, n1, Fehler));
  EXPECT_NE(Fehler.find("zu wenige Werte"), std::string::npos) << Fehler;
  std::string lang = "PE 20 100 0";
  for (int i = 2; i <= 20; ++i) lang += " 100.000 2.000";
  EXPECT_FALSE(Lastzugzeile_zusammensetzen({lang}, Zeile, n1, Fehler));
  EXPECT_EQ(Fehler.rfind("Lastzug fehlerhaft", 0), 0u) << Fehler;
  EXPECT_TRUE(Zeile.empty());
  EXPECT_EQ(n1, 0);
}

TEST_F(Lastzugtest, PreparationSearchesOnceAndThePictureShowsTheResult) {
  Fahr_aMin = 0, Fahr_aMax = 10, Fahr_da = 0.5;
  EL_Schritt = 1;
  Lastzugauswertung_vorbereiten();
  EXPECT_EQ(EL_Schritt, 2);
  EXPECT_NEAR(EL_Maximum, 400, 1e-6);
  EL_Maximum = 7;  // a later preparation keeps the stored result
  Lastzugauswertung_vorbereiten();
  EXPECT_EQ(EL_Maximum, 7);
  EL_Zeichen = 'M';
  EL_Maximum = 400, EL_Minimum = 0, EL_a_Max = 4, EL_a_Min = 0;
  Lastzugauswertung_zeichnen(dc);
  const auto t = dc.Texte();
  EXPECT_NE(std::find(t.begin(), t.end(), "      max M =  400.00    min M =    0.00"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "      bei a =    4.00        a =    0.00"), t.end());
}

TEST_F(Lastzugtest, TravelAsThePerspectiveWindowDrivesItReachesTheHandMaximumWithTheTrainsDrawnThere) {
  // FAHRT a = 0 .. 8 in steps of 1 m: the running maximum reaches P (L - d) / 2 = 400 kNm
  // at a = 3 (loads at 3 m and 5 m: 100 (1.5 + 2.5)) and a = 4 alike, equal up to rounding.
  Abstand1 = 0, Abstand2 = 8, LastzugWert4 = 1, LastzugWert3 = 0, LastzugVersatz = 2;
  std::string Zeile, Fehler;
  int n1 = 0;
  ASSERT_TRUE(Lastzugzeile_zusammensetzen(ListeLAFA, Zeile, n1, Fehler)) << Fehler;
  Fahrbereich_uebernehmen();
  Fahrrichtung = 1;
  double a = Fahr_aMin - Fahr_da, b = Fahr_bMin - Fahr_da;
  Fahrextreme E;
  Perspektivwahl w;
  w.Bildart = 2, w.Fall = 1, w.Breite = 2000, w.Hoehe = 1500, w.Zug = &Zug, w.Extreme = &E;
  EL_Zeichen = 'M';
  auto Bild = [&] {
    Fahrt_Lastliste_fuellen(a, b, Zeile);
    w.PosA = a, w.PosB = b;
    dc.Leeren();
    int Pause = 0;
    return Perspektive_zeichnen(dc, w, Pause);
  };
  for (int i = 0; i < 9; ++i) {
    Fahrschritt(a, b);
    ASSERT_EQ(Bild(), 1);
  }
  EXPECT_EQ(a, 8.0);
  EXPECT_NEAR(E.WertMax, 400, 1e-6);
  EXPECT_TRUE(E.aBeiMax == 3.0 || E.aBeiMax == 4.0) << E.aBeiMax;
  // Smallest at a = 0 (100 (0 + 1)) and a = 8 (100 (1 + 0)) alike.
  EXPECT_NEAR(E.WertMin, 100, 1e-6);
  EXPECT_TRUE(E.aBeiMin == 0.0 || E.aBeiMin == 8.0) << E.aBeiMin;

  // The picture at the governing position: the trains stand where ab1 puts them, the wheel
  // circle of the first load at a/10 of the beam's drawn length, and the running values.
  a = E.aBeiMax;
  ASSERT_EQ(Bild(), 1);
  int xl = 1 << 30, xr = -(1 << 30);
  for (const auto *l : dc.der_Art(Aufrufart::Linie))
    if (l->Zeichenstift.Farbe == Farbe_Grau[0])
      for (const auto &p : l->Punkte) xl = std::min(xl, p.x), xr = std::max(xr, p.x);
  ASSERT_LT(xl, xr) << "the undeformed beam in grey";
  const auto Kreise = dc.der_Art(Aufrufart::Ellipse);
  ASSERT_FALSE(Kreise.empty()) << "the wheel circles of the train";
  const auto &R = Kreise.front()->Rahmen;
  const double xm = (R.links + R.rechts) / 2.0;
  EXPECT_NEAR(xm, xl + a / 10 * (xr - xl), 0.01 * (xr - xl));
  bool Wert = false;
  for (const auto &t : dc.Texte()) Wert = Wert || t.find("max M =  400.00") != std::string::npos;
  EXPECT_TRUE(Wert) << "the running maximum among the value texts";
}

TEST_F(Lastzugtest, TheSheetDrawsTheTrainsAtTheLargestInBlueAndAtTheSmallestInRed) {
  Fahr_aMin = 0, Fahr_aMax = 10, Fahr_da = 0.5;
  EL_Schritt = 1;
  Lastzugauswertung_vorbereiten();
  ASSERT_TRUE(EL_Hinweis.empty()) << EL_Hinweis;
  Bildfenster_setzen(3, 0, 0, 0, 1000, 1000, 20);
  Lastbild_Massstab = 1;
  Teilsystem_auswaehlen();  // the members shown, as the sheet marks them
  // The wheel circle of the first load, by colour, at ab1 = a.
  auto Rad = [&](double a_max, Farbwert f) {
    EL_a_Max = a_max, EL_a_Min = 0;
    dc.Leeren();
    Lastzugauswertung_Zuege_zeichnen(dc, 3, -1, 11, -1, 1);
    for (const auto *k : dc.der_Art(Aufrufart::Ellipse))
      if (k->Zeichenstift.Farbe == f) return (k->Rahmen.links + k->Rahmen.rechts) / 2.0;
    ADD_FAILURE() << "no wheel in the colour " << dc.der_Art(Aufrufart::Ellipse).size() << " "
                  << dc.der_Art(Aufrufart::Linie).size() << " " << Perspektive_Liste.size();
    return 0.0;
  };
  const double rot = Rad(4, Farbe_Rot), blau4 = Rad(4, Farbe_Blau), blau8 = Rad(8, Farbe_Blau);
  EXPECT_GT(blau4, rot + 1);
  EXPECT_NEAR(blau8 - rot, 2 * (blau4 - rot), 1.5) << "the train stands where ab1 puts it";
  EXPECT_EQ(Lastzug2_zeichnen, 0);
  ASSERT_EQ(Perspektive_Liste.size(), 4u);
  EXPECT_EQ(Perspektive_Liste[1], "ab1=0.000000") << "the lines of the smallest stay";
}
