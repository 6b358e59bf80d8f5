// File commands: open, save, save as, new input, reload from the recent list, the
// program's one-time initialisation, on files in a temporary folder.
#include "ablauf/Dateibefehle.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Modelltest.h"
#include "ablauf/Startaufgabe.h"
#include "drawing/Projektion.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Dateien.h"
#include "model/Strukturtyp.h"

namespace fs = std::filesystem;

namespace {

// File dialog that answers with a set path (or cancels) and counts its calls; yes/no
// questions are answered as set.
struct Dialogdienste : KopfloseDienste {
  bool abbrechen = false;
  fs::path Antwort;
  int Aufrufe = 0;
  bool Datei_dialog(bool, const std::string &, fs::path &Pfad) override {
    ++Aufrufe;
    if (abbrechen) return false;
    Pfad = Antwort;
    return true;
  }
};

const char *const Rahmen2 = "ORVO\nZwei Knoten\nAufgabe\nKNOT\n1  0.  0.\n2  4.  0.\nSTAB\n1  1 2\nENDE\n";
const char *const Rahmen3 =
    "ORVO\nDrei Knoten\nAufgabe\nKNOT\n1  0.  0.\n2  4.  0.\n3  8.  0.\nSTAB\n1  1 2\n2  2 3\nENDE\n";

class Dateibefehle : public Modelltest {
 protected:
  fs::path Ordner;
  std::optional<Umgebung_gesetzt> TEMP;
  Dialogdienste d;

  void SetUp() override {
    Modelltest::SetUp();
    Ordner = fs::path(::testing::TempDir()) /
             ("dateibefehle_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(Ordner);
    fs::create_directories(Ordner / "temp");
    TEMP.emplace("TEMP", (Ordner / "temp").string());
    LetztesBsp_Ordner_setzen(Arbeitsordner());
    Dateibefehle_zuruecksetzen();
    Startaufgabe_zuruecksetzen();
    Startaufgabe_Fensterseite() = {};
    Eingabedatei_Name.clear();
    d.nach_stderr = false;
    Fensterdienste_setzen(&d);
  }
  void TearDown() override {
    Fensterdienste_setzen(nullptr);
    Arbeitsdateien_zuruecksetzen();
    Dateibefehle_zuruecksetzen();
    Startaufgabe_zuruecksetzen();
    Startaufgabe_Fensterseite() = {};
    Eingabedatei_Name.clear();
    LetztesBsp_Ordner_setzen({});
    TEMP.reset();
    fs::remove_all(Ordner);
    Modelltest::TearDown();
  }
  bool gemeldet(const std::string &Teil) const {
    for (const auto &m : d.Meldungen)
      if (m.Text.find(Teil) != std::string::npos || m.Titel.find(Teil) != std::string::npos) return true;
    return false;
  }
  fs::path Datei(const std::string &Name, const std::string &Text) const {
    const fs::path p = Ordner / Name;
    std::ofstream(p, std::ios::binary) << Text;
    return p;
  }
  static std::string Inhalt(const fs::path &p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Opens the file through the dialog.
  int oeffnen(const fs::path &p) {
    d.abbrechen = false;
    d.Antwort = p;
    return Dateibefehl_ausfuehren(Datei_oeffnen);
  }
};

}  // namespace

TEST_F(Dateibefehle, OpenReadsTheFileAndCancelKeepsTheModel) {
  const fs::path a = Datei("a.txt", Rahmen2);
  EXPECT_EQ(oeffnen(a), 1);
  EXPECT_EQ(Eingabe_geladen, 1);
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(Eingabedatei_Name, a.string());
  EXPECT_EQ(Eingabe_Ordner, Ordner.string());
  EXPECT_EQ(LetztesBsp_Eintraege().front(), a.string());

  // Cancelled dialog, a file whose line 1 names no structure type, a missing file:
  // each leaves the input in hand as it was.
  auto unveraendert = [&] {
    EXPECT_EQ(nKnot, 2);
    EXPECT_EQ(ListeKNOT.size(), 2u);
    EXPECT_EQ(Eingabedatei_Name, a.string());
    EXPECT_EQ(Eingabe_geladen, 1);
  };
  d.abbrechen = true;
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_oeffnen), 1);
  unveraendert();
  const fs::path kaputt = Datei("kaputt.txt", "HALLO\nTitel\n");
  EXPECT_EQ(oeffnen(kaputt), 1);
  EXPECT_TRUE(gemeldet("Kein Strukturtyp"));
  unveraendert();
  fs::remove(kaputt);
  EXPECT_EQ(oeffnen(kaputt), 1);
  unveraendert();
  EXPECT_EQ(d.Aufrufe, 4);
}

