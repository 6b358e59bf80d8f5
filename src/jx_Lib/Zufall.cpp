// Random numbers with a fixed seed.
#include "jx_Lib/Zufall.h"

#include <cstdint>

namespace {
constexpr std::uint32_t Startwert = 1;
std::uint32_t Zustand = Startwert;
}  // namespace

// Linear congruential generator with the classic constants; its own code, so
// the sequence is the same on every platform and library.
int Zufallszahl() {
  Zustand = Zustand * 214013u + 2531011u;
  return static_cast<int>((Zustand >> 16) & 0x7fffu);
}

void Zufall_zuruecksetzen() { Zustand = Startwert; }
