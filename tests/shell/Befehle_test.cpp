// The command table: every command in its menu or toolbar, the enable and check rules
// for structure types, page modes and results, rules with side effects, the evaluation
// after a repaint, and the commands that act without another window.
#include "shell/Befehle.h"

#include <QMenu>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "Befehlstest.h"
#include "ablauf/Dateibefehle.h"
#include "analysis/Optionstest.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Dateien.h"
#include "shell/Befehlsnummern.h"
#include "shell/Dateimenue.h"
#include "shell/MainFrm.h"
#include "stressstrain/Aussteifung.h"
#include "stressstrain/Polygonquerschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

namespace fs = std::filesystem;

// New, open, save, save as and the recent inputs: the file menu's own handlers.
bool Dateimenue(int id) {
  // Menu items for which this returns true are left out of the menu-to-table check further down,
  // because they need no entry in Befehlstabelle(). An id that matches none of these must be found
  // by Befehl_suchen.
  if (id == Bef_Neu || id == Bef_Oeffnen || id == Bef_Sichern || id == Bef_Sichern_unter) return true;
  for (int b : Beispiel_Befehle)
    if (id == b) return true;
  return false;
}

// A list window that is there but opens nothing: the list commands need one.
class Listenfenster : public Werkzeugfenster {
 public:
  bool hat_Fenster() const override { return false; }
  int Fenster_anlegen(QWidget *) override { return 0; }
  void aktivieren() override {}
  void Fenster_zerstoeren() override {}
};

// The tests work on global state, which the base class clears through Leeren before and after each
// of them. A test therefore sets up the flags, lists and services it needs itself.
class Befehle : public Befehlstest {
 protected:
  // The rule of a command as its update handler evaluates it, handler or not.
  static bool Regel(int id) {
    // EXPECT_NE does not stop the function, so the return below has to cope with a null entry as
    // well.
    const Befehlseintrag *e = Befehl_suchen(id);
    EXPECT_NE(e, nullptr) << id;
    // An entry without an aktiv function counts as allowed. With a missing entry the result is
    // false, and the null check comes first so that the pointer is not followed.
    return e && (!e->aktiv || e->aktiv());
  }
  // Marks exactly the given lists as present and clears the others. Just the presence flags change
  // and no input data is loaded, so a rule that reads data needs a model set up in addition.
  static void Listen(std::initializer_list<int> Plaetze) {
    for (int &b : Block_vorhanden) b = 0;
    for (int p : Plaetze) Block_vorhanden[p] = 1;
  }
};

// The check runs in both directions: from each table entry to an action that hangs in a menu or
// toolbar, then from the menus back to the table. A new command that is added on one side alone
// fails one of the two loops.
TEST_F(Befehle, EveryCommandHasItsMenuItemOrButton) {
  CMainFrame f;
  for (const Befehlseintrag &e : Befehlstabelle()) {
    QAction *a = f.Befehl(e.id);
    ASSERT_NE(a, nullptr) << e.id;
    // The action carries its command number as its object name in decimal. The second half of this
    // test relies on that to get from a menu item back to its id.
    EXPECT_EQ(a->objectName().toInt(), e.id);
    if (e.id == Bef_Eingabe_Materialien) continue;  // the material list's second id has neither
    bool gefunden = false;
    // An action knows the widgets it was added to. One QMenu or QToolBar among them is enough,
    // since some commands have just a button.
    for (QObject *o : a->associatedObjects())
      gefunden = gefunden || qobject_cast<QMenu *>(o) || qobject_cast<QToolBar *>(o);
    EXPECT_TRUE(gefunden) << e.id;
  }
  // Every item of the file, edit, help, type, input, analysis, list and tool menus is in the table.
  for (const char *Menue : {"Datei", "Bearbeiten", "Hilfe", "Strukturtyp", "System", "Lasten", "Statik",
                            "Dynamik", "Extras", "Protokolle"}) {
    QMenu *m = f.findChild<QMenu *>(Menue);
    ASSERT_NE(m, nullptr) << Menue;
    // The search is recursive, so the items of submenus are covered too.
    for (QAction *a : m->findChildren<QAction *>()) {
      bool zahl = false;
      const int id = a->objectName().toInt(&zahl);
      // toInt leaves zahl false when the object name is not a number. Such actions have no command
      // id and are passed over.
      if (!zahl || id == Bef_Info || id == Bef_Beenden) continue;  // the frame's own commands
      if (Dateimenue(id)) continue;
      EXPECT_NE(Befehl_suchen(id), nullptr) << Menue << " " << id;
    }
  }
  for (int id : {Bef_Modul_zurueck, Bef_Modul_Eingaben, Bef_Modul_Ergebnisse, Bef_Modul_Blatteinteilung})
    EXPECT_NE(Befehl_suchen(id), nullptr) << id;
}

