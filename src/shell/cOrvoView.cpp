// The view: a white sheet area.
#include "shell/cOrvoView.h"

#include <QPalette>

CCOrvoView::CCOrvoView(QWidget *parent) : QWidget(parent) {
  setObjectName("Ansicht");
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(10, 10);
}
