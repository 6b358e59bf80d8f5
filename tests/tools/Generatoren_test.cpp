// The beam generators: the exact block lines of their edge cases, the state files, and
// generated inputs that build and calculate to the closed-form beam values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ablauf/Programmzustand.h"
#include "ablauf/Rechenlauf.h"
#include "model/Blocklisten.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"
#include "results/Protokollwahl.h"
#include "support/Testumgebung.h"
#include "tools/Durchlauftraeger.h"
#include "tools/Einfeld.h"

namespace fs = std::filesystem;
using L = std::vector<std::string>;

namespace {

// Turns beam data into input block lists, compares them with the expected text line by line, and
// carries some of them through model building and the calculation to known beam values. The
// generators write to global lists and flags, so the fixture resets the program state before and
// after each test. TEMP points to the test's own folder, where the state file and the generated
// input are kept apart from other tests. rechnen() works on whatever the lists hold, so a
// generator has to run before it.
class Generator : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    Programmzustand_zuruecksetzen();
    Ordner = Testordner_anlegen("tramino_generator_");
    ASSERT_FALSE(Ordner.empty());
    TEMP.emplace("TEMP", Ordner.string());
  }
  void TearDown() override {
    Programmzustand_zuruecksetzen();
    // TEMP gets its former value back before the folder is deleted, so the variable does not name
    // a folder that is gone.
    TEMP.reset();
    std::error_code ec;
    fs::remove_all(Ordner, ec);
    Kopflos::TearDown();
  }
  // Writes the generated lists as an input with a first-order job, runs the calculation
  // command on it and returns the result list (empty when it did not run).
  std::string rechnen() {
    Job_waehlen(Job_ThI);
    Blatt_Titel = "Generiert";
    Eingabetext_aufbauen();
    const fs::path Datei = Ordner / "generiert.txt";
    FILE *f = nullptr;
    // A step that fails returns an empty string, which is why callers assert that the result is
    // not empty before they search it.
    if (!Eingabedatei_schreiben(f, 0, ListeAlle, Datei.string())) return {};
    if (Rechnen_ohne_Fenster(Datei.string(), 0) != Rechenlauf_fertig) return {};
    // The result list stands beside the input under the input's stem plus "_erg.txt". If it cannot
    // be opened, nothing is copied and the returned string stays empty too.
    std::ifstream e(Ordner / "generiert_erg.txt");
    std::stringstream s;
    s << e.rdbuf();
    return s.str();
  }
  fs::path Ordner;
  std::optional<Umgebung_gesetzt> TEMP;
};

// ---- single-span beam ---------------------------------------------------------------

TEST_F(Generator, SingleSpanDefaults) {
  // Titles left from an earlier structure have to vanish when a beam is generated; the joined
  // string below checks both at once.
  Blatt_Titel = Aufgaben_Text = "Rahmen von vorhin";
  Einfeld_erzeugen(Einfeld_Daten{});
  EXPECT_EQ(Blatt_Titel + Aufgaben_Text, "");
  EXPECT_EQ(isORVO, 1);
  EXPECT_EQ(isRAHM, 0);
  EXPECT_EQ(ListeKNOT, (L{"1   0.  0.", "2     12.30      0.00  -1"}));
  EXPECT_EQ(ListeSTAB, (L{"1  1  2"}));
  EXPECT_EQ(ListeAUFL, (L{"HV   1", "V    2"}));
  EXPECT_EQ(ListeBEMA, (L{"x  1  2  "}));
  EXPECT_EQ(ListeLAFA, (L{"LAFA  g", "GV  0  1   "}));
  EXPECT_EQ(ListeSTAM, (L{"S-235"}));
  EXPECT_EQ(ListeQULI, (L{"QULI   // Liste der Querschnitte", "[cm]",
                          "// Qu.-Name: mind. 2, höchsten 7 Zeichen ", "RQ1  RQ  30  20 ", "STAQ", ""}));
  EXPECT_NE(Block_vorhanden[Platz_LAFA], 0);
}

