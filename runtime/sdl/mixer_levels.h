#pragma once
#include <cstdint>

// How loud a sound plays on each side of its mixer channel.
struct ChannelLevels {
  std::uint8_t left;  // 0..255, as the mixer's panning takes it
  std::uint8_t right;
  int volume;  // 0..128, the mixer's full volume
};

// pan -1 (left) .. 1 (right), volume 0..1; values outside those ranges are held at their
// ends, and a value that is not a number counts as the centre or as silence.
ChannelLevels channel_levels(float pan, float volume);
