// The main window opens with its title and the Qt seam reaches its status bar.
#include <QApplication>
#include <QStatusBar>

#include "jx_Lib/ui/QtDienste.h"
#include "shell/Hauptfenster.h"
#include "Qt_App.h"
#include "support/Testumgebung.h"

namespace {
QApplication &App() { return Qt_App(); }
}  // namespace

TEST(Hauptfenster, TitleAndStatusThroughSeam) {
  App();
  Hauptfenster f;
  EXPECT_EQ(f.windowTitle().toStdString(), "Tramino 9.6.3");
  QtDienste d;
  d.Hauptfenster_setzen(&f, f.statusBar());
  Fensterdienste_setzen(&d);
  Statustext_setzen(0, "bereit");
  EXPECT_EQ(f.statusBar()->currentMessage().toStdString(), "bereit");
  EXPECT_EQ(Text_in_Zwischenablage("Zahl"), 1);
  Fensterdienste_setzen(nullptr);
}