// Enable rules by structure type and input lists.
TEST_F(Befehle, RulesFollowStructureTypeAndLists) {
  // Typ points at the global structure flag that the loop sets to 1. Regeln pairs a command id
  // with the expected result of its rule.
  struct Fall {
    const char *Name;
    int *Typ;
    std::initializer_list<int> Plaetze;
    std::vector<std::pair<int, bool>> Regeln;
  };
  // The rows differ in the lists as well as in the type. The plane frame has no Platz_MASS, so
  // Bef_Eigenfrequenzen is off, while the 3D truss has it and the command is on. In the last row
  // Platz_LINK takes the place of Platz_STAB, and Bef_ThII is still allowed.
  const Fall Faelle[] = {
      {"no input",
       &isORVO,
       {},
       {{Bef_ThI, false},
        {Bef_ThII, false},
        {Bef_Einflusslinie_aufstellen, false},
        {Bef_System_Knoten, true},
        {Bef_System_Bemassung, true},
        {Bef_System_Stab_Indizes, false},
        {Bef_System_starre_Lager, false},
        {Bef_Aufpunkte_Protokolle, false},
        {Bef_Eingabe_Massen, false},
        {Bef_Optionen, true}}},
      {"plane frame",
       &isORVO,
       {Platz_KNOT, Platz_STAB, Platz_AUFL, Platz_LAFA},
       {{Bef_ThI, true},
        {Bef_ThII, true},
        {Bef_ThIII, true},
        {Bef_Knicken, true},
        {Bef_Einflusslinie_aufstellen, true},
        {Bef_Eigenfrequenzen, false},
        {Bef_System_Bettung, true},
        {Bef_System_Gelenke, true},
        {Bef_Lasten_gp_Lastfaelle, true},
        {Bef_Aufpunkte_Protokolle, true},
        {Bef_System_Struktur, false}}},
      {"grillage",
       &isROST,
       {Platz_KNOT, Platz_STAB},
       {{Bef_ThI, true},
        {Bef_ThII, false},
        {Bef_ThIII, false},
        {Bef_Knicken, false},
        {Bef_Einflusslinie_aufstellen, true}}},
      {"3D truss",
       &isFAWE,
       {Platz_KNOT, Platz_STAB, Platz_MASS},
       {{Bef_ThII, true},
        {Bef_ThIII, false},
        {Bef_Einflusslinie_aufstellen, false},
        {Bef_System_Bettung, false},
        {Bef_System_Gelenke, false},
        {Bef_Eingabe_Gelenke, true},
        {Bef_Lasten_gp_Lastfaelle, false},
        {Bef_Eigenfrequenzen, true},
        {Bef_Spektralwerte, true},
        {Bef_Dyn_Dateneingabe, true}}},
      {"3D frame with couplings only",
       &isRAHM,
       {Platz_KNOT, Platz_LINK},
       {{Bef_ThII, true},
        {Bef_ThIII, true},
        {Bef_Einflusslinie_aufstellen, false},
        {Bef_Eingabe_Gelenke, false},
        {Bef_Eingabe_Massen, true},
        {Bef_Lasten_gp_Lastfaelle, true}}},
  };
  for (const Fall &c : Faelle) {
    // Without this reset the flag of the previous row would stay set, and the grillage row, for
    // example, would run with isORVO and isROST both at 1.
    Strukturtyp_zuruecksetzen();
    *c.Typ = 1;
    Listen(c.Plaetze);
    for (const auto &[id, frei] : c.Regeln) EXPECT_EQ(Regel(id), frei) << c.Name << " " << id;
  }
}

