// File menu of the main frame: new, open, save, save as and the recent inputs, on
// files in a temporary folder, with a file dialog that answers as the test sets.
#include "shell/Dateimenue.h"

#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <sstream>

#include "Fenstertest.h"
#include "ablauf/Blockbearbeitung.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/ui/QtDienste.h"
#include "model/Blocklisten.h"
#include "shell/Ansichtsdienste.h"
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

// The Qt services with a file dialog that answers as the test sets and boxes that are
// only counted.
struct QtAntworten : QtDienste {
  fs::path Antwort;
  int Meldungen = 0;
  int Meldung(int, const std::string &, const std::string &) override { return ++Meldungen, 1; }
  bool Datei_dialog(bool, const std::string &, fs::path &Pfad) override {
    Pfad = Antwort;
    return true;
  }
};

// Every file below the folder with its bytes.
std::map<std::string, std::string> Ordnerinhalt(const fs::path &o) {
  std::map<std::string, std::string> m;
  for (const auto &e : fs::recursive_directory_iterator(o))
    if (e.is_regular_file()) {
      std::ifstream f(e.path(), std::ios::binary);
      std::stringstream t;
      t << f.rdbuf();
      m[e.path().string()] = t.str();
    }
  return m;
}

// Answers the next box of the window program with the button.
void Box_beantworten(QMessageBox::StandardButton Knopf) {
  QTimer::singleShot(0, [Knopf] {
    if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) b->button(Knopf)->click();
  });
}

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
    Blockeditor_Dienst() = {};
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

TEST_F(Dateimenue, NewThenCancelKeepsTheModelTheTitleAndEveryFile) {
  const fs::path a = Datei("a.txt", 3);
  oeffnen(a);
  ASSERT_EQ(nKnot, 3);
  Eingabe_Ordner = Ordner.string();
  std::ofstream(Ordner / "NeuesBeispiel.txt", std::ios::binary) << "meine Arbeit";
  const auto Dateien = Ordnerinhalt(Ordner);
  const QString Titel = f->windowTitle();
  const std::pair<const char *, std::function<void(CStabwerk &)>> Wege[] = {
      {"Cancel", [](CStabwerk &s) { s.findChild<QPushButton *>("1000")->click(); }},
      {"Escape", [](CStabwerk &s) { QTest::keyClick(&s, Qt::Key_Escape); }},
      {"Schliessfeld", [](CStabwerk &s) { s.close(); }},
  };
  for (const auto &[Name, Weg] : Wege)
    for (int Befehl : {Bef_Neu, Bef_Typ_Fachwerk3D}) {
      SCOPED_TRACE(std::string(Name) + " " + std::to_string(Befehl));
      Startaufgabe_einrichten(*f, Weg);
      ausfuehren(Befehl);
      EXPECT_EQ(nKnot, 3);
      EXPECT_EQ(ListeKNOT.size(), 3u);
      EXPECT_EQ(Eingabedatei_Name, a.string());
      EXPECT_EQ(Eingabe_geladen, 1);
      EXPECT_EQ(isORVO, 1);
      EXPECT_EQ(isFAWE, 0);
      EXPECT_EQ(f->windowTitle(), Titel);
      EXPECT_EQ(Ordnerinhalt(Ordner), Dateien);
    }
}

TEST_F(Dateimenue, SingleSpanGeneratorTitleNamesTheTypeNotAnEarlierInput) {
  Ansichtsdienste_einrichten();
  Anforderungen_bearbeiten();  // the first pass initialises the program, as at start
  const fs::path a = Datei("frueher.txt", 2);
  oeffnen(a);  // the recent list and the input name hold it, as after a start
  Startaufgabe_einrichten(*f, [](CStabwerk &s) { s.findChild<QPushButton *>("1141")->click(); });
  // The generator's dialog fills the lists of a single span.
  Startaufgabe_Fensterseite().Balken_erzeugen = [](int Aufgabe) {
    EXPECT_EQ(Aufgabe, 6);
    ListeKNOT = {"1  0.  0.", "2  6.  0."};
    ListeSTAB = {"1  1  2"};
    ListeAUFL = {"HV  1", "V  2"};
    for (int p : {Platz_KNOT, Platz_STAB, Platz_AUFL}) Block_vorhanden[p] = 1;
    return 1;
  };
  ASSERT_EQ(Startaufgabe_ausfuehren(), 1);
  EXPECT_GT(nStab, 0);
  EXPECT_EQ(f->windowTitle().toStdString(), "Tramino 9.6.3 - 2D Stabwerk");
  // The sheet's pass names no file the generated model does not come from.
  d.Titel.clear();
  Anforderungen_bearbeiten();
  EXPECT_EQ(d.Titel.find("frueher"), std::string::npos) << d.Titel;
  EXPECT_EQ(f->windowTitle().toStdString(), "Tramino 9.6.3 - 2D Stabwerk");
}

TEST_F(Dateimenue, UnsavedBlockEditsAreOfferedBeforeClosingOrOpening) {
  const fs::path a = Datei("a.txt", 2), b = Datei("b.txt", 4);
  oeffnen(a);
  f->show();
  const std::string Datei_a = Inhalt(a);
  // Nothing edited: the window closes without a question.
  EXPECT_TRUE(f->close());
  f->show();
  // An edit through the block editor.
  Blockeditor_Dienst() = [](Blockeditor_Auftrag &e) {
    e.Zeilen.push_back("3  9.  0.");
    e.OK = true;
  };
  Eingabeliste_bearbeiten(Block_KNOT);
  ASSERT_TRUE(Eingabe_ungesichert());
  // Cancel keeps the window, the edit and the file.
  Box_beantworten(QMessageBox::Cancel);
  EXPECT_FALSE(f->close());
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(Eingabe_ungesichert());
  // Opening another input asks as well; Cancel keeps the input in hand.
  Box_beantworten(QMessageBox::Cancel);
  oeffnen(b);
  EXPECT_EQ(Eingabedatei_Name, a.string());
  EXPECT_EQ(ListeKNOT.back(), "3  9.  0.");
  EXPECT_EQ(Inhalt(a), Datei_a);
  // No closes and leaves the file as it was.
  Box_beantworten(QMessageBox::No);
  EXPECT_TRUE(f->close());
  EXPECT_EQ(Inhalt(a), Datei_a);
  // Yes saves the edit, then closes.
  f->show();
  Box_beantworten(QMessageBox::Yes);
  EXPECT_TRUE(f->close());
  EXPECT_NE(Inhalt(a).find("3  9.  0."), std::string::npos);
  EXPECT_FALSE(Eingabe_ungesichert());
}

TEST_F(Dateimenue, AnEarlierEscapeDoesNotStopALaterLongRead) {
  QtAntworten q;
  q.Hauptfenster_setzen(f.get(), f->statusBar());
  Fensterdienste_setzen(&q);
  f->show();
  // Escape closed a menu or a box, or stopped an animation, some time before.
  QTest::keyClick(f.get(), Qt::Key_Escape);
  q.Antwort = Datei("gross.txt", 5000);  // a read that polls for Escape
  ausfuehren(Bef_Oeffnen);
  EXPECT_EQ(nKnot, 5000);
  EXPECT_EQ(Eingabe_geladen, 1);
  EXPECT_EQ(Eingabedatei_Name, q.Antwort.string());
  Fensterdienste_setzen(&d);
}
