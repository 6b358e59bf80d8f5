// The main frame: menu bar, toolbars, status bar, splitter, command update.
#include "shell/MainFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstdio>

#include "ablauf/Statusbefehle.h"
#include "ablauf/Studienschritt.h"
#include "analysis/Verzweigungslast.h"
#include "drawing/Seitenmodus.h"
#include "model/Dateien.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Dateimenue.h"
#include "shell/Statusleiste.h"
#include "shell/Symbole.h"
#include "shell/cOrvo.h"
#include "shell/cOrvoView.h"

// Builds the main frame and ties menus, toolbars, keys and status bar to one table of commands.
// Aktion makes one QAction per command number, and Regeln holds under the same number what the
// command runs, when it is enabled and when it is checked. A trigger goes through ausfuehren,
// which runs the handler, refreshes the states and queues the requests for the view.
// Befehle_aktualisieren evaluates the rules again on a timer, before menus open and after
// commands, and switches the toolbars when the page mode or structure type changes. The bars must
// therefore exist before the first Befehl_setzen, which already runs that refresh.
CMainFrame *pHauptrahmen = nullptr;
// Set together with pHauptrahmen at the end of the constructor and cleared with it in the
// destructor, so it belongs to the same frame.
QToolBar *pLeiste3D = nullptr;

