// The whole calculation command on generated plane frames (6 m bays, 3.5 m storeys, rigid
// joints, fixed feet; load case g on every beam, case w at every storey, combination
// g+w): exactly what "tramino --rechnen FILE" runs, in this process, timed per step.
//
//   bench_rechnen [--laeufe=N] [--nur=FELDERxGESCHOSSE]
//
// Prints per frame the best of N runs in processor seconds of the one thread (the figure
// that holds on a shared machine): read and build, analysis, evaluation, list, their sum
// with the growth exponent between the frames, and the wall-clock time of the job.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Benchhilfen.h"
#include "Rahmenmodell.h"
#include "ablauf/Rechenlauf.h"
#include "jx_Lib/Laufzeiten.h"
#include "jx_Lib/Toolbox.h"

namespace fs = std::filesystem;

namespace {

// The same input as scripts/rahmen_erzeugen.py writes.
void Rahmen_schreiben(const fs::path &Datei, int Felder, int Geschosse) {
  std::ofstream f(Datei);
  const int nx = Felder + 1;
  f << "ORVO\nRahmen " << Felder << " x " << Geschosse << "\n6 m Felder, 3.5 m Geschosse\n  \n";
  const auto Riegel = Rahmen_Tragwerk_schreiben(f, Felder, Geschosse);
  f << "LAFA  g\n";
  for (const auto &[a, b] : Riegel) f << "GZ  25.0  " << a << ".." << b << "\n";
  f << "LAFA  w\n";
  for (int j = 0; j < Geschosse; ++j) f << "KH  10.0  " << (j + 1) * nx + 1 << "\n";
  f << "LAKO  g+w\n1:1.35  2:1.5\nPARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
}

struct Zeiten {
  double Schritt[Laufzeit_Schritte] = {};
  double Summe = 1e300, Uhrzeit = 0;
};

}  // namespace

int main(int argc, char **argv) {
  int laeufe = 3;
  std::string nur;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--laeufe=", 9) == 0) laeufe = std::max(1, std::atoi(argv[i] + 9));
    if (std::strncmp(argv[i], "--nur=", 6) == 0) nur = argv[i] + 6;
  }
  // The work files of the runs (protocol, loads) go into a scratch folder of our own.
  const fs::path Ordner = Arbeitsordner_setzen("tramino_bench_rechnen");

  const int Rahmen[][2] = {{20, 50}, {30, 110}, {60, 165}, {100, 330}};
  std::printf("%-10s %8s %8s %9s %9s %9s %9s %9s %9s %9s\n", "Rahmen", "FG", "Stäbe", "Lesen s", "Analyse s",
              "Auswert s", "Liste s", "Summe s", "Exponent", "Uhr s");
  double FG_vorher = 0, Summe_vorher = 0;
  for (const auto &r : Rahmen) {
    const int Felder = r[0], Geschosse = r[1];
    const std::string Name = std::to_string(Felder) + "x" + std::to_string(Geschosse);
    if (!nur.empty() && nur != Name) continue;
    const fs::path Datei = Ordner / ("rahmen_" + Name + ".txt");
    Rahmen_schreiben(Datei, Felder, Geschosse);
    Zeiten best;
    for (int l = 0; l < laeufe; ++l) {
      Laufzeiten_zuruecksetzen();
      const auto t0 = Uhr::now();
      const int Ende = Rechnen_ohne_Fenster(Datei.string(), 0);
      const double Uhrzeit = seit(t0);
      double Summe = 0;
      for (int s = 0; s < Laufzeit_Schritte; ++s) Summe += Laufzeit(s);
      if (Ende != Rechenlauf_fertig) {
        std::fprintf(stderr, "%s: Rechenlauf endet mit %i\n", Name.c_str(), Ende);
        return 1;
      }
      if (Summe < best.Summe) {
        best.Summe = Summe;
        best.Uhrzeit = Uhrzeit;
        for (int s = 0; s < Laufzeit_Schritte; ++s) best.Schritt[s] = Laufzeit(s);
      }
    }
    const double FG = 3.0 * (Felder + 1) * Geschosse, Staebe = Geschosse * (2.0 * Felder + 1);
    char Exponent[16] = "";
    if (FG_vorher > 0)
      std::snprintf(Exponent, sizeof Exponent, "%.2f",
                    std::log(best.Summe / Summe_vorher) / std::log(FG / FG_vorher));
    std::printf("%-10s %8.0f %8.0f %9.3f %9.3f %9.3f %9.3f %9.3f %9s %9.3f\n", Name.c_str(), FG, Staebe,
                best.Schritt[Schritt_Lesen], best.Schritt[Schritt_Analyse], best.Schritt[Schritt_Auswertung],
                best.Schritt[Schritt_Liste], best.Summe, Exponent, best.Uhrzeit);
    std::fflush(stdout);
    FG_vorher = FG, Summe_vorher = best.Summe;
  }
  std::error_code ec;
  fs::remove_all(Ordner, ec);
  return 0;
}
