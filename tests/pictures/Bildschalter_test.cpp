// Picture switches of the result sheet as the preparation sets them: first sheet,
// after a calculation, envelope, influence lines, buckling, and the picture count.
#include "Bildtest.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Ergebnisdatei.h"
#include "analysis/Systemrechnung.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildvorgaben.h"
#include "pictures/Ergebnisauswahl.h"

using Bildschalter = Bildtest;

namespace {
// Collects the kinds whose switch is on in ascending order, so the expected lists in these tests
// must also be sorted by kind. A switch outside 1 to 11 would go unnoticed.
std::vector<int> eingeschaltet() {
  std::vector<int> r;
  for (int k = 1; k <= 11; ++k)
    if (Bild_ein[k]) r.push_back(k);
  return r;
}
}  // namespace

// The preparation has to undo the stale settings made here: the M switch without results, case 2
// and the second-order job. The plan keeps the system picture apart in its own flag, so Bilder
// holds just the loads while Bildzahl counts 1 + 1 = 2.
TEST_F(Bildschalter, FirstSheetWithoutResultsShowsSystemAndLoads) {
  Rahmen();
  Lastfaelle(2);
  Bild_ein[Bildart_M] = 1;
  Bild_LaFa = 2;
  job_Berechnung = Job_ThII_Lastfaelle;
  Seite_vorbereiten();
  EXPECT_EQ(eingeschaltet(), (std::vector<int>{Bildart_System, Bildart_Lasten}));
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_EQ(Bild_LaFa, 1);
  EXPECT_EQ(job_Berechnung, Job_keiner);
  EXPECT_EQ(Bild_LaFa_Anzahl, 2);
  // The comparison is exact: the four trailing blanks belong to the expected string.
  EXPECT_EQ(LaFa_Liste, "1..2    ");
  EXPECT_EQ(Blattplan.System, 1);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_Lasten}));
  EXPECT_EQ(Blattplan.Bildzahl, 2);
  EXPECT_EQ(Zeichenlauf, 1);
  EXPECT_EQ(Bild_Lauf, 1);
  // Member lengths from the end nodes.
  EXPECT_EQ((std::vector<double>{StabLaenge[1], StabLaenge[2], StabLaenge[3]}),
            (std::vector<double>{4, 6, 4}));
  EXPECT_EQ(Wort_LaFa, "LaFa");
  englisch = 1;
  // The words follow the language at the next preparation, so it has to run again after the
  // switch. The English words keep the width of four characters, "LC" being padded with two
  // blanks.
  Seite_vorbereiten();
  EXPECT_EQ(Wort_LaFa, "LC  ");
  EXPECT_EQ(Wort_LaKo, "LC-C");
}

TEST_F(Bildschalter, NothingSwitchedOnGivesTheFrameAlone) {
  Rahmen();
  Lastfaelle(1);
  Bild_ein[Bildart_System] = Bild_ein[Bildart_Lasten] = 0;
  Bild_ein[Bildart_Stabilitaet] = 1;  // the stability diagram alone does not count
  Seite_vorbereiten();
  EXPECT_EQ(Blattplan.nur_Rahmen, 1);
  EXPECT_EQ(Zeichenlauf, 0);
  zeichnen(dc);
  // Drawing still works on a plan without pictures, although the preparation left Zeichenlauf at
  // 0.
  EXPECT_EQ(Linien().size(), 7u);  // frame and title strip
}

