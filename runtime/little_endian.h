#pragma once
#include <cstdint>
#include <vector>

// WAV and BMP files and the highscore table keep their numbers least significant byte
// first, whatever the machine does.
namespace little_endian {

inline std::uint32_t u16(const std::uint8_t* b) { return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8; }

inline std::uint32_t u32(const std::uint8_t* b) { return u16(b) | u16(b + 2) << 16; }

inline void put_u32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace little_endian
