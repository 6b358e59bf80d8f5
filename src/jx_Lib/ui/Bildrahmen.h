// A picture control of a dialog: a frame that paints a kept picture on white, so the
// picture is drawn outside the paint event and a repaint only copies it.
#pragma once
#include <QFrame>
#include <QImage>

class Bildrahmen : public QFrame {
  Q_OBJECT
 public:
  using QFrame::QFrame;
  QImage Bild;

 protected:
  void paintEvent(QPaintEvent *e) override;
};
