// A full 1-based n x n work matrix, freed with its scope.
#pragma once

#include <initializer_list>

#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Toolbox.h"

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

// True when every work matrix of a size above 0 was made; else the refusal is shown.
inline bool Arbeitsmatrizen_angelegt(std::initializer_list<const Arbeitsmatrix *> M) {
  for (const Arbeitsmatrix *a : M)
    if (a->n > 0 && !a->m) {
      Meldung_zeigen(Meldung_Fehler, "Fehler",
                     Text_formatiert("Speicheranforderung für %i x %i Matrix abgewiesen", a->n, a->n));
      return false;
    }
  return true;
}
