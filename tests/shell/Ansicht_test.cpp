// View: the request pass draws the page off-screen and acts on the requests in their
// order, the paint only copies; modeless windows, print, export, clipboard, zoom,
// animations; the document's display toggles; `tramino FILE`.
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "Fenstertest.h"
#include "ablauf/Ergebnisdatei.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "dynamics/Zeitverlauf.h"
#include "jx_Lib/Arbeitsordner.h"
#include "model/Blocklisten.h"
#include "model/Lastfalltabelle.h"
#include "model/Para.h"
#include "model/Staebe.h"
#include "pictures/Bildzustand.h"
#include "pictures/Ergebnisauswahl.h"
#include "shell/Befehlsnummern.h"
#include "shell/HauptDlg.h"
#include "shell/MainFrm.h"
#include "shell/Seiten_PDF.h"
#include "shell/Statusleiste.h"
#include "shell/cOrvo.h"
#include "shell/cOrvoDoc.h"
#include "stressstrain/Varnok_Lauf.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

// A tool window that records what the view does with it.
struct Probefenster : Werkzeugfenster {
  std::string Name;
  std::vector<std::string> *Protokoll = nullptr;
  bool offen = false;
  int Ergebnis = 1;  // of Fenster_anlegen
  int Neuzeichnungen = 0;
  bool hat_Fenster() const override { return offen; }
  int Fenster_anlegen(QWidget *) override {
    Protokoll->push_back(Name);
    offen = Ergebnis == 1;
    return Ergebnis;
  }
  void aktivieren() override { Protokoll->push_back(Name + " aktiv"); }
  void Fenster_zerstoeren() override {
    offen = false;
    Protokoll->push_back(Name + " zu");
  }
  void neu_zeichnen() override { ++Neuzeichnungen; }
};

class Ansicht : public Fenstertest {
 protected:
  std::vector<std::string> Protokoll;
  std::map<Werkzeugart, Probefenster *> Fenster;

  void SetUp() override {
    Fenstertest::SetUp();
    ScreenFaktor = 10.0;
  }
  void TearDown() override {
    ScreenFaktor = 10.0;
    Fenstertest::TearDown();
  }
  void Probefenster_bauen() {
    Ansicht_Dienste().Fenster_bauen = [this](Werkzeugart a) {
      static const char *const Namen[] = {"Liste", "Knotenkraefte", "Rechner", "Stahlbeton"};
      auto w = std::make_unique<Probefenster>();
      w->Name = Namen[int(a)];
      w->Protokoll = &Protokoll;
      Fenster[a] = w.get();
      return w;
    };
  }
  static CCOrvoView *Sicht(CMainFrame &f) { return qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0)); }
  // The first pass initialises, then the model is read.
  static void laden(const char *Datei) {
    Anforderungen_bearbeiten();
    Eingabedatei_Name = Testdaten(Datei);
    ASSERT_NE(Dateibefehl_ausfuehren(Datei_wieder_laden), 0);
  }
  static void Ereignisse() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  static bool hat_Zeichnung(const QImage &b) {
    for (int y = 0; y < b.height(); y += 2)
      for (int x = 0; x < b.width(); x += 2)
        if (qGray(b.pixel(x, y)) < 128) return true;
    return false;
  }
};

}  // namespace

TEST_F(Ansicht, PaintOnlyCopiesWhatTheRequestPassDrew) {
  Probefenster_bauen();
  CMainFrame f;
  f.show();
  CCOrvoView *v = Sicht(f);
  ASSERT_NE(v, nullptr);
  laden("eingabe_orvo.txt");
  EXPECT_EQ(Start_erledigt, 1);

  // A paint with a request pending neither acts on it nor draws anew.
  Liste_zeigen = 1;
  Liste_Art = 8;
  const QImage vorher = v->Seitenbild();
  v->viewport()->repaint();
  EXPECT_TRUE(Protokoll.empty());
  EXPECT_EQ(Liste_zeigen, 1);
  EXPECT_EQ(v->Seitenbild(), vorher);

  // The pass queued by a command acts and draws the page.
  Anforderung_einreihen();
  Ereignisse();
  EXPECT_EQ(Protokoll, (std::vector<std::string>{"Liste", "Liste aktiv"}));
  EXPECT_EQ(Liste_zeigen, 0);
  EXPECT_EQ(v->Seitenbild().size(), v->viewport()->size());
  EXPECT_TRUE(hat_Zeichnung(v->Seitenbild()));  // the page frame
  EXPECT_EQ(v->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), v->Seitenbild());
  EXPECT_EQ(Erstbild_gezeichnet, 1);
  // No debug text in the status bar.
  for (const std::string &t : dienste().Status) EXPECT_EQ(t.find("isKNOT"), std::string::npos) << t;
  EXPECT_EQ(Blatt_Breite, 2100);
  EXPECT_EQ(Zeichen_Hoehe, 3000);
}

