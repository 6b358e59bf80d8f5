// Helpers of the list rows.
#include "results/Listenformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "jx_Lib/Feldpruefung.h"
#include "model/Stabtabelle.h"

// Formats single fields of list rows so that columns stay aligned: labels are cut and padded by
// characters, numbers are appended to a row with a fixed width. Listenwert does not format; its
// result is meant to go through Fest_anhaengen with the same number of decimals.
std::string Feld6(const std::string &Text) {
  std::string s = Kurztext(Text, 6);
  for (int n = Zeichen_zaehlen(s); n < 6; ++n) s += ' ';
  return s;
}

double Listenwert(double v, int Stellen) {
  if (v == 0) return 0.0;  // also a negative zero
  if (!(v < 0)) return v;
  char Puffer[400];
  const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, v, std::chars_format::fixed, Stellen);
  if (r.ec != std::errc()) return v;
  // A single digit from 1 to 9 proves that the print is not zero: with 2 decimals -0.004 gives
  // "-0.00" and becomes 0, while -0.006 gives "-0.01" and is kept.
  for (const char *p = Puffer; p != r.ptr; ++p)
    if (*p >= '1' && *p <= '9') return v;
  return 0.0;
}

void Fest_anhaengen(std::string &Zeile, double v, int Breite, int Stellen) {
  char Puffer[400];
  const auto r = std::to_chars(Puffer, Puffer + sizeof Puffer, v, std::chars_format::fixed, Stellen);
  int n = 0;
  if (r.ec == std::errc()) {
    n = static_cast<int>(r.ptr - Puffer);
  } else {
    n = std::snprintf(Puffer, sizeof Puffer, "%.*f", Stellen, v);
    if (n < 0) n = 0;
  }
  // A value wider than its column goes in exponent form, a blank before it, so that the
  // columns behind it stay where they are and stay apart.
  if (n > Breite && std::isfinite(v)) {
    // Decimals are dropped until a blank fits too: 123456789 in width 8 ends at "1.2e+08", 7
    // characters.
    for (int e = std::max(Stellen, 6); e >= 0; --e) {
      const auto k = std::to_chars(Puffer, Puffer + sizeof Puffer, v, std::chars_format::scientific, e);
      n = static_cast<int>(k.ptr - Puffer);
      if (n < Breite) break;
    }
  }
  if (n < Breite) Zeile.append(static_cast<size_t>(Breite - n), ' ');
  Zeile.append(Puffer, static_cast<size_t>(n));
}

std::string Text_links(const std::string &Text, int Breite, int Hoechstens) {
  std::string t = Text;
  if (Hoechstens >= 0 && Zeichen_zaehlen(t) > Hoechstens) {
    size_t i = 0;
    for (int n = 0; i < t.size() && n < Hoechstens; ++n) {
      // One step takes a lead byte and its UTF-8 continuation bytes, so no character is split.
      ++i;
      while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    }
    t.resize(i);
  }
  return t + std::string(static_cast<size_t>(std::max(Breite - Zeichen_zaehlen(t), 0)), ' ');
}