// The two inputs lie on either side of a limit on the member count. With 3 members the deflection
// joins the chosen M picture and the view returns to case 1; with 51 the system picture alone
// remains and case 3 stays selected.
TEST_F(Bildschalter, AfterACalculationTheDeflectionOrTheSystemAlone) {
  struct Fall {
    int Staebe;
    std::vector<int> Bilder;
  };
  for (const Fall &f : {Fall{3, {Bildart_System, Bildart_Lasten, Bildart_M, Bildart_Biegelinie}},
                        Fall{51, {Bildart_System}}}) {
    // The framework sets the fixture up once per test, so every further pass has to do it itself;
    // otherwise the 51-member chain would start with the switches left by the short one.
    SetUp();
    std::vector<std::array<double, 3>> p;
    std::vector<std::pair<int, int>> s;
    // A chain of n members needs n + 1 nodes, hence the loop from 0 to n inclusive: 3 members get
    // nodes at x = 0, 1, 2 and 3, and member i joins nodes i and i + 1.
    for (int k = 0; k <= f.Staebe; ++k) p.push_back({{double(k), 0, 0}});
    for (int i = 1; i <= f.Staebe; ++i) s.push_back({i, i + 1});
    Knoten(p);
    Staebe(s);
    Lastfaelle(4);
    Ergebnisse_vorhanden = 2;
    job_Berechnung = Job_ThI;
    maxWert1 = 10;
    Bild_Lauf = Zeichenlauf = 3;
    Bild_ein[Bildart_M] = 1;
    Bild_LaFa = 3;
    Grenzlinie = 1;
    // This request brings on the changes expected below; the preparation clears it, as the last
    // check of the first sheet shows.
    Bild_neu_rechnen = 1;
    Seite_vorbereiten();
    EXPECT_EQ(eingeschaltet(), f.Bilder) << f.Staebe;
    EXPECT_EQ(Bild_LaFa, f.Staebe > 50 ? 3 : 1) << f.Staebe;
    EXPECT_EQ(Grenzlinie, 0);
    EXPECT_EQ(Bild_neu_rechnen, 0);
    // The request is one-shot: the next sheet keeps what the user chooses.
    Bild_ein[Bildart_M] = 1;
    Seite_vorbereiten();
    EXPECT_EQ(Bild_ein[Bildart_M], 1);
  }
}

// The switches the job driver sets after a run: the new input's choice, the first run's
// main kinds, no N picture without normal force, the buckling pictures; a refused run
// only resets the view.
TEST_F(Bildschalter, DefaultsAfterTheRunSuitTheJob) {
  struct Fall {
    const char *Name;
    int gerechnet, Job, Knick, Lauf, neu;
    double maxN;
    int LaFa;
    // Kinds switched on before and after the call; nachher must be in ascending order, as
    // eingeschaltet() returns it.
    std::vector<int> vorher, nachher;
  };
  const int S = Bildart_System, L = Bildart_Lasten, N = Bildart_N, Q = Bildart_Q, M = Bildart_M,
            B = Bildart_Biegelinie, V = Bildart_Verdrehung, K = Bildart_Knotenkraefte,
            D = Bildart_Stabilitaet;
  // In both buckling rows the selected case moves from 2 to 3, the value given to nEigen; the
  // other rows keep 2. The refused row keeps its N picture although maxN is 0, so the rule on
  // missing normal force must not act without a calculation.
  const Fall Faelle[] = {
      {"new input, first run", 1, Job_ThI, 0, 1, 1, 10, 2, {Bildart_u, K}, {S, L, N, Q, M, B}},
      {"no normal force", 1, Job_ThI, 0, 2, 0, 0, 2, {S, N, M, V}, {S, M, V}},
      {"buckling by determinant", 1, Job_Knicken, 2, 2, 0, 10, 3, {S, L, N, M, K}, {S, L, D}},
      {"buckling by Mises", 1, Job_Knicken, 0, 2, 0, 10, 3, {S, N, M}, {S, M}},
      {"refused", 0, Job_ThI, 0, 0, 1, 0, 2, {N}, {N}},
  };
  for (const Fall &f : Faelle) {
    SetUp();
    Rahmen();
    Lastfaelle(2);
    job_Berechnung = f.Job;
    Knick_Verfahren = f.Knick;
    Rechenlauf_Nr = f.Lauf;
    Bilder_neu = f.neu;
    maxWert1 = f.maxN;
    nEigen = 3;
    Bild_LaFa = 2;
    Seiten_Modus = 1;
    Scroll_x = 5;
    // Clears what the set-up switched on, so that the result depends on the row's own list alone.
    std::fill(std::begin(Bild_ein), std::end(Bild_ein), 0);
    for (int k : f.vorher) Bild_ein[k] = 1;
    Bildvorgaben_nach_Rechnung(f.gerechnet);
    EXPECT_EQ(eingeschaltet(), f.nachher) << f.Name;
    EXPECT_EQ(Bild_LaFa, f.LaFa) << f.Name;
    // A refused run keeps the page mode and the new-input mark, yet the scroll position goes back
    // to 0 in either case.
    EXPECT_EQ(Seiten_Modus, f.gerechnet ? 0 : 1) << f.Name;
    EXPECT_EQ(Scroll_x, 0) << f.Name;
    EXPECT_EQ(Bilder_neu, f.gerechnet ? 0 : f.neu) << f.Name;
  }
  // The new input's choice is what the job driver restores after the run.
  SetUp();
  Rahmen();
  Lastfaelle(2);
  job_Berechnung = Job_ThI;
  Bilder_neu = 1;
  Rechenlauf_Nr = 1;
  Bildvorgaben_nach_Rechnung(1);
  EXPECT_EQ(LaFa_Liste, "1..2    ");
  for (int k = Bildart_System; k <= Bildart_Biegelinie; ++k) EXPECT_EQ(Bild_ein_Kopie[k], 1) << k;
  EXPECT_EQ(Bild_ein_Kopie[Bildart_Stabilitaet], 0);
}

