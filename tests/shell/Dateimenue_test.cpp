// File menu of the main frame: new, open, save, save as and the recent inputs, on
// files in a temporary folder, with a file dialog that answers as the test sets.
#include "shell/Dateimenue.h"

#include <QMenu>
#include <QPushButton>
#include <fstream>
#include <functional>
#include <sstream>

#include "Fenstertest.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Blocklisten.h"
#include "shell/Befehlsnummern.h"
#include "shell/MainFrm.h"
#include "shell/cOrvo.h"

namespace fs = std::filesystem;

namespace {

struct Dialogdienste : KopfloseDienste {
  bool abbrechen = false;
  fs::path Antwort;
  bool Datei_dialog(bool, const std::string &, fs::path &Pfad) override {
    if (abbrechen) return false;
    Pfad = Antwort;
    return true;
  }
};

class Dateimenue : public Fenstertest {
 protected:
  Dialogdienste d;
  std::unique_ptr<CMainFrame> f;

  void SetUp() override {
    Fenstertest::SetUp();
    d.nach_stderr = false;
    Fensterdienste_setzen(&d);
    LetztesBsp_Ordner_setzen(Arbeitsordner());
    f = std::make_unique<CMainFrame>();
    Startaufgabe_einrichten(*f);
  }
  void TearDown() override {
    f.reset();
    Fenstertest::TearDown();
  }
  fs::path Datei(const std::string &Name, int Knoten) const {
    std::ostringstream t;
    t << "ORVO\nRahmen " << Name << "\nAufgabe\nKNOT\n";
    for (int k = 1; k <= Knoten; ++k) t << k << "  " << 2 * k << ".  0.\n";
    t << "ENDE\n";
    const fs::path p = Ordner / Name;
    std::ofstream(p, std::ios::binary) << t.str();
    return p;
  }
  static std::string Inhalt(const fs::path &p) {
    std::ifstream s(p, std::ios::binary);
    std::stringstream t;
    t << s.rdbuf();
    return t.str();
  }
  void ausfuehren(int id) {
    f->Befehle_aktualisieren();
    QAction *a = f->Befehl(id);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
  }
  void oeffnen(const fs::path &p) {
    d.abbrechen = false;
    d.Antwort = p;
    ausfuehren(Bef_Oeffnen);
  }
  bool gemeldet(const std::string &Teil) const {
    for (const auto &m : d.Meldungen)
      if (m.Text.find(Teil) != std::string::npos) return true;
    return false;
  }
  bool aktiv(int id) {
    f->Befehle_aktualisieren();
    return f->Befehl(id)->isEnabled();
  }
};

}  // namespace

TEST_F(Dateimenue, OpenSaveSaveAsAndCancelThroughTheMenu) {
  EXPECT_FALSE(aktiv(Bef_Sichern));        // "Sichern" without an input
  EXPECT_FALSE(aktiv(Bef_Sichern_unter));  // "Sichern unter" without nodes
  EXPECT_TRUE(aktiv(Bef_Neu));
  EXPECT_TRUE(aktiv(Bef_Oeffnen));

  Seiten_Modus = 2;  // a tool page gives way to the opened input
  const fs::path a = Datei("a.txt", 2);
  oeffnen(a);
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(Seiten_Modus, 0);
  EXPECT_EQ(f->windowTitle().toStdString(), "Tramino 9.6.3 - 2D Stabwerk");
  EXPECT_TRUE(aktiv(Bef_Sichern));
  EXPECT_TRUE(aktiv(Bef_Sichern_unter));

  // Cancelling the dialog keeps the model and its file.
  d.abbrechen = true;
  ausfuehren(Bef_Oeffnen);
  EXPECT_EQ(nKnot, 2);
  EXPECT_EQ(Eingabedatei_Name, a.string());

  // Save writes the edited lists.
  ListeKNOT.push_back("3  9.  0.");
  ausfuehren(Bef_Sichern);
  EXPECT_NE(Inhalt(a).find("3  9.  0."), std::string::npos);

  // Save as: cancelled writes nothing; a new name is taken and written.
  ausfuehren(Bef_Sichern_unter);
  EXPECT_EQ(Eingabedatei_Name, a.string());
  d.abbrechen = false;
  d.Antwort = Ordner / "b.txt";
  ausfuehren(Bef_Sichern_unter);
  EXPECT_EQ(Eingabedatei_Name, (Ordner / "b.txt").string());
  EXPECT_NE(Inhalt(Ordner / "b.txt").find("3  9.  0."), std::string::npos);

  // A failed write is reported and the input stays unsaved.
  std::ofstream(Ordner / "keinOrdner") << "x";
  Eingabedatei_Name = (Ordner / "keinOrdner" / "c.txt").string();
  Eingabe_geladen = 0;
  Dateibefehl_ausfuehren(Datei_sichern);
  EXPECT_EQ(Eingabe_geladen, 0);
  EXPECT_FALSE(aktiv(Bef_Sichern));
  EXPECT_TRUE(gemeldet("Dateizugriff fehlgeschlagen"));
}

