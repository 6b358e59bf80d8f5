// Inputs that once crashed the program (found by hand or by the fuzz target): each runs
// as the calculation command runs it and must end with a clear message, never a crash.
#include <filesystem>
#include <fstream>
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

// A run in a folder of its own, with its own work folder.
class Eingaberunde : public Modelltest {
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

class Eingabefehler : public Eingaberunde, public ::testing::WithParamInterface<Fehlerfall> {};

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

// One faulty line in a small model, written as the user would: the line is read, judged and
// named with its reason; nothing is computed from a value cut or dropped on the way.
struct Zeilenfall {
  const char *Typ;      // ORVO (beam on three nodes) or RAHM (cantilever in space)
  const char *Knoten;   // the KNOT block's lines; null for the model's own
  const char *Staebe;   // the STAB block's lines; null for the model's own
  const char *Bloecke;  // further blocks behind the sections, each with its keyword
  const char *Para;     // further PARA lines behind the job line
  int Job;              // job code of the job line
  int Ergebnis;         // exit code of the calculation command
  const char *Meldung;  // part of the listed faulty line and its reason
};

class Eingabezeilen : public Eingaberunde, public ::testing::WithParamInterface<Zeilenfall> {};

std::string Zeilenfall_Eingabe(const Zeilenfall &f) {
  const bool Raum = std::string(f.Typ) == "RAHM";
  std::string s = std::string(f.Typ) + "\nZeilenfall\nT\n";
  s += "KNOT\n" +
       std::string(f.Knoten ? f.Knoten
                   : Raum   ? "1 0 0 0\n2 3 0 0\n3 6 0 0"
                            : "1 0 0\n2 3 0\n3 6 0") +
       "\n";
  s += "STAB\n" + std::string(f.Staebe ? f.Staebe : "1 1 2\n2 2 3") + "\n";
  s += Raum ? "AUFL\nS 1\n" : "AUFL\nHV 1\nV 3\n";
  // Lines of a block "QULI" join the model's sections; other blocks follow its loads.
  const std::string Bloecke = f.Bloecke;
  const bool Querschnitte = Bloecke.rfind("QULI\n", 0) == 0;
  s += "STAM\nS-235\nQULI\n[cm]\nRQ1 RQ 20 20\n" + (Querschnitte ? Bloecke.substr(5) + "\n" : "") +
       "STAQ\nRQ1\n";
  s += Raum ? "LAFA P\nKZ -10.0 3\n" : "LAFA g\nGV 4.0 1..2\n";
  if (!Querschnitte) s += Bloecke + "\n";
  s += "PARA\n    job0 " + std::to_string(f.Job) + " 0 0 5 0, 0 30 0\n" + f.Para + "\nENDE\n";
  return s;
}

TEST_P(Eingabezeilen, DieZeileWirdMitGrundGenannt) {
  const fs::path Eingabe = Ordner / "zeile.txt";
  {
    std::ofstream a(Eingabe);
    a << Zeilenfall_Eingabe(GetParam());
  }
  EXPECT_EQ(Rechnen_ohne_Fenster(Eingabe.string(), 0), GetParam().Ergebnis) << Zeilenfall_Eingabe(GetParam());
  Kopflose_Dienste().nach_stderr = false;
  EXPECT_TRUE(gemeldet(GetParam().Meldung)) << GetParam().Meldung;
}

// The model itself computes: every row's fault is its own line's.
TEST_F(Eingaberunde, DasModellDerZeilenfaelleRechnet) {
  for (const char *Typ : {"ORVO", "RAHM"}) {
    const fs::path Eingabe = Ordner / (std::string("gut_") + Typ + ".txt");
    {
      std::ofstream a(Eingabe);
      a << Zeilenfall_Eingabe({Typ, nullptr, nullptr, "", "", 1, 0, ""});
    }
    EXPECT_EQ(Rechnen_ohne_Fenster(Eingabe.string(), 0), Rechenlauf_fertig) << Typ;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Zeilen, Eingabezeilen,
    ::testing::Values(
        // A block whose only line counts no entry is read and its line named, not dropped.
        Zeilenfall{"ORVO", nullptr, nullptr, "FEDE\nV 5000;2", "", 1, Rechenlauf_abgewiesen, "??: V 5000;2"},
        Zeilenfall{"ORVO", nullptr, nullptr, "FEDE\nV5000 2", "", 1, Rechenlauf_abgewiesen,
                   "??: V5000 2  ->  Zu wenige Werte für eine Federzeile"},
        Zeilenfall{"ORVO", nullptr, nullptr, "FEDE\nV 5000", "", 1, Rechenlauf_abgewiesen,
                   "??: V 5000  ->  Zu wenige Werte für eine Federzeile"},
        Zeilenfall{"RAHM", nullptr, nullptr, "FEDE\nFQ 1e5 3", "", 1, Rechenlauf_abgewiesen, "??: FQ 1e5 3"},
        Zeilenfall{"ORVO", nullptr, "1,3 1 2", "", "", 1, Rechenlauf_abgewiesen,
                   "??: 1,3 1 2  ->  1,3: Dezimalkomma"},
        Zeilenfall{"ORVO", "1,5 0 0", nullptr, "", "", 1, Rechenlauf_abgewiesen,
                   "??: 1,5 0 0  ->  1,5: Dezimalkomma"},
        // Every number is read whole by the one reader, or its line is faulty.
        Zeilenfall{"ORVO", nullptr, nullptr, "", "    opt2 1:1,35 2:1,5", 4, Rechenlauf_abgewiesen,
                   "PARA ??: opt2 1:1,35 2:1,5  ->  1,35: Dezimalkomma"},
        Zeilenfall{"ORVO", nullptr, nullptr, "", "    opt2 1:abc", 4, Rechenlauf_abgewiesen,
                   "Unbekannter Name: ABC"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MAMI\nG 1:1,5", "", 1, Rechenlauf_abgewiesen,
                   "??: G 1:1,5  ->  1,5: Dezimalkomma"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MAMI\nG 1:abc", "", 1, Rechenlauf_abgewiesen,
                   "??: G 1:abc  ->  Unbekannter Name: ABC"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MAMI\nG 9:1", "", 1, Rechenlauf_abgewiesen,
                   "??: G 9:1  ->  Lastfall 9 gibt es nicht (1 bis 1)"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MALI\nMEIN 21O000 81000 0 78.5", "", 1, Rechenlauf_abgewiesen,
                   "??: MEIN 21O000 81000 0 78.5"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MALI\nMEIN 210000 81000,5 0 78.5", "", 1, Rechenlauf_abgewiesen,
                   "81000,5: Dezimalkomma"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MALI\nMEIN 210000 81000 0 78.5kN", "", 1, Rechenlauf_abgewiesen,
                   "??: MEIN 210000 81000 0 78.5kN"},
        Zeilenfall{"ORVO", nullptr, nullptr, "MALI\nMEIN C30", "", 1, Rechenlauf_abgewiesen,
                   "??: MEIN C30  ->  Unbekannter Name: C30"},
        Zeilenfall{"ORVO", "1 0 0\n2 3 0\n3 6. 4..", nullptr, "", "", 1, Rechenlauf_abgewiesen,
                   "??: 3 6. 4..  ->  Bereich an Stelle eines Zahlenwerts: 4.."},
        Zeilenfall{"ORVO", "1 0 0\n2 3 0\n3.5 6. 4.", nullptr, "", "", 1, Rechenlauf_abgewiesen,
                   "??: 3.5 6. 4.  ->  Ganze Zahl erwartet: 3.5"},
        Zeilenfall{"ORVO", nullptr, "1..2 1 2.5", "", "", 1, Rechenlauf_abgewiesen,
                   "??: 1..2 1 2.5  ->  Ganze Zahl erwartet: 2.5"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA q\nGV _HOME 1..2", "", 1, Rechenlauf_abgewiesen,
                   "Umgebungsvariable ist kein Wert der Eingabe: _HOME"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA q\nGV clr 1..2", "", 1, Rechenlauf_abgewiesen,
                   "??: GV clr 1..2  ->  Befehl des Rechners ist kein Wert: CLR"},
        Zeilenfall{"ORVO", nullptr, nullptr, "BETT\n5000kN 2", "", 1, Rechenlauf_abgewiesen,
                   "??: 5000kN 2  ->  Bettungsart fehlt vor dem Wert"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA q\nGV 1 1..2\nLAKO k\n1:1,35", "", 1,
                   Rechenlauf_abgewiesen, "??: 1:1,35  ->  1,35: Dezimalkomma"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LINK\nFX 1000 2:3,5", "", 1, Rechenlauf_abgewiesen,
                   "??: FX 1000 2:3,5  ->  3,5: Dezimalkomma"},
        // The reason names the word as written, never a node or member 0 read from it.
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA q\nGV 10 1...2", "", 1, Rechenlauf_abgewiesen,
                   "??: GV 10 1...2  ->  Bereich nicht zulässig (zu viele Punkte): 1...2"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA q\nGV 10 -1", "", 1, Rechenlauf_abgewiesen,
                   "??: GV 10 -1  ->  Negative Nummer nicht möglich: -1"},
        Zeilenfall{"RAHM", "1 0 0 0\n2 3 0 0\n3 6 0 0\nG 1 3 0", nullptr, "", "", 1, Rechenlauf_abgewiesen,
                   "??: G 1 3 0  ->  Schritt 0 nicht möglich"},
        Zeilenfall{"ORVO", nullptr, nullptr, "FEDE\nV 5000 -1", "", 1, Rechenlauf_abgewiesen,
                   "??: V 5000 -1  ->  Negative Nummer nicht möglich: -1"},
        // Values that would empty or zero a result, or that no structure has.
        Zeilenfall{"ORVO", nullptr, nullptr, "DRUS\n-5 1..2", "", 1, Rechenlauf_abgewiesen,
                   "??: -5 1..2  ->  Zahl der Punkte -5 nicht möglich"},
        Zeilenfall{"ORVO", nullptr, nullptr, "", "    opt1 0 2 0 0, 0 0 0", 1, Rechenlauf_abgewiesen,
                   "Steifigkeitsdivisor 0 nicht möglich"},
        Zeilenfall{"ORVO", nullptr, nullptr, "", "    opt1 0 2 -2 0, 0 0 0", 1, Rechenlauf_abgewiesen,
                   "Steifigkeitsdivisor -2 nicht möglich"},
        Zeilenfall{"ORVO", nullptr, nullptr, "SPEK\n1 1e308", "", 1, Rechenlauf_abgewiesen,
                   "??: 1 1e308  ->  Spektralwert 1E308 nicht möglich"},
        Zeilenfall{"ORVO", nullptr, nullptr, "FEDE\nV 1e308 2", "", 1, Rechenlauf_abgewiesen,
                   "??: V 1e308 2  ->  Federsteifigkeit"},
        Zeilenfall{"RAHM", nullptr, nullptr, "LAFA q\nKZ -1e300 3", "", 1, Rechenlauf_abgewiesen,
                   "??: KZ -1e300 3  ->  Lastwert -1E300 nicht möglich"},
        Zeilenfall{"ORVO", nullptr, nullptr, "QULI\nRQ1 RQ 30 30", "", 1, Rechenlauf_abgewiesen,
                   "??: RQ1 RQ 30 30  ->  Querschnitt RQ1 ist schon definiert"},
        Zeilenfall{"ORVO", nullptr, nullptr, "QULI\nRQ2 RQ 30 30 5 5 5 40", "", 1, Rechenlauf_abgewiesen,
                   "??: RQ2 RQ 30 30 5 5 5 40  ->  Zu viele Werte für den Querschnitt RQ: 6, höchstens 5"},
        // A shock case without its shock table is not computed as no load.
        Zeilenfall{"ORVO", nullptr, nullptr, "MASS\nKX 10 2\nLAFA s\nKH 1000 2\nSTOSSZ\nDYNA\nNPAR 0.001",
                   "    MODE 0 0.1 0.01 0 4", 1, Rechenlauf_ohne_Analyse, "LaFa 2: STOSSZ ohne Stoßtabelle"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA d\nHARMM 0.05 2\nGV 1 1..2",
                   "    MODE 0 1 0.01 0 2000000000", 1, Rechenlauf_abgewiesen,
                   "Freiheitsgrad 2000000000 der Zeitkurve gibt es nicht"},
        Zeilenfall{"ORVO", nullptr, nullptr, "LAFA d\nHARMM 0.05 2\nGV 1 1..2", "    MODE 0 1 0.01 0 -5", 1,
                   Rechenlauf_abgewiesen, "Freiheitsgrad -5 der Zeitkurve gibt es nicht"}));

}  // namespace
