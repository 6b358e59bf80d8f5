// Protocol dialog without a window: restrictions when it opens, switch matching, member
// words by numbers and by section, and what OK and Cancel leave in the settings.
#include "Ergebnistest.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Strukturtyp.h"

namespace {

// Works on a dialog state without a window: Protokoll_laden fills it from the settings, the tests
// change switches and texts as a user would, and the other functions match, check, apply or drop
// it. The frame has 24 members, with two cases and one combination, which is numbered 3.
class Protokolltest : public Ergebnistest {
 protected:
  void SetUp() override {
    Ergebnistest::SetUp();
    Stabwerk({"1 0 0", "2..25 1 0"}, {"1..24 1 2"});
    Faelle(2, 1, {"Eigengew", "Verkehr", "Komb1"});
  }
  // Compares the whole word, not single bits, so a member with one extra bit is left out.
  static std::vector<int> Staebe_mit(int Wort) {
    std::vector<int> m;
    for (int i = 1; i <= nStab; ++i)
      if (StabDruck[i] == Wort) m.push_back(i);
    return m;
  }
};

}  // namespace

TEST_F(Protokolltest, BoxesMakeTheMemberWordAndReplaceIt) {
  // A bit outside the expected word is preset; if the new word were merged into the old one, no
  // member would match below.
  for (int m = 1; m <= nStab; ++m) StabDruck[m] = 1 << 20;
  Protokoll_Zustand z;
  Protokoll_laden(z);
  // Loading may leave switches on from the settings, and these would add their bits to the word,
  // so they are cleared before the wanted ones are set.
  Protokoll_Schalter_loeschen(z);
  for (int id : {1009, 1017, 1026, 1024, 1039}) z[id].an = 1;
  z.Minimalausgabe = 1;
  z.alleStaebe = 1;
  Protokoll_Staebe_bestaetigen(z);
  // bits 1, 5, 10, 13, 14, 15
  const int Wort = 1 + 16 + 512 + 4096 + 8192 + 16384;
  EXPECT_EQ(Staebe_mit(Wort).size(), 24u);
}

TEST_F(Protokolltest, NumbersAndRangesChooseTheirMembersOnly) {
  for (int m = 1; m <= nStab; ++m) StabDruck[m] = 8;
  Protokoll_Zustand z;
  Protokoll_laden(z);
  Protokoll_Schalter_loeschen(z);
  z[1009].an = 1;
  // Typing in the member field moves the choice from all members to the text; without it the
  // numbers would not decide.
  Protokoll_Stabtext_getippt(z);
  // The third part has a step: 10..20..2 gives 10, 12, 14, 16, 18, 20. With 1 and 3 to 7 that
  // makes 12 members; 99 lies beyond the 24 and is passed over.
  z.Feld[1013].Text = "1 3..7 10..20..2 99";
  Protokoll_Staebe_bestaetigen(z);
  EXPECT_EQ(Staebe_mit(1), (std::vector<int>{1, 3, 4, 5, 6, 7, 10, 12, 14, 16, 18, 20}));
  EXPECT_EQ(Staebe_mit(8).size(), 12u);  // the others keep their word
}

// Unlike a choice by numbers, a choice by section sets the word of the members not chosen to 0.
// The name is found regardless of upper or lower case. Members 3, 6 up to 24 have section 1, which
// leaves 16 at zero.
TEST_F(Protokolltest, SectionNameChoosesItsMembersAndClearsTheOthers) {
  QuerName.assign(4, "");
  QuerName[1] = "HEB200";
  QuerName[2] = "RQ30";
  for (int m = 1; m <= nStab; ++m) StabQuer[m] = m % 3 == 0 ? 1 : 2;
  Protokoll_Zustand z;
  Protokoll_laden(z);
  Protokoll_Schalter_loeschen(z);
  z[1012].an = 1;
  z.alleStaebe = 0;
  z.Feld[1013].Text = "quer heb200";
  Protokoll_Staebe_bestaetigen(z);
  EXPECT_EQ(Staebe_mit(8), (std::vector<int>{3, 6, 9, 12, 15, 18, 21, 24}));
  EXPECT_EQ(Staebe_mit(0).size(), 16u);
}

