// The analysis option dialogs on the offscreen platform: open on given settings, set
// controls by id, OK writes the settings, Cancel leaves them, refused entries keep the
// dialog open with the framework's German text.
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QRadioButton>

#include "Fenstertest.h"
#include "analysis/Optionstest.h"
#include "analysis/ui/Elnie.h"
#include "analysis/ui/Knicken.h"
#include "analysis/ui/Optionen.h"
#include "analysis/ui/ThIIDlg.h"
#include "analysis/ui/ThIIIDlg.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {

// The option settings are globals that outlive a test, so the fixture resets them on both sides of
// each one. A test sets globals, builds a dialog from them, works its controls by number and then
// reads the globals back.
class Optionsdialoge : public Fenstertest {
 protected:
  void SetUp() override {
    // The base fixture is set up before the options are reset, and TearDown runs in the opposite
    // order, so the reset happens while the base fixture still stands.
    Fenstertest::SetUp();
    Optionen_zuruecksetzen();
  }
  void TearDown() override {
    Optionen_zuruecksetzen();
    Fenstertest::TearDown();
  }
  static QCheckBox *Check(const QWidget *d, int id) { return Steuerelement<QCheckBox>(d, id); }
  static QRadioButton *Radio(const QWidget *d, int id) { return Steuerelement<QRadioButton>(d, id); }
  static QLineEdit *Edit(const QWidget *d, int id) { return Steuerelement<QLineEdit>(d, id); }
  static QListWidget *Liste(const QWidget *d, int id) { return Steuerelement<QListWidget>(d, id); }
  // QLineEdit::setText emits textChanged but not textEdited, so a handler that waits for typed
  // input does not run through this helper.
  static void Setzen(const QWidget *d, int id, const char *Text) { Edit(d, id)->setText(Text); }
  // OK refused: the dialog stays open, the message names the fault, the field has the focus.
  void Abgewiesen(QDialog &d, int Feld, const std::string &Text) {
    // Old messages are dropped first, otherwise the text of an earlier refusal could satisfy the
    // check below.
    dienste().Meldungen.clear();
    d.accept();
    EXPECT_TRUE(d.isVisible()) << Text;
    EXPECT_TRUE(Meldung_enthaelt(Text)) << Text;
    // QDialog::focusWidget gives the child that holds the focus within this window, so the check
    // does not depend on the window being the active one.
    EXPECT_EQ(d.focusWidget(), Steuerelement<QWidget>(&d, Feld)) << Text;
  }
};

TEST_F(Optionsdialoge, OptionsOnPlaneFrame) {
  mit_Schubverformung = 1;
  Optionen_Liste2 = "  4";
  iSteifigkeitsModus = 1;  // without stiffness factors the full stiffnesses
  // The dialog takes its state from the globals when it is built, so they must be set before this
  // line. The blanks in "  4" are gone once the edit shows it.
  COptionen d;
  EXPECT_EQ(d.windowTitle(), "Optionen für die Berechnung");
  EXPECT_FALSE(Check(&d, 1007)->isEnabled());
  EXPECT_FALSE(Edit(&d, 1016)->isEnabled());
  EXPECT_FALSE(Radio(&d, 1049)->isEnabled());
  EXPECT_TRUE(Radio(&d, 1048)->isChecked());
  EXPECT_FALSE(Edit(&d, 1028)->isEnabled());
  EXPECT_EQ(Edit(&d, 1015)->text(), "4");
  EXPECT_EQ(Edit(&d, 1028)->text(), "1.1");

  // open() shows the dialog and returns at once, where exec() would block in its own event loop
  // and the test could not go on to work the controls.
  d.open();
  Radio(&d, 1050)->click();
  EXPECT_TRUE(Edit(&d, 1028)->isEnabled());
  Check(&d, 1007)->setChecked(true);  // shown but not stored for the plane frame
  Check(&d, 1006)->setChecked(true);
  Setzen(&d, 1014, "2 3");
  // An empty list does not stay empty: OK stores it as "ALLE", as checked below.
  Setzen(&d, 1015, "");
  Setzen(&d, 1028, "1.35");
  // A chosen job and existing results are put in place so that the test can see OK discard them.
  // Changed options make computed results stale, and both globals must end at their "none" values.
  job_Berechnung = Job_ThI;
  Ergebnisse_vorhanden = 2;
  Steuerelement<QPushButton>(&d, 1)->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(torsionsweich, 0);
  EXPECT_EQ(N_Verformung_unterdrueckt, 1);
  EXPECT_EQ(Optionen_Liste1, "2 3");
  EXPECT_EQ(Optionen_Liste2, "ALLE");
  EXPECT_EQ(iSteifigkeitsModus, 2);
  EXPECT_DOUBLE_EQ(SteifigkeitsDivisor, 1.35);
  EXPECT_EQ(job_Berechnung, Job_keiner);
  EXPECT_EQ(Ergebnisse_vorhanden, 0);
}

