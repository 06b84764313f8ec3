#pragma once
#include <cstdint>
#include <vector>

// The picture being drawn: width x height XRGB8888 pixels, row by row. Everything that
// draws writes here; the frame loop shows it.
struct Screen {
  int width = 320;
  int height = 240;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(320 * 240, 0);
};
inline Screen screen;
