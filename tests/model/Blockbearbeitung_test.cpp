// Editing one block: what the editor is opened with, the rebuild of just that block after
// OK or cancel, and the rebuild of the load cases alone.
#include "ablauf/Blockbearbeitung.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "Modelltest.h"
#include "drawing/Seitenmodus.h"
#include "model/Lastcodes.h"
#include "model/Lasten.h"
#include "model/Lastfalltabelle.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

class Blockbearbeitung : public Modelltest {
 protected:
  void SetUp() override {
    Modelltest::SetUp();
    Typ_setzen("ORVO");
  }
  void TearDown() override {
    Blockeditor_Dienst() = {};
    Modelltest::TearDown();
  }
  // The editor: records what it was opened with; with neue Zeilen it acts as OK.
  void Editor(std::function<void(Blockeditor_Auftrag &)> f = {}) {
    Blockeditor_Dienst() = [this, f](Blockeditor_Auftrag &a) {
      Geoeffnet.push_back(a);
      if (f) f(a);
    };
  }
  static std::function<void(Blockeditor_Auftrag &)> OK(Zeilenliste z) {
    return [z](Blockeditor_Auftrag &a) {
      a.Zeilen = z;
      Editor_OK = 1;
    };
  }
  // A 12 m beam on four nodes with supports, material, section and two load cases.
  static void Balken() {
    Block(ListeKNOT, Platz_KNOT, {"1 0 0", "2 4 0", "3 8 0", "4 12 0"});
    Block(ListeSTAB, Platz_STAB, {"1..3 1 2"});
    Block(ListeAUFL, Platz_AUFL, {"HV 1", "V 4"});
    Block(ListeSTAM, Platz_STAM, {"S-235"});
    Block(ListeQULI, Platz_QULI, {"QULI", "[cm]", "RQ1 RQ 30 50", "STAQ", "RQ1"});
    Block(ListeLAFA, Platz_LAFA, {"LAFA g", "GZ 2.5 1..3", "LAFA p", "KV 10 2", "LAKO gp", "1:1.35 2:1.5"});
    ASSERT_EQ(Modell_aufbauen(), 0) << (ListeMeldung.empty() ? "" : ListeMeldung.front());
  }
  std::vector<Blockeditor_Auftrag> Geoeffnet;
};

TEST_F(Blockbearbeitung, CancellingTheEmptyNodeEditorBuildsTheTwoSampleNodes) {
  Editor();
  ASSERT_EQ(Block_uebernehmen(Block_KNOT), 1);
  ASSERT_EQ(Geoeffnet.size(), 1u);
  EXPECT_EQ(Geoeffnet[0].Titel, "   Knotenkoordinaten");
  EXPECT_EQ(Geoeffnet[0].Stichwort, "KNOT");
  EXPECT_EQ(ListeKNOT, (Zeilenliste{"1   0.   0.", "2   5.   0."}));
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(Block_vorhanden[Platz_KNOT], 1);
  EXPECT_TRUE(Punkt_ist(1, 0, 0));
  EXPECT_TRUE(Punkt_ist(2, 5, 0));
}