TEST_F(Optionsdialoge, OptionsCancelAndRefusedGammaM) {
  isORVO = 0;
  isRAHM = 1;
  {
    // The block ends the first dialog before the second is built. Since Cancel wrote nothing, the
    // second one starts from the reset settings again.
    COptionen d;
    EXPECT_TRUE(Check(&d, 1007)->isEnabled());
    d.open();
    Check(&d, 1005)->setChecked(true);
    Steuerelement<QPushButton>(&d, 2)->click();
    EXPECT_EQ(mit_Schubverformung, 0);
    EXPECT_EQ(Optionen_Liste2, "");
  }
  COptionen d;
  d.open();
  Radio(&d, 1050)->click();
  // The decimal separator is the point, so "1,2" is refused as not being a number. "0" does parse,
  // and is refused by the separate check on the value itself.
  Setzen(&d, 1028, "1,2");
  Abgewiesen(d, 1028, "Geben Sie eine Zahl ein.");
  Setzen(&d, 1028, "0");
  Abgewiesen(d, 1028, "Gamma-M");
  // Radio button 1050 has been on since before both refusals, yet the mode is still 0: a refused
  // OK writes none of the settings, not even those whose entries are valid.
  EXPECT_EQ(iSteifigkeitsModus, 0);
  Setzen(&d, 1028, "1.5");
  d.accept();
  EXPECT_FALSE(d.isVisible());
  EXPECT_DOUBLE_EQ(SteifigkeitsDivisor, 1.5);
}

TEST_F(Optionsdialoge, GrillageOptions) {
  isORVO = 0;
  isROST = 1;
  COptionenRost d;
  EXPECT_EQ(d.windowTitle(), "Optionen für die Berechnung des Trägerrostes");
  d.open();
  Check(&d, 1005)->setChecked(true);
  // OK cuts the leading blanks but keeps the runs of blanks inside the list, so the text is stored
  // as "2  3   5..7".
  Setzen(&d, 1015, "  2  3   5..7");
  job_Berechnung = Job_ThI;
  d.accept();
  EXPECT_EQ(mit_Schubverformung, 1);
  EXPECT_EQ(Optionen_Liste2, "2  3   5..7");
  EXPECT_EQ(job_Berechnung, Job_keiner);
}

