// The height of the last crest of a sampled vibration, from the parabola through the three
// samples around it: far closer to the true crest than the largest sample.
#pragma once
#include <cstddef>
#include <vector>

// 0 when x has no crest.
inline double Letzter_Scheitel(const std::vector<double> &x) {
  std::size_t s = 0;
  for (std::size_t k = 1; k + 1 < x.size(); ++k)
    if (x[k] > x[k - 1] && x[k] >= x[k + 1]) s = k;
  if (s == 0) return 0;
  const double y0 = x[s - 1], y1 = x[s], y2 = x[s + 1];
  return y1 + (y2 - y0) * (y2 - y0) / (8 * (2 * y1 - y0 - y2));
}
