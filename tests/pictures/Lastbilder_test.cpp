// Load pictures: the case loop over load cases, combinations and the collective, the
// node-load sums, the load-picture state of a picture, and the spatial arrows of
// reactions and node loads.
#include "pictures/Lastbilder.h"

#include <algorithm>
#include <cmath>

#include "Bildlauf.h"
#include "analysis/Dynamikstand.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Lastbildzustand.h"
#include "drawing/Projektion.h"
#include "jx_Lib/Allg_fnc.h"
#include "pictures/Lastpfeile3D.h"

namespace {

using Anteile = std::vector<Lastbild_Anteil>;

class Lastbild : public Bildtest {
 protected:
  // Three load cases of the input and one combination of 1.35, 0 and 1.5.
  void SetUp() override {
    Bildtest::SetUp();
    Lastfaelle(3, 1);
    nLaFaEingabe = 3;
    LaKoFaktor[1][1] = 1.35;
    LaKoFaktor[2][1] = 0;
    LaKoFaktor[3][1] = 1.5;
    job_Berechnung = Job_ThI;
  }
  // Load elements {case, type, place, value}.
  static void Elemente(const std::vector<std::array<double, 4>> &e) {
    nLast = static_cast<int>(e.size());
    Lastelemente_anlegen();
    for (int j = 1; j <= nLast; ++j) {
      LastFall[j] = static_cast<int>(e[j - 1][0]);
      LastTyp[j] = static_cast<int>(e[j - 1][1]);
      LastOrt[j] = static_cast<int>(e[j - 1][2]);
      LastWert1[j] = e[j - 1][3];
    }
  }
};

struct Kollektivfall {
  const char *Liste;
  Anteile erwartet;
};

class Kollektiv : public Lastbild, public ::testing::WithParamInterface<Kollektivfall> {};

// Second-order job: the collective of the PARA line, item by item.
TEST_P(Kollektiv, ItemsGiveCaseAndFactor) {
  job_Berechnung = Job_ThII;
  Opt2Text = GetParam().Liste;
  EXPECT_EQ(Lastbild_Anteile(1), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Posten, Kollektiv,
                         ::testing::Values(Kollektivfall{"3", {{3, 1.0}}}, Kollektivfall{"3:1.5", {{3, 1.5}}},
                                           Kollektivfall{"3:0", {}}, Kollektivfall{"3:", {}},
                                           Kollektivfall{"4", {}},  // the combination is no load case
                                           Kollektivfall{"0:2", {}},
                                           Kollektivfall{"1:1.35 3:1.5", {{1, 1.35}, {3, 1.5}}},
                                           Kollektivfall{"", {}}));

TEST_F(Lastbild, CombinationDrawsItsLoadCasesWithTheirFactorsAndSkipsFactorZero) {
  EXPECT_EQ(Lastbild_Anteile(4), (Anteile{{1, 1.35}, {3, 1.5}}));
  EXPECT_EQ(Lastbild_Anteile(2), (Anteile{{2, 1.0}}));
}

TEST_F(Lastbild, CasesOutsideTheLoadCasesAndCombinationsDrawNothing) {
  EXPECT_TRUE(Lastbild_Anteile(0).empty());
  EXPECT_TRUE(Lastbild_Anteile(5).empty());
  EXPECT_TRUE(Lastbild_Anteile(-1).empty());
  // The picture still ends as drawn, with the case kept for its routines.
  Bildfenster_setzen(3, 0, 0, 0, 100, 100, 20);
  EXPECT_EQ(Lastbild_zeichnen(dc, 3, 5, 0, 1, 0, 1), 1);
  EXPECT_EQ(Lastbild_Fall, 5);
  EXPECT_EQ(Lastfaktor_aktuell, 0);
  EXPECT_TRUE(dc.Aufrufe.empty());
}

// The determinant control of the buckling job scales every item, a bare number
// included, by the factor of the picture's load step; the other methods do not.
TEST_F(Lastbild, DeterminantControlScalesTheCollectiveByTheLoadStep) {
  job_Berechnung = Job_Knicken;
  Opt2Text = "1 3:2";
  Laststufen = Vektor_anlegen(4);
  Laststufen_angelegt = 4;
  Laststufen[2] = 0.5;
  Knick_Verfahren = 3;
  EXPECT_EQ(Lastbild_Anteile(2), (Anteile{{1, 0.5}, {3, 1.0}}));
  Knick_Verfahren = 2;
  EXPECT_EQ(Lastbild_Anteile(2), (Anteile{{1, 1.0}, {3, 2.0}}));
  Knick_Verfahren = 3;
  EXPECT_EQ(Lastbild_Anteile(9), (Anteile{{1, 0.0}, {3, 0.0}}));  // a step beyond the table
}

TEST_F(Lastbild, MemberFailureWithResultsDrawsTheCollective) {
  Opt2Text = "2:1.1";
  mit_Stabausfall = 1;
  EXPECT_EQ(Lastbild_Anteile(1), (Anteile{{1, 1.0}}));
  Ergebnisse_vorhanden = 2;
  EXPECT_EQ(Lastbild_Anteile(1), (Anteile{{2, 1.1}}));
}

TEST_F(Lastbild, DynamicLoadsDrawALoadCaseWithItsTimeFactor) {
  Dyn_Lasten = 1;
  LaFaDyn[4][2] = 0.3;
  EXPECT_EQ(Lastbild_Anteile(2), (Anteile{{2, 0.3}}));
  EXPECT_EQ(Lastbild_Anteile(4), (Anteile{{1, 1.35}, {3, 1.5}}));  // combinations keep theirs
  Dyn_Lasten = 0;
}

TEST_F(Lastbild, NodeLoadSumsOfCasesAndCombinations) {
  Rahmen();
  // Case 1: KH 2 and KV 3 on node 2, KM on node 3; case 2: KV 10 on node 2 and a support
  // displacement (type 5) that stays out of the three-component sum.
  Elemente({{1, 1, 2, 2}, {1, 2, 2, 3}, {1, 3, 3, 7}, {2, 2, 2, 10}, {2, 5, 2, 0.01}});
  double H, V, M;
  Knotenlasten_summieren(1, 2, H, V, M);
  EXPECT_EQ(H, 2);
  EXPECT_EQ(V, 3);
  EXPECT_EQ(M, 0);
  Knotenlasten_summieren(1, 4, H, V, M);  // no loads
  EXPECT_EQ(H + V + M, 0);
  // Combination 4: 1.35 x case 1 + 0 x case 2 + 1.5 x case 3.
  Knotenlasten_summieren(4, 2, H, V, M);
  EXPECT_DOUBLE_EQ(V, 1.35 * 3);
  LaKoFaktor[1][1] = 0, LaKoFaktor[2][1] = 0.5, LaKoFaktor[3][1] = 0;
  Knotenlasten_summieren(4, 2, H, V, M);
  EXPECT_DOUBLE_EQ(V, 5);  // 0.5 x KV 10
  LaKoFaktor[2][1] = 0;
  Knotenlasten_summieren(4, 2, H, V, M);
  EXPECT_EQ(H + V + M, 0);
  // The six-component sum takes the displacement into its fifth value.
  double W[7] = {};
  Knotenlasten_summieren_3D(2, 2, W);
  EXPECT_EQ(W[2], 10);
  EXPECT_EQ(W[5], 0.01);
  // Time factor of dynamic loads.
  Dyn_Lasten = 1;
  LaFaDyn[4][2] = 0.3;
  Knotenlasten_summieren(2, 2, H, V, M);
  EXPECT_DOUBLE_EQ(V, 3);
  Dyn_Lasten = 0;
}

// The picture sets its state for each load case it draws; a train animated in the
// influence-line job draws with ten times the spacing.
TEST_F(Lastbild, PictureStateOfTheLoadCaseInHand) {
  Rahmen();
  Bildfenster_setzen(3, 0, 0, 0, 100, 100, 20);
  Lastbild_Massstab = 1;
  maxEinzellast = 0;
  Lastbild_zeichnen(dc, 3, 4, -1, 7, -2, 5);
  EXPECT_EQ(Lastbild_Fall, 4);
  EXPECT_EQ(Lastfaktor_aktuell, 1.5);  // the last load case of the combination
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 0.25);
  EXPECT_DOUBLE_EQ(Lastbild_xmin, -1);
  EXPECT_DOUBLE_EQ(Lastbild_ymax, 5);
  EXPECT_DOUBLE_EQ(Lastbild_maxEinzellast, 1e-20);
  EXPECT_EQ(maxEinzellast, 0);  // the model keeps its value
  Lastzug_Animation = 1;
  Lastbild_zeichnen(dc, 3, 1, 0, 1, 0, 1);
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 0.25);  // no train outside the influence lines
  job_Berechnung = Job_Einflusslinien;
  Lastbild_zeichnen(dc, 3, 1, 0, 1, 0, 1);
  EXPECT_DOUBLE_EQ(Pfeil_Abstand, 2.5);
}