TEST_F(Optionsdialoge, SecondOrderListsAndMemberFailure) {
  // The last argument decides whether the member failure box 1009 is offered: it shows in the
  // tests that pass true and is hidden in those that pass false.
  Kleines_Modell(4, 3, {"g", "p"}, true);
  Eingabedatei_Name = "/tmp/rahmen.txt";
  mit_Stabausfall = 1;
  // Method 1 belongs to radio button 1022, but member failure is on as well and rules it out, so
  // the dialog opens on 1021 with 1022 locked.
  ThII_Methode = 1;
  Vorkruemmung_moeglich = 1;  // set by the second-order command
  CThIIDlg d;
  QListWidget *f = Liste(&d, 1008);
  ASSERT_EQ(f->count(), 2);
  EXPECT_EQ(f->item(1)->text(), " 2   p");
  EXPECT_EQ(f->palette().color(QPalette::Base), QColor(255, 255, 208));
  EXPECT_EQ(Liste(&d, 1001)->item(1)->text(), "-->   /tmp/rahmen.txt");
  EXPECT_EQ(Liste(&d, 1001)->item(2)->text(), "<--   /tmp/rahmen_erg.txt");
  // The edit is prefilled with one pair of case number and factor for each load case: case 1 (g)
  // gets 1.35 and case 2 (p) gets 1.5.
  EXPECT_EQ(Edit(&d, 1003)->text(), "1:1.35  2:1.5");
  EXPECT_FALSE(Check(&d, 1009)->isHidden());
  EXPECT_TRUE(Check(&d, 1009)->isChecked());
  EXPECT_TRUE(Radio(&d, 1021)->isChecked());
  EXPECT_FALSE(Radio(&d, 1022)->isEnabled());
  EXPECT_FALSE(Steuerelement<QLabel>(&d, 1150)->isEnabled());

  d.open();
  Check(&d, 1009)->click();  // member failure off: the approximation is free again
  EXPECT_TRUE(Radio(&d, 1022)->isEnabled());
  EXPECT_TRUE(Steuerelement<QLabel>(&d, 1151)->isEnabled());
  Radio(&d, 1022)->click();
  Check(&d, 1009)->click();  // and on again: back to the exact method
  EXPECT_TRUE(Radio(&d, 1021)->isChecked());
  EXPECT_FALSE(Radio(&d, 1022)->isEnabled());
  Check(&d, 1009)->click();
  Radio(&d, 1022)->click();

  // The stiffening checks exclude each other.
  Check(&d, 1006)->click();
  Check(&d, 1010)->click();
  EXPECT_FALSE(Check(&d, 1006)->isChecked());
  Check(&d, 1005)->click();
  EXPECT_FALSE(Check(&d, 1010)->isChecked());
  // This last click leaves 1006 as the one box that is on, which OK stores further down as
  // iZugversteifung 2.
  Check(&d, 1006)->click();
  EXPECT_FALSE(Check(&d, 1005)->isChecked());

  // 100 lies just above the upper limit. A word in the same field brings a different message,
  // because the text must parse as a whole number before its range is checked.
  Setzen(&d, 1013, "100");
  Abgewiesen(d, 1013, "Geben Sie eine ganze Zahl zwischen 1 und 99 ein.");
  Setzen(&d, 1013, "sieben");
  Abgewiesen(d, 1013, "Geben Sie eine ganze Zahl ein.");
  EXPECT_EQ(ThII_Methode, 1) << "nothing written while refused";
  Setzen(&d, 1013, "7");
  Setzen(&d, 1003, "1:1.2 2:1.4");
  // A value left from a third-order run; accepting the second-order dialog must set it back to 0.
  bTHIII = 2;
  d.accept();
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(ThII_Methode, 1);
  EXPECT_EQ(nIter_Vorgabe, 7);
  EXPECT_EQ(Opt2Text, "1:1.2 2:1.4");
  EXPECT_EQ(iZugversteifung, 2);
  EXPECT_EQ(mit_Stabausfall, 0);
  EXPECT_EQ(bTHIII, 0);
}

TEST_F(Optionsdialoge, SecondOrderWithoutTensionMembersAndCancel) {
  Kleines_Modell(4, 3, {"g"}, false);
  isORVO = 0;
  isFAWE = 1;
  Vorkruemmung_moeglich = 1;
  mit_Stabausfall = 1;
  ThII_Methode = 1;
  nIter_Vorgabe = 12;
  CThIIDlg d;
  EXPECT_TRUE(Check(&d, 1009)->isHidden());
  EXPECT_FALSE(Check(&d, 1009)->isChecked());
  // The dialog has not been opened yet: building it without members that can fail already switches
  // the global off, so a setting from an earlier model cannot stay on behind a hidden box.
  EXPECT_EQ(mit_Stabausfall, 0);
  EXPECT_FALSE(Check(&d, 1006)->isEnabled()) << "no pre-curvature for the 3D truss";
  EXPECT_EQ(Edit(&d, 1003)->text(), "1:1.0");
  d.open();
  Setzen(&d, 1013, "3");
  Steuerelement<QPushButton>(&d, 2)->click();
  EXPECT_EQ(d.m_bOK, 0);
  // Cancel keeps the iteration count at 12 although 3 was typed, but the method does not come back
  // as 1.
  EXPECT_EQ(ThII_Methode, 0);
  EXPECT_EQ(nIter_Vorgabe, 12);
}