TEST_F(Blockbearbeitung, SampleLinesFollowTheStructureTypeAndAreOfferedOnlyForEmptyBlocks) {
  struct Fall {
    const char *Typ;
    int Block;
    Zeilenliste Muster;
  };
  for (const Fall &f :
       {Fall{"RAHM", 1, {"1   0.   0.  0.", "2   5.   0.  0."}}, Fall{"ORVO", 12, {"LAFA  g", "GV  5.0  1"}},
        Fall{"FAWE", 12, {"LAFA  g", "KZ  5.0  2"}}, Fall{"ROST", 3, {"V   1"}},
        Fall{"ORVO", 13, {"LORD", "", "", "LFGP"}}, Fall{"ORVO", 6, {"", ""}}, Fall{"ORVO", 9, {"S-235"}}}) {
    Programmzustand_zuruecksetzen();
    Typ_setzen(f.Typ);
    Geoeffnet.clear();
    Editor();
    ASSERT_EQ(Eingabeliste_bearbeiten(f.Block), 1);
    ASSERT_EQ(Geoeffnet.size(), 1u);
    EXPECT_EQ(Geoeffnet[0].Zeilen, f.Muster) << f.Typ << " " << f.Block;
  }
  // A block with lines gets them, not the samples; the support samples come once per run.
  Programmzustand_zuruecksetzen();
  Typ_setzen("ORVO");
  Geoeffnet.clear();
  Editor();
  ListeMECH = {"MM 2"};
  Eingabeliste_bearbeiten(Block_MECH);
  Eingabeliste_bearbeiten(Block_AUFL);
  ListeAUFL.clear();
  Eingabeliste_bearbeiten(Block_AUFL);
  ASSERT_EQ(Geoeffnet.size(), 3u);
  EXPECT_EQ(Geoeffnet[0].Zeilen, Zeilenliste{"MM 2"});
  EXPECT_EQ(Geoeffnet[1].Zeilen, (Zeilenliste{"HV  1 ", "V   2 "}));
  EXPECT_EQ(Geoeffnet[2].Zeilen, (Zeilenliste{"", ""}));
}

TEST_F(Blockbearbeitung, FewerNodesWhileMembersExistWarnOnceWithBothCounts) {
  Balken();
  Editor(OK({"1 0 0", "2 4 0", "3 8 0"}));
  dienste().Meldungen.clear();
  Block_uebernehmen(Block_KNOT);
  int Warnungen = 0;
  for (const auto &m : dienste().Meldungen)
    if (m.Text.find("Anzahl der Knoten verringert") != std::string::npos) {
      ++Warnungen;
      EXPECT_NE(m.Text.find("alt:  nK = 4,  neu: nK = 3"), std::string::npos) << m.Text;
    }
  EXPECT_EQ(Warnungen, 1);
  EXPECT_EQ(nKnot, 3);
  EXPECT_DOUBLE_EQ(StabLaenge[2], 4.0);
  EXPECT_DOUBLE_EQ(StabLaenge[3], 0.0);  // its end node is gone
  // The next edit compares with the last node build: no second warning.
  Editor(OK({"1 0 0", "2 4 0", "3 8 0"}));
  dienste().Meldungen.clear();
  Block_uebernehmen(Block_KNOT);
  EXPECT_FALSE(Meldung_enthaelt("verringert"));
}

TEST_F(Blockbearbeitung, EditingTheHingesClearsReleasesAndKindsOfDeletedLines) {
  Balken();
  ListeMECH = {"MM 1", "Z 2"};
  Block_vorhanden[Platz_MECH] = 1;
  Modell_aufbauen();
  ASSERT_EQ(GelenkLi[1], 9);
  ASSERT_EQ(StabArt[2], 1);
  Editor(OK({"MR 3"}));
  Block_uebernehmen(Block_MECH);
  EXPECT_EQ(GelenkLi[1], 0);
  EXPECT_EQ(StabArt[2], 0);
  EXPECT_EQ(GelenkLi[3], 1);
  EXPECT_EQ(Block_vorhanden[Platz_MECH], 1);
}

TEST_F(Blockbearbeitung, EnvelopeRulesEditedTwiceCountAsInTheFullBuild) {
  Balken();
  ListeMAMI = {"G 1:1", "Q 2:1.5", "SNGR"};
  Modell_aufbauen();
  const int voll = nMaMi;
  ASSERT_EQ(voll, 3);
  Editor([](Blockeditor_Auftrag &) { Editor_OK = 1; });
  Block_uebernehmen(Block_MAMI);
  Block_uebernehmen(Block_MAMI);
  EXPECT_EQ(nMaMi, voll);
  // The editor of block MAMI offers the numbered cases, a rule line after the last load case.
  EXPECT_EQ(Geoeffnet.back().Block, Block_MAMI);
  EXPECT_EQ(ListeLaFaNamen, (Zeilenliste{" 1   G", " 2   P", "------------", " 3   GP"}));
}

