// Helpers of the list rows.
#include "results/Listenformat.h"

#include <cstdio>

#include "jx_Lib/Feldpruefung.h"
#include "model/Stabtabelle.h"

std::string Feld6(const std::string &Text) {
  std::string s = Kurztext(Text, 6);
  for (int n = Zeichen_zaehlen(s); n < 6; ++n) s += ' ';
  return s;
}

double Listenwert(double v, int Stellen) {
  if (v == 0) return 0.0;  // also a negative zero
  if (!(v < 0)) return v;
  char Puffer[64];
  std::snprintf(Puffer, sizeof Puffer, "%.*f", Stellen, v);
  for (const char *p = Puffer; *p; ++p)
    if (*p >= '1' && *p <= '9') return v;
  return 0.0;
}
