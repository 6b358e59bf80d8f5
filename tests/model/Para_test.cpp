// PARA job settings: reading each line kind and writing the block.
#include "model/Para.h"

#include <algorithm>
#include <functional>
#include <map>

#include "Eingabetest.h"
#include "model/Blocklisten.h"

namespace {

// Every numeric setting by name, to set and check it in tables.
const std::map<std::string, std::function<double &()>> &Zahlen() {
  // Built once, on the first call. The entries hand out references to the live settings, so
  // assigning through f() changes the setting itself.
  static const std::map<std::string, std::function<double &()>> m = {
      {"SteifigkeitsDivisor", []() -> double & { return SteifigkeitsDivisor; }},
      {"EliXL", []() -> double & { return EliXL; }},
      {"ZeitBeginn", []() -> double & { return ZeitBeginn; }},
      {"ZeitEnde", []() -> double & { return ZeitEnde; }},
      {"ZeitSchritt", []() -> double & { return ZeitSchritt; }},
      {"ModeWert4", []() -> double & { return ModeWert4; }},
  };
  return m;
}

// The integer counterpart of Zahlen, with pointers to the live settings. A setting that stands in
// neither table is neither preset to 9 nor compared, so a new one must be entered here or there
// before the line tests notice a stray change to it.
const std::map<std::string, int *> &Ganzzahlen() {
  static const std::map<std::string, int *> m = {
      {"job_Berechnung", &job_Berechnung},
      {"ThII_Methode", &ThII_Methode},
      {"iAusgabeTHII", &iAusgabeTHII},
      {"nIter_Vorgabe", &nIter_Vorgabe},
      {"iZugversteifung", &iZugversteifung},
      {"bTHIII", &bTHIII},
      {"nLaststufen", &nLaststufen},
      {"Vorkruemmung_moeglich", &Vorkruemmung_moeglich},
      {"Schriftgroesse", &Schriftgroesse},
      {"bStabFaktoren", &bStabFaktoren},
      {"iSteifigkeitsModus", &iSteifigkeitsModus},
      {"mit_Stabausfall", &mit_Stabausfall},
      {"N_Verformung_unterdrueckt", &N_Verformung_unterdrueckt},
      {"mit_Schubverformung", &mit_Schubverformung},
      {"torsionsweich", &torsionsweich},
      {"iEliOrt", &iEliOrt},
      {"iEliGroesse", &iEliGroesse},
      {"iZeitKnoten", &iZeitKnoten},
  };
  return m;
}

// Looks among the integers first and widens the value to double, so both kinds compare alike. A
// name in neither table makes at() throw.
double Wert(const std::string &Name) {
  if (auto i = Ganzzahlen().find(Name); i != Ganzzahlen().end()) return *i->second;
  return Zahlen().at(Name)();
}

// Every setting at 9 (option lists switched on), so a line shows what it changes.
void Alle_auf_9() {
  // No case below expects 9. A line that failed to set one of its values would therefore leave a 9
  // behind and be noticed.
  for (auto &[n, p] : Ganzzahlen()) *p = 9;
  for (auto &[n, f] : Zahlen()) f() = 9.0;
}

// One input line with the settings it must change, by their names in the two tables.
struct Parafall {
  const char *Zeile;
  std::vector<std::pair<std::string, double>> erwartet;  // the rest stays at 9
};

class Parablock : public Eingabetest {};

// Runs once for each Parafall; the plain Parablock tests set up their own values.
class PARA_Zeile : public Eingabetest, public ::testing::WithParamInterface<Parafall> {};

TEST_P(PARA_Zeile, SetsItsSettingsAndNoOthers) {
  Alle_auf_9();
  PARA_lesen(GetParam().Zeile);
  std::map<std::string, double> soll;
  for (auto &[n, p] : Ganzzahlen()) soll[n] = 9;
  for (auto &[n, f] : Zahlen()) soll[n] = 9;
  // The expectation starts with 9 everywhere and only the listed names are replaced. at() throws
  // on a misspelt name instead of quietly adding an entry that nothing checks.
  for (const auto &[n, w] : GetParam().erwartet) soll.at(n) = w;
  for (const auto &[n, w] : soll) EXPECT_DOUBLE_EQ(Wert(n), w) << GetParam().Zeile << ": " << n;
}

// The key word counts as token 1 and a comma only separates, so in the first job0 line token 6 is
// the 2 before the comma and token 8 is the 25. bTHIII drops from 9 to 0 there although token 7 is
// 1. Fractions are cut for integers: 5.9 gives 5. Unknown words, the PARA line, comments and empty
// lines must leave every 9 in place.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, PARA_Zeile,
    ::testing::Values(
        // Token 7 (third order as written) is not read back.
        Parafall{"    job0 2 1 3 7 2, 1 25 1",
                 {{"job_Berechnung", 2},
                  {"ThII_Methode", 1},
                  {"iAusgabeTHII", 3},
                  {"nIter_Vorgabe", 7},
                  {"iZugversteifung", 2},
                  {"bTHIII", 0},
                  {"nLaststufen", 25},
                  {"Vorkruemmung_moeglich", 1}}},
        Parafall{"    blatt 2", {{"Schriftgroesse", 2}}},
        Parafall{"    opt1 1 2 1.250000 1, 0 1 1",
                 {{"bStabFaktoren", 1},
                  {"iSteifigkeitsModus", 2},
                  {"SteifigkeitsDivisor", 1.25},
                  {"mit_Stabausfall", 1},
                  {"N_Verformung_unterdrueckt", 0},
                  {"mit_Schubverformung", 1},
                  {"torsionsweich", 1}}},
        Parafall{"    eli1 4 7 0.250000", {{"iEliOrt", 4}, {"iEliGroesse", 7}, {"EliXL", 0.25}}},
        Parafall{"    MODE 0.500000 20.000000 0.005000 0.020000 12",
                 {{"ZeitBeginn", 0.5},
                  {"ZeitEnde", 20},
                  {"ZeitSchritt", 0.005},
                  {"ModeWert4", 0.02},
                  {"iZeitKnoten", 12}}},
        Parafall{
            "    mode 1 2 3 4 5.9  // lower case, comment",
            {{"ZeitBeginn", 1}, {"ZeitEnde", 2}, {"ZeitSchritt", 3}, {"ModeWert4", 4}, {"iZeitKnoten", 5}}},
        // Missing values read as 0.
        Parafall{"    job0 3",
                 {{"job_Berechnung", 3},
                  {"ThII_Methode", 0},
                  {"iAusgabeTHII", 0},
                  {"nIter_Vorgabe", 0},
                  {"iZugversteifung", 0},
                  {"bTHIII", 0},
                  {"nLaststufen", 0},
                  {"Vorkruemmung_moeglich", 0}}},
        Parafall{"    eli1", {{"iEliOrt", 0}, {"iEliGroesse", 0}, {"EliXL", 0}}},
        // A value no int holds does not reach the setting.
        Parafall{"    blatt 1e20", {{"Schriftgroesse", 0}}}, Parafall{"    unbekannt 1 2 3", {}},
        Parafall{"PARA", {}}, Parafall{"    // PARA wird vom Programm hinzugefügt", {}}, Parafall{"", {}}));

