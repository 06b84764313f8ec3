#pragma once
#include <cstdint>
#include <vector>

// The test files' writers put their numbers least significant byte first, as BMP and
// WAV keep them.
namespace test_bytes {

inline void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  put16(b, v & 0xffff);
  put16(b, v >> 16);
}

}  // namespace test_bytes
