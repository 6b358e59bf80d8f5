// Blocks MASS, SPEK, DRUS, DRUV and STRU, and members taken out by the text NULL.
#include <cmath>

#include "Modelltest.h"
#include "model/Blockparser.h"
#include "model/Lagertabelle.h"
#include "model/Material.h"
#include "model/Strukturtyp.h"

namespace {

// The block parsers take no arguments. They work on the current line and the shared Tok_ buffers,
// so both must be filled before a parser is called.
void Zeile_setzen(const std::string &Text) {
  Eingabezeile_aktuell = Text;
  Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
}

// Nodes 1..6 on a line 4 m apart, members 1..5 between them.
class Zusatzblock : public Modelltest {
 protected:
  // Both lists must be filled before the build. In the member line the node numbers step along
  // with the member, so member m runs from node m to m + 1. A failed ASSERT leaves this helper but
  // not the calling test.
  void Kette(const std::vector<std::string> &Knoten = {"1 0 0", "2 4 0", "3 8 0", "4 12 0", "5 16 0",
                                                       "6 20 0"}) {
    Block(ListeKNOT, Platz_KNOT, Knoten);
    Block(ListeSTAB, Platz_STAB, {"1..5 1 2"});
    std::string Bericht;
    int Fehler = 0;
    Knoten_Staebe_aufbauen(Bericht, Fehler);
    ASSERT_EQ(Fehler, 0) << Bericht;
    ASSERT_EQ(nStab, 5);
  }
  // Passes on the parser's result: 1 for an accepted line, 0 for a faulty one.
  static int lesen(int (*Parser)(), const std::string &Text) {
    Zeile_setzen(Text);
    return Parser();
  }
};

}  // namespace

TEST_F(Zusatzblock, NodeMassesOfThePlaneFrameAccumulate) {
  Kette();
  EXPECT_EQ(lesen(MASS_lesen, "KH 2.0 3"), 1);
  EXPECT_EQ(lesen(MASS_lesen, "KH 2.0 3"), 1);
  // Masses add up over the lines: 2.0 + 2.0. Reading a line twice therefore doubles its mass.
  EXPECT_DOUBLE_EQ(MasseKnotX[3], 4.0);
  EXPECT_EQ(lesen(MASS_lesen, "KT 1.5 1..2"), 1);
  EXPECT_DOUBLE_EQ(MasseKnotX[2], 1.5);
  // KT enters the same mass in X and Y for the nodes of its range, while KR goes into the Z array.
  EXPECT_DOUBLE_EQ(MasseKnotY[2], 1.5);
  EXPECT_EQ(lesen(MASS_lesen, "KR 0.5 4"), 1);
  EXPECT_DOUBLE_EQ(MasseKnotZ[4], 0.5);
  EXPECT_EQ(lesen(MASS_lesen, "ST 0.2 5"), 1);
  EXPECT_DOUBLE_EQ(MasseStabX[5], 0.2);
  EXPECT_DOUBLE_EQ(MasseStabZ[5], 0.2);
  EXPECT_DOUBLE_EQ(MasseStabY[5], 0.0);
}

TEST_F(Zusatzblock, SelfWeightMassIsLumpedOntoTheEndNodes) {
  Kette();
  // Section and material are set by hand for member 5 alone. Member 4 stays without a section,
  // which the last check relies on.
  StabQuer[5] = 1;
  QuerWerte[1][1] = 0.01;  // m²
  StabMaterial[5] = 1;
  Materialsatz Stahl;
  ASSERT_EQ(Material_holen(1, Stahl), 1);
  EXPECT_EQ(lesen(MASS_lesen, "KWT 1.0 5"), 1);
  // Weight divided by 9.81 gives mass, and half of the 4 m length goes to either end, here nodes 5
  // and 6.
  const double m = 4.0 / 2.0 * 0.01 * Stahl.Gewicht / 9.81;  // half of the member's mass per node
  for (int k : {5, 6}) {
    EXPECT_NEAR(MasseKnotX[k], m, 1e-12) << k;
    EXPECT_NEAR(MasseKnotY[k], m, 1e-12) << k;
  }
  EXPECT_DOUBLE_EQ(MasseKnotX[4], 0.0);
  EXPECT_EQ(lesen(MASS_lesen, "SW 2.0 5"), 1);  // self weight per length on the member
  // SW stores mass per length, so the member length does not enter; the 2.0 is the factor from the
  // line.
  EXPECT_NEAR(MasseStabX[5], 2.0 * 0.01 * Stahl.Gewicht / 9.81, 1e-12);
  EXPECT_EQ(lesen(MASS_lesen, "SW 1.0 4"), 0);  // member 4 has no section
}