// A long drawing holds the event loop and the frame's exposures of that time are lost:
// every pass has the menu bar and the toolbars paint again.
TEST_F(Ansicht, MenuBarAndToolbarsPaintAgainAfterEveryPass) {
  struct Malzaehler : QObject {
    int n = 0;
    bool eventFilter(QObject *, QEvent *e) override {
      if (e->type() == QEvent::Paint) ++n;
      return false;
    }
  };
  CMainFrame f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  laden("eingabe_orvo.txt");
  std::vector<QWidget *> Leisten{f.menuBar()};
  for (QToolBar *t : f.findChildren<QToolBar *>())
    if (t->isVisible()) Leisten.push_back(t);
  ASSERT_GE(Leisten.size(), 2u);
  std::vector<std::unique_ptr<Malzaehler>> Zaehler;
  for (QWidget *w : Leisten) {
    Zaehler.push_back(std::make_unique<Malzaehler>());
    w->installEventFilter(Zaehler.back().get());
  }
  for (int Durchgang = 0; Durchgang < 3; ++Durchgang) {
    for (auto &z : Zaehler) z->n = 0;
    Anforderungen_bearbeiten();
    for (std::size_t i = 0; i < Leisten.size(); ++i)
      EXPECT_TRUE(QTest::qWaitFor([&] { return Zaehler[i]->n > 0; }, 20000))
          << Leisten[i]->metaObject()->className() << " " << Leisten[i]->objectName().toStdString()
          << " after pass " << Durchgang;
  }
  for (std::size_t i = 0; i < Leisten.size(); ++i) Leisten[i]->removeEventFilter(Zaehler[i].get());
}

TEST_F(Ansicht, RequestsWaitWhileTheModelIsRebuilt) {
  Probefenster_bauen();
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  {
    const Seitensperre Sperre;  // as a file command holds it while it reads
    Liste_zeigen = 1;
    Anforderungen_bearbeiten();
    Ereignisse();
    EXPECT_TRUE(Protokoll.empty());
    EXPECT_EQ(Liste_zeigen, 1);
  }
  Ereignisse();
  EXPECT_EQ(Protokoll, (std::vector<std::string>{"Liste", "Liste aktiv"}));
}

TEST_F(Ansicht, EveryPictureMarkIsClearedBeforeAPage) {
  CMainFrame f;
  f.show();
  laden("eingabe_orvo.txt");
  for (int i : {0, 50, 51, 500, 1000}) EMS_Marke[i] = 3;
  Anforderungen_bearbeiten();
  // A slot holds its own number only when this page drew a picture into it.
  for (int i : {0, 50, 51, 500, 1000}) EXPECT_TRUE(EMS_Marke[i] == -1 || EMS_Marke[i] == i) << i;
}

