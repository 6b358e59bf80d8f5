// The calculation command's refusals (no job, list faults, no loads, pending blocks, an
// input that cannot be written) and the entries of the result selector.
#include "ablauf/Berechnung.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "Eingabetest.h"
#include "Modelltest.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Ergebnisdatei.h"
#include "ablauf/Programmzustand.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "jx_Lib/Allg_fnc.h"
#include "model/Dateien.h"
#include "model/Lastfalltabelle.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"
#include "results/Protokollwahl.h"

namespace fs = std::filesystem;

namespace {

using Liste = std::vector<std::string>;

// Drives the result selector and the calculation command through the global program state they
// read. The selector tests set counts, job and picture mode by hand, refill the list and compare
// its entries. The command tests load a copy of an input, disturb one condition, start the
// calculation and then look at the return value, the messages and the result list beside the
// input. Because that state outlives a test, both fixtures set it before and reset it after.
class Ergebnisauswahl_test : public Modelltest {
 protected:
  void SetUp() override {
    Modelltest::SetUp();
    Ergebnisdatei_zuruecksetzen();
    Bilder_Modus = 1;
    Ergebnisse_vorhanden = 0;
    nLaFa = 3;
    nLaKo = 1;
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without the
    // table whose names are filled in below.
    ASSERT_EQ(LaFa_anlegen(1), 1);
    // Three cases and one combination share one numbering, so the combination's name sits at 4 and
    // shows up as "LK 4".
    LaFaName[1] = "G", LaFaName[2] = "P", LaFaName[3] = "W", LaFaName[4] = "K1";
    Block_vorhanden[Platz_LAFA] = 1;
    job_Berechnung = Job_ThI;
  }
  void TearDown() override {
    Bilder_Modus = 1;
    Ergebnisse_vorhanden = 0;
    nIter = nEigen = 0;
    Ergebnisdatei_zuruecksetzen();
    Modelltest::TearDown();
  }
};

}  // namespace

TEST_F(Ergebnisauswahl_test, CasesAndCombinationsWithTheirNumbers) {
  Ergebnisauswahl_fuellen();
  EXPECT_EQ(Ergebnisauswahl, (Liste{"[LF] --> [SG]", "LF 1: G", "LF 2: P", "LF 3: W", "LK 4: K1"}));
  EXPECT_EQ(Ergebnisauswahl_gewaehlt, 0);
  nMaMi = 1;
  Ergebnisse_vorhanden = 2;
  Ergebnisauswahl_fuellen();
  EXPECT_EQ(Ergebnisauswahl.back(), "Max/Min");
}

TEST_F(Ergebnisauswahl_test, JobsAndPictureModes) {
  job_Berechnung = Job_ThII;
  // The first of the three iterations is listed as TH.I.O., so numbered entries begin at 2.
  nIter = 3;
  Ergebnisauswahl_fuellen();
  EXPECT_EQ(Ergebnisauswahl,
            (Liste{"[LF] --> [SG]", "TH.I.O.", "2.Iteration TH.II.O.", "3.Iteration TH.II.O."}));

  job_Berechnung = Job_Eigenfrequenzen;
  nEigen = 2;
  Ergebnisse_vorhanden = 2;
  Ergebnisauswahl_fuellen();  // with results the picture-mode entries give way
  EXPECT_EQ(Ergebnisauswahl, (Liste{"Eigenformen:", "   1. Eigenform ", "   2. Eigenform "}));

  job_Berechnung = Job_Einflusslinien;
  Ergebnisauswahl_fuellen();
  EXPECT_EQ(Ergebnisauswahl.back(), "  H=1");
  // The heading is followed by three entries, the last of them "  H=1".
  EXPECT_EQ(Ergebnisauswahl[Ergebnisauswahl.size() - 4], "Wanderlast:");

  job_Berechnung = Job_ThI;
  Bilder_Modus = 2;
  Ergebnisauswahl_fuellen();
  EXPECT_EQ(Ergebnisauswahl, (Liste{"[SG] --> [LF]", "Lasten", " N-Li", " Q-Li", " M-Li", "Bi-Li", " p-Li",
                                    " w-Li", " u-Li"}));

  // Without the load block the list is emptied, even though job and mode still call for entries.
  Block_vorhanden[Platz_LAFA] = 0;
  Ergebnisauswahl_fuellen();
  EXPECT_TRUE(Ergebnisauswahl.empty());
}

