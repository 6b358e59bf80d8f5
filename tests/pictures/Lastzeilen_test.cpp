// Loads of the load pictures drawn from the load lines: the prepared lines of a case
// (ranges, loops, combination lines), the stacking of the member loads, the member
// blocks and node loads of plane systems, and that a paint leaves the input alone.
#include "pictures/Lastzeilen.h"

#include <algorithm>
#include <cmath>

#include "Bildtest.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Projektion.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Formel.h"
#include "model/Strukturtyp.h"
#include "pictures/Bemassung.h"
#include "pictures/Blattraster.h"
#include "pictures/Lastbilder.h"
#include "pictures/Perspektive.h"
#include "pictures/Stablasten.h"
#include "support/Bildpruefung.h"

namespace {

// Picture window 3 at 20 sheet mm per metre, drawing factor 1: Pfeil_Abstand 0.25 m.
constexpr double PA = 0.25;

class Lastzeilen : public Bildtest {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    isORVO = 1;
    Bildfenster_setzen(3, 0, 0, 0, 100, 100, 20);
    Lastbild_Massstab = 1;
    job_Berechnung = Job_ThI;
  }
  // A straight beam along x of n members of 2 m.
  static void Balken(int n) {
    std::vector<std::array<double, 3>> k;
    std::vector<std::pair<int, int>> s;
    for (int i = 0; i <= n; ++i) k.push_back({2.0 * i, 0, 0});
    for (int i = 1; i <= n; ++i) s.emplace_back(i, i + 1);
    Knoten(k);
    Staebe(s);
  }
  // The load list, prepared as a page does.
  static void Liste(std::vector<std::string> z, int Faelle = 1) {
    ListeLAFA = std::move(z);
    Block_vorhanden[Platz_LAFA] = 1;
    Lastfaelle(Faelle);
    Zeigen();
    Lastbild_vorbereiten();
  }
  // Every member and node shown, as the sub-system selection leaves them.
  static void Zeigen() {
    for (int m = 1; m <= nStab; ++m) StabGeaendert[m] = 1;
    for (int k = 1; k <= nKnot; ++k) KnotBenutzt[k] = 1;
  }
  Lastversatz Versatz() const {
    Lastversatz V;
    V.Stabversatz.assign(static_cast<std::size_t>(nStab) + 1, 0.0);
    V.Stablastzahl.assign(V.Stabversatz.size(), 0);
    V.Knotenversatz.assign(static_cast<std::size_t>(nKnot) + 1, 0.0);
    V.Knotenversatz_H.assign(V.Knotenversatz.size(), 0.0);
    return V;
  }
  Lastversatz Zeichnen(int c, double f) {
    Lastversatz V = Versatz();
    Lastfaktor_aktuell = f;
    LaFa_zeichnen(dc, 3, c, 0, 10, -2, 6, V);
    return V;
  }
  static std::string Zahl(double v) {
    std::string t;
    Zahl_formatieren(0, v, t);
    return t;
  }
  int Texte_mit(const std::string &t) const {
    const auto T = dc.Texte();
    return static_cast<int>(std::count_if(
        T.begin(), T.end(), [&](const std::string &s) { return s.find(t) != std::string::npos; }));
  }
  // Logical x of a world point of the picture (extents from x = 0): 20 mm per metre
  // in tenths of a millimetre.
  static int X_von(double x) { return static_cast<int>(std::lround(x * 200)); }
  // A vertical line (an arrow shaft) at logical x, within a unit.
  bool Senkrechte_bei(int X) const {
    for (const auto *a : dc.der_Art(Aufrufart::Linie))
      if (std::abs(a->Punkte[0].x - X) <= 1 && std::abs(a->Punkte[1].x - X) <= 1 &&
          a->Punkte[0].y != a->Punkte[1].y)
        return true;
    return false;
  }
};

// Values of token 2 of the prepared lines of case c.
std::vector<double> Werte(int c) {
  std::vector<double> r;
  for (const auto &z : Lastbild_Fallzeilen(c)) r.push_back(z.w[2]);
  return r;
}

