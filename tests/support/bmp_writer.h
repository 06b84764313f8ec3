#pragma once
#include <cstdint>
#include <vector>
#include "tests/support/file_contents.h"
#include "tests/support/little_endian.h"

// Writes small 24-bit BMP files for tests, from a function of (x, y) giving 0xRRGGBB.
namespace test_bmp {

template <class PixelAt>
std::vector<std::uint8_t> encode(int width, int height, PixelAt pixel_at) {
  using test_bytes::put16;
  using test_bytes::put32;
  const int row = (width * 3 + 3) / 4 * 4;
  std::vector<std::uint8_t> b;
  b.push_back('B');
  b.push_back('M');
  put32(b, static_cast<std::uint32_t>(54 + row * height));
  put32(b, 0);
  put32(b, 54);
  put32(b, 40);
  put32(b, static_cast<std::uint32_t>(width));
  put32(b, static_cast<std::uint32_t>(height));  // bottom-up
  put16(b, 1);
  put16(b, 24);
  put32(b, 0);
  put32(b, static_cast<std::uint32_t>(row * height));
  put32(b, 2835);
  put32(b, 2835);
  put32(b, 0);
  put32(b, 0);
  for (int y = height - 1; y >= 0; --y) {
    int written = 0;
    for (int x = 0; x < width; ++x, written += 3) {
      const std::uint32_t rgb = pixel_at(x, y);
      b.push_back(static_cast<std::uint8_t>(rgb));
      b.push_back(static_cast<std::uint8_t>(rgb >> 8));
      b.push_back(static_cast<std::uint8_t>(rgb >> 16));
    }
    for (; written < row; ++written) b.push_back(0);
  }
  return b;
}

// Pictures go to disk like any other test file.
using test_file::write_file;

// The sprite colour key: red 255, green 0, blue 128.
inline constexpr std::uint32_t sprite_key = 0xff0080;

// A ball picture: a disc of the given colour inside a size x size square, keyed around it.
inline std::vector<std::uint8_t> disc(int size, std::uint32_t colour) {
  const double r = size / 2.0;
  return encode(size, size, [&](int x, int y) {
    const double dx = x + 0.5 - r, dy = y + 0.5 - r;
    return dx * dx + dy * dy <= r * r ? colour : sprite_key;
  });
}

}  // namespace test_bmp
