// The single-mass oscillator dialog on the offscreen platform: the eigenfrequency line,
// the framework's refusal of D, the hidden periodic kind, the preview timer and what
// stops it, Tab into the force table, and OK and cancel.
#include <QImage>
#include <QPlainTextEdit>
#include <QTest>

#include "Befehlstest.h"
#include "design/ui/LinEFS_Dlg.h"
#include "drawing/Seitenmodus.h"
#include "dynamics/Einmassenschwinger.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {

// Works on LinEFS_Dlg and the EMS_ variables behind it. An accepted entry is written to them while
// it is typed, not on OK, so the tests can read them right after setText(). OK adds a last check
// before closing, and Cancel changes only what the view shows. As the variables outlive the
// dialog, the fixture resets them before and after each test.
class Schwingerdialog : public Befehlstest {
 protected:
  void SetUp() override {
    Befehlstest::SetUp();
    Einmassenschwinger_zuruecksetzen();
  }
  void TearDown() override {
    Einmassenschwinger_zuruecksetzen();
    // A test that ends with OK leaves this at 1.
    EMS_Modus = 0;
    Befehlstest::TearDown();
  }
  static QLineEdit *Edit(const QWidget *d, int id) { return Steuerelement<QLineEdit>(d, id); }
  static QString Linie(const QWidget *d) { return Steuerelement<QLabel>(d, 1128)->text(); }
};

TEST_F(Schwingerdialog, OpensOnTheSettingsAndTheMassUpdatesTheEigenfrequency) {
  LinEFS_Dlg d;
  EXPECT_EQ(d.objectName(), "198");
  EXPECT_EQ(Edit(&d, 1003)->text(), "2.6185");
  // f = sqrt(2737.3 / 2.6185) / (2 pi) = 5.1458
  EXPECT_EQ(Linie(&d), "--> Eigenfreauenz f = 5.15 [1/s]");
  Edit(&d, 1003)->setText("4");  // sqrt(2737.3 / 4) / (2 pi) = 4.1634
  EXPECT_EQ(Linie(&d), "--> Eigenfreauenz f = 4.16 [1/s]");
  EXPECT_EQ(EMS_M, 4);
  EXPECT_EQ(EMS_Modus, 1) << "the view behind shows the page";
  // The mass is the divisor in the formula, so for 0 the line shows blanks in place of a number.
  Edit(&d, 1003)->setText("0");
  EXPECT_EQ(Linie(&d), "    ");
  EXPECT_EQ(Steuerelement<QPlainTextEdit>(&d, 1020)->toPlainText().count('\n'), 5);
  // The sketch of the oscillator is drawn: dark lines on the window's colour.
  auto *Skizze = d.findChild<QWidget *>("199");
  ASSERT_NE(Skizze, nullptr);
  // grab() renders the sketch without the dialog being shown.
  const QImage b = Skizze->grab().toImage();
  int dunkel = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) dunkel += qGray(b.pixel(x, y)) < 80 ? 1 : 0;
  EXPECT_GT(dunkel, 200);
}

TEST_F(Schwingerdialog, DampingAboveOneIsRefusedWithTheFrameworksMessageAndOneByOK) {
  LinEFS_Dlg d;
  // Two limits apply: typing is checked against 0 to 1 with both ends allowed, while OK demands
  // less than 1. So 1.5 is refused at once and 1 only by the button.
  Edit(&d, 1014)->setText("1.5");
  EXPECT_TRUE(Meldung_enthaelt("Geben Sie eine Zahl zwischen 0 und 1 ein."));
  Edit(&d, 1014)->setText("1");
  d.show();
  Steuerelement<QPushButton>(&d, 1)->click();
  EXPECT_TRUE(Meldung_enthaelt("kleiner als 1"));
  EXPECT_TRUE(d.isVisible()) << "OK keeps the dialog open";
  Edit(&d, 1014)->setText("0.05");
  Steuerelement<QPushButton>(&d, 1)->click();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(EMS_Modus, 1);
  EXPECT_EQ(EMS_D, 0.05);
}

TEST_F(Schwingerdialog, PeriodicKindCannotBeChosen) {
  LinEFS_Dlg d;
  auto *p = Steuerelement<QRadioButton>(&d, 1029);
  EXPECT_TRUE(p->isHidden());
  // Hidden and disabled.
  EXPECT_FALSE(p->isEnabled());
  Steuerelement<QRadioButton>(&d, 1030)->click();
  EXPECT_EQ(EMS_Erregung, EMS_allgemein);
  EXPECT_FALSE(Steuerelement<QWidget>(&d, 1020)->isHidden());
  EXPECT_TRUE(Edit(&d, 1018)->isHidden());
}

TEST_F(Schwingerdialog, PreviewRunsOnTheTimerAndTypingOrAKeyStopsIt) {
  LinEFS_Dlg d;
  Steuerelement<QPushButton>(&d, 1000)->click();
  EXPECT_TRUE(d.animiert());
  // The first frame counts at once. No event loop runs here, so the timer cannot fire in between
  // and the test advances the picture itself.
  EXPECT_EQ(d.Bildzaehler(), 1);
  EXPECT_EQ(EMS_Animation, 1);
  d.Bild_weiter();
  EXPECT_EQ(d.Bildzaehler(), 2);
  Edit(&d, 1015)->setText("0.01");
  EXPECT_FALSE(d.animiert());
  EXPECT_EQ(EMS_Animation, 0);
  Steuerelement<QPushButton>(&d, 1000)->click();
  EXPECT_EQ(d.Bildzaehler(), 1) << "a new preview starts from frame 1";
  // Shift changes no text, so it is the key press alone that stops the preview.
  QTest::keyClick(Edit(&d, 1016), Qt::Key_Shift);
  EXPECT_FALSE(d.animiert());
}

TEST_F(Schwingerdialog, TabInAFieldGoesIntoTheForceTable) {
  LinEFS_Dlg d;
  auto *t = Steuerelement<QPlainTextEdit>(&d, 1020);
  // The key goes to the mass field, but the tab character must arrive in the table.
  QTest::keyClick(Edit(&d, 1003), Qt::Key_Tab);
  EXPECT_TRUE(t->toPlainText().contains('\t'));
}

TEST_F(Schwingerdialog, CancelShowsTheSheetAgainButKeepsTheChanges) {
  LinEFS_Dlg d;
  Edit(&d, 1013)->setText("1000");
  EXPECT_EQ(EMS_Modus, 1);
  Steuerelement<QPushButton>(&d, 2)->click();
  // The mode goes back to 0, while the 1000 was stored on typing and stays.
  EXPECT_EQ(EMS_Modus, 0);
  EXPECT_EQ(EMS_k, 1000);
}

}  // namespace
