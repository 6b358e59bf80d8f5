// The Qt backend: a page into an image, a PDF and an SVG; text and arc directions,
// font faces, cosmetic pens and text measure.
#include "drawing/qt/QtZeichenflaeche.h"

#include <QBuffer>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "Musterseite.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenrahmen.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "support/Testumgebung.h"

namespace {

QGuiApplication &App() {
  static int argc = 1;
  static char name[] = "test_drawing_qt";
  static char *argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

struct Tinte {
  int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1, anzahl = 0;
};

// Bounding box of the pixels darker than the threshold.
Tinte Tinte_suchen(const QImage &b, int schwelle = 160) {
  Tinte t;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (qGray(b.pixel(x, y)) < schwelle) {
        t.links = std::min(t.links, x), t.rechts = std::max(t.rechts, x);
        t.oben = std::min(t.oben, y), t.unten = std::max(t.unten, y);
        ++t.anzahl;
      }
  return t;
}

class QtZeichnen : public Kopflos {
 protected:
  void SetUp() override {
    Kopflos::SetUp();
    App();
    Seitenzustand_zuruecksetzen();
    Zeichenschicht_zuruecksetzen();
  }
  void TearDown() override {
    Seitenzustand_zuruecksetzen();
    Zeichenschicht_zuruecksetzen();
    Kopflos::TearDown();
  }
  static QImage Weiss(int w, int h) {
    QImage b(w, h, QImage::Format_RGB32);
    b.fill(Qt::white);
    return b;
  }
};

}  // namespace

TEST_F(QtZeichnen, PageIntoPng) {
  // A4 at 0.4 pixels per 0.1 mm.
  QImage bild = Weiss(840, 1188);
  {
    QPainter p(&bild);
    QtZeichenflaeche dc(p, 0.4);
    Musterseite_zeichnen(dc);
  }
  EXPECT_EQ(bild.size(), QSize(840, 1188));
  const Tinte t = Tinte_suchen(bild);
  EXPECT_GT(t.anzahl, 5000);
  // The frame: 15 mm from the left, 300 - 22 - 270 = 8 mm from the top of the page.
  int links = 255;
  for (int x = 58; x <= 62; ++x) links = std::min(links, qGray(bild.pixel(x, 600)));
  EXPECT_LT(links, 200);  // 0.2 mm at 0.4 pixels per unit: a grey pixel
  EXPECT_NEAR(t.oben, 32, 2);
  int rot = 0, gruen = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QColor c = bild.pixelColor(x, y);
      rot += c.red() > 200 && c.green() < 60 && c.blue() < 60;
      gruen += c.green() > 150 && c.red() < 120 && c.blue() < 120;
    }
  EXPECT_GT(rot, 100);
  EXPECT_GT(gruen, 100);
  EXPECT_TRUE(bild.save(QStringLiteral(TRAMINO_TESTAUSGABE "/Musterseite.png")));

  // The turned sheet: the strip runs down the right edge.
  QImage quer = Weiss(1188, 840);
  {
    QPainter p(&quer);
    QtZeichenflaeche dc(p, 0.4);
    Querformat = 1;
    Zeichenvorgaben_setzen();
    Datum_Zeit = "01.02.24 - 10:30";
    Blatt_Titel = "Querformat";
    Druckabbildung_setzen(dc);
    Seitenrahmen_zeichnen(dc);
  }
  const Tinte q = Tinte_suchen(quer);
  EXPECT_NEAR(q.rechts, int((9 + 270) * 4), 3);
  EXPECT_NEAR(q.unten, int((300 - 103) * 4), 3);  // 13 mm above the bottom of a 210 mm page
  EXPECT_TRUE(quer.save(QStringLiteral(TRAMINO_TESTAUSGABE "/Musterseite_quer.png")));
}

TEST_F(QtZeichnen, PageIntoPdfAndSvg) {
  const QString pdf = QStringLiteral(TRAMINO_TESTAUSGABE "/Musterseite.pdf");
  QFile::remove(pdf);
  {
    QPdfWriter w(pdf);
    w.setPageSize(QPageSize(QPageSize::A4));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    w.setResolution(254);
    QPainter p(&w);
    QtZeichenflaeche dc(p);
    EXPECT_NEAR(dc.Pixel_pro_Einheit(), 1.0, 1e-9);
    Musterseite_zeichnen(dc);
  }
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inhalt = f.readAll();
  EXPECT_TRUE(inhalt.startsWith("%PDF"));
  EXPECT_GT(inhalt.size(), 5000);

  QBuffer puffer;
  puffer.open(QIODevice::WriteOnly);
  {
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(QSize(2100, 2970));
    svg.setResolution(254);
    QPainter p(&svg);
    QtZeichenflaeche dc(p, 1.0);
    Musterseite_zeichnen(dc);
  }
  const QByteArray s = puffer.data();
  EXPECT_TRUE(s.contains("<svg"));
  EXPECT_TRUE(s.contains("Rahmen mit Kragarm"));
}