TEST_F(Ansicht, ModelessWindowsOpenInOrderAndCloseTogether) {
  Probefenster_bauen();
  CMainFrame f;
  f.show();
  CCOrvoView *v = Sicht(f);
  Anforderungen_bearbeiten();
  Knotenkraefte_zeigen = Liste_zeigen = Stahlbeton_zeigen = Rechner_zeigen = 1;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Protokoll,
            (std::vector<std::string>{"Rechner", "Rechner aktiv", "Stahlbeton", "Stahlbeton aktiv", "Liste",
                                      "Liste aktiv", "Knotenkraefte", "Knotenkraefte aktiv"}));
  EXPECT_EQ(Rechner_zeigen + Stahlbeton_zeigen + Liste_zeigen + Knotenkraefte_zeigen, 0);
  EXPECT_EQ(Knotenkraefte_offen, 1);
  EXPECT_EQ(Fenster[Werkzeugart::Knotenkraefte]->Neuzeichnungen, 1);  // redrawn with every page

  // A request for an open window is served at once, in front; none waits to pop up later.
  Protokoll.clear();
  Fehlerliste_zeigen = 1;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Fehlerliste_zeigen, 0);
  EXPECT_EQ(Protokoll, (std::vector<std::string>{"Liste aktiv"}));
  Protokoll.clear();

  // The calculator closes: reinforced-concrete, node-force and calculator windows go,
  // the list window stays; the close arrives queued.
  Werkzeugfenster_geschlossen(v, 1);
  EXPECT_TRUE(Protokoll.empty());
  Ereignisse();
  EXPECT_EQ(Protokoll, (std::vector<std::string>{"Stahlbeton zu", "Knotenkraefte zu", "Rechner zu"}));
  EXPECT_EQ(Knotenkraefte_offen, 0);
  EXPECT_TRUE(Fenster[Werkzeugart::Liste]->offen);

  // The list window closed itself: nothing was left waiting to open it again.
  Protokoll.clear();
  Fenster[Werkzeugart::Liste]->offen = false;
  Anforderungen_bearbeiten();
  EXPECT_TRUE(Protokoll.empty());
  EXPECT_EQ(Fehlerliste_zeigen, 0);

  // A window that cannot be made drops its request and is not activated.
  Protokoll.clear();
  Fenster[Werkzeugart::Rechner]->Ergebnis = 0;
  Rechner_zeigen = 1;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Protokoll, (std::vector<std::string>{"Rechner"}));
  EXPECT_EQ(Rechner_zeigen, 0);
}

// A long drawing of the screen page shows its progress and stops at Escape; the rest of
// the page is not drawn.
TEST_F(Ansicht, LongDrawingStopsAtEscape) {
  KopfloseDienste d;
  d.nach_stderr = false;
  Fensterdienste_setzen(&d);
  QImage b(200, 200, QImage::Format_RGB32);
  QPainter p(&b);
  {
    Abbrechbare_Zeichenflaeche dc(p, 1.0, std::chrono::milliseconds(0));
    for (int i = 0; i < 1000; ++i) dc.Bewegen_nach(0, i), dc.Linie_nach(100, i);
    EXPECT_FALSE(dc.abgebrochen());
    EXPECT_EQ(dc.gezeichnet(), 1000);
    ASSERT_GE(d.Status.size(), 4u);
    EXPECT_NE(d.Status[3].find("Esc bricht ab"), std::string::npos);
  }
  d.Escape = true;  // pressed while it draws
  Abbrechbare_Zeichenflaeche dc(p, 1.0, std::chrono::milliseconds(0));
  for (int i = 0; i < 1000; ++i) dc.Bewegen_nach(0, i), dc.Linie_nach(100, i);
  EXPECT_TRUE(dc.abgebrochen());
  EXPECT_EQ(dc.gezeichnet(), 255);  // the first poll stops it
  EXPECT_NE(d.Status[3].find("abgebrochen"), std::string::npos);
  // Measuring texts goes on: the layout of what follows stays the same.
  EXPECT_GT(dc.Textausdehnung("Stab").x, 0);
  Fensterdienste_setzen(nullptr);
}