// One row of the table: the beam data and the lists expected from it. Last holds just the load
// line, because the test compares its first entry with the second line of ListeLAFA, the one after
// the load case heading.
struct Einfeldfall {
  const char *Name;
  Einfeld_Daten d;
  L KNOT, STAB, AUFL, BEMA, Last;
};

class Einfeldfaelle : public Generator, public ::testing::WithParamInterface<Einfeldfall> {};

TEST_P(Einfeldfaelle, Lines) {
  const Einfeldfall &f = GetParam();
  Einfeld_erzeugen(f.d);
  EXPECT_EQ(ListeKNOT, f.KNOT);
  EXPECT_EQ(ListeSTAB, f.STAB);
  EXPECT_EQ(ListeAUFL, f.AUFL);
  EXPECT_EQ(ListeBEMA, f.BEMA);
  EXPECT_EQ(ListeLAFA.at(1), f.Last.at(0));
}

// Builds beam data from left cantilever, span, right cantilever, dimension, position, angle in
// degrees and uniform load. Material and section fields keep their defaults.
Einfeld_Daten E(double li, double L, double re, int Dim, int Lage, double Winkel, double q) {
  Einfeld_Daten d;
  d.Kragarm_li = li;
  d.Feldlaenge = L;
  d.Kragarm_re = re;
  d.Dimension = Dim;
  d.Lage = Lage;
  d.Winkel = Winkel;
  d.Gleichlast = q;
  return d;
}

// Coordinates after the first node are steps from the node before: cantilevers of 2 around a span
// of 6 read 2, 6, 2, not 2, 8, 10. Cantilevers move the supports inward, here to nodes 2 and 3.
// Without a span a single S support remains, at node 2 behind a left cantilever or at node 1 when
// all lengths are zero. The vertical plane beam holds its far end with H instead of V. Spatial
// rows expect no dimension chains, and their load changes sign: 2.5 becomes GZ -2.5.
INSTANTIATE_TEST_SUITE_P(
    Einfeld, Einfeldfaelle,
    ::testing::Values(
        Einfeldfall{"Kragarme",
                    E(2, 6, 2, 0, 0, 0, 5),
                    {"1   0.  0.", "2      2.00      0.00 -1", "3      6.00      0.00  -1",
                     "4      2.00      0.00  -1"},
                    {"1  1  2", "2  2  3", "3  3  4"},
                    {"HV   2", "V    3"},
                    {"x  1  2  3  4  "},
                    {"GV  5  1..3  "}},
        Einfeldfall{"nurKragarm",
                    E(3, 0, 0, 0, 0, 0, 1),
                    {"1   0.  0.", "2      3.00      0.00 -1"},
                    {"1  1  2"},
                    {"S   2"},
                    {},
                    {"GV  1  1   "}},
        Einfeldfall{"nichts", E(0, 0, 0, 0, 0, 0, 1), {"1   0.  0."}, {}, {"S   1"}, {}, {"GV  1  1   "}},
        // tan(-30°)·4 = -2.31; the y chain runs from the last node to the first.
        Einfeldfall{"schraeg",
                    E(0, 4, 0, 0, 2, -30, 2),
                    {"1   0.  0.", "2      4.00     -2.31  -1"},
                    {"1  1  2"},
                    {"HV   1", "V    2"},
                    {"x  1  2  ", "abstand -7", "y  2  1  "},
                    {"GV  2  1   "}},
        Einfeldfall{"senkrecht",
                    E(0, 5, 0, 0, 1, 0, 2),
                    {"1   0.  0.", "2      0.00      5.00  -1"},
                    {"1  1  2"},
                    {"HV   1", "H    2"},
                    {"abstand -7", "y  1  2  "},
                    {"GV  2  1   "}},
        Einfeldfall{"raeumlich",
                    E(0, 5, 1, 1, 0, 0, 2.5),
                    {"1   0.  0.  0.", "2      5.00   0.      0.00  -1", "3      1.00   0.      0.00  -1"},
                    {"1  1  2", "2  2  3"},
                    {"F-X    1", "ZY    2"},
                    {},
                    {"GZ  -2.5  1..2  "}},
        Einfeldfall{"raeumlich_senkrecht",
                    E(0, 5, 0, 1, 1, 0, 1),
                    {"1   0.  0.  0.", "2      0.00   0.      5.00  -1"},
                    {"1  1  2"},
                    {"F-Z    1", "XY    2"},
                    {},
                    {"GZ  -1  1   "}}),
    [](const auto &i) { return std::string(i.param.Name); });