namespace {

class Rechenbefehl : public Eingabetest {
 protected:
  void SetUp() override {
    Eingabetest::SetUp();
    Modell_zuruecksetzen();
    Eingabe_Vorgaben_setzen();
    Ergebnisdatei_zuruecksetzen();
    Eingabe_geladen = 0;
  }
  void TearDown() override {
    // A test that ends with the result list open must not hand the stream to the next one, where
    // fileErg is expected to be null.
    if (fileErg) std::fclose(fileErg), fileErg = nullptr;
    Modell_zuruecksetzen();
    Eingabe_Vorgaben_setzen();
    Eingabe_geladen = 0;
    Eingabetest::TearDown();
  }
  // Works on a copy because the calculation command may write the input file. The check is an
  // EXPECT since an ASSERT cannot be used in a function that returns a value.
  fs::path Laden(const std::string &Fixture) {
    const fs::path p = Kopie(Fixture);
    EXPECT_EQ(Lesen(p), 1);
    Eingabedatei_Name = p.string();
    Eingabe_geladen = 1;
    return p;
  }
  // For "rahmen.txt" this is "rahmen_erg.txt" in the same folder.
  static fs::path Ergebnis(const fs::path &p) { return p.parent_path() / (p.stem().string() + "_erg.txt"); }
};

}  // namespace

TEST_F(Rechenbefehl, NoJobIsRefused) {
  const fs::path p = Laden("rechnen_ohne_job.txt");
  EXPECT_EQ(Berechnung_starten(0), 0);
  EXPECT_TRUE(Meldung_enthaelt("Block PARA mit einer Zeile  job0 N"));
  EXPECT_FALSE(fs::exists(Ergebnis(p)));
}

TEST_F(Rechenbefehl, ListFaultsNeitherWriteTheInputNorOpenTheResultList) {
  const fs::path p = Laden("rechnen_listenfehler.txt");
  const std::string vorher = Bytes_von(p);
  EXPECT_EQ(Berechnung_starten(0), 0);
  EXPECT_TRUE(Meldung_enthaelt("Listenfehler:"));
  EXPECT_FALSE(fs::exists(Ergebnis(p)));
  EXPECT_EQ(Bytes_von(p), vorher);
  EXPECT_EQ(fileErg, nullptr);
}

TEST_F(Rechenbefehl, AnInputWithoutLoadsIsRefused) {
  const fs::path p = Laden("rechnen_rahmen.txt");
  // The loads are taken out after loading an input that otherwise calculates, so the refusal comes
  // from their absence.
  ListeLAFA.clear();
  Block_vorhanden[Platz_LAFA] = 0;
  EXPECT_EQ(Berechnung_starten(0), 0);
  EXPECT_FALSE(fs::exists(Ergebnis(p)));
}

TEST_F(Rechenbefehl, TooManyCasesForTheListedCasesJobAreRefused) {
  const fs::path p = Laden("rechnen_rahmen.txt");
  job_Berechnung = Job_ThII_Lastfaelle;
  ListeLAFA.clear();
  // Builds 101 cases of two lines, a heading and one load, to go past what this job accepts.
  for (int i = 1; i <= 101; ++i) {
    ListeLAFA.push_back("LAFA  L" + std::to_string(i));
    ListeLAFA.push_back("KH  1.0  2");
  }
  EXPECT_EQ(Berechnung_starten(0), 0);
  EXPECT_TRUE(Meldung_enthaelt("Zu viele Lastfälle"));
  EXPECT_FALSE(fs::exists(Ergebnis(p)));
}

TEST_F(Rechenbefehl, AFailedInputWriteStopsTheCommand) {
  const fs::path p = Laden("rechnen_rahmen.txt");
  // Changed after loading, so reading succeeds and the failure arises when the command writes the
  // input.
  Eingabedatei_Name = (Ordner / "fehlt" / "rahmen.txt").string();  // its folder does not exist
  EXPECT_EQ(Berechnung_starten(0), 0);
  EXPECT_FALSE(fs::exists(Ordner / "fehlt" / "rahmen_erg.txt"));
  EXPECT_EQ(fileErg, nullptr);
  EXPECT_EQ(Ergebnisse_vorhanden, 0);
}

