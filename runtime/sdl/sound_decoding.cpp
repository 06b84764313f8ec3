#include "runtime/sdl/sound_decoding.h"
#include <SDL.h>
#include <string>
#include <type_traits>

namespace {

// The sample format, channels and rate SDL's WAV reader decodes a file into: the type
// its reader hands back.
using DecodedFormat = std::remove_pointer_t<decltype(SDL_LoadWAV_RW(nullptr, 0, nullptr, nullptr, nullptr))>;

SDL_RWops* reader_of(const std::vector<std::uint8_t>& wav) {
  return SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
}

// Why the file is too long to take, or an empty text. Measured on SDL's own decoding,
// before the mixer converts it to its rate: that conversion is where a low sample rate
// multiplies the size.
std::string length_refusal(const std::vector<std::uint8_t>& wav) {
  DecodedFormat decoded{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(reader_of(wav), 1, &decoded, &samples, &length)) return SDL_GetError();
  SDL_FreeWAV(samples);
  const double frame_bytes = SDL_AUDIO_BITSIZE(decoded.format) / 8.0 * decoded.channels;
  if (static_cast<double>(length) > longest_sound_seconds * decoded.freq * frame_bytes) {
    return "it plays for longer than " + std::to_string(static_cast<int>(longest_sound_seconds)) + " s";
  }
  return {};
}

}  // namespace

DecodedSound decode_sound(const std::vector<std::uint8_t>& wav) {
  if (std::string why = length_refusal(wav); !why.empty()) return {nullptr, why};
  Mix_Chunk* chunk = Mix_LoadWAV_RW(reader_of(wav), 1);
  if (!chunk) return {nullptr, Mix_GetError()};
  return {chunk, {}};
}