TEST_F(Lastzeilen, LinesOfACaseWithLoopsAssignmentsAndWithoutCombinationLines) {
  Balken(1);
  Liste({"LAFA a", "x=1", "B-LOOP 3", "x=x+1", "GV x 1", "E-LOOP", "E-LOOP", "GV 7 1", "LAFA b", "B-LOOP 0",
         "GV 99 1", "E-LOOP", "GV 5 1", "LAKO k", "1:1.5", "KV 3 1"},
        2);
  // The loop draws its line three times, its assignment evaluated each time; a stray
  // E-LOOP is passed over; a loop of count 0 draws nothing.
  EXPECT_EQ(Werte(1), (std::vector<double>{2, 3, 4, 7}));
  EXPECT_EQ(Werte(2), (std::vector<double>{5}));  // the combination's lines are no lines of case 2
  // The assignments leave no variable behind.
  double v = 0;
  int p = 0;
  EXPECT_EQ(Variable_suchen("x", v, p), 0);
}

TEST_F(Lastzeilen, RangesOfMembersAndMarkers) {
  Balken(5);
  Liste({"LAFA a", "GV 5 5..1", "GV 5 1..5..2", "GV 5 1..5..-1", "GV 5 1..2 << GV 5 4", "GV 5 3 >> GV 5 3"});
  const Lastversatz V = Zeichnen(1, 1);
  // 5..1 and the endless 1..5..-1 draw nothing; 1..5..2 draws on 1, 3, 5; the marker line
  // draws its left part once per number of its range, each time with its right part
  // (member 4 twice); a marker line without a range adds nothing.
  EXPECT_EQ(V.Stablastzahl, (std::vector<int>{0, 2, 1, 1, 2, 1}));
}

// GV 5 1..3 in a combination with 1.35, the largest distributed load 6.75: each
// member opens a layer of Pfeil_Abstand and closes it by half the block height (la =
// Pfeil_Abstand); with the factor -1 the block lies below its base line and the layer
// is not raised by it.
TEST_F(Lastzeilen, CombinationFactorScalesAndTurnsTheLoad) {
  Balken(4);
  Liste({"LAFA a", "GV 5 1..3"});
  maxStreckenlast = 6.75;
  Lastversatz V = Zeichnen(1, 1.35);
  for (int m = 1; m <= 3; ++m) EXPECT_DOUBLE_EQ(V.Stabversatz[m], PA + PA / 2) << m;
  EXPECT_EQ(V.Stabversatz[4], 0);
  EXPECT_EQ(Texte_mit("6.75"), 3);
  maxStreckenlast = 5;
  V = Zeichnen(1, -1);
  for (int m = 1; m <= 3; ++m) EXPECT_DOUBLE_EQ(V.Stabversatz[m], PA) << m;
}

struct Stapelfall {
  const char *Zeile1, *Zeile2;
  double Versatz;  // of member 1 after both
};
class Stapeln : public Lastzeilen, public ::testing::WithParamInterface<Stapelfall> {};

// Uniform: one layer PA + PA/2; point load (largest): PA + 2.5 PA / 4. A load that
// overlaps the one before starts 1.5 PA further out.
TEST_P(Stapeln, OverlappingLoadsMoveOut) {
  Balken(1);
  Liste({"LAFA a", GetParam().Zeile1, GetParam().Zeile2});
  maxStreckenlast = 5;
  maxEinzellast = 10;
  EXPECT_DOUBLE_EQ(Zeichnen(1, 1).Stabversatz[1], GetParam().Versatz);
}
INSTANTIATE_TEST_SUITE_P(Lasten, Stapeln,
                         ::testing::Values(Stapelfall{"GV 5 1", "GV 5 1", 1.5 * PA + 1.5 * PA},
                                           Stapelfall{"EV 10 1.0 1", "EV 10 3.0 1", 1.625 * PA},
                                           Stapelfall{"EV 10 1.0 1", "EV 10 1.05 1", 1.5 * PA + 1.625 * PA}));

