// The inserted picture of the result sheet.
#include "shell/Bildeinfuegen.h"

#include <QFileDialog>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/Bildfenster.h"
#include "pictures/Bildzustand.h"
#include "shell/MainFrm.h"

QImage Bild_Bitmap;
std::string Bild_Pfad;

std::function<std::string(const std::string &)> &Bilddatei_waehlen() {
  static std::function<std::string(const std::string &)> f = [](const std::string &Start) {
    return QFileDialog::getOpenFileName(pHauptrahmen, QString(), QString::fromStdString(Start),
                                        "Images (*.bmp *.gif *.jpeg *.jpg *.emf)")
        .toStdString();
  };
  return f;
}

void Bild_einfuegen() {
  if (Bild_eingefuegt) {
    Bild_eingefuegt = 0;
    Bild_Bitmap = QImage();
    return;
  }
  const std::string Pfad = Bilddatei_waehlen()(Bild_Pfad);
  if (Pfad.empty()) return;
  QImage b;
  if (!b.load(QString::fromStdString(Pfad)) || b.isNull()) return;
  Bild_Bitmap = b;
  Bild_eingefuegt = 1;
  Bild_Pfad = Pfad;
}

Rechteck Einfuegerechteck(const Rechteck &R, double p, int w, int h) {
  const int links = int(R.links * p + 20), rechts = int(R.rechts * p - 20);
  const int oben = int(R.oben * p - 20), unten = int(R.unten * p + 40);
  const int W = rechts - links, H = oben - unten;
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return {links, oben, links, oben};
  const double w_ = double(w) * H / h;
  if (W >= w_) {
    const int dx = int((W - w_) / 2);
    return {links + dx, oben, links + dx + int(w_), unten};
  }
  const double h_ = double(h) * W / w;
  const int dy = int((H - h_) / 2);
  return {links, oben - dy, rechts, oben - dy - int(h_)};
}

void Eingefuegtes_Bild_zeichnen(Zeichenflaeche &dc, QPainter &Maler) {
  if (!Bild_eingefuegt || Bild_Bitmap.isNull()) return;
  const Rechteck r = Einfuegerechteck(Bild_Rechteck[900], Pixel_pro_mm > 0 ? Pixel_pro_mm : 10.0,
                                      Bild_Bitmap.width(), Bild_Bitmap.height());
  double x1, y1, x2, y2;
  dc.Logisch_nach_Geraet(r.links, r.oben, x1, y1);
  dc.Logisch_nach_Geraet(r.rechts, r.unten, x2, y2);
  const QRectF Ziel(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
  if (Ziel.width() < 1 || Ziel.height() < 1) return;
  Maler.save();
  Maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
  Maler.drawImage(Ziel, Bild_Bitmap);
  Maler.restore();
}