TEST_F(Protokolltest, OkWritesBackAndAnEmptySelectionSwitchesItsBoxesOff) {
  Protokoll_Zustand z;
  Protokoll_laden(z);
  for (int id : {1009, 1010, 1025, 1029, 1021, 1022}) z[id].an = 1;
  // Matching must come before the texts are edited: it puts "alle" into an empty field whose box
  // is on, and would undo the emptying below.
  Protokoll_Schalter_abgleichen(z);
  z.Feld[1003].Text = "   1 2";
  z.Feld[1014].Text = "";  // emptied by the user
  z.Feld[1016].Text = "";
  z[1024].an = 1;
  z.Minimalausgabe = 1;
  z.Grenzwert = 25;
  // Node choice 0 means all nodes, so the text "3 4" in field 1015 is dropped and "alle" is
  // stored.
  z.Knotenwahl = 0;
  z.Feld[1015].Text = "3 4";
  Feldfehler f;
  ASSERT_TRUE(Protokoll_pruefen(z, f)) << f.Text;
  Protokoll_uebernehmen(z);
  EXPECT_EQ(AuswahlText1, "1 2");
  EXPECT_EQ(Protokoll_SchnittLaFa, 1);
  EXPECT_EQ(Protokoll_SchnittLaKo, 0);
  EXPECT_EQ(Protokoll_StabVerf, 0);
  EXPECT_FALSE(Bit_testen(4, Protokoll_Ergebnisse));  // 1029 went with AuswahlText3
  EXPECT_TRUE(Bit_testen(1, Protokoll_Ergebnisse));
  EXPECT_EQ(Knotenauswahl_Protokoll, "alle");
  EXPECT_EQ(Dlt_Ausgabe, 3);
  EXPECT_DOUBLE_EQ(Dlt_Grenzwert, 25);
  EXPECT_EQ(Protokoll_bestaetigt, 1);
  ASSERT_EQ(ListeDruck.size(), static_cast<size_t>(nStab));
  EXPECT_EQ(ListeDruck[0], std::to_string(StabDruck[1]));
}

TEST_F(Protokolltest, LimitOutsideItsRangeIsRefused) {
  Protokoll_Zustand z;
  Protokoll_laden(z);
  z.Grenzwert = -1;
  Feldfehler f;
  EXPECT_FALSE(Protokoll_pruefen(z, f));
  EXPECT_EQ(f.Feld, 1040);
  // The limit is made valid again so that the reported field can be put down to the overlong text
  // alone.
  z.Grenzwert = 5;
  z.Feld[1003].Text = std::string(133, '1');
  EXPECT_FALSE(Protokoll_pruefen(z, f));
  EXPECT_EQ(f.Feld, 1003);
}

