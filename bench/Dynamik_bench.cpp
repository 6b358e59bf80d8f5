// Dynamic load cases on generated plane frames (6 m bays, 3.5 m storeys, rigid joints,
// fixed feet, 1 t in x and y at every free node, 10 kN in x at every storey): a Newmark
// case (shock table, step 1 ms, 1 000 steps, every tenth stored) and a modal case (load
// pulse of 0.2 s, 101 output times), each as a whole calculation command. Beside them the
// Newmark step loop alone on the frame's matrices, 100 and 1 000 steps, with the heap
// allocations it makes.
//
//   bench_dynamik [--nur=FELDERxGESCHOSSE] [--ohne-modal | --nur-modal]   (6x25 and 20x50 without --nur)
//
// Prints processor seconds of the one thread and the peak resident memory of the process.
#include <sys/resource.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "Benchhilfen.h"
#include "Rahmenmodell.h"
#include "ablauf/Rechenlauf.h"
#include "analysis/Eigenpaare.h"
#include "analysis/Rechenstand.h"
#include "analysis/Verzweigungslast.h"
#include "dynamics/Newmark.h"
#include "jx_Lib/Allg_fnc.h"

namespace fs = std::filesystem;

namespace {
std::atomic<long> Anforderungen{0};
}  // namespace

void *operator new(std::size_t n) {
  ++Anforderungen;
  if (void *p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

namespace {

void Rahmen_schreiben(const fs::path &Datei, int Felder, int Geschosse, bool modal) {
  std::ofstream f(Datei);
  const int nx = Felder + 1;
  f << "ORVO\nRahmen " << Felder << " x " << Geschosse << "\nDynamik\n  \n";
  Rahmen_Tragwerk_schreiben(f, Felder, Geschosse);
  f << "MASS\nKT  1.0  " << nx + 1 << ".." << nx * (Geschosse + 1) << "\n  \nLAFA  s\n";
  for (int j = 1; j <= Geschosse; ++j) f << "KH  10.0  " << j * nx + 1 << "\n";
  f << (modal ? "STOSSM 0.05 0.2\n" : "STOSSZ 0.05\n") << "  \n";
  f << "DYNA\nNPAR 0.001\nSTOS\n0  1\n0.2  1\n0.2001  0\n10  0\n  \n";
  f << "PARA\n    job0 1 0 0 5 0, 0 30 0\n    MODE 0 1.0 0.01 0 0\nENDE\n";
}

double Prozessorzeit() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Spitze_MB() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The step loop on the stiffness and mass of the frame the last run left (free degrees of
// freedom as that run listed them, K and M by their entries), with the damping
// 2 zeta omega M of a case without DYNA damping lines.
void Schritte_messen(const char *Name, int Schritte) {
  Erste_Ordnung_vorbereiten();
  const int n = Freiheitsgrade_auflisten();
  Freiband Kb, Mb;
  Massenbaender_bilden(n, Kb, Mb);
  Duennmatrix K, C, M;
  K.setzen(Kb);
  M.setzen(Mb);
  Newmark_Aufgabe N;
  N.F.assign(static_cast<std::size_t>(n) + 1, 0.0);
  C.leeren(n);
  for (int i = 1; i <= n; ++i) {
    for (std::size_t e = M.Anfang[i]; e < M.Anfang[i + 1]; ++e)
      C.Eintrag(i, M.Spalte[e], 2 * 0.05 * 10 * M.Wert[e]);
    N.F[i] = i % 3 == 1 ? 10.0 : 0.0;
  }
  C.abschliessen();
  N.Art = 7;
  N.T = {0, 0, 0.2, 0.2001, 10};
  N.A = {0, 1, 1, 0, 0};
  N.h = 0.001;
  N.Ende = Schritte * N.h;
  N.Ausgabe = 0.01;
  N.K = &K;
  N.C = &C;
  N.M = &M;
  std::vector<double> u(static_cast<std::size_t>(n) + 1, 0.0), v(u), a(u);
  double Summe = 0;
  const long vorher = Anforderungen;
  const double t0 = Prozessorzeit();
  Zeitschritte_Newmark(
      N, u, v, a, [&](int, int, double, double, const std::vector<double> &o) { Summe += o[1]; }, nullptr);
  const double t = Prozessorzeit() - t0;
  std::printf("%-8s %6i  Schrittschleife %5i Schritte %10.2f s  %8.2f ms/Schritt  %ld Anforderungen\n", Name,
              n, Schritte, t, 1000 * t / Schritte, Anforderungen - vorher);
  std::fflush(stdout);
  (void)Summe;
}

}  // namespace

int main(int argc, char **argv) {
  std::string nur;
  bool ohne_modal = false, nur_modal = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--nur=", 6) == 0) nur = argv[i] + 6;
    if (std::strcmp(argv[i], "--ohne-modal") == 0) ohne_modal = true;
    // Only the modal case, for frames where the Newmark run would take minutes.
    if (std::strcmp(argv[i], "--nur-modal") == 0) nur_modal = true;
  }
  const fs::path Ordner = Arbeitsordner_setzen("tramino_bench_dynamik");
  std::vector<std::array<int, 2>> Rahmen = {{6, 25}, {20, 50}};
  // Any other frame by its size, for example --nur=10x40.
  if (int f = 0, g = 0; std::sscanf(nur.c_str(), "%dx%d", &f, &g) == 2 && f > 0 && g > 0) Rahmen = {{f, g}};
  for (const auto &r : Rahmen) {
    const std::string Name = std::to_string(r[0]) + "x" + std::to_string(r[1]);
    if (!nur.empty() && nur != Name) continue;
    for (bool modal : {false, true}) {
      if ((modal && ohne_modal) || (!modal && nur_modal)) continue;
      const fs::path Datei = Ordner / ("rahmen_" + Name + (modal ? "_m" : "_n") + ".txt");
      Rahmen_schreiben(Datei, r[0], r[1], modal);
      const double t0 = Prozessorzeit();
      const int e = Rechnen_ohne_Fenster(Datei.string(), 0);
      const double t = Prozessorzeit() - t0;
      std::printf("%-8s %6i  %-30s %10.2f s  Spitze %8.0f MB%s\n", Name.c_str(), nFrGr - nFessel,
                  modal ? "Befehl, modal (101 Zeitpunkte)" : "Befehl, Newmark (1000 Schritte)", t,
                  Spitze_MB(), e == Rechenlauf_fertig ? "" : " (fehlgeschlagen)");
      std::fflush(stdout);
      if (!modal) {
        Schritte_messen(Name.c_str(), 100);
        Schritte_messen(Name.c_str(), 1000);
      }
    }
  }
  fs::remove_all(Ordner);
  return 0;
}
