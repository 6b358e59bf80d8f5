// The reinforced-concrete section tool's dialog: first start, state file, masks, the
// moment stepping, saving, and its window opened and closed through the view.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "Fenstertest.h"
#include "design/MKappa.h"
#include "design/RQ_Werkzeug.h"
#include "design/ui/Mkapp.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "shell/Befehle.h"
#include "shell/Befehlsnummern.h"
#include "shell/Stahlbetonfenster.h"

namespace {

class Stahlbetondialog : public Fenstertest {
 protected:
  static QString Text(const QWidget &d, int id) { return Steuerelement<QLineEdit>(&d, id)->text(); }
  static void Setzen(QWidget &d, int id, const QString &t) { Steuerelement<QLineEdit>(&d, id)->setText(t); }
  static QComboBox *Combo(const QWidget &d, int id) { return Steuerelement<QComboBox>(&d, id); }
  static void Klicken(const QWidget &d, int id) {
    QTest::mouseClick(Steuerelement<QAbstractButton>(&d, id), Qt::LeftButton);
  }
  static void Waehlen(QComboBox *c, int i) {
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
  static QString Format_mm(double eps) { return QString::asprintf("%-6.3lf", eps * 1000).trimmed(); }
  // The values of a first start.
  static void Erststart_pruefen(const CMkapp &d) {
    EXPECT_EQ(Text(d, 1003), "30");
    EXPECT_EQ(Text(d, 1013), "40");
    EXPECT_EQ(Text(d, 1014), "4");
    EXPECT_EQ(Text(d, 1015), "4");
    EXPECT_EQ(Text(d, 1016), "10.5");
    EXPECT_EQ(Text(d, 1017), "10.5");
    EXPECT_EQ(Text(d, 1018), "-210");
    EXPECT_EQ(Text(d, 1038), "0");
    EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1022)->isChecked());
    EXPECT_EQ(Combo(d, 1080)->currentText(), "C 20");
    EXPECT_EQ(Combo(d, 1091)->currentText(), "BSt 500");
    EXPECT_EQ(Text(d, 1152), "1.50");
    EXPECT_EQ(Text(d, 1153), "1.15");
  }
};

TEST_F(Stahlbetondialog, FirstStartWithoutOrWithEmptiedStateFile) {
  {
    CMkapp d;
    Erststart_pruefen(d);
  }
  // "Liste Anhang löschen" empties the state file: the first-start values again.
  std::ofstream(RQ_Zustandsdatei()).close();
  CMkapp d;
  Erststart_pruefen(d);
}

TEST_F(Stahlbetondialog, RechnenBeendenAndReopeningRestoreEverything) {
  {
    CMkapp d;
    Setzen(d, 1028, "Pos. 7");
    Waehlen(Combo(d, 1080), 4);  // C 30
    Waehlen(Combo(d, 1170), 1);  // column
    Klicken(d, 1026);            // sway column
    Setzen(d, 1003, "35");
    Setzen(d, 1013, "45");
    Setzen(d, 1031, "5.5");
    Setzen(d, 1018, "-900");
    Setzen(d, 1038, "40");
    Klicken(d, 1);
    EXPECT_EQ(d.Rechnung_ok, 1);
    EXPECT_EQ(RQ_Modus, 7);
    Klicken(d, 2);
    EXPECT_EQ(RQ_Modus, 0);
  }
  CMkapp d;
  EXPECT_EQ(Text(d, 1028), "Pos. 7");
  EXPECT_EQ(Combo(d, 1080)->currentText(), "C 30");
  EXPECT_EQ(Combo(d, 1170)->currentIndex(), 1);
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1026)->isChecked());
  EXPECT_EQ(Text(d, 1003), "35");
  EXPECT_EQ(Text(d, 1013), "45");
  EXPECT_EQ(Text(d, 1031), "5.5");
  EXPECT_EQ(Text(d, 1018), "-900");
  EXPECT_EQ(Text(d, 1038), "40");
}

TEST_F(Stahlbetondialog, PlateResetsTheSubChoiceAndHidesObliqueBending) {
  CMkapp d;
  d.show();
  Klicken(d, 1029);  // oblique bending
  ASSERT_EQ(d.Werte.Teilaufgabe, 3);
  Waehlen(Combo(d, 1184), 1);  // plate
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1120)->isChecked());
  EXPECT_FALSE(Steuerelement<QRadioButton>(&d, 1029)->isVisible());
  EXPECT_EQ(d.windowTitle(), "Stb.-Rechteck-Querschnitt (Platte)");
}

