// The strain-plane viewer: one step at opening, single steps, runs on the timer that
// the test drives, and repaints that only draw.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "Fenstertest.h"
#include "design/Biegebemessung.h"
#include "design/ui/RQBild.h"
#include "drawing/Zeichenflaeche.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {

class Dehnungsebene : public Fenstertest {
 protected:
  int Bilder = 0;
  double Bild_MEd = -1;  // the moment of the record the last picture showed
  RQ_Bildzeichner Zeichner() {
    return [this](Zeichenflaeche &, const StbQuerschnitt &Q, int, int) {
      ++Bilder;
      Bild_MEd = Q.MEd;
    };
  }
  // C 30/37, 0.30 x 0.50 m, covers 0.05 m, tension reinforcement for N = 0, M = 100 kNm.
  static StbQuerschnitt Rechteck() {
    StbQuerschnitt Q;
    Q.Betonart = 'C', Q.Betonklasse = 30, Q.Gesetz = 2, Q.Aufgabe = 1;
    Q.Form = 5, Q.b = Q.b_oben = Q.b_unten = Q.b_min = 0.3, Q.h = 0.5;
    Q.d1 = Q.d2 = Q.ds = 0.05, Q.rho_max = 0.04;
    Q.MEd = Q.MEd_Bem = Q.M0Ed = 100;
    return Q;
  }
  static double Feld(const QWidget &d, int id) { return Steuerelement<QLineEdit>(&d, id)->text().toDouble(); }
  static void Laufen_lassen(RQBild &d, int hoechstens) {
    for (int i = 0; i < hoechstens && d.laeuft(); ++i) d.Takt();
  }
};

TEST_F(Dehnungsebene, OeffnenZeichnetEinmalUndZeigtDieNaechstenWerte) {
  StbQuerschnitt Q = Rechteck();
  RQBild d(Q, Zeichner());
  EXPECT_EQ(d.windowTitle(), "Dehnungsebene");
  EXPECT_EQ(d.Schritt_ok, 1);
  EXPECT_EQ(Bilder, 1);
  EXPECT_GT(Q.As[1], 0);          // designed for 100 kNm
  EXPECT_EQ(Feld(d, 1013), 101);  // M + dM
  EXPECT_EQ(Feld(d, 1015), 0);    // N + dN
  EXPECT_EQ(Bild_MEd, 100);
  // Showing, resizing and repainting draw the designed state again and move nothing.
  d.show();
  d.resize(900, 700);
  d.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(Bild_MEd, 100);
  EXPECT_EQ(Feld(d, 1013), 101);
  EXPECT_EQ(Q.MEd, 101);
  if (const char *png = std::getenv("TRAMINO_RQBILD_PNG")) d.grab().save(png);
  // The layout of the right column follows the client size.
  EXPECT_EQ(Steuerelement<QPushButton>(&d, 2)->geometry(), QRect(d.width() - 90, d.height() - 50, 90, 30));
  // The radio labels whole inside the window, beside the picture.
  const QRect Bild = d.findChild<QWidget *>("1183")->geometry();
  for (int id : {1021, 1022, 1029}) {
    const QWidget *r = d.findChild<QWidget *>(QString::number(id));
    ASSERT_NE(r, nullptr);
    EXPECT_GE(r->width(), r->sizeHint().width()) << id;
    EXPECT_LE(r->geometry().right(), d.width() - 1) << id;
    EXPECT_GT(r->x(), Bild.right()) << id;
  }
}

// Each reinforcement choice shows its two-line label whole, beside the picture, not over it
// or the next choice.
TEST_F(Dehnungsebene, BewehrungswahlZeigtIhreBeschriftungGanz) {
  StbQuerschnitt Q = Rechteck();
  RQBild d(Q, Zeichner());
  d.show();
  for (const QSize Groesse : {QSize(900, 700), QSize(640, 620)}) {
    d.resize(Groesse);
    QCoreApplication::processEvents();
    const QRect Bild = Steuerelement<QWidget>(&d, 1183)->geometry();
    QRect davor;
    for (int id : {1021, 1022, 1029}) {
      const QWidget *r = Steuerelement<QWidget>(&d, id);
      const QRect g = r->geometry();
      EXPECT_LE(r->sizeHint().width(), g.width()) << id;
      EXPECT_LE(r->sizeHint().height(), g.height()) << id;
      EXPECT_LE(g.right(), d.width()) << id;
      EXPECT_FALSE(g.intersects(Bild)) << id;
      EXPECT_FALSE(g.intersects(davor)) << id;
      davor = g;
    }
  }
}