// Spatial arrows on the calculated 3D frame of tests/data (support at node 1, a node
// load at node 3), with the stored reactions and load elements set by hand.
class Pfeile3D : public Bildlauf {
 protected:
  void Rahmen3D() {
    Rechnen("rechnen_rahmen3d.txt", {});
    Projektion_aufbauen();
    Bildfenster_setzen(3, 0, 0, 0, 100, 100, 20);
    Lastbild_beginnen(3, 0, 1, 0, 1, 1, false, 10, 10);
    Lastbild_Fall = 1;
    for (double **E : {ErgLager1, ErgLager2, ErgLager3, ErgLager4, ErgLager5, ErgLager6}) E[1][1] = 0;
  }
  // Image direction [rad] of the global axis k (0 x, 1 y, 2 z) at the origin.
  static double Achsrichtung(int k) {
    double u0, v0, u1, v1;
    const double e[3] = {k == 0 ? 1.0 : 0.0, k == 1 ? 1.0 : 0.0, k == 2 ? 1.0 : 0.0};
    Punkt_projizieren(0, 0, 0, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                      Projektion_zentral, u0, v0);
    Punkt_projizieren(e[0], e[1], e[2], Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2],
                      Augabstand, 1, Projektion_zentral, u1, v1);
    return std::atan2(v1 - v0, u1 - u0);
  }
  // Lines of a colour whose direction runs along the angle (either way, within the rounding to
  // whole units), at least 1.5 mm long.
  int Linien_entlang(Farbwert f, double Winkel) const {
    int n = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Linie)) {
      if (a->Zeichenstift.Farbe != f || a->Zeichenstift.Breite < 3) continue;  // arrows: 0.35 mm and more
      const double dx = a->Punkte[1].x - a->Punkte[0].x, dy = a->Punkte[1].y - a->Punkte[0].y;
      if (std::hypot(dx, dy) < 15) continue;
      if (std::fabs(std::sin(std::atan2(dy, dx) - Winkel)) < 0.05) ++n;
    }
    return n;
  }
  void Ohne_Knotenlasten() { nLast = 0; }
};

