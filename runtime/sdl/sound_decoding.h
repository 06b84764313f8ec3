#pragma once
#include <SDL_mixer.h>
#include <cstdint>
#include <string>
#include <vector>

// A sound effect decoded into the mixer's own format, or why it could not be.
struct DecodedSound {
  Mix_Chunk* chunk = nullptr;  // the caller frees it with Mix_FreeChunk
  std::string failure;
};

// A sound effect may play for a minute at the most.
inline constexpr double longest_sound_seconds = 60;

// Decodes the whole sound at once, through SDL's WAV reader. The length limit keeps a
// few bytes that claim a sample rate of 1 Hz from converting into gigabytes at the
// mixer's rate.
DecodedSound decode_sound(const std::vector<std::uint8_t>& wav);
