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
#include <QTimer>
#include <QToolBar>
#include <cstdio>

#include "model/Dateien.h"
#include "model/Strukturtyp.h"
#include "pictures/Seitenmodus.h"
#include "shell/Befehle.h"
#include "shell/Statusleiste.h"
#include "shell/Symbole.h"
#include "shell/cOrvo.h"
#include "shell/cOrvoView.h"

CMainFrame *pHauptrahmen = nullptr;
QToolBar *pLeiste3D = nullptr;

namespace {
// Prompt (status bar) and tooltip of the commands, separated by a line feed.
const std::map<int, const char *> &Hinweise() {
  static const std::map<int, const char *> h = {
      {32809, "Neues System bearbeiten\nNeu"},
      {32807, "\nÖffnen"},
      {32810, "\nSichern"},
      {57607, "Druckt die Graphik\nGraphik drucken (Ergebnisse drucken:  Datei>Drucken)"},
      {57609, "Zeigt ganze Seiten an.\nSeitenansicht"},
      {57606, "Ändert den Drucker und die Druckoptionen.\nDruckereinrichtung"},
      {57643, "Macht die letzte Aktion rückgängig.\nRückgängig"},
      {57635, "Entfernt die Markierung und überträgt sie in die Zwischenablage.\nAusschneiden"},
      {57634, "Kopiert die Markierung und überträgt sie in die Zwischenablage.\nwählen --> kopieren"},
      {57637, "Zwischenablage einfügen ein/aus \nEinfügen ein/aus"},
      {57664, "Zeigt Programminformationen und Versionsnummer an.\nInfo"},
      {57665, "Beendet das Programm.\nBeenden"},
      {59392, "Blendet die Hauptleiste ein oder aus.\nHauptleiste ein/aus"},
      {59393, "Blendet die Statusleiste ein oder aus.\nStatusleiste ein/aus"},
      {57653, "Teilt die Ansicht in zwei Ausschnitte oder fügt sie wieder zusammen.\nTeilen"},
      {32821, "Erklärungen und Hinweise\nErläuterungen"},
      {32903, "Zeigt (falls vorhanden) eine Hinweisliste für ein Beispiel"},
      {32842, "Eingabe der Knotenkoordinaten\nKnoten"},
      {32843, "Eingabe der Knotenanbindungen der Stäbe\nStäbe"},
      {32844, "Eiingabe der Lagerfesselungen\nLager"},
      {32876, "Dehn- und Drehfedern\nDehn- und Drehfedern"},
      {32847, "Eingabe der Mechanismen (Gelenke)\nGelenke"},
      {32907, "Stab-Materialien\nStab-Materialien"},
      {32845, "Querschnitte\nQuerschnitte"},
      {32846, "Eingabe der Lastfälle und Lastfallkombinationen\nLasten, Lastfälle, LF-Kombinationen"},
      {32922, "Aufpunkte eingeben\nAufpunkte eingeben"},
      {32961, "\nAufpunkte"},
      {32880, "\nProtokoll"},
      {32849, "Bildschirmanzeige der Ergebnisliste\nErgebnisliste"},
      {32860, "Fehlerliste\nFehlerliste"},
      {32906, "Tramino-Rechner\nTramino-Rechner"},
      {32974, "zurück\nzurück"},
      {32977, "Eingaben\nEingaben"},
      {32975, "Ergebnisse\nErgebnisse"},
      {32976, "Blatteinteilung\nBlatteinteilung"},
      {32864, "Blatteinteilung\nBlatteinteilung"},
      {32973, "Bild aus einer Datei  ..."},
      {32853, "Bilder für einen bestimmten Lastfall anzeigen\nein LF, mehrere SchnGr"},
      {32854,
       "Bilder einer statischen Größe für mehrere Lastfälle anzeigen\neine statische Größe, mehrere LF"},
      {32782, "nächsten Lastfall oder nächste Schnittgröße anzeigen\nnächster LF od. nächste Schngr."},
      {32783, "vorhergehenden Lastfall oder Schnittgröße anzeigen\nvorherg. LF od. Schngr."},
      {32786, "Bild wird eine Stufe (11.1%) größer gezeichnet\nBild größer"},
      {32787, "Bild wird eine Stufe (11,1%) kleiner gezeichnet\nBild kleiner"},
      {32788, "Bild neu\nBild neu (Originalgröße + Alles + Extras verlassen)"},
      {32857, "Vergrößerung eines Bildausschnitts\nZoombox"},
      {32899, "Hochformat, Querformat\nHochformat, Querformat"},
      {32862, "Graphik ein/aus\nGraphik ein/aus"},
      {32944, "Zeit plus\nZeit plus"},
      {32945, "Zeit minus\nZeit minus"},
      {32946, "Zeit ++\nZeit ++"},
      {32967, "Ein- und auschalten  des Vollbildes (fullscreen)\nVollbild ein/aus"},
      {32855, "Ein- und auschalten  des Vollbildes (fullscreen)\nVollbild ein/aus"},
      {32858, "Knotenschnittbild\nKnotenschnittbild"},
      {32953, "Animation\nAnimation"},
      {32892, "Bilder löschen\nBilder löschen"},
      {32963, "\nalle Bilder zeigen"},
      {32883, "System ein/aus\nSystem ein/aus"},
      {32884, "Lasten ein/aus\nLasten ein/aus"},
      {32904, ".., Qz, My\n.., Qz, My"},
      {32885, "N-Li.  ein/aus\nN-Li.  ein/aus"},
      {32887, "Qz-Li.  ein/aus\nQz-Li.  ein/aus"},
      {32881, "My-Li.  ein/aus\nMyLi.  ein/aus"},
      {32890, "Bi-Li.  ein/aus\nBi-Li.  ein/aus"},
      {32905, ".., Qy, Mz\n.., Qy, Mz"},
      {32888, "Mt-Li.  ein/aus\nMt-Li.  ein/aus"},
      {32889, "Qy-Li.  ein/aus\nQy-Li.  ein/aus"},
      {32886, "Mz-Li.  ein/aus\nMz-Li.  ein/aus"},
      {32901, "Textfeld ein/aus\nTextfeld ein/aus"},
      {32895, "Zeichenfaktor ++\nZeichenfaktor ++"},
      {32896, "Zeichenfaktor --\nZeichenfaktor --"},
      {32897, "Zeichenfaktor=1.0\nZeichenfaktor=1.0"},
      {32893, "Umschaltung: ein LF, eine SG\nUmschaltung: ein LF eine SG"},
      {32923, "Stabfarben\nStabfarben"},
      {32954, "zrot++\nzrot++"},
      {32955, "zrot--\nzrot--"},
      {32956, "yrot++\nyrot++"},
      {32957, "yrot--\nyrot--"},
      {32958, "xrot++\nxrot++"},
      {32959, "xrot--\nxrot++"},
      {32878, "Ursprungszustand\nUrsprungszustand"},
      {32873, "xy-Ebene\nxy-Ebene"},
      {32874, "xz-Ebene\nxz-Ebene"},
      {32875, "yz-Ebene\nyz-Ebene"},
  };
  return h;
}

// Identifiers of the recent-inputs items "..1" to "10".
constexpr int Beispiel_ids[10] = {32913, 32917, 32914, 32915, 32916, 32924, 32925, 32926, 32927, 32928};

QString qs(const char *t) { return QString::fromUtf8(t); }
}  // namespace