// EV 10 M 4 stands at half the horizontal extent of member 4, EV 10 -1.5 4 1.5 m
// before its end (member 4 runs from x = 6 to 8).
TEST_F(Lastzeilen, PointLoadPositionsAtMidMemberAndFromTheEnd) {
  Balken(4);
  maxEinzellast = 10;
  Liste({"LAFA a", "EV 10 M 4"});
  Zeichnen(1, 1);
  EXPECT_TRUE(Senkrechte_bei(X_von(7)));
  dc.Leeren();
  Liste({"LAFA a", "EV 10 -1.5 4"});
  Zeichnen(1, 1);
  EXPECT_TRUE(Senkrechte_bei(X_von(6.5)));
  EXPECT_FALSE(Senkrechte_bei(X_von(7)));
}

// KW 10 30 3 with the factor 1.5: a force of 15, still at 30 degrees.
TEST_F(Lastzeilen, InclinedForceKeepsItsAngleUnderAFactor) {
  Balken(2);
  maxEinzellast = 15;
  Liste({"LAFA a", "KW 10 30 3"});
  Zeichnen(1, 1.5);
  EXPECT_EQ(Texte_mit(Zahl(15)), 1);
  bool schraeg = false;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    const double w =
        std::atan2(a->Punkte[1].y - a->Punkte[0].y, a->Punkte[1].x - a->Punkte[0].x) * 180 / M_PI;
    schraeg = schraeg || std::fabs(std::fabs(std::fmod(w + 360, 180)) - 30) < 2;
  }
  EXPECT_TRUE(schraeg);
}

// P1 10 2.5: on the columns (0,0)-(0,5) and (4,1)-(4,5) at the height 2.5, the latter
// 1.5 above its foot; the column (8,3)-(8,5) stays free.
TEST_F(Lastzeilen, PointLoadAtAHeight) {
  Knoten({{{0, 0, 0}}, {{0, 5, 0}}, {{4, 1, 0}}, {{4, 5, 0}}, {{8, 3, 0}}, {{8, 5, 0}}});
  Staebe({{1, 2}, {3, 4}, {5, 6}});
  maxEinzellast = 10;
  Liste({"LAFA a", "P1 10 2.5"});
  const Lastversatz V = Zeichnen(1, 1);
  EXPECT_EQ(Texte_mit(Zahl(10)), 2);
  EXPECT_EQ(V.Stablastzahl, (std::vector<int>{0, 1, 1, 1}));
  for (int m = 1; m <= 3; ++m) EXPECT_EQ(V.Stabversatz[m], 0);  // the height loads keep the offsets
  // The arrows stand at y = 2.5 on both drawn columns (extents from y = -2).
  const long Y = std::lround((2.5 + 2) * 200);
  int waagerecht = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Punkte[0].y == a->Punkte[1].y && a->Punkte[0].y == Y && a->Zeichenstift.Farbe == Farbe_Rot)
      ++waagerecht;
  EXPECT_GE(waagerecht, 2);
}

// On the grillage the node moment KY and the support rotation LY are drawn with the
// reversed sign.
TEST_F(Lastzeilen, GrillageMomentsReversed) {
  isORVO = 0;
  isROST = 1;
  Balken(1);
  Liste({"LAFA a", "KY 4 2"});
  Zeichnen(1, 1);
  ASSERT_EQ(Texte_mit(Zahl(4)), 1);
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe != Farbe_Schwarz) {
      EXPECT_EQ(a->Zeichenstift.Farbe, Farbe_Orange);
    }
  }
}