TEST_F(Parablock, OptionTextsAreReadUpperCaseWithALeadingBlank) {
  // The lists of opt3 and opt4 are taken only while their switches are on, so both are set before
  // reading.
  N_Verformung_unterdrueckt = mit_Schubverformung = 1;
  PARA_lesen("    opt2  1:1.35 2:1.5 ");
  PARA_lesen("    opt3  3 5..7 ");
  PARA_lesen("    opt4  alle ");
  PARA_lesen("    opt5  2..4 ");
  // Of the two blanks after the key word one stays in the text, and the blank at the end goes. The
  // written form adds both again, so repeated saving does not lengthen the text.
  EXPECT_EQ(Opt2Text, " 1:1.35 2:1.5");
  EXPECT_EQ(Optionen_Liste1, " 3 5..7");
  EXPECT_EQ(Optionen_Liste2, " ALLE");
  EXPECT_EQ(Optionen_Liste3, " 2..4");
  // An option line without values empties its text: no list of an earlier input stays.
  PARA_lesen("    opt5  ");
  PARA_lesen("    opt2 ");
  EXPECT_EQ(Optionen_Liste3, "");
  EXPECT_EQ(Opt2Text, "");
}

TEST_F(Parablock, MemberListsGoWithTheirSwitches) {
  // N_Verformung_unterdrueckt governs Optionen_Liste1 (opt3) and mit_Schubverformung governs
  // Optionen_Liste2 (opt4).
  N_Verformung_unterdrueckt = mit_Schubverformung = 1;
  Optionen_Liste1 = " 1";
  Optionen_Liste2 = " 2";
  PARA_lesen("PARA");  // the keyword line changes nothing
  EXPECT_EQ(Optionen_Liste1, " 1");
  // The values after the comma are 0 1 0: the first switch goes off and empties its list at once,
  // the second stays on and keeps " 2".
  PARA_lesen("    opt1 0 0 1.1 0, 0 1 0");
  EXPECT_EQ(Optionen_Liste1, "");
  EXPECT_EQ(Optionen_Liste2, " 2");
  // With the switch off the opt3 line is ignored, so an opt1 line has to come before the lists it
  // permits.
  PARA_lesen("    opt3  3 ");
  EXPECT_EQ(Optionen_Liste1, "");
  // Now the switches are the other way round: opt3 is taken, opt4 is not.
  PARA_lesen("    opt1 0 0 1.1 0, 1 0 0");
  PARA_lesen("    opt3  3 ");
  PARA_lesen("    opt4  4 ");
  EXPECT_EQ(Optionen_Liste1, " 3");
  EXPECT_EQ(Optionen_Liste2, "");
}

