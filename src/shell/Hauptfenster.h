// The main window of the program (menus, status bar and view join it later).
#pragma once
#include <QMainWindow>

class Hauptfenster : public QMainWindow {
  Q_OBJECT
 public:
  explicit Hauptfenster(QWidget *parent = nullptr);
};