// A selection range the lists cannot read is refused in the dialog and, should one be
// in force, listed beside the result list's faults instead of leaving its rows out.
TEST_F(Protokolltest, SelectionsWithARefusedRangeAreReported) {
  // Knotenwahl and alleStaebe decide whether fields 1015 and 1013 are read at all, so the same
  // text can be refused in one row and pass in another.
  struct Fall {
    int Feld;
    bool Knotenwahl, alleStaebe;
    const char *Text;
    bool abgelehnt;
  };
  const Fall Faelle[] = {
      {1003, false, true, "1 1..2000000000", true},
      {1137, false, true, "5..1..2", true},
      {1015, true, true, "1..1e10", true},
      {1013, false, false, "2 1..2000000000", true},
      {1015, false, true, "1..1e10", false},  // node choice "all": the text is not read
      {1013, false, false, "QUER 1..2000000000", false},
      {1003, false, true, "1..2000000 alle", false},
  };
  for (const Fall &c : Faelle) {
    Protokoll_Zustand z;
    Protokoll_laden(z);
    z.Knotenwahl = c.Knotenwahl;
    z.alleStaebe = c.alleStaebe;
    z.Feld[c.Feld].Text = c.Text;
    Feldfehler f;
    EXPECT_EQ(Protokoll_pruefen(z, f), !c.abgelehnt) << c.Text;
    if (c.abgelehnt) {
      EXPECT_EQ(f.Feld, c.Feld);
      EXPECT_EQ(f.Text.rfind("Bereich nicht zulässig: ", 0), 0u) << f.Text;
    }
  }
  // Checking the dialog state has not touched the settings, so the refused texts above leave no
  // fault here.
  EXPECT_TRUE(Auswahltexte_Fehler().empty());
  AuswahlText4 = "2 1..2000000000";
  Protokoll_Knotenwahl = 1;
  Knotenauswahl_Protokoll = "1..1e10";
  // Two entries, not three: the first two literals join into one string. A fault names the list
  // and its whole text, then the range that was refused.
  const std::vector<std::string> soll = {
      "Ergebnisliste ??: Verformungen, Lastfallkombinationen: 2 1..2000000000  ->  Bereich nicht zulässig: "
      "1..2000000000",
      "Ergebnisliste ??: Knoten: 1..1e10  ->  Bereich nicht zulässig: 1..1e10"};
  EXPECT_EQ(Auswahltexte_Fehler(), soll);
}

TEST_F(Protokolltest, CancelKeepsTheSettingsButNotTheAppliedMembers) {
  for (int m = 1; m <= nStab; ++m) StabDruck[m] = 8;
  Protokoll_Zustand z;
  Protokoll_laden(z);
  Protokoll_Schalter_loeschen(z);
  z[1009].an = 1;
  z.Feld[1003].Text = "2";
  // This button writes the member words at once, outside OK and Cancel, so the cancel that follows
  // cannot take them back: member 5 goes from 8 to 1.
  Protokoll_Staebe_bestaetigen(z);  // button 1000
  Protokoll_abbrechen(z);
  EXPECT_EQ(z.OK, 0);
  EXPECT_EQ(AuswahlText1, "alle");
  EXPECT_EQ(Protokoll_SchnittExtrem, 1);
  EXPECT_EQ(Protokoll_bestaetigt, 0);
  EXPECT_EQ(StabDruck[5], 1);
}

// A text field follows its box: with 1009 off, field 1003 is emptied and locked, while 1022 on
// opens 1137 and fills it with "alle". 1017 does not stay on without 1009, and 1024 off locks the
// Dlt fields and 1039.
TEST_F(Protokolltest, SwitchMatchingClearsDesignAndFollowsTheEdits) {
  Protokoll_Zustand z;
  Protokoll_laden(z);
  z[1009].an = 0;
  z[1017].an = 1;
  z[1022].an = 1;
  z.Feld[1137].Text = "";
  z[1024].an = 0;
  Protokoll_Schalter_abgleichen(z);
  EXPECT_EQ(z.an(1017), 0);
  EXPECT_FALSE(z.Feld[1003].aktiv);
  EXPECT_EQ(z.Feld[1003].Text, "");
  EXPECT_TRUE(z.Feld[1137].aktiv);
  EXPECT_EQ(z.Feld[1137].Text, "alle");
  EXPECT_FALSE(z.Dlt_Felder_aktiv);
  EXPECT_FALSE(z[1039].aktiv);
}

// The two radios run in opposite senses: alleStaebe is 1 for all members, Knotenwahl is 0 for all
// nodes. Choosing all also empties the text that belongs to it.
TEST_F(Protokolltest, TypingChoosesTheRadios) {
  Protokoll_Zustand z;
  Protokoll_laden(z);
  Protokoll_Stabtext_getippt(z);
  EXPECT_EQ(z.alleStaebe, 0);
  Protokoll_Auswahltext_getippt(z);
  EXPECT_EQ(z.alleStaebe, 1);
  z.Feld[1013].Text = "4";
  Protokoll_alle_Staebe_gewaehlt(z);
  EXPECT_EQ(z.Feld[1013].Text, "");
  Protokoll_Knotentext_getippt(z);
  EXPECT_EQ(z.Knotenwahl, 1);
  Protokoll_alle_Knoten_gewaehlt(z);
  EXPECT_EQ(z.Knotenwahl, 0);
  EXPECT_EQ(z.Feld[1015].Text, "");
}

