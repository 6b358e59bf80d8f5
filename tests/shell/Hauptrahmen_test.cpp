// Main frame: menus and command ids, enabled commands, toolbar switching, status panes, start-up.
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <set>

#include "Fenstertest.h"
#include "analysis/Verzweigungslast.h"
#include "jx_Lib/ui/QtDienste.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/MainFrm.h"
#include "shell/Statusleiste.h"
#include "shell/cOrvo.h"

namespace {
// Adds nothing to its base; the name only groups the tests that build a whole CMainFrame.
class Hauptrahmen : public Fenstertest {};

// Turns a toolbar into a list that one comparison can check. The id is read back from the action's
// object name; toInt() also gives 0 for a name that is no number, so such an action would look
// like a separator here.
std::vector<int> Knoepfe(QToolBar *t) {
  std::vector<int> ids;
  for (QAction *a : t->actions()) ids.push_back(a->isSeparator() ? 0 : a->objectName().toInt());
  return ids;
}
}  // namespace

// The title is checked before any structure type has been chosen; once the start-up task has run,
// it carries the version and the type as well.
TEST_F(Hauptrahmen, MenuBarAndCommandIds) {
  CMainFrame f;
  EXPECT_EQ(f.windowTitle().toStdString(), "Tramino");
  std::vector<std::string> Titel;
  // The blank and "<>" entries of the menu bar are actions too, so the comparison fixes the
  // position and number of these spacers along with the real menus.
  for (QAction *a : f.menuBar()->actions()) Titel.push_back(a->text().toStdString());
  EXPECT_EQ(Titel, (std::vector<std::string>{"&Datei", "&Bearbeiten", "&Ansicht", "&?", " ", "System",
                                             "Lasten", "<>", "    Statik    ", " Dynamik ", "Extras", "<>",
                                             "Protokolle", "Bilder", "<>", "  "}));
  // A sample of captions, not the full set. Text after a tab is the shortcut column of a Qt menu;
  // other entries show their key as plain text padded with blanks, and those blanks are part of
  // the comparison.
  const struct {
    int id;
    const char *Text;
  } Faelle[] = {
      {Bef_Neu, "Neu"},
      {Bef_Sichern, "Sichern\tStrg+S"},
      {Bef_Beispiel1, "..1"},
      {Bef_Beispiel10, "10"},
      {Bef_Einfuegen, "E&infügen\tStrg+V"},
      {Bef_Leiste_Bilder, "Bilder M, N, Q"},
      {Bef_Typ_Traegerrost, "2D-Trägerrost"},
      {Bef_System_Link_Knoten, "Link_Knoten  i:j"},
      {Bef_ThI, "Th. I.   Ordnung        F1"},
      {Bef_Einflusslinie_auswerten, "auswerten    F7"},
      {Bef_Spektrum_Ersatzkraefte, "Ersatzkräfte bestimmen"},
      {Bef_lineares_System, "lineares Glchgs. Syst."},
      {Bef_Ergebnisliste_Protokolle, "Ergebnisliste     \""},
      {Bef_Bild_minus, "Bild_minus"},
      {Bef_Randeinteilung, "Randeinteilung"},
  };
  for (const auto &c : Faelle) {
    // The decimal command id is the action's object name, and findChild searches the whole tree
    // below the frame. A missing id ends the test here, before the null pointer would be used.
    QAction *a = f.findChild<QAction *>(QString::number(c.id));
    ASSERT_NE(a, nullptr) << c.id;
    EXPECT_EQ(a->text().toStdString(), c.Text) << c.id;
  }
  // Button order with separators (0); a menu item and its button share one action.
  EXPECT_EQ(Knoepfe(f.m_wndToolBar), (std::vector<int>{Bef_Neu,
                                                       Bef_Oeffnen,
                                                       Bef_Sichern,
                                                       Bef_Drucken,
                                                       0,
                                                       Bef_Seitenansicht,
                                                       Bef_Eingabehinweise,
                                                       0,
                                                       Bef_Eingabe_Knoten,
                                                       Bef_Eingabe_Staebe,
                                                       Bef_Eingabe_Lager,
                                                       Bef_Eingabe_Federn,
                                                       Bef_Eingabe_Gelenke,
                                                       Bef_Eingabe_Stabmaterialien,
                                                       Bef_Eingabe_Querschnitte,
                                                       Bef_Eingabe_Lasten,
                                                       0,
                                                       Bef_Fehlerliste,
                                                       Bef_Rechner,
                                                       0,
                                                       Bef_Zoombox,
                                                       Bef_Bild_groesser,
                                                       Bef_Bild_neu,
                                                       Bef_Bild_kleiner,
                                                       Bef_Blatteinteilung_Leiste,
                                                       Bef_Hoch_Querformat,
                                                       0,
                                                       Bef_Aufpunkte,
                                                       Bef_Protokoll,
                                                       Bef_Ergebnisliste,
                                                       Bef_ein_LaFa,
                                                       Bef_eine_Schnittgroesse,
                                                       Bef_Bild_plus,
                                                       Bef_Bild_minus,
                                                       0,
                                                       Bef_Zeit_plus,
                                                       Bef_Zeit_minus,
                                                       Bef_Zeit_plusplus,
                                                       Bef_Kopieren,
                                                       Bef_Einfuegen,
                                                       Bef_Graphik_ein_aus,
                                                       Bef_Vollbild2,
                                                       Bef_Ausschneiden,
                                                       0,
                                                       Bef_Vollbild}));
  EXPECT_EQ(Knoepfe(f.m_wndToolBar3D),
            (std::vector<int>{Bef_zrot_plus, Bef_zrot_minus, Bef_yrot_plus, Bef_yrot_minus, Bef_xrot_plus,
                              Bef_xrot_minus, 0, Bef_Ursprungszustand, 0, Bef_xy_Ebene, Bef_xz_Ebene,
                              Bef_yz_Ebene}));
  // Separators count towards the 30, since Knoepfe returns an entry for them too.
  EXPECT_EQ(Knoepfe(f.m_wndToolBarBilder).size(), 30u);
  EXPECT_EQ(Knoepfe(f.m_wndToolBarModul),
            (std::vector<int>{Bef_Modul_zurueck, Bef_Modul_Eingaben, Bef_Modul_Ergebnisse,
                              Bef_Modul_Blatteinteilung}));
  EXPECT_EQ(f.m_wndToolBar->iconSize(), QSize(32, 32));
  // Action 0 is Bef_Neu, as the list above fixes. The tool tip is the short text at the button,
  // the status tip the longer prompt that goes to the status bar.
  EXPECT_FALSE(f.m_wndToolBar->actions()[0]->icon().isNull());
  EXPECT_EQ(f.m_wndToolBar->actions()[0]->toolTip().toStdString(), "Neu");
  EXPECT_EQ(f.m_wndToolBar->actions()[0]->statusTip().toStdString(), "Neues System bearbeiten");
}