TEST_F(QtZeichnen, TextTurnsWithTheCoordinateSystem) {
  struct Fall {
    int Modus, Winkel;
    bool rechts, unten, hoch;  // ink right of / below the anchor, taller than wide
  };
  const Fall faelle[] = {
      {2, 0, true, true, false},     // upright: right of and below the anchor
      {2, 900, false, true, true},   // y up: runs down the page, the cell left of the anchor
      {2, -900, true, false, true},  // runs up the page
      {1, 900, true, false, true},   // y down: runs up the page
  };
  for (const Fall &f : faelle) {
    QImage bild = Weiss(400, 400);
    {
      QPainter p(&bild);
      QtZeichenflaeche dc(p, 1.0);
      dc.Abbildungsmodus_setzen(f.Modus);
      dc.Fensterursprung_setzen(0, f.Modus == 2 ? 400 : 0);
      dc.Schrift_waehlen({"Arial", 30, 400, f.Winkel});
      dc.Hintergrund_setzen(Hintergrundmodus::Transparent);
      dc.Textzeile(200, 200, "MMMMMM");
    }
    const Tinte t = Tinte_suchen(bild);
    ASSERT_GT(t.anzahl, 50);
    EXPECT_EQ(t.links >= 198, f.rechts) << f.Modus << " " << f.Winkel;
    EXPECT_EQ(t.rechts <= 202, !f.rechts) << f.Modus << " " << f.Winkel;
    EXPECT_EQ(t.oben >= 198, f.unten) << f.Modus << " " << f.Winkel;
    EXPECT_EQ(t.unten - t.oben > t.rechts - t.links, f.hoch) << f.Modus << " " << f.Winkel;
  }
}

TEST_F(QtZeichnen, ArcsRunCounterClockwiseOnThePage) {
  QImage bild = Weiss(400, 400);
  {
    QPainter p(&bild);
    QtZeichenflaeche dc(p, 1.0);
    dc.Abbildungsmodus_setzen(2);
    dc.Fensterursprung_setzen(0, 400);
    dc.Stift_waehlen({Stiftart::Voll, 3, 0});
    dc.Bogen({100, 300, 300, 100}, {300, 200}, {200, 300});
  }
  const Tinte t = Tinte_suchen(bild);
  // From 3 o'clock to 12 o'clock: the upper-right quarter only.
  EXPECT_GE(t.links, 195);
  EXPECT_LE(t.unten, 205);
  EXPECT_GE(t.rechts, 298);
  EXPECT_LE(t.oben, 102);
}