TEST_F(Optionsdialoge, ThirdOrderSteps) {
  Kleines_Modell(4, 3, {"g", "p"}, false);
  CThIIIDlg d;
  EXPECT_EQ(Edit(&d, 1003)->text(), "1:1.35  2:1.5");
  EXPECT_EQ(Edit(&d, 1014)->text(), "30");
  EXPECT_TRUE(Radio(&d, 1022)->isChecked());
  EXPECT_EQ(Liste(&d, 1008)->count(), 2);
  d.open();
  Setzen(&d, 1014, "1001");
  Abgewiesen(d, 1014, "Geben Sie eine ganze Zahl zwischen 1 und 1000 ein.");
  // 251 characters are one more than allowed. The temporary std::string lives until the end of the
  // full statement, so the pointer from c_str() is valid for the whole call.
  Setzen(&d, 1003, QString(251, '1').toStdString().c_str());
  Abgewiesen(d, 1003, "Geben Sie nicht mehr als 250 Zeichen ein.");
  Setzen(&d, 1003, "1:1.5");
  Setzen(&d, 1014, "4");
  Radio(&d, 1021)->click();
  d.accept();
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(nLaststufen, 4);
  // The test never enters an iteration count; accepting this dialog leaves it at 10.
  EXPECT_EQ(nIter_Vorgabe, 10);
  EXPECT_EQ(bTHIII, 1);
  EXPECT_EQ(Opt2Text, "1:1.5");
}

// Long titles are cut by the window manager when the dialog is narrower than its title.
TEST_F(Optionsdialoge, LongTitlesFitTheDialogWidth) {
  Kleines_Modell(4, 3, {"g", "p"}, false);
  CKnicken k;
  CThIIIDlg t;
  // The casts are needed because a braced list of two different pointer types gives the loop no
  // common element type to deduce.
  for (QDialog *d : {static_cast<QDialog *>(&k), static_cast<QDialog *>(&t)}) {
    d->show();
    QFont f = d->font();
    f.setBold(true);
    const QFontMetrics fm(f);
    // The width is measured in bold, as a title bar may draw it, without the padding blanks of the
    // title and with four line heights to spare.
    EXPECT_GE(d->width(), fm.horizontalAdvance(d->windowTitle().trimmed()) + 4 * fm.height())
        << d->windowTitle().toStdString();
    d->hide();
  }
}

TEST_F(Optionsdialoge, BucklingControlsFollowTheMethod) {
  Kleines_Modell(6, 3, {"g", "p"}, false);
  CKnicken d;
  // The dialog must be shown before the loop below, since isVisible() is false for every child of
  // a hidden window.
  d.open();
  EXPECT_TRUE(Radio(&d, 1022)->isChecked()) << "Jacobi by default";
  EXPECT_TRUE(Check(&d, 1009)->isHidden());
  // Each row names a method button and the groups of controls it must show: error bound, load
  // factor interval, control node. Button 1022 comes last, after the node method, so that hiding
  // the other groups again is tested too.
  const struct {
    int Knopf;
    bool Fehler, Intervall, Knoten;
  } Faelle[] = {{1021, true, false, false},
                {1029, false, true, false},
                {1030, false, true, true},
                {1022, true, false, false}};
  for (const auto &c : Faelle) {
    Radio(&d, c.Knopf)->click();
    EXPECT_EQ(Edit(&d, 1019)->isVisible(), c.Fehler) << c.Knopf;
    EXPECT_EQ(Check(&d, 1004)->isVisible(), c.Fehler) << c.Knopf;
    EXPECT_EQ(Edit(&d, 1013)->isVisible(), c.Intervall) << c.Knopf;
    EXPECT_EQ(Check(&d, 1005)->isVisible(), c.Intervall) << c.Knopf;
    EXPECT_EQ(Edit(&d, 1016)->isVisible(), c.Knoten) << c.Knopf;
    EXPECT_EQ(Radio(&d, 1034)->isVisible(), c.Knoten) << c.Knopf;
    EXPECT_EQ(Radio(&d, 1047)->isVisible(), c.Knoten) << c.Knopf;
    EXPECT_EQ(Steuerelement<QLabel>(&d, 1108)->isVisible(), c.Knoten) << c.Knopf;
  }
  Radio(&d, 1029)->click();
  EXPECT_FALSE(Edit(&d, 1017)->isEnabled());
  Check(&d, 1005)->click();
  EXPECT_TRUE(Edit(&d, 1017)->isEnabled());
  EXPECT_TRUE(Edit(&d, 1018)->isEnabled());
  // With the box off again, the intermediate load factor is not entered separately and ends equal
  // to the upper one, 5.
  Check(&d, 1005)->click();

  // Focus on the node field means the deformation control.
  QFocusEvent ein(QEvent::FocusIn);
  // sendEvent delivers the focus event directly and at once, so the test needs no active window.
  // Method 1029 is selected at this point and the node field hidden, so both checks below show a
  // real change.
  QApplication::sendEvent(Edit(&d, 1016), &ein);
  EXPECT_TRUE(Radio(&d, 1030)->isChecked());
  EXPECT_TRUE(Edit(&d, 1016)->isVisible());

  Setzen(&d, 1013, "5");
  Setzen(&d, 1014, "2");
  Setzen(&d, 1015, "0.5");
  // The model has 6 nodes, the first argument of Kleines_Modell, and the message takes its upper
  // limit from that.
  Setzen(&d, 1016, "9");
  Abgewiesen(d, 1016, "Geben Sie eine ganze Zahl zwischen 1 und 6 ein.");
  Setzen(&d, 1016, "4");
  Radio(&d, 1034)->click();
  Radio(&d, 1047)->click();
  d.accept();
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(Knick_Verfahren, 3);
  EXPECT_DOUBLE_EQ(Lastfaktor_min, 2);
  EXPECT_DOUBLE_EQ(Lastfaktor_max, 5);
  EXPECT_DOUBLE_EQ(Lastfaktor_Zwischen, 5);
  EXPECT_DOUBLE_EQ(Lastfaktor_dfein, 0.5);
  EXPECT_EQ(Kontroll_Knoten, 4);
  EXPECT_EQ(Kontroll_Richtung, 0);
  EXPECT_EQ(alle_Laststufen, 1);
  EXPECT_EQ(mit_Stabausfall, 0);
}