// A paint changes no list, variable or the largest loads; an input with load groups
// and no load list draws from a list of its own.
TEST_F(Lastzeilen, PaintLeavesTheInputAlone) {
  Balken(2);
  ListeLORD = {"LFGP", "GV Q 1..2"};
  Block_vorhanden[Platz_LORD] = 1;
  Variable_setzen("q", 3);
  Variable_setzen("qg", 4);
  Lastfaelle(2);
  Block_vorhanden[Platz_LAFA] = 0;
  maxEinzellast = 7;
  Zeigen();
  const std::vector<std::string> vorher = Lastgruppen_als_Lastliste();
  EXPECT_EQ(vorher, (std::vector<std::string>{"//Diese Liste nicht verändern !", "LAFA g", "GV  QG 1..2 ",
                                              "LAFA p", "GV  QP 1..2 "}));
  Lastbild_vorbereiten();
  const Variablenstand Stand = Variablen_sichern();
  Lastbild_zeichnen(dc, 3, 1, 0, 4, -1, 1);
  EXPECT_TRUE(ListeLAFA.empty());
  EXPECT_EQ(Variablen_sichern(), Stand);
  EXPECT_EQ(maxEinzellast, 7);
  EXPECT_EQ(Texte_mit(Zahl(4)), 2);  // QG on both members
}

// Member blocks: q1 = q2 = 10 on (0,0)-(6,0) as the largest load, a tenth of it, a
// trapezoid from 0 and the imposed strain ZD.
TEST_F(Lastzeilen, MemberBlocksAcrossTheAxis) {
  Knoten({{{0, 0, 0}}, {{6, 0, 0}}});
  Staebe({{1, 2}});
  Lastbild_beginnen(3, 0, 6, -1, 1, 1, false, 10, 10);
  std::vector<double> O(2, 0.0);
  EXPECT_EQ(Stablast_zeichnen(dc, 3, 1, 10, 10, 0, 1e99, 1, O, 1), 1);
  EXPECT_DOUBLE_EQ(O[1], 2 * PA);  // base line at PA, block PA high
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"10.0"}));
  // One arrow, down at the middle x = 3.
  EXPECT_TRUE(Senkrechte_bei(X_von(3)));
  O[1] = 0;
  Stablast_zeichnen(dc, 3, 1, 1, 1, 0, 1e99, 1, O, 1);
  EXPECT_DOUBLE_EQ(O[1], PA + 0.1 * PA);
  dc.Leeren();
  Stablast_zeichnen(dc, 3, 1, 0, 10, 0, 1e99, 1, O, 1);
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"10.0"}));  // the end value only
  EXPECT_TRUE(Senkrechte_bei(X_von(6)));
  EXPECT_FALSE(Senkrechte_bei(X_von(0)));
  dc.Leeren();
  Stablast_zeichnen(dc, 3, 1, 0.0003, 0.0003, 0, 1e99, 1, O, -2);
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{" ED= 0.30/1000"}));
  EXPECT_FALSE(Senkrechte_bei(X_von(3)));
}

// A block value wider than its block cannot be read: it is left out, the block stays
// (a model of a million members drew a million piled texts).
// A value wider than its block is labelled all the same (it was left out before): the
// label service finds it a free place with a leader.
TEST_F(Lastzeilen, BlockValuesWiderThanTheirBlockAreLabelledToo) {
  Lastbild_beginnen(3, 0, 6, -1, 1, 1, false, 10, 10);
  const double Breite = 4 * Schrift_Hoehe * 0.55 / 100 / Lastbild_Skala;  // "10.0" [m]
  Knoten({{{0, 0, 0}}, {{1.05 * Breite, 0, 0}}, {{2.0 * Breite, 0, 0}}});
  Staebe({{1, 2}, {2, 3}});
  std::vector<double> O(3, 0.0);
  Stablast_zeichnen(dc, 3, 1, 10, 10, 0, 1e99, 1, O, 1);
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"10.0"}));
  dc.Leeren();
  Stablast_zeichnen(dc, 3, 2, 10, 10, 0, 1e99, 1, O, 1);  // 0.95 of the text
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"10.0"}));
  EXPECT_DOUBLE_EQ(O[2], 2 * PA);  // the block is drawn all the same
}