TEST_F(Protokolltest, OneCaseWithoutCombinationOrRulesRestrictsTheBoxes) {
  Faelle(1, 0, {"g"});
  // These settings are on before loading, to show that a box without a basis is both locked and
  // switched off, even if it was stored as on.
  Protokoll_SchnittLaKo = Protokoll_BemLaKo = Protokoll_StabVerfLaKo = 1;
  Protokoll_Ergebnisse = 63;
  Protokoll_Zustand z;
  Protokoll_laden(z);
  for (int id : {1010, 1018, 1022}) {
    EXPECT_FALSE(z[id].aktiv) << id;
    EXPECT_EQ(z.an(id), 0) << id;
  }
  EXPECT_FALSE(z[1026].aktiv);
  EXPECT_EQ(z.an(1026), 1);  // disabled only
  EXPECT_FALSE(z[1027].aktiv);
  EXPECT_FALSE(z[1023].aktiv);  // no LAGE
  EXPECT_EQ(z.an(1023), 0);
  EXPECT_TRUE(z[1024].aktiv);
}

TEST_F(Protokolltest, MaxMinBoxesNeedRulesAndSpatialFramesNoContinuousBeam) {
  Protokoll_SchnittMaMi = Protokoll_SchnittExtrem = 1;
  Protokoll_Zustand z;
  Protokoll_laden(z);  // two cases, one combination, no rules
  for (int id : {1011, 1012, 1019, 1020, 1028}) EXPECT_FALSE(z[id].aktiv) << id;
  EXPECT_EQ(z.an(1012), 0);

  ListeMAMI = {"SNGR", "G 1 2"};
  nMaMi = 2;
  Strukturtyp_zuruecksetzen();
  isRAHM = 1;
  // The second load takes 1012 from the setting again, so it comes back on; the first load had
  // switched it off in the state but left Protokoll_SchnittExtrem alone.
  Protokoll_laden(z);
  EXPECT_TRUE(z[1011].aktiv);
  EXPECT_TRUE(z[1012].aktiv);
  EXPECT_EQ(z.an(1012), 1);
  EXPECT_FALSE(z[1027].aktiv);  // no VERF
  EXPECT_FALSE(z[1024].aktiv);
}

TEST_F(Protokolltest, CaseListNamesCasesAndCombinations) {
  LaFaName[1] = "g      ";
  Protokoll_Zustand z;
  Protokoll_laden(z);
  EXPECT_EQ(z.Fallliste, (std::vector<std::string>{"Nr.", " 1:   LaFa  g", " 2:   LaFa  Verkehr",
                                                   "------------------------------", " 3:   LaKo  Komb1"}));
  bLFGP = 1;
  Protokoll_laden(z);
  // One heading and 26 lines: g, then p1 to p24 for the 24 members, then voll. The heading is
  // entry 0, so index and case number agree.
  ASSERT_EQ(z.Fallliste.size(), 27u);
  EXPECT_EQ(z.Fallliste[1], " 1:   g");
  EXPECT_EQ(z.Fallliste[2], " 2:   p1");
  EXPECT_EQ(z.Fallliste[26], "26:   voll");
}

TEST_F(Protokolltest, HintIsAWarningBox) {
  Protokoll_Hinweis_zeigen();
  ASSERT_EQ(dienste().Meldungen.size(), 1u);
  EXPECT_EQ(dienste().Meldungen[0].Art, Meldung_Warnung);
  EXPECT_EQ(dienste().Meldungen[0].Titel, "Hinweis");
  EXPECT_TRUE(Meldung_enthaelt("3.)  Bei Bedarf: mehrfache Wiederholung von 2.) \n"));
}