TEST_F(Bildschalter, NoNormalForceThenNoNormalForcePicture) {
  Rahmen();
  Lastfaelle(1);
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  Bild_Lauf = Zeichenlauf = 1;
  Bild_ein[Bildart_N] = Bild_ein[Bildart_Q] = 1;
  // Deliberately not exactly zero: a rounding residue of this size must count as no normal force.
  maxWert1 = 1e-13;
  Seite_vorbereiten();
  EXPECT_EQ(eingeschaltet(), (std::vector<int>{Bildart_System, Bildart_Lasten, Bildart_Q}));
  EXPECT_EQ(Blattplan.Bildzahl, 3);
}

// Two load cases and one combination make case 3 the combination. The load switch is put aside
// while the envelope is shown and comes back with the next ordinary case.
TEST_F(Bildschalter, EnvelopeHidesTheLoadPictureUntilAnotherCaseIsChosen) {
  Rahmen();
  Lastfaelle(2, 1);
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  maxWert1 = 1;
  Bild_Lauf = Zeichenlauf = 1;
  Bild_ein[Bildart_M] = 1;
  Bild_LaFa = Grenzlinienfall;
  Seite_vorbereiten();
  EXPECT_EQ(Bild_ein[Bildart_Lasten], 0);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_M}));
  // Storing the switch again here would keep the 0 set by the first call, and the load picture
  // could not return below.
  Seite_vorbereiten();  // still the envelope: the kept switch is not overwritten
  EXPECT_EQ(Lastbild_gemerkt, 1);
  Bild_LaFa = 3;
  Seite_vorbereiten();
  EXPECT_EQ(Bild_ein[Bildart_Lasten], 1);
  EXPECT_EQ(Lastbild_gemerkt, 0);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_Lasten, Bildart_M}));
  EXPECT_EQ(Blattplan.Fall, 3);
}

// The job overrides the user's choices: N, M and u go off, and case, picture mode, member
// selection and EL_Groesse fall back to their basic values.
TEST_F(Bildschalter, InfluenceLinesShowTheDeflectionOfCaseOne) {
  Rahmen();
  Lastfaelle(1);
  Ergebnisse_vorhanden = 2;
  Bild_Lauf = Zeichenlauf = 1;
  job_Berechnung = Job_Einflusslinien;
  Bild_ein[Bildart_N] = Bild_ein[Bildart_M] = Bild_ein[Bildart_u] = 1;
  Bild_LaFa = 2;
  Bilder_Modus = 2;
  Stabauswahl_Modus = 2;
  EL_Groesse = 7;
  EL_Maximum = 5;
  Seite_vorbereiten();
  EXPECT_EQ(eingeschaltet(), (std::vector<int>{Bildart_System, Bildart_Biegelinie}));
  EXPECT_EQ(Bild_LaFa, 1);
  EXPECT_EQ(Bilder_Modus, 1);
  EXPECT_EQ(Stabauswahl_Modus, 0);
  EXPECT_EQ(EL_Groesse, 1);
  EXPECT_EQ(EL_Maximum, 5);  // kept while influence-line results are shown
  job_Berechnung = Job_ThI;
  Seite_vorbereiten();
  EXPECT_EQ(EL_Maximum, -1e99);
}