TEST_F(Pfeile3D, SupportReactionsAreBlackArrowsAlongTheirAxes) {
  Rahmen3D();
  ErgLager3[1][1] = 12.5;
  ErgLager5[1][1] = 3.2;
  Ohne_Knotenlasten();
  Lagerkraefte_3D_zeichnen(dc, 3, {{1, 1.0}}, 0, 1, 0, 1);
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"12.5", "3.20"}));
  EXPECT_EQ(Linien_entlang(Farbe_Schwarz, Achsrichtung(2)), 1);  // the shaft of the force along z
  EXPECT_GE(Linien_entlang(Farbe_Schwarz, Achsrichtung(1)), 1);  // the moment vector about y
  EXPECT_EQ(Linien_entlang(Farbe_Schwarz, Achsrichtung(0)), 0);
}

TEST_F(Pfeile3D, NodeLoadsOfANodeAreSummedPerComponent) {
  Rahmen3D();
  Ergebnisse_vorhanden = 0;
  nLast = 3;
  Lastelemente_anlegen();
  // Two loads in z at node 3 (10 and -4) and one in y at node 2 (-5), load case 1.
  const int Typ[] = {0, 3, 3, 2}, Ort[] = {0, 3, 3, 2};
  const double Wert[] = {0, 10, -4, -5};
  for (int j = 1; j <= 3; ++j)
    LastFall[j] = 1, LastTyp[j] = Typ[j], LastOrt[j] = Ort[j], LastWert1[j] = Wert[j];
  Lagerkraefte_3D_zeichnen(dc, 3, {{1, 1.0}}, 0, 1, 0, 1);
  EXPECT_EQ(dc.Texte(), (std::vector<std::string>{"5.00", "6.00"}));
  EXPECT_EQ(Linien_entlang(Farbe_Rot, Achsrichtung(2)), 1);
  EXPECT_EQ(Linien_entlang(Farbe_Orange, Achsrichtung(1)), 1);
  // The negative sum points against the y axis: its head lies on the side of -y.
  double u0, v0, u1, v1;
  Punkt_projizieren(0, 0, 0, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                    Projektion_zentral, u0, v0);
  Punkt_projizieren(0, 1, 0, Projektion, Bezugspunkt[0], Bezugspunkt[1], Bezugspunkt[2], Augabstand, 1,
                    Projektion_zentral, u1, v1);
  Aufzeichnungsflaeche einzeln;
  einzeln.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  double T[16];
  std::copy(Projektion, Projektion + 16, T);
  ASSERT_EQ(Kraftpfeil3D_zeichnen(einzeln, 3, Farbe_Orange, -5, 'y', 0, 0, 0, 0, 0, T), 1);
  // Shaft from the start point B at +d1 towards -y; B is the first point of the shaft.
  const auto L = einzeln.der_Art(Aufrufart::Linie);
  ASSERT_FALSE(L.empty());
  const double dx = L[0]->Punkte[1].x - L[0]->Punkte[0].x, dy = L[0]->Punkte[1].y - L[0]->Punkte[0].y;
  EXPECT_LT(dx * (u1 - u0) + dy * (v1 - v0), 0);
  // A value below 0.001 and a foreign component draw nothing.
  EXPECT_EQ(Kraftpfeil3D_zeichnen(einzeln, 3, Farbe_Rot, 0.0009, 'z', 0, 0, 0, 0, 0, T), 0);
  EXPECT_EQ(Kraftpfeil3D_zeichnen(einzeln, 3, Farbe_Rot, 5, 'q', 0, 0, 0, 0, 0, T), 0);
}

