// The cable tool's dialog and its picture.
#include "tools/ui/SeilDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "jx_Lib/Feldpruefung.h"
#include "jx_Lib/ui/Dialogfelder.h"

namespace {

// The picture of the cable: the curve fitted with equal scales into the area, the
// supports, the chord, the mid-span sag and the span. It only draws the last result.
class Seilbild : public QWidget {
 public:
  // Keeps a reference to the result, not a copy. The dialog assigns each new result to the same
  // object, so a repaint is enough to show it.
  Seilbild(const Seil_Ergebnis &r, QWidget *Eltern) : QWidget(Eltern), r_(r) {
    setObjectName("1183");
    setMinimumSize(360, 220);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The curve points use the indices 1 to 101, so the vector needs 102 entries. With fewer, or
    // after an error, only the empty frame appears.
    if (r_.x.size() < 102 || !r_.Fehler.empty()) return;
    p.setRenderHint(QPainter::Antialiasing);
    const double Lx = r_.x[101];
    // The tiny lower bound avoids a division by zero, for instance when a level, straight curve
    // has ymax equal to ymin; the width then decides the scale.
    const double W = std::max(Lx, 1e-20), H = std::max(r_.ymax - r_.ymin, 1e-20);
    const double Rand = 24;
    // The smaller scale wins, so the curve fits both ways undistorted. At 360 x 220 the free area
    // is 312 x 160, after margins of 24 and 12 for the span line; Lx = 10 and a height of 2 give
    // min(31.2, 80) = 31.2.
    const double s = std::min((width() - 2 * Rand) / W, (height() - 2 * Rand - 12) / H);
    const double ox = (width() - W * s) / 2, oy = (height() - 12 - H * s) / 2;
    // There is no sign change: y grows downwards as in the widget, and ymin lands on the upper
    // edge oy.
    auto P = [&](double x, double y) { return QPointF(ox + x * s, oy + (y - r_.ymin) * s); };
    QPen Seil(QColor(70, 130, 180), 2);
    p.setPen(Seil);
    p.drawEllipse(P(r_.x[1], r_.y[1]), 5, 5);
    p.drawEllipse(P(r_.x[101], r_.y[101]), 5, 5);
    QPolygonF k;
    for (int i = 1; i <= 101; ++i) k << P(r_.x[i], r_.y[i]);
    p.drawPolyline(k);
    QPen Punkte(Qt::black, 1, Qt::DotLine);
    p.setPen(Punkte);
    p.drawLine(P(r_.x[1], r_.y[1]), P(r_.x[101], r_.y[101]));
    // The middle of the chord, from which the sag f is measured straight down to the curve.
    const double xm = Lx / 2, ym = (r_.y[1] + r_.y[101]) / 2;
    if (r_.gespannt) {
      p.drawLine(P(xm, ym), P(xm, ym + r_.f));
      const QPointF m = (P(xm, ym) + P(xm, ym + r_.f)) / 2;
      p.drawText(m + QPointF(4, 4), "f");
    }
    const int unten = height() - 6;
    // Only x comes from the scaled curve; the height is fixed near the lower edge, in the strip
    // kept free above.
    p.drawLine(int(P(0, 0).x()), unten, int(P(Lx, 0).x()), unten);
    p.drawText(QRectF(0, unten - 16, width(), 14), Qt::AlignHCenter, "Lx");
    const QPointF a = P(r_.x[1], r_.y[1]);
    // A short level line at the first support, against which the slope of the chord is read as the
    // angle.
    p.drawLine(a, a + QPointF(50, 0));
    p.drawText(a + QPointF(28, -6), "al");
  }

 private:
  const Seil_Ergebnis &r_;
};

// The order is Lo, EA, Lx, al, qx, epsT. The name list and both pointer arrays below follow it, so
// a change here must be made in all of them.
const int Felder[] = {1192, 1190, 1189, 1191, 1193, 1194};

}  // namespace

