// The view's keys and mouse: scrolling, typing into the command line, the reading of the
// sheet under the mouse and the copy of a marked rectangle.
#include <QClipboard>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

#include "Befehlstest.h"
#include "model/Knotentabelle.h"
#include "pictures/Bildarten.h"
#include "pictures/Bildzustand.h"
#include "pictures/Zeigerinfo.h"
#include "shell/Befehlsnummern.h"
#include "shell/Statusleiste.h"

namespace {

class Ansichtseingabe : public Befehlstest {
 protected:
  static CCOrvoView *Sicht(CMainFrame &f) { return qobject_cast<CCOrvoView *>(f.m_wndSplitter->widget(0)); }
  // The simply supported beam of L = 6 m under q = 10 kN/m, calculated, its sheet drawn.
  void Einfeldtraeger(CMainFrame &f) {
    f.show();
    Anforderungen_bearbeiten();  // the program's first pass
    const auto p = Ordner / "einfeld.txt";
    std::filesystem::copy_file(Testdaten("bild_einfeld.txt"), p);
    Eingabedatei_Name = p.string();
    ASSERT_NE(Eingabedatei_lesen(), 0);
    Eingabe_geladen = 1;
    ASSERT_EQ(Befehl(f, Bef_ThI, {OK}), std::vector<std::string>{"159"});
    // The pictures the user has on (a run keeps those of the last sheet).
    for (int k : {Bildart_System, Bildart_Lasten, Bildart_N, Bildart_Q, Bildart_M}) Bild_ein[k] = 1;
    Anforderungen_bearbeiten();
  }
  // Logical point of the model point (x, y) in the picture of the slot.
  static QPointF Punkt_im_Bild(int Slot, double x, double y) {
    // The loads picture may stand at a smaller scale than the sheet (room for its arrows).
    const double Stift = Stift_Pixel * (EMS_Skala[Slot] > 0 ? EMS_Skala[Slot] : 1.0);
    return {(x - xKnot[1] + EMS_t[Slot]) * Stift, (y - yKnot[1] + EMS_f1[Slot]) * Stift};
  }
};

}  // namespace

TEST_F(Ansichtseingabe, PositionAlongAMemberSnapsToItsEnds) {
  const struct { double d1, s, s_strich; } Faelle[] = {{0.12, 0, 6}, {3, 3, 3}, {5.9, 6, 0}, {0.2, 0.2, 5.8}};
  for (const auto &c : Faelle) {
    double s = -1, t = -1;
    Stabstelle(c.d1, 6, s, t);
    EXPECT_DOUBLE_EQ(s, c.s) << c.d1;
    EXPECT_DOUBLE_EQ(t, c.s_strich) << c.d1;
  }
}

