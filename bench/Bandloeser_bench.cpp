// Band solver alone on symmetric positive definite band systems against OpenBLAS's banded
// Cholesky (dpbtrf/dpbtrs), both on one thread: seconds and GFLOP/s counted as n·w²
// (w the half band width), and the ratio of the two.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/Bandloeser.h"
#include "jx_Lib/Allg_fnc.h"

extern "C" {
void dpbtrf_(const char *uplo, const int *n, const int *kd, double *ab, const int *ldab, int *info);
void dpbtrs_(const char *uplo, const int *n, const int *kd, const int *nrhs, const double *ab,
             const int *ldab, double *b, const int *ldb, int *info);
void openblas_set_num_threads(int);
char *openblas_get_corename();
char *openblas_get_config();
}

namespace {

// One test system: band rows K(i, i..i+w) as the analysis stores them, and loads.
struct System {
  int n = 0, w = 0, nR = 0;
  std::vector<double> Band;    // n x (w+1), row i = K(i, i..i+w); also LAPACK's lower storage
  std::vector<double> Lasten;  // nR x n
};

System &System_holen(int n, int w, int nR) {
  static std::map<std::tuple<int, int, int>, System> vorrat;
  auto &s = vorrat[{n, w, nR}];
  if (s.n) return s;
  if (vorrat.size() > 1) {
    for (auto it = vorrat.begin(); it != vorrat.end();)
      it = (&it->second == &s) ? std::next(it) : vorrat.erase(it);
  }
  s.n = n, s.w = w, s.nR = nR;
  s.Band.assign(static_cast<std::size_t>(n) * (w + 1), 0.0);
  std::mt19937_64 g(12345);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (int i = 0; i < n; ++i)
    for (int j = 1; j <= w && i + j < n; ++j) s.Band[static_cast<std::size_t>(i) * (w + 1) + j] = u(g);
  // Diagonal dominance makes the system positive definite.
  for (int i = 0; i < n; ++i) {
    double z = 0;
    for (int j = 1; j <= w; ++j) {
      z += std::fabs(s.Band[static_cast<std::size_t>(i) * (w + 1) + j]);
      if (i - j >= 0) z += std::fabs(s.Band[static_cast<std::size_t>(i - j) * (w + 1) + j]);
    }
    s.Band[static_cast<std::size_t>(i) * (w + 1)] = z + 1.0;
  }
  s.Lasten.resize(static_cast<std::size_t>(nR) * n);
  for (double &x : s.Lasten) x = u(g);
  return s;
}

struct Ergebnis {
  double sek = 0;
  double gflops = 0;
};
std::map<std::string, Ergebnis> Ergebnisse;  // key "n/w/nR/impl"

std::string Schluessel(int n, int w, int nR, const char *art) {
  return std::to_string(n) + "/" + std::to_string(w) + "/" + std::to_string(nR) + "/" + art;
}

void Melden(benchmark::State &state, int n, int w, int nR, const char *art, double sek_summe, int laeufe) {
  const double sek = sek_summe / laeufe;
  const double gflops = static_cast<double>(n) * w * w / sek * 1e-9;
  state.counters["GFLOP/s"] = gflops;
  state.counters["Sekunden"] = sek;
  Ergebnisse[Schluessel(n, w, nR, art)] = {sek, gflops};
}

void Bandloeser(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0)), w = static_cast<int>(state.range(1)),
            nR = static_cast<int>(state.range(2));
  System &s = System_holen(n, w, nR);
  const int b = w + 1;
  double **K = Matrix_anlegen(n + b, b);
  double **R = Matrix_anlegen(nR, n + b);
  double summe = 0;
  int laeufe = 0;
  for (auto _ : state) {
    for (int i = 1; i <= n; ++i)
      std::memcpy(K[i] + 1, &s.Band[static_cast<std::size_t>(i - 1) * b], sizeof(double) * b);
    for (int m = 1; m <= nR; ++m)
      std::memcpy(R[m] + 1, &s.Lasten[static_cast<std::size_t>(m - 1) * n], sizeof(double) * n);
    const auto t0 = std::chrono::steady_clock::now();
    const int halt = Band_vorwaerts(K, n, b, R, nR);
    Band_rueckwaerts(K, n, b, R, nR);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (halt) state.SkipWithError("Pivot ohne Steifigkeit");
    state.SetIterationTime(t);
    summe += t;
    ++laeufe;
  }
  Melden(state, n, w, nR, "Tramino", summe, laeufe);
  Matrix_freigeben(K, n + b);
  Matrix_freigeben(R, nR);
}

void OpenBLAS(benchmark::State &state) {
  const int n = static_cast<int>(state.range(0)), w = static_cast<int>(state.range(1)),
            nR = static_cast<int>(state.range(2));
  System &s = System_holen(n, w, nR);
  openblas_set_num_threads(1);
  std::vector<double> ab(s.Band.size()), x(s.Lasten.size());
  const int ld = w + 1;
  double summe = 0;
  int laeufe = 0;
  for (auto _ : state) {
    ab = s.Band;
    x = s.Lasten;
    const auto t0 = std::chrono::steady_clock::now();
    int info = 0;
    dpbtrf_("L", &n, &w, ab.data(), &ld, &info);
    if (info == 0) dpbtrs_("L", &n, &w, &nR, ab.data(), &ld, x.data(), &n, &info);
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (info) state.SkipWithError("dpbtrf/dpbtrs info != 0");
    state.SetIterationTime(t);
    summe += t;
    ++laeufe;
  }
  Melden(state, n, w, nR, "OpenBLAS", summe, laeufe);
}

void Faelle(benchmark::internal::Benchmark *b) {
  for (const auto &[n, w] : std::vector<std::pair<int, int>>{{40000, 300}, {40000, 1000}, {100000, 300}})
    for (const int nR : {1, 10}) b->Args({n, w, nR});
  b->ArgNames({"n", "w", "nR"})->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);
}

BENCHMARK(Bandloeser)->Apply(Faelle);
BENCHMARK(OpenBLAS)->Apply(Faelle);

}  // namespace

int main(int argc, char **argv) {
  // --befehlssatz=0|1|2 limits the solver's loops to plain x86-64, AVX2/FMA or AVX-512.
  int stufe = -1;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--befehlssatz=", 14) == 0) {
      stufe = std::atoi(argv[i] + 14);
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      break;
    }
  const int benutzt = Band_Befehlssatz_waehlen(stufe);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  static const char *const Saetze[] = {"x86-64", "AVX2/FMA", "AVX-512"};
  std::printf("\nBandloeser: %s; OpenBLAS %s, Kern %s; je ein Thread\n", Saetze[benutzt],
              openblas_get_config(), openblas_get_corename());
  std::printf("%8s %6s %4s  %12s %9s  %12s %9s  %8s\n", "n", "w", "nR", "Tramino s", "GFLOP/s", "OpenBLAS s",
              "GFLOP/s", "Anteil");
  for (const auto &[k, e] : Ergebnisse) {
    if (k.size() < 8 || k.substr(k.size() - 8) != "/Tramino") continue;
    const std::string basis = k.substr(0, k.size() - 8);
    const auto o = Ergebnisse.find(basis + "/OpenBLAS");
    if (o == Ergebnisse.end()) continue;
    int n = 0, w = 0, nR = 0;
    std::sscanf(basis.c_str(), "%d/%d/%d", &n, &w, &nR);
    std::printf("%8d %6d %4d  %12.3f %9.2f  %12.3f %9.2f  %8.2f\n", n, w, nR, e.sek, e.gflops, o->second.sek,
                o->second.gflops, e.gflops / o->second.gflops);
  }
  return 0;
}
