// Dynamic, load-train and safety-factor lines of the load block.
#include "model/Dynamikzeilen.h"

#include <cmath>
#include <fstream>

#include "Modelltest.h"
#include "analysis/Rechenstand.h"
#include "model/Lastfalltabelle.h"

namespace fs = std::filesystem;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Four load cases; the third is in hand.
class Dynamikzeile : public Modelltest {
 protected:
  // The table is set up for four cases first, then nLaFa goes back to 3, which makes column 3 the
  // one the lines write to. The block flag is cleared so that a later 1 can only come from a line
  // read in the test.
  void SetUp() override {
    Modelltest::SetUp();
    Dynamikzeilen_zuruecksetzen();
    nLaFa = 4;
    nLaKo = 0;
    ASSERT_EQ(LaFa_anlegen(1), 1);
    nLaFa = 3;
    Block_vorhanden[Platz_LAFA] = 0;
  }
  void TearDown() override {
    Dynamikzeilen_zuruecksetzen();
    Modelltest::TearDown();
  }
  // The reader takes no arguments and works on these globals, so the text and its tokens must be
  // in place before the call. It returns 1 for a line it took, 0 for a faulty one and -1 for one
  // that is left to the load reader.
  static int lesen(const std::string &Text) {
    Zeile_wie_geschrieben = Text;  // as the block walk keeps it
    Eingabezeile_aktuell = Text;
    Zeile_zerlegen(Eingabezeile_aktuell, " \n", Tok_Wert, Tok_Text, Tok_Art);
    return Lastblock_Sonderzeile_lesen();
  }
  // Rows 1 to 3 of the case in hand: kind of excitation, circular frequency or duration, damping
  // ratio. Row 2 has a tolerance because it can be a product with pi.
  static void Dyn_ist(double Art, double w2, double w3) {
    EXPECT_DOUBLE_EQ(LaFaDyn[1][3], Art);
    EXPECT_NEAR(LaFaDyn[2][3], w2, 1e-12);
    EXPECT_DOUBLE_EQ(LaFaDyn[3][3], w3);
  }
};

}  // namespace

TEST_F(Dynamikzeile, TravelLinesSetTheTrainPath) {
  // The limits come out in ascending order, so 20 0 is stored as 0 and 20. A single step value
  // fills both step fields; a fourth number replaces only LastzugWert3.
  EXPECT_EQ(lesen("FAHRT 20 0 0.5"), 1);
  EXPECT_DOUBLE_EQ(Abstand1, 0);
  EXPECT_DOUBLE_EQ(Abstand2, 20);
  EXPECT_DOUBLE_EQ(LastzugWert4, 0.5);
  EXPECT_DOUBLE_EQ(LastzugWert3, 0.5);
  EXPECT_EQ(lesen("FAHRT 0 20 0.5 2"), 1);
  EXPECT_DOUBLE_EQ(LastzugWert4, 0.5);
  EXPECT_DOUBLE_EQ(LastzugWert3, 2);
  EXPECT_EQ(iLastzugModus, 3);
  iLastzugModus = 1;
  EXPECT_EQ(lesen("FAHRT 0 20 0.5"), 1);
  EXPECT_EQ(iLastzugModus, 1);  // a chosen stepping mode stays
  iLastzugModus = 0;
  // Limits without a step value are faulty.
  EXPECT_EQ(lesen("FAHRT 0 20"), 0);
}

TEST_F(Dynamikzeile, TrainLengthIsTheSumOfTheLoadDistances) {
  // Only the distances are added, 1.5 + 2.0 = 3.5; the loads of 100 between them are skipped.
  EXPECT_EQ(lesen("PE 3 100 ABSTAND1 100 1.5 100 2.0"), -1);  // read on as a load line
  EXPECT_DOUBLE_EQ(LastzugVersatz, 3.5);
  EXPECT_EQ(lesen("GV 5.0 1..3"), -1);
}

TEST_F(Dynamikzeile, ExcitationKindsFillTheRowsOfTheCase) {
  // Damping comes first, then the frequency, which is stored as 2 * pi * f: 2 gives 4 * pi, and
  // 0.5 below gives pi.
  EXPECT_EQ(lesen("HARMM 0.05 2"), 1);
  Dyn_ist(1, 4 * Pi, 0.05);
  EXPECT_EQ(lesen("HARMZ 0.1 0.5"), 1);
  Dyn_ist(6, Pi, 0.1);
  EXPECT_EQ(lesen("IMPULS 0.02 0.3"), 1);
  Dyn_ist(3, 0.3, 0.02);
  // STOSSZ carries no duration, so row 2 still holds the 0.3 of the IMPULS line before it. The
  // order of these lines matters for the expected values.
  EXPECT_EQ(lesen("STOSSZ 0.7"), 1);
  Dyn_ist(7, 0.3, 0.7);
  EXPECT_EQ(lesen("FREIE"), 1);
  Dyn_ist(4, 0.3, 0);
  EXPECT_EQ(Block_vorhanden[Platz_LAFA], 1);
  EXPECT_DOUBLE_EQ(LaFaDyn[1][2], 0);  // other cases stay static
  // Each line lacks its second value; for BASIS that is the file name.
  for (const char *Text : {"HARMM 0.05", "HARMZ 1", "STOSSM 0.1", "IMPULS 0.1", "BASIS 0.1"})
    EXPECT_EQ(lesen(Text), 0) << Text;
}

