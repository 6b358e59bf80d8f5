// The one application object of the window tests (offscreen platform).
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstdio>

// Never destroyed: at process exit Qt's own statics (input devices) may already
// be gone, and the application's destructor would touch them.
inline QApplication &Qt_App() {
  static int argc = 1;
  static char name[] = "test_shell";
  static char *argv[] = {name, nullptr};
  static QApplication *app = new QApplication(argc, argv);
  // A message box nobody answers would block the whole test binary: after a few
  // seconds it is closed, and its text goes to stderr so the failing test shows why.
  static QTimer *Wache = [] {
    auto *t = new QTimer;
    t->setInterval(250);
    QObject::connect(t, &QTimer::timeout, [] {
      static QPointer<QMessageBox> offen;
      static QElapsedTimer seit;
      auto *Box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
      if (Box != offen) {
        offen = Box;
        seit.start();
      } else if (Box && seit.elapsed() > 5000) {
        std::fprintf(stderr, "unbeantwortete Meldung geschlossen: %s\n", Box->text().toUtf8().constData());
        Box->reject();
        offen = nullptr;
      }
    });
    t->start();
    return t;
  }();
  (void)Wache;
  return *app;
}
