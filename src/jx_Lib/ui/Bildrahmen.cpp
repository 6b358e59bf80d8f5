// A picture control painting its kept picture.
#include "jx_Lib/ui/Bildrahmen.h"

#include <QPainter>

void Bildrahmen::paintEvent(QPaintEvent *e) {
  QFrame::paintEvent(e);
  QPainter p(this);
  p.fillRect(contentsRect(), Qt::white);
  if (!Bild.isNull()) p.drawImage(contentsRect().topLeft(), Bild);
}