TEST_F(Ansicht, PrintExportAndClipboardRequests) {
  std::vector<int> Drucke;
  int Exporte = 0;
  Ansicht_Dienste().Drucken = [&](int a) { Drucke.push_back(a); };
  Ansicht_Dienste().Seite_exportieren = [&] { ++Exporte; };
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();

  // No model: the print job runs, export and copy wait for a page.
  Druck_Auswahl = 1 + 16;
  Metafile_sichern = Zwischenablage_kopieren = 1;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Drucke, std::vector<int>{17});
  EXPECT_EQ(Druck_Auswahl, 0);
  EXPECT_EQ(Exporte, 0);
  EXPECT_EQ(Metafile_sichern, 1);
  EXPECT_EQ(Zwischenablage_kopieren, 1);

  Eingabedatei_Name = Testdaten("eingabe_orvo.txt");
  Dateibefehl_ausfuehren(Datei_wieder_laden);
  QApplication::clipboard()->clear();
  Anforderungen_bearbeiten();
  EXPECT_EQ(Exporte, 1);
  EXPECT_EQ(Metafile_sichern, 0);
  EXPECT_EQ(Zwischenablage_kopieren, 0);
  const QImage Kopie = QApplication::clipboard()->image();
  ASSERT_FALSE(Kopie.isNull());
  // The whole sheet, 210 x 300 mm at the screen's resolution.
  const double ppe = Sicht(f)->Pixel_pro_Einheit();
  EXPECT_EQ(Kopie.width(), int(2100 * ppe + 0.5));
  EXPECT_EQ(Kopie.height(), int(3000 * ppe + 0.5));
  EXPECT_EQ(Drucke.size(), 1u);
}

TEST_F(Ansicht, ZoomChangeRestartsAtTheTopLeft) {
  CMainFrame f;
  f.show();
  CCOrvoView *v = Sicht(f);
  laden("eingabe_orvo.txt");
  v->verticalScrollBar()->setValue(500);
  v->horizontalScrollBar()->setValue(300);
  Ereignisse();
  ScreenFaktor = 20.0;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Zoom, 20.0);
  EXPECT_EQ(Zoom_Bildschirm, 20.0);
  EXPECT_EQ(Pixel_pro_mm, 20.0);
  EXPECT_EQ(Blatt_Breite, 4200);
  EXPECT_EQ(Blatt_Hoehe, 5940);
  EXPECT_EQ(v->verticalScrollBar()->value(), 0);
  EXPECT_EQ(v->horizontalScrollBar()->value(), 0);
  EXPECT_EQ(v->Fensterursprung(), (Punkt{0, 6000}));
  // A factor no sheet can have counts as the plain screen.
  ScreenFaktor = 0.0;
  Anforderungen_bearbeiten();
  EXPECT_EQ(Zoom, 10.0);
}

TEST_F(Ansicht, TimeAnimationRunsOnATimerAndStopsAtTheEndOrOnAKey) {
  CMainFrame f;
  f.show();
  CCOrvoView *v = Sicht(f);
  laden("eingabe_orvo.txt");
  Dyn_Lasten = 1;
  Ergebnisse_vorhanden = 2;
  WartezeitMs = 0;
  Zeit = 0.0;
  ZeitEnde = 0.75;
  ZeitSchritt = 0.25;
  iZeitModus = 2;
  Anforderungen_bearbeiten();
  EXPECT_TRUE(Animation_laeuft());
  EXPECT_TRUE(QTest::qWaitFor([] { return !Animation_laeuft(); }, 5000));
  EXPECT_EQ(iZeitModus, 1);
  EXPECT_EQ(Zeit, 0.5);  // back to the time of the last frame
  EXPECT_EQ(dienste().Status.at(3), "Zeit =   0.750 /   0.750,  Stop mit Taste ESC");

  // Nothing left to show: no frame, one step back.
  Statustext_setzen(3, "");
  Zeit = 1.0;
  iZeitModus = 2;
  Anforderungen_bearbeiten();
  EXPECT_TRUE(QTest::qWaitFor([] { return !Animation_laeuft(); }, 5000));
  EXPECT_EQ(iZeitModus, 1);
  EXPECT_EQ(Zeit, 0.75);
  EXPECT_TRUE(dienste().Status.at(3).empty());

  // Any key stops it after the frame in hand.
  WartezeitMs = 20;
  Zeit = 0.0;
  ZeitEnde = 1e6;
  iZeitModus = 2;
  Anforderungen_bearbeiten();
  EXPECT_TRUE(QTest::qWaitFor([] { return Zeit >= 0.5; }, 5000));
  QTest::keyClick(v, Qt::Key_Escape);
  EXPECT_FALSE(Animation_laeuft());
  EXPECT_EQ(iZeitModus, 1);
  const double Halt = Zeit;
  QTest::qWait(60);
  EXPECT_EQ(Zeit, Halt);
  Dyn_Lasten = 0;
}