TEST_F(Zusatzblock, MassCodesAndIndicesOutsideTheTypeAreFaulty) {
  Kette();
  // This line has no node number. Further down, node 7 and member 6 lie just beyond the chain's 6
  // nodes and 5 members.
  EXPECT_EQ(lesen(MASS_lesen, "KH 2.0"), 0);
  EXPECT_EQ(lesen(MASS_lesen, "K 2 1.5"), 0);
  EXPECT_EQ(lesen(MASS_lesen, "KH 1.0 2 7"), 0);
  EXPECT_DOUBLE_EQ(MasseKnotX[2], 1.0);  // added before the fault, it stays
  EXPECT_EQ(lesen(MASS_lesen, "SX 1.0 6"), 0);
  // The type flags are switched by hand, one at a time, because the accepted codes depend on them.
  // SX is refused here although member 1 exists.
  isORVO = 0;
  isFAWE = 1;
  EXPECT_EQ(lesen(MASS_lesen, "SX 1.0 1"), 0);
  EXPECT_EQ(lesen(MASS_lesen, "KZ 1.0 1"), 1);
  EXPECT_DOUBLE_EQ(MasseKnotZ[1], 1.0);
  isFAWE = 0;
  isROST = 1;
  EXPECT_EQ(lesen(MASS_lesen, "KV 3.0 2"), 1);
  // On this type KV lands in the Z array.
  EXPECT_DOUBLE_EQ(MasseKnotZ[2], 3.0);
}

TEST_F(Zusatzblock, SpectrumValuesByRangeOrByRow) {
  Kette();  // 6 nodes: indices up to 36
  EXPECT_EQ(lesen(SPEK_lesen, "1..4 0.5"), 1);
  for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(SpektrumWerte[i], 0.5);
  // Slot 0 keeps the highest index set so far. Writing 3 and 4 again leaves it at 4.
  EXPECT_DOUBLE_EQ(SpektrumWerte[0], 4);
  // With a single index the values fill consecutive places from there on, here 3 and 4.
  EXPECT_EQ(lesen(SPEK_lesen, "3 0.1 0.2"), 1);
  EXPECT_DOUBLE_EQ(SpektrumWerte[3], 0.1);
  EXPECT_DOUBLE_EQ(SpektrumWerte[4], 0.2);
  EXPECT_DOUBLE_EQ(SpektrumWerte[0], 4);
  // The third number is the step: places 2, 6 and 10 are set and those between stay 0.
  EXPECT_EQ(lesen(SPEK_lesen, "2..10..4 0.7"), 1);
  EXPECT_DOUBLE_EQ(SpektrumWerte[6], 0.7);
  EXPECT_DOUBLE_EQ(SpektrumWerte[10], 0.7);
  EXPECT_DOUBLE_EQ(SpektrumWerte[7], 0.0);
  // The row from 35 would end at 37 and the range passes 36, the highest index. The others have a
  // falling range, index 0, a fractional index or no value.
  for (const char *Text : {"35 1 2 3", "30..37 1", "5..2 1", "0 1", "0.5 1.2", "3"})
    EXPECT_EQ(lesen(SPEK_lesen, Text), 0) << Text;
}

TEST_F(Zusatzblock, CountLinesSetListAndInfluencePoints) {
  Kette();
  EXPECT_EQ(lesen(DRUS_lesen, "21 1..3 S"), 1);
  EXPECT_EQ(StabAufpunkte[1], 21);
  EXPECT_EQ(StabAufpunkte[3], 21);
  // S changes the count for the member results and leaves the one for influence lines alone; V
  // does the reverse. Without a letter both are set.
  EXPECT_EQ(StabAufpunkteEL[1], 0);
  EXPECT_EQ(StabAufpunkte[4], 11);
  EXPECT_EQ(lesen(DRUS_lesen, "15 4 V"), 1);
  EXPECT_EQ(StabAufpunkte[4], 11);
  EXPECT_EQ(StabAufpunkteEL[4], 15);
  EXPECT_EQ(lesen(DRUS_lesen, "1 4 9"), 1);  // members beyond the table are passed over
  // A count of 1 is raised to 2.
  EXPECT_EQ(StabAufpunkte[4], 2);
  EXPECT_EQ(StabAufpunkteEL[4], 2);
  EXPECT_EQ(lesen(DRUS_lesen, "7"), 0);
}

