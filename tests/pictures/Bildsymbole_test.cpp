// Result-picture symbols on the recording device: supports of the four structure types
// with their hatching angles, springs, the node hinge rule, mass discs and the threshold
// of the node-force arrows. Window 3 is sheet mm from (0, 0), 10 logical units per mm.
#include "pictures/Bildsymbole.h"

#include <cmath>

#include "Bildtest.h"
#include "model/Strukturtyp.h"

namespace {

constexpr int F = 3;

class Bildsymbole : public Bildtest {
 protected:
  void SetUp() override {
    Bildtest::SetUp();
    Bildfenster_setzen(F, 0, 0, 0, 200, 200, 1);
  }
  void TearDown() override {
    Strukturtyp_zuruecksetzen();
    Bildtest::TearDown();
  }
  static void Typ(char t) {
    Strukturtyp_zuruecksetzen();
    (t == 'O' ? isORVO : t == 'R' ? isROST : t == 'F' ? isFAWE : isRAHM) = 1;
  }
  static void Lager(int Code, int Knoten, double Winkel = 0) {
    nLager = 1;
    ASSERT_EQ(Lager_anlegen(), 1);
    LagerTab[1][1] = Code;
    LagerTab[1][2] = Knoten;
    LagerWert[1] = Winkel;
  }
  static void Feder(char Buchstabe, int Knoten, double Winkel) {
    nFeder = 1;
    ASSERT_EQ(Federn_anlegen(), 1);
    FederTab[1][1] = Buchstabe;
    FederTab[1][2] = Knoten;
    FederWerte[1][2] = Winkel;
  }
  // Direction [degrees] of the first line drawn.
  double Erste_Richtung() const {
    const auto L = Linien();
    if (L.empty()) return -999;
    return std::atan2(L[0][3] - L[0][1], L[0][2] - L[0][0]) * 180 / M_PI;
  }
  int Ellipsen() const { return static_cast<int>(dc.der_Art(Aufrufart::Ellipse).size()); }
};

struct Lagerfall {
  const char *Name;
  char Typ;
  int Code;
  int Stab;  // 0 none, 1 a column up from the node, 2 a beam to the right hinged at the node
  int Linien, Kreise;
  double Richtung;  // of the first line [degrees]; -999 none
};

class Lagersymbole : public Bildsymbole, public ::testing::WithParamInterface<Lagerfall> {};

TEST_P(Lagersymbole, LinesCirclesAndHatchingAngle) {
  const Lagerfall &f = GetParam();
  Typ(f.Typ);
  Knoten({{{10, 10, 0}}, {{10, 50, 0}}, {{50, 10, 0}}});
  Staebe({{1, 2}, {1, 3}});
  StabLaenge[1] = StabLaenge[2] = 40;
  GelenkLi[2] = 8;  // the beam is hinged at the support node: the column governs
  if (f.Stab == 0) StabLaenge[1] = StabLaenge[2] = 0;  // no member of positive length
  if (f.Stab == 2) StabLaenge[1] = 0;                  // the hinged beam is the only member left
  Lager(f.Code, 1);
  if (f.Typ == 'F' || f.Typ == 'S')
    Lager_zeichnen_3D(dc, F, 1, Tabelle_Lager, 100, 100, 0, 0);
  else
    EXPECT_EQ(Lager_zeichnen(dc, Symbol_am_Knoten, 1, F, 0, 0), 1);
  EXPECT_EQ(static_cast<int>(Linien().size()), f.Linien);
  EXPECT_EQ(Ellipsen(), f.Kreise);
  if (f.Richtung != -999) {
    EXPECT_NEAR(Erste_Richtung(), f.Richtung, 0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Lagersymbole,
                         ::testing::Values(
                             // Plane frame: hatching across the column (member 90 degrees: hatching at 0).
                             Lagerfall{"EinspannungStuetze", 'O', 7, 1, 5, 0, 0},
                             // Only a beam to the right, hinged there: the hatching still turns to it (-90).
                             Lagerfall{"EinspannungGelenkstab", 'O', 7, 2, 5, 0, -90},
                             // No member of positive length: 90 - 90 = 0.
                             Lagerfall{"EinspannungOhneStab", 'O', 7, 0, 5, 0, 0},
                             Lagerfall{"VM", 'O', 6, 1, 6, 0, 0}, Lagerfall{"HM", 'O', 5, 1, 6, 0, 90},
                             Lagerfall{"NurM", 'O', 4, 1, 8, 0, 0},
                             Lagerfall{"Gelenk", 'O', 3, 1, 3, 0, -999},
                             Lagerfall{"Rolle", 'O', 2, 1, 4, 0, 0}, Lagerfall{"NurH", 'O', 1, 1, 4, 0, 90},
                             Lagerfall{"Frei", 'O', 0, 1, 0, 0, -999},
                             // Grillage: V two circles, X a vertical line, Y a horizontal one.
                             Lagerfall{"RostV", 'R', 2, 1, 0, 2, -999},
                             Lagerfall{"RostX", 'R', 1, 1, 1, 0, 90}, Lagerfall{"RostY", 'R', 4, 1, 1, 0, 0},
                             // 3D truss: three solid bars with a circle at each far end.
                             Lagerfall{"FachwerkXYZ", 'F', 7, 1, 3, 3, -999},
                             // 3D frame fully fixed: three bars with two half ticks each.
                             Lagerfall{"RahmenVoll", 'S', 63, 1, 9, 0, -999}),
                         [](const auto &i) { return std::string(i.param.Name); });

TEST_F(Bildsymbole, SupportRowsOutsideTheTableDrawNothing) {
  Typ('O');
  Knoten({{{10, 10, 0}}});
  Lager(7, 1);
  EXPECT_EQ(Lager_zeichnen(dc, Symbol_am_Knoten, 2, F, 0, 0), 0);
  EXPECT_EQ(Lager_zeichnen(dc, Symbol_am_Knoten, -1, F, 0, 0), 0);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

TEST_F(Bildsymbole, SpringsByLetter) {
  Knoten({{{10, 10, 0}}});
  struct Fall {
    char Typ, Buchstabe;
    double Winkel;
    int Ergebnis, Linien;
    double Richtung;
  };
  // Plane springs turn by their angle - 180 degrees: 'V' (90) points down; 'M' is the
  // rotational spring; 'K' draws nothing. Grillage 'X' and 'Y' are dashed lines, 'V' a
  // spring at -45 degrees.
  const Fall Faelle[] = {{'O', 'V', M_PI / 2, 1, 7, -90}, {'O', 'H', 0, 1, 7, 180}, {'O', 'M', 0, 1, 10, 180},
                         {'O', 'K', 0, 0, 0, -999},       {'R', 'V', 0, 1, 7, -45}, {'R', 'X', 0, 1, -1, 90},
                         {'R', 'Y', 0, 1, -1, 0}};
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(std::string(1, f.Typ) + f.Buchstabe);
    Typ(f.Typ);
    Feder(f.Buchstabe, 1, f.Winkel);
    dc.Leeren();
    EXPECT_EQ(Federn_zeichnen(dc, Symbol_am_Knoten, 1, F, 0, 0), f.Ergebnis);
    if (f.Linien >= 0) {
      EXPECT_EQ(static_cast<int>(Linien().size()), f.Linien);
    } else {
      EXPECT_GT(Linien().size(), 2u);  // dashes
    }
    // Short spring segments are whole units: a few degrees off.
    if (f.Richtung != -999) {
      EXPECT_NEAR(Erste_Richtung(), f.Richtung, 3);
    }
  }
  // A 3D spring 'K' has no bar; '3' a dashed bar.
  Typ('S');
  Feder('K', 1, 0);
  dc.Leeren();
  Lager_zeichnen_3D(dc, F, 1, Tabelle_Federn, 1000, 1000, 0, 0);
  EXPECT_TRUE(dc.Aufrufe.empty());
  FederTab[1][1] = '3';
  Lager_zeichnen_3D(dc, F, 1, Tabelle_Federn, 1000, 1000, 0, 0);
  EXPECT_GT(Linien().size(), 2u);
}

// Three members meet at node 2; members 1 and 2 are released for moment there.
TEST_F(Bildsymbole, NodeHingeRule) {
  Typ('O');
  Knoten({{{0, 50, 0}}, {{50, 50, 0}}, {{100, 50, 0}}, {{50, 0, 0}}});
  Staebe({{1, 2}, {2, 3}, {2, 4}});
  for (int m = 1; m <= 3; ++m) StabLaenge[m] = 50;
  GelenkLi[1] = 1;  // end of member 1 at node 2
  GelenkLi[2] = 8;  // start of member 2 at node 2
  for (int k = 1; k <= 4; ++k) KnotBenutzt[k] = 1;
  auto Kreise = [&](Farbwert f) {
    int n = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Ellipse)) n += a->Zeichenstift.Farbe == f;
    return n;
  };
  // As entered: two green member-end circles, no node circle.
  Gelenke_wie_Eingabe = 0;
  Gelenke_zeichnen(dc, F, 1.0, 0, 0, 100, 50);
  EXPECT_EQ(Kreise(Farbe_Gruen), 2);
  EXPECT_EQ(Kreise(Farbe_Schwarz), 0);
  // Node hinges allowed: at most one rigid end of three: one black node circle of radius
  // a = 1 mm, and no member-end circles.
  dc.Leeren();
  Gelenke_wie_Eingabe = 1;
  Gelenke_zeichnen(dc, F, 1.0, 0, 0, 100, 50);
  EXPECT_EQ(Kreise(Farbe_Gruen), 0);
  ASSERT_EQ(Kreise(Farbe_Schwarz), 1);
  for (const auto *a : dc.der_Art(Aufrufart::Ellipse))
    if (a->Zeichenstift.Farbe == Farbe_Schwarz) {
      EXPECT_EQ(a->Rahmen, (Rechteck{490, 510, 510, 490}));
    }
}

TEST_F(Bildsymbole, HingeOfAShortMemberSitsAtAFifthOfItsLength) {
  Typ('O');
  Knoten({{{0, 0, 0}}, {{10, 0, 0}}});
  Staebe({{1, 2}});
  StabLaenge[1] = 10;
  GelenkLi[1] = 8;
  KnotBenutzt[1] = KnotBenutzt[2] = 1;
  // Extents 1000 mm across: 0.015 * 1000 / 10 is more than 0.2.
  Gelenke_zeichnen(dc, F, 1.0, 0, 0, 1000, 0);
  const auto E = dc.der_Art(Aufrufart::Ellipse);
  ASSERT_EQ(E.size(), 2u);  // white disc and circle
  EXPECT_EQ((E[1]->Rahmen.links + E[1]->Rahmen.rechts) / 2, 20);
}

TEST_F(Bildsymbole, MassDiscRadiusAndFloor) {
  Knoten({{{10, 10, 0}}, {{20, 10, 0}}, {{30, 10, 0}}});
  MasseKnotX[1] = 4.0;
  MasseKnotRZ[2] = 0.04;  // a hundredth: 1.4 * 0.1 is below the floor 0.8
  MasseKnot_Max = 4.0;
  Knotenmassen_zeichnen(dc, 1, 1.0, F, Farbe_Gruen, 10, 10);
  Knotenmassen_zeichnen(dc, 2, 2.0, F, Farbe_Gruen, 20, 10);
  Knotenmassen_zeichnen(dc, 3, 1.0, F, Farbe_Gruen, 30, 10);  // no mass: nothing
  const auto T = dc.der_Art(Aufrufart::Torte);
  ASSERT_EQ(T.size(), 2u);
  EXPECT_EQ(T[0]->Rahmen, (Rechteck{86, 114, 114, 86}));   // radius 1.4 mm
  EXPECT_EQ(T[1]->Rahmen, (Rechteck{184, 116, 216, 84}));  // 0.8 x 2 mm
  EXPECT_EQ(T[0]->Fuellpinsel.Farbe, Farbe_Gruen);
}

TEST_F(Bildsymbole, NodeForceArrowsAboveOneThousandth) {
  Typ('R');
  Knoten({{{50, 50, 0}}});
  Zeichenfaktor[Bildart_Lasten] = 1.0;
  Knotenkraftpfeil_zeichnen(dc, F, 1, 'V', 'P', 0.001, 0, 0, 100, 100, 0, 1.0);
  Knotenkraftpfeil_zeichnen(dc, F, 1, 'H', 'D', -0.001, 0, 0, 100, 100, 0, 1.0);
  EXPECT_TRUE(dc.Aufrufe.empty());
  Knotenkraftpfeil_zeichnen(dc, F, 1, 'H', 'D', 0.0011, 0, 0, 100, 100, 0, 1.0);
  EXPECT_FALSE(Linien().empty());
  // The moment vector's value in the digits of the other reactions, but never as 0 (it
  // read "0.00" before): as many decimals as its first digit needs.
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"0.001"}));
}

}  // namespace