namespace {
// Prompt (status bar) and tooltip of the commands, separated by a line feed.
const std::map<int, const char *> &Hinweise() {
  // Built once, at the first call. A text that begins with the line feed, such as "\nÖffnen",
  // gives a label and tooltip but an empty prompt; a text without a line feed gives prompt and
  // label but sets no tooltip.
  static const std::map<int, const char *> h = {
      {Bef_Neu, "Neues System bearbeiten\nNeu"},
      {Bef_Oeffnen, "\nÖffnen"},
      {Bef_Sichern, "\nSichern"},
      {Bef_Drucken, "Druckt die Graphik\nGraphik drucken (Ergebnisse drucken:  Datei>Drucken)"},
      {Bef_Seitenansicht, "Zeigt ganze Seiten an.\nSeitenansicht"},
      {Bef_Druckereinrichtung, "Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"},
      {Bef_Rueckgaengig, "Macht die letzte Aktion rückgängig.\nRückgängig"},
      {Bef_Ausschneiden, "Entfernt die Markierung und überträgt sie in die Zwischenablage.\nAusschneiden"},
      {Bef_Kopieren, "Kopiert die Markierung und überträgt sie in die Zwischenablage.\nwählen --> kopieren"},
      {Bef_Einfuegen, "Zwischenablage einfügen ein/aus \nEinfügen ein/aus"},
      {Bef_Info, "Zeigt Programminformationen und Versionsnummer an.\nInfo"},
      {Bef_Beenden, "Beendet das Programm.\nBeenden"},
      {Bef_Hauptleiste, "Blendet die Hauptleiste ein oder aus.\nHauptleiste ein/aus"},
      {Bef_Statusleiste, "Blendet die Statusleiste ein oder aus.\nStatusleiste ein/aus"},
      {Bef_Teilen, "Teilt die Ansicht in zwei Ausschnitte oder fügt sie wieder zusammen.\nTeilen"},
      {Bef_Eingabehinweise, "Erklärungen und Hinweise\nErläuterungen"},
      {Bef_Tipp_Liste, "Zeigt (falls vorhanden) eine Hinweisliste für ein Beispiel"},
      {Bef_Eingabe_Knoten, "Eingabe der Knotenkoordinaten\nKnoten"},
      {Bef_Eingabe_Staebe, "Eingabe der Knotenanbindungen der Stäbe\nStäbe"},
      {Bef_Eingabe_Lager, "Eiingabe der Lagerfesselungen\nLager"},
      {Bef_Eingabe_Federn, "Dehn- und Drehfedern\nDehn- und Drehfedern"},
      {Bef_Eingabe_Gelenke, "Eingabe der Mechanismen (Gelenke)\nGelenke"},
      {Bef_Eingabe_Stabmaterialien, "Stab-Materialien\nStab-Materialien"},
      {Bef_Eingabe_Querschnitte, "Querschnitte\nQuerschnitte"},
      {Bef_Eingabe_Lasten,
       "Eingabe der Lastfälle und Lastfallkombinationen\nLasten, Lastfälle, LF-Kombinationen"},
      {Bef_Aufpunkte_Protokolle, "Aufpunkte eingeben\nAufpunkte eingeben"},
      {Bef_Aufpunkte, "\nAufpunkte"},
      {Bef_Protokoll, "\nProtokoll"},
      {Bef_Ergebnisliste, "Bildschirmanzeige der Ergebnisliste\nErgebnisliste"},
      {Bef_Fehlerliste, "Fehlerliste\nFehlerliste"},
      {Bef_Rechner, "Tramino-Rechner\nTramino-Rechner"},
      {Bef_Modul_zurueck, "zurück\nzurück"},
      {Bef_Modul_Eingaben, "Eingaben\nEingaben"},
      {Bef_Modul_Ergebnisse, "Ergebnisse\nErgebnisse"},
      {Bef_Modul_Blatteinteilung, "Blatteinteilung\nBlatteinteilung"},
      {Bef_Blatteinteilung_Leiste, "Blatteinteilung\nBlatteinteilung"},
      {Bef_Bild_einfuegen, "Bild aus einer Datei  ..."},
      {Bef_ein_LaFa, "Bilder für einen bestimmten Lastfall anzeigen\nein LF, mehrere SchnGr"},
      {Bef_eine_Schnittgroesse,
       "Bilder einer statischen Größe für mehrere Lastfälle anzeigen\neine statische Größe, mehrere LF"},
      {Bef_Bild_plus,
       "nächsten Lastfall oder nächste Schnittgröße anzeigen\nnächster LF od. nächste Schngr."},
      {Bef_Bild_minus, "vorhergehenden Lastfall oder Schnittgröße anzeigen\nvorherg. LF od. Schngr."},
      {Bef_Bild_groesser, "Bild wird eine Stufe (11.1%) größer gezeichnet\nBild größer"},
      {Bef_Bild_kleiner, "Bild wird eine Stufe (11,1%) kleiner gezeichnet\nBild kleiner"},
      {Bef_Bild_neu, "Bild neu\nBild neu (Originalgröße + Alles + Extras verlassen)"},
      {Bef_Zoombox, "Vergrößerung eines Bildausschnitts\nZoombox"},
      {Bef_Hoch_Querformat, "Hochformat, Querformat\nHochformat, Querformat"},
      {Bef_Graphik_ein_aus, "Graphik ein/aus\nGraphik ein/aus"},
      {Bef_Zeit_plus, "Zeit plus\nZeit plus"},
      {Bef_Zeit_minus, "Zeit minus\nZeit minus"},
      {Bef_Zeit_plusplus, "Zeit ++\nZeit ++"},
      {Bef_Vollbild2, "Ein- und auschalten  des Vollbildes (fullscreen)\nVollbild ein/aus"},
      {Bef_Vollbild, "Ein- und auschalten  des Vollbildes (fullscreen)\nVollbild ein/aus"},
      {Bef_Knotenschnittbild, "Knotenschnittbild\nKnotenschnittbild"},
      {Bef_Animation, "Animation\nAnimation"},
      {Bef_Bilder_loeschen, "Bilder löschen\nBilder löschen"},
      {Bef_alle_Bilder, "\nalle Bilder zeigen"},
      {Bef_System_ein_aus, "System ein/aus\nSystem ein/aus"},
      {Bef_Lasten_ein_aus, "Lasten ein/aus\nLasten ein/aus"},
      {Bef_Qz_My, ".., Qz, My\n.., Qz, My"},
      {Bef_N_Linie, "N-Li.  ein/aus\nN-Li.  ein/aus"},
      {Bef_Qz_Linie, "Qz-Li.  ein/aus\nQz-Li.  ein/aus"},
      {Bef_My_Linie, "My-Li.  ein/aus\nMyLi.  ein/aus"},
      {Bef_Biegelinie, "Bi-Li.  ein/aus\nBi-Li.  ein/aus"},
      {Bef_Qy_Mz, ".., Qy, Mz\n.., Qy, Mz"},
      {Bef_Mt_Linie, "Mt-Li.  ein/aus\nMt-Li.  ein/aus"},
      {Bef_Qy_Linie, "Qy-Li.  ein/aus\nQy-Li.  ein/aus"},
      {Bef_Mz_Linie, "Mz-Li.  ein/aus\nMz-Li.  ein/aus"},
      {Bef_Textfeld_ein_aus, "Textfeld ein/aus\nTextfeld ein/aus"},
      {Bef_Zeichenfaktor_plus, "Zeichenfaktor ++\nZeichenfaktor ++"},
      {Bef_Zeichenfaktor_minus, "Zeichenfaktor --\nZeichenfaktor --"},
      {Bef_Zeichenfaktor_eins, "Zeichenfaktor=1.0\nZeichenfaktor=1.0"},
      {Bef_Umschaltung_LaFa_SG, "Umschaltung: ein LF, eine SG\nUmschaltung: ein LF eine SG"},
      {Bef_Stabfarben, "Stabfarben\nStabfarben"},
      {Bef_zrot_plus, "zrot++\nzrot++"},
      {Bef_zrot_minus, "zrot--\nzrot--"},
      {Bef_yrot_plus, "yrot++\nyrot++"},
      {Bef_yrot_minus, "yrot--\nyrot--"},
      {Bef_xrot_plus, "xrot++\nxrot++"},
      {Bef_xrot_minus, "xrot--\nxrot++"},
      {Bef_Ursprungszustand, "Ursprungszustand\nUrsprungszustand"},
      {Bef_xy_Ebene, "xy-Ebene\nxy-Ebene"},
      {Bef_xz_Ebene, "xz-Ebene\nxz-Ebene"},
      {Bef_yz_Ebene, "yz-Ebene\nyz-Ebene"},
  };
  return h;
}

// Identifiers of the recent-inputs items "..1" to "10".
constexpr int Beispiel_ids[10] = {Bef_Beispiel1, Bef_Beispiel2, Bef_Beispiel3, Bef_Beispiel4, Bef_Beispiel5,
                                  Bef_Beispiel6, Bef_Beispiel7, Bef_Beispiel8, Bef_Beispiel9, Bef_Beispiel10};

// The texts hold umlauts, so they are read as UTF-8 explicitly.
QString qs(const char *t) { return QString::fromUtf8(t); }
}  // namespace

// A screen 1080 high gives h = 1050 and a width of 1050 * 1200 / 1000 = 1260, placed at 50, 0.
// Multiplying first matters: 1200 / 1000 alone would be 1 in integers. The screen width plays no
// part.
QRect CMainFrame::Anfangsrechteck(int Bildschirm_Hoehe) {
  const int h = Bildschirm_Hoehe - 30;
  return QRect(50, 0, h * 1200 / 1000, h);
}

// Returns the stored function by reference, so it can be replaced before a frame is built. The
// constructor and Teilen both call it; the widget it returns goes into the splitter and belongs to
// that.
std::function<QWidget *(QWidget *)> &CMainFrame::Ansichtsfabrik() {
  static std::function<QWidget *(QWidget *)> f = [](QWidget *p) -> QWidget * { return new CCOrvoView(p); };
  return f;
}

