// Strain-plane engine as the concrete design in the result lists uses it: transfer of a
// section record, one strain-plane iteration, and the ultimate load search, for a
// rectangle (4 corners, 12 bars) and a circle (32 corners, 32 bars).
#include <benchmark/benchmark.h>

#include "design/StbQuerschnitt.h"
#include "stressstrain/Dehnungsebene.h"
#include "stressstrain/StbQuerschnitt_Uebernahme.h"
#include "stressstrain/Varnok_Querschnitt.h"
#include "stressstrain/Varnok_Zustand.h"

namespace {

StbQuerschnitt Querschnitt(int Form) {
  StbQuerschnitt Q;
  Q.Betonart = 'C';
  Q.Gesetz = 2;
  Q.Betonklasse = 30;
  Q.Stahl = 500;
  Q.Form = Form;
  Q.b = Q.b_oben = Q.b_unten = Form == 4 ? 0.6 : 0.3;
  Q.h = Form == 4 ? 0.6 : 0.5;
  Q.d1 = Q.d2 = Q.ds = 0.05;
  Q.As[0] = 0.0005;
  Q.As[1] = 0.0015;
  Q.NEd = -300;
  Q.MEd = 150;
  return Q;
}

void Uebernahme(benchmark::State &state) {
  auto Q = Querschnitt(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(StbQuerschnitt_uebernehmen(Q));
  Varnok_Zustand_zuruecksetzen();
}

void Iteration(benchmark::State &state) {
  auto Q = Querschnitt(static_cast<int>(state.range(0)));
  StbQuerschnitt_uebernehmen(Q);
  for (auto _ : state) {
    QS_N = Varnok_LF_N[1], QS_Mz = Varnok_LF_M1[1], QS_My = 0;
    int Schritte = 0;
    benchmark::DoNotOptimize(Dehnungsebene_iterieren(1, nullptr, 100, &Schritte));
  }
  Varnok_Zustand_zuruecksetzen();
}

void Traglast(benchmark::State &state) {
  auto Q = Querschnitt(static_cast<int>(state.range(0)));
  StbQuerschnitt_uebernehmen(Q);
  for (auto _ : state) benchmark::DoNotOptimize(Traglast_suchen(1));
  state.counters["Gamma"] = Varnok_LF_Gamma[1];
  Varnok_Zustand_zuruecksetzen();
}

}  // namespace

BENCHMARK(Uebernahme)->Arg(5)->Arg(4);
BENCHMARK(Iteration)->Arg(5)->Arg(4);
BENCHMARK(Traglast)->Arg(5)->Arg(4);
BENCHMARK_MAIN();
