// Program start: the window program, or the calculation command without a window.
#include <QApplication>
#include <QGuiApplication>
#include <QTranslator>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "ablauf/Rechenlauf.h"
#include "jx_Lib/Arbeitsordner.h"
#include "jx_Lib/Zuletzt.h"
#include "shell/Befehlszeile.h"
#include "shell/Qt_Deutsch.h"
#include "shell/Seiten_PDF.h"
#include "shell/cOrvo.h"

namespace {
// A command line that is refused: its reason and the usage text on stderr.
constexpr int Befehlszeile_falsch = 2;
}  // namespace

int main(int argc, char **argv) {
  // A file-size limit (ulimit -f) fails the write that crosses it: reported and cleaned
  // up as any failed write, where the signal would end the run without a word.
  std::signal(SIGXFSZ, SIG_IGN);
  const Aufruf a = Befehlszeile_lesen(std::vector<std::string>(argv + 1, argv + argc));
  if (!a.Fehler.empty()) {
    std::fprintf(stderr, "tramino: %s\n\n%s", a.Fehler.c_str(), Aufruf_Text().c_str());
    return Befehlszeile_falsch;
  }
  if (a.Hilfe) {
    std::fputs(Aufruf_Text().c_str(), stdout);
    return 0;
  }
  if (a.rechnen) {
    // The calculation command without a window.
    std::setlocale(LC_NUMERIC, "C");
    // Runs started side by side keep their scratch files apart.
    const Laufordner Eigener_Ordner;
    const int r = Rechnen_ohne_Fenster(a.Datei, a.Englisch);
    if (a.Seiten.empty()) return r;
    if (r != Rechenlauf_fertig && r != Rechenlauf_ungenau) {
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
    int n = 1;
    QGuiApplication app(n, argv);
    std::setlocale(LC_NUMERIC, "C");
    return Seiten_als_PDF(a.Seiten) ? r : Rechenlauf_ohne_Seiten;
  }
  // Qt reads its own options; the input is the one left.
  std::vector<char *> Qt_Argumente = {argv[0]};
  std::vector<std::string> Kopien = a.Fenstersystem;
  for (std::string &s : Kopien) Qt_Argumente.push_back(s.data());
  int n = static_cast<int>(Qt_Argumente.size());
  Qt_Argumente.push_back(nullptr);
  QApplication app(n, Qt_Argumente.data());
  std::setlocale(LC_NUMERIC, "C");  // the engine reads and writes numbers with a decimal point
  QApplication::setApplicationName("Tramino");
  // Qt's own buttons and dialogs speak German ("Ja", "Nein", "Suchen in"), as the program does.
  QTranslator Qt_Deutsch;
  if (!Qt_Deutsch_laden(Qt_Deutsch))
    std::fprintf(stderr, "tramino: Qt-Übersetzung %s fehlt, Qt-Knöpfe bleiben englisch.\n",
                 Qt_Deutsch_Datei().toLocal8Bit().constData());

  CCOrvoApp theApp;
  LetztesBsp_Ordner_setzen(Arbeitsordner());  // recent inputs live in the work folder
  QStringList Eingabe;
  if (!a.Datei.empty()) Eingabe << QString::fromLocal8Bit(a.Datei.c_str());
  if (!theApp.InitInstance(Eingabe)) return 1;
  return app.exec();
}
