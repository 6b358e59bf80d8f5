// The Qt window-system services: boxes (built, never shown), answers, status
// panes, Escape polling, clipboard, window pictures and the numeric edit guard.
#include "jx_Lib/ui/QtDienste.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "Qt_App.h"
#include "jx_Lib/ui/Zahlfeld.h"
#include "support/Testumgebung.h"

namespace {
// A fresh Qt seam installed for one test, with a main window of known size.
class QtSeam : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    // Qt needs its application object before the first widget is constructed, so this call has to
    // come before the QMainWindow below.
    Qt_App();
    // BoxesOfTheKinds expects this name as the title of the Meldung_Frage and Meldung_schlicht
    // boxes, although it passes "Achtung" to both.
    QApplication::setApplicationName("Tramino");
    haupt = std::make_unique<QMainWindow>();
    // WindowOnClipboard subtracts this bar's height to tell the inner picture from the whole
    // window.
    haupt->menuBar()->addMenu("Datei");
    auto *Mitte = new QWidget;
    // WindowAsBmpFile reads exactly this colour back from the saved picture, so the two values
    // change together.
    Mitte->setStyleSheet("background: rgb(255, 255, 208)");
    Mitte->setMinimumSize(200, 120);
    haupt->setCentralWidget(Mitte);
    haupt->resize(320, 240);
    dienste = std::make_unique<QtDienste>();
    // Both arguments are plain pointers into haupt, which keeps ownership. The call to statusBar()
    // creates the bar if the window has none yet.
    dienste->Hauptfenster_setzen(haupt.get(), haupt->statusBar());
    Fensterdienste_setzen(dienste.get());
  }
  // Takes down in reverse order of SetUp: the services go while the window they point to still
  // exists, and events still queued are handled here rather than in the next test.
  void TearDown() override {
    dienste.reset();  // puts the headless seam back
    haupt.reset();
    QApplication::processEvents();
    Kopflos::TearDown();
  }
  // Declared before dienste, so it is destroyed after it even when TearDown has not reset them.
  std::unique_ptr<QMainWindow> haupt;
  std::unique_ptr<QtDienste> dienste;
};

// Creates and returns a folder for one test. The process id in the path keeps test binaries
// running at the same time apart, and an existing folder is accepted.
std::filesystem::path Testordner(const char *name) {
  auto p = std::filesystem::temp_directory_path() / ("tramino_test_" + std::to_string(::getpid())) / name;
  std::filesystem::create_directories(p);
  return p;
}
}  // namespace

TEST_F(QtSeam, BoxesOfTheKinds) {
  struct Fall {
    int Art;
    QMessageBox::Icon Symbol;
    QMessageBox::StandardButtons Knoepfe;
    const char *Titelzeile;
  };
  // The fourth column shows that the title depends on the kind: "Achtung" is passed each time, but
  // two kinds show the application's name instead. Only Meldung_Frage and Meldung_Fatal offer a
  // choice of Yes and No.
  const Fall Faelle[] = {
      {Meldung_Warnung, QMessageBox::Warning, QMessageBox::Ok, "Achtung"},
      {Meldung_Information, QMessageBox::Information, QMessageBox::Ok, "Achtung"},
      {Meldung_Frage, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, "Tramino"},
      {Meldung_Fehler, QMessageBox::Critical, QMessageBox::Ok, "Achtung"},
      {Meldung_Fatal, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No, "Achtung"},
      {Meldung_schlicht, QMessageBox::NoIcon, QMessageBox::Ok, "Tramino"},
  };
  // The angle brackets could be taken for markup if the box guessed its text format, and the
  // double blank would collapse. PlainText keeps both as written.
  const std::string Text = "Wichtig:  Einstellungen im Menü <Statik > Optionen> beachten !";
  for (const auto &f : Faelle) {
    auto Box = Meldungsbox_bauen(haupt.get(), f.Art, "Achtung", Text);
    ASSERT_TRUE(Box) << f.Art;
    EXPECT_EQ(Box->icon(), f.Symbol) << f.Art;
    EXPECT_EQ(Box->standardButtons(), f.Knoepfe) << f.Art;
    EXPECT_EQ(Box->windowTitle().toStdString(), f.Titelzeile) << f.Art;
    EXPECT_EQ(Box->text().toStdString(), Text);
    EXPECT_EQ(Box->textFormat(), Qt::PlainText);
    EXPECT_EQ(Box->parentWidget(), haupt.get());
  }
  // Numbers without a box of their own give an empty result, which a caller has to test before
  // using it.
  for (int Art : {5, 6, 7, 8, -1}) EXPECT_FALSE(Meldungsbox_bauen(haupt.get(), Art, "x", "y")) << Art;
  EXPECT_EQ(dienste->Meldung(7, "x", "y"), 0);  // nothing shown, nothing waits
}