TEST_F(Zusatzblock, DesignSectionsHalfWidthsAndExtraPoints) {
  Kette();
  // Starting from 0 shows that an R line lifts a missing count to 2, while member 1 keeps its 11.
  StabAufpunkte[2] = 0;
  EXPECT_EQ(lesen(DRUS_lesen, "R 0.5 0.3 1..2"), 1);
  EXPECT_DOUBLE_EQ(DrusWertLi[1], 0.5);
  EXPECT_DOUBLE_EQ(DrusWertRe[2], 0.3);
  EXPECT_EQ(StabAufpunkte[1], 11);
  EXPECT_EQ(StabAufpunkte[2], 2);
  EXPECT_EQ(lesen(DRUS_lesen, "R 0.4 3"), 1);
  EXPECT_DOUBLE_EQ(DrusWertLi[3], 0.4);
  // With one width given, it counts for the left side and the right side becomes 0.
  EXPECT_DOUBLE_EQ(DrusWertRe[3], 0.0);
  EXPECT_EQ(lesen(DRUS_lesen, "A -0.2 0.1 4"), 1);
  // The sign is dropped, so -0.2 is stored as 0.2.
  EXPECT_DOUBLE_EQ(HalbeLagerBreiteLi[4], 0.2);
  EXPECT_DOUBLE_EQ(HalbeLagerBreiteRe[4], 0.1);
  // The code word may be in small letters, and -5 still marks member 5.
  EXPECT_EQ(lesen(DRUS_lesen, "z -5 0.5 1.0"), 1);
  EXPECT_EQ(StabDRUS[5], 1);
  EXPECT_EQ(lesen(DRUS_lesen, "R 0.5"), 0);
}

TEST_F(Zusatzblock, SupportWidthsNeedASupportNode) {
  Kette();
  nLager = 1;
  ASSERT_EQ(Lager_anlegen(), 1);
  // Column 2 holds the support's node. Node 5 thus has a support and node 4 has none, which is why
  // the LAG line for node 4 is refused.
  LagerTab[1][1] = 3;
  LagerTab[1][2] = 5;
  EXPECT_EQ(lesen(DRUS_lesen, "LAG 0.3 2 0 5"), 1);
  EXPECT_DOUBLE_EQ(LagerBreite[5], 0.3);
  EXPECT_EQ(LagerBreiteArt[5], 2);
  // Half of the width 0.3 goes to either side of the node, to the members that meet there.
  EXPECT_DOUBLE_EQ(HalbeLagerBreiteLi[5], 0.15);  // member 5 starts at node 5
  EXPECT_DOUBLE_EQ(HalbeLagerBreiteRe[4], 0.15);  // member 4 ends there
  EXPECT_EQ(lesen(DRUS_lesen, "LAG 0.3 2 0 4"), 0);
  EXPECT_EQ(lesen(DRUS_lesen, "LAG 0.3 2 5"), 0);
}

TEST_F(Zusatzblock, InfluenceLineDivisionAndListWords) {
  Kette();
  EXPECT_EQ(lesen(DRUV_lesen, "11 2"), 1);
  EXPECT_EQ(StabAufpunkteEL[2], 11);
  EXPECT_EQ(StabAufpunkte[2], 11);
  EXPECT_EQ(lesen(DRUV_lesen, "0 3"), 1);
  // A count of 0 is stored as -1, which keeps it distinct from an untouched 0.
  EXPECT_EQ(StabAufpunkteEL[3], -1);
  EXPECT_EQ(lesen(DRUV_lesen, "1 4"), 1);
  EXPECT_EQ(StabAufpunkteEL[4], 2);
  // Cleared so that the R line below has to raise the count to 2 itself.
  StabAufpunkteEL[1] = 0;
  EXPECT_EQ(lesen(DRUV_lesen, "R -0.5 -0.2 1"), 1);
  EXPECT_DOUBLE_EQ(DrusWertLi[1], 0.5);
  EXPECT_DOUBLE_EQ(DrusWertRe[1], 0.2);
  EXPECT_EQ(StabAufpunkteEL[1], 2);
  EXPECT_EQ(lesen(DRUV_lesen, "A 3 5"), 1);  // no A form here: a count line of the value of A
  EXPECT_EQ(StabAufpunkteEL[5], -1);
  EXPECT_EQ(lesen(DRUV_lesen, "LF"), 1);
  // The list words set single bits, so the tests mask them. Without member numbers LF applies to
  // the whole chain; MA sets its bit for members 2 and 3 alone.
  for (int m = 1; m <= 5; ++m) EXPECT_EQ(StabDruckV[m] & 1, 1);
  EXPECT_EQ(lesen(DRUV_lesen, "MA 2..3"), 1);
  EXPECT_EQ(StabDruckV[2] & 4, 4);
  EXPECT_EQ(StabDruckV[1] & 4, 0);
}

