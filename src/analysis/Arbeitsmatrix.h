// A full 1-based n x n work matrix, freed with its scope.
#pragma once

#include "jx_Lib/Allg_fnc.h"

struct Arbeitsmatrix {
  int n = 0;
  double **m = nullptr;
  explicit Arbeitsmatrix(int n_) : n(n_) {
    const Anforderung_pruefen pruefen;
    m = Matrix_anlegen(n, n);
  }
  ~Arbeitsmatrix() { Matrix_freigeben(m, n); }
  Arbeitsmatrix(const Arbeitsmatrix &) = delete;
  Arbeitsmatrix &operator=(const Arbeitsmatrix &) = delete;
};
