#include "tools/make_assets/picture.h"

#include <algorithm>
#include <cmath>

namespace {

// For example, 0.5 gives lround(127.5) = 128, and 1.3 is clamped to 255.
std::uint8_t to_byte(double v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

}  // namespace

Rgb to_rgb(Colour c) { return {to_byte(c.r), to_byte(c.g), to_byte(c.b)}; }
