#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "tests/support/little_endian.h"

// Builds small WAV files for tests: mono 16-bit PCM at 22050 Hz.
namespace test_wave {

// A file of exactly `size` bytes (at least 44): the header, then silent samples.
inline std::vector<std::uint8_t> of_size(std::size_t size) {
  std::vector<std::uint8_t> b;
  const auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  test_bytes::put32(b, static_cast<std::uint32_t>(size - 8));
  tag("WAVE");
  tag("fmt ");
  test_bytes::put32(b, 16);
  test_bytes::put16(b, 1);  // PCM
  test_bytes::put16(b, 1);  // mono
  test_bytes::put32(b, 22050);
  test_bytes::put32(b, 22050 * 2);
  test_bytes::put16(b, 2);
  test_bytes::put16(b, 16);
  tag("data");
  test_bytes::put32(b, static_cast<std::uint32_t>(size - 44));
  b.resize(size, 0);
  return b;
}

}  // namespace test_wave
