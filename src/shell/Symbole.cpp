// Toolbar pictures of the commands: simple line drawings on a 32-unit square.
#include "shell/Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include "shell/Befehlsnummern.h"

namespace {
// Draws button pictures in code on a square of 32 by 32 units, with y growing downwards. The two
// public functions make a transparent pixmap, scale the painter so that the square fills it, and
// hand it to the drawing helpers; for a command, a switch on its number picks the shapes.
// Coordinates, pen widths and font sizes are all in units of the square, so one drawing serves
// each button size. The helpers share one painter and leave their pen and brush set on it, and
// later shapes cover earlier ones, so the order of calls is part of each picture.
const QColor Tinte(40, 40, 40);
const QColor Blau(30, 80, 200);
const QColor Rot(200, 30, 30);
const QColor Gruen(20, 140, 40);
const QColor Papier(255, 255, 255);
const QColor Gelb(255, 255, 208);

// Borrows the painter by reference, so the painter must outlive it. A case that draws on the
// painter directly has to set pen and brush itself, because the last helper's settings still
// apply.
struct Maler {
  QPainter &p;
  // The width b is in units of the square: 1.6 becomes 1.2 pixels on a 24-pixel button. The brush
  // is left alone.
  void stift(const QColor &c, double b = 1.6) {
    p.setPen(QPen(c, b, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  void linie(double x1, double y1, double x2, double y2, const QColor &c = Tinte, double b = 1.6) {
    stift(c, b);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
  }
  // The outline is centred on the edge, so it reaches 0.7 units beyond the given rectangle.
  void rechteck(double x, double y, double w, double h, const QColor &rand, const QColor &fuell) {
    stift(rand, 1.4);
    p.setBrush(fuell);
    p.drawRect(QRectF(x, y, w, h));
  }
  // Drawn without an outline, so r is the full radius; a kreis of the same r reaches 0.8 further
  // because of its 1.6 pen.
  void punkt(double x, double y, double r, const QColor &c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(x, y), r, r);
  }
  void kreis(double x, double y, double r, const QColor &c, const QColor &fuell = Papier) {
    stift(c, 1.6);
    p.setBrush(fuell);
    p.drawEllipse(QPointF(x, y), r, r);
  }
  // Arrow with its tip at (x2, y2). The line runs backwards from tip to tail, so cutting it to the
  // head's length measures from the tip. Width 1.6 gives a head of 6.52 units, width 3 one of 9.6.
  // The two points must differ, as the direction comes from them.
  void pfeil(double x1, double y1, double x2, double y2, const QColor &c = Tinte, double b = 1.6) {
    const QLineF l(QPointF(x2, y2), QPointF(x1, y1));
    QLineF a = l;
    a.setLength(3 + 2.2 * b);  // the head grows with the line
    // The shaft stops at 0.6 of the head's length, inside the filled triangle, whose base lies at
    // about 0.88 of it (cosine of 28 degrees). Drawn up to the tip, its round cap would blunt the
    // point.
    linie(x1, y1, a.pointAt(0.6).x(), a.pointAt(0.6).y(), c, b);
    QLineF s1 = a, s2 = a;
    s1.setAngle(l.angle() + 28);
    s2.setAngle(l.angle() - 28);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(x2, y2), s1.p2(), s2.p2()}));
  }
  // Centres t across the whole square within the band from y to y + h. With pt at 0 the size
  // follows the number of characters, so that longer labels fit: "N" gets 20, "Qz" 15, "f=1" 11
  // and "QzMy" 9. A positive pt overrides this; it is a pixel size before scaling, cut to a whole
  // number.
  void text(const QString &t, const QColor &c, double y = 4, double h = 24, double pt = 0) {
    QFont f("DejaVu Sans");
    f.setBold(true);
    f.setPixelSize(pt > 0 ? static_cast<int>(pt)
                          : (t.size() <= 1   ? 20
                             : t.size() == 2 ? 15
                             : t.size() == 3 ? 11
                                             : 9));
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(0, y, 32, h), Qt::AlignCenter, t);
  }
  // Sheet with its upper right corner folded. The outline cuts off 6 units there and two lines add
  // the fold: with the default values from (20, 3) down to (20, 9) and across to (26, 9).
  void seite(double x = 6, double y = 3, double w = 20, double h = 26) {
    stift(Tinte, 1.3);
    p.setBrush(Papier);
    QPolygonF s({QPointF(x, y), QPointF(x + w - 6, y), QPointF(x + w, y + 6), QPointF(x + w, y + h),
                 QPointF(x, y + h)});
    p.drawPolygon(s);
    p.drawLine(QPointF(x + w - 6, y), QPointF(x + w - 6, y + 6));
    p.drawLine(QPointF(x + w - 6, y + 6), QPointF(x + w, y + 6));
  }
  // Rows lie 4 units apart and every second one is 4 shorter, like lines of text: x = 9 and w = 13
  // end at 22, 18, 22, 18. Nothing is drawn for n = 0.
  void zeilen(double x, double y, double w, int n, const QColor &c = Tinte) {
    for (int i = 0; i < n; ++i) linie(x, y + 4 * i, x + w - (i % 2) * 4, y + 4 * i, c, 1.2);
  }
  void lupe(double x, double y, double r) {
    kreis(x, y, r, Tinte, QColor(220, 235, 255));
    // 0.7 r along both axes is about 0.99 r from the centre, so the handle starts on the rim.
    linie(x + r * 0.7, y + r * 0.7, x + r * 1.9, y + r * 1.9, Tinte, 3);
  }
  // (x, y) is the tip of the triangle, the point where the support meets the member; the ground
  // line lies 9 units below it.
  void lager(double x, double y) {
    stift(Tinte, 1.4);
    p.setBrush(Gelb);
    p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x - 5, y + 7), QPointF(x + 5, y + 7)}));
    linie(x - 7, y + 9, x + 7, y + 9, Tinte, 1.4);
  }
  void portal(const QColor &c = Blau) {
    stift(c, 2.6);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(7, 24), QPointF(7, 8), QPointF(25, 8), QPointF(25, 24)}));
    lager(7, 24);
    lager(25, 24);
  }
  // y0 is the tail and y1 the tip. Callers end the arrows a little above their member line: tip at
  // 21 over a line at 24.
  void pfeile_runter(double y0, double y1, const QColor &c = Rot) {
    for (double x : {8.0, 16.0, 24.0}) pfeil(x, y0, x, y1, c, 1.5);
  }
  // The text band runs from 14 to 32, so the sign lies over the lower part of the clock. Two
  // characters get the smaller size 11.
  void uhr(const QString &z) {
    kreis(12, 14, 9, Tinte, Papier);
    linie(12, 14, 12, 8, Tinte, 1.5);
    linie(12, 14, 17, 14, Tinte, 1.5);
    text(z, Rot, 14, 18, z.size() > 1 ? 11 : 14);
  }
  void drehung(const QString &achse, bool plus) {
    stift(Blau, 1.8);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: the arc
    // starts at 30 degrees and ends at 310, leaving a gap on the right.
    p.drawArc(QRectF(5, 6, 22, 22), 30 * 16, 280 * 16);
    // The arc is the same for both directions; the side of the arrow and the sign in the label
    // tell them apart. Both tails lie on the circle, as (24.5, 10) and (7.5, 10) are about 11
    // units from its centre (16, 17).
    const double x = plus ? 24.5 : 7.5;
    pfeil(x, 10, x + (plus ? 2.5 : -2.5), 6, Blau, 1.8);
    text(achse + (plus ? "+" : "−"), Tinte, 8, 18, 10);
  }
  void ebene(const QString &t) {
    stift(Tinte, 1.3);
    p.setBrush(QColor(225, 235, 250));
    p.drawPolygon(QPolygonF({QPointF(4, 24), QPointF(12, 10), QPointF(28, 10), QPointF(20, 24)}));
    // The band from 9 to 25 has its middle at y = 17, which is also the centre of the
    // parallelogram.
    text(t, Blau, 9, 16, 11);
  }
};