TEST_F(Hauptrahmen, CommandsWithoutHandlerAreDisabled) {
  CMainFrame f;
  // The frame's own commands and new and open of the file menu; the others follow the
  // command table.
  const std::set<int> gebaut = {Bef_Hauptleiste,  Bef_Leiste_3D, Bef_Leiste_Bilder,
                                Bef_Statusleiste, Bef_Teilen,    Bef_Info,
                                Bef_Beenden,      Bef_Neu,       Bef_Oeffnen};
  // Counts the actions really compared; without the check after the loop, a frame that created no
  // numbered actions would pass.
  int gezaehlt = 0;
  for (QAction *a : f.findChildren<QAction *>()) {
    bool zahl = false;
    const int id = a->objectName().toInt(&zahl);
    // Actions whose object name is no number are not commands and have no enabling rule to
    // compare.
    if (!zahl) continue;
    ++gezaehlt;
    const Befehlseintrag *e = Befehl_suchen(id);
    // The expected rule: the frame's own commands are free at once; any other needs a table entry
    // with an Aktion, and if that entry also has an aktiv condition, it must hold now. A missing
    // entry or a missing Aktion means disabled, and the order of the tests keeps a null e from
    // being read.
    const bool frei = gebaut.count(id) == 1 || (e && e->Aktion && (!e->aktiv || e->aktiv()));
    EXPECT_EQ(a->isEnabled(), frei) << id;
  }
  EXPECT_GT(gezaehlt, 150);
  // A disabled command ignores its key, and a handler given later enables it.
  int F1 = 0;
  QAction *a = f.Befehl(Bef_ThI);
  a->trigger();
  EXPECT_EQ(F1, 0);
  // The second function is the enabling condition. It is still false because isORVO is 0, so
  // giving a handler does not by itself enable the command.
  f.Befehl_setzen(
      Bef_ThI, [&] { ++F1; }, [] { return isORVO != 0; });
  EXPECT_FALSE(a->isEnabled());
  isORVO = 1;
  // The condition reads a global that announces no change, so the actions have to be brought up to
  // date by this call after the flag is set.
  f.Befehle_aktualisieren();
  EXPECT_TRUE(a->isEnabled());
  a->trigger();
  EXPECT_EQ(F1, 1);
  // Grayed popups of the resource.
  for (const char *m : {"Bearbeiten", "Strukturtyp"})
    EXPECT_FALSE(f.findChild<QMenu *>(m)->menuAction()->isEnabled());
}

