#include "runtime/number.h"
#include <climits>
#include <cmath>

int to_int(Number v) {
  const double d = v;
  // NaN and values past the int range pin to an end of it, so an index made of them
  // fails the bounds check rather than wrapping into a valid one.
  if (std::isnan(d) || d <= static_cast<double>(INT_MIN) - 1.0) return INT_MIN;
  if (d >= static_cast<double>(INT_MAX) + 1.0) return INT_MAX;
  return static_cast<int>(d);
}