// Node loads of a plane frame: two vertical forces stacked 1.25 |s| apart, a support
// displacement in green of 2.5 D that leaves the offset, a negative force pointing up.
TEST_F(Lastzeilen, NodeLoadsAndSupportDisplacements) {
  Balken(1);
  Lastbild_beginnen(3, 0, 2, -1, 1, 1, false, 10, 10);
  const double D = PA;  // PA / 1 * sqrt(1)
  std::vector<double> O(3, 0.0);
  Knotenlast_zeichnen(dc, 3, 1, 10, O, 2);
  const double erster = 0.75 * 2 * D;
  EXPECT_DOUBLE_EQ(O[1], erster + D);
  Knotenlast_zeichnen(dc, 3, 1, 10, O, 2);
  EXPECT_DOUBLE_EQ(O[1] - D - erster, 1.25 * 2 * D);  // the second point 1.25 |s| higher
  dc.Leeren();
  std::vector<double> U(3, 0.0);
  EXPECT_EQ(Knotenlast_zeichnen(dc, 3, 2, 0.001, U, 5), 1);
  EXPECT_EQ(U[2], 0);
  const auto L = dc.der_Art(Aufrufart::Linie);
  ASSERT_FALSE(L.empty());
  int unten = 1 << 30, oben = -(1 << 30);
  for (const auto *a : L)
    if (a->Zeichenstift.Farbe == Farbe_Gruen)
      for (const Punkt &p : a->Punkte) unten = std::min(unten, p.y), oben = std::max(oben, p.y);
  EXPECT_NEAR(oben - unten, 2.5 * D * 200, 2);  // a green arrow of 2.5 D, head included
  // A negative vertical force: its head (the end of the shaft) lies above its tail.
  dc.Leeren();
  std::vector<double> N(3, 0.0);
  Knotenlast_zeichnen(dc, 3, 1, -10, N, 2);
  // The shaft starts below its head: the head lines meet at the highest point.
  int Spitze = -(1 << 30), Kopf_oben = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Orange) Spitze = std::max({Spitze, a->Punkte[0].y, a->Punkte[1].y});
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Zeichenstift.Farbe == Farbe_Orange && a->Punkte[0].x != a->Punkte[1].x &&
        std::max(a->Punkte[0].y, a->Punkte[1].y) == Spitze)
      ++Kopf_oben;
  EXPECT_GE(Kopf_oben, 1);
}

}  // namespace