TEST_F(QtZeichnen, FontFacesMapToMetricCompatibleFaces) {
  EXPECT_EQ(QtZeichenflaeche::Schriftfamilie("Arial"), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(QtZeichenflaeche::Schriftfamilie("Courier New"), QStringLiteral("Liberation Mono"));
  EXPECT_EQ(QtZeichenflaeche::Schriftfamilie("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(QFontInfo(QtZeichenflaeche::Qt_Schrift({"Arial", 30, 400, 0})).family(),
            QStringLiteral("Liberation Sans"));
  EXPECT_TRUE(QFontInfo(QtZeichenflaeche::Qt_Schrift({"Courier New", 30, 400, 0})).fixedPitch());
  EXPECT_TRUE(QFontInfo(QtZeichenflaeche::Qt_Schrift({"MS LineDraw", 30, 400, 0})).fixedPitch());
  EXPECT_TRUE(QFontInfo(QtZeichenflaeche::Qt_Schrift({"Arial", 30, 700, 0})).bold());
}

TEST_F(QtZeichnen, CosmeticPenAndTextMeasure) {
  auto zeilen = [](int Breite) {
    QImage bild = Weiss(100, 100);
    {
      QPainter p(&bild);
      QtZeichenflaeche dc(p, 4.0);
      dc.Abbildungsmodus_setzen(2);
      dc.Fensterursprung_setzen(0, 25);
      dc.Stift_waehlen({Stiftart::Voll, Breite, 0});
      dc.Bewegen_nach(2, 12);
      dc.Linie_nach(22, 12);
    }
    const Tinte t = Tinte_suchen(bild, 250);
    return t.unten - t.oben + 1;
  };
  EXPECT_LE(zeilen(0), 2);  // the thinnest line of the device
  EXPECT_GE(zeilen(2), 7);  // 2 units at 4 pixels each

  QImage bild = Weiss(10, 10);
  QPainter p(&bild);
  QtZeichenflaeche dc(p, 1.0);
  dc.Abbildungsmodus_setzen(2);
  dc.Schrift_waehlen({"Courier New", 40, 400, 0});
  const Punkt zwei = dc.Textausdehnung("MM"), vier = dc.Textausdehnung("MMMM");
  EXPECT_EQ(zwei.y, 40);
  EXPECT_NEAR(vier.x, 2 * zwei.x, 1);
  EXPECT_NEAR(zwei.x, 2 * 0.6 * 40 * 0.88, 6);  // Courier: 0.6 em per character, em about 0.88 of the cell
}

namespace {
// A text of n characters with umlauts, without a blank at either end.
std::string Umlauttext(int n) {
  const QString Muster = QStringLiteral("Größte Übermaßprüfung für Äste, Öle und Süßes; ");
  QString t;
  while (t.size() < n) t += Muster;
  t = t.left(n);
  if (t.endsWith(' ')) t[t.size() - 1] = QLatin1Char('x');
  return t.toStdString();
}

// Bounding box of the pixels that are dark in a and light in b.
Tinte Mehr_Tinte(const QImage &a, const QImage &b) {
  Tinte t;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (qGray(a.pixel(x, y)) < 160 && qGray(b.pixel(x, y)) >= 160) {
        t.links = std::min(t.links, x), t.rechts = std::max(t.rechts, x);
        t.oben = std::min(t.oben, y), t.unten = std::max(t.unten, y);
        ++t.anzahl;
      }
  return t;
}
}  // namespace

TEST_F(QtZeichnen, FrameTextsStayInsideTheirBoxes) {
  // 4 pixels per mm; the sheet millimetres of window 1 on the image.
  constexpr double s = 4.0;
  for (int quer : {0, 1}) {
    for (int n : {10, 35, 53}) {
      const std::string Text = Umlauttext(n), Leer(std::size_t(n), ' ');
      auto Seite = [&](const std::string &Titel, const std::string &Aufgabe) {
        QImage bild = quer ? Weiss(1188, 840) : Weiss(840, 1188);
        QPainter p(&bild);
        QtZeichenflaeche dc(p, 0.4);
        Seitenzustand_zuruecksetzen();
        Zeichenschicht_zuruecksetzen();
        Querformat = quer;
        Zeichenvorgaben_setzen();
        Datum_Zeit = "01.02.24 - 10:30";
        Seiten_Nr = 1;
        Blatt_Titel = Titel;
        Aufgaben_Text = Aufgabe;  // blanks keep the box without ink
        Druckabbildung_setzen(dc);
        Seitenrahmen_zeichnen(dc);
        return bild;
      };
      const QImage ohne = Seite("", Leer), titel = Seite(Text, Leer), aufgabe = Seite("", Text);
      const double W = quer ? 270 : 185, H = quer ? 185 : 270, F = std::max(36.0, 1.4 * n + 4);
      const double x0 = quer ? 9 : 15, y0 = quer ? 103 : 22;
      auto X = [&](double x) { return (x0 + x) * s; };
      auto Y = [&](double y) { return (300 - y0 - y) * s; };
      struct Kasten {
        const char *Name;
        Tinte t;
        double links, rechts, unten, oben;  // sheet mm of the box
      };
      const Kasten k[] = {
          quer ? Kasten{"Titel", Mehr_Tinte(titel, ohne), W - 10, W, 40, H - 40}
               : Kasten{"Titel", Mehr_Tinte(titel, ohne), 40, W - 40, H - 10, H},
          quer ? Kasten{"Aufgabe", Mehr_Tinte(aufgabe, ohne), W - 18, W - 12, H - 2 - F, H - 2}
               : Kasten{"Aufgabe", Mehr_Tinte(aufgabe, ohne), 2, 2 + F, H - 18, H - 12},
      };
      for (const Kasten &b : k) {
        SCOPED_TRACE(std::string(b.Name) + " quer=" + std::to_string(quer) + " n=" + std::to_string(n));
        ASSERT_GT(b.t.anzahl, 10 * n);
        EXPECT_GT(b.t.links, X(b.links) + 1);
        EXPECT_LT(b.t.rechts, X(b.rechts) - 1);
        EXPECT_GT(b.t.oben, Y(b.oben) + 1);
        EXPECT_LT(b.t.unten, Y(b.unten) - 1);
        // The text takes the width the layout gives it: 1.4 mm per character.
        const double Laenge = (quer ? b.t.unten - b.t.oben : b.t.rechts - b.t.links) / s;
        EXPECT_GT(Laenge, 1.4 * (n - 1) - 1);
        EXPECT_LT(Laenge, 1.4 * n + 0.5);
      }
      // The task box closes where the layout ends it.
      auto dunkel = [&](double x, double y) {
        int g = 255;
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) g = std::min(g, qGray(ohne.pixel(int(X(x)) + dx, int(Y(y)) + dy)));
        return g < 200;
      };
      EXPECT_TRUE(quer ? dunkel(W - 15, H - 2 - F) : dunkel(2 + F, H - 15)) << quer << " " << n;
      if (n == 53) {
        const QString Name = QStringLiteral(TRAMINO_TESTAUSGABE "/Rahmentexte_%1.png").arg(quer);
        EXPECT_TRUE(aufgabe.save(Name));
      }
    }
  }
}
