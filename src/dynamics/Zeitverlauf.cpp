// Time-history file head and the dynamics state that the pictures read.
#include "dynamics/Zeitverlauf.h"

#include <cstring>

// Writes the lowest byte first by shifting, so the file does not depend on the byte order of the
// machine. The unsigned copy makes negative values well defined: -1 becomes four bytes of 255.
int Int32_schreiben(FILE *f, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                              static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
  return std::fwrite(b, 1, 4, f) == 4;
}

int Real_schreiben(FILE *f, double v) {
  // The bit pattern is copied with memcpy because shifts need an integer; no digit of the value is
  // lost.
  std::uint64_t u = 0;
  std::memcpy(&u, &v, sizeof u);
  unsigned char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
  return std::fwrite(b, 1, 8, f) == 8;
}

namespace {
// Taking the mark as a reference to an array keeps its length, so sizeof gives 8 and not the size
// of a pointer. The chain of && stops at the first failed field, which can leave part of a head in
// the file.
int Kopf_schreiben(FILE *f, const char (&Kennung)[8], int nFrGr, int nZ, int nFaelle) {
  if (!f) return 0;
  if (std::fwrite(Kennung, 1, sizeof Kennung, f) != sizeof Kennung) return 0;
  return Int32_schreiben(f, Zeitverlauf_Version) && Int32_schreiben(f, nFrGr) && Int32_schreiben(f, nZ) &&
         Int32_schreiben(f, nFaelle);
}
}  // namespace

int Zeitverlauf_Kopf_schreiben(FILE *f, int nFrGr, int nZ, int nFaelle) {
  return Kopf_schreiben(f, Zeitverlauf_Kennung, nFrGr, nZ, nFaelle);
}
int Zeitkurve_Kopf_schreiben(FILE *f, int nFrGr, int nZ, int nFaelle) {
  return Kopf_schreiben(f, Zeitkurve_Kennung, nFrGr, nZ, nFaelle);
}

void Zeitverlauf_zuruecksetzen() { Dynamikstand_zuruecksetzen(); }