TEST_F(Generator, SingleSpanStateFileRoundTrip) {
  Einfeld_Daten d = E(1.5, 7.25, 0, 1, 2, 12.5, 3.5);
  d.Materialwahl = 1;
  d.Querschnitt_Holz = "12/24";
  const fs::path p = Einfeld_Zustandsdatei();
  // The state file lies one folder below TEMP, hence the two parent steps.
  ASSERT_EQ(p.parent_path().parent_path(), Ordner);
  ASSERT_TRUE(Einfeld_schreiben(p, d));
  // r starts with the defaults, so the changed values checked below can only come from the file.
  Einfeld_Daten r;
  ASSERT_TRUE(Einfeld_lesen(p, r));
  EXPECT_DOUBLE_EQ(r.Kragarm_li, 1.5);
  EXPECT_DOUBLE_EQ(r.Feldlaenge, 7.25);
  EXPECT_DOUBLE_EQ(r.Winkel, 12.5);
  EXPECT_EQ(r.Dimension, 1);
  EXPECT_EQ(r.Lage, 2);
  EXPECT_EQ(r.Materialwahl, 1);
  EXPECT_EQ(r.Profil_Stahl, "");  // an empty line stays an empty profile
  EXPECT_EQ(r.Querschnitt_Holz, "12/24");
  EXPECT_EQ(r.Querschnitt_Beton, "30/40");
  EXPECT_DOUBLE_EQ(r.Gleichlast, 3.5);
  // A short file: the values after its end keep theirs.
  { std::ofstream(p) << "0 9 0 0\n"; }
  Einfeld_Daten k;
  // A value set by the caller shows that the reader leaves fields beyond the end of the file alone
  // instead of resetting them: 4 stays 4, while the span takes the 9 from the file.
  k.Gleichlast = 4;
  ASSERT_TRUE(Einfeld_lesen(p, k));
  EXPECT_DOUBLE_EQ(k.Feldlaenge, 9);
  EXPECT_EQ(k.Querschnitt_Holz, "10/20");
  EXPECT_DOUBLE_EQ(k.Gleichlast, 4);
}

// 6 m span, q = 10 kN/m: M = qL²/8 = 45 kNm at mid-span, each support 30 kN.
TEST_F(Generator, SingleSpanCalculatesClosedForm) {
  Einfeld_Daten d = E(0, 6, 0, 0, 0, 0, 10);
  d.Profil_Stahl = "IPE-300";
  Einfeld_erzeugen(d);
  // Builds the model straight from the generated lists first. rechnen() then takes the same lists
  // through a written file, so a fault in the lists shows up here before the calculation is
  // involved.
  ASSERT_EQ(Modell_aufbauen(), 0);
  EXPECT_TRUE(ListeMeldung.empty());
  const std::string e = rechnen();
  ASSERT_FALSE(e.empty());
  // The blanks are part of the expected text: a shifted column or another number of decimals fails
  // the test as well as a wrong value. The row sought is x = 3.000 m, half of the 6 m span.
  EXPECT_NE(e.find(" 3.000  G          0.0     0.0    45.0"), std::string::npos) << e;
  EXPECT_NE(e.find("              1     G               0.00           30.00"), std::string::npos);
  EXPECT_NE(e.find("              2     G               0.00           30.00"), std::string::npos);
}