// Expects a painter already scaled to the square. An id without a case draws nothing, so its icon
// stays fully transparent.
void zeichnen(int id, Maler &m) {
  QPainter &p = m.p;
  switch (id) {
    case Bef_Neu:  // new
      m.seite();
      m.punkt(24, 8, 4, QColor(250, 200, 0));
      break;
    case Bef_Oeffnen: {  // open
      m.stift(Tinte, 1.3);
      p.setBrush(QColor(240, 200, 90));
      p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(11, 9), QPointF(13, 12), QPointF(27, 12),
                               QPointF(27, 26), QPointF(3, 26)}));
      p.setBrush(QColor(250, 220, 130));
      p.drawPolygon(QPolygonF({QPointF(3, 26), QPointF(8, 16), QPointF(31, 16), QPointF(27, 26)}));
      break;
    }
    case Bef_Sichern:  // save
      m.rechteck(5, 5, 22, 22, Tinte, Blau);
      m.rechteck(10, 5, 12, 8, Tinte, Papier);
      m.rechteck(9, 17, 14, 10, Tinte, QColor(220, 220, 220));
      break;
    case Bef_Drucken:  // print
      m.rechteck(9, 4, 14, 10, Tinte, Papier);
      m.rechteck(4, 13, 24, 10, Tinte, QColor(190, 190, 190));
      m.rechteck(9, 20, 14, 8, Tinte, Papier);
      m.punkt(24, 16, 1.3, Gruen);
      break;
    case Bef_Seitenansicht:  // print preview
      m.seite(4, 3, 18, 24);
      m.lupe(19, 18, 6);
      break;
    case Bef_Eingabehinweise:  // explanations
      m.kreis(16, 16, 12, Blau, QColor(225, 235, 255));
      m.text("?", Blau);
      break;
    case Bef_Eingabe_Knoten:  // nodes
      // The first pair spells out its type, which lets the plain braces after it be read as pairs
      // too.
      for (auto [x, y] : {std::pair{7, 24}, {7, 8}, {25, 8}, {25, 24}, {16, 8}})
        m.kreis(x, y, 2.6, Tinte, Gelb);
      break;
    case Bef_Eingabe_Staebe:  // members
      m.stift(Blau, 2.6);
      p.drawPolyline(QPolygonF({QPointF(7, 24), QPointF(7, 8), QPointF(25, 8), QPointF(25, 24)}));
      // Same corners as the frame's line; the dots come second so that they cover its bends.
      for (auto [x, y] : {std::pair{7, 24}, {7, 8}, {25, 8}, {25, 24}}) m.punkt(x, y, 2.4, Tinte);
      break;
    case Bef_Eingabe_Lager:  // supports
      m.linie(4, 12, 28, 12, Blau, 2.6);
      m.lager(9, 12);
      m.lager(24, 12);
      break;
    case Bef_Eingabe_Federn: {  // springs
      m.stift(Tinte, 1.6);
      p.setBrush(Qt::NoBrush);
      QPolygonF z;
      z << QPointF(16, 3) << QPointF(16, 8);
      // Six corners swing between x = 22 and x = 10 while y goes from 10 to 23 in steps of 2.6;
      // the straight ends at x = 16 join them to the top and the ground line.
      for (int i = 0; i < 6; ++i) z << QPointF(i % 2 ? 10 : 22, 10 + 2.6 * i);
      z << QPointF(16, 26) << QPointF(16, 29);
      p.drawPolyline(z);
      m.linie(8, 29, 24, 29, Tinte, 1.4);
      break;
    }
    case Bef_Eingabe_Gelenke:  // hinges
      m.linie(3, 16, 29, 16, Blau, 2.6);
      // The filled circle has to follow the line, since its paper colour is what interrupts the
      // member.
      m.kreis(16, 16, 4, Tinte, Papier);
      break;
    case Bef_Eingabe_Stabmaterialien:  // member materials
      m.linie(4, 22, 28, 22, QColor(150, 100, 50), 5);
      m.text("E", Tinte, 0, 18, 16);
      break;
    case Bef_Eingabe_Querschnitte: {  // cross sections
      m.stift(Tinte, 1.3);
      p.setBrush(QColor(170, 180, 200));
      p.drawPolygon(QPolygonF({QPointF(6, 5), QPointF(26, 5), QPointF(26, 9), QPointF(18, 9), QPointF(18, 23),
                               QPointF(26, 23), QPointF(26, 27), QPointF(6, 27), QPointF(6, 23),
                               QPointF(14, 23), QPointF(14, 9), QPointF(6, 9)}));
      break;
    }
    case Bef_Eingabe_Lasten:  // loads
      m.linie(3, 24, 29, 24, Blau, 2.6);
      m.pfeile_runter(5, 21);
      break;
    case Bef_Fehlerliste:  // error list
      m.seite();
      m.text("!", Rot, 8, 22);
      break;
    case Bef_Rechner:  // calculator
      m.rechteck(7, 3, 18, 26, Tinte, QColor(200, 200, 200));
      m.rechteck(10, 6, 12, 6, Tinte, QColor(210, 240, 210));
      // Nine keys at x = 10, 14.5, 19 and y = 15, 19.5, 24; the last one ends at (22, 27), inside
      // the casing.
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m.rechteck(10 + 4.5 * c, 15 + 4.5 * r, 3, 3, Tinte, Papier);
      break;
    case Bef_Zoombox: {  // zoom box
      // The pen is built here because stift sets solid lines only.
      QPen pen(Tinte, 1.2, Qt::DashLine);
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(3, 3, 18, 14));
      m.lupe(16, 16, 6);
      break;
    }
    case Bef_Bild_groesser:
      m.lupe(13, 13, 9);
      m.text("+", Tinte, 1, 24, 16);
      break;
    case Bef_Bild_kleiner:
      m.lupe(13, 13, 9);
      m.text("−", Tinte, 1, 24, 16);
      break;
    case Bef_Bild_neu:
      m.rechteck(4, 6, 24, 20, Tinte, Papier);
      m.text("1:1", Blau, 6, 20, 11);
      break;
    case Bef_Blatteinteilung_Leiste:
    case Bef_Modul_Blatteinteilung:  // sheet layout
      m.rechteck(5, 3, 22, 26, Tinte, Papier);
      for (double x : {9.0, 17.0})
        for (double y : {7.0, 17.0}) m.rechteck(x, y, 6, 8, Blau, QColor(225, 235, 250));
      break;
    case Bef_Hoch_Querformat:  // portrait / landscape
      m.rechteck(3, 4, 12, 17, Tinte, Papier);
      m.rechteck(12, 16, 17, 12, Tinte, QColor(225, 235, 250));
      break;
    case Bef_Aufpunkte:  // evaluation points
      m.linie(3, 16, 29, 16, Blau, 2.6);
      for (int i = 0; i < 6; ++i) m.linie(5 + 4.4 * i, 11, 5 + 4.4 * i, 21, Rot, 1.3);
      break;
    case Bef_Protokoll:  // protocol dialog
      m.seite();
      m.zeilen(9, 12, 13, 4);
      m.text("P", Rot, 0, 14, 11);
      break;
    case Bef_Ergebnisliste:
    case Bef_Modul_Ergebnisse:  // result list
      m.seite();
      m.zeilen(9, 11, 13, 5, Blau);
      break;
    case Bef_ein_LaFa:  // one case, several kinds
      m.text("LF", Blau, 2, 16, 13);
      // The size is given because five characters would otherwise get 9.
      m.text("N Q M", Tinte, 16, 14, 8);
      break;
    case Bef_eine_Schnittgroesse:  // one kind, several cases
      m.text("M", Blau, 2, 16, 13);
      m.text("1 2 3", Tinte, 16, 14, 8);
      break;
    case Bef_Bild_plus:
      m.pfeil(6, 16, 26, 16, Gruen, 3);
      break;
    case Bef_Bild_minus:
      m.pfeil(26, 16, 6, 16, Gruen, 3);
      break;
    case Bef_Zeit_plus:
      m.uhr("+");
      break;
    case Bef_Zeit_minus:
      m.uhr("−");
      break;
    case Bef_Zeit_plusplus:
      m.uhr("++");
      break;
    case Bef_Kopieren:  // copy
      m.seite(4, 3, 15, 19);
      // The second sheet is filled, so it hides the part of the first one beneath it.
      m.seite(13, 10, 15, 19);
      break;
    case Bef_Einfuegen:  // paste
      m.rechteck(6, 5, 20, 24, Tinte, QColor(200, 160, 100));
      m.rechteck(12, 3, 8, 5, Tinte, QColor(160, 160, 160));
      m.rechteck(12, 12, 12, 15, Tinte, Papier);
      break;
    case Bef_Ausschneiden: {  // cut
      m.kreis(10, 24, 4, Tinte);
      m.kreis(22, 24, 4, Tinte);
      m.linie(12, 21, 22, 4, Tinte, 1.8);
      m.linie(20, 21, 10, 4, Tinte, 1.8);
      break;
    }
    case Bef_Graphik_ein_aus: {  // pictures on/off
      m.rechteck(4, 6, 24, 20, Tinte, Papier);
      m.stift(Blau, 1.8);
      // The frame left the paper colour as brush; without clearing it the open curve would be
      // filled as an area.
      p.setBrush(Qt::NoBrush);
      QPainterPath k(QPointF(6, 20));
      k.cubicTo(QPointF(12, 6), QPointF(20, 30), QPointF(26, 12));
      p.drawPath(k);
      m.linie(4, 28, 28, 4, Rot, 1.8);
      break;
    }
    case Bef_Vollbild2:
    case Bef_Vollbild:  // full screen
      m.rechteck(5, 7, 22, 18, Tinte, QColor(225, 235, 250));
      m.pfeil(16, 16, 7, 9);
      m.pfeil(16, 16, 25, 23);
      break;
    case Bef_Modul_zurueck:  // back
      m.pfeil(26, 16, 6, 16, Blau, 3);
      break;
    case Bef_Modul_Eingaben:  // inputs of the module
      m.seite();
      m.zeilen(9, 12, 13, 4);
      break;
    // picture toolbar
    case Bef_Knotenschnittbild:  // node forces
      m.punkt(16, 16, 3, Tinte);
      m.pfeil(16, 16, 28, 16, Rot);
      m.pfeil(16, 16, 16, 4, Rot);
      m.pfeil(16, 16, 6, 26, Blau);
      break;
    case Bef_Animation: {  // animation
      m.stift(Tinte, 1.3);
      p.setBrush(Gruen);
      p.drawPolygon(QPolygonF({QPointF(9, 6), QPointF(25, 16), QPointF(9, 26)}));
      break;
    }
    case Bef_Bilder_loeschen:  // clear pictures
      m.rechteck(4, 6, 24, 20, Tinte, Papier);
      m.linie(8, 10, 24, 22, Rot, 2.4);
      m.linie(24, 10, 8, 22, Rot, 2.4);
      break;
    case Bef_alle_Bilder:  // all pictures
      for (double x : {4.0, 17.0})
        for (double y : {5.0, 17.0}) m.rechteck(x, y, 11, 10, Tinte, QColor(225, 235, 250));
      break;
    case Bef_System_ein_aus:
      m.portal();
      break;
    case Bef_Lasten_ein_aus:
      m.linie(3, 26, 29, 26, Blau, 2.6);
      m.pfeile_runter(4, 23);
      break;
    // The labels for Qz, My and N are blue, those for Qy, Mz and Mt green; a new one should follow
    // its group.
    case Bef_Qz_My:
      m.text("QzMy", Blau);
      break;
    case Bef_N_Linie:
      m.text("N", Blau);
      break;
    case Bef_Qz_Linie:
      m.text("Qz", Blau);
      break;
    case Bef_My_Linie:
      m.text("My", Blau);
      break;
    case Bef_Biegelinie:
    case Bef_Eigenform: {  // deflection / eigenform
      m.linie(3, 10, 29, 10, Tinte, 1.4);
      m.stift(Rot, 2.2);
      p.setBrush(Qt::NoBrush);
      QPainterPath k(QPointF(3, 10));
      // A quadratic curve reaches only halfway to its control point: with the ends at y = 10 and
      // the control at 34 the lowest point is 22.
      k.quadTo(QPointF(16, 34), QPointF(29, 10));
      p.drawPath(k);
      if (id == Bef_Eigenform) m.text("#", Tinte, 0, 14, 11);
      break;
    }
    case Bef_Qy_Mz:
      m.text("QyMz", Gruen);
      break;
    case Bef_Mt_Linie:
      m.text("Mt", Gruen);
      break;
    case Bef_Qy_Linie:
      m.text("Qy", Gruen);
      break;
    case Bef_Mz_Linie:
      m.text("Mz", Gruen);
      break;
    case Bef_Textfeld_ein_aus:  // text field
      m.rechteck(4, 6, 24, 20, Tinte, Gelb);
      m.text("T", Tinte, 6, 20, 16);
      break;
    case Bef_Zeichenfaktor_plus:
      m.text("f+", Rot);
      break;
    // The minus is a single character, so this label counts as two and gets the same size 15 as
    // "f+".
    case Bef_Zeichenfaktor_minus:
      m.text("f−", Rot);
      break;
    case Bef_Zeichenfaktor_eins:
      m.text("f=1", Rot);
      break;
    case Bef_Umschaltung_LaFa_SG:  // switch picture mode
      m.pfeil(6, 11, 26, 11, Blau, 1.8);
      m.pfeil(26, 21, 6, 21, Rot, 1.8);
      break;
    case Bef_Stabfarben:  // member colours
      m.linie(5, 8, 27, 8, Rot, 3.5);
      m.linie(5, 16, 27, 16, Gruen, 3.5);
      m.linie(5, 24, 27, 24, Blau, 3.5);
      break;
    // 3D toolbar
    case Bef_zrot_plus:
      m.drehung("z", true);
      break;
    case Bef_zrot_minus:
      m.drehung("z", false);
      break;
    case Bef_yrot_plus:
      m.drehung("y", true);
      break;
    case Bef_yrot_minus:
      m.drehung("y", false);
      break;
    case Bef_xrot_plus:
      m.drehung("x", true);
      break;
    case Bef_xrot_minus:
      m.drehung("x", false);
      break;
    case Bef_Ursprungszustand:  // initial view: the three axes
      m.pfeil(12, 20, 28, 26, Rot);
      m.pfeil(12, 20, 26, 12, Gruen);
      m.pfeil(12, 20, 12, 3, Blau);
      break;
    case Bef_xy_Ebene:
      m.ebene("xy");
      break;
    case Bef_xz_Ebene:
      m.ebene("xz");
      break;
    case Bef_yz_Ebene:
      m.ebene("yz");
      break;
    default:
      break;
  }
}
}  // namespace

QIcon Befehlssymbol(int id, int Groesse) {
  QPixmap bild(Groesse, Groesse);
  // A new pixmap has undefined content, so it is cleared before anything is drawn.
  bild.fill(Qt::transparent);
  {
    // The painter lives in its own block so that it has finished before the icon takes the pixmap.
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(Groesse / 32.0, Groesse / 32.0);
    Maler m{p};
    zeichnen(id, m);
  }
  return QIcon(bild);
}

QIcon Programmsymbol() {
  QIcon i;
  // Each size is drawn afresh instead of shrinking one picture, so edges stay clear; the frame's
  // line of 2.6 units is 1.3 pixels wide at 16 and 3.9 at 48.
  for (int g : {16, 32, 48}) {
    QPixmap bild(g, g);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(g / 32.0, g / 32.0);
    Maler m{p};
    m.rechteck(1, 1, 30, 30, QColor(120, 120, 120), Gelb);
    m.portal();
    // The painter would otherwise stay active until the end of the loop body, after the pixmap has
    // been handed to the icon.
    p.end();
    i.addPixmap(bild);
  }
  return i;
}