TEST_F(Blockbearbeitung, ToolListWithoutVarnokHeadStartsEmpty) {
  Editor();
  ListeWerkzeug = {"POLY 1 2", "ENDE"};
  Eingabeliste_bearbeiten(Block_Werkzeug);
  EXPECT_EQ(Geoeffnet.at(0).Zeilen, (Zeilenliste{"", ""}));
  EXPECT_EQ(Seiten_Modus, 2);
  ListeWerkzeug = {"VARNOK Test", "ENDE"};
  Eingabeliste_bearbeiten(Block_Werkzeug);
  EXPECT_EQ(Geoeffnet.at(1).Zeilen, (Zeilenliste{"VARNOK Test", "ENDE"}));
}

// After another list tool has used the shared list, the module's editor shows its last data file.
TEST_F(Blockbearbeitung, ToolListComesBackFromTheModulesDataFile) {
  const auto Datei = std::filesystem::path(::testing::TempDir()) / "varnok_daten.dat";
  std::ofstream(Datei) << "  VARNOK Stuetze\r\n\nMATE B25\nENDE  \n";
  Varnok_Datei = Datei.string();
  Editor();
  ListeWerkzeug = {"POLY", "0 0", "3 0", "3 3"};  // the polygon tool's list
  Eingabeliste_bearbeiten(Block_Werkzeug);
  EXPECT_EQ(Geoeffnet.at(0).Zeilen, (Zeilenliste{"VARNOK Stuetze", "MATE B25", "ENDE"}));
  Varnok_Datei.clear();
  std::filesystem::remove(Datei);
}

TEST_F(Blockbearbeitung, DimensionLinesKeepTheTextFieldOnlyTheDeleteCommandRemovesIt) {
  ListeTEXT = {"Pos. 12", "Rahmen Achse B"};
  Textfeld_vorhanden = 2;
  Editor(OK({"1 2 0.5"}));
  Block_uebernehmen(Block_BEMA);
  EXPECT_EQ(ListeBEMA, Zeilenliste{"1 2 0.5"});
  EXPECT_EQ(ListeTEXT.size(), 2u);
  EXPECT_EQ(Textfeld_vorhanden, 2);
  Block_uebernehmen(-Block_BEMA);
  EXPECT_TRUE(ListeTEXT.empty());
  EXPECT_EQ(Textfeld_vorhanden, 0);
  EXPECT_EQ(ListeBEMA, Zeilenliste{"1 2 0.5"});
}

TEST_F(Blockbearbeitung, CancellingTheMassEditorKeepsTheMasses) {
  Balken();
  ListeMASS = {"KX 2 1..4", "SZ 0.5 1..3"};
  Modell_aufbauen();
  ASSERT_DOUBLE_EQ(MasseKnotX[3], 2.0);
  ASSERT_DOUBLE_EQ(MasseStabZ[2], 0.5);
  Editor();  // cancel
  Block_uebernehmen(Block_MASS);
  EXPECT_DOUBLE_EQ(MasseKnotX[3], 2.0);
  EXPECT_DOUBLE_EQ(MasseStabZ[2], 0.5);
  // OK with fewer lines: the masses of the deleted line vanish.
  Editor(OK({"KX 2 1..4"}));
  Block_uebernehmen(Block_MASS);
  EXPECT_DOUBLE_EQ(MasseKnotX[3], 2.0);
  EXPECT_DOUBLE_EQ(MasseStabZ[2], 0.0);
}

TEST_F(Blockbearbeitung, UntilTheFirstOkOnlyMissingNodesMembersAndMaterialsAreBuilt) {
  Balken();
  Editor();  // cancelled, Editor_OK stays 0
  ListeSTAB = {"1 1 2"};
  Block_uebernehmen(-Block_STAB);
  EXPECT_EQ(nStab, 3);  // present and not confirmed: left alone
  Editor_OK = 1;
  Block_uebernehmen(-Block_STAB);
  EXPECT_EQ(nStab, 1);
}