// Per task and code: the controls the task uses are shown and free, the others hidden;
// the curvature line has no old-code form, so "DIN 1045 alt" is switched off there.
TEST_F(Stahlbetondialog, ControlsShownPerTaskAndCode) {
  struct Fall {
    int Aufgabe, Norm;
    std::vector<int> sichtbar, versteckt;
    bool alt_frei;
    int Norm_danach;
  };
  const Fall Faelle[] = {
      {0, 1, {1187, 1034}, {1031, 1167, 1168, 1019}, true, 1},
      {0, 0, {1187}, {1031, 1034, 1167, 1168}, true, 0},
      {1, 1, {1031, 1025, 1000}, {1187, 1167, 1168}, true, 1},
      {1, 0, {1031, 1025, 1000}, {1187, 1167, 1168, 1034}, true, 0},
      {2, 1, {1034}, {1031, 1019, 1025, 1167, 1168}, true, 1},
      {2, 0, {}, {1031, 1019, 1025, 1167, 1168, 1034}, true, 0},
      {3, 1, {1168, 1169, 1120, 1026}, {1031, 1167}, true, 1},
      {3, 0, {1120, 1026}, {1031, 1167, 1168}, true, 0},
      {4, 1, {1166, 1167, 1168, 1169, 1019, 1147, 1025, 1165}, {1031, 1187, 1120}, false, 1},
      {4, 0, {1166, 1167, 1168, 1169, 1019, 1147, 1025, 1165}, {1031, 1187, 1120}, false, 1},
  };
  for (const Fall &f : Faelle) {
    SCOPED_TRACE(::testing::Message() << "Aufgabe " << f.Aufgabe << ", Norm " << f.Norm);
    CMkapp d;
    d.show();
    Klicken(d, f.Norm == 1 ? 1022 : 1021);
    Waehlen(Combo(d, 1170), f.Aufgabe);
    for (int id : f.sichtbar) EXPECT_TRUE(d.findChild<QWidget *>(QString::number(id))->isVisible()) << id;
    for (int id : f.versteckt) EXPECT_FALSE(d.findChild<QWidget *>(QString::number(id))->isVisible()) << id;
    EXPECT_EQ(Steuerelement<QRadioButton>(&d, 1021)->isEnabled(), f.alt_frei);
    EXPECT_EQ(d.Werte.Normwahl, f.Norm_danach);
    // The concrete box names the class the run uses.
    EXPECT_EQ(Combo(d, 1080)->currentText().at(0), f.Norm_danach == 1 ? 'C' : 'B');
    if (f.Aufgabe == 4) {
      EXPECT_TRUE(d.findChild<QLabel *>("1147")->text().contains("Schwinden negativ"));
      EXPECT_EQ(d.findChild<QLabel *>("1165")->text(), "   phi_k:");
    }
  }
}

TEST_F(Stahlbetondialog, CurvatureTaskRequestsThePageAndZoomOpensTheViewer) {
  CMkapp d;
  d.show();
  auto *m = qobject_cast<QStandardItemModel *>(Combo(d, 1170)->model());
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->item(4)->isEnabled());
  Waehlen(Combo(d, 1170), 4);

  // "Zoom" opens the viewer on the tool's record, modally.
  auto *z = Steuerelement<QPushButton>(&d, 1007);
  EXPECT_TRUE(z->isEnabled());
  QString Titel;
  QTimer::singleShot(0, [&Titel] {
    if (QWidget *w = QApplication::activeModalWidget()) {
      Titel = w->windowTitle();
      QTest::keyClick(w, Qt::Key_Escape);
    }
  });
  Klicken(d, 1007);
  EXPECT_EQ(Titel, "Dehnungsebene");

  // "Rechnen" of the curvature task switches the sheet to the page, asks for it once and
  // closes the tool; the page stays.
  bool beendet = false;
  d.beendet = [&beendet] { beendet = true; };
  Klicken(d, 1);
  EXPECT_EQ(RQ_Modus, 1);
  EXPECT_TRUE(beendet);
  EXPECT_FALSE(d.isVisible());
  MKappa_Seite_vorbereiten();
  EXPECT_EQ(MKappa_Ergebnis().gueltig, 1);
  EXPECT_EQ(RQ_Ergebniszeilen, MKappa_Ergebnis().Zeilen);
}

TEST_F(Stahlbetondialog, MomentSteppingByATenthOrOneKilonewtonMetre) {
  CMkapp d;
  d.show();
  Klicken(d, 1027);  // symmetric reinforcement carries both signs
  Klicken(d, 1006);  // nothing before a successful run
  EXPECT_EQ(Text(d, 1038), "0");
  Klicken(d, 1);
  ASSERT_EQ(d.Rechnung_ok, 1);
  Klicken(d, 1006);
  EXPECT_EQ(Text(d, 1038), "1");
  Setzen(d, 1038, "418");
  Klicken(d, 1);
  ASSERT_EQ(d.Rechnung_ok, 1);
  Klicken(d, 1006);
  EXPECT_EQ(Text(d, 1038), "459.8");
  EXPECT_FALSE(d.Bild().isNull());
}

