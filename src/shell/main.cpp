// Program start: the window program, or the calculation command without a window.
#include <QApplication>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Rechenlauf.h"
#include "shell/cOrvo.h"

int main(int argc, char **argv) {
  // tramino --rechnen FILE [--englisch]: the calculation command without a window.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rechnen") != 0) continue;
    if (i + 1 >= argc) {
      std::fprintf(stderr, "tramino: --rechnen braucht den Namen der Eingabedatei.\n");
      return Rechenlauf_abgewiesen;
    }
    int Englisch = 0;
    for (int k = 1; k < argc; ++k)
      if (std::strcmp(argv[k], "--englisch") == 0) Englisch = 1;
    std::setlocale(LC_NUMERIC, "C");
    return Rechnen_ohne_Fenster(argv[i + 1], Englisch);
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the engine reads and writes numbers with a decimal point
  QApplication::setApplicationName("Tramino");

  CCOrvoApp theApp;
  LetztesBsp_Ordner_setzen(Arbeitsordner());  // recent inputs live in the work folder
  if (!theApp.InitInstance(app.arguments().mid(1))) return 1;
  return app.exec();
}