// A short text must not make the box narrower than its title, which the window manager
// would cut ("Ac... ng").
TEST_F(QtSeam, BoxesAsWideAsTheirTitle) {
  for (const char *Titel : {"Achtung", "Fehler in der Eingabe der Lastfälle und Lastkombinationen"}) {
    auto Box = Meldungsbox_bauen(haupt.get(), Meldung_Warnung, Titel, "Lasten prüfen");
    ASSERT_TRUE(Box);
    QFont f = Box->font();
    // The title is measured in bold, which usually runs wider than the box's normal font. The same
    // short text serves both titles, so the long one has to widen the box by itself.
    f.setBold(true);
    EXPECT_GT(Box->sizeHint().width(), QFontMetrics(f).horizontalAdvance(QString::fromUtf8(Titel)) + 60)
        << Titel;
  }
}

TEST_F(QtSeam, AnswersAndTheEndOfTheProgram) {
  haupt->show();
  // Antwort maps a pressed button to the return value without showing a box. For a question Yes is
  // 1 and No is 0; for Meldung_Fatal it is the other way round, since there 1 means go on.
  EXPECT_EQ(dienste->Antwort(Meldung_Frage, QMessageBox::Yes), 1);
  EXPECT_EQ(dienste->Antwort(Meldung_Frage, QMessageBox::No), 0);
  EXPECT_EQ(dienste->Antwort(Meldung_Warnung, QMessageBox::Ok), 0);
  // Kind 9, No: the caller goes on and the window stays.
  EXPECT_EQ(dienste->Antwort(Meldung_Fatal, QMessageBox::No), 1);
  EXPECT_EQ(Escape_gedrueckt(), 0);
  EXPECT_TRUE(haupt->isVisible());
  // Yes: the answer 0 stops the command; nothing closes inside it, the window
  // closes once the event loop runs, and polling loops are told to stop.
  EXPECT_EQ(dienste->Antwort(Meldung_Fatal, QMessageBox::Yes), 0);
  EXPECT_TRUE(haupt->isVisible());
  // This poll also runs the event loop, so the close requested by Yes is delivered here: the
  // window is visible on the line before and gone on the line after.
  EXPECT_EQ(Escape_gedrueckt(), 1);
  EXPECT_FALSE(haupt->isVisible());
}

TEST_F(QtSeam, EscapeSeenOncePerPress) {
  haupt->show();
  EXPECT_EQ(Escape_gedrueckt(), 0);
  // postEvent only queues the key, so it is still waiting when the poll starts. Qt takes ownership
  // of the event and deletes it, which is why it is allocated with new.
  QCoreApplication::postEvent(haupt->centralWidget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_EQ(Escape_gedrueckt(), 1);
  // The press was used up by the poll before; a second computation would not be stopped by it.
  EXPECT_EQ(Escape_gedrueckt(), 0);
  QCoreApplication::postEvent(haupt->centralWidget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier));
  EXPECT_EQ(Escape_gedrueckt(), 0);
}

