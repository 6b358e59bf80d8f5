// Band solver alone on symmetric positive definite band systems against OpenBLAS's banded
// Cholesky (dpbtrf + dpbtrs), both on one thread and on the same instruction set: the two
// sides run in turn on the same matrix, each solution is checked by its residual
// |K x - b| / |b|, and the ratio of the speeds is printed with the kernels both ran.
//
//   bench_bandloeser [--befehlssatz=0|1|2] [--laeufe=N]
//
// Without --befehlssatz the solver takes the best set of the processor and OpenBLAS the
// kernel its own detection picks (OPENBLAS_CORETYPE cleared). With --befehlssatz the
// solver is limited to plain x86-64 (0), AVX2 with FMA (1) or AVX-512 (2), and OpenBLAS is
// put on the kernel family of the same set (Nehalem, Haswell, SkylakeX). OpenBLAS reads
// OPENBLAS_CORETYPE when it is loaded, so the program starts itself anew with the
// environment it needs.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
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

using Uhr = std::chrono::steady_clock;
double seit(Uhr::time_point t0) { return std::chrono::duration<double>(Uhr::now() - t0).count(); }

const char *const Saetze[] = {"x86-64 (SSE2)", "AVX2/FMA", "AVX-512"};
const char *const OpenBLAS_Kerne[] = {"Nehalem", "Haswell", "SkylakeX"};

// One test system: band rows K(i, i..i+w) as the analysis stores them (also LAPACK's lower
// band storage), and nR load vectors.
struct System {
  int n = 0, w = 0, nR = 0;
  std::vector<double> Band;    // n x (w+1)
  std::vector<double> Lasten;  // nR x n
};

System System_bilden(int n, int w, int nR) {
  System s;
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

// Largest |K x - b| / |b| over the right-hand sides; x(m, i) the solution, 0-based.
template <class Loesung>
double Residuum(const System &s, Loesung x) {
  const int b = s.w + 1;
  double schlechtestes = 0;
  for (int m = 0; m < s.nR; ++m) {
    double r2 = 0, b2 = 0;
    for (int i = 0; i < s.n; ++i) {
      const double *z = &s.Band[static_cast<std::size_t>(i) * b];
      double Kx = z[0] * x(m, i);
      for (int j = 1; j <= s.w && i + j < s.n; ++j) Kx += z[j] * x(m, i + j);
      for (int j = 1; j <= s.w && i - j >= 0; ++j)
        Kx += s.Band[static_cast<std::size_t>(i - j) * b + j] * x(m, i - j);
      const double bi = s.Lasten[static_cast<std::size_t>(m) * s.n + i];
      r2 += (Kx - bi) * (Kx - bi);
      b2 += bi * bi;
    }
    schlechtestes = std::max(schlechtestes, std::sqrt(r2 / b2));
  }
  return schlechtestes;
}

struct Messung {
  double best = 1e300;
  double Residuum = 0;
};

// The solver of the analysis: Band_vorwaerts + Band_rueckwaerts on its row storage.
double Tramino_loesen(const System &s, Messung &M, bool pruefen) {
  const int n = s.n, b = s.w + 1;
  double **K = Matrix_anlegen(n + b, b);
  double **R = Matrix_anlegen(s.nR, n + b);
  for (int i = 1; i <= n; ++i)
    std::memcpy(K[i] + 1, &s.Band[static_cast<std::size_t>(i - 1) * b], sizeof(double) * b);
  for (int m = 1; m <= s.nR; ++m)
    std::memcpy(R[m] + 1, &s.Lasten[static_cast<std::size_t>(m - 1) * n], sizeof(double) * n);
  const auto t0 = Uhr::now();
  const int halt = Band_vorwaerts(K, n, b, R, s.nR);
  Band_rueckwaerts(K, n, b, R, s.nR);
  const double t = seit(t0);
  if (halt) std::fprintf(stderr, "Tramino: Halt in Zeile %i\n", halt);
  M.best = std::min(M.best, t);
  if (pruefen) M.Residuum = Residuum(s, [&](int m, int i) { return R[m + 1][i + 1]; });
  Matrix_freigeben(K, n + b);
  Matrix_freigeben(R, s.nR);
  return t;
}

double OpenBLAS_loesen(const System &s, Messung &M, bool pruefen) {
  std::vector<double> ab = s.Band, x = s.Lasten;
  const int n = s.n, w = s.w, ld = w + 1, nR = s.nR;
  const auto t0 = Uhr::now();
  int info = 0;
  dpbtrf_("L", &n, &w, ab.data(), &ld, &info);
  if (info == 0) dpbtrs_("L", &n, &w, &nR, ab.data(), &ld, x.data(), &n, &info);
  const double t = seit(t0);
  if (info) std::fprintf(stderr, "OpenBLAS: info = %i\n", info);
  M.best = std::min(M.best, t);
  if (pruefen) M.Residuum = Residuum(s, [&](int m, int i) { return x[static_cast<std::size_t>(m) * n + i]; });
  return t;
}

}  // namespace

