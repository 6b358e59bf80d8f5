// Displayed part of the system: member and node selections, view window, cross-section
// filter, extents on the drawing plane, and the node lookups of the view.
#include <cmath>

#include "Bildtest.h"
#include "drawing/Projektion.h"
#include "pictures/Blattraster.h"

namespace {

// The members 1-2, 2-3, 3-4, 3-5 and 4-5 let the nodes of a selection be read off by hand: member
// 4 alone means nodes 3 and 5.
class Teilsystemtest : public Bildtest {
 protected:
  // Nodes 1..5 carry members; node 6 is used by no member.
  void SetUp() override {
    Bildtest::SetUp();
    Knoten({{{0, 0, 0}}, {{0, 3, 0}}, {{4, 3, 0}}, {{4, 0, 0}}, {{8, 3, 0}}, {{10, 10, 0}}});
    Staebe({{1, 2}, {2, 3}, {3, 4}, {3, 5}, {4, 5}});
    Systemgrenzen_bestimmen();
  }
  // Marks as the analysis may leave them, so a partial rewrite shows.
  static void Marken_verschmutzen() {
    // Index 0 is the mark of the origin, so this loop starts one lower than the one for members.
    // The 7 differs from 0 and 1, which tells an untouched mark from a rewritten one.
    for (int k = 0; k <= nKnot; ++k) KnotBenutzt[k] = 7;
    for (int i = 1; i <= nStab; ++i) StabGeaendert[i] = 7;
  }
  static std::vector<int> Staebe_gezeigt() {
    std::vector<int> r;
    // A leftover 7 counts as shown, so a member whose mark was not cleared turns up in the result.
    for (int i = 1; i <= nStab; ++i)
      if (StabGeaendert[i]) r.push_back(i);
    return r;
  }
  static std::vector<int> Knoten_gezeigt() {
    std::vector<int> r;
    // Starts at node 1; the mark of the origin has to be checked through KnotBenutzt[0].
    for (int k = 1; k <= nKnot; ++k)
      if (KnotBenutzt[k]) r.push_back(k);
    return r;
  }
};

}  // namespace