TEST_F(QtSeam, EscapeHandledBeforeAPollIsNotForIt) {
  haupt->show();
  // Delivered at once (it closed a menu or a box): no later computation stops for it.
  QTest::keyClick(haupt.get(), Qt::Key_Escape);
  EXPECT_EQ(Escape_gedrueckt(), 0);
  // Typed while the computation runs: it arrives with the poll.
  QCoreApplication::postEvent(haupt->centralWidget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_EQ(Escape_gedrueckt(), 1);
}

TEST_F(QtSeam, PollDropsOtherInputAndPaintsOnlyTheStatusBar) {
  // A computation polls Esc with the event loop running: a click on the window must not
  // start a command, nor a repaint draw half-computed results.
  haupt->show();
  EXPECT_EQ(Escape_gedrueckt(), 0);
  // The handler below holds a reference to this local, while the button lives until TearDown
  // deletes the window. No click may therefore arrive after the test body ends.
  int Klicks = 0;
  auto *k = new QPushButton("x", haupt->centralWidget());
  QObject::connect(k, &QPushButton::clicked, [&] { ++Klicks; });
  // A child added to a window that is already visible stays hidden until it is shown itself.
  k->show();
  QCoreApplication::postEvent(k, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(k, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  QCoreApplication::postEvent(haupt->centralWidget(),
                              new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  // The mouse press and release are queued ahead of Escape; the poll discards them and still finds
  // the key behind them.
  EXPECT_EQ(Escape_gedrueckt(), 1);
  EXPECT_EQ(Klicks, 0);
  // Outside a poll the same click counts.
  QCoreApplication::postEvent(k, new QMouseEvent(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2),
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(k, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                                                 Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
  // Ordinary event processing delivers an identical pair, which proves that the events were valid
  // and that the poll's filter ended with the poll.
  QCoreApplication::processEvents();
  EXPECT_EQ(Klicks, 1);
}

TEST_F(QtSeam, StatusPanesWindowTitleAndWaitCursor) {
  Fenstertitel_setzen("/daten/Hallen Rahmen.txt  -  2D Trägerrost");
  EXPECT_EQ(haupt->windowTitle().toStdString(), "/daten/Hallen Rahmen.txt  -  2D Trägerrost");
  // Writing to pane 4 first shows that the panes need no order: afterwards all four labels exist,
  // found by their object names Feld1 to Feld4.
  EXPECT_EQ(Statustext_setzen(4, "Gauss - vorwärts: 1 / 10 (Band = 3)"), 1);
  for (int n = 1; n <= 4; ++n)
    ASSERT_TRUE(haupt->statusBar()->findChild<QLabel *>(QString("Feld%1").arg(n))) << n;
  EXPECT_EQ(haupt->statusBar()->findChild<QLabel *>("Feld4")->text().toStdString(),
            "Gauss - vorwärts: 1 / 10 (Band = 3)");
  Statustext_setzen(1, "ST 1...5");
  EXPECT_EQ(haupt->statusBar()->findChild<QLabel *>("Feld1")->text().toStdString(), "ST 1...5");
  // Still four after the second write, so existing panes are reused rather than added again.
  EXPECT_EQ(haupt->statusBar()->findChildren<QLabel *>(QRegularExpression("^Feld")).size(), 4);
  {
    // A scope guard: the wait cursor is set while w lives and taken back at the closing brace. Qt
    // stacks override cursors, and a null result means that the stack is empty.
    Wartecursor w;
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  EXPECT_FALSE(QApplication::overrideCursor());
  dienste->Wartecursor(false);  // one too many leaves other cursors alone
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST_F(QtSeam, ClipboardTextRoundTrip) {
  // Umlauts, a line break and a tab check that the conversion between UTF-8 and Qt's strings loses
  // nothing in either direction.
  const std::string Text = "Größe: 1.5 kN\nZeile 2\tä";
  EXPECT_EQ(Text_in_Zwischenablage(Text), 1);
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), Text);
  EXPECT_EQ(dienste->Text_aus_Zwischenablage(), Text);
}

TEST_F(QtSeam, WindowOnClipboard) {
  haupt->show();
  // The second argument selects the extent: 1 takes the whole window, 0 leaves out the menu bar
  // but keeps the full width. Comparing image and widget sizes directly presumes a device pixel
  // ratio of 1.
  ASSERT_EQ(Fenster_in_Zwischenablage(hHauptfenster, 1), 1);
  const QImage ganz = QApplication::clipboard()->image();
  EXPECT_EQ(ganz.size(), haupt->size());
  ASSERT_EQ(Fenster_in_Zwischenablage(hHauptfenster, 0), 1);
  const QImage innen = QApplication::clipboard()->image();
  EXPECT_EQ(innen.width(), haupt->width());
  EXPECT_EQ(innen.height(), haupt->height() - haupt->menuBar()->height());
  EXPECT_EQ(Fenster_in_Zwischenablage(0, 1), 0);
  EXPECT_EQ(Fenster_in_Zwischenablage(99, 1), 0);
}

TEST_F(QtSeam, WindowAsBmpFile) {
  haupt->show();
  const auto Ordner = Testordner("bmp");
  const auto Datei = Ordner / "Fenster.bmp";
  // Removes a leftover, so that the file found below must come from this call.
  std::filesystem::remove(Datei);
  ASSERT_EQ(Fenster_als_Bitmap_speichern(Datei.string(), hHauptfenster), 1);
  ASSERT_TRUE(std::filesystem::exists(Datei));
  // A BMP starts with a 14-byte file header and a 40-byte info header; anything beyond these 54
  // bytes is picture data.
  EXPECT_GT(std::filesystem::file_size(Datei), 54u);
  std::ifstream f(Datei, std::ios::binary);
  char Kopf[2] = {};
  f.read(Kopf, 2);
  EXPECT_EQ(std::string(Kopf, 2), "BM");
  QImage Bild(QString::fromStdString(Datei.string()), "BMP");
  ASSERT_FALSE(Bild.isNull());
  EXPECT_EQ(Bild.size(), haupt->size());
  // The light-yellow centre of the window is in the picture.
  const QPoint Mitte = haupt->centralWidget()->geometry().center();
  EXPECT_EQ(Bild.pixelColor(Mitte), QColor(255, 255, 208));
  // No such window, or no such folder: 0 and no file.
  EXPECT_EQ(Fenster_als_Bitmap_speichern((Ordner / "keins.bmp").string(), 42), 0);
  EXPECT_FALSE(std::filesystem::exists(Ordner / "keins.bmp"));
  EXPECT_EQ(Fenster_als_Bitmap_speichern((Ordner / "fehlt" / "x.bmp").string(), hHauptfenster), 0);
  // Removes the folder of the whole process, one level above "bmp", with everything in it.
  std::filesystem::remove_all(Ordner.parent_path());
}

TEST_F(QtSeam, PasteShowsTheClipboardPicture) {
  QImage Bild(30, 20, QImage::Format_RGB32);
  Bild.fill(Qt::red);
  QApplication::clipboard()->setImage(Bild);
  ASSERT_EQ(Zwischenablage_einfuegen(10, 20, 0, 0, 1, 2, 3, 4), 1);
  QLabel *gezeigt = nullptr;
  // The call returns only a status, so the picture is searched for among the visible top-level
  // labels. Its geometry combines the first two arguments with the picture's own size: 10, 20 and
  // 30 x 20.
  for (auto *w : QApplication::topLevelWidgets())
    if (auto *l = qobject_cast<QLabel *>(w); l && l->isVisible()) gezeigt = l;
  ASSERT_TRUE(gezeigt);
  EXPECT_EQ(gezeigt->geometry(), QRect(10, 20, 30, 20));
  QApplication::clipboard()->clear();
  EXPECT_EQ(Zwischenablage_einfuegen(10, 20, 0, 0, 1, 2, 3, 4), 0);
}

TEST_F(QtSeam, NumericEditGuard) {
  QWidget Dialog;
  auto *Feld = new QLineEdit(&Dialog);
  auto *anderes = new QLineEdit(&Dialog);
  struct Fall {
    const char *Text;
    int lesbar, mit_Fokus, ohne_Fokus;
  };
  // The last column is 1 in each row: a field without the focus is never objected to. With the
  // focus, "12." gives 0 although it reads as a number, while "1.2." and "1,5" pass.
  const Fall Faelle[] = {{"", 0, 0, 1},     {"-,", 0, 1, 1}, {"12.", 1, 0, 1},
                         {"1.2.", 1, 1, 1}, {"-", 0, 0, 1},  {"1,5", 1, 1, 1}};
  for (const auto &f : Faelle) {
    Feld->setText(f.Text);
    EXPECT_EQ(Zahl_lesbar(Feld), f.lesbar) << f.Text;
    EXPECT_EQ(Zahl_lesbar_Fokus(Feld, Feld), f.mit_Fokus) << f.Text;
    EXPECT_EQ(Zahl_lesbar_Fokus(Feld, anderes), f.ohne_Fokus) << f.Text;
  }
  // With the application's focus.
  Dialog.show();
  // A widget gets the application's focus only in an active window, and no user activates this
  // one. The events are then processed so that the focus has arrived before it is checked.
  QApplication::setActiveWindow(&Dialog);
  Feld->setFocus();
  QApplication::processEvents();
  Feld->setText("12.");
  ASSERT_EQ(QApplication::focusWidget(), Feld);
  EXPECT_EQ(Zahl_lesbar_Fokus(Feld), 0);
  // anderes is empty and would give 0 if it had the focus; the 1 comes from Feld having it.
  EXPECT_EQ(Zahl_lesbar_Fokus(anderes), 1);
  // The cast gives the null pointer a type, so that the QLineEdit version is chosen; a missing
  // field counts as not readable.
  EXPECT_EQ(Zahl_lesbar(static_cast<QLineEdit *>(nullptr)), 0);
}