// The order counts: menus first, so that their texts stand when the toolbars reuse the actions,
// then bars, status bar and view, and the command rules after that.
CMainFrame::CMainFrame(QWidget *parent) : QMainWindow(parent) {
  setObjectName("Hauptrahmen");
  setWindowTitle("Tramino");
  setWindowIcon(Programmsymbol());
  // Without a primary screen the frame keeps Qt's default geometry.
  if (const QScreen *s = QGuiApplication::primaryScreen())
    setGeometry(Anfangsrechteck(s->geometry().height()));

  Menue_anlegen();
  // "Zeit plus", "Zeit minus", the stepping animation and the command line step through it.
  if (!Ansicht_Dienste().Studienschritt) Ansicht_Dienste().Studienschritt = Studienschritt_ausfuehren;

  // The four bars are made before the first Befehl_setzen, because its refresh may call
  // Leisten_umschalten, which shows and hides them without testing for null.
  m_wndToolBar = Leiste("Hauptleiste", "Hauptleiste", 32,
                        {Bef_Neu,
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
                         Bef_Vollbild});
  m_wndToolBar3D =
      Leiste("Leiste3D", "3D Darstellung", 24,
             {Bef_zrot_plus, Bef_zrot_minus, Bef_yrot_plus, Bef_yrot_minus, Bef_xrot_plus, Bef_xrot_minus, 0,
              Bef_Ursprungszustand, 0, Bef_xy_Ebene, Bef_xz_Ebene, Bef_yz_Ebene});
  m_wndToolBarBilder = Leiste("LeisteBilder", "Bilder", 24,
                              {Bef_Knotenschnittbild,
                               Bef_Animation,
                               0,
                               Bef_Bilder_loeschen,
                               Bef_alle_Bilder,
                               Bef_System_ein_aus,
                               Bef_Lasten_ein_aus,
                               0,
                               Bef_Qz_My,
                               Bef_N_Linie,
                               Bef_Qz_Linie,
                               Bef_My_Linie,
                               0,
                               Bef_Biegelinie,
                               Bef_Eigenform,
                               0,
                               Bef_Qy_Mz,
                               Bef_Mt_Linie,
                               Bef_Qy_Linie,
                               Bef_Mz_Linie,
                               0,
                               Bef_Textfeld_ein_aus,
                               0,
                               Bef_Zeichenfaktor_plus,
                               Bef_Zeichenfaktor_minus,
                               Bef_Zeichenfaktor_eins,
                               0,
                               Bef_Umschaltung_LaFa_SG,
                               0,
                               Bef_Stabfarben});
  // This bar appears while Seiten_Modus is nonzero and takes the place of the three others;
  // Leisten_umschalten does the exchange.
  m_wndToolBarModul =
      Leiste("LeisteModul", "Modul", 24,
             {Bef_Modul_zurueck, Bef_Modul_Eingaben, Bef_Modul_Ergebnisse, Bef_Modul_Blatteinteilung});
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);
  addToolBar(Qt::LeftToolBarArea, m_wndToolBarBilder);
  addToolBar(Qt::RightToolBarArea, m_wndToolBar3D);
  // The break puts the module bar into a row of its own under the main bar, and the two calls
  // after it keep it there.
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, m_wndToolBarModul);
  m_wndToolBarModul->setMovable(false);
  m_wndToolBarModul->setAllowedAreas(Qt::TopToolBarArea);

  Statusleiste_anlegen();

  m_wndSplitter = new QSplitter(Qt::Horizontal, this);
  m_wndSplitter->setObjectName("59648");
  // Dragging the divider cannot shrink a view to nothing; a second view goes away through Teilen.
  m_wndSplitter->setChildrenCollapsible(false);
  m_wndSplitter->addWidget(Ansichtsfabrik()(m_wndSplitter));
  setCentralWidget(m_wndSplitter);

  // Commands of the frame itself: the bars, the split and the end.
  Befehl_setzen(
      Bef_Hauptleiste, [this] { m_wndToolBar->setVisible(m_wndToolBar->isHidden()); }, {},
      [this] { return !m_wndToolBar->isHidden(); });
  // isHidden tells whether the bar itself was hidden, while isVisible would also be false as long
  // as the frame is not on the screen. The empty second function means the command has no
  // condition and stays enabled.
  Befehl_setzen(
      Bef_Leiste_3D, [this] { m_wndToolBar3D->setVisible(m_wndToolBar3D->isHidden()); }, {},
      [this] { return !m_wndToolBar3D->isHidden(); });
  Befehl_setzen(
      Bef_Leiste_Bilder, [this] { m_wndToolBarBilder->setVisible(m_wndToolBarBilder->isHidden()); }, {},
      [this] { return !m_wndToolBarBilder->isHidden(); });
  Befehl_setzen(
      Bef_Statusleiste, [this] { statusBar()->setVisible(statusBar()->isHidden()); }, {},
      [this] { return !statusBar()->isHidden(); });
  Befehl_setzen(Bef_Teilen, [this] { Teilen(); });
  // Goes through close, and so through closeEvent with its question about the input, instead of
  // quitting the application directly.
  Befehl_setzen(Bef_Beenden, [this] { close(); });
  Befehl_setzen(Bef_Info, [this] { OnAppAbout(this); });

  // Accelerators; a disabled command ignores its key.
  const std::pair<QKeySequence, int> Tasten[] = {
      {QKeySequence("Ctrl+P"), Bef_Drucken},
      {QKeySequence("Ctrl+S"), Bef_Sichern},
      {QKeySequence("Alt+Backspace"), Bef_Rueckgaengig},
      {QKeySequence("Shift+Del"), Bef_Ausschneiden},
      {QKeySequence("F1"), Bef_ThI},
      {QKeySequence("F2"), Bef_ThII},
      {QKeySequence("F4"), Bef_Knicken},
      {QKeySequence("F5"), Bef_Eigenfrequenzen},
      {QKeySequence("F6"), Bef_Einflusslinie_aufstellen},
      {QKeySequence("F7"), Bef_Einflusslinie_auswerten},
      {QKeySequence("Ctrl+Ins"), Bef_Kopieren},
      {QKeySequence("Shift+Ins"), Bef_Einfuegen},
      {QKeySequence("Ctrl+X"), Bef_Ausschneiden},
      {QKeySequence("Ctrl+Z"), Bef_Rueckgaengig},
  };
  // The keys hang on separate QShortcut objects and not on the actions, so the key names in the
  // menu texts are display and have to be kept in step with this table by hand.
  for (const auto &[Taste, id] : Tasten) {
    auto *k = new QShortcut(Taste, this);
    // Since structured bindings cannot be captured directly before C++20, id is copied into a
    // capture of its own.
    connect(k, &QShortcut::activated, this, [this, id = id] {
      // The enabled state can be a timer interval old, so it is refreshed before the test; a key
      // pressed right after a change then meets the current rule.
      Befehle_aktualisieren();
      if (QAction *a = Befehl(id); a && a->isEnabled()) a->trigger();
    });
  }
  // Shift+F6: the previous pane of the split view.
  auto *k = new QShortcut(QKeySequence("Shift+F6"), this);
  // Going back one pane is done as + n - 1 modulo n: with two panes, 0 leads to 1 and 1 to 0. When
  // neither pane has the focus, i ends at n and counts as 0, so the focus goes to the last pane.
  // One pane alone leaves the focus where it is.
  connect(k, &QShortcut::activated, this, [this] {
    const int n = m_wndSplitter->count();
    if (n < 2) return;
    int i = 0;
    while (i < n && !m_wndSplitter->widget(i)->hasFocus()) ++i;
    m_wndSplitter->widget(((i < n ? i : 0) + n - 1) % n)->setFocus();
  });

  // Keeps buttons and check marks in step with state that changes outside a command; closeEvent
  // stops it.
  Leerlauf = new QTimer(this);
  Leerlauf->setInterval(250);
  connect(Leerlauf, &QTimer::timeout, this, &CMainFrame::Befehle_aktualisieren);
  Leerlauf->start();

  // The globals are set before Befehle_einrichten, so the rules it registers can already reach
  // this frame through them. The refresh afterwards sets the first enabled states.
  pHauptrahmen = this;
  pLeiste3D = m_wndToolBar3D;
  Befehle_einrichten(*this);
  Befehle_aktualisieren();
}