TEST_F(Teilsystemtest, SelectionsMarkMembersAndTheirNodes) {
  struct Fall {
    int aktiv, Modus;
    std::string Auswahl;
    std::vector<int> Staebe, Knoten;
  };
  // Mode 1 shows the listed members, mode 2 the others. With KNOT or knoten the numbers are nodes,
  // and a member counts if it touches one of them: nodes 1 and 4 give members 1, 3 and 5, which
  // leaves 2 and 4 in mode 2. A second ".." sets the step, so 1..5..2 means 1, 3, 5.
  const Fall Faelle[] = {
      {0, 0, "", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
      {1, 1, "3..5", {3, 4, 5}, {3, 4, 5}},
      {1, 2, "3..5", {1, 2}, {1, 2, 3}},
      {1, 1, "1 4 KNOT", {1, 3, 5}, {1, 2, 3, 4, 5}},
      {1, 1, "5 knoten", {4, 5}, {3, 4, 5}},
      {1, 2, "1 4 KNOT", {2, 4}, {2, 3, 5}},
      {1, 1, "1..5..2", {1, 3, 5}, {1, 2, 3, 4, 5}},
      {1, 1, "5..3", {3, 4, 5}, {3, 4, 5}},
      // Numbers below 1 and beyond the member count are no members.
      {1, 1, "0..2 9 -1", {1, 2}, {1, 2, 3}},
      {1, 1, "alle", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
      {1, 2, "", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
  };
  // With this flag at 1 every node would be marked, and the node lists would no longer follow from
  // the members.
  Bereich_neu = 0;
  for (const Fall &f : Faelle) {
    Stabauswahl_aktiv = f.aktiv;
    Stabauswahl_Modus = f.Modus;
    Stabauswahl = f.Auswahl;
    // Dirtied again in each round, so that no case can pass on the marks of the one before it.
    Marken_verschmutzen();
    Teilsystem_auswaehlen();
    EXPECT_EQ(Staebe_gezeigt(), f.Staebe) << f.Auswahl << " mode " << f.Modus;
    EXPECT_EQ(Knoten_gezeigt(), f.Knoten) << f.Auswahl << " mode " << f.Modus;
  }
}

TEST_F(Teilsystemtest, AfterAnInputEditEveryNodeIsShownAndCouplingsKeepTheirNodes) {
  Marken_verschmutzen();
  Bereich_neu = 1;
  Teilsystem_auswaehlen();
  EXPECT_EQ(Knoten_gezeigt(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(KnotBenutzt[0], 1);

  // Without the flag node 6 has no member to show it, so it appears only through the coupling of
  // nodes 6 and 1.
  Bereich_neu = 0;
  nLink = 1;
  ASSERT_EQ(Kopplungen_anlegen(), 1);
  KoppelKnotI[1] = 6;
  KoppelKnotJ[1] = 1;
  Teilsystem_auswaehlen();
  EXPECT_EQ(Knoten_gezeigt(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Teilsystemtest, ViewWindowDropsMembersWithAnEndOutside) {
  Bereich_neu = 0;
  Stabauswahl_aktiv = 1;
  Stabauswahl_Modus = 1;
  Stabauswahl = "alle";
  // Node 5 at x = 8 lies beyond 4.05 + 0.1; node 3 at x = 4 inside.
  const double Fenster[6] = {0, 4.05, -1, 4, 0, 0};
  // The window holds pairs of lower and upper bounds for x, y and z. Members 4 and 5 end at node 5
  // and drop out, although their other ends, nodes 3 and 4, lie inside.
  std::copy(Fenster, Fenster + 6, Ausschnitt);
  Marken_verschmutzen();
  Teilsystem_auswaehlen();
  EXPECT_EQ(Staebe_gezeigt(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Knoten_gezeigt(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(KnotBenutzt[0], 7);  // the origin lies inside and keeps its mark
  EXPECT_EQ(Knotenlage_pruefen(5), 1);
  EXPECT_EQ(Knotenlage_pruefen(3), 0);

  Ausschnitt[0] = 0.2;  // the origin now lies 0.2 left of the window
  Teilsystem_auswaehlen();
  EXPECT_EQ(KnotBenutzt[0], 0);
  EXPECT_EQ(Knotenlage_pruefen(0), 1);
}

TEST_F(Teilsystemtest, CrossSectionFilterShowsTheMembersOfOneSection) {
  QuerName[0] = "IPE-200";
  QuerName[1] = "IPE-200";
  QuerName[2] = "HEA-100";
  const int Quer[] = {1, 2, 1, 2, 0};
  // Member 5 gets section 0, and QuerName[0] also holds the wanted name; still only members 1 and
  // 3, which have section 1, may be shown.
  for (int i = 1; i <= nStab; ++i) StabQuer[i] = Quer[i - 1];
  Stabfarben = -9998;
  Stabauswahl_aktiv = 1;
  Stabauswahl = "3..5";  // the filter wins over a member list
  // Under the filter the flag does not bring in every node: 5 and 6 stay hidden, and the call
  // clears the flag.
  Bereich_neu = 1;
  Marken_verschmutzen();
  Teilsystem_auswaehlen();
  EXPECT_EQ(Staebe_gezeigt(), (std::vector<int>{1, 3}));
  EXPECT_EQ(Knoten_gezeigt(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Bereich_neu, 0);
}

TEST_F(Teilsystemtest, ResettingCoordinatesRestoresTheUndeformedSystem) {
  xKnot[5] = 9;  // deformed by a second-order run
  bTHIII = 2;
  Bereich_neu = 0;
  Knotenkoordinaten_zuruecksetzen(3);  // a case number: coordinates stay
  EXPECT_EQ(xKnot[5], 9);
  EXPECT_EQ(bTHIII, 2);
  // The lengths follow the coordinates in force even when these stay: member 4 now runs from x = 4
  // to 9, and member 5 spans 5 by 3.
  EXPECT_DOUBLE_EQ(StabLaenge[4], 5);
  EXPECT_DOUBLE_EQ(StabLaenge[5], std::sqrt(25 + 9));

  Knotenkoordinaten_zuruecksetzen(0);
  EXPECT_EQ(xKnot[5], 8);
  EXPECT_EQ(bTHIII, 0);
  EXPECT_DOUBLE_EQ(StabLaenge[4], 4);
  EXPECT_DOUBLE_EQ(StabLaenge[5], 5);
  const double Grenzen[6] = {0, 10, 0, 10, 0, 0};
  // Node 6 at (10, 10) sets the upper bounds although no member uses it, and the view window
  // returns to the whole system too.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Systemgrenzen[i], Grenzen[i]) << i;
    EXPECT_EQ(Ausschnitt[i], Grenzen[i]) << i;
  }
}

TEST_F(Teilsystemtest, ExtentsOfTheDisplayedPart) {
  Bereich_neu = 0;
  Teilsystem_auswaehlen();
  double g[4];
  // The result is x min, x max, y min, y max. Node 6 is not shown here, so the box ends at 8 and 3
  // instead of 10 and 10.
  Teilsystem_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{0, 8, 0, 3}));
  Knoten_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{0, 8, 0, 3}));

  Stabauswahl_aktiv = 1;
  Stabauswahl_Modus = 1;
  // Member 4 is horizontal at y = 3, so its box has no height; lower and upper y are equal.
  Stabauswahl = "4";
  Teilsystem_auswaehlen();
  Teilsystem_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{4, 8, 3, 3}));

  // Every node again after an input edit, node 6 included.
  Bereich_neu = 1;
  Teilsystem_auswaehlen();
  Teilsystem_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{0, 10, 0, 10}));
}

TEST_F(Teilsystemtest, SpatialExtentsIncludeOriginAndAxesWhenShown) {
  // Straight view: the projection leaves x and y of points with z = 0.
  isORVO = 0;
  isRAHM = 1;
  Drehung_x = Drehung_y = Drehung_z = 0;
  Knoten({{{100, 100, 0}}, {{101, 102, 0}}});
  Staebe({{1, 2}});
  Achsenlaenge = 1;
  Bereich_neu = 0;
  Systemgrenzen_bestimmen();
  Teilsystem_auswaehlen();
  Projektion_aufbauen();
  double g[4];
  Darstellung = 0;
  Teilsystem_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{100, 101, 100, 102}));
  Knoten_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{100, 101, 100, 102}));
  Darstellung = 1 << 4;  // bit 5: axes and origin
  // The origin pulls the lower bounds from 100 down to 0. The axes have length 1 and leave the
  // upper bounds at 101 and 102.
  KnotBenutzt[0] = 1;
  Teilsystem_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{0, 101, 0, 102}));
  Knoten_ausdehnung(g);
  EXPECT_EQ((std::vector<double>(g, g + 4)), (std::vector<double>{0, 101, 0, 102}));
}

