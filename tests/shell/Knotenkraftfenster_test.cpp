// The node-force window (offscreen): start state of every opening, the node search past
// nodes without degrees of freedom, the queued close through the view, parking.
#include "shell/Knotenkraftfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <cmath>

#include "Befehlstest.h"
#include "analysis/Auswertestand.h"
#include "drawing/Projektion.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Knotentabelle.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Anforderungen.h"
#include "shell/cOrvo.h"
#include "shell/cOrvoView.h"

namespace {

class Knotenkraftfenster : public Befehlstest {
 protected:
  // Three nodes in a row, two members.
  static void Modell() {
    nKnot = 3;
    ASSERT_EQ(Knoten_anlegen(), 1);
    for (int k = 1; k <= 3; ++k) {
      xKnot[k] = x0Knot[k] = 2.0 * (k - 1);
      KnotDefiniert[k] = 1;
    }
    nStab = 2;
    ASSERT_EQ(Staebe_anlegen(), 1);
    StabKnotLi[1] = 1, StabKnotRe[1] = 2, StabKnotLi[2] = 2, StabKnotRe[2] = 3;
  }
  static CKnotenkraefte *Fenster() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = dynamic_cast<CKnotenkraefte *>(w)) return d;
    return nullptr;
  }
};

TEST_F(Knotenkraftfenster, EveryOpeningStartsFreshAndTheViewClosesItQueued) {
  Modell();
  Bildschirm_Hoehe = 1024;
  Knotenkraftfenster_anmelden();
  CCOrvoView v;
  ASSERT_TRUE(v.m_pKnotenkraefte);
  for (int Runde = 0; Runde < 2; ++Runde) {
    Knotenkraefte_zeigen = 1;
    Anforderungen_bearbeiten();
    ASSERT_TRUE(v.m_pKnotenkraefte->hat_Fenster());
    EXPECT_EQ(Knotenkraefte_offen, 1);
    CKnotenkraefte *d = Fenster();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Steuerelement<QSpinBox>(d, 1003)->value(), 1);
    EXPECT_EQ(Steuerelement<QSpinBox>(d, 1013)->value(), 1);
    EXPECT_TRUE(Steuerelement<QRadioButton>(d, 1030)->isChecked());
    for (int id : {1004, 1005, 1007, 1008, 1010, 1011, 1012})
      EXPECT_TRUE(Steuerelement<QCheckBox>(d, id)->isChecked()) << id;
    EXPECT_EQ(d->m_Komponenten, 127);
    EXPECT_FALSE(d->Bild().isNull());
    // Changes that the next opening must forget.
    Steuerelement<QSpinBox>(d, 1003)->setValue(3);
    Steuerelement<QCheckBox>(d, 1004)->click();
    EXPECT_EQ(d->m_Komponenten, 126);
    Abbrechen(*d);
    EXPECT_TRUE(v.m_pKnotenkraefte->hat_Fenster());  // queued: the handler is still on the stack
    QCoreApplication::processEvents();
    EXPECT_FALSE(v.m_pKnotenkraefte->hat_Fenster());
    EXPECT_EQ(Knotenkraefte_offen, 0);
  }
}

TEST_F(Knotenkraftfenster, NodeWithoutDegreesOfFreedomMovesToTheNextOne) {
  Modell();
  KnotFrGr[1] = 0, KnotFrGr[2] = 1, KnotFrGr[3] = 0;
  Ergebnisse_bereitstellen();
  CKnotenkraefte d;
  Steuerelement<QSpinBox>(&d, 1003)->setValue(3);
  EXPECT_EQ(d.m_Knoten, 2);  // 3 and 1 have none: past the end to 1, then 2
  EXPECT_EQ(Steuerelement<QSpinBox>(&d, 1003)->value(), 2);
  // No node with degrees of freedom: the entered node stays, no endless search.
  KnotFrGr[2] = 0;
  Steuerelement<QSpinBox>(&d, 1003)->setValue(3);
  EXPECT_EQ(d.m_Knoten, 3);
  Ergebnisse_verwerfen();
}

TEST_F(Knotenkraftfenster, ArrowsWrapAtTheNodeCountAndNoNodesDrawsNothing) {
  Modell();
  CKnotenkraefte d;
  auto *s = Steuerelement<QSpinBox>(&d, 1003);
  s->stepBy(-1);
  EXPECT_EQ(s->value(), 3);
  s->stepBy(1);
  EXPECT_EQ(s->value(), 1);
  s->setValue(500);  // typing takes up to 32000; the picture brings it into range
  EXPECT_EQ(d.m_Knoten, 1);

  nKnot = 0;
  CKnotenkraefte leer;
  leer.Knotenkraefte_Bild_zeichnen(1);
  EXPECT_EQ(leer.Bild().pixel(0, 0), QColor(Qt::white).rgb());
}

TEST_F(Knotenkraftfenster, MinimiseParksAndRestores) {
  Modell();
  Bildschirm_Breite = 1600, Bildschirm_Hoehe = 1000;
  CKnotenkraefte d;
  d.setGeometry(300, 200, 700, 500);
  const QRect vorher = d.geometry();
  d.Minimieren();
  EXPECT_EQ(Knotenfenster_normal, 0);
  EXPECT_EQ(d.geometry().size(), QSize(250, 150));
  d.Minimieren();
  EXPECT_EQ(Knotenfenster_normal, 1);
  EXPECT_EQ(d.geometry(), vorher);
}

// 3D frame: "xy" puts the view straight, "xyz" to -60°, -29°, -15° in parallel
// projection; releasing a slider keeps the turned view and clears the radios.
TEST_F(Knotenkraftfenster, ViewPresetsAndSliderRelease) {
  Modell();
  isRAHM = 1;
  CKnotenkraefte d;
  Steuerelement<QRadioButton>(&d, 1021)->click();
  EXPECT_EQ(Drehung_x, 0.0);
  Steuerelement<QRadioButton>(&d, 1030)->click();
  EXPECT_NEAR(Drehung_x * 180 / M_PI, -60, 1e-4);
  EXPECT_NEAR(Drehung_y * 180 / M_PI, -29, 1e-4);
  EXPECT_NEAR(Drehung_z * 180 / M_PI, -15, 1e-4);
  EXPECT_EQ(Augabstand, 1000000);
  Steuerelement<QSlider>(&d, 1097)->setValue(30);
  EXPECT_NEAR(Verschiebung[0], 30 * M_PI / 180, 1e-6);
  d.Schieber_losgelassen();
  EXPECT_EQ(Verschiebung[0], 0.0);
  EXPECT_NE(Drehung_x * 180 / M_PI, -60);
  for (int id : {1021, 1022, 1029, 1030})
    EXPECT_FALSE(Steuerelement<QRadioButton>(&d, id)->isChecked()) << id;
  EXPECT_EQ(Steuerelement<QSlider>(&d, 1097)->value(), 0);
  isRAHM = 0;
}

}  // namespace