// Clears just the globals that still point into this frame, so a frame built later keeps its own.
// The child widgets are still alive here, as Qt deletes them after this body, and asking them for
// window() works.
CMainFrame::~CMainFrame() {
  if (pHauptrahmen == this) {
    pHauptrahmen = nullptr;
    pLeiste3D = nullptr;
  }
  if (Status_Combo && Status_Combo->window() == this) Status_Combo = nullptr;
  if (Status_Edit && Status_Edit->window() == this) Status_Edit = nullptr;
}

// Finds or creates the action of a command. Menu, toolbar and rule share this one object, so
// enabling, checking or renaming it shows in both places. It starts disabled and stays so until
// Befehl_setzen provides a handler.
QAction *CMainFrame::Aktion(int id) {
  auto it = Aktionen.find(id);
  if (it != Aktionen.end()) return it->second;
  auto *a = new QAction(this);
  a->setObjectName(QString::number(id));
  a->setEnabled(false);
  auto h = Hinweise().find(id);
  if (h != Hinweise().end()) {
    const QString t = qs(h->second);
    // For Bef_Neu the part before the line feed, "Neues System bearbeiten", becomes the prompt and
    // "Neu" becomes tooltip and label. A later Eintrag replaces the label but not the tooltip.
    const int lf = t.indexOf('\n');
    a->setStatusTip(lf < 0 ? t : t.left(lf));
    if (lf >= 0) {
      a->setToolTip(t.mid(lf + 1));
      a->setText(t.mid(lf + 1));
    } else {
      a->setText(t);
    }
  }
  // The action carries just its number; the handler is looked up at the trigger, so a rule set or
  // replaced later takes effect without a new connection.
  connect(a, &QAction::triggered, this, [this, id] { ausfuehren(id); });
  Aktionen[id] = a;
  return a;
}

// Looks up without creating, unlike Aktion: a number that no menu, bar or rule has used gives
// null.
QAction *CMainFrame::Befehl(int id) const {
  auto it = Aktionen.find(id);
  return it == Aktionen.end() ? nullptr : it->second;
}

// The menu text replaces the label from the hint table. Because the action is shared, a second
// entry with the same number would change the text of the first as well. Qt shows what follows a
// tab in the text in the shortcut column.
QAction *CMainFrame::Eintrag(QMenu *m, int id, const QString &Text) {
  QAction *a = Aktion(id);
  a->setText(Text);
  m->addAction(a);
  return a;
}

// Makes a bar from command numbers, with 0 standing for a separator. It does not place the bar;
// the constructor adds it to an area.
QToolBar *CMainFrame::Leiste(const char *Name, const QString &Titel, int Groesse,
                             std::initializer_list<int> Knoepfe) {
  auto *t = new QToolBar(Titel, this);
  t->setObjectName(Name);
  t->setIconSize(QSize(Groesse, Groesse));
  t->layout()->setSpacing(0);
  t->toggleViewAction()->setVisible(false);  // shown and hidden through the "Ansicht" menu
  for (int id : Knoepfe) {
    if (id == 0) {
      t->addSeparator();
      continue;
    }
    QAction *a = Aktion(id);
    a->setIcon(Befehlssymbol(id, Groesse));
    // A command with neither hint nor menu text shows its number, which keeps the button
    // identifiable when it has no icon.
    if (a->text().isEmpty()) a->setText(QString::number(id));
    t->addAction(a);
  }
  return t;
}

