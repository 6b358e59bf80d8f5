// The one application object of the window tests (offscreen platform).
#pragma once
#include <QApplication>

// Never destroyed: at process exit Qt's own statics (input devices) may already
// be gone, and the application's destructor would touch them.
inline QApplication &Qt_App() {
  static int argc = 1;
  static char name[] = "test_shell";
  static char *argv[] = {name, nullptr};
  static QApplication *app = new QApplication(argc, argv);
  return *app;
}