TEST_F(Ansicht, SteppingRunsUntilTheStepEndsIt) {
  CMainFrame f;
  f.show();
  laden("eingabe_orvo.txt");
  // Without the stepping of studies the request ends at once.
  iZeitModus = 2;
  Anforderungen_bearbeiten();
  EXPECT_TRUE(QTest::qWaitFor([] { return !Animation_laeuft(); }, 5000));
  EXPECT_EQ(iZeitModus, 0);

  int Schritte = 0;
  Ansicht_Dienste().Studienschritt = [&](int Richtung) {
    EXPECT_EQ(Richtung, 1);
    if (++Schritte == 2) iZeitModus = 0;  // the study cannot go on
    return 1;
  };
  iZeitModus = 2;
  Anforderungen_bearbeiten();
  EXPECT_TRUE(QTest::qWaitFor([] { return !Animation_laeuft(); }, 5000));
  EXPECT_EQ(Schritte, 2);
  EXPECT_EQ(iZeitModus, 0);
  EXPECT_EQ(dienste().Status.at(3), "Stop mit Taste ESC");
}

TEST_F(Ansicht, DocumentDisplayToggles) {
  Darstellung = 1 + 4;
  EXPECT_TRUE(CCOrvoDoc::Befehl(Bef_Knotennummern));
  EXPECT_EQ(Darstellung, 4);
  EXPECT_TRUE(CCOrvoDoc::Befehl(Bef_Meterteilung));
  EXPECT_EQ(Darstellung, 4 + 64);
  EXPECT_TRUE(CCOrvoDoc::Befehl(Bef_Alles));  // "^ Alles ^": everything off ...
  EXPECT_EQ(Darstellung, 0);
  CCOrvoDoc::Befehl(Bef_Alles);  // ... and on, but the metre marks
  EXPECT_EQ(Darstellung, 32703);

  Werte_anzeigen = 0;
  Werte_Merker = 2;
  CCOrvoDoc::Befehl(Bef_Werte);
  EXPECT_EQ(Werte_anzeigen, 2);
  Werte_anzeigen = 3;
  CCOrvoDoc::Befehl(Bef_Werte);
  EXPECT_EQ(Werte_anzeigen, 0);
  CCOrvoDoc::Befehl(Bef_Werte);
  EXPECT_EQ(Werte_anzeigen, 3);
  EXPECT_FALSE(CCOrvoDoc::Befehl(Bef_Neu));

  // The local axes are offered for the 3D frame only.
  for (int rahm : {0, 1}) {
    isRAHM = rahm;
    std::unique_ptr<QMenu> m(CCOrvoDoc::Kontextmenue(nullptr));
    EXPECT_EQ(m->actions().size(), 9);
    EXPECT_EQ(m->findChild<QAction *>(QString::number(Bef_lokale_Achsen))->isEnabled(), rahm == 1);
  }
  Werte_Merker = 2;
  Werte_anzeigen = 2;
}

TEST_F(Ansicht, CommandLineFileOpensWithoutTheChooser) {
  const std::string Datei = Testdaten("eingabe_rahm.txt");
  int Aufgaben = 0;
  // The application shows its boxes modal (the reader's reports on the input): close them.
  QTimer Schliesser;
  QObject::connect(&Schliesser, &QTimer::timeout, [] {
    if (auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) b->reject();
  });
  Schliesser.start(20);
  {
    CCOrvoApp app;
    app.Startaufgabe = [&](CMainFrame &) { ++Aufgaben; };
    LetztesBsp_Ordner_setzen(Ordner / "temp" / "tramino");
    ASSERT_EQ(app.InitInstance({QString::fromStdString(Datei)}), 1);
    CMainFrame &f = *app.Rahmen();
    EXPECT_EQ(Aufgaben, 0);
    EXPECT_EQ(f.windowTitle().toStdString(), "Tramino 9.6.3 - 3D Stabwerk");
    EXPECT_EQ(isRAHM, 1);
    EXPECT_EQ(nKnot, 3);
    EXPECT_EQ(Eingabe_geladen, 1);
    EXPECT_EQ(Start_erledigt, 1);
    EXPECT_EQ(LetztesBsp_Eintraege().front(), Datei);
    EXPECT_EQ(f.frameGeometry().topLeft(), QPoint(100, 60));
    EXPECT_TRUE(f.Befehl(Bef_Sichern)->isEnabled());  // "Sichern"
    Ereignisse();
    EXPECT_EQ(f.windowTitle().toStdString(), Datei + "  -  3D Stabwerk");  // the sheet names its input
    EXPECT_EQ(f.Feld(4)->text().toStdString().find("isKNOT"), std::string::npos);
    EXPECT_TRUE(hat_Zeichnung(Sicht(f)->Seitenbild()));
    EXPECT_FALSE(Sicht(f)->Tooltips_an());  // none over a 3D frame
  }
}

