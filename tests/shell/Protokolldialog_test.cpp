// The protocol dialog's window over its rules, and its command.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <fstream>
#include <iterator>

#include "Befehlstest.h"
#include "results/Protokollwahl.h"
#include "results/ui/Protokoll.h"
#include "shell/Befehlsnummern.h"

namespace {

namespace fs = std::filesystem;

QCheckBox *Box(QWidget *d, int id) { return Steuerelement<QCheckBox>(d, id); }
QLineEdit *Edit(QWidget *d, int id) { return Steuerelement<QLineEdit>(d, id); }

std::string lesen(const fs::path &p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class Protokolldialog : public Befehlstest {
 protected:
  void SetUp() override {
    Befehlstest::SetUp();
    Protokoll_zuruecksetzen();
  }
  void TearDown() override {
    Protokoll_zuruecksetzen();
    Befehlstest::TearDown();
  }
  // Two spans of L = 4 m, concrete B 25, 30/50, under q = 10 kN/m on both; the middle
  // support's moment -qL²/8 = -20 kNm may be redistributed by δ = 0.85 (DRUS line).
  fs::path Zweifeldtraeger() {
    const fs::path p = Ordner / "zweifeld.txt";
    std::ofstream(p)
        << "ORVO\nZweifeldtraeger\n  \nKNOT\n1  0.  0.\n2  4.  0.\n3  8.  0.\n  \nSTAB\n1  1 2\n"
           "2  2 3\n  \nAUFL\nHV  1\nV   2 3\n  \nSTAM\nB-25\n  \nQULI\n[cm]\nRQ1  RQ  30 50 5 5\n"
           "STAQ\nRQ1\n  \nDRUS\nLAG 0 0 0.85 2\n  \nLAFA  q\nGV  10.0  1..2\n"
           "PARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
    Eingabedatei_Name = p.string();
    EXPECT_NE(Eingabedatei_lesen(), 0);
    Eingabe_geladen = 1;
    return Ordner / "zweifeld_erg.txt";
  }
};

}  // namespace

TEST_F(Protokolldialog, OpensOnTheGlobalsAndMatchesAClickAtOnce) {
  Protokoll_SchnittLaFa = 1;
  Protokoll_BemLaFa = 1;
  AuswahlText1 = "1 2";
  iAusgabeTHII = 2;
  Dlt_Ausgabe = 3;
  Dlt_Grenzwert = 5;
  Protokoll_Eingabe = 31 - 2;  // no materials
  Protokoll d;
  EXPECT_TRUE(Box(&d, 1009)->isChecked());
  EXPECT_TRUE(Box(&d, 1017)->isChecked());
  EXPECT_TRUE(Box(&d, 1004)->isChecked());
  EXPECT_FALSE(Box(&d, 1005)->isChecked());
  EXPECT_EQ(Edit(&d, 1003)->text(), "1 2");
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1047)->isChecked());
  EXPECT_TRUE(Box(&d, 1024)->isChecked());
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1120)->isChecked());
  EXPECT_EQ(Edit(&d, 1040)->text(), "5");
  EXPECT_TRUE(Edit(&d, 1040)->isEnabled());

  // Switching the forces of the load cases off clears their design and their selection.
  Box(&d, 1009)->click();
  EXPECT_FALSE(Box(&d, 1017)->isChecked());
  EXPECT_FALSE(Edit(&d, 1003)->isEnabled());
  EXPECT_TRUE(Edit(&d, 1003)->text().isEmpty());
  Box(&d, 1009)->click();
  EXPECT_EQ(Edit(&d, 1003)->text(), "alle");
  // The continuous-beam box frees its fields.
  Box(&d, 1024)->click();
  EXPECT_FALSE(Edit(&d, 1040)->isEnabled());
  EXPECT_FALSE(Box(&d, 1039)->isEnabled());
}

TEST_F(Protokolldialog, RefusedTextKeepsTheDialogOpenWithTheFocusOnIt) {
  const struct {
    int Feld;
    std::string Text;
  } Faelle[] = {{1003, std::string(140, '1')}, {1137, "5..1..2"}, {1040, "-1"}};
  for (const auto &c : Faelle) {
    dienste().Meldungen.clear();
    Protokoll d;
    d.show();
    QApplication::setActiveWindow(&d);
    if (c.Feld == 1137) Box(&d, 1022)->setEnabled(true);
    Edit(&d, c.Feld)->setEnabled(true);
    Edit(&d, c.Feld)->setText(QString::fromStdString(c.Text));
    d.accept();
    EXPECT_TRUE(d.isVisible()) << c.Feld;
    EXPECT_EQ(dienste().Meldungen.size(), 1u) << c.Feld;
    EXPECT_EQ(QApplication::focusWidget(), Edit(&d, c.Feld)) << c.Feld;
    EXPECT_EQ(Protokoll_bestaetigt, 0);
    EXPECT_EQ(AuswahlText1, "alle");
    d.reject();
  }
}

TEST_F(Protokolldialog, OkRewritesTheListWithTheContinuousBeamSectionAndCancelLeavesItAlone) {
  CMainFrame f;
  Anforderungen_bearbeiten();  // the program's first pass, before any input
  const fs::path Erg = Zweifeldtraeger();
  EXPECT_EQ(Befehl(f, Bef_ThI, {OK}), std::vector<std::string>{"159"});
  ASSERT_NE(Ergebnisse_vorhanden, 0);
  const std::string vorher = lesen(Erg);
  ASSERT_EQ(vorher.find("mit ev. Umlag."), std::string::npos);

  // Cancel: neither the settings nor the list change.
  const auto Abbrechen_nach_Klick = [](QDialog &d) {
    Box(&d, 1024)->click();
    Abbrechen(d);
  };
  EXPECT_EQ(Befehl(f, Bef_Dialog_Protokoll, {Abbrechen_nach_Klick}), std::vector<std::string>{"205"});
  EXPECT_EQ(Dlt_Ausgabe, 0);
  EXPECT_EQ(Protokoll_bestaetigt, 0);
  EXPECT_EQ(lesen(Erg), vorher);

  // OK with the member forces of the load cases, the continuous-beam list, its design and
  // the redistribution.
  const auto Durchlauftraeger = [](QDialog &d) {
    if (!Box(&d, 1009)->isChecked()) Box(&d, 1009)->click();
    Box(&d, 1024)->click();
    Box(&d, 1052)->click();
    Box(&d, 1039)->click();
    OK(d);
  };
  EXPECT_EQ(Befehl(f, Bef_Dialog_Protokoll, {Durchlauftraeger}), std::vector<std::string>{"205"});
  EXPECT_EQ(Dlt_Ausgabe, 10);
  EXPECT_EQ(bUmlagerung, 1);
  EXPECT_EQ(Protokoll_bestaetigt, 1);
  const std::string nachher = lesen(Erg);
  EXPECT_NE(nachher.find("Stab  1 L= 4.000, B-25"), std::string::npos);
  // Over the middle support: -20.0 before, 0.85 x -20 = -17.0 after the redistribution.
  EXPECT_NE(nachher.find("\n 4.000   -20.0           -17.0 "), std::string::npos) << nachher;
  for (const auto &m : dienste().Meldungen) ADD_FAILURE() << m.Titel << ": " << m.Text;
}
