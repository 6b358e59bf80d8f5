// Support reactions in the loads picture: arrows with their values, the sum line and
// the case line against beam formulas, and the node forces of hidden members against
// the equilibrium of the node.
#include "pictures/Auflagerkraefte.h"

#include <algorithm>
#include <cmath>

#include "Bildlauf.h"
#include "analysis/Dynamikstand.h"

namespace {

class Reaktionen : public Bildlauf {
 protected:
  bool Text_da(const std::string &t) const {
    const auto T = dc.Texte();
    return std::find(T.begin(), T.end(), t) != T.end();
  }
  int Linien_in(Farbwert f) const {
    int n = 0;
    for (const auto *a : dc.der_Art(Aufrufart::Linie)) n += a->Zeichenstift.Farbe == f;
    return n;
  }
};

// Simply supported beam, L = 6 m, q = 10 kN/m: each support carries qL/2 = 30 kN, the
// sum of the vertical reactions is qL = 60 kN, no horizontal one.
TEST_F(Reaktionen, SimplySupportedBeamShowsHalfTheLoadAtEachSupportAndTheSum) {
  Rechnen("bild_einfeld.txt", {Bildart_Lasten});
  Seite();
  EXPECT_EQ(Anzahl_Text("30.0"), 2) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("SuV =60.0,  SuH =0.0 kN")) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("Lasten für LaFa Q"));
  EXPECT_GT(Linien_in(Farbe_Braun), 0);
  // The case line takes the title's place above the cell, outside the cell's clip.
  int Fallzeilen = 0;
  for (const auto *a : dc.der_Art(Aufrufart::Text)) {
    if (a->Text != "Lasten für LaFa Q") continue;
    ++Fallzeilen;
    EXPECT_TRUE(!a->Ausschnitt_an || a->Punkte[0].y <= a->Ausschnitt.oben);
  }
  EXPECT_EQ(Fallzeilen, 1);
}

// An inclined support: one arrow of the resultant sqrt(H² + V²) in place of V, H and M.
TEST_F(Reaktionen, InclinedSupportShowsOneResultantArrow) {
  Rechnen("bild_einfeld.txt", {Bildart_Lasten});
  LagerWert[2] = 30;
  ErgLager1[2][1] = 3;
  ErgLager2[2][1] = 4;
  Seite();
  EXPECT_TRUE(Text_da("5.00")) << ::testing::PrintToString(dc.Texte());
  EXPECT_FALSE(Text_da("4.00"));
  EXPECT_FALSE(Text_da("3.00"));
  EXPECT_EQ(Anzahl_Text("30.0"), 1);
  // The sums take both components: 30 + 4 vertical, 3 horizontal.
  EXPECT_TRUE(Text_da("SuV =34.0,  SuH =3.0 kN")) << ::testing::PrintToString(dc.Texte());
}

TEST_F(Reaktionen, EigenfrequencyJobDrawsNoSupportArrows) {
  Rechnen("bild_einfeld.txt", {Bildart_Lasten});
  job_Berechnung = Job_Eigenfrequenzen;
  Seite();
  // No reaction step, and still the case line as the picture's caption.
  EXPECT_EQ(Anzahl_Text("30.0"), 0) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("Lasten für LaFa Q")) << ::testing::PrintToString(dc.Texte());
  Spektrum_Ersatzlasten = 1;
  Seite();
  EXPECT_EQ(Anzahl_Text("30.0"), 0) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("Lasten für Eigenform 1")) << ::testing::PrintToString(dc.Texte());
  Spektrum_Ersatzlasten = 0;
}