// Every kind of generated input builds without faults (2D, 3D, inclined, cantilevers,
// timber and concrete sections).
TEST_F(Generator, SingleSpanInputsBuild) {
  for (Einfeld_Daten d : {E(2, 6, 2, 0, 0, 0, 5), E(0, 4, 1, 0, 2, -30, 2), E(0, 5, 0, 0, 1, 0, 2),
                          E(1, 5, 1, 1, 0, 0, 2.5), E(0, 5, 0, 1, 1, 0, 1)}) {
    for (int m = 0; m < 3; ++m) {
      // The five beams run with three materials each. Without the reset, lists and messages of the
      // previous input could still be there when the next one is checked.
      Programmzustand_zuruecksetzen();
      d.Materialwahl = m;
      d.Profil_Stahl = "HEB-200";
      Einfeld_erzeugen(d);
      // On failure the three digits name the input: 021 is a plane beam in position 2 with
      // material 1.
      EXPECT_EQ(Modell_aufbauen(), 0) << d.Dimension << d.Lage << m;
      EXPECT_TRUE(ListeMeldung.empty()) << (ListeMeldung.empty() ? "" : ListeMeldung[0]);
    }
  }
}

// ---- continuous beam ----------------------------------------------------------------

Durchlauf_Daten D(int n, int Gruppe) {
  Durchlauf_Daten d;
  d.nFelder = n;
  d.Materialgruppe = Gruppe;
  // A material index counts within its group: index 1 is B-25 in group 1 but NH-S10 in group 3.
  // The default therefore has to be fetched for the group chosen.
  d.Materialindex = Dlt_Materialvorgabe(Gruppe);
  return d;
}

TEST_F(Generator, ContinuousBeamConcreteThreeSpans) {
  // Spans 5, 6, 5 with g 10 and q 5: Mmax = 15·36/10 = 54 kNm, h = 2·sqrt(54/0.3) =
  // 26.8 → 26 → 30.
  Durchlauf_Daten d = D(3, 2);
  // Spans count from 1, so entry 0 is a filler that keeps this array in step with Spannweite.
  const double Lg[] = {0, 5, 6, 5};
  for (int i = 1; i <= 3; ++i) {
    d.Spannweite[i] = Lg[i];
    d.Last_g[i] = 10;
    d.Last_q[i] = 5;
  }
  ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
  // All three spans share one node line, with a step for each of the nodes 2 to 4.
  EXPECT_EQ(ListeKNOT, (L{"1   0.  0.", "2..4  5  6  5  -1 L"}));
  EXPECT_EQ(ListeBEMA, (L{"x   1..4"}));
  EXPECT_EQ(ListeSTAB, (L{"1..3  1  2"}));
  EXPECT_EQ(ListeAUFL, (L{"HV   1", "V   2..3", "V    4"}));
  // The permanent loads of all spans share case 1, while each live load gets a case of its own.
  // Three spans thus give four cases, and the combination applies GaG to case 1 and GaQ to cases 2
  // to 4.
  EXPECT_EQ(ListeLAFA, (L{"LAFA  G", "GV  10  1", "GV  10  2", "GV  10  3", "LAFA  Q1", "GV  5  1",
                          "LAFA  Q2", "GV  5  2", "LAFA  Q3", "GV  5  3", "LAKO voll-S", "GaG=1.35",
                          "GaQ=1.50", "1:GaG  2:GaQ  3:GaQ  4:GaQ  "}));
  EXPECT_EQ(ListeSTAM, (L{"C-20"}));
  EXPECT_EQ(ListeMAMI, (L{"SNGR", "GaG=1.35", "GaQ=1.50", "g   1:GaG", "p  2:GaQ  3:GaQ  4:GaQ"}));
  EXPECT_EQ(ListeQULI, (L{"QULI", "[cm]", "// Qu.-Name: mind. 2, höchsten 7 Zeichen ", "//",
                          "RQ1  RQ  30  30", "STAQ", "RQ1  1..3"}));
  EXPECT_EQ(ListeDRUS, (L{"lag  0.000  1  1.000   1", "lag  0.000  1  1.000   2", "lag  0.000  1  1.000   3",
                          "lag  0.000  1  1.000   4"}));
  EXPECT_EQ(Dlt_Ausgabe, 10);
  EXPECT_DOUBLE_EQ(Dlt_Grenzwert, 0.01);
  EXPECT_EQ(bUmlagerung, 0);
  EXPECT_EQ(Schubbemessung_voll, 1);
  ASSERT_EQ(Modell_aufbauen(), 0);
  // The streamed part is evaluated only when the check fails, so ListeMeldung[0] is not read while
  // the list is empty.
  EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung[0];
}

