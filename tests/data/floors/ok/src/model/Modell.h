// Allowed: the model declares a function of its own and one that a floor below defines.
#pragma once

namespace jx {
int Basiswert(int n);
}  // namespace jx
int Knoten_zaehlen();