TEST_F(Dateibefehle, OpenOfAResultListOpensItsInput) {
  const fs::path a = Datei("a.txt", Rahmen3);
  Datei("a_erg.txt", "Ergebnisliste\n");
  EXPECT_EQ(oeffnen(Ordner / "a_erg.txt"), 1);
  EXPECT_EQ(nKnot, 3);
  EXPECT_EQ(Eingabedatei_Name, a.string());
}

TEST_F(Dateibefehle, LastInputFromTheTaskChooser) {
  iSpeicherStatus = 1;
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_oeffnen), 0);  // no list yet
  EXPECT_TRUE(gemeldet("existiert nicht"));
  EXPECT_EQ(iSpeicherStatus, 0);

  const fs::path a = Datei("a.txt", Rahmen3);
  LetztesBsp_eintragen(0, a.string());
  iSpeicherStatus = 1;
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_oeffnen), 1);
  EXPECT_EQ(nKnot, 3);
  EXPECT_EQ(d.Aufrufe, 0);  // no dialog
  EXPECT_EQ(iSpeicherStatus, 0);
}

TEST_F(Dateibefehle, SaveWritesTheFileAndAFailedWriteStaysUnsaved) {
  const fs::path a = Datei("a.txt", Rahmen2);
  oeffnen(a);
  ListeKNOT.push_back("3  8.  0.");
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern), 1);
  EXPECT_NE(Inhalt(a).find("3  8.  0."), std::string::npos);

  // A name below a regular file cannot be written, whoever runs the test.
  Datei("keinOrdner", "x");
  const std::string falsch = (Ordner / "keinOrdner" / "b.txt").string();
  Eingabedatei_Name = falsch;
  Eingabe_geladen = 0;
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern), 0);
  EXPECT_EQ(Eingabe_geladen, 0);
  EXPECT_TRUE(gemeldet("Dateizugriff fehlgeschlagen"));
  EXPECT_NE(LetztesBsp_Eintraege().front(), falsch);
}

TEST_F(Dateibefehle, SaveAsTakesANewNameAndCancelWritesNothing) {
  const fs::path a = Datei("a.txt", Rahmen2);
  oeffnen(a);
  const std::string vorher = Inhalt(a);

  d.abbrechen = true;
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern_unter), 1);
  EXPECT_EQ(Eingabedatei_Name, a.string());
  EXPECT_EQ(Inhalt(a), vorher);

  fs::create_directories(Ordner / "neu");
  d.abbrechen = false;
  d.Antwort = Ordner / "neu" / "b";  // a new name without extension
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern_unter), 1);
  const fs::path b = Ordner / "neu" / "b.txt";
  EXPECT_EQ(Eingabedatei_Name, b.string());
  EXPECT_EQ(Eingabe_Ordner, (Ordner / "neu").string());
  EXPECT_NE(Inhalt(b).find("KNOT"), std::string::npos);
  EXPECT_EQ(LetztesBsp_Eintraege().front(), b.string());

  // The chosen file cannot be replaced (no file can be made beside it, whoever runs
  // the test): the input keeps the name of the file that holds it.
  d.Antwort = "/proc/version";
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern_unter), 0);
  EXPECT_EQ(Eingabedatei_Name, b.string());
  EXPECT_EQ(Eingabe_Ordner, (Ordner / "neu").string());
  EXPECT_EQ(LetztesBsp_Eintraege().front(), b.string());
}

TEST_F(Dateibefehle, NewInputNeverOverwritesWithoutAsking) {
  int Wahlen = 0;
  Startaufgabe_Fensterseite().Aufgabe_waehlen = [&](bool) {
    ++Wahlen;
    Strukturtyp_zuruecksetzen();
    isORVO = 1;
    return true;
  };
  Eingabe_Ordner = Ordner.string();
  const fs::path n = Ordner / Neue_Eingabe_Datei;

  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_neu), 0);
  EXPECT_EQ(Wahlen, 1);
  EXPECT_EQ(Eingabe_geladen, 1);
  EXPECT_EQ(Eingabedatei_Name, n.string());
  EXPECT_EQ(Inhalt(n).rfind("ORVO", 0), 0u);
  EXPECT_EQ(LetztesBsp_Eintraege().front(), n.string());

  // The file of that name holds work now: No keeps it and leaves the new input unnamed.
  std::ofstream(n, std::ios::binary) << Rahmen3;
  d.Antwort_Frage = 0;
  Dateibefehl_ausfuehren(Datei_neu);
  EXPECT_TRUE(gemeldet("existiert bereits"));
  EXPECT_EQ(Inhalt(n), Rahmen3);
  EXPECT_EQ(Eingabe_geladen, 0);
  EXPECT_TRUE(Eingabedatei_Name.empty());
  // Saving the unnamed input asks for a name.
  d.abbrechen = true;
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern), 0);
  EXPECT_EQ(Inhalt(n), Rahmen3);

  // Yes overwrites.
  d.Antwort_Frage = 1;
  Eingabe_Ordner = Ordner.string();
  Dateibefehl_ausfuehren(Datei_neu);
  EXPECT_NE(Inhalt(n), Rahmen3);
  EXPECT_EQ(Eingabe_geladen, 1);
}