TEST_F(Generator, ContinuousBeamEndsAndSprings) {
  // One span, both hinged: no intermediate line.
  ASSERT_EQ(Durchlauftraeger_erzeugen(D(1, 0)), 1);
  EXPECT_EQ(ListeAUFL, (L{"HV   1", "V    2"}));
  // Free left end, three spans.
  Durchlauf_Daten d = D(3, 0);
  d.Endlager_links = 0;
  ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
  // With node 1 free, the HV support moves to node 2 and the inner range shrinks to 3..3. The
  // support lines in ListeDRUS start at node 2 as well.
  EXPECT_EQ(ListeAUFL, (L{"HV    2", "V   3..3", "V    4"}));
  EXPECT_EQ(ListeDRUS.front(), "lag  0.000  1  1.000   2");
  // Free right end: " " and no "lag" line for it; clamped left end.
  d = D(2, 0);
  d.Endlager_links = 2;
  d.Endlager_rechts = 0;
  ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
  EXPECT_EQ(ListeAUFL, (L{"HVM  1", "V   2..2", " "}));
  // Two spans have three nodes; the free one at the right gets no line, which leaves two.
  EXPECT_EQ(ListeDRUS.size(), 2u);
  // Springs at both ends.
  d = D(2, 0);
  d.Endlager_links = d.Endlager_rechts = 3;
  d.C_links = 5000;
  d.C_rechts = 2500.5;
  ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
  // A spring end takes HV on either side, so node 3 reads HV where a hinged right end has V. The
  // stiffness goes to a separate M line in ListeFEDE.
  EXPECT_EQ(ListeAUFL, (L{"HV   1", "V   2..2", "HV   3"}));
  EXPECT_EQ(ListeFEDE, (L{"M  5000  1", "M  2500.5  3"}));
}