TEST_F(Ansichtseingabe, MouseReadsMembersValuesAndSupportForces) {
  CMainFrame f;
  Einfeldtraeger(f);
  ASSERT_EQ(EMS_Marke[Art_M], Art_M);
  ASSERT_EQ(EMS_Marke[Art_System], Art_System);

  // On the member's line at 2 % of its length in the system picture: the member is hit
  // with no deviation, and the position snaps to its left end.
  QPointF p = Punkt_im_Bild(Art_System, 0.12, 0);
  Zeigerinfo z = Zeiger_auswerten(p.x(), p.y());
  EXPECT_EQ(z.Feld4, "s =  0.000m  s' =  6.000m");
  EXPECT_EQ(z.Feld3, "L=  6.000m  al=   0.00°  Lx=  6.000 Ly=  0.000");
  EXPECT_EQ(z.Cursor, Zeigercursor::Stab);
  EXPECT_EQ(z.Tooltip.substr(0, 8), "Stab 1:\n");

  // Over mid-span of the moment picture: M = qL²/8 = 10·36/8 = 45 kNm, V = 0, N = 0.
  p = Punkt_im_Bild(Art_M, 3, 0);
  z = Zeiger_auswerten(p.x(), p.y());
  EXPECT_EQ(z.Feld4, "s=   3.00   N=    0.0   Q=    0.0   M=   45.0") << z.Feld4;

  // Over the left support of the load picture: its reaction V = qL/2 = 30 kN.
  if (EMS_Marke[Art_Lasten] == Art_Lasten) {
    p = Punkt_im_Bild(Art_Lasten, 0, 0);
    z = Zeiger_auswerten(p.x(), p.y());
    EXPECT_EQ(z.Cursor, Zeigercursor::Knoten);
    EXPECT_NE(z.Tooltip.find("V=  30.0"), std::string::npos) << z.Tooltip;
  } else {
    ADD_FAILURE() << "no load picture on the sheet";
  }

  // Over node 2 of the system picture: the node's tip; pane 4 keeps its text.
  p = Punkt_im_Bild(Art_System, 6, 0);
  z = Zeiger_auswerten(p.x(), p.y());
  EXPECT_EQ(z.Tooltip, "Knoten 2\nx=  6.000\ny=  0.000");
  EXPECT_FALSE(z.Feld4_setzen);
  EXPECT_EQ(z.Feld3.substr(0, 7), "Bild 0,");

  // The view shows the same in its panes when the mouse moves there.
  CCOrvoView *v = Sicht(f);
  const QPointF o = v->Logischer_Punkt(QPointF(0, 0));
  const double ppe = v->Pixel_pro_Einheit();
  p = Punkt_im_Bild(Art_System, 3, 0);
  const QPoint Pixel(int((p.x() - o.x()) * ppe + 0.5), int((o.y() - p.y()) * ppe + 0.5));
  ASSERT_TRUE(v->viewport()->rect().contains(Pixel));
  QTest::mouseMove(v->viewport(), Pixel);
  QMouseEvent e(QEvent::MouseMove, QPointF(Pixel), v->viewport()->mapToGlobal(QPointF(Pixel)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v->viewport(), &e);
  ASSERT_GE(dienste().Status.size(), 5u);
  // A pixel is about 3 mm of the model here.
  EXPECT_EQ(dienste().Status[4].substr(0, 8), "s =  3.0") << dienste().Status[4];
  EXPECT_TRUE(v->Tooltip_Text().startsWith("Stab 1:"));
}

TEST_F(Ansichtseingabe, KeysScrollAndTypingGoesToTheCommandLine) {
  CMainFrame f;
  f.show();
  Anforderungen_bearbeiten();
  CCOrvoView *v = Sicht(f);
  v->setFocus();
  QTest::keyClick(v, Qt::Key_PageDown);
  EXPECT_EQ(v->verticalScrollBar()->value(), v->verticalScrollBar()->maximum());
  EXPECT_GT(v->verticalScrollBar()->value(), 0);
  QTest::keyClick(v, Qt::Key_Right);
  EXPECT_GT(v->horizontalScrollBar()->value(), 0);
  QTest::keyClick(v, Qt::Key_Home);
  EXPECT_EQ(v->verticalScrollBar()->value(), 0);
  EXPECT_EQ(v->horizontalScrollBar()->value(), 0);

  ASSERT_NE(Status_Edit, nullptr);
  Status_Edit->setText("alt");
  QTest::keyClick(v, 'K');
  EXPECT_EQ(Status_Edit->text(), "K");
  EXPECT_EQ(Status_Edit->cursorPosition(), 1);
  // A control character is no command text.
  v->setFocus();
  QTest::keyClick(v, Qt::Key_Escape);
  EXPECT_EQ(Status_Edit->text(), "K");
  v->setFocus();
  QTest::keyClick(v, Qt::Key_Delete);
  EXPECT_TRUE(Status_Edit->text().isEmpty());
}

TEST_F(Ansichtseingabe, CopiedRectangleKeepsItsSize) {
  CMainFrame f;
  Einfeldtraeger(f);
  CCOrvoView *v = Sicht(f);
  QApplication::clipboard()->clear();
  Pixel_Seitenverhaeltnis = 1;  // square pixels
  EXPECT_EQ(Ausschnitt_kopieren(*v, QRect(0, 0, 0, 40)), QSize());
  EXPECT_TRUE(QApplication::clipboard()->image().isNull());
  EXPECT_EQ(Ausschnitt_kopieren(*v, QRect(10, 20, 120, 80)), QSize(120, 80));
  EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(120, 80));

  // The command arms the rubber band; the next drag copies what it marks.
  EXPECT_EQ(Befehl(f, Bef_Kopieren), std::vector<std::string>{});
  EXPECT_EQ(Gummiband_Modus, 2);
  QApplication::clipboard()->clear();
  QTest::mousePress(v->viewport(), Qt::LeftButton, {}, QPoint(30, 30));
  QTest::mouseMove(v->viewport(), QPoint(90, 70));
  QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, QPoint(90, 70));
  EXPECT_EQ(Gummiband_Modus, 0);
  EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}