// Creates the menu bar in the order of the calls. No handlers are attached here: the entries are
// gray until their numbers receive rules, so an entry without a rule is visible but cannot be
// chosen.
void CMainFrame::Menue_anlegen() {
  QMenuBar *mb = menuBar();
  // These bar items are made outside Aktion and are missing from Aktionen, so the refresh does not
  // touch them and they stay disabled.
  auto Trenner = [&](int id) {
    auto *a = mb->addAction("<>");
    a->setObjectName(QString::number(id));
    a->setEnabled(false);  // only separates groups
  };

  QMenu *m = mb->addMenu("&Datei");
  m->setObjectName("Datei");
  Eintrag(m, Bef_Neu, "Neu");
  Eintrag(m, Bef_Oeffnen, "Öffnen.");
  Eintrag(m, Bef_Sichern, "Sichern\tStrg+S");
  Eintrag(m, Bef_Sichern_unter, "Sichern &unter...");
  m->addSeparator();
  QMenu *u = m->addMenu("Bild Sichern");
  Eintrag(u, Bef_Bild_Metafile, "als Meta-File");
  Eintrag(u, Bef_Bild_Zwischenablage, "in Zwischenablage");
  u = m->addMenu("&Drucken...");
  Eintrag(u, Bef_Drucken_Auswahl, "Auswahl");
  Eintrag(u, Bef_Drucken, "&Zeichnung \tStrg+P");
  Eintrag(u, Bef_Drucken_Ergebnisse, "Ergebnisse");
  Eintrag(u, Bef_Drucken_Eingabeliste, "Eingabeliste");
  Eintrag(u, Bef_Drucken_Anhang, "Liste Anhang");
  Eintrag(m, Bef_Seitenansicht, "Sei&tenansicht");
  Eintrag(m, Bef_Druckereinrichtung, "Drucker&einrichtung...");
  m->addSeparator();
  u = m->addMenu("Beispiele");
  u->setObjectName("Beispiele");
  // The label is counted from 1 while the array starts at 0: i = 0 gives "..1", i = 8 gives "..9",
  // and the last one is "10" without dots.
  for (int i = 0; i < 10; ++i)
    Eintrag(u, Beispiel_ids[i], i < 9 ? QString("..%1").arg(i + 1) : QString("10"));
  m->addSeparator();
  Eintrag(m, Bef_Beenden, "&Beenden");

  m = mb->addMenu("&Bearbeiten");
  m->setObjectName("Bearbeiten");
  Eintrag(m, Bef_Rueckgaengig, "&Rückgängig\tStrg+Z");
  m->addSeparator();
  Eintrag(m, Bef_Ausschneiden, "&Ausschneiden\tStrg+X");
  Eintrag(m, Bef_Kopieren, "&Kopieren\tStrg+C");
  Eintrag(m, Bef_Einfuegen, "E&infügen\tStrg+V");
  m->menuAction()->setEnabled(false);  // grayed: reached through the toolbar and the keys

  m = mb->addMenu("&Ansicht");
  m->setObjectName("Ansicht");
  u = m->addMenu("Symbolleisten");
  Eintrag(u, Bef_Hauptleiste, "&Hauptleiste");
  Eintrag(u, Bef_Leiste_3D, "&3D Darstellg.");
  Eintrag(u, Bef_Leiste_Bilder, "Bilder M, N, Q");
  Eintrag(m, Bef_Statusleiste, "S&tatusleiste");
  Eintrag(m, Bef_Teilen, "Tei&len");

  m = mb->addMenu("&?");
  m->setObjectName("Hilfe");
  Eintrag(m, Bef_Info, "Inf&o über Tramino");
  Eintrag(m, Bef_Eingabehinweise, "Eingabehinweise");
  Eintrag(m, Bef_Tipp_Liste, "Tipp-Liste");

  m = mb->addMenu(" ");
  m->setObjectName("Strukturtyp");
  Eintrag(m, Bef_Typ_Stabwerk2D, "2D-Stabwerk");
  Eintrag(m, Bef_Typ_Traegerrost, "2D-Trägerrost");
  Eintrag(m, Bef_Typ_Fachwerk3D, "3D Fachwerk");
  Eintrag(m, Bef_Typ_Stabwerk3D, "3D-Stabwerk");
  // The menu's own action is not in Aktionen, so Befehle_aktualisieren leaves the menu gray
  // whatever the rules of its entries say.
  m->menuAction()->setEnabled(false);

  m = mb->addMenu("System");
  m->setObjectName("System");
  Eintrag(m, Bef_System_Knoten, "Knoten");
  Eintrag(m, Bef_System_Stab_Indizes, "Stab-Indizes");
  Eintrag(m, Bef_System_starre_Lager, "starre Lager");
  Eintrag(m, Bef_System_Federn, "Federn");
  Eintrag(m, Bef_System_Bettung, "Bettung");
  Eintrag(m, Bef_System_Gelenke, "Gelenke");
  Eintrag(m, Bef_System_Link_Knoten, "Link_Knoten  i:j");
  m->addSeparator();
  Eintrag(m, Bef_System_Material_Liste, "Material-Liste");
  Eintrag(m, Bef_System_Stabmaterialien, "Stab-Materialien");
  Eintrag(m, Bef_System_Querschnitte, "Querschnitte");
  m->addSeparator();
  Eintrag(m, Bef_System_Struktur, "Struktur");
  Eintrag(m, Bef_System_Bemassung, "Bemaßung");

  m = mb->addMenu("Lasten");
  m->setObjectName("Lasten");
  Eintrag(m, Bef_Lasten_Lastfaelle, "Lastfälle");
  Eintrag(m, Bef_Lasten_MaxMin, "MaxMin-Bildung");
  Eintrag(m, Bef_Lasten_gp_Lastfaelle, "gp_Lastfälle");

  Trenner(65535);

  m = mb->addMenu("    Statik    ");
  m->setObjectName("Statik");
  // The key names in these labels are plain text inside the label; the keys themselves work
  // through the table in the constructor.
  Eintrag(m, Bef_ThI, "Th. I.   Ordnung        F1");
  Eintrag(m, Bef_ThII, "Th. II.  Ordnung        F2");
  Eintrag(m, Bef_ThIII, "Test nicht nutzen Th. III. Ordnung    ");
  Eintrag(m, Bef_Knicken, "Verzweigungslast      F4");
  u = m->addMenu("Einflußlinie");
  Eintrag(u, Bef_Einflusslinie_aufstellen, "aufstellen     F6");
  Eintrag(u, Bef_Einflusslinie_auswerten, "auswerten    F7");
  m->addSeparator();
  Eintrag(m, Bef_Optionen, "Optionen");

  m = mb->addMenu(" Dynamik ");
  m->setObjectName("Dynamik");
  Eintrag(m, Bef_Eingabe_Massen, "Eingabe der Massen");
  Eintrag(m, Bef_Eigenfrequenzen, "Eigenfrequenzen        F5");
  u = m->addMenu("AntwortSpektrenVerfahren");
  Eintrag(u, Bef_Spektralwerte, "Spektralwerte eingeben");
  Eintrag(u, Bef_Spektrum_Ersatzkraefte, "Ersatzkräfte bestimmen");
  u = m->addMenu("Dyn.Erregung");
  Eintrag(u, Bef_Dyn_Hinweise, "Hinweise");
  Eintrag(u, Bef_Dyn_Dateneingabe, "Dateneingabe");
  Eintrag(u, Bef_Dyn_Berechnung, "Berechnung");
  m->addSeparator();
  Eintrag(m, Bef_Einmassenschwinger, "Linearer Einmassenschwinger");

  m = mb->addMenu("Extras");
  m->setObjectName("Extras");
  Eintrag(m, Bef_Extras_Rechner, "Tramino-Rechner");
  u = m->addMenu("Stahlbau");
  Eintrag(u, Bef_Profiltabellen, "Profiltabellen");
  Eintrag(u, Bef_Bi_drill_St, "Bi_drill_St");
  Eintrag(m, Bef_Stahlbeton, "Stahlbeton-Nachweise");
  u = m->addMenu("Var_nok");
  Eintrag(u, Bef_Varnok_Zustand1, "Zustand  I");
  Eintrag(u, Bef_Varnok_Zustand2, "Zustand  II");
  Eintrag(m, Bef_Aussteifung, "Aussteifung");
  Eintrag(m, Bef_Leerseiten, "Leerseiten");
  Eintrag(m, Bef_Seil, "Seil");
  u = m->addMenu("Gleichungen lösen");
  Eintrag(u, Bef_Eigenwerte, "Eigenwerte");
  Eintrag(u, Bef_lineares_System, "lineares Glchgs. Syst.");
  Eintrag(u, Bef_Gleichungen, "Gleichungen");

  Trenner(Bef_Trenner_Extras);

  m = mb->addMenu("Protokolle");
  m->setObjectName("Protokolle");
  Eintrag(m, Bef_Aufpunkte_Protokolle, "Aufpunkte");
  Eintrag(m, Bef_Dialog_Protokoll, "Dialog Protokoll");
  m->addSeparator();
  Eintrag(m, Bef_Eingabeliste_zeigen, "Eingabeliste zeigen");
  Eintrag(m, Bef_Ergebnisliste_Protokolle, "Ergebnisliste     \"");
  Eintrag(m, Bef_Fehlerliste_Protokolle, "Fehlerliste        \"");
  m->addSeparator();
  Eintrag(m, Bef_Anhang_zeigen, "Liste Anhang zeigen");
  Eintrag(m, Bef_Anhang_loeschen, "Liste Anhang löschen");
  m->addSeparator();
  Eintrag(m, Bef_Raster, "Raster hinterlegen");

  m = mb->addMenu("Bilder");
  m->setObjectName("Bilder");
  Eintrag(m, Bef_Blatteinteilung, "Blatteinteilung");
  Eintrag(m, Bef_Textfeld, "Textfeld");
  Eintrag(m, Bef_Textfeld_loeschen, "Textfeld löschen");
  Eintrag(m, Bef_Bild_einfuegen, "Bild einfügen/entfernen");
  m->addSeparator();
  Eintrag(m, Bef_Bilder_LaFa, "Bilder / LaFa");
  Eintrag(m, Bef_Bilder_Schnittgroessen, "Bilder / Schngr.");
  Eintrag(m, Bef_Bild_plus, "Bild_plus");
  Eintrag(m, Bef_Bild_minus, "Bild_minus");

  Trenner(65535);

  m = mb->addMenu("  ");
  m->setObjectName("Ausgabe");
  u = m->addMenu("Ausdruck");
  Eintrag(u, Bef_Schnittgroessen, "Schnittgrößen");
  Eintrag(u, Bef_Verformungen, "Verformungen");
  u = m->addMenu("Zeichnung");
  Eintrag(u, Bef_Blatteinteilung_Menue, "Blatteinteilung");
  Eintrag(u, Bef_Randeinteilung, "Randeinteilung");

  // Has to come last, because a menu added later would miss the connection. The search is
  // recursive and also finds the submenus, so their entries are refreshed just before they open as
  // well.
  for (QMenu *x : mb->findChildren<QMenu *>())
    connect(x, &QMenu::aboutToShow, this, &CMainFrame::Befehle_aktualisieren);
}