TEST_F(Generator, ContinuousBeamMaterialsAndEstimates) {
  // The expected GaG depends on the material, not on its group: group 0 has 1.35 for S-235 but
  // 1.00 for ST-37, and group 3 has 1.00 for NH-S10 but 1.35 for BS-14.
  struct Fall {
    int Gruppe, Index;
    const char *Material, *GaG;
  } Faelle[] = {{2, 3, "C-30", "GaG=1.35"},  {1, 1, "B-25", "GaG=1.00"},   {0, 2, "ST-37", "GaG=1.00"},
                {0, 0, "S-235", "GaG=1.35"}, {3, 1, "NH-S10", "GaG=1.00"}, {3, 11, "BS-14", "GaG=1.35"}};
  for (const Fall &f : Faelle) {
    Durchlauf_Daten d = D(2, f.Gruppe);
    d.Materialindex = f.Index;
    ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
    EXPECT_EQ(ListeSTAM, (L{f.Material}));
    // The load list ends with GaG, GaQ and the combination line, so the third entry from the end
    // is GaG whatever the number of load cases.
    EXPECT_EQ(ListeLAFA.at(ListeLAFA.size() - 3), f.GaG) << f.Material;
    EXPECT_EQ(ListeMAMI.at(1), f.GaG) << f.Material;
  }
  // All loads zero: Mmax = 0. No permanent load: the combination starts with case 2.
  ASSERT_EQ(Durchlauftraeger_erzeugen(D(2, 0)), 1);
  EXPECT_EQ(ListeQULI.back(), "IPE-180");
  // The heading of case G is written even without a load line, so Q1 follows it directly. Case 1
  // keeps its number, and the live loads remain cases 2 and 3 in the combination.
  EXPECT_EQ(ListeLAFA.front(), "LAFA  G");
  EXPECT_EQ(ListeLAFA.at(1), "LAFA  Q1");
  EXPECT_EQ(ListeLAFA.back(), "2:GaQ  3:GaQ  ");
  ASSERT_EQ(Durchlauftraeger_erzeugen(D(2, 1)), 1);
  // The concrete height goes to the next multiple of five above the truncated value: 26 becomes
  // 30, and 0 still gives 5.
  EXPECT_EQ(ListeQULI.at(4), "RQ1  RQ  30  5");
  ASSERT_EQ(Durchlauftraeger_erzeugen(D(2, 3)), 1);
  EXPECT_EQ(ListeQULI.at(4), "RQ1  RQ  0  2");
  // Steel: 8 m, q 20 → M = 128 kNm, W = 914 cm³ → IPE-400.
  Durchlauf_Daten s = D(1, 0);
  // The moment is q·L²/10 = 20 · 64 / 10 = 128 kNm, although there is just one span. With 14
  // kN/cm² the modulus needed is 12800 / 14 = 914 cm³.
  s.Spannweite[1] = 8;
  s.Last_q[1] = 20;
  ASSERT_EQ(Durchlauftraeger_erzeugen(s), 1);
  EXPECT_EQ(ListeQULI.back(), "IPE-400");
  // No material group: nothing is generated.
  Blocklisten_loeschen(1);
  // The lists still held the steel beam above and were emptied first, so the empty node list below
  // shows that the refused call wrote no nodes.
  EXPECT_EQ(Durchlauftraeger_erzeugen(D(2, -1)), 0);
  EXPECT_TRUE(ListeKNOT.empty());
}

TEST_F(Generator, ContinuousBeamOptions) {
  Durchlauf_Daten d = D(3, 2);
  d.Spannweite[1] = 4;
  d.Spannweite[2] = 7;
  d.Spannweite[3] = 9;
  d.L_konstant = true;
  d.Umlagerungsfaktor[2] = 0.9;
  d.Lager_monolithisch[3] = 1;
  d.Lager_direkt[4] = 0;
  d.Lagerbreite[2] = 0.3;
  ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
  // With L_konstant the first span counts for all: the 7 and 9 set above are ignored and the line
  // repeats 4.
  EXPECT_EQ(ListeKNOT.at(1), "2..4  4  4  4  -1 L");
  // Each line holds the width, a code for the kind of support, the redistribution factor and the
  // node. The code is 1 by default, 2 for the monolithic support 3 and 0 for support 4, which is
  // not direct.
  EXPECT_EQ(ListeDRUS, (L{"lag  0.000  1  1.000   1", "lag  0.300  1  0.900   2", "lag  0.000  2  1.000   3",
                          "lag  0.000  0  1.000   4"}));
  // The factor 0.9 at support 2 is enough to switch redistribution on; with all factors at 1 the
  // flag is expected to be 0.
  EXPECT_EQ(bUmlagerung, 1);
  // One span without permanent load: one entry in the combination.
  ASSERT_EQ(Durchlauftraeger_erzeugen(D(1, 0)), 1);
  EXPECT_EQ(Schubbemessung_voll, 0);
}