// A case or a column outside the stored results draws no reaction.
TEST_F(Pfeile3D, ReactionsOfACaseOutsideTheResultsAreNotRead) {
  Rahmen3D();
  Ohne_Knotenlasten();
  ErgLager3[1][1] = 12.5;
  Lastbild_Fall = nSpaltenAnalyse + 1;
  Lagerkraefte_3D_zeichnen(dc, 3, {{1, 1.0}}, 0, 1, 0, 1);
  EXPECT_TRUE(dc.Texte().empty());
  Lastbild_Fall = -3;
  Lagerkraefte_3D_zeichnen(dc, 3, {{1, 1.0}}, 0, 1, 0, 1);
  EXPECT_TRUE(dc.Texte().empty());
}

// The 3D truss: reaction forces only, and its sum line with the opposite sign of the
// stored reactions: the loads KZ -50 and KX 10 at node 4 are carried by reactions that
// sum to 50 in z and -10 in x.
TEST_F(Pfeile3D, TrussDrawsForceComponentsAndTheirSums) {
  Rechnen("bild_fachwerk.txt", {Bildart_Lasten});
  double Summe_x = 0, Summe_z = 0;
  int Komponenten = 0;
  for (int i = 1; i <= nLager; ++i)
    for (double **E : {ErgLager1, ErgLager2, ErgLager3}) Komponenten += std::fabs(E[i][1]) >= 0.001;
  for (int i = 1; i <= nLager; ++i) Summe_x += ErgLager1[i][1], Summe_z += ErgLager3[i][1];
  EXPECT_NEAR(Summe_x, -10, 1e-9);
  EXPECT_NEAR(Summe_z, 50, 1e-9);
  Seite();
  const auto T = dc.Texte();
  EXPECT_NE(std::find(T.begin(), T.end(), "SuX= 10.0, SuY=  0.0 SuZ=-50.0"), T.end())
      << ::testing::PrintToString(T);
  EXPECT_NE(std::find(T.begin(), T.end(), "Lasten für LaFa F"), T.end());
  // Reaction labels and the one node load, no moment components.
  int Zahlen = 0;
  for (const std::string &t : T)
    if (!t.empty() && (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-') &&
        t.find('.') != std::string::npos && t.find(' ') == std::string::npos)
      ++Zahlen;
  EXPECT_EQ(Zahlen, Komponenten + 2) << ::testing::PrintToString(T);
}

}  // namespace