TEST_F(Hauptrahmen, ToolbarsFollowStructureTypeAndPageMode) {
  CMainFrame f;
  // isVisible() is true only if the parents are shown too, so without this every toolbar would
  // count as hidden.
  f.show();
  // Each row points to the type flag it sets. With page mode 0 the main and picture bars show, and
  // the 3D bar joins them for isFAWE and isRAHM. Page modes 2 and -2 leave just the module bar,
  // whatever the type: isRAHM loses its 3D bar in the fifth row.
  const struct {
    int *Typ;
    int Seite;
    bool haupt, bilder, d3, modul;
  } Faelle[] = {
      {&isORVO, 0, true, true, false, false},  {&isROST, 0, true, true, false, false},
      {&isFAWE, 0, true, true, true, false},   {&isRAHM, 0, true, true, true, false},
      {&isRAHM, 2, false, false, false, true}, {&isORVO, -2, false, false, false, true},
  };
  for (const auto &c : Faelle) {
    // The type flags are separate globals, so the one from the previous row must be cleared or two
    // types would be set together.
    Strukturtyp_zuruecksetzen();
    *c.Typ = 1;
    Seiten_Modus = c.Seite;
    f.Befehle_aktualisieren();
    EXPECT_EQ(f.m_wndToolBar->isVisible(), c.haupt);
    EXPECT_EQ(f.m_wndToolBarBilder->isVisible(), c.bilder);
    EXPECT_EQ(f.m_wndToolBar3D->isVisible(), c.d3);
    EXPECT_EQ(f.m_wndToolBarModul->isVisible(), c.modul);
  }
  // The task chooser shows the 3D toolbar at once; the rule hides it again for a plane type.
  Strukturtyp_zuruecksetzen();
  isORVO = 1;
  Seiten_Modus = 0;
  f.Befehle_aktualisieren();
  f.Leiste3D_zeigen();
  EXPECT_TRUE(f.m_wndToolBar3D->isVisible());
  // Type and page mode are the same as at the update before, yet the bar goes. A bar shown by
  // Leiste3D_zeigen is therefore taken back by the next update, unlike a bar the user switched,
  // which the next test shows being left alone.
  f.Befehle_aktualisieren();
  EXPECT_FALSE(f.m_wndToolBar3D->isVisible());
}

