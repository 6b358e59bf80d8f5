// The inserted picture of the result sheet.
#include "shell/Bildeinfuegen.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "drawing/Bildfenster.h"
#include "jx_Lib/Toolbox.h"
#include "pictures/Bildzustand.h"
#include "shell/MainFrm.h"

QImage Bild_Bitmap;
// Set only after a file has loaded, so a refused file does not move the place where the next
// dialog starts; removing the picture or pasting from the clipboard leaves it as well.
std::string Bild_Pfad;

std::function<std::string(const std::string &)> &Bilddatei_waehlen() {
  static std::function<std::string(const std::string &)> f = [](const std::string &Start) {
    return QFileDialog::getOpenFileName(pHauptrahmen, QString(), QString::fromStdString(Start),
                                        "Images (*.bmp *.gif *.jpeg *.jpg *.png *.emf)")
        .toStdString();
  };
  return f;
}

namespace {

bool Bildgroesse_gut(QSize g, std::string &Grund) {
  if (g.width() <= 0 || g.height() <= 0) {
    Grund = "keine Bildgröße";
    return false;
  }
  // The edges are tested first, so the product is formed only for edges within the limit. 8000 x
  // 5000 is exactly the 40 million allowed; 20000 x 20000 has permitted edges but 400 million
  // pixels and is refused.
  if (g.width() > Bild_Kante_max || g.height() > Bild_Kante_max ||
      static_cast<long long>(g.width()) * g.height() > Bild_Pixel_max) {
    Grund = "Bild zu groß (" + std::to_string(g.width()) + " x " + std::to_string(g.height()) + " Pixel)";
    return false;
  }
  return true;
}

void Bild_nicht_lesbar(const std::string &Pfad, const std::string &Grund) {
  Meldung_zeigen(Meldung_Warnung, "Fehler", "Bild kann nicht gelesen werden: " + Pfad + "\n" + Grund);
}

}  // namespace

bool Bild_laden(const std::string &Pfad, QImage &Bild, std::string &Grund) {
  const QString Datei = QString::fromStdString(Pfad);
  const QFileInfo Info(Datei);
  if (!Info.isFile() || !Info.isReadable()) {
    Grund = "Datei nicht lesbar";
    return false;
  }
  if (Info.size() > Bilddatei_Bytes_max) {
    Grund = "Datei größer als 50 MB";
    return false;
  }
  QImageReader Leser(Datei);
  Leser.setDecideFormatFromContent(true);
  const QByteArray Format = Leser.format().toLower();
  if (!Leser.canRead() ||
      !(Format == "bmp" || Format == "gif" || Format == "jpeg" || Format == "jpg" || Format == "png")) {
    Grund = "kein lesbares Bild (bmp, gif, jpeg, jpg, png)";
    return false;
  }
  // The decoder sizes its buffer from the file: the size is checked before it decodes.
  if (!Bildgroesse_gut(Leser.size(), Grund)) return false;
  QImage b;
  if (!Leser.read(&b) || b.isNull()) {
    Grund = Leser.errorString().toStdString();
    return false;
  }
  // The first check used the size announced in the file; what the decoder delivered is measured
  // again before Bild changes.
  if (!Bildgroesse_gut(b.size(), Grund)) return false;
  Bild = b;
  return true;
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
  std::string Grund;
  if (!Bild_laden(Pfad, b, Grund)) return Bild_nicht_lesbar(Pfad, Grund);
  // Bitmap and flag change together and only after success, because the drawing needs both.
  Bild_Bitmap = b;
  Bild_eingefuegt = 1;
  Bild_Pfad = Pfad;
}

void Zwischenablage_einfuegen_umschalten() {
  if (Bild_eingefuegt) {
    Bild_eingefuegt = 0;
    Bild_Bitmap = QImage();
    return;
  }
  const QImage b = QApplication::clipboard()->image();
  if (b.isNull()) {
    Statustext_setzen(1, "Kein Bild in der Zwischenablage");
    return;
  }
  std::string Grund;
  if (!Bildgroesse_gut(b.size(), Grund)) {
    Meldung_zeigen(Meldung_Warnung, "Fehler", "Bild der Zwischenablage nicht eingefügt: " + Grund);
    return;
  }
  Bild_Bitmap = b;
  Bild_eingefuegt = 1;
}

Rechteck Einfuegerechteck(const Rechteck &R, double p, int w, int h) {
  const int links = int(R.links * p + 20), rechts = int(R.rechts * p - 20);
  const int oben = int(R.oben * p - 20), unten = int(R.unten * p + 40);
  const int W = rechts - links, H = oben - unten;
  // No usable size gives an empty rectangle, which Eingefuegtes_Bild_zeichnen drops; the return
  // also keeps the divisions below from dividing by zero.
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return {links, oben, links, oben};
  // The width the picture would have at full height decides. In a field of 1000 x 600, a 400 x 300
  // picture needs 800, so it fills the height and has 100 free on each side. A 400 x 100 picture
  // would need 2400, so it fills the width, becomes 250 high and is moved down by 175.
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
  // The device's y axis may run against the logical one, so the corners are sorted; QRectF would
  // otherwise get a negative height and fail the test below.
  const QRectF Ziel(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
  if (Ziel.width() < 1 || Ziel.height() < 1) return;
  Maler.save();
  Maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
  Maler.drawImage(Ziel, Bild_Bitmap);
  Maler.restore();
}