QRect CMainFrame::Anfangsrechteck(int Bildschirm_Hoehe) {
  const int h = Bildschirm_Hoehe - 30;
  return QRect(50, 0, h * 1200 / 1000, h);
}

std::function<QWidget *(QWidget *)> &CMainFrame::Ansichtsfabrik() {
  static std::function<QWidget *(QWidget *)> f = [](QWidget *p) -> QWidget * { return new CCOrvoView(p); };
  return f;
}

CMainFrame::CMainFrame(QWidget *parent) : QMainWindow(parent) {
  setObjectName("Hauptrahmen");
  setWindowTitle("Tramino");
  setWindowIcon(Programmsymbol());
  if (const QScreen *s = QGuiApplication::primaryScreen())
    setGeometry(Anfangsrechteck(s->geometry().height()));

  Menue_anlegen();

  m_wndToolBar = Leiste(
      "Hauptleiste", "Hauptleiste", 32,
      {32809, 32807, 32810, 57607, 0, 57609, 32821, 0,     32842, 32843, 32844, 32876, 32847, 32907, 32845,
       32846, 0,     32860, 32906, 0, 32857, 32786, 32788, 32787, 32864, 32899, 0,     32961, 32880, 32849,
       32853, 32854, 32782, 32783, 0, 32944, 32945, 32946, 57634, 57637, 32862, 32967, 57635, 0,     32855});
  m_wndToolBar3D = Leiste("Leiste3D", "3D Darstellung", 24,
                          {32954, 32955, 32956, 32957, 32958, 32959, 0, 32878, 0, 32873, 32874, 32875});
  m_wndToolBarBilder = Leiste(
      "LeisteBilder", "Bilder", 24,
      {32858, 32953, 0,     32892, 32963, 32883, 32884, 0, 32904, 32885, 32887, 32881, 0,     32890, 32932,
       0,     32905, 32888, 32889, 32886, 0,     32901, 0, 32895, 32896, 32897, 0,     32893, 0,     32923});
  m_wndToolBarModul = Leiste("LeisteModul", "Modul", 24, {32974, 32977, 32975, 32976});
  addToolBar(Qt::TopToolBarArea, m_wndToolBar);
  addToolBar(Qt::LeftToolBarArea, m_wndToolBarBilder);
  addToolBar(Qt::RightToolBarArea, m_wndToolBar3D);
  addToolBarBreak(Qt::TopToolBarArea);
  addToolBar(Qt::TopToolBarArea, m_wndToolBarModul);
  m_wndToolBarModul->setMovable(false);
  m_wndToolBarModul->setAllowedAreas(Qt::TopToolBarArea);

  Statusleiste_anlegen();

  m_wndSplitter = new QSplitter(Qt::Horizontal, this);
  m_wndSplitter->setObjectName("59648");
  m_wndSplitter->setChildrenCollapsible(false);
  m_wndSplitter->addWidget(Ansichtsfabrik()(m_wndSplitter));
  setCentralWidget(m_wndSplitter);

  // Commands of the frame itself: the bars, the split and the end.
  Befehl_setzen(
      59392, [this] { m_wndToolBar->setVisible(m_wndToolBar->isHidden()); }, {},
      [this] { return !m_wndToolBar->isHidden(); });
  Befehl_setzen(
      32869, [this] { m_wndToolBar3D->setVisible(m_wndToolBar3D->isHidden()); }, {},
      [this] { return !m_wndToolBar3D->isHidden(); });
  Befehl_setzen(
      32882, [this] { m_wndToolBarBilder->setVisible(m_wndToolBarBilder->isHidden()); }, {},
      [this] { return !m_wndToolBarBilder->isHidden(); });
  Befehl_setzen(
      59393, [this] { statusBar()->setVisible(statusBar()->isHidden()); }, {},
      [this] { return !statusBar()->isHidden(); });
  Befehl_setzen(57653, [this] { Teilen(); });
  Befehl_setzen(57665, [this] { close(); });
  Befehl_setzen(57664, [this] { OnAppAbout(this); });

  // Accelerators; a disabled command ignores its key.
  const std::pair<QKeySequence, int> Tasten[] = {
      {QKeySequence("Ctrl+P"), 57607},
      {QKeySequence("Ctrl+S"), 32810},
      {QKeySequence("Alt+Backspace"), 57643},
      {QKeySequence("Shift+Del"), 57635},
      {QKeySequence("F1"), 32816},
      {QKeySequence("F2"), 32835},
      {QKeySequence("F4"), 32836},
      {QKeySequence("F5"), 32910},
      {QKeySequence("F6"), 32838},
      {QKeySequence("F7"), 32900},
      {QKeySequence("Ctrl+Ins"), 57634},
      {QKeySequence("Shift+Ins"), 57637},
      {QKeySequence("Ctrl+X"), 57635},
      {QKeySequence("Ctrl+Z"), 57643},
  };
  for (const auto &[Taste, id] : Tasten) {
    auto *k = new QShortcut(Taste, this);
    connect(k, &QShortcut::activated, this, [this, id] {
      Befehle_aktualisieren();
      if (QAction *a = Befehl(id); a && a->isEnabled()) a->trigger();
    });
  }
  // Shift+F6: the previous pane of the split view.
  auto *k = new QShortcut(QKeySequence("Shift+F6"), this);
  connect(k, &QShortcut::activated, this, [this] {
    const int n = m_wndSplitter->count();
    if (n < 2) return;
    int i = 0;
    while (i < n && !m_wndSplitter->widget(i)->hasFocus()) ++i;
    m_wndSplitter->widget(((i < n ? i : 0) + n - 1) % n)->setFocus();
  });

  Leerlauf = new QTimer(this);
  Leerlauf->setInterval(250);
  connect(Leerlauf, &QTimer::timeout, this, &CMainFrame::Befehle_aktualisieren);
  Leerlauf->start();

  pHauptrahmen = this;
  pLeiste3D = m_wndToolBar3D;
  Befehle_einrichten(*this);
  Befehle_aktualisieren();
}

