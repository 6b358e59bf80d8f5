// Save-and-calculate dialog and print selection: open on given state, set controls by
// id, OK writes the shared state, Cancel leaves it, refused entries keep the dialog open.
#include "shell/DlgFileRW.h"

#include <QApplication>
#include <QListWidget>

#include "Fenstertest.h"
#include "analysis/Optionstest.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Dateien.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

// Drives the two dialogs by their numeric control ids and compares the shared variables before and
// after. The constructors fill the controls from those variables, so each test sets them first and
// builds the dialog afterwards. Accepting goes through the same checks whether the OK button is
// clicked or accept() is called. The variables outlive a dialog, so the fixture resets them on
// both sides of each test.
class Rechendialog : public Fenstertest {
 protected:
  static void Alles_zuruecksetzen() {
    Optionen_zuruecksetzen();
    Seitenmodus_zuruecksetzen();
    Varnok_Zustand_zuruecksetzen();
    Liste_Anhang_voll = 0;
    Druck_Auswahl = 0;
    Seiten_Nr = 0;
    Seiten_Praefix = "Seite:";
  }
  // The base goes first: it creates the application that widgets need, and its own reset must not
  // follow this one.
  void SetUp() override {
    Fenstertest::SetUp();
    Alles_zuruecksetzen();
  }
  void TearDown() override {
    Alles_zuruecksetzen();
    Fenstertest::TearDown();
  }
  // The plain QWidget default is enough to ask whether a control is hidden or enabled; text and
  // check state need the class named.
  template <class T = QWidget>
  static T *E(const QWidget *d, int id) {
    return Steuerelement<T>(d, id);
  }
};

