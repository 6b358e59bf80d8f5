// Every dialog of the window program fits a 1280 x 800 screen, and every field it shows
// holds its text whole.
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <memory>

#include "Fenstertest.h"
#include "analysis/ui/Elnie.h"
#include "analysis/ui/Knicken.h"
#include "analysis/ui/Optionen.h"
#include "analysis/ui/ThIIDlg.h"
#include "analysis/ui/ThIIIDlg.h"
#include "design/ui/LinEFS_Dlg.h"
#include "design/ui/Mkapp.h"
#include "drawing/qt/Leerseite.h"
#include "dynamics/ui/ErsterLF.h"
#include "results/ui/Protokoll.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Bilderdialoge.h"
#include "shell/Blattdialog.h"
#include "shell/DlgFileRW.h"
#include "shell/cOrvo.h"
#include "shell/stabwerk.h"
#include "tools/ui/BidrillStDlg.h"
#include "tools/ui/DurchlaufDlg.h"
#include "tools/ui/EigenDlg.h"
#include "tools/ui/EinfeldDlg.h"
#include "tools/ui/Gleichungsdlg.h"
#include "tools/ui/SeilDlg.h"

namespace {

// Builds the program's dialogs one after another, shows each with a model loaded and measures the
// dialog and its visible line edits. A second test runs the help command twice, first without and
// then with the guide in the help folder, and measures the window it opens. The model, the help
// folder and the window services are program-wide state, so they are set before the dialogs or the
// command use them.
class Dialoggroessen : public Fenstertest {};

// Returns a factory, not a dialog, so the table below constructs nothing. D needs a default
// constructor and QDialog as a base, for the conversion to unique_ptr<QDialog>.
template <class D>
std::function<std::unique_ptr<QDialog>()> Bau() {
  return [] { return std::make_unique<D>(); };
}

}  // namespace

TEST_F(Dialoggroessen, EveryDialogFits1280x800AndShowsItsFieldsWhole) {
  // A model read, so that the dialogs that show model values have some.
  Eingabedatei_Name = std::string(TRAMINO_BEISPIELE) + "/Rahmen.txt";
  // Must come before the loop, because the dialogs are constructed there and should find the model
  // in place.
  ASSERT_NE(Eingabedatei_lesen(), 0);
  const std::pair<const char *, std::function<std::unique_ptr<QDialog>()>> Dialoge[] = {
      {"CMkapp", Bau<CMkapp>()},
      {"LinEFS_Dlg", Bau<LinEFS_Dlg>()},
      {"CErsterLF", Bau<CErsterLF>()},
      {"CAboutDlg", Bau<CAboutDlg>()},
      {"CBilder", Bau<CBilder>()},
      {"CBilderS", Bau<CBilderS>()},
      {"CBlatt", Bau<CBlatt>()},
      {"CDlgFileRW", Bau<CDlgFileRW>()},
      {"DruckDlgAuswahl", Bau<DruckDlgAuswahl>()},
      {"CStabwerk", Bau<CStabwerk>()},
      {"CLeerseite", Bau<CLeerseite>()},
      {"Protokoll", Bau<Protokoll>()},
      {"BidrillSt", Bau<BidrillSt>()},
      {"Durchlauftraeger", Bau<Durchlauftraeger>()},
      {"CDlg_Eigen", Bau<CDlg_Eigen>()},
      {"CEinfeld", Bau<CEinfeld>()},
      {"CDlg_NRM", Bau<CDlg_NRM>()},
      {"CSeil", Bau<CSeil>()},
      {"CElnie", Bau<CElnie>()},
      {"CKnicken", Bau<CKnicken>()},
      {"COptionen", Bau<COptionen>()},
      {"COptionenRost", Bau<COptionenRost>()},
      {"CThIIDlg", Bau<CThIIDlg>()},
      {"CThIIIDlg", Bau<CThIIIDlg>()},
  };
  for (const auto &[Name, bauen] : Dialoge) {
    SCOPED_TRACE(Name);
    // Owned by this iteration, so each dialog is destroyed before the next one is built.
    auto d = bauen();
    d->show();
    QTRY_VERIFY(d->isVisible());
    // The layout's minimum is checked besides the actual size, since it limits how far a user
    // could shrink the dialog.
    EXPECT_LE(d->minimumSizeHint().width(), 1280);
    EXPECT_LE(d->minimumSizeHint().height(), 800);
    EXPECT_LE(d->width(), 1280);
    EXPECT_LE(d->height(), 800);
    for (const QLineEdit *e : d->findChildren<QLineEdit *>()) {
      // isVisible() holds only while the dialog itself is shown, so the fields are measured before
      // hide(). Hidden fields show no text that could be cut off.
      if (!e->isVisible() || e->text().isEmpty()) continue;
      const int Text = e->fontMetrics().horizontalAdvance(e->text());
      // Leaves 8 pixels beside the text: one 52 pixels wide needs a field of at least 60.
      EXPECT_LE(Text + 8, e->width())
          << e->objectName().toStdString() << " \"" << e->text().toStdString() << "\"";
    }
    d->hide();
  }
}

// "? > Eingabehinweise" shows the program's own guide from the help folder.
TEST_F(Dialoggroessen, HelpCommandShowsTheGuide) {
  KopfloseDienste d;
  d.nach_stderr = false;
  Fensterdienste_setzen(&d);
  const std::filesystem::path h = Ordner / "hilfe";
  std::filesystem::create_directories(h);
  Hilfe_Ordner = h.string() + "/";
  const Befehlseintrag *b = Befehl_suchen(Bef_Eingabehinweise);
  // Stops here if the command is not found or has no action, since both are used below.
  ASSERT_TRUE(b && b->Aktion);
  // Without the guide: a message that names what is missing, and no window.
  b->Aktion();
  // An ASSERT, because the next line reads element 0.
  ASSERT_EQ(d.Meldungen.size(), 1u);
  EXPECT_NE(d.Meldungen[0].Text.find(Anleitung_Datei), std::string::npos);
  std::filesystem::copy_file(std::filesystem::path(TRAMINO_DOCS) / "guide.md", h / Anleitung_Datei);
  b->Aktion();
  // The list was not cleared, so a count still at 1 means that the second run reported nothing.
  EXPECT_EQ(d.Meldungen.size(), 1u);
  QDialog *w = nullptr;
  // The command hands back no window, so it is looked up among the top-level widgets by object
  // name. If it is not a QDialog, the cast gives null and the ASSERT below fails.
  for (QWidget *t : QApplication::topLevelWidgets())
    if (t->objectName() == "Anleitung" && t->isVisible()) w = qobject_cast<QDialog *>(t);
  ASSERT_NE(w, nullptr);
  const auto *text = w->findChild<QTextBrowser *>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->toPlainText().contains("Tramino user guide"));
  EXPECT_LE(w->width(), 1280);
  EXPECT_LE(w->height(), 800);
  w->close();
  // Handles the events left by closing while d is still installed.
  QCoreApplication::processEvents();
  // d is a local object, so its pointer must be withdrawn before the test returns.
  Fensterdienste_setzen(nullptr);
}
