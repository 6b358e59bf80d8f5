// Start-up task chooser: each choice sets the structure type, the open request and the language.
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <fstream>

#include "Fenstertest.h"
#include "shell/MainFrm.h"
#include "shell/cOrvo.h"

namespace {
// These tests drive the chooser through its buttons, found by their numeric object names, and then
// read the global variables it sets. Those globals outlive a dialog, so a test that runs several
// choices has to reset them itself or rely on what the previous dialog left.
class Stabwerk : public Fenstertest {};
}  // namespace

TEST_F(Stabwerk, EachChoiceSetsGlobalsAndTitle) {
  // Escape must end like button "2", the grillage, whereas "1000" gives the plane frame. "1127"
  // sets the same type flag as "1" and differs in Startwahl alone; "1132" sets no type, so the
  // title ends after the version.
  const struct {
    const char *Knopf;  // nullptr: Escape / close box
    int Wahl, orvo, fawe, rahm, rost, Speicher;
    const char *Titel;
  } Faelle[] = {
      {"1", 0, 1, 0, 0, 0, 0, "Tramino 9.6.3 - 2D Stabwerk"},
      {"1000", 0, 1, 0, 0, 0, 0, "Tramino 9.6.3 - 2D Stabwerk"},  // "Cancel" is the plane frame
      {"2", 0, 0, 0, 0, 1, 0, "Tramino 9.6.3 - 2D Trägerrost"},
      {nullptr, 0, 0, 0, 0, 1, 0, "Tramino 9.6.3 - 2D Trägerrost"},
      {"1075", 1, 0, 1, 0, 0, 0, "Tramino 9.6.3 - 3D Fachwerk"},
      {"1090", 2, 0, 0, 1, 0, 0, "Tramino 9.6.3 - 3D Stabwerk"},
      {"1127", 3, 1, 0, 0, 0, 0, "Tramino 9.6.3 - 2D Stabwerk"},
      {"1132", 5, 0, 0, 0, 0, 2, "Tramino 9.6.3 "},
  };
  // One frame serves all cases, so a title left over from the previous case would show up as a
  // mismatch.
  CMainFrame f;
  for (const auto &c : Faelle) {
    Zuruecksetzen();
    isRAHM = 1;  // a previous type must not survive
    Leerseite = Aussteifung_Modus = 1;
    CStabwerk d(&f);
    // Checked before open(): constructing the dialog is already enough to clear both flags.
    EXPECT_EQ(Leerseite + Aussteifung_Modus, 0);
    // open() returns at once, where exec() would block before the click below could be made.
    d.open();
    if (c.Knopf)
      d.findChild<QPushButton *>(c.Knopf)->click();
    else
      d.reject();
    const std::string was = c.Knopf ? c.Knopf : "Escape";
    EXPECT_EQ(d.m_erledigt, 1) << was;
    EXPECT_EQ(Startwahl, c.Wahl) << was;
    EXPECT_EQ(isORVO, c.orvo) << was;
    EXPECT_EQ(isFAWE, c.fawe) << was;
    EXPECT_EQ(isRAHM, c.rahm) << was;
    EXPECT_EQ(isROST, c.rost) << was;
    EXPECT_EQ(iSpeicherStatus, c.Speicher) << was;
    EXPECT_EQ(iStartAufgabe, 0) << was;
    EXPECT_EQ(f.windowTitle().toStdString(), c.Titel) << was;
  }
}

TEST_F(Stabwerk, EnglishFromCheckBoxExceptForTheGrillage) {
  CStabwerk a;
  EXPECT_FALSE(a.findChild<QCheckBox *>("1004")->isChecked());
  a.open();
  a.findChild<QCheckBox *>("1004")->setChecked(true);
  a.findChild<QPushButton *>("1090")->click();
  EXPECT_EQ(englisch, 1);

  CStabwerk b;  // opens with the language in force
  EXPECT_TRUE(b.findChild<QCheckBox *>("1004")->isChecked());
  b.open();
  // Unchecking the box would switch back to German with another choice; the grillage ignores it,
  // so englisch keeps the 1 set by the first dialog.
  b.findChild<QCheckBox *>("1004")->setChecked(false);
  b.findChild<QPushButton *>("2")->click();  // the grillage keeps the language
  EXPECT_EQ(englisch, 1);
  EXPECT_EQ(isROST, 1);
}

TEST_F(Stabwerk, LastInputOnlyWithRecentList) {
  namespace fs = std::filesystem;
  const fs::path o = fs::path(::testing::TempDir()) / "stabwerk_zuletzt";
  fs::create_directories(o);
  LetztesBsp_Ordner_setzen(o);
  // The folder may survive an aborted run, so a leftover list is removed before the first dialog
  // looks for it.
  fs::remove(LetztesBsp_Datei());
  {
    CStabwerk d;
    EXPECT_FALSE(d.findChild<QPushButton *>("1131")->isEnabled());
    EXPECT_TRUE(d.findChild<QPushButton *>("1132")->isEnabled());
    EXPECT_TRUE(d.findChild<QPushButton *>("1141")->isEnabled());
    EXPECT_TRUE(d.findChild<QPushButton *>("1142")->isEnabled());
  }
  // The test does not create this input file; the entry in the list is what has to enable the
  // button in the next dialog built.
  LetztesBsp_eintragen(0, "/daten/rahmen.txt");
  CStabwerk d;
  ASSERT_TRUE(d.findChild<QPushButton *>("1131")->isEnabled());
  d.open();
  d.findChild<QPushButton *>("1131")->click();
  EXPECT_EQ(iSpeicherStatus, 1);
  // Opening the last input leaves the structure type unset, as none of the four flags may be 1.
  EXPECT_EQ(isORVO + isFAWE + isRAHM + isROST, 0);
  fs::remove_all(o);
}

TEST_F(Stabwerk, DisclaimerLinesEndInCrLf) {
  CStabwerk d;
  EXPECT_EQ(d.windowTitle().toStdString(), "       Aufgabe wählen");
  EXPECT_TRUE(d.m_Haftung.startsWith("HAFTUNGSAUSSCHLUSS - DISCLAIMER OF WARRANTY\r\nDie Entwicklung"));
  EXPECT_TRUE(d.m_Haftung.endsWith("the full burden of the damage caused.\r\n"));
  // The text also ends in a line break, so 15 breaks mean 15 lines.
  EXPECT_EQ(d.m_Haftung.count("\r\n"), 15);
  // Only the heading is compared, because toPlainText() returns plain \n line ends; the CR LF
  // pairs can be checked in m_Haftung alone.
  EXPECT_TRUE(d.findChild<QPlainTextEdit *>("1003")->toPlainText().startsWith("HAFTUNGSAUSSCHLUSS"));
}
