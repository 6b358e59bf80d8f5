// One frame of the animation window: the deflection line of the calculated 10 x 10 x 10
// space frame drawn into the window's image (the picture of the window at its opening size,
// 609 x 638 pixels) through the Qt backend.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "Benchhilfen.h"
#include "Raumrahmen.h"
#include "ablauf/Jobablauf.h"
#include "analysis/Auswertestand.h"
#include "drawing/Projektion.h"
#include "drawing/Zeichenvorgaben.h"
#include "drawing/qt/QtZeichenflaeche.h"
#include "jx_Lib/Toolbox.h"
#include "model/Dateien.h"
#include "model/Eingabedatei.h"
#include "model/Para.h"
#include "pictures/Perspektive.h"

namespace {

// Filled in main before the benchmarks start, because Rahmen_rechnen writes its input file there.
std::filesystem::path Arbeitsordner;

// Reads and calculates the frame once per process: the library may call Bild_bench repeatedly, and
// both picture kinds share the result. The flag is set before the work, so a failed attempt is not
// repeated.
void Rahmen_rechnen() {
  static bool fertig = false;
  if (fertig) return;
  fertig = true;
  Eingabedatei_Name = Raumrahmen_schreiben(Arbeitsordner, 10, 10, 10).string();
  if (Eingabedatei_lesen() != 1) std::fprintf(stderr, "Eingabe nicht gelesen\n");
  job_Berechnung = Job_ThI;
  fileErg = std::tmpfile();
  if (System_berechnen_und_anzeigen() != 1) std::fprintf(stderr, "Rechnung gescheitert\n");
  Zeichenvorgaben_setzen();
  // Degrees to radians by 180/pi: -61 becomes about -1.065, -32 about -0.559.
  Drehung_x = -61 / 57.29577951, Drehung_y = -32 / 57.29577951, Drehung_z = -17 / 57.29577951;
}

void Bild_bench(benchmark::State &s) {
  Rahmen_rechnen();
  QImage b(609, 638, QImage::Format_RGB32);
  const double ppe = QtZeichenflaeche::Aufloesung(b);
  Perspektivwahl w;
  w.Bildart = static_cast<int>(s.range(0));
  // The image size in drawing units, pixels divided by ppe and cut to whole numbers.
  w.Breite = static_cast<int>(b.width() / ppe), w.Hoehe = static_cast<int>(b.height() / ppe);
  for (auto _ : s) {
    b.fill(Qt::white);
    // Painter and surface live for one pass, so painting on b has ended before the next fill.
    QPainter p(&b);
    QtZeichenflaeche dc(p, ppe);
    dc.Abbildungsmodus_setzen(Abbildung_Zehntelmillimeter);
    dc.Fensterursprung_setzen(0, w.Hoehe);
    Animationsphase_fortschreiben(1, w.Bildart, 0);
    // Taken anew in each pass after the phase call, so the frame uses the current factor.
    w.Faktor = 10 * Animationsfaktor;
    int Pause = 0;
    Perspektive_zeichnen(dc, w, Pause);
  }
  s.counters["nStab"] = nStab;
}
BENCHMARK(Bild_bench)->Arg(2)->Arg(0)->ArgName("Bildart")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv) {
  Arbeitsordner = Arbeitsordner_setzen("tramino_bench_perspektive");
  int n = 1;
  char name[] = "bench_perspektive";
  // QGuiApplication keeps references to n and av, so both must outlive app; the benchmark flags
  // stay in argc and argv.
  char *av[] = {name, nullptr};
  QGuiApplication app(n, av);
  Kopflose_Dienste().nach_stderr = std::getenv("BENCH_MELDUNGEN") != nullptr;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
