// Number texts of the pictures.
#include "drawing/Zahltext.h"

#include <cmath>
#include <cstdio>

// Lets printf round the number right-aligned to at least twelve places, then returns the text from
// its first non-blank character on, so 0.5 with code 0 gives 0.50.
std::string Zahltext(int code, double x) {
  int stellen = code;
  if (code < 1 || code > 3) {
    const double a = std::fabs(x);
    // The magnitude is tested before rounding: 9.996 counts as below 10, takes two decimals and
    // becomes 10.00.
    stellen = a >= 10 ? 1 : (a >= 0.1 ? 2 : 3);
  }
  // The largest double has 309 digits before the point; with sign, point, three decimals and the
  // end mark it still fits.
  char puffer[400];
  std::snprintf(puffer, sizeof puffer, "%12.*f", stellen, x);
  const char *p = puffer;
  while (*p == ' ') ++p;
  return p;
}