// A new protocol choice or envelope rule writes the list in hand anew: the list on disk is
// complete at once, while the program still runs, and put in place whole.
TEST_F(Rechenbefehl, ARewrittenResultListIsCompleteOnDisk) {
  const fs::path p = Laden("rechnen_rahmen.txt");
  ASSERT_EQ(Berechnung_starten(0), 1);
  // Cuts the first line, which the comparison leaves out. Without a line end, npos + 1 wraps to 0
  // and the whole text stays.
  const auto ohne_Kopf = [](const std::string &t) { return t.substr(t.find('\n') + 1); };
  const std::string gerechnet = ohne_Kopf(Bytes_von(Ergebnis(p)));
  // Must stop the test when the list is short: the tail taken below subtracts 200 from the size,
  // which would wrap for a shorter text.
  ASSERT_GT(gerechnet.size(), 4096u);
  ASSERT_EQ(Ergebnisliste_neu_schreiben(), 1);
  EXPECT_EQ(ohne_Kopf(Bytes_von(Ergebnis(p))), gerechnet);
  // The input echo left out: what the choice keeps is still there to its end.
  const int Eingabe_alt = Protokoll_Eingabe;
  Protokoll_Eingabe = 0;
  ASSERT_EQ(Ergebnisliste_neu_schreiben(), 1);
  Protokoll_Eingabe = Eingabe_alt;
  const std::string ohne_Echo = Bytes_von(Ergebnis(p));
  EXPECT_LT(ohne_Echo.size(), gerechnet.size());
  // Comparing the last 200 bytes shows that the shorter list lost the echo and not its end.
  const std::string Ende = gerechnet.substr(gerechnet.size() - 200);
  EXPECT_EQ(ohne_Echo.substr(ohne_Echo.size() - 200), Ende);
  for (const auto &d : fs::directory_iterator(Ordner))
    EXPECT_EQ(d.path().filename().string().find(".tmp"), std::string::npos) << d.path();
}

namespace {
// A disk with Rest bytes left: the write that would pass it fails with ENOSPC.
long Rest = 0;
// Stands in for the system write. With 4096 bytes left, a write of 10000 stores 4096 and returns
// that count; the following call fails. The caller therefore meets a short write first and learns
// the reason, ENOSPC, only if it tries to write the remainder.
long Fast_voll(int fd, const void *Daten, unsigned long n) {
  if (Rest <= 0) {
    errno = ENOSPC;
    return -1;
  }
  const long k = ::write(fd, Daten, std::min<unsigned long>(n, static_cast<unsigned long>(Rest)));
  if (k > 0) Rest -= k;
  return k;
}
}  // namespace

// A disk that fills while the list is written: the user reads that it is full, however
// much was still free, and no cut-off list nor a temporary is left.
TEST_F(Rechenbefehl, AFullDiskIsCalledFull) {
  const Schreibfunktion System = Datei_schreiben_mit;
  for (const long Frei : {0L, 4096L, 8192L}) {
    // Gives each round a fresh state on top of the framework's own call, so SetUp and TearDown
    // each run four times in this test and must bear repetition.
    SetUp();
    const fs::path p = Laden("rechnen_rahmen.txt");
    Rest = Frei;
    // Installed after loading, so the limit applies to what the command writes and not to
    // preparing the input.
    Datei_schreiben_mit = Fast_voll;
    EXPECT_EQ(Berechnung_starten(0), 0) << Frei;
    // Restored before the checks, so that the writes of later rounds and tests reach the disk
    // again.
    Datei_schreiben_mit = System;
    EXPECT_TRUE(Meldung_enthaelt("' wurde nicht vollständig geschrieben: der Datenträger ist voll")) << Frei;
    EXPECT_FALSE(fs::exists(Ergebnis(p))) << Frei;
    for (const auto &d : fs::directory_iterator(Ordner))
      EXPECT_EQ(d.path().filename().string().find(".tmp"), std::string::npos) << d.path();
    TearDown();
  }
}
