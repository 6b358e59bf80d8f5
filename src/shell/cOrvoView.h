// The view in the main frame's splitter: the screen sheet. For now a plain white
// area; the paint dispatcher and the sheet drawing join it later.
#pragma once
#include <QWidget>

class CCOrvoView : public QWidget {
  Q_OBJECT
 public:
  explicit CCOrvoView(QWidget *parent = nullptr);
};
