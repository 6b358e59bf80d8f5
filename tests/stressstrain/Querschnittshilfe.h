// Test helper: builds a section model of the stress-strain engine by hand.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "stressstrain/Materialbibliothek.h"
#include "stressstrain/Varnok_Querschnitt.h"

struct Testkontur {
  std::vector<std::pair<double, double>> Punkte;  // counter-clockwise, m
  std::string plus, minus;                        // material names ("" = none)
};
struct Testpunkt {
  double u, v, A;
  std::string plus, minus;
};

// Rectangle b x h centred on (uM, vM), counter-clockwise.
inline std::vector<std::pair<double, double>> Rechteckpunkte(double b, double h, double uM = 0,
                                                             double vM = 0) {
  return {
      {uM - b / 2, vM - h / 2}, {uM + b / 2, vM - h / 2}, {uM + b / 2, vM + h / 2}, {uM - b / 2, vM + h / 2}};
}

// Allocates the model for the contours, point areas and load cases and fills it;
// the catalogue must exist (names are looked up).
inline void Querschnitt_bauen(const std::vector<Testkontur> &K, const std::vector<Testpunkt> &P,
                              int nLF = 1) {
  nVarnok_Kontur = static_cast<int>(K.size());
  nVarnok_Punkt = static_cast<int>(P.size());
  nVarnok_LF = nLF;
  nVarnok_Ecken_max = 0;
  for (const auto &k : K) nVarnok_Ecken_max = std::max(nVarnok_Ecken_max, static_cast<int>(k.Punkte.size()));
  Varnok_Felder_anlegen(0);
  auto Nr = [](const std::string &n) { return n.empty() ? 0 : Material_suchen(n); };
  for (int c = 1; c <= nVarnok_Kontur; ++c) {
    const auto &k = K[c - 1];
    const int n = static_cast<int>(k.Punkte.size());
    for (int i = 1; i <= n; ++i) {
      Varnok_Poly_x[c][i] = k.Punkte[i - 1].first;
      Varnok_Poly_y[c][i] = k.Punkte[i - 1].second;
    }
    Varnok_Poly_x[c][n + 1] = Varnok_Poly_x[c][1];
    Varnok_Poly_y[c][n + 1] = Varnok_Poly_y[c][1];
    Varnok_Index[c] = n;
    Varnok_Poly_Info[c][1] = Nr(k.plus);
    Varnok_Poly_Info[c][2] = Nr(k.minus);
  }
  for (int j = 1; j <= nVarnok_Punkt; ++j) {
    const auto &p = P[j - 1];
    Varnok_Punkt_x[j] = p.u;
    Varnok_Punkt_y[j] = p.v;
    Varnok_Punkt_A[j] = Varnok_Punkt_A0[j] = p.A;
    Varnok_Punkt_Info[j][1] = Nr(p.plus);
    Varnok_Punkt_Info[j][2] = Nr(p.minus);
  }
}
