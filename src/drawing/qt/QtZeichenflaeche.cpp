// The device context on a QPainter.
#include "drawing/qt/QtZeichenflaeche.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace {

// Draws the shapes and texts of the base class through a QPainter. Points are converted from
// logical units to device pixels here, so the painter's own transform is changed only for the
// length of a text call. Pen and brush are read from the base class just before a shape is drawn;
// the clip alone is carried over as soon as the mapping or clip changes. Texts use a font of fixed
// reference size whose scale is worked out per call, and measuring shares that calculation with
// drawing. The constructor saves the painter's state and the destructor restores it, so the
// painter must outlive the object.
QColor Farbe(Farbwert f) { return QColor(Farbe_Rotanteil(f), Farbe_Gruenanteil(f), Farbe_Blauanteil(f)); }

// Reference pixel size of the fonts: measured once, scaled by the painter.
constexpr int Bezugsgroesse = 100;

// The byte count is passed along, so a zero byte inside the string does not cut it off. CR LF
// becomes a single line feed; a lone CR stays.
QString Text_nach_Qt(const std::string &t) {
  QString q = QString::fromUtf8(t.data(), qsizetype(t.size()));
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return q;
}

}  // namespace

// Without a device the area counts as 1 x 1 pixel at scale 1. A scale of zero or less is replaced
// by the device's resolution.
QtZeichenflaeche::QtZeichenflaeche(QPainter &p, double pixel_pro_einheit)
    : Zeichenflaeche(
          p.device() ? p.device()->width() : 1, p.device() ? p.device()->height() : 1,
          pixel_pro_einheit > 0 ? pixel_pro_einheit : (p.device() ? Aufloesung(*p.device()) : 1.0)),
      maler_(p) {
  // Pairs with the restore in the destructor: saves made on this painter in between must be
  // balanced, or the wrong state comes back.
  maler_.save();
  maler_.setRenderHint(QPainter::Antialiasing, true);
  maler_.setRenderHint(QPainter::TextAntialiasing, true);
}

QtZeichenflaeche::~QtZeichenflaeche() { maler_.restore(); }

// An inch has 254 tenths of a millimetre: 96 dpi gives 96 / 254 = 0.378 pixels per unit. The same
// 96 dpi stands in when the device reports none.
double QtZeichenflaeche::Aufloesung(const QPaintDevice &d) {
  const int dpi = d.logicalDpiX();
  return dpi > 0 ? dpi / 254.0 : 96 / 254.0;
}

// Names are compared exactly, case included. Qt_Schrift looks for "Mono" in the result, so a new
// fixed-pitch face needs that word in its name.
QString QtZeichenflaeche::Schriftfamilie(const std::string &Name) {
  if (Name == "Arial") return QStringLiteral("Liberation Sans");
  if (Name == "Courier New") return QStringLiteral("Liberation Mono");
  // MS LineDraw is a fixed-pitch face: monospace stays monospace.
  if (Name == "MS LineDraw" || Name == "Courier" || Name == "Lucida Console")
    return QStringLiteral("DejaVu Sans Mono");
  return QStringLiteral("DejaVu Sans");
}

