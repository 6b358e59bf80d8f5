// Program start: the window program, or the calculation command without a window.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Zuletzt.h"
#include "shell/cOrvo.h"

int main(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rechnen") == 0) {
      std::fprintf(stderr, "tramino: die Berechnung ist in dieser Fassung noch nicht verfügbar.\n");
      return 2;
    }
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the engine reads and writes numbers with a decimal point
  QApplication::setApplicationName("Tramino");

  CCOrvoApp theApp;
  LetztesBsp_Ordner_setzen(Arbeitsordner());  // recent inputs live in the work folder
  if (!theApp.InitInstance(app.arguments().mid(1))) return 1;
  return app.exec();
}
