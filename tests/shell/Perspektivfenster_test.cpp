// The perspective and animation window (offscreen): controls by mode, view presets and
// sliders, case clamping, the timer-driven animation stopped by a click or a key, minimise.
#include "shell/Perspektivfenster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

#include "Befehlstest.h"
#include "ablauf/Jobablauf.h"
#include "analysis/Rechenstand.h"
#include "drawing/Projektion.h"
#include "jx_Lib/ui/Dialogfelder.h"
#include "model/Dateien.h"
#include "model/Dynamikzeilen.h"
#include "model/Eingabedatei.h"
#include "model/Knotentabelle.h"
#include "model/Lastfalltabelle.h"
#include "model/Modellfelder.h"
#include "model/Para.h"
#include "model/Stabtabelle.h"
#include "model/Strukturtyp.h"
#include "pictures/Bildzustand.h"
#include "pictures/Lastzugauswertung.h"
#include "pictures/Perspektive.h"
#include "pictures/Teilsystem.h"

namespace {

// Degrees per radian. The edits show degrees while Drehung_x, Drehung_y and Drehung_z hold
// radians, so an expected angle is written as degrees / Grad.
constexpr double Grad = 57.29577951;

class Perspektivfenster : public Befehlstest {
 protected:
  // An L frame: 4 m along x, 3 m along z; Raum 0 makes it a plane frame in x, y.
  static void Rahmen(bool Raum) {
    isORVO = Raum ? 0 : 1;
    isRAHM = Raum ? 1 : 0;
    nKnot = 3;
    // A failed ASSERT returns from this helper only; the calling test carries on with whatever has
    // been set up so far.
    ASSERT_EQ(Knoten_anlegen(), 1);
    const double p[3][3] = {{0, 0, 0}, {4, 0, 0}, {4, Raum ? 0.0 : 3.0, Raum ? 3.0 : 0.0}};
    for (int k = 1; k <= 3; ++k) {
      // The model tables count from 1 and the array p from 0, hence k - 1. Both sets of
      // coordinates get the same values.
      xKnot[k] = x0Knot[k] = p[k - 1][0];
      yKnot[k] = y0Knot[k] = p[k - 1][1];
      zKnot[k] = z0Knot[k] = p[k - 1][2];
      KnotDefiniert[k] = 1;
    }
    nStab = 2;
    ASSERT_EQ(Staebe_anlegen(), 1);
    StabKnotLi[1] = 1, StabKnotRe[1] = 2, StabKnotLi[2] = 2, StabKnotRe[2] = 3;
    // The extents can only be determined once the nodes and members are in the tables, so this
    // comes last.
    Systemgrenzen_bestimmen();
  }
  // isVisibleTo(d) tells whether the control would show if the dialog did, so it also works for
  // the dialogs here that are never shown.
  static bool sichtbar(QWidget *d, int id) { return Steuerelement<QWidget>(d, id)->isVisibleTo(d); }
  static bool frei(QWidget *d, int id) { return Steuerelement<QWidget>(d, id)->isEnabled(); }
  static QString Text(QWidget *d, int id) { return Steuerelement<QLineEdit>(d, id)->text(); }
};

TEST_F(Perspektivfenster, OhneErgebnisse3DRahmen) {
  Rahmen(true);
  CPerspektive d;
  for (int id : {1016, 1017, 1021, 1022, 1091}) EXPECT_FALSE(frei(&d, id)) << id;
  EXPECT_TRUE(frei(&d, 1000)) << "a 3D structure turns without results";
  EXPECT_EQ(Text(&d, 1003), "-61");
  EXPECT_EQ(Text(&d, 1013), "-32") << "opens with -32, not the -33.5 of the preset";
  EXPECT_EQ(Text(&d, 1014), "-17");
  EXPECT_NEAR(Drehung_y, -32 / Grad, 1e-12);
  EXPECT_EQ(Steuerelement<QListWidget>(&d, 1001)->item(0)->text(), "Das System ist noch nicht gerechnet!");
  EXPECT_FALSE(sichtbar(&d, 1015)) << "no eye distance edit in perspective mode";
  EXPECT_FALSE(d.Bild().isNull());
}

TEST_F(Perspektivfenster, EbenesSystemOhnePerspektive) {
  Rahmen(false);
  CPerspektive d;
  for (int id : {1003, 1013, 1014, 1097, 1100, 1099, 1030, 1034, 1021, 1091, 1037, 1025, 1023})
    EXPECT_FALSE(sichtbar(&d, id)) << id;
  EXPECT_FALSE(frei(&d, 1000)) << "a plane system without results has nothing to animate";
}

TEST_F(Perspektivfenster, FahrtmodusZeigtDenFahrbereich) {
  Rahmen(false);
  LaFa_anlegen(1);
  nLaFa = 1;
  job_Berechnung = Job_Einflusslinien;
  // Results of an influence line job put the window into travel mode. The angle edits then show
  // the travel range instead, 8 from Abstand2 and the step 0.5 from LastzugWert4, and are locked.
  Ergebnisse_vorhanden = 2;
  Abstand1 = 0, Abstand2 = 8, LastzugWert4 = 0.5;
  CPerspektive d;
  for (int id : {1003, 1013, 1014}) {
    EXPECT_TRUE(sichtbar(&d, id)) << id;
    EXPECT_FALSE(frei(&d, id)) << id;
  }
  EXPECT_FALSE(frei(&d, 1015));
  EXPECT_FALSE(sichtbar(&d, 1019));
  EXPECT_EQ(Steuerelement<QLabel>(&d, 1083)->text(), "a-min ");
  EXPECT_EQ(Text(&d, 1013), "8");
  EXPECT_EQ(Text(&d, 1014), "0.5");
  EXPECT_EQ(Fahr_da, 0.5);
  d.accept();
  EXPECT_EQ(EL_Schritt, 1) << "the sheet evaluates the influence line again with the range";
}

TEST_F(Perspektivfenster, FahrschrittNullWirdAbgelehnt) {
  Rahmen(false);
  job_Berechnung = Job_Einflusslinien;
  Ergebnisse_vorhanden = 2;
  // With a step of 0 the loads would never move on. The refusal appears as the first line of the
  // window's own list, not as a message.
  Abstand1 = 0, Abstand2 = 8, LastzugWert4 = 0;
  CPerspektive d;
  d.Schritt_zeichnen();
  EXPECT_TRUE(Steuerelement<QListWidget>(&d, 1001)->item(0)->text().contains("größer als 0"));
}

TEST_F(Perspektivfenster, LastzugFaehrtUeberDieEinflussliniePerTakt) {
  // Simply supported beam L = 10 m, midspan moment, two loads P = 100 kN 2 m apart travelling
  // a = 0 .. 8: the running maximum is P (L - d) / 2 = 400 kNm (loads at 3 and 5 m or 4 and 6 m).
  Eingabedatei_Name = Testdaten("einfluss_einfeld_10m.txt");
  ASSERT_EQ(Eingabedatei_lesen(), 1);
  job_Berechnung = Job_Einflusslinien;
  // The result list goes to a temporary file. fileErg is a global, so the end of the test closes
  // it and sets it back to null.
  fileErg = std::tmpfile();
  ASSERT_EQ(System_berechnen_und_anzeigen(), 1);
  Abstand1 = 0, Abstand2 = 8, LastzugWert4 = 1, LastzugWert3 = 0, LastzugVersatz = 2;
  Lastzug_Animation = 1;
  {
    CPerspektive d;
    ASSERT_TRUE(d.Fahrt());
    d.Animation_umschalten();
    ASSERT_TRUE(d.laeuft());
    EXPECT_EQ(Lastzug1_Anzahl, 2);
    // Nine steps cover a = 0, 1 .. 8. The midspan influence ordinate is x/2 up to 5 m, so a = 3
    // gives 100 x (1.5 + 2.5) = 400. At a = 0 the loads stand at 0 and 2 m and give 100 x (0 + 1)
    // = 100. No events are processed in between, so the timer cannot add a step.
    for (int i = 0; i < 9; ++i) d.Lauf_Schritt();
    EXPECT_NEAR(d.Extreme().WertMax, 400, 1e-6);
    EXPECT_NEAR(d.Extreme().WertMin, 100, 1e-6) << "one load at the quarter point";
    d.Animation_umschalten();  // the second click stops it and starts the extremes over
    EXPECT_FALSE(d.laeuft());
    ASSERT_EQ(Perspektive_Liste.size(), 4u);
    EXPECT_EQ(Perspektive_Liste[3], "PE  2  100  ab1  100  2");
    d.accept();
  }
  Lastzug_Animation = 0;
  // "Beenden" hands the range to the sheet, whose evaluation finds the same maximum.
  ASSERT_EQ(EL_Schritt, 1);
  Lastzugauswertung_vorbereiten();
  EXPECT_NEAR(EL_Maximum, 400, 1e-6);
  Lastzugauswertung_zuruecksetzen();
  EL_Schritt = 0;
  std::fclose(fileErg);
  fileErg = nullptr;
}

TEST_F(Perspektivfenster, FallWirdBegrenzt) {
  Rahmen(true);
  LaFa_anlegen(2);
  nLaFa = 2;
  Ergebnisse_vorhanden = 2;
  job_Berechnung = Job_ThI;
  CPerspektive d;
  auto *s = Steuerelement<QSpinBox>(&d, 1016);
  // The case number is held between 1 and nLaFa, here 2: 0 goes up to 1 and 9 comes down to 2.
  s->setValue(0);
  EXPECT_EQ(s->value(), 1);
  s->setValue(9);
  EXPECT_EQ(s->value(), 2);
}

TEST_F(Perspektivfenster, AnsichtenSchieberUndNeuzeichnen) {
  Rahmen(true);
  CPerspektive d;
  Steuerelement<QRadioButton>(&d, 1030)->click();
  EXPECT_NEAR(Drehung_x, -61 / Grad, 1e-12);
  EXPECT_NEAR(Drehung_y, -33.5 / Grad, 1e-12);
  EXPECT_NEAR(Drehung_z, -17 / Grad, 1e-12);
  EXPECT_EQ(Text(&d, 1013), "-33.5");
  // Typing in another edit takes all angles from the edits: the preset stays.
  auto *Feld_z = Steuerelement<QLineEdit>(&d, 1014);
  Feld_z->clear();
  // Real key strokes are needed because setText would not emit textEdited. On the way the field
  // holds incomplete text such as "-", which must not spoil the other angles.
  QTest::keyClicks(Feld_z, "-17");
  EXPECT_NEAR(Drehung_y, -33.5 / Grad, 1e-9);
  Steuerelement<QRadioButton>(&d, 1034)->click();  // xy plane: 0, 0, 0
  EXPECT_EQ(Drehung_x, 0.0);
  // A slider turns on top of the view; releasing it composes the turn with the view.
  Steuerelement<QSlider>(&d, 1097)->setValue(90);
  // The slider converts with 3.1415926. The full value of pi would differ by about 3e-8 here, far
  // more than the tolerance of 1e-12.
  EXPECT_NEAR(Verschiebung[0], 90 * 3.1415926 / 180, 1e-12);
  // Stands in for releasing the slider: the turn moves from Verschiebung into the view angles, and
  // the slider goes back to 0. Turning 90 degrees back with Grad gives slightly less than 90, so
  // the edit has to round, or it would show 89.
  d.Drehung_uebernehmen();
  EXPECT_NEAR(Drehung_x, 90 * 3.1415926 / 180, 1e-9);
  EXPECT_EQ(Verschiebung[0], 0.0);
  EXPECT_EQ(Steuerelement<QSlider>(&d, 1097)->value(), 0);
  EXPECT_EQ(Text(&d, 1003), "90") << "to a tenth of a degree, never cut below the angle set";
  const double x = Drehung_x, y = Drehung_y, z = Drehung_z;
  d.show();
  d.repaint();
  QApplication::processEvents();
  // The angles are compared exactly: even a rounding difference would mean that painting had
  // composed the view again.
  EXPECT_EQ(Drehung_x, x) << "a repaint only copies the picture";
  EXPECT_EQ(Drehung_y, y);
  EXPECT_EQ(Drehung_z, z);
}

TEST_F(Perspektivfenster, AnimationHaeltAufKlickUndTaste) {
  Rahmen(true);
  CPerspektive d;
  d.show();
  // The xy view sets all angles to 0, so a single animation step can be read directly as 1 / Grad.
  Steuerelement<QRadioButton>(&d, 1034)->click();
  auto *Knopf = Steuerelement<QPushButton>(&d, 1000);
  Knopf->click();
  ASSERT_TRUE(d.laeuft());
  EXPECT_TRUE(frei(&d, 1)) << "Beenden stops and closes while it runs";
  EXPECT_FALSE(frei(&d, 1097));
  d.Takt().stop();  // the test drives the timer
  d.Lauf_Schritt();
  EXPECT_NEAR(Drehung_x, 1 / Grad, 1e-9) << "System +: one degree about each axis per frame";
  EXPECT_NEAR(Drehung_z, 1 / Grad, 1e-9);
  Knopf->click();
  EXPECT_FALSE(d.laeuft());
  EXPECT_TRUE(frei(&d, 1));
  EXPECT_TRUE(frei(&d, 1097));
  Knopf->click();
  ASSERT_TRUE(d.laeuft());
  Knopf->setFocus();
  // Space on a focused button normally clicks it, which would start the animation again straight
  // after the key had stopped it.
  QTest::keyClick(Knopf, Qt::Key_Space);
  EXPECT_FALSE(d.laeuft()) << "a key stops it, and the space does not click the button again";
  EXPECT_FALSE(d.Takt().isActive());
  Knopf->click();
  d.reject();
  EXPECT_FALSE(d.laeuft()) << "closing stops it";
}

// "Beenden" and Escape during a running animation stop it and close the window with its result.
TEST_F(Perspektivfenster, BeendenUndEscapeHaltenUndSchliessen) {
  Rahmen(true);
  for (const bool Escape : {false, true}) {
    SCOPED_TRACE(Escape ? "Escape" : "Beenden");
    CPerspektive d;
    d.show();
    Steuerelement<QPushButton>(&d, 1000)->click();
    ASSERT_TRUE(d.laeuft());
    if (Escape)
      QTest::keyClick(Steuerelement<QPushButton>(&d, 1000), Qt::Key_Escape);
    else
      Steuerelement<QPushButton>(&d, 1)->click();
    EXPECT_FALSE(d.laeuft());
    EXPECT_FALSE(d.Takt().isActive());
    EXPECT_FALSE(d.isVisible());
    // QDialog normally answers Escape with Rejected. Here both ways must end as Accepted, since
    // the window closes with its result.
    EXPECT_EQ(d.result(), QDialog::Accepted);
  }
}

TEST_F(Perspektivfenster, MinimierenZweimalStelltWiederHer) {
  Rahmen(true);
  CPerspektive d;
  d.show();
  const QRect r = d.geometry();
  d.Minimieren();
  EXPECT_EQ(d.size(), QSize(250, 150));
  // The same call toggles: the first shrinks the window to 250 x 150, the second brings back its
  // former position and size.
  d.Minimieren();
  EXPECT_EQ(d.geometry(), r);
}

TEST_F(Perspektivfenster, LangeStablisteWirdNichtUebernommen) {
  Rahmen(true);
  CPerspektive d;
  auto *f = Steuerelement<QLineEdit>(&d, 1018);
  f->setText(QString(300, '1'));
  // setText does not emit textEdited, so the test emits it by hand to reach the handler for typed
  // text. 300 characters exceed the limit of 255, so the list must not reach Stabauswahl.
  emit f->textEdited(f->text());
  EXPECT_TRUE(Steuerelement<QListWidget>(&d, 1001)->item(0)->text().contains("255"));
  EXPECT_NE(Stabauswahl.size(), 300u);
}

TEST_F(Perspektivfenster, RandImKontextmenue) {
  Rahmen(true);
  CPerspektive d;
  d.Rand_aendern(1);
  d.Rand_aendern(1);
  EXPECT_EQ(d.Rand(), 2);
  // 1 adds a step to the margin, while 0 sets it back to nothing; if 0 were merely added, the
  // margin would stay at 2.
  d.Rand_aendern(0);
  EXPECT_EQ(d.Rand(), 0);
}

}  // namespace
