// Result-list driver and the shared printers: option header in German and English line by
// line, error list, refusals, print switches, notes and the influence-line unit load.
#include "listen/Ergebnisliste.h"

#include <cstdio>
#include <sstream>

#include "Ergebnistest.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Systemrechnung.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Dateien.h"
#include "model/Lastcodes.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "results/Aufpunkte.h"

namespace {

const std::string Tilde(74, '~');

// Everything a printer writes, as lines.
template <class F>
std::vector<std::string> Zeilen_von(F &&Drucken) {
  FILE *f = std::tmpfile();
  Drucken(f);
  std::rewind(f);
  std::string Text;
  for (int c; (c = std::fgetc(f)) != EOF;) Text += static_cast<char>(c);
  std::fclose(f);
  std::vector<std::string> z;
  std::istringstream s(Text);
  for (std::string l; std::getline(s, l);) z.push_back(l);
  return z;
}

struct Kopffall {
  const char *Name;
  int Typ;  // 1 plane frame, 2 grillage, 3 spatial truss, 4 spatial frame
  int Job, Englisch;
  void (*Einstellen)();
  std::vector<std::string> Zeilen;
};

void keine() {}
void Schub_und_Divisor() {
  mit_Schubverformung = 1;
  Optionen_Liste2 = "1..3";
  N_Verformung_unterdrueckt = 1;
  Optionen_Liste1 = "2";
  iSteifigkeitsModus = 2;
  SteifigkeitsDivisor = 1.1;
}
void Rost_dritter_Ordnung() {
  bTHIII = 1;
  Opt2Text = "1:1.35 2:1.5";
  iZugversteifung = 1;
  torsionsweich = 1;
  mit_Stabausfall = 1;
  iSteifigkeitsModus = 1;
  FaktorGIt[2] = 0.5;
}
void Fachwerk_Knicken() {
  Opt2Text = "1:2";
  bAbtriebskraefte = 1;
  mit_Stabausfall = 1;
  N_Verformung_unterdrueckt = 1;
}
void Raum_Faktoren() {
  iSteifigkeitsModus = 1;
  FaktorWeitere[1] = 0.8;
  FaktorEIz[3] = 2;
}

const Kopffall Kopffaelle[] = {
    {"plane_frame_german",
     1,
     Job_ThI,
     0,
     keine,
     {Tilde, "Rechnung nach Th. I. Ordnung, mit folgenden Optionen:",
      "   Es wird mit den vollen Steifigkeiten gerechnet", "   Rechnung ohne Q-Verformung mit N-Verformung",
      Tilde, ""}},
    {"plane_frame_english",
     1,
     Job_ThI,
     1,
     keine,
     {Tilde, "Calculation according Th. 1st Order, with following Options:",
      "   It\u2019s calculated with the full stiffness",
      "   Calcul. without Q-Deformation with N-Deformation", Tilde, ""}},
    {"shear_on_axial_off_divisor",
     1,
     Job_ThI,
     0,
     Schub_und_Divisor,
     {Tilde, "Rechnung nach Th. I. Ordnung, mit folgenden Optionen:",
      "   Steifigkeitsminderung bei allen Stäben mit Gamma-M = 1.10",
      "   Rechnung mit  Q-Verformung der Stäbe: 1..3",
      "   Rechnung ohne N-Verformung, Ausnahme: Stab-Nrn.: 2", Tilde, ""}},
    {"shear_on_axial_off_divisor_english",
     1,
     Job_ThI,
     1,
     Schub_und_Divisor,
     {Tilde, "Calculation according Th. 1st Order, with following Options:",
      "   Stiffness reduction of all Beams with Gamma-M = 1.10",
      "   Calcul. with  Q-Deformation for Beam-Nr.: 1..3",
      "   Calcul. without N-Deformation, Exceptions: Beam-Nr.: 2", Tilde, ""}},
    {"grillage_third_order",
     2,
     Job_ThII,
     0,
     Rost_dritter_Ordnung,
     {Tilde, "Rechnung nach Th.III.Ordng. mit iterativer Anpassung der Geometrie",
      "Für die Lastfall-Kombination:", "   (LF:Gamma ...): 1:1.35 2:1.5",
      "Mit folgenden Optionen:", "   generelle Vernachlässigung der Zugversteifung",
      "   Bei folgenden Stäben erfolgen Steifigkeitsänderungen (Faktoren f)",
      "   Stab   f(GA'z)    f(EIy)     f(GIt)  ", "     2    1.000      1.000      0.500 ",
      "   Rechnung ohne Q-Verformung", "   Rechnung mit  torsionsweichen Stäben",
      "Rechnung mit Stabausfall (Stäbe s.o.) für die LaFa-Kombination:", "   (LF:Gamma ...)   1:1.35 2:1.5",
      Tilde, ""}},
    {"truss_buckling_english",
     3,
     Job_Knicken,
     1,
     Fachwerk_Knicken,
     {Tilde, "Berechnung der Verzweigungslast für die Lastfall-Kombination:", "   (LF:Gamma ...): 1:2",
      "mit folgenden Optionen:", "   Berücksichtigung der Abtriebskräfte (aus N)",
      "   Vernachlässigung der Stabkrümmungen ", "   generelle Berücksichtigung der Zugversteifung",
      "   It\u2019s calculated with the full stiffness", "   Calcul. without N-Deformation",
      "Calculation with failure of ALL Z/D-Beams (s.o.) for the LC-Combination:", "   (LC:Gamma ...)   1:2",
      Tilde, ""}},
    {"spatial_frame_factors",
     4,
     Job_ThII_Lastfaelle,
     0,
     Raum_Faktoren,
     {Tilde, "Näherungsrechnung nach Th.II.Ordng., dabei werden die N_II_Kräfte nach",
      "Th.I.Ordng. aus der folgenden LF-Kombination ermittelt:", "(LF:Gamma ...) ",
      "Weitere Optionen:", "   generelle Berücksichtigung der Zugversteifung",
      "   Bei folgenden Stäben erfolgen Steifigkeitsänderungen (Faktoren f)",
      "   Stab   f(EA)      f(GA'y)    f(GA'z)    f(EIy)     f(EIz)     f(GIt) ",
      "     1    1.000      0.800      1.000      1.000      1.000      1.000",
      "     3    1.000      1.000      1.000      1.000      2.000      1.000",
      "   Rechnung ohne Q-Verformung mit N-Verformung", Tilde, ""}},
    {"influence_line_with_failure",
     1,
     Job_Einflusslinien,
     0,
     [] { mit_Stabausfall = 1; },
     {Tilde, "Berechnung der Einfluss-Linie nach Th.I.O. mit folgenden Optionen:",
      "   Es wird mit den vollen Steifigkeiten gerechnet", "   Rechnung ohne Q-Verformung mit N-Verformung",
      "Bei Einflußlinien kann kein Stabausfall berücksichtigt werden!", "   (LF:Gamma ...)   ", Tilde, ""}},
};

class Listentest : public Ergebnistest {
 protected:
  void SetUp() override {
    Ergebnistest::SetUp();
    Para_zuruecksetzen();
    Analyseeinstellungen_zuruecksetzen();
    Stabwerk({"1 0 0", "2 4 0", "3 8 0", "4 12 0"}, {"1..3 1 2"});
    Faelle(2, 0);
  }
  void TearDown() override {
    Para_zuruecksetzen();
    Analyseeinstellungen_zuruecksetzen();
    Datei_schliessen(&fileErg);
    Ergebnistest::TearDown();
  }
  static void Typ(int t) {
    Strukturtyp_zuruecksetzen();
    (t == 1 ? isORVO : t == 2 ? isROST : t == 3 ? isFAWE : isRAHM) = 1;
  }
};

class Optionskopf : public Listentest, public ::testing::WithParamInterface<Kopffall> {};

}  // namespace