TEST_F(Dateibefehle, RecentEntryReloadsAndAMissingFileKeepsTheInput) {
  const fs::path a = Datei("a.txt", Rahmen2), b = Datei("b.txt", Rahmen3);
  LetztesBsp_eintragen(0, a.string());
  LetztesBsp_eintragen(0, b.string());
  oeffnen(b);
  ASSERT_EQ(nKnot, 3);

  std::string Text;
  bool waehlbar = false;
  ASSERT_TRUE(Beispiel_Menuetext(2, Text, waehlbar));
  EXPECT_EQ(Text, a.string());
  EXPECT_TRUE(waehlbar);
  EXPECT_FALSE(Beispiel_Menuetext(3, Text, waehlbar));

  EXPECT_EQ(Beispiel_oeffnen(2), 1);
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(Eingabedatei_Name, a.string());
  EXPECT_EQ(LetztesBsp_Eintraege(), (std::vector<std::string>{a.string(), b.string()}));

  fs::remove(b);
  ASSERT_TRUE(Beispiel_Menuetext(2, Text, waehlbar));
  EXPECT_FALSE(waehlbar);
  EXPECT_EQ(Beispiel_oeffnen(2), 0);
  EXPECT_TRUE(gemeldet("Zugriffsfehler"));
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(Eingabedatei_Name, a.string());
}

TEST_F(Dateibefehle, ReloadOfAMissingFileReportsIt) {
  Eingabedatei_Name = (Ordner / "fehlt.txt").string();
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_wieder_laden), 0);
  EXPECT_TRUE(gemeldet("fehlt.txt"));
  EXPECT_EQ(Eingabe_geladen, 0);
  EXPECT_EQ(Dateibefehl_ausfuehren(99), 0);
}

TEST_F(Dateibefehle, StartUpTaskWithoutTypeOpensAnInput) {
  std::string Titel;
  Startaufgabe_Fensterseite().Titel_setzen = [&](const std::string &t) { Titel = t; };
  Startaufgabe_Fensterseite().Aufgabe_waehlen = [](bool) {
    Strukturtyp_zuruecksetzen();
    iSpeicherStatus = 2;  // "ein anderes Beispiel"
    return true;
  };
  const fs::path a = Datei("a.txt", "ROST\nRost\nAufgabe\nKNOT\n1  0.  0.\nENDE\n");
  d.Antwort = a;
  EXPECT_EQ(Startaufgabe_ausfuehren(), 0);
  EXPECT_EQ(isROST, 1);
  EXPECT_EQ(Titel, "Tramino 9.6.3 - 2D Trägerrost");

  // Cancelled: the plane frame of the defaults, the title without a type.
  Strukturtyp_zuruecksetzen();
  d.abbrechen = true;
  Startaufgabe_ausfuehren();
  EXPECT_EQ(isORVO, 1);
  EXPECT_EQ(Titel, "Tramino 9.6.3 ");
}

// A cancelled beam generator leads back to the chooser, never to a file dialog.
TEST_F(Dateibefehle, CancelledGeneratorReturnsToTheChooser) {
  int Auswahlen = 0, Generatorlaeufe = 0;
  Startaufgabe_Fensterseite().Aufgabe_waehlen = [&](bool) {
    ++Auswahlen;
    Strukturtyp_zuruecksetzen();
    iStartAufgabe = Auswahlen == 1 ? 7 : 0;  // the second time the user picks the plane frame
    iSpeicherStatus = Auswahlen == 1 ? 2 : 0;
    if (Auswahlen == 2) isORVO = 1;
    return true;
  };
  Startaufgabe_Fensterseite().Balken_erzeugen = [&](int) {
    ++Generatorlaeufe;
    return 0;  // cancelled
  };
  d.Antwort = Datei("b.txt", "ROST\nRost\nAufgabe\nKNOT\n1  0.  0.\nENDE\n");
  EXPECT_EQ(Startaufgabe_ausfuehren(), 0);
  EXPECT_EQ(Auswahlen, 2);
  EXPECT_EQ(Generatorlaeufe, 1);
  EXPECT_EQ(isROST, 0);  // no file was opened
  EXPECT_EQ(isORVO, 1);
}