TEST_F(Dehnungsebene, LaufGehtBisZumVersagenUndZeigtDasLetzteGuteMoment) {
  StbQuerschnitt Q = Rechteck();
  Q.MEd = Q.MEd_Bem = 400;
  RQBild d(Q, Zeichner());
  ASSERT_EQ(d.Schritt_ok, 1);
  // dM = 10 kNm per step.
  d.Schritte.dM = 10;
  QTest::mouseClick(Steuerelement<QPushButton>(&d, 1010), Qt::LeftButton);
  EXPECT_TRUE(d.laeuft());
  EXPECT_FALSE(Steuerelement<QPushButton>(&d, 2)->isEnabled());
  EXPECT_FALSE(Steuerelement<QPushButton>(&d, 1000)->isEnabled());
  EXPECT_FALSE(Steuerelement<QLineEdit>(&d, 1013)->isEnabled());
  EXPECT_TRUE(Steuerelement<QPushButton>(&d, 1185)->isEnabled());
  Laufen_lassen(d, 500);
  ASSERT_FALSE(d.laeuft());
  EXPECT_TRUE(Steuerelement<QPushButton>(&d, 2)->isEnabled());
  // The last good moment is shown and carried; 10 kNm more is not (rho_max = 4 %).
  const double M_gut = d.Schritte.M_gut;
  EXPECT_EQ(d.Schritt_ok, 1);
  EXPECT_EQ(Feld(d, 1013), M_gut);
  EXPECT_GT(M_gut, 400);
  StbQuerschnitt P = Rechteck();
  P.MEd = P.MEd_Bem = M_gut + 10;
  EXPECT_EQ(Querschnitt_bemessen(&P), 0);
  P = Rechteck();
  P.MEd = P.MEd_Bem = M_gut;
  EXPECT_EQ(Querschnitt_bemessen(&P), 1);
}

TEST_F(Dehnungsebene, OhneZuwachsLaeuftBisStop) {
  StbQuerschnitt Q = Rechteck();
  RQBild d(Q, Zeichner());
  d.Schritte.dM = d.Schritte.dN = 0;
  QTest::mouseClick(Steuerelement<QPushButton>(&d, 1010), Qt::LeftButton);
  Laufen_lassen(d, 20);
  EXPECT_TRUE(d.laeuft());
  QTest::mouseClick(Steuerelement<QPushButton>(&d, 1185), Qt::LeftButton);
  d.Takt();
  EXPECT_FALSE(d.laeuft());
  // Escape during a run stops it and leaves the viewer open.
  d.show();
  QTest::mouseClick(Steuerelement<QPushButton>(&d, 1010), Qt::LeftButton);
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  d.Takt();
  EXPECT_FALSE(d.laeuft());
  EXPECT_TRUE(Steuerelement<QPushButton>(&d, 2)->isEnabled());
  EXPECT_EQ(Feld(d, 1013), 101);  // the last good state drawn without moving on
}

TEST_F(Dehnungsebene, AbgelehnterQuerschnittEndetMitEinerMeldung) {
  StbQuerschnitt Q = Rechteck();
  Q.h = 0;  // no area: the transfer refuses it
  RQBild d(Q, Zeichner());
  EXPECT_EQ(d.Schritt_ok, -1);
  EXPECT_EQ(Bilder, 0);
  QTest::mouseClick(Steuerelement<QPushButton>(&d, 1010), Qt::LeftButton);
  Laufen_lassen(d, 20);
  EXPECT_FALSE(d.laeuft());
  // Opening and the run: one message each, none repeated inside the run.
  EXPECT_EQ(dienste().Meldungen.size(), 2u);
}

}  // namespace

namespace {

TEST_F(Dehnungsebene, KreisWirdImmerSymmetrischBemessen) {
  StbQuerschnitt Q = Rechteck();
  Q.Form = 4, Q.h = Q.b = 0.5, Q.d1 = 0.05;
  RQBild d(Q, Zeichner());
  EXPECT_EQ(d.Schritte.Bewehrungsart, 2);
  QTest::mouseClick(Steuerelement<QRadioButton>(&d, 1021), Qt::LeftButton);
  EXPECT_EQ(d.Schritte.Bewehrungsart, 2);
  EXPECT_EQ(Q.Aufgabe, 3);
  EXPECT_TRUE(Steuerelement<QRadioButton>(&d, 1029)->isChecked());
}

}  // namespace