// Rules of page modes, results, jobs and dynamic load cases.
TEST_F(Befehle, RulesFollowPageModesResultsAndJobs) {
  // The print job and the list window are there; without them their commands stay off.
  CMainFrame ohne;
  // Checked with neither service set, so that the same two rules turning true further down can be
  // put down to the services.
  EXPECT_FALSE(Regel(Bef_Drucken_Auswahl));
  EXPECT_FALSE(Regel(Bef_Eingabeliste_zeigen));
  Ansicht_Dienste().Drucken = [](int) {};
  // Only the list window is built. For other kinds the builder returns null, which is why the
  // calculator command stays off below.
  Ansicht_Dienste().Fenster_bauen = [](Werkzeugart a) -> std::unique_ptr<Werkzeugfenster> {
    if (a == Werkzeugart::Liste) return std::make_unique<Listenfenster>();
    return nullptr;
  };
  CMainFrame f;
  EXPECT_TRUE(Regel(Bef_Drucken_Auswahl));
  EXPECT_TRUE(Regel(Bef_Eingabeliste_zeigen));
  EXPECT_FALSE(Regel(Bef_Extras_Rechner)) << "no calculator";
  isORVO = 1;
  Listen({Platz_KNOT, Platz_STAB, Platz_MASS, Platz_SPEK});
  EXPECT_FALSE(Regel(Bef_Drucken_Ergebnisse));
  EXPECT_FALSE(Regel(Bef_Ergebnisliste_Protokolle));
  EXPECT_TRUE(Regel(Bef_Drucken_Eingabeliste));
  EXPECT_FALSE(Regel(Bef_Modul_Ergebnisse));
  Seiten_Modus = 2;
  EXPECT_TRUE(Regel(Bef_Drucken_Ergebnisse)) << "the module's pages print without analysis results";
  // The page mode alone does not open the module's results; the flag in Varnok_Ergebnisse has to
  // be set too, as the next step shows.
  EXPECT_FALSE(Regel(Bef_Modul_Ergebnisse));
  Varnok_Ergebnisse[0] = 1;
  EXPECT_TRUE(Regel(Bef_Modul_Ergebnisse));
  // Back to page mode 0, so that the result rules below depend on the analysis results and not on
  // the module's pages.
  Seiten_Modus = 0;
  RQ_Modus = 1;
  EXPECT_FALSE(Regel(Bef_Drucken_Eingabeliste));
  RQ_Modus = 0;

  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  EXPECT_TRUE(Regel(Bef_Drucken_Ergebnisse));
  EXPECT_TRUE(Regel(Bef_Ergebnisliste_Protokolle));
  EXPECT_FALSE(Regel(Bef_Einflusslinie_auswerten)) << "F7 only after influence lines";
  // The rule needs both conditions: the influence-line job with results at 2 passes, and the same
  // job with results at 0 does not.
  job_Berechnung = Job_Einflusslinien;
  EXPECT_TRUE(Regel(Bef_Einflusslinie_auswerten));
  Ergebnisse_vorhanden = 0;
  EXPECT_FALSE(Regel(Bef_Einflusslinie_auswerten));

  // Dynamic excitation needs a load case with a dynamic kind.
  Kleines_Modell(4, 3, {"g", "p"}, false);
  EXPECT_TRUE(Regel(Bef_Eigenfrequenzen));
  EXPECT_TRUE(Regel(Bef_Spektrum_Ersatzkraefte));
  EXPECT_FALSE(Regel(Bef_Dyn_Berechnung));
  LaFaDyn[1][2] = 5;
  EXPECT_TRUE(Regel(Bef_Dyn_Berechnung));

  EXPECT_FALSE(Regel(Bef_Fehlerliste));
  ListeMeldung.push_back("??: x");
  EXPECT_TRUE(Regel(Bef_Fehlerliste));
  EXPECT_FALSE(Regel(Bef_Tipp_Liste));
  Tipp_Liste = 1;
  EXPECT_TRUE(Regel(Bef_Tipp_Liste));
  Tipp_Liste = 0;
  EXPECT_TRUE(Regel(Bef_Lasten_MaxMin)) << "envelope rules once load cases exist";
  bLFGP = 1;
  EXPECT_FALSE(Regel(Bef_Lasten_gp_Lastfaelle));
  // Put back by hand, so that the value does not outlast this test.
  bLFGP = 0;
}