// Bild_Lauf and Zeichenlauf are not set here, unlike in most tests with results, so this also
// covers the set-up sheet of a finished buckling job.
TEST_F(Bildschalter, BucklingByLoadStepsShowsTheStabilityDiagram) {
  Rahmen();
  Lastfaelle(1);
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_Knicken;
  Knick_Verfahren = 2;
  bKnickJob = 1;
  Bild_ein[Bildart_M] = Bild_ein[Bildart_Biegelinie] = 1;
  Seite_vorbereiten();
  EXPECT_EQ(eingeschaltet(), (std::vector<int>{Bildart_System, Bildart_Stabilitaet}));
  EXPECT_EQ(Eigenform_Bild, 0);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{Bildart_Stabilitaet}));
  EXPECT_EQ(Zeichenlauf, 2);  // the set-up sheet counts once more
}

TEST_F(Bildschalter, EigenformsWithoutSolutionEndAfterTheSystemPicture) {
  Rahmen();
  Lastfaelle(1);
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_Eigenfrequenzen;
  bEigenJob = 1;
  Bild_Lauf = Zeichenlauf = 1;
  Bild_ein[Bildart_N] = Bild_ein[Bildart_M] = 1;
  Bild_neu_rechnen = 1;
  Seite_vorbereiten();
  EXPECT_EQ(Eigenform_Bild, 1);
  EXPECT_EQ(eingeschaltet(), (std::vector<int>{Bildart_System, Bildart_Lasten, Bildart_Biegelinie}));
  EXPECT_EQ(Blattplan.ohne_Eigenformen, 1);
  EXPECT_EQ(Zeichenlauf, 1);
  // A non-zero entry is enough to lift the early end: the same sheet prepared again now plans the
  // eigenforms, and Zeichenlauf moves on from 1 to 2.
  Knick_gefunden[0] = 3;
  Seite_vorbereiten();
  EXPECT_EQ(Blattplan.ohne_Eigenformen, 0);
  EXPECT_EQ(Zeichenlauf, 2);
}

// In this mode Bilder holds case numbers instead of picture kinds. Of the list, 12 exceeds the ten
// cases and is dropped, while 999 stands for the envelope and stays: six cases and the system
// picture give 7.
TEST_F(Bildschalter, CaseListOfPictureModeTwo) {
  Rahmen();
  Lastfaelle(10);
  Bild_LaFa_Anzahl = 10;
  Bilder_Modus = 2;
  Bild_Lauf = Zeichenlauf = 1;
  LaFa_Liste = "1 3 5..7 999 12";
  Bild_Art = Modus2_M;
  mit_System = 1;
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  Seite_vorbereiten();
  EXPECT_EQ(Blattplan.Modus, 2);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{1, 3, 5, 6, 7, 999}));
  EXPECT_EQ(Blattplan.Bildzahl, 7);
  // Without results the kind becomes the loads, which have no envelope.
  Ergebnisse_vorhanden = 0;
  mit_System = 0;
  Seite_vorbereiten();
  EXPECT_EQ(Bild_Art, Modus2_Lasten);
  EXPECT_EQ(Blattplan.Bilder, (std::vector<int>{1, 3, 5, 6, 7}));
  EXPECT_EQ(Blattplan.Bildzahl, 5);
  // Eigenvalue jobs draw the deflection.
  Ergebnisse_vorhanden = 2;
  // Bild_Art still holds the loads from the step before, so the change to the deflection must come
  // from the job.
  job_Berechnung = Job_Eigenfrequenzen;
  Knick_Verfahren = 1;
  Seite_vorbereiten();
  EXPECT_EQ(Bild_Art, Modus2_Biegelinie);
}