CMainFrame::~CMainFrame() {
  if (pHauptrahmen == this) {
    pHauptrahmen = nullptr;
    pLeiste3D = nullptr;
  }
  if (Status_Combo && Status_Combo->window() == this) Status_Combo = nullptr;
  if (Status_Edit && Status_Edit->window() == this) Status_Edit = nullptr;
}

QAction *CMainFrame::Aktion(int id) {
  auto it = Aktionen.find(id);
  if (it != Aktionen.end()) return it->second;
  auto *a = new QAction(this);
  a->setObjectName(QString::number(id));
  a->setEnabled(false);
  auto h = Hinweise().find(id);
  if (h != Hinweise().end()) {
    const QString t = qs(h->second);
    const int lf = t.indexOf('\n');
    a->setStatusTip(lf < 0 ? t : t.left(lf));
    if (lf >= 0) {
      a->setToolTip(t.mid(lf + 1));
      a->setText(t.mid(lf + 1));
    } else {
      a->setText(t);
    }
  }
  connect(a, &QAction::triggered, this, [this, id] { ausfuehren(id); });
  Aktionen[id] = a;
  return a;
}

QAction *CMainFrame::Befehl(int id) const {
  auto it = Aktionen.find(id);
  return it == Aktionen.end() ? nullptr : it->second;
}