namespace {

// An analysis that applied its factor list leaves the element table changed; once its
// results are gone, the page preparation puts back the loads of the input, so that a
// load picture never shows them scaled. The paint itself reads the table only.
TEST_F(Pfeile3D, PagePreparationPutsBackTheLoadsOfTheInput) {
  Rechnen("rechnen_rahmen3d.txt", {Bildart_Lasten});
  ASSERT_EQ(nLast, 1);
  ASSERT_EQ(LastWert1[1], -10);
  LastWert1[1] = -15;  // as a factor list 1:1.5 leaves it
  Seite();
  EXPECT_EQ(LastWert1[1], -15);  // results exist: the table belongs to them
  Ergebnisse_verwerfen();
  Seite();
  EXPECT_EQ(LastWert1[1], -10);
  const int n = nLast;
  const double w = LastWert1[1];
  dc.Leeren();
  zeichnen(dc);
  EXPECT_EQ(nLast, n);
  EXPECT_EQ(LastWert1[1], w);
}

}  // namespace

namespace {

// A combination of a 3D structure draws every node load with its factor, summed per node
// and component, and the reactions of the combination once. The truss: 1.35 x (KZ -50) +
// 1.5 x (KX 10) at the top (2, 1.2, 3): loads 67.5 and 15.0; by the moments about the
// axes through node 1 the reactions are Rx1 = 15, Ry = 18 / 4 = 4.5 at nodes 1 and 2,
// Rz3 = 67.5 * 1.2 / 3.5 = 23.1, Rz2 = (45 + 135 - 2 Rz3) / 4 = 33.4, Rz1 = 10.9.
// The frame: 1.35 x (KZ -10) + 1.5 x (KZ -5) at the beam's end 4 m from the column:
// load 21.0, carried by 21 kN up and 84 kNm at the foot.
struct Kombination3D {
  const char *Datei;
  std::vector<std::string> Werte;  // sorted
};

class Kombinationsbild3D : public Pfeile3D, public ::testing::WithParamInterface<Kombination3D> {};

TEST_P(Kombinationsbild3D, NodeLoadsCarryTheirFactorsAndReactionsStandOnce) {
  Rechnen(GetParam().Datei, {Bildart_Lasten});
  ASSERT_EQ(nLaKo, 1);
  Bild_LaFa = nLaFa + 1;
  Seite();
  std::vector<std::string> Werte;
  for (const std::string &t : dc.Texte())
    if (!t.empty() && std::isdigit(static_cast<unsigned char>(t[0])) && t.find(' ') == std::string::npos &&
        t.find('.') != std::string::npos)
      Werte.push_back(t);
  std::sort(Werte.begin(), Werte.end());
  EXPECT_EQ(Werte, GetParam().Werte) << ::testing::PrintToString(dc.Texte());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Kombinationsbild3D,
    ::testing::Values(Kombination3D{"bild_fachwerk_lako.txt",
                                    {"10.9", "15.0", "15.0", "23.1", "33.4", "4.50", "4.50", "67.5"}},
                      Kombination3D{"bild_rahmen3d_lako.txt", {"21.0", "21.0", "84.0"}}));

}  // namespace
