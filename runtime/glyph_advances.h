#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int glyph_codes = 256;
using Advances = std::array<int, glyph_codes>;

// The advances a font picture carries: how far the next character is drawn after each
// code, written as 256 whole numbers parted by blanks. Each lies from 1 to twice the
// cell width; a text that holds anything else gives no advances, and says why.
struct ReadAdvances {
  std::optional<Advances> advances;
  std::string failure;
};
ReadAdvances read_advances(std::string_view text, int cell_width);
