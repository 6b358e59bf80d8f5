// The result sheet of a calculated plane frame through the Qt backend into a PNG:
// frame and title strip drawn, the text field framed, the structure in the picture cells.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "Bildtest.h"
#include "drawing/qt/QtZeichenflaeche.h"

namespace {

QGuiApplication &App() {
  static int argc = 1;
  static char name[] = "test_pictures_qt";
  static char *argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// Darkest grey value inside a rectangle of sheet millimetres (y up from the page
// bottom at 300 mm, 4 pixels per mm), a margin of 1 mm left out.
int Dunkelstes(const QImage &b, double x1, double y1, double x2, double y2) {
  int m = 255;
  for (int x = int((x1 + 1) * 4); x <= int((x2 - 1) * 4); ++x)
    for (int y = int((300 - y2 + 1) * 4); y <= int((300 - y1 - 1) * 4); ++y)
      m = std::min(m, qGray(b.pixel(x, y)));
  return m;
}

}  // namespace

using ErgebnisblattQt = Bildtest;

TEST_F(ErgebnisblattQt, PlaneFrameSheetIntoPng) {
  App();
  Ergebnisblatt_Rahmen();
  Blatt_Titel = "Rahmen";
  Datum_Zeit = "01.02.24 - 10:30";

  QImage bild(840, 1188, QImage::Format_RGB32);
  bild.fill(Qt::white);
  Seite_vorbereiten();
  {
    QPainter p(&bild);
    QtZeichenflaeche flaeche(p, 0.4);
    Druckabbildung_setzen(flaeche);
    zeichnen(flaeche);
  }
  EXPECT_TRUE(bild.save(QStringLiteral(TRAMINO_TESTAUSGABE "/Ergebnisblatt.png")));

  // Frame line at 15 mm, title strip below 270 + 22 mm.
  EXPECT_LT(Dunkelstes(bild, 14, 100, 16, 200), 200);
  EXPECT_LT(Dunkelstes(bild, 60, 282, 140, 292), 128);  // the title text
  // The text cell (25 .. 102.5 mm, 155.75 .. 274.5 mm) has its grey border and its text.
  EXPECT_LT(Dunkelstes(bild, 24, 160, 26, 270), 250);
  EXPECT_LT(Dunkelstes(bild, 26, 250, 100, 273), 128);
  // The system, loads and moment cells show the frame.
  EXPECT_LT(Dunkelstes(bild, 112.5, 155.75, 190, 274.5), 128);
  EXPECT_LT(Dunkelstes(bild, 25, 29.5, 102.5, 148.25), 128);
  EXPECT_LT(Dunkelstes(bild, 112.5, 29.5, 190, 148.25), 128);
}
