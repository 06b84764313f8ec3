#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace test_wave {

// Which size in a WAV file claims bytes that are not there, or an empty text when none
// does: the RIFF size must be the rest of the file, and its chunks must fill it, each
// with its padding byte.
inline std::string size_past_the_bytes(const std::vector<std::uint8_t>& wav) {
  const auto u32 = [&](std::size_t at) {
    return std::uint64_t{wav[at]} | std::uint64_t{wav[at + 1]} << 8 | std::uint64_t{wav[at + 2]} << 16 |
           std::uint64_t{wav[at + 3]} << 24;
  };
  if (wav.size() < 12) return "no RIFF header";
  if (u32(4) != wav.size() - 8) return "the RIFF size " + std::to_string(u32(4)) + " in " + std::to_string(wav.size()) + " bytes";
  std::size_t at = 12;
  while (at < wav.size()) {
    if (wav.size() - at < 8) return "a chunk header cut at " + std::to_string(at);
    const std::uint64_t length = u32(at + 4);
    if (length + length % 2 > wav.size() - at - 8) {
      return "a chunk at " + std::to_string(at) + " of " + std::to_string(length) + " bytes";
    }
    at += 8 + length + length % 2;
  }
  return {};
}

}  // namespace test_wave
