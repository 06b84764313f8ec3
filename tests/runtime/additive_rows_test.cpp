#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <string>
#include "runtime/pictures.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"

// The additive blend works on rows of pixels in groups: every pixel of a row, whatever
// its place in a group or in the rest after the last group, gets its own sum, keyed
// pixels add nothing, and nothing past the row's end changes.
namespace {

using AdditiveRowsTest = RuntimeTest;

// A different colour in every column; every third column keyed. Channels are even, so
// that half of each is exact.
std::uint32_t column_colour(int x) {
  if (x % 3 == 2) return test_bmp::sprite_key;
  const auto c = static_cast<std::uint32_t>(x);
  return (0x20 + 8 * c) << 16 | (0xf0 - 6 * c) << 8 | (0x10 + 14 * c);
}

std::uint32_t channel(std::uint32_t pixel, int shift) { return pixel >> shift & 0xff; }

// What adding `sprite` scaled by `half ? 1/2 : 1` to `under` gives, channel by channel.
std::uint32_t added(std::uint32_t under, std::uint32_t sprite, bool half) {
  if (sprite == test_bmp::sprite_key) return under;
  std::uint32_t sum = 0;
  for (const int shift : {16, 8, 0}) {
    const std::uint32_t add = half ? channel(sprite, shift) / 2 : channel(sprite, shift);
    sum |= std::min<std::uint32_t>(channel(under, shift) + add, 0xff) << shift;
  }
  return sum;
}

TEST_F(AdditiveRowsTest, EveryPixelOfARowGetsItsOwnSum) {
  const std::uint32_t under = 0x305070;
  const int left = 101;  // not on a multiple of four, so that no group lines up with the screen's
  for (const int width : {1, 3, 4, 5, 7, 8, 9, 13, 16}) {
    for (const bool half : {true, false}) {
      SCOPED_TRACE(testing::Message() << "width " << width << (half ? ", blend 0.5" : ", blend 1"));
      const std::string name = "row" + std::to_string(width) + ".bmp";
      test_bmp::write_file(name, test_bmp::encode(width, 2, [](int x, int) { return column_colour(x); }));
      load_sprite(name.c_str(), 3);
      fill_screen(under);
      set_blend_mode(half ? Number(0.5) : Number(1));
      draw_sprite(3, left, 50);
      for (int y = 49; y <= 52; ++y) {
        for (int x = left - 1; x <= left + width; ++x) {
          const bool inside = y >= 50 && y < 52 && x >= left && x < left + width;
          const std::uint32_t expected = inside ? added(under, column_colour(x - left), half) : under;
          EXPECT_EQ(pixel(x, y), expected) << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
