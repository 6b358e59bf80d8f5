// Eigenvalue jobs on generated plane frames (6 m bays, 3.5 m storeys, rigid joints, fixed
// feet, 25 kN/m on every beam, 1 t in x and y at every free node): job 5 by the Jacobi
// method (10 modes) and by vector iteration, job 4 by methods 0 and 1. The dense methods
// work on full matrices over the free degrees of freedom and grow with their cube.
//
//   bench_eigen [--nur=FELDERxGESCHOSSE] [--ohne-jacobi]
//
// Prints per frame and job the processor seconds of the one thread and the memory of the
// full matrices.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Benchhilfen.h"
#include "Rahmenmodell.h"
#include "ablauf/Rechenlauf.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Rechenstand.h"
#include "analysis/Systemrechnung.h"
#include "dynamics/Eigenfrequenzen.h"
#include "jx_Lib/Toolbox.h"
#include "model/Para.h"

namespace fs = std::filesystem;

namespace {

void Rahmen_schreiben(const fs::path &Datei, int Felder, int Geschosse) {
  std::ofstream f(Datei);
  const int nx = Felder + 1;
  f << "ORVO\nRahmen " << Felder << " x " << Geschosse << "\nEigenwerte\n  \n";
  const auto Riegel = Rahmen_Tragwerk_schreiben(f, Felder, Geschosse);
  f << "MASS\nKT  1.0  " << nx + 1 << ".." << nx * (Geschosse + 1) << "\n  \nLAFA  g\n";
  for (const auto &[a, b] : Riegel) f << "GZ  25.0  " << a << ".." << b << "\n";
  f << "PARA\n    job0 1 0 0 5 0, 0 30 0\n    opt2 1\nENDE\n";
}

double Prozessorzeit() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

}  // namespace

int main(int argc, char **argv) {
  std::string nur;
  bool ohne_Jacobi = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--nur=", 6) == 0) nur = argv[i] + 6;
    if (std::strcmp(argv[i], "--ohne-jacobi") == 0) ohne_Jacobi = true;
  }
  const fs::path Ordner = Arbeitsordner_setzen("tramino_bench_eigen");

  const int Rahmen[][2] = {{6, 25}, {20, 50}};
  std::printf("%-8s %6s %-22s %10s %10s %12s\n", "Rahmen", "n", "Auftrag", "Prozessor s", "Matrizen MB",
              "Ergebnis");
  for (const auto &r : Rahmen) {
    const std::string Name = std::to_string(r[0]) + "x" + std::to_string(r[1]);
    if (!nur.empty() && nur != Name) continue;
    const fs::path Datei = Ordner / ("rahmen_" + Name + ".txt");
    Rahmen_schreiben(Datei, r[0], r[1]);
    // Reading, model and a first-order run through the calculation command; the eigenvalue
    // jobs then run on the model it left.
    if (Rechnen_ohne_Fenster(Datei.string(), 0) != Rechenlauf_fertig) {
      std::fprintf(stderr, "%s: first-order run failed\n", Name.c_str());
      return 1;
    }
    struct Auftrag {
      const char *Name;
      int job, Verfahren, Matrizen;
    } Auftraege[] = {{"Job 5 Vektoriteration", 5, 0, 2},
                     {"Job 5 Jacobi (10 EF)", 5, 1, 3},
                     {"Job 4 Verfahren 0", 4, 0, 2},
                     {"Job 4 Verfahren 1", 4, 1, 3}};
    for (const Auftrag &a : Auftraege) {
      if (ohne_Jacobi && a.Verfahren == 1) continue;
      job_Berechnung = a.job;
      Opt2Text = "1";
      Eigenfrequenz_Verfahren = a.Verfahren;
      nEigenfrequenzen = 10;
      Knick_Verfahren = a.Verfahren;
      const double t0 = Prozessorzeit();
      const int ok = System_rechnen();
      const double t = Prozessorzeit() - t0;
      const int n = nFrGr - nFessel;
      const double MB = 8.0 * (n + 1.0) * (n + 1.0) * a.Matrizen / 1048576.0;
      std::printf("%-8s %6i %-22s %10.2f %10.1f %12.4f%s\n", Name.c_str(), n, a.Name, t, MB,
                  EigenWerte && ok ? EigenWerte[1] : 0.0,
                  Eigenloesung_konvergiert ? "" : " (nicht konvergiert)");
      std::fflush(stdout);
    }
  }
  fs::remove_all(Ordner);
  return 0;
}