namespace {

class Massketten_Test : public Lastzeilen {};

// Chains of block BEMA: the offset line holds for the chains after it; ranges run
// either way; a range that cannot end adds nothing.
TEST_F(Massketten_Test, ChainsReadFromTheBlock) {
  ListeBEMA = {"A 15", "W 1..4", "A 12 3", "X 1 5 3", "Y 7..4", "W 1..5..-1", "Q 1 2"};
  Bemassung_vorbereiten();
  const auto &K = Massketten();
  ASSERT_EQ(K.size(), 4u);
  EXPECT_EQ(K[0].Art, 'W');
  EXPECT_EQ(K[0].Versatz, 15);
  EXPECT_EQ(K[0].Ueberstand, 5);
  EXPECT_EQ(K[0].Knoten, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(K[1].Knoten, (std::vector<int>{1, 5, 3}));
  EXPECT_EQ(K[1].Ueberstand, 3);
  EXPECT_EQ(K[2].Knoten, (std::vector<int>{7, 6, 5, 4}));
  EXPECT_TRUE(K[3].Knoten.empty());
}

// W 1..4 on four nodes: three dimension lines with their lengths; X and Y lines draw
// nothing on a spatial system.
TEST_F(Massketten_Test, AlignedLinesAndNoneOfXYInSpace) {
  Knoten({{{0, 0, 0}}, {{0, 4, 0}}, {{6, 4, 0}}, {{6, 0, 0}}});
  Zeigen();
  ListeBEMA = {"A 15", "W 1..4"};
  Bemassung_vorbereiten();
  EXPECT_EQ(Bemassung_zeichnen(dc, 3, 0, 6, 0, 4), 1);
  EXPECT_EQ(Texte_mit("4.00"), 2);
  EXPECT_EQ(Texte_mit("6.00"), 1);
  dc.Leeren();
  isORVO = 0;
  isRAHM = 1;
  ListeBEMA = {"X 1..4", "Y 1..4"};
  Bemassung_vorbereiten();
  Bemassung_zeichnen(dc, 3, 0, 6, 0, 4);
  EXPECT_TRUE(dc.Aufrufe.empty());
  ListeBEMA.clear();
  EXPECT_EQ(Bemassung_zeichnen(dc, 3, 0, 6, 0, 4), 0);
}

// Every dimension line stands off the portal (0,0)-(0,4)-(6,4)-(6,0), whichever way its
// nodes run: 15 mm at 20 mm per metre are 0.75 m, 150 logical units beyond the member
// (left column x = 0 -> -150, right column x = 6 -> 1350, beam y = 4 -> 950, the feet
// y = 0 -> -150). A negative offset brings it inwards.
struct Masslage {
  const char *Zeile;
  bool senkrecht;  // the dimension line runs vertically
  int Lage;        // its logical x (vertical) or y (horizontal)
};
void PrintTo(const Masslage &m, std::ostream *o) { *o << m.Zeile; }
class Masslinien : public Massketten_Test, public ::testing::WithParamInterface<Masslage> {};

TEST_P(Masslinien, StandOffTheStructure) {
  Knoten({{{0, 0, 0}}, {{0, 4, 0}}, {{6, 4, 0}}, {{6, 0, 0}}});
  Zeigen();
  const Masslage &M = GetParam();
  ListeBEMA = {M.Zeile[0] == '-' ? "A -15" : "A 15", M.Zeile + (M.Zeile[0] == '-' ? 1 : 0)};
  Bemassung_vorbereiten();
  ASSERT_EQ(Bemassung_zeichnen(dc, 3, 0, 6, 0, 4), 1);
  int gefunden = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (a->Zeichenstift.Farbe != Farbe_Gruen) continue;
    const Punkt p = a->Punkte[0], q = a->Punkte[1];
    const int u0 = M.senkrecht ? p.x : p.y, u1 = M.senkrecht ? q.x : q.y;
    const int l = M.senkrecht ? std::abs(q.y - p.y) : std::abs(q.x - p.x);
    if (std::abs(u0 - M.Lage) <= 1 && std::abs(u1 - M.Lage) <= 1 && l > 100) ++gefunden;
  }
  EXPECT_EQ(gefunden, 1) << M.Zeile;
}

INSTANTIATE_TEST_SUITE_P(Ketten, Masslinien,
                         ::testing::Values(Masslage{"W 1 2", true, -150}, Masslage{"W 2 1", true, -150},
                                           Masslage{"W 4 3", true, 1350}, Masslage{"W 3 4", true, 1350},
                                           Masslage{"W 2 3", false, 950}, Masslage{"W 1 4", false, -150},
                                           Masslage{"X 2 3", false, 950}, Masslage{"X 3 2", false, 950},
                                           Masslage{"X 1 4", false, -150}, Masslage{"Y 1 2", true, -150},
                                           Masslage{"Y 2 1", true, -150}, Masslage{"Y 4 3", true, 1350},
                                           Masslage{"-W 1 2", true, 150}, Masslage{"-X 2 3", false, 650}));

}  // namespace

