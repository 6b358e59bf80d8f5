// Generated space frames as input files: bays of 6 m in x and y, storeys of 3.5 m, fixed
// feet, HEB-300-like columns and IPE-400-like beams, nodes floor by floor.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

// Input of a frame of nx x ny bays and nz storeys; two load cases: 30 kN/m down on every
// beam, 10 kN along x at the first node of every floor.
inline std::filesystem::path Raumrahmen_schreiben(const std::filesystem::path &Ordner, int nx, int ny,
                                                  int nz) {
  const std::filesystem::path Pfad =
      Ordner / ("raum_" + std::to_string(nx) + "x" + std::to_string(ny) + "x" + std::to_string(nz) + ".txt");
  std::ofstream f(Pfad);
  const int Ebene = (nx + 1) * (ny + 1);
  auto Knoten = [&](int i, int j, int k) { return k * Ebene + j * (nx + 1) + i + 1; };
  f << "RAHM\nRaumrahmen " << nx << " x " << ny << " x " << nz << "\nerzeugt\n\nKNOT\n";
  for (int k = 0; k <= nz; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i)
        f << Knoten(i, j, k) << " " << 6.0 * i << " " << 6.0 * j << " " << 3.5 * k << "\n";
  f << "\nSTAB\n";
  int m = 0;
  for (int k = 0; k < nz; ++k)
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) f << ++m << " " << Knoten(i, j, k) << " " << Knoten(i, j, k + 1) << "\n";
  const int Stuetzen = m;
  for (int k = 1; k <= nz; ++k) {
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i < nx; ++i) f << ++m << " " << Knoten(i, j, k) << " " << Knoten(i + 1, j, k) << "\n";
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i <= nx; ++i) f << ++m << " " << Knoten(i, j, k) << " " << Knoten(i, j + 1, k) << "\n";
  }
  f << "\nAUFL\nS 1.." << Ebene << "\n\nSTAM\nS-235\n\nQULI\n[M]\n"
    << "HEB IN 149e-4 25170e-8 8560e-8 185e-8\nIPE IN 84.5e-4 23130e-8 1320e-8 51.1e-8\n"
    << "STAQ\nHEB 1.." << Stuetzen << "\nIPE " << Stuetzen + 1 << ".." << m << "\n\n";
  f << "LAFA g\nGZ 30 " << Stuetzen + 1 << ".." << m << "\nLAFA w\n";
  for (int k = 1; k <= nz; ++k) f << "KX 10 " << Knoten(0, 0, k) << "\n";
  f << "PARA\n    job0 1 0 0 5 0, 0 30 0\nENDE\n";
  return Pfad;
}