TEST_F(Dynamikzeile, TooMuchDampingIsFaultyAndKeepsTheValues) {
  // The limit itself is refused: 1.0 is already too much. The values are stored all the same, so a
  // return of 0 does not mean that the table is untouched.
  EXPECT_EQ(lesen("STOSSM 1.0 0.2"), 0);
  Dyn_ist(2, 0.2, 1.0);
  EXPECT_TRUE(Meldung_enthaelt("Dämpfungsmaß zu groß"));
  EXPECT_EQ(lesen("IMPULS 1.5 0.1"), 0);
  EXPECT_TRUE(Meldung_enthaelt("Dämpfungmaß zu groß"));
}

// A negative damping ratio would feed energy in: every excitation line refuses it with
// the reason beside the line.
TEST_F(Dynamikzeile, NegativeDampingIsFaultyWithItsReason) {
  for (const char *Text : {"BEBEN -0.5", "HARMM -0.1 2", "HARMZ -0.1 2", "FREIE -1", "STOSSM -0.2 0.1",
                           "IMPULS -0.2 0.1", "STOSSZ -0.3", "BASIS -0.1 beben.txt"}) {
    // Emptied each time, or the reason of the previous line could satisfy the search. The BASIS
    // line names a file this test never creates, yet the sign must be the reason given.
    Zeilenfehler.clear();
    EXPECT_EQ(lesen(Text), 0) << Text;
    EXPECT_NE(Zeilenfehler.find("ist negativ"), std::string::npos) << Text << ": " << Zeilenfehler;
  }
  // Zero damping is the lowest value allowed.
  EXPECT_EQ(lesen("FREIE 0"), 1);
}

TEST_F(Dynamikzeile, EarthquakeWithoutRecordUsesTheBuiltInOne) {
  EXPECT_EQ(lesen("BEBEN"), 1);
  Dyn_ist(5, 0, 0);
  EXPECT_TRUE(Zeitverlauf_Name.empty());
  EXPECT_EQ(Block_vorhanden[Platz_LAFA], 1);
}

TEST_F(Dynamikzeile, RecordFilesAreFoundBesideTheInput) {
  const fs::path Ordner = Testordner_anlegen("tramino_beben_");
  // With an empty folder name the files below would land in the working directory.
  ASSERT_FALSE(Ordner.empty());
  std::ofstream(Ordner / "beben.txt") << "0 0\n0.01 0.1\n";
  // Only the folder of this name is used; rahmen.txt itself is never written.
  Eingabedatei_Name = (Ordner / "rahmen.txt").string();
  // The tokenizer hands the name over in upper case.
  EXPECT_EQ(lesen("BEBEN 0.05 beben.txt"), 1);
  EXPECT_EQ(fs::path(Zeitverlauf_Name), Ordner / "beben.txt");
  Dyn_ist(5, 0, 0.05);
  EXPECT_EQ(lesen("BASIS 2 beben.txt"), 1);
  Dyn_ist(8, 0, 2);
  EXPECT_EQ(lesen("BEBEN 0.05 fehlt.txt"), 0);
  EXPECT_TRUE(Meldung_enthaelt("Falscher Dateiname für die Zeitschritt-Datei !"));
  // A folder or a device is refused by its name, before a byte is read from it.
  fs::create_directory(Ordner / "ordner");
  // Reading /dev/zero never reaches an end, so a check made only after reading would hang here.
  for (const char *Text : {"BEBEN 0.05 ordner", "BEBEN 0.05 /dev/zero"}) {
    Zeilenfehler.clear();
    EXPECT_EQ(lesen(Text), 0) << Text;
    // "BEBEN 0.05 " is 11 characters long, so index 11 is the first letter of the file name: '/'
    // for the device, 'o' for the folder.
    EXPECT_NE(Zeilenfehler.find(Text[11] == '/' ? "keine gewöhnliche Datei" : "ist ein Ordner"),
              std::string::npos)
        << Zeilenfehler;
  }
  std::error_code ec;
  fs::remove_all(Ordner, ec);
}

TEST_F(Dynamikzeile, SafetyFactorsStartFromOne) {
  EXPECT_EQ(lesen("GAFG 1.35"), 1);
  EXPECT_DOUBLE_EQ(GaFg[0], 1.35);
  EXPECT_DOUBLE_EQ(GaFg[1], 1.0);
  EXPECT_EQ(lesen("GAFQ 1.5 1.4 1.3"), 1);
  EXPECT_DOUBLE_EQ(GaFq[2], 1.3);
  // Without values the line puts the factors back to 1.0; the 1.35 read before must not remain.
  EXPECT_EQ(lesen("GAFG"), 1);
  EXPECT_DOUBLE_EQ(GaFg[0], 1.0);
}