// An empty or blank list means all load cases, but without the envelope even where one exists. A
// third number is the step: 2..9..3 gives 2, 5, 8, as 11 passes the end. Numbers below 1 or above
// the count drop out, 999 needs an envelope, and 1..2000 reaches it as part of the range. A
// falling range counts down.
TEST_F(Bildschalter, CaseLists) {
  struct Fall {
    std::string Liste;
    int Anzahl;
    bool Grenzlinie;
    std::vector<int> Faelle;
  };
  const Fall Faelle[] = {
      {"", 3, true, {1, 2, 3}},
      {"   ", 2, false, {1, 2}},
      {"0..2 -1 4", 3, true, {1, 2}},
      {"2..9..3 999", 10, false, {2, 5, 8}},
      {"2..9..3 999", 10, true, {2, 5, 8, 999}},
      {"1..2000", 3, true, {1, 2, 3, 999}},
      {"3..1", 5, false, {3, 2, 1}},
  };
  for (const Fall &f : Faelle) EXPECT_EQ(Fallliste(f.Liste, f.Anzahl, f.Grenzlinie), f.Faelle) << f.Liste;
}

TEST_F(Bildschalter, SelectorShowsTheCaseOnTheSheet) {
  Rahmen();
  Lastfaelle(2, 1);
  nMaMi = 1;
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  maxWert1 = 1;
  Bild_Lauf = Zeichenlauf = 1;
  Bild_ein[Bildart_M] = 1;
  // Static, so the lambda can count without a capture; the value outlives the test body and is
  // therefore set to 0 explicitly.
  static int gezeigt;
  gezeigt = 0;
  Ergebnisauswahl_zeigen = [] { ++gezeigt; };
  Ergebnisauswahl_fuellen();
  ASSERT_EQ(Ergebnisauswahl.size(), 5u);  // [LF] --> [SG], LF 1, LF 2, LK 3, Max/Min
  // Pairs of case number and expected entry. Entry 0 is the heading-like first line, so ordinary
  // cases match their index, while the envelope's number has to be translated to entry 4.
  const std::pair<int, int> Faelle[] = {{2, 2}, {3, 3}, {Grenzlinienfall, 4}, {1, 1}};
  for (const auto &[Fall, Eintrag] : Faelle) {
    Bild_LaFa = Fall;
    // Back to the first entry, so a match cannot be left over from the previous pass.
    Ergebnisauswahl_gewaehlt = 0;
    gezeigt = 0;
    Seite_vorbereiten();
    EXPECT_EQ(Ergebnisauswahl_gewaehlt, Eintrag) << Fall;
    EXPECT_EQ(gezeigt, 1) << Fall;  // the window is told
  }
  // Second-order theory: the sheet after the run shows the last iteration, and so does
  // the selector, freshly filled with its first entry chosen.
  job_Berechnung = Job_ThII;
  // Three iterations: the sheet must then select number 3, which here means an iteration and not
  // the load combination.
  nIter = nEigen = 3;
  Bild_neu_rechnen = 1;
  Ergebnisauswahl_fuellen();
  ASSERT_EQ(Ergebnisauswahl_gewaehlt, 0);
  Seite_vorbereiten();
  EXPECT_EQ(Bild_LaFa, 3);
  // Stops the test before the next line could index past the end of the list.
  ASSERT_LT(Ergebnisauswahl_gewaehlt, int(Ergebnisauswahl.size()));
  EXPECT_EQ(Ergebnisauswahl[Ergebnisauswahl_gewaehlt], "3.Iteration TH.II.O.");
  // A case the selector does not list leaves the choice alone.
  Ergebnisauswahl.clear();
  Ergebnisauswahl_gewaehlt = 0;
  Seite_vorbereiten();
  EXPECT_EQ(Ergebnisauswahl_gewaehlt, 0);
  // The callback is global and would otherwise go on being called by later tests.
  Ergebnisauswahl_zeigen = nullptr;
}