TEST_F(Dateimenue, RecentInputsTenNewestFirst) {
  std::vector<fs::path> p;
  for (int i = 1; i <= 11; ++i) {
    p.push_back(Datei("bsp" + std::to_string(i) + ".txt", i));
    oeffnen(p.back());
  }
  QMenu *m = f->findChild<QMenu *>("Beispiele");
  ASSERT_NE(m, nullptr);
  emit m->aboutToShow();
  for (int i = 0; i < 10; ++i) {
    QAction *a = f->Befehl(Beispiel_Befehle[i]);
    EXPECT_EQ(a->text().toStdString(), p[10 - i].string()) << i;
    EXPECT_TRUE(a->isEnabled()) << i;
  }
  // Entry 3 opens bsp9 and moves to the top.
  ausfuehren(Beispiel_Befehle[2]);
  EXPECT_EQ(nKnot, 9);
  EXPECT_EQ(Eingabedatei_Name, p[8].string());
  emit m->aboutToShow();
  EXPECT_EQ(f->Befehl(Beispiel_Befehle[0])->text().toStdString(), p[8].string());
  EXPECT_EQ(f->Befehl(Beispiel_Befehle[1])->text().toStdString(), p[10].string());
  // An entry whose file is gone cannot be chosen.
  fs::remove(p[1]);
  emit m->aboutToShow();
  EXPECT_FALSE(f->Befehl(Beispiel_Befehle[9])->isEnabled());
}

TEST_F(Dateimenue, NewInputRunsTheChooserAndAsksBeforeOverwriting) {
  Startaufgabe_einrichten(*f, [](CStabwerk &s) { s.findChild<QPushButton *>("1075")->click(); });
  Eingabe_Ordner = Ordner.string();
  ausfuehren(Bef_Neu);
  EXPECT_EQ(isFAWE, 1);
  EXPECT_EQ(f->windowTitle().toStdString(), "Tramino 9.6.3 - 3D Fachwerk");
  const fs::path n = Ordner / "NeuesBeispiel.txt";
  EXPECT_EQ(Inhalt(n).rfind("FAWE", 0), 0u);
  EXPECT_EQ(Eingabedatei_Name, n.string());
  EXPECT_TRUE(aktiv(Bef_Sichern));

  std::ofstream(n, std::ios::binary) << "meine Arbeit";
  d.Antwort_Frage = 0;
  ausfuehren(Bef_Neu);
  EXPECT_TRUE(gemeldet("existiert bereits"));
  EXPECT_EQ(Inhalt(n), "meine Arbeit");
  EXPECT_FALSE(aktiv(Bef_Sichern));
}

TEST_F(Dateimenue, RecentEntryThatIsNoInputKeepsTheModelAndTheList) {
  const fs::path Notiz = Ordner / "notiz.txt";
  std::ofstream(Notiz, std::ios::binary) << "Einkaufsliste\nBrot\n";
  const fs::path a = Datei("a.txt", 2);
  LetztesBsp_eintragen(0, Notiz.string());
  oeffnen(a);
  ASSERT_EQ(nKnot, 2);
  const auto Liste = LetztesBsp_Eintraege();
  ASSERT_EQ(Liste, (std::vector<std::string>{a.string(), Notiz.string()}));
  QMenu *m = f->findChild<QMenu *>("Beispiele");
  ASSERT_NE(m, nullptr);
  emit m->aboutToShow();
  // Both roads refuse it and keep what the user has.
  for (const auto &Weg : {std::function<void()>([&] { ausfuehren(Beispiel_Befehle[1]); }),
                          std::function<void()>([&] { oeffnen(Notiz); })}) {
    d.Meldungen.clear();
    Weg();
    EXPECT_TRUE(gemeldet("Kein Strukturtyp"));
    EXPECT_EQ(nKnot, 2);
    EXPECT_EQ(Eingabedatei_Name, a.string());
    EXPECT_EQ(Eingabe_geladen, 1);
    EXPECT_EQ(LetztesBsp_Eintraege(), Liste);
  }
}