TEST_F(Zusatzblock, StructureCopiesNodesAndMembers) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 4 0", "3 8 0"});
  Block(ListeSTAB, Platz_STAB, {"1..2 1 2"});
  // Nodes 1 to 3 are copied to numbers 10 higher and moved by (5, 0), then members 1 to 2 also 10
  // higher. Node 3 at x = 8 becomes node 13 at x = 13, and member 2 becomes member 12, which ends
  // there.
  Block(ListeSTRU, Platz_STRU, {"1 3 10 5 0 1 2 10"});
  std::string Bericht;
  int Fehler = 0;
  EXPECT_EQ(Knoten_Staebe_aufbauen(Bericht, Fehler), 1);
  ASSERT_EQ(Fehler, 0) << Bericht;
  // The count follows the highest number, 13, although six nodes are defined.
  ASSERT_EQ(nKnot, 13);
  ASSERT_EQ(nStab, 12);
  EXPECT_TRUE(Punkt_ist(11, 5, 0));
  EXPECT_TRUE(Punkt_ist(13, 13, 0));
  EXPECT_EQ(KnotDefiniert[12], 1);
  EXPECT_EQ(StabKnotLi[11], 11);
  EXPECT_EQ(StabKnotRe[12], 13);
}

TEST_F(Zusatzblock, SpatialStructureCopyTakesTheAxisReference) {
  Raumtyp();
  // Nodes 3 and 4 and member 2 are there to give the copy places in the tables, since the parser
  // is called directly after the build.
  Block(ListeKNOT, Platz_KNOT, {"1 0 0 0", "2 0 0 3", "3 0 0 0", "4 0 0 0"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2 SK 1", "2 1 2"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  // The start position is fixed by hand before the copy: node 2 at (0, 0, 3), moved by (0, 4, 1),
  // gives node 4 at (0, 4, 4).
  xKnot[2] = yKnot[2] = 0.0;
  zKnot[2] = 3.0;
  EXPECT_EQ(lesen(STRU_lesen, "1 2 2 0 4 1 1 1 1"), 1);
  EXPECT_TRUE(Punkt_ist(4, 0, 4, 4));
  EXPECT_EQ(StabKnotLi[2], 3);
  EXPECT_EQ(StabKnotRe[2], 4);
  // The copied member takes over the reference 1 that SK gave member 1.
  EXPECT_EQ(StabWinkelBezug[2], 1);
  EXPECT_EQ(lesen(STRU_lesen, "1 2 2 0 4 1 1 1"), 0);  // dz is missing
}

TEST_F(Zusatzblock, StructureCopyBeyondTheTablesIsFaulty) {
  Kette();
  // The tables are already built for 6 nodes and 5 members, and this direct call does not extend
  // them. Node 2 plus 5 gives 7, and in the next line member 5 plus 1 gives 6.
  EXPECT_EQ(lesen(STRU_lesen, "1 2 5 0 1 1 1 9"), 0);  // node 7 does not exist
  EXPECT_EQ(lesen(STRU_lesen, "1 1 1 0 1 4 5 1"), 0);  // member 6 does not exist
  // The number offset for the members is missing.
  EXPECT_EQ(lesen(STRU_lesen, "1 1 1 0 1 1 1"), 0);
}

TEST_F(Zusatzblock, NullMembersLeaveTheModelWhateverIsPrinted) {
  Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2..3 4 0"});
  Block(ListeSTAB, Platz_STAB, {"1 1 2", "NULL-2 2 3"});
  std::string Bericht;
  int Fehler = 0;
  Knoten_Staebe_aufbauen(Bericht, Fehler);
  ASSERT_EQ(Fehler, 0) << Bericht;
  // Both end nodes at 0 mark the member as taken out, while member 1 keeps its ends.
  EXPECT_EQ(StabKnotLi[2], 0);
  EXPECT_EQ(StabKnotRe[2], 0);
  EXPECT_EQ(StabKnotRe[1], 2);
}