// An area the design computed is shown as a result: when a changed moment opens its
// field, the next run does not take it as the user's given area; a typed area is given.
TEST_F(Stahlbetondialog, ComputedAreaIsAResultNotTheNextRunsInput) {
  CMkapp d;
  d.show();
  Klicken(d, 1120);  // tension reinforcement: the design determines As1 for M > 0
  Setzen(d, 1018, "0");
  Setzen(d, 1038, "60");
  d.Bewehrungsfelder_freigeben();
  Klicken(d, 1);
  ASSERT_EQ(d.Rechnung_ok, 1);
  const QString As1 = Text(d, 1017);
  ASSERT_GT(As1.toDouble(), 0);
  // The moment turns: the bottom field opens with the computed area still in it.
  auto *M = Steuerelement<QLineEdit>(&d, 1038);
  M->selectAll();
  QTest::keyClicks(M, "-60");
  ASSERT_TRUE(Steuerelement<QLineEdit>(&d, 1017)->isEnabled());
  ASSERT_EQ(Text(d, 1017), As1);
  ASSERT_TRUE(d.Werte_lesen());
  EXPECT_NE(d.Werte.As1, As1.toDouble());
  // Typed, an area is the user's own.
  auto *e = Steuerelement<QLineEdit>(&d, 1017);
  e->selectAll();
  QTest::keyClicks(e, "20");
  ASSERT_TRUE(d.Werte_lesen());
  EXPECT_EQ(d.Werte.As1, 20.0);
}

TEST_F(Stahlbetondialog, SavingWithoutResultsWritesNothing) {
  Liste_Anhang_Name = Arbeitsdatei("Tramino_list.txt").string();
  std::filesystem::remove(Liste_Anhang_Name);
  CMkapp d;
  Klicken(d, 1010);
  EXPECT_FALSE(std::filesystem::exists(Liste_Anhang_Name));
  Klicken(d, 1);
  Klicken(d, 1010);
  EXPECT_TRUE(std::filesystem::exists(Liste_Anhang_Name));
}

TEST_F(Stahlbetondialog, StrainCheckSwitchesBetweenForcesAndStrains) {
  CMkapp d;
  d.show();
  Waehlen(Combo(d, 1170), 3);  // strain check, given N, M, As
  Setzen(d, 1018, "0");
  Setzen(d, 1038, "50");
  Klicken(d, 1);
  ASSERT_EQ(d.Rechnung_ok, 1);
  const double ec = RQ_Satz.eps_c, es = RQ_Satz.eps_s1;
  Klicken(d, 1026);  // given strains: the fields show the strains of that run
  EXPECT_EQ(Steuerelement<QLabel>(&d, 1069)->text(), "eps.c");
  EXPECT_EQ(Text(d, 1018), Format_mm(ec));
  EXPECT_EQ(Text(d, 1038), Format_mm(es));
  Klicken(d, 1);
  ASSERT_EQ(d.Rechnung_ok, 1);
  // The strain plane of N = 0, M = 50 kNm gives those forces back (to the printed strains).
  Klicken(d, 1120);
  EXPECT_NEAR(Text(d, 1018).toDouble(), 0, 1.0);
  EXPECT_NEAR(Text(d, 1038).toDouble(), 50, 0.1);
}

TEST_F(Stahlbetondialog, RefusedSteelBlocksTheMomentStepping) {
  CMkapp d;
  d.show();
  Klicken(d, 1021);            // old code
  Waehlen(Combo(d, 1091), 2);  // BSt 220
  Setzen(d, 1038, "50");
  Klicken(d, 1);
  EXPECT_EQ(d.Rechnung_ok, 0);
  EXPECT_TRUE(Meldung_enthaelt("Betonstahl BST-220A fehlt im Materialkatalog"));
  EXPECT_TRUE(d.Bild().isNull() ||
              d.Bild().pixel(d.Bild().width() / 2, d.Bild().height() / 2) == qRgb(255, 255, 255));
  Klicken(d, 1006);
  EXPECT_EQ(Text(d, 1038), "50");
}

TEST_F(Stahlbetondialog, ExtrasCommandRequestsTheToolUpright) {
  const Befehlseintrag *e = Befehl_suchen(Bef_Stahlbeton);
  ASSERT_TRUE(e && e->Aktion);
  EMS_Modus = 1, Querformat = 1, Stahlbeton_zeigen = 0;
  e->Aktion();
  EXPECT_EQ(Stahlbeton_zeigen, 1);
  EXPECT_EQ(EMS_Modus, 0);
  EXPECT_EQ(Querformat, 0);
}

TEST_F(Stahlbetondialog, TheViewOpensTheToolOnceAndClosesItQueued) {
  Stahlbetonfenster_anmelden();
  CCOrvoView v;
  ASSERT_TRUE(v.m_pMkapp);
  Stahlbeton_zeigen = 1;
  Anforderungen_bearbeiten();
  ASSERT_TRUE(v.m_pMkapp->hat_Fenster());
  EXPECT_EQ(Stahlbeton_zeigen, 0);
  CMkapp *d = App().findChild<CMkapp *>();
  if (!d)
    for (QWidget *w : QApplication::topLevelWidgets())
      if ((d = qobject_cast<CMkapp *>(w))) break;
  ASSERT_NE(d, nullptr);
  Klicken(*d, 2);
  EXPECT_TRUE(v.m_pMkapp->hat_Fenster());  // queued: the handler is still on the stack
  QCoreApplication::processEvents();
  EXPECT_FALSE(v.m_pMkapp->hat_Fenster());
}

}  // namespace