TEST_F(Generator, ContinuousBeamStateFileRoundTrip) {
  Durchlauf_Daten d = D(4, 3);
  d.Materialindex = 5;
  d.Hochduktil = 1;
  d.Endlager_rechts = 3;
  // Span 10 and support 11 lie beyond this beam of four spans. The file has to carry such entries
  // too, so that they are still there when the number of spans is raised later.
  d.Spannweite[10] = 12.5;
  d.Last_g[2] = 3.25;
  d.Last_q[4] = 1.5;
  d.Lagerbreite[11] = 0.24;
  d.Umlagerungsfaktor[3] = 0.85;
  d.Lager_monolithisch[5] = 1;
  d.Lager_direkt[6] = 0;
  d.C_rechts = 1234.5;
  ASSERT_TRUE(Durchlauf_schreiben(Durchlauf_Zustandsdatei(), d));
  Durchlauf_Daten r;
  ASSERT_TRUE(Durchlauf_lesen(Durchlauf_Zustandsdatei(), r));
  EXPECT_EQ(r.nFelder, 4);
  EXPECT_EQ(r.Materialgruppe, 3);
  EXPECT_EQ(r.Materialindex, 5);
  EXPECT_EQ(r.Hochduktil, 1);
  EXPECT_EQ(r.Endlager_rechts, 3);
  EXPECT_DOUBLE_EQ(r.Spannweite[10], 12.5);
  EXPECT_DOUBLE_EQ(r.Last_g[2], 3.25);
  EXPECT_DOUBLE_EQ(r.Last_q[4], 1.5);
  EXPECT_DOUBLE_EQ(r.Lagerbreite[11], 0.24);
  EXPECT_DOUBLE_EQ(r.Umlagerungsfaktor[3], 0.85);
  EXPECT_EQ(r.Lager_monolithisch[5], 1);
  EXPECT_EQ(r.Lager_direkt[6], 0);
  EXPECT_DOUBLE_EQ(r.C_rechts, 1234.5);
  // A file that ends early: the later fields keep their defaults.
  { std::ofstream(Durchlauf_Zustandsdatei()) << "2  0  0  1  1  1  2\n3 4\n"; }
  Durchlauf_Daten k;
  ASSERT_TRUE(Durchlauf_lesen(Durchlauf_Zustandsdatei(), k));
  // The first line of the short file begins with the number of spans, and the second gives spans 1
  // and 2 as 3 and 4. Span 3 is no longer in the file and keeps its default of 3.
  EXPECT_EQ(k.nFelder, 2);
  EXPECT_DOUBLE_EQ(k.Spannweite[2], 4);
  EXPECT_DOUBLE_EQ(k.Spannweite[3], 3);
  EXPECT_DOUBLE_EQ(k.Umlagerungsfaktor[1], 1.0);
}

// Two equal spans of 4 m under g = 10 kN/m (one load case G with the combination):
// the middle support takes 1.25·qL = 50 kN, each end 0.375·qL = 15 kN; the combination
// VOLL-S with GaG = 1.35 (steel) 67.5 kN.
TEST_F(Generator, ContinuousBeamCalculatesClosedForm) {
  Durchlauf_Daten d = D(2, 0);
  d.Spannweite[1] = d.Spannweite[2] = 4;
  d.Last_g[1] = d.Last_g[2] = 10;
  ASSERT_EQ(Durchlauftraeger_erzeugen(d), 1);
  ASSERT_EQ(Modell_aufbauen(), 0);
  EXPECT_TRUE(ListeMeldung.empty()) << ListeMeldung[0];
  const std::string e = rechnen();
  ASSERT_FALSE(e.empty());
  // Every node has its own block in the result list, so the position of node 2's heading separates
  // the left end's values from those that follow.
  const size_t Knoten2 = e.find("Knoten   2   LaFa");
  ASSERT_NE(Knoten2, std::string::npos) << e;
  // The first hit in the whole text has to be the last one before node 2's heading, so exactly one
  // such line stands there: the left end's 15 kN. The search from node 2 onward at the end of this
  // test finds the right end's 15 kN, which also shows that the text occurs at all.
  EXPECT_EQ(e.find("G               0.00           15.00"),
            e.rfind("G               0.00           15.00", Knoten2));
  EXPECT_NE(e.find("G               0.00           50.00", Knoten2), std::string::npos);
  EXPECT_NE(e.find("VOLL-S          0.00           67.50", Knoten2), std::string::npos);
  EXPECT_NE(e.find("G               0.00           15.00", Knoten2), std::string::npos);
}

}  // namespace
