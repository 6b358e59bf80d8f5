// The structure part of the generated plane frames of the benchmarks: 6 m bays, 3.5 m
// storeys, rigid joints, fixed feet, one rectangular section.
#pragma once
#include <ostream>
#include <utility>
#include <vector>

// Writes the blocks from KNOT to STAQ; returns the first and last beam of every storey.
inline std::vector<std::pair<int, int>> Rahmen_Tragwerk_schreiben(std::ostream &f, int Felder,
                                                                  int Geschosse) {
  const int nx = Felder + 1;
  f << "KNOT\n";
  for (int j = 0; j <= Geschosse; ++j)
    for (int i = 0; i < nx; ++i) f << j * nx + i + 1 << "  " << 6.0 * i << "  " << 3.5 * j << "\n";
  f << "  \nSTAB\n";
  int m = 0;
  std::vector<std::pair<int, int>> Riegel;
  for (int j = 0; j < Geschosse; ++j) {
    for (int i = 0; i < nx; ++i) f << ++m << "  " << j * nx + i + 1 << "  " << (j + 1) * nx + i + 1 << "\n";
    const int erster = m + 1;
    for (int i = 0; i < Felder; ++i)
      f << ++m << "  " << (j + 1) * nx + i + 1 << "  " << (j + 1) * nx + i + 2 << "\n";
    Riegel.emplace_back(erster, m);
  }
  f << "  \nAUFL\nS  1.." << nx << "\n  \nSTAM\nS-235\n  \nQULI\n[cm]\nRQ1  RQ  40 60\nSTAQ\nRQ1\n  \n";
  return Riegel;
}
