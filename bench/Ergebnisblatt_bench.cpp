// The result sheet of a calculated plane frame (20 bays x 50 storeys): preparing the page
// (picture switches and value runs), drawing it into the recording device and into a
// QImage of 1500 x 960 pixels through the Qt backend, and the repaint of an unchanged page,
// which only copies the kept image.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ablauf/Jobablauf.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Auswertestand.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "drawing/Aufzeichnung.h"
#include "drawing/Bildfenster.h"
#include "drawing/Seitenzustand.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "pictures/Anforderungen.h"
#include "pictures/Bildzustand.h"
#include "pictures/Zeichnen.h"

namespace {

constexpr int Breite = 1500, Hoehe = 960;

// Input of a frame of Felder bays (6 m) and Geschosse storeys (3.5 m), fixed feet, a
// uniform load on every beam and a horizontal load at every storey.
std::string Rahmen_Eingabe(int Felder, int Geschosse) {
  std::string t = "ORVO\nRahmen fuer den Zeitvergleich\n" + std::to_string(Felder) + " Felder\n\nKNOT\n";
  const int nx = Felder + 1;
  auto knoten = [&](int i, int j) { return j * nx + i + 1; };
  for (int j = 0; j <= Geschosse; ++j)
    for (int i = 0; i < nx; ++i)
      t +=
          std::to_string(knoten(i, j)) + " " + std::to_string(6.0 * i) + " " + std::to_string(3.5 * j) + "\n";
  t += "\nSTAB\n";
  int m = 0;
  for (int j = 0; j < Geschosse; ++j) {
    for (int i = 0; i < nx; ++i)
      t += std::to_string(++m) + " " + std::to_string(knoten(i, j)) + " " + std::to_string(knoten(i, j + 1)) +
           "\n";
    for (int i = 0; i < Felder; ++i)
      t += std::to_string(++m) + " " + std::to_string(knoten(i, j + 1)) + " " +
           std::to_string(knoten(i + 1, j + 1)) + "\n";
  }
  t += "\nAUFL\nS 1.." + std::to_string(nx) +
       "\n\nSTAM\nS-235\n\nQULI\n[cm]\nRQ1 RQ 40 60\nSTAQ\nRQ1\n\nLAFA g\n";
  for (int j = 0; j < Geschosse; ++j) {
    const int erster = j * (nx + Felder) + nx + 1;
    t += "GV 10.0 " + std::to_string(erster) + ".." + std::to_string(erster + Felder - 1) + "\n";
    t += "KH 5.0 " + std::to_string(knoten(0, j + 1)) + "\n";
  }
  t += "PARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
  return t;
}

// Reads and calculates the frame once; then system, loads, N, Q, M, deflection and
// rotation are switched on.
void Rahmen_rechnen() {
  static bool fertig = false;
  if (fertig) return;
  fertig = true;
  const auto Ordner = std::filesystem::temp_directory_path() / "tramino_bench";
  std::filesystem::create_directories(Ordner);
  const auto Datei = Ordner / "Rahmen_20x50.txt";
  std::ofstream(Datei) << Rahmen_Eingabe(20, 50);
  Fensterdienste_setzen(nullptr);
  Kopflose_Dienste().nach_stderr = false;
  Eingabedatei_Name = Datei.string();
  if (Eingabedatei_lesen() != 1) std::fprintf(stderr, "Eingabe nicht gelesen\n");
  job_Berechnung = Job_ThI;
  fileErg = std::tmpfile();
  if (System_berechnen_und_anzeigen() != 1) std::fprintf(stderr, "Rechnung gescheitert\n");
  for (int k = 0; k < Bildarten; ++k) Bild_ein[k] = k >= 1 && k <= 7;
  for (int k = Bildart_System; k <= Bildart_u; ++k) Zeichenfaktor[k] = 1.0;
  Bild_neu_rechnen = 0;
  Bild_Lauf = Zeichenlauf = 1;
  Bilder_Modus = 1;
  Bild_LaFa = 1;
  Zoom = Zoom_Bildschirm = Pixel_pro_mm = 10.0;
  Zeichenvorgaben_setzen();
  Seite_vorbereiten();
}

QGuiApplication &App() {
  static int argc = 1;
  static char name[] = "bench_ergebnisblatt";
  static char *argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

void Seite_vorbereiten_bench(benchmark::State &s) {
  Rahmen_rechnen();
  for (auto _ : s) Seite_vorbereiten();
}
BENCHMARK(Seite_vorbereiten_bench)->Name("Vorbereiten (Schalter, Verlaeufe)")->Unit(benchmark::kMillisecond);

void Aufzeichnung_bench(benchmark::State &s) {
  Rahmen_rechnen();
  Aufzeichnungsflaeche dc;
  size_t n = 0;
  for (auto _ : s) {
    dc.Leeren();
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    zeichnen(dc);
    n = dc.Aufrufe.size();
  }
  s.counters["Aufrufe"] = static_cast<double>(n);
}
BENCHMARK(Aufzeichnung_bench)->Name("Zeichnen in die Aufzeichnung")->Unit(benchmark::kMillisecond);

// The whole sheet at the screen zoom (10 logical units per mm) in a 1500 x 960 image.
QImage Seite_rendern() {
  QImage b(Breite, Hoehe, QImage::Format_RGB32);
  b.fill(Qt::white);
  QPainter p(&b);
  QtZeichenflaeche dc(p, 0.5);
  Bildschirmabbildung_setzen(dc);
  dc.Fensterursprung_setzen(0, Zeichen_Hoehe);
  zeichnen(dc);
  return b;
}

void QImage_bench(benchmark::State &s) {
  App();
  Rahmen_rechnen();
  for (auto _ : s) benchmark::DoNotOptimize(Seite_rendern());
}
BENCHMARK(QImage_bench)->Name("Zeichnen in ein QImage 1500 x 960")->Unit(benchmark::kMillisecond);

// A paint of the view whose page has not changed: the kept image onto the viewport.
void Neuzeichnen_bench(benchmark::State &s) {
  App();
  Rahmen_rechnen();
  const QImage Bild = Seite_rendern();
  QImage Fenster(Breite, Hoehe, QImage::Format_RGB32);
  for (auto _ : s) {
    QPainter p(&Fenster);
    p.drawImage(0, 0, Bild);
    p.end();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(Neuzeichnen_bench)->Name("Neuzeichnen ohne Aenderung")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