QAction *CMainFrame::Eintrag(QMenu *m, int id, const QString &Text) {
  QAction *a = Aktion(id);
  a->setText(Text);
  m->addAction(a);
  return a;
}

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
    if (a->text().isEmpty()) a->setText(QString::number(id));
    t->addAction(a);
  }
  return t;
}

void CMainFrame::Menue_anlegen() {
  QMenuBar *mb = menuBar();
  auto Trenner = [&](int id) {
    auto *a = mb->addAction("<>");
    a->setObjectName(QString::number(id));
    a->setEnabled(false);  // only separates groups
  };

  QMenu *m = mb->addMenu("&Datei");
  m->setObjectName("Datei");
  Eintrag(m, 32809, "Neu");
  Eintrag(m, 32807, "Öffnen.");
  Eintrag(m, 32810, "Sichern\tStrg+S");
  Eintrag(m, 32805, "Sichern &unter...");
  m->addSeparator();
  QMenu *u = m->addMenu("Bild Sichern");
  Eintrag(u, 32948, "als Meta-File");
  Eintrag(u, 32968, "in Zwischenablage");
  u = m->addMenu("&Drucken...");
  Eintrag(u, 32931, "Auswahl");
  Eintrag(u, 57607, "&Zeichnung \tStrg+P");
  Eintrag(u, 32820, "Ergebnisse");
  Eintrag(u, 32819, "Eingabeliste");
  Eintrag(u, 32929, "Liste Anhang");
  Eintrag(m, 57609, "Sei&tenansicht");
  Eintrag(m, 57606, "Drucker&einrichtung...");
  m->addSeparator();
  u = m->addMenu("Beispiele");
  u->setObjectName("Beispiele");
  for (int i = 0; i < 10; ++i)
    Eintrag(u, Beispiel_ids[i], i < 9 ? QString("..%1").arg(i + 1) : QString("10"));
  m->addSeparator();
  Eintrag(m, 57665, "&Beenden");

  m = mb->addMenu("&Bearbeiten");
  m->setObjectName("Bearbeiten");
  Eintrag(m, 57643, "&Rückgängig\tStrg+Z");
  m->addSeparator();
  Eintrag(m, 57635, "&Ausschneiden\tStrg+X");
  Eintrag(m, 57634, "&Kopieren\tStrg+C");
  Eintrag(m, 57637, "E&infügen\tStrg+V");
  m->menuAction()->setEnabled(false);  // grayed: reached through the toolbar and the keys

  m = mb->addMenu("&Ansicht");
  m->setObjectName("Ansicht");
  u = m->addMenu("Symbolleisten");
  Eintrag(u, 59392, "&Hauptleiste");
  Eintrag(u, 32869, "&3D Darstellg.");
  Eintrag(u, 32882, "Bilder M, N, Q");
  Eintrag(m, 59393, "S&tatusleiste");
  Eintrag(m, 57653, "Tei&len");

  m = mb->addMenu("&?");
  m->setObjectName("Hilfe");
  Eintrag(m, 57664, "Inf&o über Tramino");
  Eintrag(m, 32821, "Eingabehinweise");
  Eintrag(m, 32903, "Tipp-Liste");

  m = mb->addMenu(" ");
  m->setObjectName("Strukturtyp");
  Eintrag(m, 32870, "2D-Stabwerk");
  Eintrag(m, 32871, "2D-Trägerrost");
  Eintrag(m, 32872, "3D Fachwerk");
  Eintrag(m, 32891, "3D-Stabwerk");
  m->menuAction()->setEnabled(false);

  m = mb->addMenu("System");
  m->setObjectName("System");
  Eintrag(m, 32789, "Knoten");
  Eintrag(m, 32794, "Stab-Indizes");
  Eintrag(m, 32790, "starre Lager");
  Eintrag(m, 32796, "Federn");
  Eintrag(m, 32801, "Bettung");
  Eintrag(m, 32795, "Gelenke");
  Eintrag(m, 32802, "Link_Knoten  i:j");
  m->addSeparator();
  Eintrag(m, 32797, "Material-Liste");
  Eintrag(m, 32908, "Stab-Materialien");
  Eintrag(m, 32799, "Querschnitte");
  m->addSeparator();
  Eintrag(m, 32841, "Struktur");
  Eintrag(m, 32865, "Bemaßung");

  m = mb->addMenu("Lasten");
  m->setObjectName("Lasten");
  Eintrag(m, 32822, "Lastfälle");
  Eintrag(m, 32824, "MaxMin-Bildung");
  Eintrag(m, 32840, "gp_Lastfälle");

  Trenner(65535);

  m = mb->addMenu("    Statik    ");
  m->setObjectName("Statik");
  Eintrag(m, 32816, "Th. I.   Ordnung        F1");
  Eintrag(m, 32835, "Th. II.  Ordnung        F2");
  Eintrag(m, 32877, "Test nicht nutzen Th. III. Ordnung    ");
  Eintrag(m, 32836, "Verzweigungslast      F4");
  u = m->addMenu("Einflußlinie");
  Eintrag(u, 32838, "aufstellen     F6");
  Eintrag(u, 32900, "auswerten    F7");
  m->addSeparator();
  Eintrag(m, 32851, "Optionen");

  m = mb->addMenu(" Dynamik ");
  m->setObjectName("Dynamik");
  Eintrag(m, 32938, "Eingabe der Massen");
  Eintrag(m, 32910, "Eigenfrequenzen        F5");
  u = m->addMenu("AntwortSpektrenVerfahren");
  Eintrag(u, 32990, "Spektralwerte eingeben");
  Eintrag(u, 32988, "Ersatzkräfte bestimmen");
  u = m->addMenu("Dyn.Erregung");
  Eintrag(u, 32992, "Hinweise");
  Eintrag(u, 32947, "Dateneingabe");
  Eintrag(u, 32943, "Berechnung");
  m->addSeparator();
  Eintrag(m, 32911, "Linearer Einmassenschwinger");

  m = mb->addMenu("Extras");
  m->setObjectName("Extras");
  Eintrag(m, 32791, "Tramino-Rechner");
  u = m->addMenu("Stahlbau");
  Eintrag(u, 32984, "Profiltabellen");
  Eintrag(u, 32793, "Bi_drill_St");
  Eintrag(m, 32987, "Stahlbeton-Nachweise");
  u = m->addMenu("Varnok");
  Eintrag(u, 32965, "Zustand  I");
  Eintrag(u, 32966, "Zustand  II");
  Eintrag(m, 32949, "Aussteifung");
  Eintrag(m, 32993, "Leerseiten");
  Eintrag(m, 32998, "Seil");
  u = m->addMenu("Gleichungen lösen");
  Eintrag(u, 33001, "Eigenwerte");
  Eintrag(u, 33002, "lineares Glchgs. Syst.");
  Eintrag(u, 33003, "Gleichungen");

  Trenner(32996);

  m = mb->addMenu("Protokolle");
  m->setObjectName("Protokolle");
  Eintrag(m, 32922, "Aufpunkte");
  Eintrag(m, 32918, "Dialog Protokoll");
  m->addSeparator();
  Eintrag(m, 32833, "Eingabeliste zeigen");
  Eintrag(m, 32894, "Ergebnisliste     \"");
  Eintrag(m, 32859, "Fehlerliste        \"");
  m->addSeparator();
  Eintrag(m, 32937, "Liste Anhang zeigen");
  Eintrag(m, 32936, "Liste Anhang löschen");
  m->addSeparator();
  Eintrag(m, 32994, "Raster hinterlegen");

  m = mb->addMenu("Bilder");
  m->setObjectName("Bilder");
  Eintrag(m, 32817, "Blatteinteilung");
  Eintrag(m, 32856, "Textfeld");
  Eintrag(m, 32997, "Textfeld löschen");
  Eintrag(m, 32973, "Bild einfügen/entfernen");
  m->addSeparator();
  Eintrag(m, 32774, "Bilder / LaFa");
  Eintrag(m, 32779, "Bilder / Schngr.");
  Eintrag(m, 32782, "Bild_plus");
  Eintrag(m, 32783, "Bild_minus");

  Trenner(65535);

  m = mb->addMenu("  ");
  m->setObjectName("Ausgabe");
  u = m->addMenu("Ausdruck");
  Eintrag(u, 32829, "Schnittgrößen");
  Eintrag(u, 32828, "Verformungen");
  u = m->addMenu("Zeichnung");
  Eintrag(u, 32784, "Blatteinteilung");
  Eintrag(u, 32785, "Randeinteilung");

  for (QMenu *x : mb->findChildren<QMenu *>())
    connect(x, &QMenu::aboutToShow, this, &CMainFrame::Befehle_aktualisieren);
}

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
  Status_Edit = new CStatusEdit(Traeger);
  Status_Edit->setFixedWidth(
      fm.horizontalAdvance("a1111111111111111111111111111111111111111111111   Status_Indicator_Edit"));
  l->addWidget(Felder[0]);
  l->addWidget(Status_Edit);

  Felder[1]->setFixedWidth(fm.horizontalAdvance(" =  . . . . . . . . . . . . . . . . . . ."));
  l->addWidget(Felder[1]);

  Status_Combo = new CStatusCombo(Traeger);
  Status_Combo->setFixedWidth(fm.horizontalAdvance("Status_Indicator_Combo") + 2 * fm.height());
  Status_Combo->addItem("");
  Status_Combo->setCurrentIndex(0);
  l->addWidget(Status_Combo);

  Felder[3]->setFixedWidth(fm.horizontalAdvance(QString(91, ' ')));
  l->addWidget(Felder[3]);
  Felder[4]->setMinimumWidth(fm.horizontalAdvance("0000000000"));
  l->addWidget(Felder[4], 1);
  sb->addPermanentWidget(Traeger, 1);
}