namespace {

class Lastzuege_Test : public Lastzeilen {
 protected:
  // The influence-line job reads the lines the train evaluation puts in place.
  static void Zugliste(const std::vector<std::string> &z) {
    job_Berechnung = Job_Einflusslinien;
    Perspektive_Liste = z;
    Liste(z);
  }
};

// PE without a range runs over all members; PV, PB, PH without one draw nothing; a
// wheel on the node between two members is drawn once; a PV segment across a node is
// split there with the interpolated values (10 at x = 0 to 30 at x = 4: 20 at the node).
TEST_F(Lastzuege_Test, TrainsOnTheMembersUnderThem) {
  Balken(2);  // members 0..2 and 2..4 m
  maxEinzellast = 10;
  maxStreckenlast = 30;
  Liste({"LAFA a", "PE 1 10 2.0"});
  Zeichnen(1, 1);
  EXPECT_EQ(Texte_mit("10.0"), 1);
  for (const char *z : {"PV 2 10 0 30 4", "PB 2 10 0 30 4", "PH 2 10 0 30 4"}) {
    dc.Leeren();
    Liste({"LAFA a", z});
    Zeichnen(1, 1);
    EXPECT_TRUE(dc.Aufrufe.empty()) << z;
  }
  Liste({"LAFA a", "PV 2 10 0 30 4 1..2"});
  Zeichnen(1, 1);
  EXPECT_EQ(Texte_mit("20.0"), 2);  // the end of member 1 and the start of member 2
  EXPECT_EQ(Texte_mit("30.0"), 1);
  // A count that claims more pairs than the line holds draws nothing.
  dc.Leeren();
  Liste({"LAFA a", "PV 5 10 0 30 4 1..2"});
  Zeichnen(1, 1);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

// The wheels of a train in the influence-line job: loads 10, 20, 30 at x = 0.5, 2.0 (the
// node between the two members, range order 2 then 1) and 3.0. Each wheel gets its arrow
// once and a circle, the last wheel too; the train line at y = 0.2 runs from the first
// wheel and ends at the last one.
TEST_F(Lastzuege_Test, WheelsOfATrainInTheInfluenceLineJob) {
  Balken(2);
  maxEinzellast = 30;
  Zugliste({"LAFA a", "PE 3 10 0.5 20 1.5 30 1.0 2 1"});
  Zeichnen(1, 1);
  EXPECT_EQ(Texte_mit("10.0"), 1);
  EXPECT_EQ(Texte_mit("20.0"), 1) << "the wheel on the node, once";
  EXPECT_EQ(Texte_mit("30.0"), 1);
  // Extents from (0, -2): logical x = 200 x, the train line at y = 200 (0.2 + 2) = 440.
  std::vector<int> Mitten;
  for (const auto *k : dc.der_Art(Aufrufart::Ellipse))
    Mitten.push_back((k->Rahmen.links + k->Rahmen.rechts) / 2);
  for (double x : {0.5, 2.0, 3.0})
    EXPECT_TRUE(std::any_of(Mitten.begin(), Mitten.end(), [&](int m) { return std::abs(m - X_von(x)) <= 1; }))
        << "a wheel circle at " << x;
  int links = 1 << 30, rechts = -(1 << 30);
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (std::abs(a->Punkte[0].y - 440) <= 1 && std::abs(a->Punkte[1].y - 440) <= 1)
      for (const Punkt &p : a->Punkte) links = std::min(links, p.x), rechts = std::max(rechts, p.x);
  EXPECT_NEAR(links, X_von(0.5), 1);
  EXPECT_NEAR(rechts, X_von(3.0), 1);
}

// Two trains (the first of two loads): no train line crosses the gap from the first
// train's last wheel at 2.0 to the second train's first wheel at 3.0.
TEST_F(Lastzuege_Test, TwoTrainsEachWithItsOwnLine) {
  Balken(2);
  maxEinzellast = 40;
  Lastzug1_Anzahl = 2;
  Zugliste({"LAFA a", "PE 4 10 0.5 20 1.5 30 1.0 40 0.5 1..2"});
  Zeichnen(1, 1);
  Lastzug1_Anzahl = 0;
  bool Zug1 = false, Zug2 = false;
  for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
    if (std::abs(a->Punkte[0].y - 440) > 1 || std::abs(a->Punkte[1].y - 440) > 1) continue;
    const int l = std::min(a->Punkte[0].x, a->Punkte[1].x), r = std::max(a->Punkte[0].x, a->Punkte[1].x);
    EXPECT_FALSE(l < X_von(2.5) && r > X_von(2.5)) << "a line over the gap " << l << ".." << r;
    Zug1 = Zug1 || (std::abs(l - X_von(0.5)) <= 1 && std::abs(r - X_von(2.0)) <= 1);
    Zug2 = Zug2 || (std::abs(l - X_von(3.0)) <= 1 && std::abs(r - X_von(3.5)) <= 1);
  }
  EXPECT_TRUE(Zug1);
  EXPECT_TRUE(Zug2);
}

// The trains at the largest influence value are blue, arrows included; while the train is
// animated its arrows are ten times as long and its labels ten times as high.
TEST_F(Lastzuege_Test, BlueTrainAndTheAnimatedTrainsLargeLabels) {
  Balken(1);
  maxEinzellast = 10;
  Zugliste({"LAFA a", "PE 1 10 1.0 1"});
  auto Hoehe = [&] {
    for (const auto *t : dc.der_Art(Aufrufart::Text))
      if (t->Text.find("10.0") != std::string::npos) return t->Schrifthoehe;
    return 0;
  };
  Lastzug2_zeichnen = 1;
  Zeichnen(1, 1);
  Lastzug2_zeichnen = 0;
  const int h = Hoehe();
  ASSERT_GT(h, 0);
  int blau = 0, andere = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Linie))
    if (a->Punkte[0].x == a->Punkte[1].x && std::abs(a->Punkte[0].x - X_von(1.0)) <= 1)
      ++(a->Zeichenstift.Farbe == Farbe_Blau ? blau : andere);
  EXPECT_GE(blau, 1) << "the wheel's arrow shaft";
  EXPECT_EQ(andere, 0);
  dc.Leeren();
  Lastzug_Animation = 1;
  Zeichnen(1, 1);
  Lastzug_Animation = 0;
  EXPECT_NEAR(Hoehe(), 10 * h, 10);
  EXPECT_NEAR(Pfeil_Abstand, 10 * PA, 1e-12);
}