TEST_F(Hauptrahmen, ViewCommandsToggleBarsAndSplit) {
  // Set before the frame exists, so that the later change to isRAHM is a real change of type.
  isORVO = 1;
  CMainFrame f;
  f.show();
  QAction *haupt = f.Befehl(Bef_Hauptleiste);
  EXPECT_TRUE(haupt->isChecked());
  haupt->trigger();
  EXPECT_FALSE(f.m_wndToolBar->isVisible());
  // The check mark has to follow the bar, or the menu would show the opposite state after a click.
  EXPECT_FALSE(haupt->isChecked());
  f.Befehle_aktualisieren();  // the switching rule leaves the user's choice alone ...
  EXPECT_FALSE(f.m_wndToolBar->isVisible());
  isORVO = 0;
  isRAHM = 1;
  f.Befehle_aktualisieren();  // ... until page mode or structure type change
  EXPECT_TRUE(f.m_wndToolBar->isVisible());

  // The change to isRAHM has just brought the 3D bar up, so this trigger hides it.
  f.Befehl(Bef_Leiste_3D)->trigger();
  EXPECT_FALSE(f.m_wndToolBar3D->isVisible());
  f.Befehl(Bef_Statusleiste)->trigger();
  EXPECT_FALSE(f.statusBar()->isVisible());
  f.Befehl(Bef_Statusleiste)->trigger();
  EXPECT_TRUE(f.statusBar()->isVisible());

  f.Befehl(Bef_Teilen)->trigger();
  // The count of the splitter's widgets tells whether the view is split: 2 when split, 1 when
  // joined again.
  EXPECT_EQ(f.m_wndSplitter->count(), 2);
  f.Befehl(Bef_Teilen)->trigger();
  EXPECT_EQ(f.m_wndSplitter->count(), 1);
}

TEST_F(Hauptrahmen, StatusPanesAndCommandLine) {
  CMainFrame f;
  f.show();
  QtDienste d;
  d.Hauptfenster_setzen(&f, f.statusBar());
  // From here the global text functions reach this frame through d. As d is a local object, the
  // last line of the test takes it out again before it is destroyed.
  Fensterdienste_setzen(&d);
  for (int n : {0, 1, 3, 4}) EXPECT_NE(f.findChild<QLabel *>(QString("Feld%1").arg(n)), nullptr) << n;
  auto *combo = f.findChild<QComboBox *>("61453");
  auto *edit = f.findChild<QLineEdit *>("61448");
  ASSERT_NE(combo, nullptr);
  ASSERT_NE(edit, nullptr);
  // The global Status_Combo must be the very combo box in the bar, so code that uses the global
  // works on the visible one. It starts with a single empty entry, already selected.
  EXPECT_EQ(combo, Status_Combo);
  EXPECT_EQ(combo->count(), 1);
  EXPECT_EQ(combo->currentIndex(), 0);
  EXPECT_TRUE(combo->itemText(0).isEmpty());

  Statustext_setzen(3, "Gauss - vorwärts: 1 / 10 (Band = 4)");
  EXPECT_EQ(f.Feld(3)->text().toStdString(), "Gauss - vorwärts: 1 / 10 (Band = 4)");
  // The buckling iteration's progress, with factors of four digits, stands whole in its pane.
  for (const std::string &t : {Knick_Statustext(true, 100, 1234.567891, 9876.543219, 1234.567891),
                               Knick_Statustext(false, 100, 9876.543219, 0, 0)}) {
    Statustext_setzen(3, t);
    // A label's size hint is the width its text needs, so a hint no wider than the label means
    // nothing is cut off.
    EXPECT_LE(f.Feld(3)->sizeHint().width(), f.Feld(3)->width()) << t;
  }
  Statustext_setzen(0, "unter der Befehlszeile");
  // Text for pane 0 must not end up in the edit field, where it would mix with what the user
  // types.
  EXPECT_TRUE(edit->text().isEmpty());

  // Return evaluates the line with division before addition, 12/4 = 3 and 3+2 = 5, and the result
  // goes to pane 1 while the input stays for further editing. The Backspace that follows changes
  // the input, so the old result no longer belongs to it and is cleared.
  QTest::keyClicks(edit, "12/4+2");
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(f.Feld(1)->text().toStdString(), " = 5");
  EXPECT_EQ(edit->text().toStdString(), "12/4+2");  // the line stays
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_TRUE(f.Feld(1)->text().isEmpty());
  // Empties the remaining "12/4+" so that "?" stands alone; it acts as soon as it is typed,
  // without Return.
  edit->clear();
  QTest::keyClicks(edit, "?");
  EXPECT_EQ(edit->text().toStdString(), "?");
  // "?" asks the list window for the command list.
  EXPECT_EQ(Fehlerliste_zeigen, 1);
  EXPECT_EQ(Liste_Art, 6);
  Fensterdienste_setzen(nullptr);
}