// Puts the panes, the command line and the result selector into one carrier widget with a layout
// of its own. Widths are derived from the font, so they follow a larger system font.
void CMainFrame::Statusleiste_anlegen() {
  QStatusBar *sb = statusBar();
  sb->setObjectName("Statusleiste");
  auto *Traeger = new QWidget(sb);
  Traeger->setObjectName("Statusfelder");
  auto *l = new QHBoxLayout(Traeger);
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(2);
  const QFontMetrics fm(sb->font());
  // Pane 2 has no text of its own: the result selector covers it.
  for (int i : {0, 1, 3, 4}) Felder[i] = new Statusfeld(i, Traeger);

  // Pane 0: the command line covers the pane's own text.
  Felder[0]->hide();
  // Kept in a global as well; the destructor clears it if it still points into this frame.
  Status_Edit = new CStatusEdit(Traeger);
  // "?" in the command line: the list window shows the command list.
  Status_Edit->Befehlsliste_zeigen = [] {
    // Just sets the request and queues it; the list is not opened inside the command line's own
    // key handling.
    Fehlerliste_zeigen = 1;
    Liste_Art = 6;
    Anforderung_einreihen();
  };
  // Room for a command with its values ("LZSTAND 3", "ZOOM 0.5", "MINWERT 1 12"); longer lines scroll.
  Status_Edit->setFixedWidth(fm.horizontalAdvance(QString(24, 'x')));
  Status_Edit->Befehl_ausfuehren = [this](const std::string &Zeile) {
    // A false result ends here, without redraw or change of focus.
    if (!Statusbefehl_ausfuehren(Zeile)) return;  // the command ended on its own
    Ansicht_erneuern();
    // The focus goes back to the first view found, so that the next key reaches the drawing. With
    // another view factory there may be no such view, hence the test.
    if (auto *v = findChild<CCOrvoView *>()) v->setFocus();
  };
  l->addWidget(Felder[0]);
  l->addWidget(Status_Edit);

  // Each pane is as wide as the longest text it shows in practice, frame included, so at
  // 1280 pixels and wider nothing is cut; the tooltip shows whole what still is longer.
  const auto Breite = [](Statusfeld *f, std::initializer_list<std::string> Texte) {
    // Each sample text is put into the pane itself and measured by sizeHint, which counts the
    // pane's own font and frame. The widest one decides, and the pane is emptied again.
    int b = 0;
    for (const std::string &t : Texte) {
      f->setText(QString::fromStdString(t));
      b = std::max(b, f->sizeHint().width());
    }
    f->clear();
    return b;
  };
  Felder[1]->setFixedWidth(Breite(Felder[1], {Statusfeld1_breitester}));
  l->addWidget(Felder[1]);

  Status_Combo = new CStatusCombo(Traeger);
  // The width comes from a sample text plus two font heights and does not depend on the entries
  // added later.
  Status_Combo->setFixedWidth(fm.horizontalAdvance("Status_Indicator_Combo") + 2 * fm.height());
  // The empty first entry means that no result is selected at the start.
  Status_Combo->addItem("");
  Status_Combo->setCurrentIndex(0);
  l->addWidget(Status_Combo);

  // Pane 3: the buckling iteration's progress and the member data under the mouse.
  Felder[3]->setFixedWidth(Breite(Felder[3], {Knick_Statustext_breitester(), Statusfeld3_breitester}));
  l->addWidget(Felder[3]);
  // Pane 4: the values under the mouse, all four of a force picture.
  Felder[4]->setMinimumWidth(Breite(Felder[4], {Statusfeld4_breitester}));
  // Pane 4 has a minimum width instead of a fixed one, and the stretch factor gives it the spare
  // width of the bar.
  l->addWidget(Felder[4], 1);
  // A permanent widget is not covered by the temporary messages of QStatusBar, and the stretch
  // lets the carrier fill the bar.
  sb->addPermanentWidget(Traeger, 1);
}