int main(int argc, char **argv) {
  int stufe = -1, laeufe = 5;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--befehlssatz=", 14) == 0) stufe = std::atoi(argv[i] + 14);
    if (std::strncmp(argv[i], "--laeufe=", 9) == 0) laeufe = std::max(1, std::atoi(argv[i] + 9));
  }
  const int benutzt = Band_Befehlssatz_waehlen(stufe);

  // OpenBLAS on the kernel family of the same set, or on its own choice: a pinned
  // OPENBLAS_CORETYPE of the environment would compare unlike kernels.
  const char *gewollt = stufe < 0 ? nullptr : OpenBLAS_Kerne[benutzt];
  const char *jetzt = std::getenv("OPENBLAS_CORETYPE");
  const bool passt = gewollt ? (jetzt && std::strcmp(jetzt, gewollt) == 0) : jetzt == nullptr;
  if (!passt && !std::getenv("BENCH_NEU_GESTARTET")) {
    if (gewollt)
      setenv("OPENBLAS_CORETYPE", gewollt, 1);
    else
      unsetenv("OPENBLAS_CORETYPE");
    setenv("BENCH_NEU_GESTARTET", "1", 1);
    execv("/proc/self/exe", argv);
    std::perror("execv");
    return 1;
  }
  openblas_set_num_threads(1);
  std::printf(
      "Tramino: %s; OpenBLAS %s, Kern %s (OPENBLAS_CORETYPE %s); je ein Thread, %i Läufe im Wechsel\n",
      Saetze[benutzt], openblas_get_config(), openblas_get_corename(),
      std::getenv("OPENBLAS_CORETYPE") ? std::getenv("OPENBLAS_CORETYPE") : "nicht gesetzt", laeufe);
  std::printf("%8s %6s %4s  %11s %8s %9s  %11s %8s %9s  %7s\n", "n", "w", "nR", "Tramino s", "GFLOP/s",
              "Residuum", "OpenBLAS s", "GFLOP/s", "Residuum", "Anteil");
  const int Faelle[][2] = {{40000, 300}, {40000, 1000}, {100000, 300}};
  for (const auto &f : Faelle) {
    for (const int nR : {1, 10}) {
      const System s = System_bilden(f[0], f[1], nR);
      Messung T, O;
      for (int l = 0; l < laeufe; ++l) {
        // In turn, each side first every other time: both see the same state of the machine.
        const bool pruefen = l == 0;
        if (l % 2 == 0) {
          Tramino_loesen(s, T, pruefen);
          OpenBLAS_loesen(s, O, pruefen);
        } else {
          OpenBLAS_loesen(s, O, pruefen);
          Tramino_loesen(s, T, pruefen);
        }
      }
      const double flop = static_cast<double>(s.n) * s.w * s.w * 1e-9;
      std::printf("%8d %6d %4d  %11.3f %8.2f %9.1e  %11.3f %8.2f %9.1e  %7.2f\n", s.n, s.w, nR, T.best,
                  flop / T.best, T.Residuum, O.best, flop / O.best, O.Residuum, O.best / T.best);
      std::fflush(stdout);
    }
  }
  return 0;
}
