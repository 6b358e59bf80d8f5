// The analysis commands: the save check, the option dialogs they open, the job code they
// set, and the run of a first-order calculation up to the filled result selector.
#include <QListWidget>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "Befehlstest.h"
#include "ablauf/Berechnung.h"
#include "ablauf/Dateibefehle.h"
#include "analysis/Optionstest.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Dateien.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "pictures/Zeichnen.h"
#include "shell/Ansichtsdienste.h"
#include "shell/Befehlsnummern.h"
#include "shell/Eingabe.h"
#include "shell/MainFrm.h"
#include "shell/Statusleiste.h"

namespace {

namespace fs = std::filesystem;

const char *const Sichern_Text = "Daten vor der Berechnung sichern!\nMenü:  Datei > Sichern unter ";

class Berechnen : public Befehlstest {
 protected:
  // The cantilever fixture copied into the test folder, read and marked as loaded.
  void Kragarm_laden() {
    const fs::path Pfad = Ordner / "kragarm.txt";
    fs::copy_file(Testdaten("kragarm_orvo.txt"), Pfad, fs::copy_options::overwrite_existing);
    Eingabedatei_Name = Pfad.string();
    ASSERT_NE(Eingabedatei_lesen(), 0);
    Eingabe_geladen = 1;
  }
};

TEST_F(Berechnen, WithoutSavedInputWarnsAndDoesNotRun) {
  isORVO = 1;
  Block_vorhanden[Platz_KNOT] = Block_vorhanden[Platz_STAB] = 1;
  CMainFrame f;
  // F1 and F6 check the input as F2 and F4 do: the run writes the input file.
  for (int id : {Bef_ThI, Bef_ThII, Bef_Knicken, Bef_Einflusslinie_aufstellen, Bef_ThIII}) {
    dienste().Meldungen.clear();
    job_Berechnung = Job_keiner;
    Ergebnisse_vorhanden = 2;
    Graphik_aus = 0;
    EXPECT_TRUE(Befehl(f, id).empty()) << id << ": no dialog";
    ASSERT_EQ(dienste().Meldungen.size(), 1u) << id;
    EXPECT_EQ(dienste().Meldungen[0].Art, Meldung_Warnung);
    EXPECT_EQ(dienste().Meldungen[0].Titel, "Achtung");
    EXPECT_EQ(dienste().Meldungen[0].Text, Sichern_Text);
    EXPECT_EQ(job_Berechnung, Job_keiner) << id;
    // The influence-line command keeps the results shown so far.
    EXPECT_EQ(Ergebnisse_vorhanden, id == Bef_Einflusslinie_aufstellen ? 2 : 0) << id;
    EXPECT_EQ(Graphik_aus, 0) << id << ": the pictures stay on";
  }
  EXPECT_FALSE(fs::exists(Ordner / "kragarm_erg.txt"));
}

TEST_F(Berechnen, F1KeyReachesTheCommand) {
  isORVO = 1;
  Block_vorhanden[Platz_KNOT] = 1;
  CMainFrame f;
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.Befehle_aktualisieren();
  QTest::keyClick(&f, Qt::Key_F1);
  EXPECT_TRUE(Meldung_enthaelt("Daten vor der Berechnung sichern!"));
  // Disabled without nodes: the key does nothing.
  dienste().Meldungen.clear();
  Block_vorhanden[Platz_KNOT] = 0;
  QTest::keyClick(&f, Qt::Key_F1);
  EXPECT_TRUE(dienste().Meldungen.empty());
}

TEST_F(Berechnen, CancelledDialogLeavesNoJob) {
  Kragarm_laden();
  CMainFrame f;
  const struct {
    int id;
    const char *Dialog;
  } Faelle[] = {{Bef_ThI, "159"},
                {Bef_ThII, "153"},
                {Bef_Knicken, "156"},
                {Bef_Einflusslinie_aufstellen, "157"},
                {Bef_ThIII, "159"}};
  for (const auto &c : Faelle) {
    dienste().Meldungen.clear();
    job_Berechnung = Job_ThI;
    Ergebnisse_vorhanden = 2;
    ThII_Methode = 1;
    EXPECT_EQ(Befehl(f, c.id, {Abbrechen}), std::vector<std::string>{c.Dialog}) << c.id;
    EXPECT_EQ(job_Berechnung, Job_keiner) << c.id;
    EXPECT_EQ(Ergebnisse_vorhanden, 0) << c.id;
    EXPECT_EQ(Graphik_aus, 0) << c.id;
    EXPECT_FALSE(fs::exists(Ordner / "kragarm_erg.txt")) << c.id << ": no calculation";
    if (c.id == Bef_ThII) {
      EXPECT_EQ(ThII_Methode, 0) << "cancel puts the iterative method back";
    }
  }
  EXPECT_EQ(Elnie_OK, 0);
}

TEST_F(Berechnen, AcceptedDialogsSetTheJobAndStartTheRun) {
  Kragarm_laden();
  CMainFrame f;
  const struct {
    int id;
    std::vector<Schritt> Schritte;
    std::vector<std::string> Dialoge;
    int job;
  } Faelle[] = {
      // The approximation of second order is job 3.
      {Bef_ThII,
       {[](QDialog &d) { Steuerelement<QRadioButton>(&d, 1022)->click(), OK(d); }},
       {"153"},
       Job_ThII_Lastfaelle},
      {Bef_ThII,
       {[](QDialog &d) { Steuerelement<QRadioButton>(&d, 1021)->click(), OK(d); }},
       {"153"},
       Job_ThII},
      {Bef_Knicken,
       {[](QDialog &d) { Steuerelement<QRadioButton>(&d, 1022)->click(), OK(d); }},
       {"156"},
       Job_Knicken},
      {Bef_Einflusslinie_aufstellen, {OK}, {"157"}, Job_Einflusslinien},
      // Third order: the save check first, then its own dialog.
      {Bef_ThIII, {OK, OK}, {"159", "181"}, Job_ThII},
  };
  for (const auto &c : Faelle) {
    dienste().Meldungen.clear();
    job_Berechnung = Job_keiner;
    EXPECT_EQ(Befehl(f, c.id, c.Schritte), c.Dialoge) << c.id;
    EXPECT_EQ(job_Berechnung, c.job) << c.id;
    EXPECT_EQ(Graphik_aus, 0) << c.id;
    EXPECT_EQ(dienste().Wartecursor_Tiefe, 0) << c.id;
  }
  EXPECT_EQ(bTHIII, 2) << "third order from second order by default";
  // The third-order command's save check refused: its own dialog never opens.
  job_Berechnung = Job_keiner;
  EXPECT_EQ(Befehl(f, Bef_ThIII, {Abbrechen}), std::vector<std::string>{"159"});
  EXPECT_EQ(job_Berechnung, Job_keiner);
}

// F5 and the dynamic excitation ask in the eigenfrequency and dynamics dialog first; its
// cancel leaves no job, its OK runs the job on the frame with masses.
TEST_F(Berechnen, DynamicsCommandsAskTheirOptionsFirst) {
  CMainFrame f;
  Anforderungen_bearbeiten();  // the first pass initialises the work state, the model with it
  const fs::path Pfad = Ordner / "beben.txt";
  fs::copy_file(Testdaten("rechnen_beben.txt"), Pfad, fs::copy_options::overwrite_existing);
  Eingabedatei_Name = Pfad.string();
  ASSERT_NE(Eingabedatei_lesen(), 0);
  Eingabe_geladen = 1;
  for (int id : {Bef_Eigenfrequenzen, Bef_Dyn_Berechnung}) {
    job_Berechnung = Job_ThI;
    Ergebnisse_vorhanden = 2;
    EXPECT_EQ(Befehl(f, id, {Abbrechen}), std::vector<std::string>{"154"}) << id;
    EXPECT_EQ(job_Berechnung, Job_keiner) << id;
    EXPECT_EQ(Ergebnisse_vorhanden, 0) << id;
    EXPECT_FALSE(fs::exists(Ordner / "beben_erg.txt")) << id << ": no calculation";
  }
  const struct {
    int id, job;
  } Faelle[] = {{Bef_Eigenfrequenzen, Job_Eigenfrequenzen}, {Bef_Dyn_Berechnung, Job_ThI}};
  for (const auto &c : Faelle) {
    dienste().Meldungen.clear();
    fs::remove(Ordner / "beben_erg.txt");
    EXPECT_EQ(Befehl(f, c.id, {OK}), std::vector<std::string>{"154"}) << c.id;
    EXPECT_EQ(job_Berechnung, c.job) << c.id;
    EXPECT_EQ(Ergebnisse_vorhanden, 2) << c.id;
    EXPECT_TRUE(fs::exists(Ordner / "beben_erg.txt")) << c.id;
    EXPECT_EQ(dienste().Wartecursor_Tiefe, 0) << c.id;
    for (const auto &m : dienste().Meldungen) ADD_FAILURE() << c.id << " " << m.Titel << ": " << m.Text;
  }
}

TEST_F(Berechnen, FirstOrderRunsAndFillsTheResultSelector) {
  Kragarm_laden();
  CMainFrame f;
  ASSERT_NE(Status_Combo, nullptr);
  EXPECT_EQ(Befehl(f, Bef_ThI, {OK}), std::vector<std::string>{"159"});
  EXPECT_EQ(job_Berechnung, Job_ThI);
  EXPECT_EQ(Ergebnisse_vorhanden, 2);
  EXPECT_TRUE(fs::exists(Ordner / "kragarm_erg.txt"));
  ASSERT_GE(Status_Combo->count(), 3);
  EXPECT_EQ(Status_Combo->itemText(0).toStdString(), "[LF] --> [SG]");
  // Case names come upper case from the tokenizer.
  EXPECT_TRUE(Status_Combo->itemText(1).startsWith("LF 1: G")) << Status_Combo->itemText(1).toStdString();
  EXPECT_TRUE(Status_Combo->itemText(2).startsWith("LF 2: P")) << Status_Combo->itemText(2).toStdString();
  EXPECT_EQ(Status_Combo->currentIndex(), 0);
  EXPECT_EQ(dienste().Wartecursor_Tiefe, 0);
  for (const auto &m : dienste().Meldungen) ADD_FAILURE() << m.Titel << ": " << m.Text;
}

// The bundled frame computed with the result list open beside the sheet: the list shows
// the new results, and stepping the selector on draws the next case's result pictures.
TEST_F(Berechnen, StepAfterARunKeepsTheResultsAndTheOpenListShowsThem) {
  const fs::path Pfad = Ordner / "Rahmen.txt";
  fs::copy_file(Testdaten("../../beispiele/Rahmen.txt"), Pfad);
  Ansichtsdienste_einrichten();
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  Eingabedatei_Name = Pfad.string();
  ASSERT_EQ(Dateibefehl_ausfuehren(Datei_wieder_laden), 1);
  auto *v = qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0));
  ASSERT_NE(v, nullptr);
  auto *l = static_cast<Listenfenster *>(v->m_pEingabe.get());
  auto Liste_zeigt = [l](const char *Text) {
    if (!l->hat_Fenster()) return false;
    const QListWidget *w = l->Fenster()->Liste();
    for (int i = 0; i < w->count(); ++i)
      if (w->item(i)->text().contains(QString::fromUtf8(Text))) return true;
    return false;
  };
  Befehl(f, Bef_Ergebnisliste);
  ASSERT_TRUE(QTest::qWaitFor([&] { return l->hat_Fenster(); }, 20000));
  EXPECT_FALSE(Liste_zeigt("Schnittgrößen"));
  EXPECT_TRUE(Steuerelement<QPushButton>(l->Fenster(), 1161)->isHidden());  // "??" comes with results

  EXPECT_EQ(Befehl(f, Bef_ThI, {OK}), std::vector<std::string>{"159"});
  ASSERT_EQ(Ergebnisse_vorhanden, 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Liste_zeigt("Schnittgrößen"); }, 20000));
  EXPECT_FALSE(Steuerelement<QPushButton>(l->Fenster(), 1161)->isHidden());
  ASSERT_TRUE(QTest::qWaitFor([] { return Status_Combo->currentText().startsWith("LF 1: G"); }, 20000));

  Befehl(f, Bef_Bild_plus);
  ASSERT_TRUE(QTest::qWaitFor([] { return Status_Combo->currentText().startsWith("LF 2: W"); }, 20000));
  EXPECT_EQ(Ergebnisse_vorhanden, 2);
  EXPECT_GE(Status_Combo->count(), 4);  // heading and the cases
  // What the sheet draws now: the result pictures of case W.
  Seite_vorbereiten();
  Aufzeichnungsflaeche dc;
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  Bildschirmabbildung_setzen(dc);
  zeichnen(dc);
  std::string t;
  for (const std::string &s : dc.Texte()) t += s + "|";
  for (const char *Bild : {"N-Li [kN], LaFa W", "Q-Li [kN], LaFa W", "M-Li [kNm], LaFa W"})
    EXPECT_NE(t.find(Bild), std::string::npos) << Bild << " in " << t;
  l->Fenster_zerstoeren();
}