TEST_F(Dateibefehle, ProgramInitialisationNamesWorkFilesAndTakesLastInput) {
  const fs::path Arbeit = Ordner / "temp" / "tramino";
  fs::create_directories(Arbeit);
  std::ofstream(Arbeit / "Tramino_list.txt") << "1\n2\n3\n4\n";
  const fs::path a = Datei("a.txt", Rahmen2);
  LetztesBsp_eintragen(0, a.string());

  EXPECT_EQ(Programm_initialisieren(), 1);
  EXPECT_EQ(Protokoll_Name, (Arbeit / "Tramino_info.txt").string());
  EXPECT_EQ(Kurv_Name, (Arbeit / "Tramino_kurv.bin").string());
  EXPECT_NE(fileProt, nullptr);
  EXPECT_NE(fileListe, nullptr);
  EXPECT_EQ(Liste_Anhang_voll, 1);
  EXPECT_EQ(Eingabedatei_Name, a.string());
  EXPECT_EQ(Eingabe_Ordner, Ordner.string());
  EXPECT_EQ(WartezeitMs, 600);
  EXPECT_TRUE(Hilfe_Ordner.ends_with("HilfeDateien/"));
  EXPECT_NEAR(Drehung_y, -33.5 * std::acos(-1.0) / 180.0, 1e-12);

  // The backup of the input goes atomically into the work folder.
  oeffnen(a);
  EXPECT_EQ(Eingabekopie_schreiben(), 1);
  EXPECT_NE(Inhalt(Arbeit / Eingabekopie_Datei).find("KNOT"), std::string::npos);
  EXPECT_FALSE(fs::exists(Ordner / Eingabekopie_Datei));
}

// What one input sets must not reach the next one opened: the options of its PARA block
// and the formula variables of its lines.
TEST_F(Dateibefehle, NextInputStartsWithoutTheOptionsAndVariablesOfTheLast) {
  std::string A = "ORVO\nmit Schubverformung\nAufgabe\nKNOT\n";
  for (int i = 1; i <= 100; ++i) A += "v" + std::to_string(i) + "=" + std::to_string(i) + "\n";
  A += "1  0.  0.\n2  4.  0.\nSTAB\n1  1 2\nPARA\n    job0 1 0 0 5 0, 0 30 0\n"
       "    opt1 1 2 2.500000 1, 1 1 1\n    opt2 1:1.5\n    opt3 1\n    opt4 ALLE\n    opt5 1\nENDE\n";
  oeffnen(Datei("a.txt", A));
  ASSERT_EQ(mit_Schubverformung, 1);
  ASSERT_NE(Optionen_Liste2.find("ALLE"), std::string::npos);

  const fs::path b =
      Datei("b.txt", "ORVO\nohne Optionen\nAufgabe\nKNOT\nw=2.8\n1  0.  0.\n2  w  0.\nSTAB\n1  1 2\nENDE\n");
  oeffnen(b);
  EXPECT_EQ(nKnot, 2);
  EXPECT_DOUBLE_EQ(xKnot[2], 2.8);
  for (const std::string &z : ListeKNOT) EXPECT_EQ(z.find("??"), std::string::npos) << z;
  EXPECT_EQ(mit_Schubverformung, 0);
  EXPECT_EQ(N_Verformung_unterdrueckt, 0);
  EXPECT_EQ(torsionsweich, 0);
  EXPECT_EQ(mit_Stabausfall, 0);
  EXPECT_EQ(iSteifigkeitsModus, 0);
  EXPECT_EQ(bStabFaktoren, 0);
  EXPECT_DOUBLE_EQ(SteifigkeitsDivisor, 1.1);
  EXPECT_TRUE(Opt2Text.empty() && Optionen_Liste1.empty() && Optionen_Liste2.empty() &&
              Optionen_Liste3.empty());
  // B is written back, as before every calculation, with the options it computes with.
  EXPECT_EQ(Dateibefehl_ausfuehren(Datei_sichern), 1);
  EXPECT_NE(Inhalt(b).find("opt1 0 0 1.100000 0, 0 0 0"), std::string::npos) << Inhalt(b);
  EXPECT_NE(Inhalt(b).find("opt4  \n"), std::string::npos);
}
