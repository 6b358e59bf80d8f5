// The main window of the program (menus, status bar and view join it later).
#include "shell/Hauptfenster.h"

#include <QStatusBar>

Hauptfenster::Hauptfenster(QWidget *parent) : QMainWindow(parent) {
  setWindowTitle("Tramino 9.6.3");
  move(100, 60);
  resize(1500, 960);
  statusBar();
}