TEST_F(Optionsdialoge, BucklingErrorBoundAndMemberFailure) {
  Kleines_Modell(6, 3, {"g"}, true);
  isORVO = 0;
  isRAHM = 1;
  mit_Stabausfall = 1;
  CKnicken d;
  EXPECT_EQ(Radio(&d, 1036)->text(), "z");
  EXPECT_FALSE(Check(&d, 1009)->isHidden());
  EXPECT_TRUE(Check(&d, 1009)->isChecked());
  EXPECT_EQ(Edit(&d, 1003)->text(), "1:1.00");
  EXPECT_EQ(Liste(&d, 1008)->item(0)->text(), " 1: g");
  d.open();
  Radio(&d, 1021)->click();
  Setzen(&d, 1019, "");
  Abgewiesen(d, 1019, "Geben Sie eine Zahl ein.");
  Setzen(&d, 1019, "0.5");
  d.accept();
  // The entry counts in millionths: 0.5 is stored as 0.5 x 1e-6 = 5e-7.
  EXPECT_DOUBLE_EQ(Fehlerschranke, 5e-7);
  EXPECT_EQ(Knick_Verfahren, 0);
  EXPECT_EQ(mit_Stabausfall, 1);
}

TEST_F(Optionsdialoge, InfluenceLine) {
  Kleines_Modell(20, 10, {"g"}, false);
  {
    CElnie d;
    EXPECT_TRUE(Radio(&d, 1023)->isChecked()) << "M of the member by default";
    EXPECT_EQ(Edit(&d, 1013)->text(), "0.5");
    EXPECT_EQ(Radio(&d, 1036)->text(), "H");
    d.open();
    Radio(&d, 1037)->click();  // V at a node
    Setzen(&d, 1014, "12");
    Setzen(&d, 1013, "1.5");
    Abgewiesen(d, 1013, "Geben Sie eine Zahl zwischen 0 und 1 ein.");
    // The limits themselves are allowed: 1.5 was refused, while 0, the lower end of the range, is
    // accepted.
    Setzen(&d, 1013, "0");
    Steuerelement<QPushButton>(&d, 1)->click();
    EXPECT_EQ(Elnie_OK, 1);
    EXPECT_EQ(iEliOrt, 12);
    EXPECT_EQ(iEliGroesse, 7);
  }
  isORVO = 0;
  isROST = 1;
  // The second dialog opens on what the first one stored, quantity 7 (button 1037), node 12 and
  // position 0, but with the labels of the grillage.
  CElnie d;
  EXPECT_TRUE(Radio(&d, 1037)->isChecked());
  EXPECT_EQ(Edit(&d, 1014)->text(), "12");
  EXPECT_EQ(Edit(&d, 1003)->text(), "0");
  EXPECT_EQ(Radio(&d, 1021)->text(), "T");
  EXPECT_EQ(Radio(&d, 1050)->text(), "phi-y");
  d.open();
  Steuerelement<QPushButton>(&d, 2)->click();
  // Cancel turns the flag back from the 1 of the first dialog, so a caller cannot mistake the old
  // confirmation for a new one. The stored node stays.
  EXPECT_EQ(Elnie_OK, 0);
  EXPECT_EQ(iEliOrt, 12);
}

}  // namespace