Statusfeld *CMainFrame::Feld(int n) const { return n >= 0 && n < 5 ? Felder[n] : nullptr; }

void CMainFrame::Befehl_setzen(int id, std::function<void()> Aktion_, std::function<bool()> aktiv,
                               std::function<bool()> markiert) {
  Aktion(id);
  Regeln[id] = Regel{std::move(Aktion_), std::move(aktiv), std::move(markiert)};
  Befehle_aktualisieren();
}

void CMainFrame::ausfuehren(int id) {
  auto it = Regeln.find(id);
  if (it == Regeln.end() || !it->second.Aktion) return;
  if (it->second.aktiv && !it->second.aktiv()) return;
  // Copy: the handler may replace its own rule.
  auto f = it->second.Aktion;
  f();
  Befehle_aktualisieren();
  for (int i = 0; i < m_wndSplitter->count(); ++i) m_wndSplitter->widget(i)->update();
  Anforderung_einreihen();  // the view acts on the command's requests and redraws the page
}

void CMainFrame::Befehle_aktualisieren() {
  for (auto &[id, a] : Aktionen) {
    auto it = Regeln.find(id);
    if (it == Regeln.end()) {
      a->setEnabled(false);
      continue;
    }
    // The rule runs also while the command has no handler: some rules refresh shared state.
    const Regel &r = it->second;
    const bool frei = !r.aktiv || r.aktiv();
    a->setEnabled(r.Aktion && frei);
    if (r.markiert) {
      a->setCheckable(true);
      a->setChecked(r.markiert());
    }
  }
  const int Zustand = (Seiten_Modus != 0 ? 2 : 0) + ((isRAHM || isFAWE) ? 1 : 0);
  if (Zustand != Leistenzustand) Leisten_umschalten();
}