// Gives the width of pane 4 that can really be seen. With a bar of 1000, a size grip of 16 and the
// pane starting at 700 with a width of 400, it is min(400, 284) = 284. If the pane starts beyond
// the bar's edge the result is negative, which event treats as too narrow.
int CMainFrame::Feld4_sichtbar() const {
  // The panes may reach past a narrow window's status bar, which then cuts pane 4.
  const QStatusBar *sb = statusBar();
  // Mapped to the status bar because the pane's own x is relative to the carrier.
  const int links = Felder[4]->mapTo(sb, QPoint(0, 0)).x();
  const int Griff = sb->isSizeGripEnabled() ? sb->style()->pixelMetric(QStyle::PM_SizeGripSize) : 0;
  return std::min(Felder[4]->width(), sb->width() - Griff - links);
}

// A number outside 0 to 4 gives null, so callers have to test the result.
Statusfeld *CMainFrame::Feld(int n) const { return n >= 0 && n < 5 ? Felder[n] : nullptr; }

// Replaces the whole rule of a command, not parts of it. An empty aktiv means enabled without
// condition; an empty markiert leaves the check state untouched, also one left by an earlier rule.
// The refresh at the end evaluates the rules at once, so whatever they read must already exist
// when they are registered.
void CMainFrame::Befehl_setzen(int id, std::function<void()> Aktion_, std::function<bool()> aktiv,
                               std::function<bool()> markiert) {
  Aktion(id);
  Regeln[id] = Regel{std::move(Aktion_), std::move(aktiv), std::move(markiert)};
  Befehle_aktualisieren();
}

// The one way from a trigger to a handler. The enabling rule is asked again, since the state shown
// by the action may be older than the data; a command without rule or handler does nothing.
void CMainFrame::ausfuehren(int id) {
  auto it = Regeln.find(id);
  if (it == Regeln.end() || !it->second.Aktion) return;
  if (it->second.aktiv && !it->second.aktiv()) return;
  // Copy: the handler may replace its own rule.
  auto f = it->second.Aktion;
  f();
  // Qt flips a checkable action by itself when it is triggered. The refresh puts the mark back to
  // what the rule reports, for instance when the handler changed nothing.
  Befehle_aktualisieren();
  // Covers both panes of a split view, not just the one where the command was given.
  for (int i = 0; i < m_wndSplitter->count(); ++i) m_wndSplitter->widget(i)->update();
  Anforderung_einreihen();  // the view acts on the command's requests and redraws the page
}

