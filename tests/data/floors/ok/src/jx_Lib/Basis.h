// The foundation library.
#pragma once

namespace jx {
int Basiswert(int n);
}  // namespace jx