TEST_F(Teilsystemtest, SupportAndSpringAtANodeAreTheFirstRows) {
  nLager = 3;
  ASSERT_EQ(Lager_anlegen(), 1);
  const int Lager[3][2] = {{3, 3}, {1, 3}, {2, 4}};
  // Column 2 holds the node. Node 3 stands in rows 1 and 2 and must give row 1; the 1 in column 1
  // of row 2 must not be taken for node 1.
  for (int i = 1; i <= 3; ++i) LagerTab[i][1] = Lager[i - 1][0], LagerTab[i][2] = Lager[i - 1][1];
  nFeder = 2;
  ASSERT_EQ(Federn_anlegen(), 1);
  FederTab[1][1] = 'V', FederTab[1][2] = 4;
  FederTab[2][1] = 'H', FederTab[2][2] = 3;
  struct Fall {
    int Knoten, Lager, Feder;
  };
  for (const Fall &f : {Fall{3, 1, 2}, Fall{4, 3, 1}, Fall{1, 0, 0}}) {
    // No row has the number -1, so the zeros expected for node 1 must have been written by the
    // call.
    int l = -1, s = -1;
    Lager_und_Feder_suchen(f.Knoten, l, s);
    EXPECT_EQ(l, f.Lager) << f.Knoten;
    EXPECT_EQ(s, f.Feder) << f.Knoten;
  }
}
