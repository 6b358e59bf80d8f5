// Assembly and solution of generated plane frames (bays x storeys, rigid joints, fixed
// feet): member values and numbering, assembly of the band, elimination of all load cases,
// end forces and reactions, each timed; the band text dump is timed apart and taken out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "Benchhilfen.h"
#include "ablauf/Programmzustand.h"
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Stabendkraefte.h"
#include "jx_Lib/Toolbox.h"
#include "model/Knotentabelle.h"
#include "model/Lagertabelle.h"
#include "model/Lastcodes.h"
#include "model/Modell.h"
#include "model/Para.h"
#include "model/Strukturtyp.h"

namespace {

// Frame of Felder bays (6 m) and Geschosse storeys (3.5 m); HEB-like columns and beams;
// per storey a horizontal node load (case 1), a uniform load on every beam (case 2) and
// both together with a different factor (case 3).
void Rahmen_aufbauen(int Felder, int Geschosse) {
  Rechenstand_zuruecksetzen();
  Modell_zuruecksetzen();
  Eingabe_Vorgaben_setzen();
  Para_zuruecksetzen();
  Analyseeinstellungen_zuruecksetzen();
  Strukturtyp_zuruecksetzen();
  isORVO = 1;
  nFG_Knoten = 3;
  const int nx = Felder + 1, ny = Geschosse + 1;
  nKnot = nx * ny;
  Knoten_anlegen();
  auto knoten = [&](int i, int j) { return j * nx + i + 1; };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) xKnot[knoten(i, j)] = 6.0 * i, yKnot[knoten(i, j)] = 3.5 * j;
  nStab = Geschosse * nx + Geschosse * Felder;
  Staebe_anlegen();
  int m = 0;
  for (int j = 0; j < Geschosse; ++j) {
    for (int i = 0; i < nx; ++i)
      StabKnotLi[++m] = knoten(i, j), StabKnotRe[m] = knoten(i, j + 1), StabQuer[m] = 1;
    for (int i = 0; i < Felder; ++i)
      StabKnotLi[++m] = knoten(i, j + 1), StabKnotRe[m] = knoten(i + 1, j + 1), StabQuer[m] = 2;
  }
  for (int k = 1; k <= nStab; ++k) StabMaterial[k] = 1;
  nQuer = 2;
  const double Werte[3][7] = {
      {}, {0, 1.5e-2, 0, 0, 2e-6, 2.5e-4, 9e-5}, {0, 1.2e-2, 0, 0, 1e-6, 3.0e-4, 6e-5}};
  for (int q = 1; q <= 2; ++q)
    for (int c = 1; c <= 6; ++c) QuerWerte[q][c] = Werte[q][c];
  nLager = nx;
  Lager_anlegen();
  for (int i = 0; i < nx; ++i) LagerTab[i + 1][1] = 7, LagerTab[i + 1][2] = knoten(i, 0);
  nLaFa = 3;
  nLaKo = 0;
  LaFa_anlegen(1);
  nLast = 2 * Geschosse + 2 * Geschosse * Felder;
  Lastelemente_anlegen();
  int l = 0;
  m = 0;
  for (int j = 0; j < Geschosse; ++j) {
    LastFall[++l] = 1, LastTyp[l] = Lasttyp_Knotenlast1, LastOrt[l] = knoten(0, j + 1), LastWert1[l] = 10.0;
    LastFall[++l] = 3, LastTyp[l] = Lasttyp_Knotenlast1, LastOrt[l] = knoten(0, j + 1), LastWert1[l] = 15.0;
    m += nx;
    for (int i = 0; i < Felder; ++i) {
      ++m;
      LastFall[++l] = 2, LastTyp[l] = Lasttyp_Gleichlast_quer, LastOrt[l] = m, LastWert1[l] = 25.0;
      LastFall[++l] = 3, LastTyp[l] = Lasttyp_Gleichlast_quer, LastOrt[l] = m, LastWert1[l] = 30.0;
    }
  }
  job_Berechnung = Job_ThI;
}

void Rahmen(benchmark::State &state) {
  const int Felder = static_cast<int>(state.range(0)), Geschosse = static_cast<int>(state.range(1));
  double t_vor = 0, t_auf = 0, t_datei = 0, t_loes = 0, t_kraft = 0;
  int laeufe = 0;
  for (auto _ : state) {
    Rahmen_aufbauen(Felder, Geschosse);
    auto t0 = Uhr::now();
    Erste_Ordnung_vorbereiten();
    const double vor = seit(t0);
    t0 = Uhr::now();
    Steifigkeitsmatrix_aufstellen();
    const double auf_mit_datei = seit(t0);
    // The dump is written once more alone to take its time out of the assembly.
    t0 = Uhr::now();
    GesStMatrix_schreiben(0);
    const double datei = seit(t0);
    const double auf = std::max(0.0, auf_mit_datei - datei);
    t0 = Uhr::now();
    if (Gleichungssystem_loesen() != 0) state.SkipWithError("System nicht lösbar");
    const double loes = seit(t0);
    t0 = Uhr::now();
    Ergebnisse_berechnen();
    const double kraft = seit(t0);
    state.SetIterationTime(vor + auf + loes + kraft);
    t_vor += vor, t_auf += auf, t_datei += datei, t_loes += loes, t_kraft += kraft;
    ++laeufe;
  }
  const double n = laeufe;
  state.counters["nFrGr"] = nFrGr;
  state.counters["nBand"] = nBand;
  state.counters["Vorbereiten_s"] = t_vor / n;
  state.counters["Aufstellen_s"] = t_auf / n;
  state.counters["Banddatei_s"] = t_datei / n;
  state.counters["Loesen_s"] = t_loes / n;
  state.counters["Kraefte_s"] = t_kraft / n;
  state.counters["Summe_s"] = (t_vor + t_auf + t_loes + t_kraft) / n;
}

BENCHMARK(Rahmen)
    ->Args({20, 50})
    ->Args({100, 330})
    ->ArgNames({"Felder", "Geschosse"})
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char **argv) {
  const auto Ordner = Arbeitsordner_setzen("tramino_bench");
  Kopflose_Dienste().nach_stderr = false;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Ordner);
  return 0;
}