TEST_F(Parablock, BlockIsWrittenInItsFixedFormat) {
  job_Berechnung = Job_ThII;
  ThII_Methode = 1;
  iAusgabeTHII = 3;
  nIter_Vorgabe = 7;
  iZugversteifung = 2;
  bTHIII = 1;
  nLaststufen = 25;
  Vorkruemmung_moeglich = 1;
  Schriftgroesse = 2;
  bStabFaktoren = 1;
  iSteifigkeitsModus = 2;
  SteifigkeitsDivisor = 1.25;
  mit_Stabausfall = 1;
  N_Verformung_unterdrueckt = 1;
  mit_Schubverformung = 0;
  torsionsweich = 1;
  Opt2Text = " 1:1.35 2:1.5";
  Optionen_Liste1 = " 3";
  // A line break inside a text would split the option line in two and the second half would be
  // lost on reading; it is written as a blank.
  Optionen_Liste3 = "zwei\nZeilen";
  iEliOrt = 4;
  iEliGroesse = 7;
  EliXL = 0.25;
  ZeitBeginn = 0.5;
  ZeitEnde = 20;
  ZeitSchritt = 0.005;
  ModeWert4 = -0.02;
  iZeitKnoten = 12;
  Zeilenliste l;
  PARA_schreiben(l);
  // Numbers with few decimals are filled up to six, 1.25 to 1.250000. The text lines are written
  // even when empty, as opt4 is here. bTHIII appears as the 1 after the comma in job0.
  EXPECT_EQ(l, (Zeilenliste{"PARA", "    // PARA wird vom Programm hinzugefügt", "    job0 2 1 3 7 2, 1 25 1",
                            "    blatt 2", "    opt1 1 2 1.250000 1, 1 0 1", "    opt2  1:1.35 2:1.5 ",
                            "    opt3  3 ", "    opt4  ", "    opt5 zwei Zeilen ", "    eli1 4 7 0.250000",
                            "    MODE 0.500000 20.000000 0.005000 -0.020000 12"}));
}

// A value typed with more than six decimals is saved with its digits: the saved file
// computes as the one read (0.000566428 s as 0.000566 changed the reactions).
TEST_F(Parablock, SavedValuesKeepTheDigitsTyped) {
  // Six decimals would turn 1.0000004 into 1.000000 and 1e-09 into zero. The 0.1 needs no more
  // than six and keeps the fixed form, 0.100000.
  const char *Zeilen[] = {"    opt1 0 2 1.0000004 0, 0 0 0", "    eli1 1 2 0.3333333333",
                          "    MODE 0.000566428 1e-09 123456.12345678 0.1 3"};
  for (const char *z : Zeilen) PARA_lesen(z);
  // Copied before the reset below, which overwrites the settings themselves.
  const double Werte[] = {SteifigkeitsDivisor, EliXL, ZeitBeginn, ZeitEnde, ZeitSchritt, ModeWert4};
  EXPECT_EQ(ZeitBeginn, 0.000566428);
  Zeilenliste l;
  PARA_schreiben(l);
  EXPECT_NE(std::find(l.begin(), l.end(), "    MODE 0.000566428 1e-09 123456.12345678 0.100000 3"), l.end());
  // Without the reset the old values would still be in place and the comparison would pass even if
  // nothing were read.
  Para_zuruecksetzen();
  for (const auto &z : l) PARA_lesen(z);
  const double zurueck[] = {SteifigkeitsDivisor, EliXL, ZeitBeginn, ZeitEnde, ZeitSchritt, ModeWert4};
  // Compared exactly, without a tolerance: the written digits must give back the same double.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(zurueck[i], Werte[i]) << i;
}

TEST_F(Parablock, WrittenBlockReadsBack) {
  job_Berechnung = Job_Einflusslinien;
  nIter_Vorgabe = 11;
  SteifigkeitsDivisor = 2.5;
  mit_Stabausfall = 1;
  // Must be on for the list in the next line to survive the round trip: opt1 is written ahead of
  // opt3, so the switch is back before its list is read.
  N_Verformung_unterdrueckt = 1;
  Optionen_Liste1 = " 1..3";
  Opt2Text = " 1:1.0";
  iEliOrt = 3;
  EliXL = 0.75;
  ZeitEnde = 12.5;
  Zeilenliste l;
  PARA_schreiben(l);
  Para_zuruecksetzen();
  // The whole block goes through the reader, including the PARA line and the comment line, which
  // change nothing.
  for (const auto &z : l) PARA_lesen(z);
  EXPECT_EQ(job_Berechnung, Job_Einflusslinien);
  EXPECT_EQ(nIter_Vorgabe, 11);
  EXPECT_DOUBLE_EQ(SteifigkeitsDivisor, 2.5);
  EXPECT_EQ(mit_Stabausfall, 1);  // the value before the comma
  EXPECT_EQ(N_Verformung_unterdrueckt, 1);
  EXPECT_EQ(Optionen_Liste1, " 1..3");
  EXPECT_EQ(Opt2Text, " 1:1.0");
  EXPECT_EQ(iEliOrt, 3);
  EXPECT_DOUBLE_EQ(EliXL, 0.75);
  EXPECT_DOUBLE_EQ(ZeitEnde, 12.5);
}

}  // namespace