// The paths and the settings hint are read before every run: no line may be cut.
TEST_F(Rechendialog, FileListShowsEveryLineWhole) {
  Kleines_Modell(4, 3, {"g", "p"}, false);
  Eingabedatei_Name = "/daten/projekte/2026/Bürogebäude Nord/Positionen/Pos_12_Rahmen_Achse_B.txt";
  CDlgFileRW d;
  auto *l = E<QListWidget>(&d, 1001);
  ASSERT_GE(l->count(), 3);
  int breit = 0;
  // The widest row decides. The frame takes its width on the left and on the right, hence twice
  // frameWidth() below.
  for (int i = 0; i < l->count(); ++i)
    breit = std::max(breit, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
  EXPECT_GE(l->minimumWidth(), breit + 2 * l->frameWidth());
  EXPECT_GE(l->minimumHeight(), l->count() * l->fontMetrics().height());
}

TEST_F(Rechendialog, WithoutTensionMembersOnlyTheFiles) {
  Kleines_Modell(4, 3, {"g", "p"}, false);
  Eingabedatei_Name = "/daten/bsp.txt";
  // The flag starts at 1 although the model is built without such members, so the 0 after OK shows
  // that the dialog cleared it.
  mit_Stabausfall = 1;
  CDlgFileRW d;
  EXPECT_EQ(d.windowTitle(), "   Datensicherung und Berechnung");
  auto *l = E<QListWidget>(&d, 1001);
  ASSERT_EQ(l->count(), 5);
  EXPECT_EQ(l->item(2)->text(), "<--   /daten/bsp_erg.txt");
  EXPECT_EQ(l->palette().color(QPalette::Base), QColor(255, 255, 208));
  for (int id : {1003, 1004, 1008}) EXPECT_TRUE(E(&d, id)->isHidden()) << id;
  // The hidden field is filled all the same, and OK stores its text: Opt2Text ends up as this
  // proposal for the two cases.
  EXPECT_EQ(E<QLineEdit>(&d, 1003)->text(), "1:1.35  2:1.5");
  // open() returns at once, where exec() would wait for someone to close the dialog; the clicks
  // can follow in the same test.
  d.open();
  E<QPushButton>(&d, 1)->click();
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(mit_Stabausfall, 0);
  EXPECT_EQ(Opt2Text, "1:1.35  2:1.5");
}

TEST_F(Rechendialog, MemberFailureChoiceAndCombination) {
  Kleines_Modell(4, 3, {"g", "p", "w"}, true);
  Opt2Text = "1";
  CDlgFileRW d;
  // Before the dialog is shown, isVisible() is false for every child; isHidden() tells which
  // controls were hidden on purpose.
  EXPECT_FALSE(E(&d, 1004)->isHidden());
  EXPECT_FALSE(E<QCheckBox>(&d, 1004)->isChecked());
  EXPECT_TRUE(E(&d, 1003)->isHidden());
  EXPECT_TRUE(E(&d, 1008)->isHidden());
  EXPECT_EQ(E<QLineEdit>(&d, 1003)->text(), "1:1.0") << "two characters or fewer";
  auto *f = E<QListWidget>(&d, 1008);
  ASSERT_EQ(f->count(), 3);
  EXPECT_EQ(f->item(2)->text(), " 3   w");

  d.open();
  E<QCheckBox>(&d, 1004)->click();
  EXPECT_TRUE(E(&d, 1003)->isVisible());
  EXPECT_TRUE(E(&d, 1008)->isVisible());
  // A decimal comma, case 4 where only three exist, an empty text, and a comma in place of the
  // blank between two pairs.
  const char *falsch[] = {"1:1,5", "4:1.0", "", "1:1.35,2:1.5"};
  for (const char *t : falsch) {
    E<QLineEdit>(&d, 1003)->setText(t);
    // Emptied in each round, so that the message of an earlier entry cannot pass for this one's.
    dienste().Meldungen.clear();
    d.accept();
    EXPECT_TRUE(d.isVisible()) << t;
    EXPECT_TRUE(Meldung_enthaelt("LF-Kombination")) << t;
    EXPECT_EQ(d.focusWidget(), E(&d, 1003)) << t;
    EXPECT_EQ(Opt2Text, "1") << t;
    // The box is ticked by now, but a refused entry stores nothing, so the flag still has its old
    // value.
    EXPECT_EQ(mit_Stabausfall, 0) << t;
  }
  // Case 2 is left out: a combination need not name every case.
  E<QLineEdit>(&d, 1003)->setText("1:1.35  3:1.5");
  d.accept();
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(mit_Stabausfall, 1);
  EXPECT_EQ(Opt2Text, "1:1.35  3:1.5");
}

TEST_F(Rechendialog, UntickedFailureStoresTextUncheckedAndCancelWritesNothing) {
  Kleines_Modell(4, 3, {"g"}, true);
  mit_Stabausfall = 1;
  {
    CDlgFileRW d;
    EXPECT_TRUE(E<QCheckBox>(&d, 1004)->isChecked());
    EXPECT_FALSE(E(&d, 1003)->isHidden());
    d.open();
    // The text is no valid combination, yet Cancel closes without storing it.
    E<QLineEdit>(&d, 1003)->setText("x");
    E<QPushButton>(&d, 2)->click();
    EXPECT_EQ(d.m_bOK, 0);
    EXPECT_EQ(Opt2Text, "");
    EXPECT_EQ(mit_Stabausfall, 1);
  }
  CDlgFileRW d;
  d.open();
  E<QCheckBox>(&d, 1004)->click();  // failure off: the combination is not used and not checked
  EXPECT_TRUE(E(&d, 1003)->isHidden());
  E<QLineEdit>(&d, 1003)->setText("x");
  d.accept();
  EXPECT_EQ(d.m_bOK, 1);
  EXPECT_EQ(mit_Stabausfall, 0);
  EXPECT_EQ(Opt2Text, "x");
}

TEST_F(Rechendialog, PrintSelectionEnablesByState) {
  // Control 1005 needs results of the mode in use: with Modus 2 the Ergebnisse of 2 do not count,
  // only Varnok does. Control 1006 goes off with RQ, and 1007 follows Anhang.
  const struct {
    int Modus, Varnok, Ergebnisse, RQ, Anhang;
    bool e1005, e1006, e1007;
  } Faelle[] = {
      {0, 0, 0, 0, 0, false, true, false}, {0, 0, 2, 0, 1, true, true, true},
      {2, 0, 2, 0, 0, false, true, false}, {2, 1, 0, 0, 0, true, true, false},
      {0, 0, 2, 1, 0, true, false, false},
  };
  for (const auto &c : Faelle) {
    Seiten_Modus = c.Modus;
    Varnok_Ergebnisse[0] = c.Varnok;
    Ergebnisse_vorhanden = c.Ergebnisse;
    RQ_Modus = c.RQ;
    Liste_Anhang_voll = c.Anhang;
    DruckDlgAuswahl d;
    EXPECT_EQ(E(&d, 1005)->isEnabled(), c.e1005) << c.Modus << c.Varnok << c.Ergebnisse;
    EXPECT_EQ(E(&d, 1006)->isEnabled(), c.e1006) << c.RQ;
    EXPECT_EQ(E(&d, 1007)->isEnabled(), c.e1007) << c.Anhang;
    EXPECT_TRUE(E(&d, 1004)->isEnabled());
  }
}

TEST_F(Rechendialog, PrintSelectionBitsAndPageLabel) {
  // Results and a filled appendix enable 1005 and 1007, so all four boxes can be used.
  Ergebnisse_vorhanden = 2;
  Liste_Anhang_voll = 1;
  Seiten_Nr = 3;
  Seiten_Praefix = "Page:";
  // The boxes give 1, 2, 4 and 8, and 16 joins as soon as one is ticked: e and a make 2 + 8 + 16 =
  // 26, all four 31, none 0.
  const struct {
    bool z, e, l, a;
    int Bits;
  } Faelle[] = {
      {false, false, false, false, 0},
      {true, false, false, false, 1 | 16},
      {false, true, false, true, 2 | 8 | 16},
      {true, true, true, true, 31},
  };
  for (const auto &c : Faelle) {
    DruckDlgAuswahl d;
    EXPECT_EQ(d.windowTitle(), "  Drucken");
    EXPECT_EQ(E<QLineEdit>(&d, 1003)->text(), QString::number(Seiten_Nr));
    d.open();
    E<QCheckBox>(&d, 1004)->setChecked(c.z);
    E<QCheckBox>(&d, 1005)->setChecked(c.e);
    E<QCheckBox>(&d, 1006)->setChecked(c.l);
    E<QCheckBox>(&d, 1007)->setChecked(c.a);
    // Set after construction, so only accept() can replace the 99, even where the result is 0.
    Druck_Auswahl = 99;
    d.accept();
    EXPECT_EQ(Druck_Auswahl, c.Bits);
  }
  DruckDlgAuswahl d;
  d.open();
  // One above the upper limit; the 0 typed later is the lower limit and is taken.
  E<QLineEdit>(&d, 1003)->setText("100000");
  d.accept();
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(Meldung_enthaelt("Geben Sie eine ganze Zahl zwischen 0 und 99999 ein."));
  EXPECT_EQ(d.focusWidget(), E(&d, 1003));
  E<QLineEdit>(&d, 1003)->setText("0");
  E<QLineEdit>(&d, 1013)->setText("Blatt");
  d.accept();
  EXPECT_EQ(Seiten_Nr, 0);
  EXPECT_EQ(Seiten_Praefix, "Blatt");

  // Cancel ends at 0 and not at the old 5, so nothing stays selected for printing; the 7 typed as
  // page number is dropped.
  Druck_Auswahl = 5;
  DruckDlgAuswahl c;
  c.open();
  E<QLineEdit>(&c, 1003)->setText("7");
  E<QPushButton>(&c, 2)->click();
  EXPECT_EQ(Druck_Auswahl, 0);
  EXPECT_EQ(Seiten_Nr, 0);
}

}  // namespace
