#include "runtime/sdl/mixer_levels.h"
#include <cmath>

namespace {
// NaN fails both comparisons and lands on low.
float held_within(float value, float low, float high) {
  if (!(value > low)) return low;
  return value < high ? value : high;
}
}  // namespace

ChannelLevels channel_levels(float pan, float volume) {
  const float p = std::isnan(pan) ? 0.0f : held_within(pan, -1.0f, 1.0f);
  const float v = held_within(volume, 0.0f, 1.0f);
  // The centre plays at full level on both sides; turning one way only fades the other.
  const auto side = [](float level) {
    return static_cast<std::uint8_t>(std::lround(255.0f * level));
  };
  return ChannelLevels{side(p > 0 ? 1.0f - p : 1.0f), side(p < 0 ? 1.0f + p : 1.0f),
                       static_cast<int>(std::lround(128.0f * v))};
}