// At 1280 pixels every pane holds its longest text whole: the command's error, the
// member data and all four values of a force picture.
TEST_F(Hauptrahmen, StatusPanesHoldTheirTextsAt1280Pixels) {
  CMainFrame f;
  f.resize(1280, 800);
  f.show();
  QtDienste d;
  d.Hauptfenster_setzen(&f, f.statusBar());
  Fensterdienste_setzen(&d);
  // Pane number and text. Besides the widest-text constants there are real messages.
  const std::pair<int, std::string> Texte[] = {
      {1, Statusfeld1_breitester}, {1, "Fehler: Zoomfaktor nur von 0.1 bis 10"},
      {3, Statusfeld3_breitester}, {3, Knick_Statustext_breitester()},
      {4, Statusfeld4_breitester}, {4, "s=   3.01   N=    0.0   Q=   -0.1   M=  -12.5"},
  };
  for (const auto &[n, t] : Texte) {
    Statustext_setzen(n, t);
    // The layout may settle only after events have run, so the width is polled instead of read
    // once.
    QTRY_VERIFY2(f.Feld(n)->sizeHint().width() <= f.Feld(n)->width(), t.c_str());
  }
  // A pane wide enough for its text could still run past the window's edge. geometry() is relative
  // to the parent, so this takes two steps: the pane inside its carrier, then the carrier inside
  // the status bar.
  const QWidget *Traeger = f.Feld(4)->parentWidget();
  EXPECT_LE(f.Feld(4)->geometry().right(), Traeger->width());
  EXPECT_LE(Traeger->geometry().right(), f.statusBar()->width());
  Fensterdienste_setzen(nullptr);
}

// The prompt of every command, shown while the mouse is on its menu item or button,
// stands whole in the window the program opens on a 1280 x 800 screen; pane 3 comes
// back once the prompt is gone.
TEST_F(Hauptrahmen, CommandPromptsStandWholeOnA1280Screen) {
  CMainFrame f;
  // On this screen the program opens at 1180 x 740, which is narrower than the 1280 pixels of the
  // test above and so the harder case for long prompts.
  const QSize g = Fensterrechteck(QRect(0, 0, 1280, 800)).size();
  f.resize(g);
  f.show();
  QTRY_COMPARE(f.size(), g);
  int Hinweise = 0;
  for (QAction *a : f.findChildren<QAction *>()) {
    const QString t = a->statusTip();
    if (t.isEmpty()) continue;
    ++Hinweise;
    // Sends the event Qt itself uses for status tips, without moving a mouse. sendEvent returns
    // after the event has been handled, so the text can be compared at once.
    QStatusTipEvent e(t);
    QApplication::sendEvent(&f, &e);
    EXPECT_EQ(f.Feld(4)->text(), t);
    // Measured against Feld4_sichtbar() and not against the label's own width.
    QTRY_VERIFY2(f.Feld(4)->sizeHint().width() <= f.Feld4_sichtbar(), t.toUtf8().constData());
    // An empty tip ends the prompt. The braces matter: with round brackets this line would declare
    // a function instead of an event.
    QStatusTipEvent leer{QString()};
    QApplication::sendEvent(&f, &leer);
    QTRY_VERIFY(f.Feld(3)->isVisible());
  }
  // Keeps the test from passing with few or no prompts to look at.
  EXPECT_GT(Hinweise, 50);
}