TEST_F(Blockbearbeitung, FaultyLinesStayInTheBlockMarkedAndClearItsFlag) {
  Balken();
  Editor(OK({"1 0 0", "2 4 0", "3 8 0", "4 12 0", "5 0 0 -9"}));
  Block_uebernehmen(Block_KNOT);
  ASSERT_EQ(ListeKNOT.size(), 5u);
  EXPECT_EQ(ListeKNOT[4].rfind("??: ", 0), 0u) << ListeKNOT[4];
  EXPECT_EQ(Block_vorhanden[Platz_KNOT], 0);
  EXPECT_TRUE(Meldung_enthaelt("fehlerhaft"));
}

// A faulty line added to the node block opens one box, the block's fault, and no word
// of fewer nodes: the user added one. Every form of fault alike.
TEST_F(Blockbearbeitung, OneFaultyAddedNodeLineOpensOneBoxWithItsFault) {
  for (const char *Zeile : {"5 7. 0. 9 9 9", "5 0 0 -9", "9999999 1 1", "?? 5 1 1"}) {
    Balken();
    Editor(OK({"1 0 0", "2 4 0", "3 8 0", "4 12 0", Zeile}));
    dienste().Meldungen.clear();
    Block_uebernehmen(Block_KNOT);
    EXPECT_FALSE(Meldung_enthaelt("verringert")) << Zeile;
    EXPECT_EQ(dienste().Meldungen.size(), 1u) << Zeile;
    EXPECT_TRUE(Meldung_enthaelt("fehlerhaft")) << Zeile;
  }
}

TEST_F(Blockbearbeitung, CodesOutsideTheBlocksAreRefused) {
  Editor();
  for (int c : {0, 21, -21, 24, -24, 99, -52}) EXPECT_EQ(Block_uebernehmen(c), 0) << c;
  EXPECT_TRUE(Geoeffnet.empty());
  for (int n : {11, 21, 24, 49}) EXPECT_EQ(Eingabeliste_bearbeiten(n), 0) << n;
}

TEST_F(Blockbearbeitung, LoadBlockEditedRebuildsCasesAndElements) {
  Balken();
  ASSERT_EQ(nLaFa, 2);
  Editor(OK({"LAFA g", "GZ 2.5 1..3", "LAFA p", "KV 10 2", "LAFA w", "KH 4 3", "LAKO gp", "1:1.35 2:1.5"}));
  Block_uebernehmen(Block_LAFA);
  EXPECT_EQ(nLaFa, 3);
  EXPECT_EQ(nLaKo, 1);
  EXPECT_EQ(LaFaName[3], "W");
  // Element table in hand at once: three member loads, two node loads.
  EXPECT_EQ(nLast, 5);
  double H = 0;
  for (int i = 1; i <= nLast; ++i)
    if (LastFall[i] == 3 && LastTyp[i] == Lasttyp_Knotenlast1) H += LastWert1[i];
  EXPECT_DOUBLE_EQ(H, 4.0);
}

TEST_F(Blockbearbeitung, LoadCasesAloneAreRebuiltFromTheLoadBlock) {
  EXPECT_EQ(LaFa_neu_interpretieren(), 0);  // no load block
  Balken();
  // The analysis may have changed the tables; the rebuild puts back what the block says.
  nLaFa = 7;
  nLast = 0;
  ASSERT_EQ(LaFa_neu_interpretieren(), 1);
  EXPECT_EQ(nLaFa, 2);
  EXPECT_EQ(nLaKo, 1);
  EXPECT_DOUBLE_EQ(LaKoFaktor[2][1], 1.5);
  EXPECT_EQ(nLast, 4);  // 3 member loads of case 1, 1 node load of case 2
  double q = 0, F = 0;
  for (int i = 1; i <= nLast; ++i) (LastFall[i] == 1 ? q : F) += LastWert1[i];
  EXPECT_DOUBLE_EQ(q, 3 * 2.5);
  EXPECT_DOUBLE_EQ(F, 10.0);
  EXPECT_EQ(Block_vorhanden[Platz_LORD], 0);
  EXPECT_TRUE(ListeLORD.empty());
}

}  // namespace
