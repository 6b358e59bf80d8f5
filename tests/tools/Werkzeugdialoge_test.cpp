// The dialogs of the auxiliary tools under the offscreen platform: fields in, button
// pressed, globals and shown texts checked.
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>

#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Blocklisten.h"
#include "model/Strukturtyp.h"
#include "results/Protokollwahl.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Fenstertest.h"
#include "shell/Werkzeugbefehle.h"
#include "tools/ui/BidrillStDlg.h"
#include "tools/ui/DurchlaufDlg.h"
#include "tools/ui/EigenDlg.h"
#include "tools/ui/EinfeldDlg.h"
#include "tools/ui/Gleichungsdlg.h"
#include "tools/ui/SeilDlg.h"
#include "tools/ui/jxRechner.h"

namespace fs = std::filesystem;

namespace {

class Werkzeugdialoge : public Fenstertest {
 protected:
  template <class T = QLineEdit>
  static T *F(QWidget *d, int id) {
    return Steuerelement<T>(d, id);
  }
};

// ---- calculator ------------------------------------------------------------------------

TEST_F(Werkzeugdialoge, CalculatorHistoryLayout) {
  Rechner_Zustand z;
  int gemeldet = 0;
  CjxRechner r(z, {}, [&](int w) { gemeldet = w; });
  F(&r, 1003)->setText("  2*3  ");
  F<QPushButton>(&r, 1000)->click();
  auto *v = F<QListWidget>(&r, 1001);
  ASSERT_EQ(v->count(), 1);
  // The input, 31 blanks to column 34, " = ", one blank for a positive value, 6.
  EXPECT_EQ(S(v->item(0)->text()), "2*3" + std::string(31, ' ') + " =  6");
  EXPECT_TRUE(F(&r, 1003)->text().isEmpty());
  // Longer than 34 characters: " = " follows directly; a negative value has no blank.
  const std::string lang = "1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1-20";
  F(&r, 1003)->setText(Q(lang));
  F<QPushButton>(&r, 1000)->click();
  EXPECT_EQ(S(v->item(1)->text()), lang + " = -4");
  // A single click puts the expression back without the result.
  v->setCurrentRow(0);
  r.Zeile_einfuegen();
  EXPECT_EQ(S(F(&r, 1003)->text()), "2*3");
  // A definition appears in the function list.
  F(&r, 1003)->setText("f(x)=4*h*(x/L+(x/L)^2)");
  F<QPushButton>(&r, 1000)->click();
  EXPECT_FALSE(F<QListWidget>(&r, 1008)->findItems("f(x)", Qt::MatchStartsWith).isEmpty());
  // An error: the input and its error line.
  F(&r, 1003)->setText("3*/2");
  F<QPushButton>(&r, 1000)->click();
  EXPECT_TRUE(v->item(v->count() - 1)->text().contains("Fehler"));
  EXPECT_EQ(S(v->item(v->count() - 2)->text()), "3*/2");
  // A double click deletes the line from the history.
  const int n = int(z.Verlauf.size());
  v->setCurrentRow(0);
  r.Zeile_loeschen();
  EXPECT_EQ(int(z.Verlauf.size()), n - 1);
  // Escape (cancel) reports to the owner instead of closing.
  r.reject();
  EXPECT_EQ(gemeldet, 2);
}

TEST_F(Werkzeugdialoge, CalculatorKeepsAngleUnitAndStartFile) {
  const fs::path Start = Ordner / "jxRechner_Start.txt";
  { std::ofstream(Start) << "// Start\nhoehe=2.5\n\nbreite=4 // m\n"; }
  Rechner_Zustand z;
  {
    CjxRechner r(z, Start, {});
    auto *v = F<QListWidget>(&r, 1001);
    ASSERT_EQ(v->count(), 2);
    EXPECT_EQ(S(v->item(0)->text()), "hoehe=2.5");
    EXPECT_FALSE(F<QListWidget>(&r, 1089)->findItems("hoehe", Qt::MatchContains).isEmpty());
    F<QRadioButton>(&r, 1022)->click();
    F(&r, 1003)->setText("sin(pi/2)");
    F<QPushButton>(&r, 1000)->click();
    EXPECT_TRUE(v->item(0)->text().endsWith("=  1"));  // radians; the start lines are gone
    EXPECT_EQ(v->count(), 1);
  }
  CjxRechner r(z, {}, {});
  EXPECT_TRUE(F<QRadioButton>(&r, 1022)->isChecked());
}

// ---- equation, cable, matrix and buckling dialogs ------------------------------------------

TEST_F(Werkzeugdialoge, EquationDialog) {
  CDlg_NRM d;
  F(&d, 1003)->setText("x*x-2");
  F(&d, 1014)->setText("0");
  F(&d, 1014)->textEdited("0");  // typing a bound chooses the root search
  F(&d, 1015)->setText("2");
  EXPECT_EQ(d.Gleichungsart, 1);
  EXPECT_TRUE(F<QRadioButton>(&d, 1022)->isChecked());
  F<QPushButton>(&d, 1010)->click();
  EXPECT_EQ(S(F(&d, 1013)->text()), "x = 1.414214");
  F<QRadioButton>(&d, 1030)->click();
  F(&d, 1003)->setText("1, -6, 11, -6");
  F<QPushButton>(&d, 1010)->click();
  EXPECT_TRUE(F(&d, 1013)->text().startsWith("x1= 3.0000"));
}

TEST_F(Werkzeugdialoge, CableDialog) {
  CSeil d;
  EXPECT_TRUE(F<QPlainTextEdit>(&d, 1003)->toPlainText().contains("S    = 104.8"));
  F(&d, 1191)->setText("0");
  F(&d, 1191)->textEdited("0");
  F<QPushButton>(&d, 1196)->click();
  EXPECT_DOUBLE_EQ(d.m.al, 0);
  EXPECT_FALSE(F<QPlainTextEdit>(&d, 1003)->toPlainText().contains("u    ="));
}

TEST_F(Werkzeugdialoge, MatrixDialog) {
  const fs::path p = Ordner / "m.txt";
  { std::ofstream(p) << "4 1\n1 3\n#R 1 2\n"; }
  Matrixwerkzeug_Zustand() = {};
  Matrixwerkzeug_Zustand().Aufgabe = 2;
  {
    CDlg_Eigen d;
    d.Datei_fragen = [&](bool, const std::string &Name) {
      EXPECT_EQ(Name, "Eigen_Matrix.txt");  // the default name is proposed
      return p.string();
    };
    F<QPushButton>(&d, 1000)->click();
    EXPECT_EQ(S(F<QPlainTextEdit>(&d, 1003)->toPlainText()), "4 1\n1 3\n");
    EXPECT_EQ(S(F<QPlainTextEdit>(&d, 1013)->toPlainText()), "1\n2\n");
    EXPECT_EQ(S(F<QPlainTextEdit>(&d, 1014)->toPlainText()), "1:\n2:\n");
    F<QPushButton>(&d, 1005)->click();
    EXPECT_EQ(S(F<QPlainTextEdit>(&d, 1015)->toPlainText()), "  0.091\n  0.636\n");
  }
  Matrixwerkzeug_Zustand().Aufgabe = 1;
  CDlg_Eigen d;
  F<QPlainTextEdit>(&d, 1003)->setPlainText("");
  F<QPushButton>(&d, 1005)->click();  // the built-in example
  EXPECT_TRUE(d.Ergebnis_angezeigt);
  EXPECT_TRUE(F<QPlainTextEdit>(&d, 1003)->toPlainText().contains("-------"));
  F<QPushButton>(&d, 1005)->click();  // clears
  EXPECT_EQ(S(F<QPlainTextEdit>(&d, 1003)->toPlainText()), " ");
  // A matrix typed over the results is computed at once: eigenvalues 1 and 3.
  F<QPushButton>(&d, 1005)->click();
  ASSERT_TRUE(d.Ergebnis_angezeigt);
  F<QPlainTextEdit>(&d, 1003)->setPlainText("2 1\n1 2\n");
  F<QPushButton>(&d, 1005)->click();
  EXPECT_TRUE(d.Ergebnis_angezeigt);
  const std::string Ergebnis = S(F<QPlainTextEdit>(&d, 1003)->toPlainText());
  const std::string Werte = Ergebnis.substr(0, Ergebnis.find('\n'));
  EXPECT_NE(Werte.find("1.0000"), std::string::npos) << Ergebnis;
  EXPECT_NE(Werte.find("3.0000"), std::string::npos) << Ergebnis;
  F<QPlainTextEdit>(&d, 1003)->setPlainText("1 2\n3 1\n");
  F<QPushButton>(&d, 1005)->click();
  EXPECT_FALSE(d.Ergebnis_angezeigt);
  EXPECT_TRUE(F<QPlainTextEdit>(&d, 1003)->toPlainText().contains("nicht symmetrisch"));
}

TEST_F(Werkzeugdialoge, BucklingDialog) {
  BidrillSt d;
  d.Werte_zeigen();
  EXPECT_EQ(S(F(&d, 1003)->text()), "IPE-450");
  F(&d, 1015)->setText("300");
  F(&d, 1016)->setText("200");
  F(&d, 1017)->setText("B");
  d.open();
  d.accept();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_NEAR(d.Ausnutzungsfaktor, 0.87, 1e-12);  // 0.861 by hand, rounded up
  // The next showing keeps the values and shows the result.
  d.Werte_zeigen();
  EXPECT_EQ(S(F(&d, 1020)->text()), "0.87");
  EXPECT_EQ(S(F(&d, 1015)->text()), "300");
  // sk = 0 and a two-letter curve are refused; the dialog stays open.
  F(&d, 1014)->setText("0");
  d.open();
  d.accept();
  EXPECT_TRUE(d.isVisible());
  EXPECT_TRUE(Meldung_enthaelt("größer als 0"));
  F(&d, 1014)->setText("4.85");
  F(&d, 1017)->setText("bc");
  d.accept();
  EXPECT_TRUE(d.isVisible());
  d.reject();
}

// ---- generators ------------------------------------------------------------------------------

TEST_F(Werkzeugdialoge, SingleSpanDialog) {
  {
    CEinfeld d;
    EXPECT_EQ(S(F(&d, 1003)->text()), "12.3");
    EXPECT_FALSE(F(&d, 1016)->isEnabled());
    EXPECT_FALSE(F(&d, 1017)->isEnabled());
    d.open();
    d.accept();  // steel without a profile: refused
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Meldung_enthaelt("Querschnitt"));
    F(&d, 1003)->setText("6");
    F(&d, 1014)->setText("IPE-300");
    F(&d, 1019)->setText("10");
    F(&d, 1013)->setText("-1");
    d.accept();  // a negative cantilever: range message
    EXPECT_TRUE(d.isVisible());
    F(&d, 1013)->setText("0");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(ListeKNOT.at(1), "2      6.00      0.00  -1");
  EXPECT_EQ(ListeLAFA.at(1), "GV  10  1   ");
  EXPECT_EQ(ListeQULI.back(), "IPE-300");
  // The next opening starts from the state file.
  CEinfeld d;
  EXPECT_EQ(S(F(&d, 1003)->text()), "6");
  EXPECT_EQ(S(F(&d, 1014)->text()), "IPE-300");
}

TEST_F(Werkzeugdialoge, ContinuousBeamDialog) {
  {
    Durchlauftraeger d;
    EXPECT_EQ(F<QSpinBox>(&d, 1003)->value(), 3);
    EXPECT_TRUE(F(&d, 1015)->isVisibleTo(&d));
    EXPECT_FALSE(F(&d, 1016)->isVisibleTo(&d));  // span 4 of 3
    EXPECT_FALSE(F(&d, 1152)->isVisibleTo(&d));
    d.open();
    d.accept();  // no material group
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(Meldung_enthaelt("Materialgruppe"));
    F<QRadioButton>(&d, 1076)->click();
    EXPECT_EQ(S(F<QComboBox>(&d, 1080)->currentText()), "C-20");
    F<QSpinBox>(&d, 1003)->setValue(2);
    EXPECT_FALSE(F(&d, 1015)->isVisibleTo(&d));
    F(&d, 1013)->setText("5");
    F(&d, 1014)->setText("5");
    F(&d, 1042)->setText("10");
    F(&d, 1043)->setText("10");
    F(&d, 1065)->setText("0.8");  // below 0.85: range message
    d.accept();
    EXPECT_TRUE(d.isVisible());
    F(&d, 1065)->setText("0.9");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
  EXPECT_EQ(ListeKNOT.at(1), "2..3  5  5  -1 L");
  EXPECT_EQ(ListeSTAM.at(0), "C-20");
  EXPECT_EQ(bUmlagerung, 1);
  EXPECT_EQ(isORVO, 1);
  Durchlauftraeger d;
  EXPECT_EQ(F<QSpinBox>(&d, 1003)->value(), 2);
  EXPECT_TRUE(F<QRadioButton>(&d, 1076)->isChecked());
}

}  // namespace

namespace {

// The open calculator window, or null.
QDialog *offener_Rechner() {
  for (QWidget *t : QApplication::topLevelWidgets())
    if (t->objectName() == "183" && t->isVisible()) return qobject_cast<QDialog *>(t);
  return nullptr;
}

// The Extras commands have their actions, and the view's builder makes the calculator
// window, whose history outlives it.
TEST_F(Werkzeugdialoge, CommandsAndCalculatorWindow) {
  for (int id : {Bef_Bi_drill_St, Bef_Seil, Bef_Eigenwerte, Bef_lineares_System, Bef_Gleichungen}) {
    const Befehlseintrag *e = Befehl_suchen(id);
    ASSERT_NE(e, nullptr) << id;
    EXPECT_TRUE(bool(e->Aktion)) << id;
  }
  Rechner_einrichten();
  ASSERT_TRUE(bool(Ansicht_Dienste().Fenster_bauen));
  EXPECT_EQ(Ansicht_Dienste().Fenster_bauen(Werkzeugart::Liste), nullptr);
  std::unique_ptr<Werkzeugfenster> w = Ansicht_Dienste().Fenster_bauen(Werkzeugart::Rechner);
  ASSERT_NE(w, nullptr);
  QWidget Ansicht;
  ASSERT_EQ(w->Fenster_anlegen(&Ansicht), 1);
  EXPECT_TRUE(w->hat_Fenster());
  QDialog *r = offener_Rechner();
  ASSERT_NE(r, nullptr);
  Steuerelement<QLineEdit>(r, 1003)->setText("1+1");
  Steuerelement<QPushButton>(r, 1000)->click();
  w->Fenster_zerstoeren();
  EXPECT_FALSE(w->hat_Fenster());
  ASSERT_EQ(w->Fenster_anlegen(&Ansicht), 1);
  r = offener_Rechner();
  ASSERT_NE(r, nullptr);
  Steuerelement<QLineEdit>(r, 1003)->setText("2+2");
  Steuerelement<QPushButton>(r, 1000)->click();
  EXPECT_EQ(Steuerelement<QListWidget>(r, 1001)->count(), 2);  // the first line came back
  w.reset();
}

}  // namespace