TEST(Statusleiste, DropDownHeight) {
  // n entries of row height h, the upper and lower edge of the closed box, and the screen height.
  // Three entries give 5 rows, 5 * 20 = 100. Fifty do not fit on either side, so the larger side
  // counts, in whole rows: 1000 - 50 = 950 below gives 47 rows, 47 * 20 = 940.
  const struct {
    int n, h, oben, unten, Schirm, erwartet;
  } Faelle[] = {
      {1, 20, 500, 520, 1000, 80},    // at least 2 entries: room for 4 rows
      {3, 20, 500, 520, 1000, 100},   // fits above and below
      {50, 20, 900, 920, 1000, 900},  // near the bottom: 45 rows above beat 4 below
      {50, 20, 30, 50, 1000, 940},    // near the top: the 47 rows below
  };
  for (const auto &c : Faelle)
    EXPECT_EQ(Aufklapphoehe(c.n, c.h, c.oben, c.unten, c.Schirm), c.erwartet) << c.n;
}

TEST(Fensterplatz, CreationSizeAndPlacement) {
  EXPECT_EQ(CMainFrame::Anfangsrechteck(1080), QRect(50, 0, 1260, 1050));
  // The window starts at (100, 60). On the large screen it gets 1500 x 960 although more room is
  // left; on the small one it reaches just to the edges, 1280 - 100 = 1180 and 800 - 60 = 740.
  EXPECT_EQ(Fensterrechteck(QRect(0, 0, 1920, 1080)), QRect(100, 60, 1500, 960));
  EXPECT_EQ(Fensterrechteck(QRect(0, 0, 1280, 800)), QRect(100, 60, 1180, 740));
}

TEST_F(Hauptrahmen, StartUpPlacesWindowRunsTaskAndInstallsSeam) {
  {
    // Lives in an inner block so that its destructor has run before the last check of the test.
    CCOrvoApp app;
    // Has to be set before InitInstance, which runs it. The callback stands in for the user: it
    // clicks button "1075" in the dialog, and the title and isFAWE below show the type this
    // selects.
    app.Startaufgabe = [](CMainFrame &f) {
      Startaufgabe_Fenster(f, [](CStabwerk &d) { d.findChild<QPushButton *>("1075")->click(); });
    };
    ASSERT_EQ(app.InitInstance({}), 1);
    CMainFrame &f = *app.Rahmen();
    EXPECT_EQ(f.windowTitle().toStdString(), "Tramino 9.6.3 - 3D Fachwerk");
    // focusWidget() names the widget that holds the focus within this window, so the check does
    // not depend on the window being the active one.
    EXPECT_EQ(isFAWE, 1);
    // The sheet has the keyboard at once: F1 and typed commands need no click first.
    EXPECT_EQ(f.focusWidget(), f.m_wndSplitter->widget(0));
    EXPECT_TRUE(f.m_wndToolBar3D->isVisible());
    EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(100, 60));
    // The placement uses the available area, without task bars, while Bildschirm_Breite holds the
    // full width of the screen.
    EXPECT_EQ(f.frameGeometry().size(), Fensterrechteck(f.screen()->availableGeometry()).size());
    EXPECT_EQ(Bildschirm_Breite, f.screen()->geometry().width());
    Statustext_setzen(4, "bereit");
    EXPECT_EQ(f.Feld(4)->text().toStdString(), "bereit");
    // The tool tip appears just for a text that does not fit: "bereit" leaves it empty, while 400
    // characters overflow the pane and the tip then carries the full text.
    EXPECT_TRUE(f.Feld(4)->toolTip().isEmpty());
    const std::string lang(400, 'x');
    Statustext_setzen(4, lang);
    EXPECT_EQ(f.Feld(4)->toolTip().toStdString(), lang);
  }
  // With the application gone the headless services are back.
  Statustext_setzen(4, "danach");
  // The headless services keep the last text by pane number, so finding it here shows that the
  // call no longer went to the destroyed window.
  EXPECT_EQ(dienste().Status.at(4), "danach");
}