TEST_F(Befehle, ListPrintAndPageCommandsRequestTheViewsPass) {
  std::vector<int> gedruckt;
  Ansicht_Dienste().Drucken = [&](int w) { gedruckt.push_back(w); };
  Ansicht_Dienste().Fenster_bauen = [](Werkzeugart a) -> std::unique_ptr<Werkzeugfenster> {
    if (a == Werkzeugart::Liste) return std::make_unique<Listenfenster>();
    return nullptr;
  };
  CMainFrame f;
  Anforderungen_bearbeiten();  // the first pass initialises the work state
  // Set after the first pass, because that pass initialises the work state.
  Ergebnisse_vorhanden = 2;
  Liste_Anhang_voll = 1;
  ListeMeldung.push_back("??: 1 2");
  // Brings the enabled states up to date before the triggers: a disabled QAction ignores
  // trigger(), and the flags below would then stay at 0.
  f.Befehle_aktualisieren();
  const struct {
    int id;
    int Art;
  } Listen_[] = {{Bef_Eingabeliste_zeigen, 8},
                 {Bef_Ergebnisliste_Protokolle, 1},
                 {Bef_Anhang_zeigen, 7},
                 {Bef_Profiltabellen, 9}};
  for (const auto &c : Listen_) {
    // Cleared for each command, so that one which sets nothing cannot pass on the values left by
    // the one before.
    Liste_zeigen = Liste_Art = 0;
    f.Befehl(c.id)->trigger();
    EXPECT_EQ(Liste_zeigen, 1) << c.id;
    EXPECT_EQ(Liste_Art, c.Art) << c.id;
  }
  // The error list has a request flag of its own but shares Liste_Art with the other lists.
  f.Befehl(Bef_Fehlerliste)->trigger();
  EXPECT_EQ(Fehlerliste_zeigen, 1);
  EXPECT_EQ(Liste_Art, 2);
  // Results, input list, appendix: bit 2, 3 or 4 and bit 5; the pass prints and clears.
  for (int id : {Bef_Drucken_Ergebnisse, Bef_Drucken_Eingabeliste, Bef_Drucken_Anhang}) {
    f.Befehl(id)->trigger();
    // The trigger just leaves a request. The pass that hands the selection to Drucken and sets
    // Druck_Auswahl back to 0 runs from the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(Druck_Auswahl, 0) << id;
  }
  // One call for each command, in order: 2 + 16 = 18 for the results, 4 + 16 = 20 for the input
  // list and 8 + 16 = 24 for the appendix.
  EXPECT_EQ(gedruckt, (std::vector<int>{2 + 16, 4 + 16, 8 + 16}));
  f.Befehl(Bef_Bild_Zwischenablage)->trigger();
  // Read straight after the trigger, before the event loop can run a pass that takes up the
  // request.
  EXPECT_EQ(Zwischenablage_kopieren, 1);
  EXPECT_FALSE(f.Befehl(Bef_Bild_Metafile)->isEnabled()) << "no metafile export in the program";
}