void CMainFrame::Leisten_umschalten() {
  Leistenzustand = (Seiten_Modus != 0 ? 2 : 0) + ((isRAHM || isFAWE) ? 1 : 0);
  if (Seiten_Modus != 0) {
    m_wndToolBar->hide();
    m_wndToolBarBilder->hide();
    m_wndToolBar3D->hide();
    m_wndToolBarModul->show();
  } else {
    m_wndToolBar->show();
    m_wndToolBarBilder->show();
    m_wndToolBar3D->setVisible(isRAHM || isFAWE);
    m_wndToolBarModul->hide();
  }
}

void CMainFrame::Leiste3D_zeigen() {
  m_wndToolBar3D->show();
  Leistenzustand = -1;  // the switching rule decides again at the next update
}

void CMainFrame::Teilen() {
  if (m_wndSplitter->count() < 2) {
    m_wndSplitter->addWidget(Ansichtsfabrik()(m_wndSplitter));
    const int w = m_wndSplitter->width();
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
      if (!Hinweis_aktiv) Feld4_gemerkt = Felder[4]->text();
      Hinweis_aktiv = true;
      Felder[4]->setText(t);
    } else if (Hinweis_aktiv) {
      Hinweis_aktiv = false;
      Felder[4]->setText(Feld4_gemerkt);
    }
    return true;
  }
  return QMainWindow::event(e);
}

void CMainFrame::closeEvent(QCloseEvent *e) {
  if (fileListe) {
    std::fflush(fileListe);
    std::fclose(fileListe);
    fileListe = nullptr;
  }
  QMainWindow::closeEvent(e);
  if (!e->isAccepted()) return;
  Leerlauf->stop();
  for (FILE **f : {&fileProt, &fileDyna, &fileKurve})
    if (*f) {
      std::fflush(*f);
      std::fclose(*f);
      *f = nullptr;
    }
}
