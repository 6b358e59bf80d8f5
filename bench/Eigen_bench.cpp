// Eigenvalue jobs on generated plane frames (6 m bays, 3.5 m storeys, rigid joints, fixed
// feet, 25 kN/m on every beam, 1 t in x and y at every free node): job 1 as the yardstick,
// job 5 by the Jacobi choice (10 modes) and by vector iteration, job 4 by methods 0 and 1
// (10 buckling modes), all through the eigen service with its switch-over, and job 4 by the
// determinant course (method 2: 20 steps from 0 to twice the factor of method 1, each a
// band factorisation of K(f)).
//
//   bench_eigen [--nur=FELDERxGESCHOSSE] [--ohne-jacobi]
//   bench_eigen --umschlag [--moden=M]   job 5 on small frames by both roads: the switch-over
//
// Prints per frame and job the processor seconds of the one thread.
#include <unistd.h>

#include <cmath>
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
#include "analysis/Analyseeinstellungen.h"
#include "analysis/Eigenloeser.h"
#include "analysis/Eigenpaare.h"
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

struct Auftrag {
  const char *Name;
  int job, Verfahren;
};

// One job on the model the first-order run left; returns the processor seconds.
double Rechnen(const Auftrag &a, int Moden, int &ok) {
  job_Berechnung = a.job;
  Opt2Text = "1";
  Eigenfrequenz_Verfahren = a.Verfahren;
  nEigenfrequenzen = Moden;
  Knick_Verfahren = a.Verfahren;
  const double t0 = Prozessorzeit();
  ok = System_rechnen();
  return Prozessorzeit() - t0;
}

}  // namespace

int main(int argc, char **argv) {
  std::string nur;
  bool ohne_Jacobi = false, Umschlag = false;
  int Moden = 10;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--nur=", 6) == 0) nur = argv[i] + 6;
    if (std::strcmp(argv[i], "--ohne-jacobi") == 0) ohne_Jacobi = true;
    if (std::strcmp(argv[i], "--umschlag") == 0) Umschlag = true;
    if (std::strncmp(argv[i], "--moden=", 8) == 0) Moden = std::atoi(argv[i] + 8);
  }
  const fs::path Ordner = Arbeitsordner_setzen("tramino_bench_eigen");
  Kopflose_Dienste().nach_stderr = false;

  if (Umschlag) {
    // Switch-over: job 5 by the Jacobi road and by the Lanczos road on small frames.
    const int Klein[][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4},  {2, 4}, {2, 6},
                            {3, 6}, {3, 8}, {4, 8}, {4, 10}, {5, 12}};
    std::printf("%-8s %6s %12s %12s %14s\n", "Rahmen", "n", "Jacobi ms", "Lanczos ms", "f rel. Diff.");
    for (const auto &r : Klein) {
      const std::string Name = std::to_string(r[0]) + "x" + std::to_string(r[1]);
      const fs::path Datei = Ordner / ("rahmen_" + Name + ".txt");
      Rahmen_schreiben(Datei, r[0], r[1]);
      if (Rechnen_ohne_Fenster(Datei.string(), 0) != Rechenlauf_fertig) return 1;
      double t[2] = {0, 0}, f[2] = {0, 0};
      for (int Weg = 0; Weg < 2; ++Weg) {
        Eigenpaare_voll_bis = Weg == 0 ? 1 << 30 : 0;
        int ok = 0, Wdh = 0;
        double Summe = 0;
        while (Summe < 0.3 && Wdh < 200) Summe += Rechnen({"", 5, 1}, Moden, ok), ++Wdh;
        t[Weg] = 1e3 * Summe / Wdh;
        f[Weg] = ok && nEigen >= 1 ? EigenWerte[nEigen] : 0;
      }
      Eigenpaare_voll_bis = Eigenpaare_voll_bis_Vorgabe;
      std::printf("%-8s %6i %12.2f %12.2f %14.1e\n", Name.c_str(), nFrGr - nFessel, t[0], t[1],
                  f[0] != 0 ? std::fabs(f[1] - f[0]) / f[0] : 0.0);
      std::fflush(stdout);
    }
    fs::remove_all(Ordner);
    return 0;
  }

  const int Rahmen[][2] = {{6, 25}, {20, 50}, {30, 110}, {60, 165}, {100, 330}};
  std::printf("%-9s %6s %-24s %11s %12s\n", "Rahmen", "n", "Auftrag", "Prozessor s", "Ergebnis");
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
    const int n = nFrGr - nFessel;
    const Auftrag Auftraege[] = {{"Job 1", 1, 0},
                                 {"Job 5 Vektoriteration", 5, 0},
                                 {"Job 5 Jacobi (10 EF)", 5, 1},
                                 {"Job 4 Verfahren 0", 4, 0},
                                 {"Job 4 Verfahren 1 (10)", 4, 1},
                                 {"Job 4 Verfahren 2 (20)", 4, 2}};
    double eta = 1;
    for (const Auftrag &a : Auftraege) {
      if (ohne_Jacobi && a.Verfahren == 1) continue;
      if (a.job == 4 && a.Verfahren == 2) {
        Lastfaktor_min = 0;
        Lastfaktor_Zwischen = Lastfaktor_max = 2 * eta;
        Lastfaktor_d = Lastfaktor_dfein = eta / 10;
      }
      int ok = 0;
      const double t = Rechnen(a, Moden, ok);
      std::printf("%-9s %6i %-24s %11.3f %12.6g%s\n", Name.c_str(), n, a.Name, t,
                  a.job == 1         ? 0.0
                  : EigenWerte && ok ? EigenWerte[1]
                                     : 0.0,
                  Eigenloesung_konvergiert ? "" : " (nicht konvergiert)");
      if (a.job == 4 && a.Verfahren < 2 && ok && EigenWerte) eta = EigenWerte[1];
      std::fflush(stdout);
    }
  }
  fs::remove_all(Ordner);
  return 0;
}
