// Inputs that once crashed the program (found by hand or by the fuzz target): each runs
// as the calculation command runs it and must end with a clear message, never a crash.
#include <filesystem>
#include <optional>
#include <string>

#include "Modelltest.h"
#include "ablauf/Rechenlauf.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Dateien.h"
#include "model/Lasten.h"
#include "model/Querschnitte.h"

namespace fs = std::filesystem;

namespace {

struct Fehlerfall {
  const char *Fixture;
  int Ergebnis;         // exit code of the calculation command
  const char *Meldung;  // part of a message or of a listed faulty line; null for none
};

class Eingabefehler : public Modelltest, public ::testing::WithParamInterface<Fehlerfall> {
 protected:
  void SetUp() override {
    Modelltest::SetUp();
    Lasten_zuruecksetzen();
    Querschnitte_zuruecksetzen();
    Ordner = Testordner_anlegen("tramino_eingabefehler_");
    ASSERT_FALSE(Ordner.empty());
    TEMP.emplace("TEMP", (Ordner / "temp").string());
  }
  void TearDown() override {
    Programm_beenden_Dateien();
    TEMP.reset();
    std::error_code ec;
    fs::remove_all(Ordner, ec);
    Lasten_zuruecksetzen();
    Querschnitte_zuruecksetzen();
    Eingabe_zuruecksetzen();
    Para_zuruecksetzen();
    Modelltest::TearDown();
  }
  static void Programm_beenden_Dateien() {
    for (FILE **f : {&fileEin, &fileErg, &fileProt, &fileLast, &fileTemp})
      if (*f) std::fclose(*f), *f = nullptr;
    Arbeitsdateien_zuruecksetzen();
  }
  static bool gemeldet(const std::string &Teil) {
    for (const std::string &z : ListeMeldung)
      if (z.find(Teil) != std::string::npos) return true;
    for (const auto &m : Kopflose_Dienste().Meldungen)
      if (m.Text.find(Teil) != std::string::npos) return true;
    return false;
  }
  fs::path Ordner;
  std::optional<Umgebung_gesetzt> TEMP;
};

TEST_P(Eingabefehler, RechnenMeldetStattAbzustuerzen) {
  const fs::path Eingabe = Ordner / GetParam().Fixture;
  fs::copy_file(Testdaten(GetParam().Fixture), Eingabe);
  EXPECT_EQ(Rechnen_ohne_Fenster(Eingabe.string(), 0), GetParam().Ergebnis);
  Kopflose_Dienste().nach_stderr = false;
  if (GetParam().Meldung) {
    EXPECT_TRUE(gemeldet(GetParam().Meldung)) << GetParam().Meldung;
  }
  EXPECT_EQ(fs::exists(Ordner / (Eingabe.stem().string() + "_erg.txt")),
            GetParam().Ergebnis != Rechenlauf_abgewiesen);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, Eingabefehler,
    ::testing::Values(
        // Member 130000000 of two nodes: a typing slip, whose table would
        // not fit in memory (block STAM once wrote into the table that was
        // not made). The line is faulty and named.
        Fehlerfall{"fehler_stabnummer_gross.txt", Rechenlauf_abgewiesen, "Stabnummer 130000000 zu groß"},
        // Members 1..130000000 are asked for by one range: the line is refused
        // before any table is sized for it.
        Fehlerfall{"fehler_stabzahl_gross.txt", Rechenlauf_abgewiesen,
                   "Die Zeile erzeugt 130000000 Stäbe, eine Zeile darf höchstens 2000000 erzeugen"},
        // A node mass code whose letters also name a member mass ("KSRY"
        // holds "SRY"): node 3 was written into the member masses. The
        // faulty mass line is named and nothing is calculated without it.
        Fehlerfall{"fehler_masse_stabziel.txt", Rechenlauf_abgewiesen, "Massen ??: KSRY  3  2.0"},
        // A decimal comma is no shorter number: node 2 does not go to x = 6.
        Fehlerfall{"fehler_dezimalkomma.txt", Rechenlauf_abgewiesen,
                   "Knoten  ??: 2 6,5 0  ->  6,5: Dezimalkomma? Bitte Dezimalpunkt verwenden"},
        // A copy offset of 10^8 sizes no table of 10^8 nodes before it is refused.
        Fehlerfall{"fehler_kopie_gross.txt", Rechenlauf_abgewiesen, "Knotennummer 100000002 zu groß"},
        // Two billion second-order passes are a typing slip, refused before the first one.
        Fehlerfall{"fehler_iterationen.txt", Rechenlauf_abgewiesen,
                   "Zahl der Iterationen 2000000000 zu groß (höchstens 1000)"}));

}  // namespace
