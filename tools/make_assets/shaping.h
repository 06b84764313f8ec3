#pragma once
#include <algorithm>

// 0 below edge0, 1 above edge1, a smooth S-curve between.
inline double smoothstep(double edge0, double edge1, double v) {
  const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