CSeil::CSeil(QWidget *Eltern) : QDialog(Eltern), m(Seil_Startwerte()) {
  setObjectName("255");
  setWindowTitle("Seilgleichung ");
  setModal(true);
  QFont f("Liberation Mono");
  f.setStyleHint(QFont::Monospace);
  f.setPointSize(10);
  setFont(f);
  auto *l = new QVBoxLayout(this);
  auto *o = new QHBoxLayout;
  // The picture is bound to Ergebnis before that is computed; the Rechnen call at the end of the
  // constructor fills it.
  Bild_ = new Seilbild(Ergebnis, this);
  o->addWidget(Bild_, 1);
  auto *g = new QGridLayout;
  const char *Gruppen[] = {"Seil:", "System:", "Lasten:"};
  const char *Namen[] = {"Lo", "EA", "Lx", "al°", "qx", "epsT"};
  for (int i = 0; i < 6; ++i) {
    // A heading precedes each pair of fields. Headings fall on rows 0, 3 and 6 and fields on 1, 2,
    // 4, 5, 7 and 8; for i = 3 the field row is 3 + 1 + 1 = 5.
    if (i % 2 == 0) g->addWidget(Text_anlegen(this, 0, Gruppen[i / 2]), i + i / 2, 0, 1, 2);
    const int z = i + i / 2 + 1;
    g->addWidget(Text_anlegen(this, 0, Namen[i]), z, 0);
    auto *e = Feld_anlegen(this, Felder[i]);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(17, '0')));
    g->addWidget(e, z, 1);
  }
  // Row 8 is the row of epsT, so the factor stands beside that field.
  g->addWidget(Text_anlegen(this, 1128, "E-5"), 8, 2);
  g->setRowStretch(9, 1);
  o->addLayout(g);
  l->addLayout(o);
  Bericht_ = new QPlainTextEdit(this);
  Bericht_->setObjectName("1003");
  Bericht_->setReadOnly(true);
  Bericht_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Bericht_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Bericht_->setMinimumSize(QFontMetrics(f).horizontalAdvance(QString(58, 'x')),
                           24 * QFontMetrics(f).height());
  l->addWidget(Bericht_, 1);
  auto *k = new QHBoxLayout;
  k->addStretch();
  auto *r = Knopf_anlegen(this, 1196, "Rechnen");
  r->setAutoDefault(false);
  k->addWidget(r);
  auto *c = Knopf_anlegen(this, 2, "Cancel");
  c->setAutoDefault(false);
  k->addWidget(c);
  // The hidden default button: Return closes the dialog.
  auto *ok = Knopf_anlegen(this, 1, "OK");
  ok->setDefault(true);
  ok->setVisible(false);
  l->addLayout(k);
  Titelbreite_geben(this);

  const double *Werte[] = {&m.Lo, &m.EA, &m.Lx, &m.al, &m.qx, &m.epsT};
  for (int i = 0; i < 6; ++i) {
    // setText does not raise textEdited, so filling in the start values does not run
    // Feld_geaendert.
    Steuerelement<QLineEdit>(this, Felder[i])->setText(Zahltext(*Werte[i]));
    connect(Steuerelement<QLineEdit>(this, Felder[i]), &QLineEdit::textEdited, this,
            [this, id = Felder[i]] { Feld_geaendert(id); });
  }
  connect(r, &QPushButton::clicked, this, [this] { Rechnen(); });
  connect(c, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  // Must come last, since it writes to the report and the picture created above; the dialog thus
  // opens with the result of the start values.
  Rechnen();
}

void CSeil::Feld_geaendert(int id) {
  // A number only while the text typed so far reads as one.
  double w;
  // Text that does not read as a number leaves the last readable value in m, and Rechnen goes on
  // using that value without a message.
  if (!Zahl_lesen(Feldtext(this, id), w)) return;
  double *Ziel[] = {&m.Lo, &m.EA, &m.Lx, &m.al, &m.qx, &m.epsT};
  for (int i = 0; i < 6; ++i)
    if (Felder[i] == id) *Ziel[i] = w;
}

// Computes from m, which Feld_geaendert keeps up to date, not from the fields. The result is
// stored before update, because the picture reads it when it repaints.
void CSeil::Rechnen() {
  Ergebnis = Seil_berechnen(m);
  Bericht_->setPlainText(Q(Ergebnis.Bericht));
  Bild_->update();
}