QFont QtZeichenflaeche::Qt_Schrift(const Schrift &s) {
  QFont f(Schriftfamilie(s.Name));
  f.setPixelSize(Bezugsgroesse);
  // Zero or less means normal weight: 0 gives 400, 50 gives 100, 950 gives 900.
  const int g = s.Gewicht <= 0 ? 400 : std::clamp(s.Gewicht, 100, 900);
  f.setWeight(QFont::Weight(g));
  f.setStyleHint(Schriftfamilie(s.Name).contains(QStringLiteral("Mono")) ? QFont::TypeWriter
                                                                         : QFont::SansSerif);
  // Hinting and kerning would make advances depend on size or letter pairs; without them widths
  // measured at 100 pixels scale evenly.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

// The cell is ascent plus descent. With a measured cell of 116, a wanted height of 38 device
// pixels gives faktor = 38 / 116 = 0.328. If "M" is 60 wide, breite = 1.4 / 3.8 * 116 / 60 =
// 0.712, and the drawn character is 60 * 0.328 * 0.712 = 14 pixels wide, which is 1.4 / 3.8 of 38.
QFont QtZeichenflaeche::Schrift_und_Faktor(double &faktor, double &breite) const {
  QFont f = Qt_Schrift(Schrift_aktuell());
  QFontMetricsF m(f, maler_.device());
  const double zelle = m.ascent() + m.descent();
  faktor = zelle > 0 ? Schrifthoehe_logisch() * Massstab_Geraet() / zelle : 1.0;
  breite = 1.0;
  if (Schrift_aktuell().Name == "MS LineDraw") {
    const double zeichen = m.horizontalAdvance(QLatin1Char('M'));
    if (zeichen > 0 && zelle > 0) breite = Zeichenbreite_Bildschrift * zelle / zeichen;
  }
  return f;
}

void QtZeichenflaeche::Abbildung_geaendert() {
  if (!Ausschnitt_gesetzt()) {
    maler_.setClipping(false);
    return;
  }
  const Rechteck r = Ausschnitt();
  double x1, y1, x2, y2;
  Logisch_nach_Geraet(r.links, r.oben, x1, y1);
  Logisch_nach_Geraet(r.rechts, r.unten, x2, y2);
  // With y up the logical top and bottom can swap on the device; normalizing keeps width and
  // height positive.
  maler_.setClipRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void QtZeichenflaeche::Stift_setzen() {
  const Stift &s = Stift_aktuell();
  if (s.Art == Stiftart::Leer) {
    maler_.setPen(Qt::NoPen);
    return;
  }
  // Width 0 is Qt's cosmetic pen: the thinnest line of the device.
  QPen p(Farbe(s.Farbe), s.Breite * Massstab_Geraet());
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  if (s.Art == Stiftart::Punktiert) p.setStyle(Qt::DotLine);
  maler_.setPen(p);
}

void QtZeichenflaeche::Pinsel_setzen() {
  const Pinsel &b = Pinsel_aktuell();
  if (b.Art == Pinselart::Leer)
    maler_.setBrush(Qt::NoBrush);
  else
    maler_.setBrush(Farbe(b.Farbe));
}

namespace {
QPointF Geraet(const Zeichenflaeche &z, Punkt p) {
  double x, y;
  z.Logisch_nach_Geraet(p.x, p.y, x, y);
  return {x, y};
}
QRectF Geraet(const Zeichenflaeche &z, const Rechteck &r) {
  return QRectF(Geraet(z, Punkt{r.links, r.oben}), Geraet(z, Punkt{r.rechts, r.unten})).normalized();
}
}  // namespace

void QtZeichenflaeche::Linie_ausfuehren(Punkt a, Punkt b) {
  Stift_setzen();
  maler_.drawLine(Geraet(*this, a), Geraet(*this, b));
}

void QtZeichenflaeche::Linienzug_ausfuehren(const std::vector<Punkt> &p) {
  Stift_setzen();
  QPolygonF q;
  q.reserve(qsizetype(p.size()));
  for (const Punkt &k : p) q << Geraet(*this, k);
  maler_.drawPolyline(q);
}

void QtZeichenflaeche::Ellipse_ausfuehren(const Rechteck &r) {
  Stift_setzen();
  Pinsel_setzen();
  maler_.drawEllipse(Geraet(*this, r));
}

// The arc runs counter-clockwise on the page from the direction of a to that of e, both seen from
// the centre of r.
void QtZeichenflaeche::Bogen_ausfuehren(const Rechteck &r, Punkt a, Punkt e, bool Torte) {
  Stift_setzen();
  const QRectF q = Geraet(*this, r);
  const QPointF m = q.center(), pa = Geraet(*this, a), pe = Geraet(*this, e);
  // Angles as seen on the page (device y down): Qt counts counter-clockwise from 3 o'clock.
  const double wa = std::atan2(-(pa.y() - m.y()), pa.x() - m.x()) * 180.0 / M_PI;
  const double we = std::atan2(-(pe.y() - m.y()), pe.x() - m.x()) * 180.0 / M_PI;
  // Adding 720 keeps the dividend positive. From 90 to 0 degrees: 0 - 90 + 720 = 630, modulo 360
  // is 270. Equal directions give 0, which the next line turns into a full turn.
  double spanne = std::fmod(we - wa + 720.0, 360.0);
  if (spanne < 1e-9) spanne = 360.0;
  // Qt takes angles in sixteenths of a degree: 270 degrees become 4320.
  const int start = int(std::lround(wa * 16)), laenge = int(std::lround(spanne * 16));
  if (Torte) {
    Pinsel_setzen();
    maler_.drawPie(q, start, laenge);
  } else {
    maler_.drawArc(q, start, laenge);
  }
}

void QtZeichenflaeche::Rechteck_ausfuehren(const Rechteck &r) {
  Stift_setzen();
  Pinsel_setzen();
  maler_.drawRect(Geraet(*this, r));
}

void QtZeichenflaeche::Fuellen_ausfuehren(const Rechteck &r, Farbwert f) {
  maler_.fillRect(Geraet(*this, r), Farbe(f));
}

void QtZeichenflaeche::Text_ausfuehren(int x, int y, const std::string &text) {
  double faktor = 1.0, breite = 1.0;
  const QFont f = Schrift_und_Faktor(faktor, breite);
  const QFontMetricsF m(f, maler_.device());
  const QString q = Text_nach_Qt(text);
  const QPointF p = Geraet(*this, Punkt{x, y});
  maler_.save();
  // The order matters: move to the anchor, turn, then scale, so that the narrowing by breite
  // follows the turned baseline.
  maler_.translate(p);
  // The angle turns the baseline from logical +x toward logical -y: clockwise on the
  // page when y is up (device y runs down), counter-clockwise when y is down.
  const double grad = Schrift_aktuell().Winkel / 10.0;
  maler_.rotate(Abbildungsmodus() == Abbildung_Zehntelmillimeter ? grad : -grad);
  maler_.scale(faktor * breite, faktor);
  maler_.setFont(f);
  // Filled before the glyphs, in the same scaled and turned coordinates, so the background covers
  // the whole cell and turns with the text.
  if (Hintergrund() == Hintergrundmodus::Deckend)
    maler_.fillRect(QRectF(0, 0, m.horizontalAdvance(q), m.ascent() + m.descent()),
                    Farbe(Hintergrundfarbe()));
  maler_.setPen(Farbe(Textfarbe()));
  // The anchor is the top left of the cell, while Qt places text by its baseline, hence the shift
  // by the ascent.
  maler_.drawText(QPointF(0, m.ascent()), q);
  maler_.restore();
}

void QtZeichenflaeche::Textblock_ausfuehren(const Rechteck &r, const std::string &text) {
  double faktor = 1.0, breite = 1.0;
  const QFont f = Schrift_und_Faktor(faktor, breite);
  const QRectF q = Geraet(*this, r);
  // Leaves before the save, so the painter's stack stays balanced, and keeps the divisions below
  // from a zero scale.
  if (faktor <= 0 || breite <= 0) return;
  maler_.save();
  maler_.translate(q.topLeft());
  maler_.scale(faktor * breite, faktor);
  maler_.setFont(f);
  maler_.setPen(Farbe(Textfarbe()));
  if (Hintergrund() == Hintergrundmodus::Deckend) {
    maler_.setBackgroundMode(Qt::OpaqueMode);
    maler_.setBackground(Farbe(Hintergrundfarbe()));
  } else {
    maler_.setBackgroundMode(Qt::TransparentMode);
  }
  // The box is given in unscaled font units so that lines wrap at the true width: 100 pixels at
  // faktor 0.25 and breite 1 make 400 units.
  maler_.drawText(QRectF(0, 0, q.width() / (faktor * breite), q.height() / faktor),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Text_nach_Qt(text));
  maler_.restore();
}

Punkt QtZeichenflaeche::Textausdehnung_messen(const std::string &text) {
  double faktor = 1.0, breite = 1.0;
  const QFont f = Schrift_und_Faktor(faktor, breite);
  const QFontMetricsF m(f, maler_.device());
  const double k = Massstab_Geraet();
  // Reference width to device pixels to logical units: 600 * 0.3 * 1 = 180 pixels, at 0.5 pixels
  // per unit 360 units.
  return {int(std::lround(m.horizontalAdvance(Text_nach_Qt(text)) * faktor * breite / k)),
          Schrifthoehe_logisch()};
}

QImage QtZeichenflaeche::Bild_zeichnen(QSize g,
                                       const std::function<void(Zeichenflaeche &, int W, int H)> &z) {
  g = g.expandedTo(QSize(1, 1));
  QImage b(g, QImage::Format_RGB32);
  b.fill(Qt::white);
  if (!z) return b;
  QPainter p(&b);
  p.setRenderHint(QPainter::Antialiasing);
  // Declared after p and so destroyed first: its restore still finds an active painter.
  QtZeichenflaeche dc(p);
  const double ppe = dc.Pixel_pro_Einheit();
  // Cut down to whole units: 378 pixels at 96 dpi give 1000, that is 100 mm.
  const int W = int(g.width() / ppe), H = int(g.height() / ppe);
  dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
  dc.Fensterursprung_setzen(0, H);
  z(dc, W, H);
  return b;
}