TEST_F(Befehle, CheckMarksAndRulesWithSideEffects) {
  CMainFrame f;
  isROST = 1;
  Listen({Platz_KNOT, Platz_STAB, Platz_AUFL, Platz_LAFA, Platz_LORD});
  Raster = 1;
  // Starts at 0, so that the 2 expected below must have been written by the update of the rules.
  Eingabe_vollstaendig = 0;
  f.Befehle_aktualisieren();
  EXPECT_TRUE(f.Befehl(Bef_Typ_Traegerrost)->isChecked());
  EXPECT_FALSE(f.Befehl(Bef_Typ_Stabwerk2D)->isChecked());
  // The input commands open the block editor; their check marks say which lists exist.
  EXPECT_TRUE(f.Befehl(Bef_System_Knoten)->isChecked());
  EXPECT_TRUE(f.Befehl(Bef_System_Knoten)->isEnabled());
  EXPECT_TRUE(f.Befehl(Bef_System_Bettung)->isEnabled());
  EXPECT_FALSE(f.Befehl(Bef_System_Struktur)->isEnabled());
  EXPECT_FALSE(f.Befehl(Bef_Textfeld_loeschen)->isEnabled()) << "no text field";
  EXPECT_TRUE(f.Befehl(Bef_Eingabe_Staebe)->isChecked());
  EXPECT_FALSE(f.Befehl(Bef_System_Federn)->isChecked());
  // Platz_LAFA is filled here, yet this command has no check mark. With Platz_LORD present the
  // mark goes to the load group command on the next line.
  EXPECT_FALSE(f.Befehl(Bef_Lasten_Lastfaelle)->isChecked()) << "loads from load groups";
  EXPECT_TRUE(f.Befehl(Bef_Lasten_gp_Lastfaelle)->isChecked());
  EXPECT_TRUE(f.Befehl(Bef_Raster)->isChecked());
  EXPECT_FALSE(f.Befehl(Bef_Protokoll)->isChecked());
  // The load command's rule says whether a calculation may start: (1+0)*1*(1+0+0)*(1+1).
  EXPECT_EQ(Eingabe_vollstaendig, 2);
  // Taking away this one list makes its factor 0 and with it the whole product, although the other
  // lists are still there. The value follows on the next update, not on the change itself.
  Block_vorhanden[Platz_AUFL] = 0;
  f.Befehle_aktualisieren();
  EXPECT_EQ(Eingabe_vollstaendig, 0);
}

TEST_F(Befehle, RulesRunAgainAfterTheViewRepaints) {
  CMainFrame f;
  f.show();
  // repaint() does nothing on a widget that is not visible, so the window has to be on the screen
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  isORVO = 1;
  QAction *a = f.Befehl(Bef_Anhang_loeschen);
  f.Befehle_aktualisieren();
  EXPECT_FALSE(a->isEnabled());
  // The view paints into its viewport.
  auto Zeichnen = [&](int i) {
    // Works off pending events first, so that the repaint below starts from a settled window. The
    // second call after it delivers what the painting has left in the queue.
    QCoreApplication::processEvents();
    auto *v = qobject_cast<QAbstractScrollArea *>(f.m_wndSplitter->widget(i));
    // A failed ASSERT leaves just this lambda; the test itself goes on with the next line.
    ASSERT_NE(v, nullptr);
    v->viewport()->repaint();
    QCoreApplication::processEvents();
  };
  Liste_Anhang_voll = 1;
  Zeichnen(0);
  EXPECT_TRUE(a->isEnabled());
  // A second pane of the split view is watched too.
  f.Teilen();
  ASSERT_EQ(f.m_wndSplitter->count(), 2);
  // The flag now changes the other way, from 1 to 0. The action is still enabled from the first
  // pane, so it can turn off only if the rules run again after this pane's repaint.
  Liste_Anhang_voll = 0;
  Zeichnen(1);
  EXPECT_FALSE(a->isEnabled());
}

TEST_F(Befehle, AppendixListDeletedAndHintsShown) {
  // Both files start with content, so that a size of 0 afterwards shows that the command emptied
  // them. They must still exist, since file_size throws for a missing file.
  for (const char *n : {"Tramino_RQ.txt", "Tramino_list.txt"}) std::ofstream(Arbeitsdatei(n)) << "Zeile\n";

  CMainFrame f;
  Liste_Anhang_voll = 1;
  f.Befehle_aktualisieren();
  f.Befehl(Bef_Anhang_loeschen)->trigger();
  for (const char *n : {"Tramino_RQ.txt", "Tramino_list.txt"})
    EXPECT_EQ(fs::file_size(Arbeitsdatei(n)), 0u) << n;
  EXPECT_EQ(Liste_Anhang_voll, 0);
  EXPECT_EQ(fileListe, nullptr);
  // No update is called here between the trigger and these checks: the command itself has to lead
  // to the new enabled states.
  EXPECT_FALSE(f.Befehl(Bef_Anhang_loeschen)->isEnabled());
  EXPECT_FALSE(f.Befehl(Bef_Anhang_zeigen)->isEnabled());
  EXPECT_FALSE(f.Befehl(Bef_Drucken_Anhang)->isEnabled());

  f.Befehl(Bef_Dyn_Hinweise)->trigger();
  ASSERT_FALSE(dienste().Meldungen.empty());
  EXPECT_EQ(dienste().Meldungen.back().Art, Meldung_Warnung);
  EXPECT_EQ(dienste().Meldungen.back().Titel, "Hinweise");
  EXPECT_TRUE(Meldung_enthaelt("ist innerhalb eines Lastfalles zunächst die Art der Erregung vorzugeben"));
}