TEST_P(Optionskopf, WritesItsLinesInOrder) {
  const Kopffall &k = GetParam();
  Typ(k.Typ);
  job_Berechnung = k.Job;
  englisch = k.Englisch;
  k.Einstellen();
  EXPECT_EQ(Zeilen_von(Optionskopf_drucken), k.Zeilen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Optionskopf, ::testing::ValuesIn(Kopffaelle),
                         [](const auto &i) { return std::string(i.param.Name); });

TEST_F(Listentest, TextsFromTheInputAreNoFormats) {
  job_Berechnung = Job_ThII;
  Opt2Text = "1:%s%n%x";
  const auto z = Zeilen_von(Optionskopf_drucken);
  ASSERT_GE(z.size(), 4u);
  EXPECT_EQ(z[3], "   (LF:Gamma ...): 1:%s%n%x");
}

TEST_F(Listentest, DriverWritesTheErrorListThenTheHeader) {
  job_Berechnung = Job_ThI;
  Ergebnisse_vorhanden = 2;
  ListeMeldung = {"??: KNOT 9", "Lasten prüfen"};
  ListeHinweis = {"Es werden 1 statt 3 Eigenformen berechnet"};
  iAusgabeTHII = 2;
  const auto z = Zeilen_von([](FILE *f) {
    fileErg = f;
    EXPECT_EQ(Ergebnisliste_drucken(), 1);
    fileErg = nullptr;
  });
  ListeHinweis.clear();
  ASSERT_GE(z.size(), 10u);
  EXPECT_EQ(z[0], std::string(74, '='));
  EXPECT_EQ(z[1], "Fehlerliste:");
  EXPECT_EQ(z[2], "??: KNOT 9");
  EXPECT_EQ(z[3], "Lasten prüfen");
  EXPECT_EQ(z[4], std::string(74, '='));
  // The notice stands under its own heading, not among the faults.
  EXPECT_EQ(z[5], std::string(74, '-'));
  EXPECT_EQ(z[6], "Hinweise:");
  EXPECT_EQ(z[7], "Es werden 1 statt 3 Eigenformen berechnet");
  EXPECT_EQ(z[8], std::string(74, '-'));
  EXPECT_EQ(z[9], Tilde);
  EXPECT_EQ(z[10], "Rechnung nach Th. I. Ordnung, mit folgenden Optionen:");
  EXPECT_EQ(iAusgabeTHII, 1);
  EXPECT_EQ(nPunktSpalten, 2);
}

TEST_F(Listentest, DriverRefusesWithoutResultsOrFile) {
  job_Berechnung = Job_ThII;
  iAusgabeTHII = 2;
  const auto z = Zeilen_von([](FILE *f) {
    fileErg = f;
    EXPECT_EQ(Ergebnisliste_drucken(), 0);  // no results
    fileErg = nullptr;
  });
  EXPECT_TRUE(z.empty());
  Ergebnisse_vorhanden = 2;
  EXPECT_EQ(Ergebnisliste_drucken(), 0);  // no file
  EXPECT_TRUE(Meldung_enthaelt("Ergebnisdatei ist nicht geöffnet"));
  ListeMeldung.clear();
  const auto z2 = Zeilen_von([](FILE *f) {
    fileErg = f;
    EXPECT_EQ(Ergebnisliste_drucken(), 1);
    fileErg = nullptr;
  });
  EXPECT_EQ(z2.front(), Tilde);  // no error list when there are no messages
  EXPECT_EQ(iAusgabeTHII, 2);    // job 2 keeps the user's choice
}

TEST_F(Listentest, StabilityNoteOnlyForRealCompressionOutsideGrillages) {
  job_Berechnung = Job_ThI;
  EXPECT_TRUE(Zeilen_von([](FILE *f) { Stabilitaetshinweis_drucken(f, 1, -0.005); }).empty());
  EXPECT_TRUE(Zeilen_von([](FILE *f) { Stabilitaetshinweis_drucken(f, 0, -50); }).empty());
  EXPECT_EQ(
      Zeilen_von([](FILE *f) { Stabilitaetshinweis_drucken(f, 1, -12.34); }),
      std::vector<std::string>{"Stabilitätsnachweise für N < 0 sind individuell zu führen!  min-N =  -12.3"});
  Typ(2);
  EXPECT_TRUE(Zeilen_von([](FILE *f) { Stabilitaetshinweis_drucken(f, 1, -50); }).empty());
}

TEST_F(Listentest, MemberSwitchesFromTheListOrTheDefaults) {
  Protokoll_SchnittLaFa = Protokoll_SchnittLaKo = 0;
  Stabschalter_lesen();
  EXPECT_EQ(StabDruck[2], 139);
  EXPECT_EQ(Protokoll_SchnittLaFa, 1);
  EXPECT_EQ(Protokoll_SchnittLaKo, 1);
  nMaMi = 1;
  Stabschalter_lesen();
  EXPECT_EQ(StabDruck[3], 136);
  ListeDruck = {"  5", "", "0x10", "7", "9"};  // more lines than members
  Stabschalter_lesen();
  EXPECT_EQ(StabDruck[1], 5);
  EXPECT_EQ(StabDruck[2], 0);
  EXPECT_EQ(StabDruck[3], 16);
}

TEST_F(Listentest, InfluenceLineUnitLoad) {
  iEliGroesse = 2;
  iEliOrt = 2;
  EliXL = 0.25;
  Einflusslast_ansetzen();
  EXPECT_EQ(nLast, 1);
  EXPECT_EQ(LastTyp[1], Lasttyp_Punktzwang_M);
  EXPECT_EQ(LastFall[1], 1);
  EXPECT_EQ(LastOrt[1], 2);
  EXPECT_DOUBLE_EQ(LastWert1[1], 1.0);
  EXPECT_DOUBLE_EQ(LastWert3[1], 1.0);
  iEliGroesse = 10;  // node v: no position
  iEliOrt = 3;
  Einflusslast_ansetzen();
  EXPECT_EQ(LastTyp[1], Lasttyp_Knotenlast2);
  EXPECT_DOUBLE_EQ(LastWert3[1], 0.0);
}

TEST_F(Listentest, BucklingLengthNoteHasFifteenLines) {
  const auto z = Zeilen_von(Knicklaengen_Hinweis_drucken);
  ASSERT_EQ(z.size(), 16u);  // line 9 ends with an empty line
  EXPECT_EQ(z.front(), "Hinweis: Die Knicklänge sk ist (nur) eine  rechnerische Vergleichsgröße.");
  EXPECT_EQ(z[9], "");
  EXPECT_EQ(z.back(), "    2->  Geht N gegen 0, so geht sk gegen Unendlich!");
}