TEST_F(Berechnen, StatusBarForgetsTheLastRun) {
  CMainFrame f;
  const struct {
    const char *Name;
    std::function<void()> Aktion;
  } Faelle[] = {
      {"cancelled run", [&] { Befehl(f, Bef_ThI, {Abbrechen}); }},
      {"refused run",
       [] {
         job_Berechnung = Job_keiner;
         Berechnung_starten();
       }},
      {"another input",
       [this] {
         Eingabedatei_Name = Testdaten("eingabe_orvo.txt");
         Dateibefehl_ausfuehren(Datei_wieder_laden);
       }},
      {"new input", [] { Dateibefehl_ausfuehren(Datei_neu); }},
  };
  for (const auto &c : Faelle) {
    Kragarm_laden();
    ASSERT_EQ(Dateibefehl_ausfuehren(Datei_wieder_laden), 1);  // with the reset of an opened input
    Befehl(f, Bef_ThI, {OK});
    ASSERT_EQ(Ergebnisse_vorhanden, 2) << c.Name;
    ASSERT_FALSE(dienste().Status.at(3).empty()) << c.Name;  // the solver's progress
    Statustext_setzen(1, "ST 1...5");
    c.Aktion();
    EXPECT_EQ(dienste().Status.at(1), "") << c.Name;
    EXPECT_EQ(dienste().Status.at(3), "") << c.Name;
  }
}

}  // namespace