TEST_F(Befehle, ModuleToolbarBackToTheResultSheet) {
  CMainFrame f;
  Seiten_Modus = 2;
  Varnok_Ergebnisse[0] = 1;
  f.Befehle_aktualisieren();
  // The frame is not shown in this test, so isVisible() would be false in any case. isVisibleTo
  // tells whether the toolbar would appear together with the frame.
  EXPECT_TRUE(f.m_wndToolBarModul->isVisibleTo(&f));
  f.Befehl(Bef_Modul_zurueck)->trigger();
  EXPECT_EQ(Seiten_Modus, 0);
  // Going back drops the module's result flag along with the page mode, and the two toolbars
  // change places without a further update call.
  EXPECT_EQ(Varnok_Ergebnisse[0], 0);
  EXPECT_FALSE(f.m_wndToolBarModul->isVisibleTo(&f));
  EXPECT_TRUE(f.m_wndToolBar->isVisibleTo(&f));
}

// The bracing and polygon tools: the block editor on the tool list (its example), OK,
// then the run and the page mode.
TEST_F(Befehle, ToolListsRunThroughTheBlockEditor) {
  CMainFrame f;
  std::string Titel;
  // Answers whichever modal dialog is open and keeps its title, by which the test tells the two
  // tools apart.
  const auto OK = [&] {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Titel = d->windowTitle().toStdString();
    d->accept();
  };
  // Queued before the trigger, because the command does not return until its dialog is closed. The
  // timer fires inside the dialog's own event loop.
  QTimer::singleShot(0, OK);
  f.Befehl(Bef_Varnok_Zustand1)->trigger();
  EXPECT_EQ(Titel, "  Querschnittswerte");
  EXPECT_EQ(Seiten_Modus, 1);
  EXPECT_EQ(Polygon.Anzahl(), 12);
  EXPECT_TRUE(fs::exists(Arbeitsdatei("Tramino_QWerte.txt")));

  // A single shot fires once, so the second dialog needs its own.
  QTimer::singleShot(0, OK);
  f.Befehl(Bef_Aussteifung)->trigger();
  EXPECT_EQ(Titel, "  Aussteifung");
  EXPECT_EQ(Aussteifung_Modus, 1);
  EXPECT_EQ(nScheiben, 4);
  EXPECT_TRUE(Meldung_enthaelt("Soll die Liste 'Anhang' zuvor gelöscht werden?"));
  EXPECT_EQ(Liste_Anhang_voll, 1);
}

TEST_F(Befehle, OptionsCommandOpensTheDialog) {
  CMainFrame f;
  // Starts from a finished first-order run, so that the reset of job and results at the end can be
  // seen.
  isORVO = 1;
  job_Berechnung = Job_ThI;
  Ergebnisse_vorhanden = 2;
  bool gesehen = false;
  // The lambda writes to gesehen by reference. That holds because the trigger below blocks until
  // the dialog is closed, while the variable is still alive.
  QTimer::singleShot(0, [&] {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    gesehen = d->objectName() == "155";
    Steuerelement<QCheckBox>(d, 1005)->setChecked(true);
    // Control 1 is the OK button, the same one that the helper OK in Befehlstest.h clicks. The
    // changed option is taken over with it.
    Steuerelement<QPushButton>(d, 1)->click();
  });
  f.Befehl(Bef_Optionen)->trigger();
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(mit_Schubverformung, 1);
  EXPECT_EQ(Optionen_Liste2, "ALLE");
  EXPECT_EQ(job_Berechnung, Job_keiner) << "the results no longer belong to the options";
  EXPECT_EQ(Ergebnisse_vorhanden, 0);
}

}  // namespace