// Two spans of 4 m under g = 10 kN/m, span 1 shown: member 2 bears on the middle node
// with its end shear 5/8 qL = 25 kN and the support moment qL²/8 = 20 kNm, drawn green.
TEST_F(Reaktionen, HiddenMemberForcesAtTheDisplayedNode) {
  Rechnen("liste_zweifeld.txt", {Bildart_Lasten});
  Bereich_neu = 0;
  Stabauswahl_aktiv = 1;
  Stabauswahl_Modus = 1;
  Stabauswahl = "1";
  const double Fenster[6] = {-1, 9, -1, 1, 0, 0};  // the view window holds the whole beam
  std::copy(Fenster, Fenster + 6, Ausschnitt);
  Seite();
  ASSERT_EQ(StabGeaendert[2], 0);
  EXPECT_TRUE(Text_da("25.0")) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("20.0")) << ::testing::PrintToString(dc.Texte());
  EXPECT_GT(Linien_in(Farbe_Gruen), 0);
  // The node's equilibrium: the hidden member's force (from its start values, on a
  // horizontal member -Q) is minus the rest acting on node 2, that is the support
  // reaction 5/4 qL = 50 less the shown member's end shear 5/8 qL.
  const double V_verdeckt = -ErgQLi[2][1];
  EXPECT_NEAR(std::fabs(V_verdeckt), 25, 1e-3);  // shear deformation shifts the last digits
  EXPECT_NEAR(std::fabs(ErgLager2[2][1]), 50, 1e-3);
  EXPECT_NEAR(std::fabs(V_verdeckt), std::fabs(ErgLager2[2][1]) - std::fabs(ErgQRe[1][1]), 1e-9);
  EXPECT_TRUE(Text_da("50.0"));
}

// Hidden members that balance (all their forces below 0.001) draw no arrow.
TEST_F(Reaktionen, BalancedHiddenMembersDrawNothing) {
  Rechnen("liste_zweifeld.txt", {Bildart_Lasten});
  Bereich_neu = 0;
  Stabauswahl_aktiv = 1;
  Stabauswahl_Modus = 1;
  Stabauswahl = "1";
  const double Fenster[6] = {-1, 9, -1, 1, 0, 0};  // the view window holds the whole beam
  std::copy(Fenster, Fenster + 6, Ausschnitt);
  for (double **E : {ErgNLi, ErgQLi, ErgMLi, ErgNRe, ErgQRe, ErgMRe}) E[2][1] = 0.0005;
  Seite();
  EXPECT_EQ(Linien_in(Farbe_Gruen), 0);
}

}  // namespace

namespace {

// 3D frame of tests/data: the column carries the node load KZ -10 at the beam's end, so
// the support reaction in z is +10 and the sum line shows its opposite; no sum reads
// "-0.0". The spatial arrows show the load and the reactions.
TEST_F(Reaktionen, SpatialFrameWritesItsSumsWithTheOppositeSign) {
  Rechnen("rechnen_rahmen3d.txt", {Bildart_Lasten});
  EXPECT_NEAR(ErgLager3[1][1], 10, 1e-9);
  Seite();
  EXPECT_TRUE(Text_da("SuX=  0.0, SuY=  0.0 SuZ=-10.0")) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("Lasten für LaFa P"));
  // The load (10 kN at 4 m) and the reactions: 10 kN up and its moment 40 kNm.
  EXPECT_EQ(Anzahl_Text("10.0"), 2) << ::testing::PrintToString(dc.Texte());
  EXPECT_EQ(Anzahl_Text("40.0"), 1);
}

// The loads picture of a grillage combination names the combination with heading 3 and
// sums its reactions: KV 20 on two nodes and 1.5 kN/m on four members of 2.5 m carry
// 40 + 15 = 55 kN, times 1.5 in the combination.
TEST_F(Reaktionen, GrillageCombinationIsNamedAsACombination) {
  Rechnen("bild_rost_lako.txt", {Bildart_Lasten});
  ASSERT_EQ(nLaKo, 1);
  Bild_LaFa = nLaFa + 1;
  Seite();
  EXPECT_TRUE(Text_da("Lasten für LaKo " + LaFaName[nLaFa + 1])) << ::testing::PrintToString(dc.Texte());
  EXPECT_TRUE(Text_da("SuV =82.5 kN")) << ::testing::PrintToString(dc.Texte());
}

}  // namespace
