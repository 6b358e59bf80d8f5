// Program start: the window program, or the calculation command without a window.
#include <QApplication>
#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstring>

#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Zuletzt.h"
#include "model/Rechenlauf.h"
#include "shell/Seiten_PDF.h"
#include "shell/cOrvo.h"

int main(int argc, char **argv) {
  // tramino --rechnen FILE [--englisch] [--seiten OUT.pdf]: the calculation command
  // without a window.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rechnen") != 0) continue;
    if (i + 1 >= argc) {
      std::fprintf(stderr, "tramino: --rechnen braucht den Namen der Eingabedatei.\n");
      return Rechenlauf_abgewiesen;
    }
    int Englisch = 0;
    const char *Seiten = nullptr;
    for (int k = 1; k < argc; ++k) {
      if (std::strcmp(argv[k], "--englisch") == 0) Englisch = 1;
      if (std::strcmp(argv[k], "--seiten") != 0) continue;
      if (k + 1 >= argc) {
        std::fprintf(stderr, "tramino: --seiten braucht den Namen der PDF-Datei.\n");
        return Rechenlauf_abgewiesen;
      }
      Seiten = argv[k + 1];
    }
    std::setlocale(LC_NUMERIC, "C");
    const int r = Rechnen_ohne_Fenster(argv[i + 1], Englisch);
    if (!Seiten) return r;
    if (r != Rechenlauf_fertig) {
      std::fprintf(stderr, "tramino: ohne Ergebnisse keine Seiten.\n");
      return r;
    }
    // The pages need fonts but no window: the screenless platform serves any machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; the work folder is one (mode 0700, our own).
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
      const std::string Ordner = Arbeitsordner().string();
      if (!Ordner.empty()) qputenv("XDG_RUNTIME_DIR", Ordner.c_str());
    }
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    return Seiten_als_PDF(Seiten) ? Rechenlauf_fertig : Rechenlauf_ohne_Seiten;
  }
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // the engine reads and writes numbers with a decimal point
  QApplication::setApplicationName("Tramino");

  CCOrvoApp theApp;
  LetztesBsp_Ordner_setzen(Arbeitsordner());  // recent inputs live in the work folder
  if (!theApp.InitInstance(app.arguments().mid(1))) return 1;
  return app.exec();
}