TEST_F(Ansicht, SelectorFollowsTheSheetAndIsRefilledWhenItDropsDown) {
  CMainFrame f;
  f.show();
  laden("kragarm_orvo.txt");
  ASSERT_NE(Status_Combo, nullptr);
  // Results of a first-order run; the sheet shows load case 2.
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  maxWert1 = 1;
  Bild_Lauf = Zeichenlauf = 1;
  Bild_ein[Bildart_M] = 1;
  Bild_LaFa = 2;
  Ergebnisauswahl_fuellen();
  EXPECT_EQ(Status_Combo->currentIndex(), 0);
  Anforderungen_bearbeiten();
  EXPECT_EQ(Status_Combo->currentText().toStdString(), "LF 2: P");

  // The list drops down filled from the state in hand, the drawn case still marked.
  LaFaName[2] = "Wind";
  Status_Combo->showPopup();
  Status_Combo->hidePopup();
  EXPECT_EQ(Status_Combo->count(), 3);
  EXPECT_EQ(Status_Combo->itemText(2).toStdString(), "LF 2: Wind");
  EXPECT_EQ(Status_Combo->currentIndex(), 2);
}

// The stress-strain module from its menu command through the block editor's OK to its
// page and PDF; repaints, passes and the print write no file; "zurück" leaves it.
TEST_F(Ansicht, StressStrainModuleRunsOncePerOkAndLeavesWithBack) {
  Probefenster_bauen();
  CMainFrame f;
  f.show();
  CCOrvoView *v = Sicht(f);
  ASSERT_NE(v, nullptr);
  Anforderungen_bearbeiten();
  ListeWerkzeug = {"VARNOK", "Rechteck 30/50", "RECT E-30000", "30 50", "LAFA", "1 1 -500 100"};
  // OK in the editor; the headless save dialog answers "cancelled": the work folder's file.
  QTimer::singleShot(0, [] {
    if (auto *d = qobject_cast<CHauptDlg *>(QApplication::activeModalWidget())) d->accept();
  });
  f.Befehl(Bef_Varnok_Zustand2)->trigger();
  Ereignisse();
  EXPECT_EQ(Seiten_Modus, 2);
  const std::filesystem::path Daten = Arbeitsdatei("Tramino_Varnok.txt");
  ASSERT_TRUE(std::filesystem::exists(Daten));
  EXPECT_EQ(Varnok_Ergebnisse[0], 1);
  EXPECT_EQ(Varnok_starten, 0);
  EXPECT_TRUE(hat_Zeichnung(v->Seitenbild()));

  std::filesystem::remove(Daten);
  Anforderung_einreihen();
  Ereignisse();
  v->viewport()->repaint();
  const std::string Pdf = (Ordner / "seite.pdf").string();
  EXPECT_EQ(Seiten_als_PDF(Pdf), 1);
  EXPECT_GT(std::filesystem::file_size(Pdf), 1000u);
  EXPECT_FALSE(std::filesystem::exists(Daten));

  f.Befehl(Bef_Modul_zurueck)->trigger();
  Ereignisse();
  EXPECT_EQ(Seiten_Modus, 0);
  EXPECT_EQ(Varnok_Ergebnisse[0], 0);
  EXPECT_EQ(Varnok_Felder_angelegt, 0);
}