void CMainFrame::Befehle_aktualisieren() {
  for (auto &[id, a] : Aktionen) {
    auto it = Regeln.find(id);
    // Without a rule the action is turned off on each pass, so enabling it directly from elsewhere
    // does not last.
    if (it == Regeln.end()) {
      a->setEnabled(false);
      continue;
    }
    // The rule runs also while the command has no handler: some rules refresh shared state.
    const Regel &r = it->second;
    const bool frei = !r.aktiv || r.aktiv();
    // Needs both a handler and a rule that allows it; a rule that says yes does not enable a
    // command that has nothing to run.
    a->setEnabled(r.Aktion && frei);
    if (r.markiert) {
      a->setCheckable(true);
      a->setChecked(r.markiert());
    }
  }
  // Packs page mode and spatial structure into one number: 0 plane, 1 spatial, 2 and 3 the same
  // with the page mode on. The bars are switched only when it changes, so a bar the user hid stays
  // hidden until then.
  const int Zustand = (Seiten_Modus != 0 ? 2 : 0) + ((isRAHM || isFAWE) ? 1 : 0);
  if (Zustand != Leistenzustand) Leisten_umschalten();
}

void CMainFrame::Leisten_umschalten() {
  // Must be the same formula as in Befehle_aktualisieren. If the two differed, the states would
  // not match and the bars would be switched again at each refresh.
  Leistenzustand = (Seiten_Modus != 0 ? 2 : 0) + ((isRAHM || isFAWE) ? 1 : 0);
  if (Seiten_Modus != 0) {
    m_wndToolBar->hide();
    m_wndToolBarBilder->hide();
    m_wndToolBar3D->hide();
    m_wndToolBarModul->show();
  } else {
    m_wndToolBar->show();
    m_wndToolBarBilder->show();
    // Back from the page mode, the 3D bar returns for spatial structures alone, while the main bar
    // and the picture bar are shown for all types.
    m_wndToolBar3D->setVisible(isRAHM || isFAWE);
    m_wndToolBarModul->hide();
  }
}

// Shows the bar at once, whatever the structure type. The next refresh then runs the full
// switching rule: for a plane structure it hides the bar again, and outside the page mode it also
// brings back bars the user had hidden.
void CMainFrame::Leiste3D_zeigen() {
  m_wndToolBar3D->show();
  Leistenzustand = -1;  // the switching rule decides again at the next update
}

// Toggles between one view and two. Deleting a pane removes it from the splitter, so the count
// falls with each pass and the loop stops at the first view, which is kept.
void CMainFrame::Teilen() {
  if (m_wndSplitter->count() < 2) {
    m_wndSplitter->addWidget(Ansichtsfabrik()(m_wndSplitter));
    const int w = m_wndSplitter->width();
    // The second half is the remainder, so no pixel is lost: 1001 splits into 500 and 501.
    m_wndSplitter->setSizes({w / 2, w - w / 2});
  } else {
    while (m_wndSplitter->count() > 1) delete m_wndSplitter->widget(m_wndSplitter->count() - 1);
  }
}

bool CMainFrame::event(QEvent *e) {
  if (e->type() == QEvent::StatusTip) {
    // Prompts of menu items and buttons show in the state pane while the mouse is on them.
    const QString t = static_cast<QStatusTipEvent *>(e)->tip();
    if (!t.isEmpty()) {
      // The pane's text is saved for the first prompt only. Moving from one menu item to the next
      // brings another prompt without an empty one between, and saving again would keep a prompt
      // as the pane's text.
      if (!Hinweis_aktiv) Feld4_gemerkt = Felder[4]->text();
      Hinweis_aktiv = true;
      Felder[4]->setText(t);
      // A prompt longer than its pane takes the room of pane 3: the mouse is on a menu or
      // a button, not over a member whose data that pane would show.
      if (Felder[3]->isVisible() && Felder[4]->sizeHint().width() > Feld4_sichtbar()) {
        // Remembers that the pane was hidden here, so that the end of the prompt does not show a
        // pane hidden for another reason.
        Feld3_verdeckt = true;
        Felder[3]->hide();
        // Lays out the panes immediately, so the prompt gets the wider space now and not at the
        // next pass of the event loop.
        if (QLayout *l = Felder[4]->parentWidget()->layout()) l->activate();
      }
    } else if (Hinweis_aktiv) {
      // An empty tip means the mouse has left the item; the saved text returns, and pane 3 with it
      // if it was covered.
      Hinweis_aktiv = false;
      Felder[4]->setText(Feld4_gemerkt);
      if (Feld3_verdeckt) Felder[3]->show();
      Feld3_verdeckt = false;
    }
    // Handled here completely: passing the event on would let QMainWindow show the same prompt as
    // a status bar message.
    return true;
  }
  return QMainWindow::event(e);
}

// The question about the input comes before anything is closed, so a refusal leaves files, timer
// and window as they were.
void CMainFrame::closeEvent(QCloseEvent *e) {
  if (!Eingabe_aufgeben_erlaubt()) {
    e->ignore();
    return;
  }
  if (fileListe) {
    std::fflush(fileListe);
    std::fclose(fileListe);
    // Set to null after closing so that a later test of fileListe does not find a closed file.
    fileListe = nullptr;
  }
  QMainWindow::closeEvent(e);
  // The base class can still refuse; the timer and the remaining files are touched only once the
  // close is certain.
  if (!e->isAccepted()) return;
  // Stops the periodic refresh, so the rules are not evaluated by the timer after the frame has
  // closed.
  Leerlauf->stop();
  // The loop runs over the addresses of the file pointers, so each global itself is reset to null
  // and a second close event skips it. Files that were not opened are passed over.
  for (FILE **f : {&fileProt, &fileDyna, &fileKurve})
    if (*f) {
      std::fflush(*f);
      std::fclose(*f);
      *f = nullptr;
    }
}
