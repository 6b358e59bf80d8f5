// The foundation library defines what its header declares.
#include "jx_Lib/Basis.h"

namespace jx {
int Basiswert(int n) {
  struct Hilfe {
    int Wert(int k) { return k; }
  };
  return Hilfe().Wert(n);
}
}  // namespace jx