// The 3D frame reads no train line as a load (PE, PB and PH lines are faulty there, PV and
// P2 write no load element), so its loads picture shows none; its own loads it shows.
TEST_F(Lastzuege_Test, NoTrainOnThe3DFrame) {
  isORVO = 0;
  isRAHM = 1;
  Balken(2);
  Drehung_x = 0.5, Drehung_y = 0.3, Drehung_z = 0.2;
  Projektion_aufbauen();
  maxEinzellast = 10;
  maxStreckenlast = 30;
  Liste({"LAFA a", "PV 2 10 0 30 4 1..2", "P2 10 2.0 1", "G3 5 1"});
  Zeichnen(1, 1);
  EXPECT_EQ(Texte_mit("30.0"), 0);
  EXPECT_EQ(Texte_mit("10.0"), 0);
  EXPECT_EQ(Texte_mit("5.0"), 1);
}

// Moment loads of a plane frame, at a node and on a member, either sign: each arc carries its
// head on one of its ends.
TEST_F(Lastzeilen, MomentArcsCarryTheirHeadsOnTheirEnds) {
  Balken(1);
  Lastbild_beginnen(3, 0, 2, -1, 1, 1, false, 10, 10);
  for (double v : {10.0, -10.0}) {
    dc.Leeren();
    std::vector<double> K(3, 0.0), O(2, 0.0);
    Knotenlast_zeichnen(dc, 3, 2, v, K, 3);
    Stablast_zeichnen(dc, 3, 1, v, v, 0.5, 0, 1, O, 3);
    Stablast_zeichnen(dc, 3, 1, v, 2 * v, 0, 1e99, 2, O, 3);
    EXPECT_EQ(dc.der_Art(Aufrufart::Bogen).size(), 4u) << v;
    EXPECT_EQ(Erster_Momentenkopf_abseits(dc), "") << v;
  }
}

}  // namespace
