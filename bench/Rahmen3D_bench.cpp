// Generated space frames (bays of 6 m, storeys of 3.5 m, fixed feet, HEB-300-like columns
// and IPE-400-like beams, nodes floor by floor) as input files: the whole calculation
// command, and its phases one by one (reading, preparation, assembly, solution, end forces).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Benchhilfen.h"
#include "Raumrahmen.h"
#include "ablauf/Dateibefehle.h"
#include "ablauf/Programmzustand.h"
#include "ablauf/Rechenlauf.h"
#include "analysis/Rahmen3D.h"
#include "analysis/Stabendkraefte.h"
#include "jx_Lib/Toolbox.h"
#include "model/Eingabedatei.h"
#include "model/Modell.h"
#include "model/Para.h"

namespace {

namespace fs = std::filesystem;
// Set in main before the benchmarks run.
fs::path Arbeitsordner;

fs::path Eingabe_schreiben(int nx, int ny, int nz) { return Raumrahmen_schreiben(Arbeitsordner, nx, ny, nz); }

// Registers two frames; the three values of each reach the benchmarks as range(0) to range(2).
void Argumente(benchmark::internal::Benchmark *b) {
  b->Args({10, 10, 10})->Args({6, 6, 400})->ArgNames({"nx", "ny", "nz"});
}

// The whole calculation command: read, analyse, write the result list.
void Rechnen_ganz(benchmark::State &state) {
  // Written ahead of the loop, so generating the input is not part of the measured time.
  const fs::path Pfad = Eingabe_schreiben(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                          static_cast<int>(state.range(2)));
  for (auto _ : state)
    if (Rechnen_ohne_Fenster(Pfad.string(), 0) != Rechenlauf_fertig)
      state.SkipWithError("Rechnung abgebrochen");
  // Read from the global model state after the loop, so they describe the last run.
  state.counters["nStab"] = nStab;
  state.counters["nFrGr"] = nFrGr;
  state.counters["nBand"] = nBand;
}

// The phases of the same run, each timed by itself.
void Rechnen_Phasen(benchmark::State &state) {
  const fs::path Pfad = Eingabe_schreiben(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                          static_cast<int>(state.range(2)));
  double t_lesen = 0, t_vor = 0, t_auf = 0, t_loes = 0, t_kraft = 0;
  int laeufe = 0;
  for (auto _ : state) {
    // Every pass starts from reset state and default settings, since the previous pass left its
    // model in the globals. The clock starts only afterwards, so the resets are not counted.
    Rechenstand_zuruecksetzen();
    Dateien_zuruecksetzen();
    Modell_zuruecksetzen();
    Eingabe_Vorgaben_setzen();
    auto t0 = Uhr::now();
    Eingabedatei_Name = Pfad.string();
    if (Eingabedatei_lesen() != 1) state.SkipWithError("Eingabe nicht gelesen");
    const double lesen = seit(t0);
    // The clock restarts after each phase, so the five times do not overlap.
    t0 = Uhr::now();
    job_Berechnung = Job_ThI;
    // Six degrees of freedom per node, set before the preparation numbers them.
    nFG_Knoten = 6;
    IterationAktuell = 1;
    Erste_Ordnung_vorbereiten();
    const double vor = seit(t0);
    t0 = Uhr::now();
    Steifigkeitsmatrix_aufstellen_3D();
    const double auf = seit(t0);
    t0 = Uhr::now();
    // Any result other than 0 counts as failure; the collected messages then go to stderr.
    if (Gleichungssystem_loesen() != 0) {
      for (const std::string &z : ListeMeldung) std::fprintf(stderr, "%s\n", z.c_str());
      state.SkipWithError("System nicht lösbar");
    }
    const double loes = seit(t0);
    t0 = Uhr::now();
    Ergebnisse_berechnen();
    const double kraft = seit(t0);
    // With UseManualTime this sum is the reported time; resets and the release of the matrix stay
    // outside it.
    state.SetIterationTime(lesen + vor + auf + loes + kraft);
    t_lesen += lesen, t_vor += vor, t_auf += auf, t_loes += loes, t_kraft += kraft;
    ++laeufe;
    // Released only after the end forces are calculated, and in every pass, as the next one
    // assembles anew.
    GesStMatrix_freigeben();
  }
  // As a double, so the sums divide into means per pass.
  const double n = laeufe;
  state.counters["nStab"] = nStab;
  state.counters["nFrGr"] = nFrGr;
  state.counters["nBand"] = nBand;
  state.counters["Lesen_s"] = t_lesen / n;
  state.counters["Vorbereiten_s"] = t_vor / n;
  state.counters["Aufstellen_s"] = t_auf / n;
  // Microseconds per member and pass: 0.08 s summed over 2 passes with 4000 members gives 10.
  state.counters["Aufstellen_us_je_Stab"] = 1e6 * t_auf / n / nStab;
  state.counters["Loesen_s"] = t_loes / n;
  state.counters["Kraefte_s"] = t_kraft / n;
}

BENCHMARK(Rechnen_ganz)->Apply(Argumente)->Iterations(2)->Unit(benchmark::kSecond);
// A fixed count of two passes, as a single one is already long; the unit is seconds.
BENCHMARK(Rechnen_Phasen)->Apply(Argumente)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char **argv) {
  Arbeitsordner = Arbeitsordner_setzen("tramino_bench3d");
  Kopflose_Dienste().nach_stderr = std::getenv("BENCH_MELDUNGEN") != nullptr;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Last step, because the benchmarks read their input files from this folder in every pass.
  fs::remove_all(Arbeitsordner);
  return 0;
}
