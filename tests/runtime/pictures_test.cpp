/*
 * Tests the sprite and background runtime: loading BMP files into numbered slots, drawing them
 * onto the shared screen under a blend factor and a colour key, clipping at the screen edges,
 * pixel collision, backgrounds, reset and the draw log. Each test writes its pictures into the
 * fixture's fresh working folder through PicturesTest::load, draws, and then reads pixels back
 * from the screen buffer, often comparing the whole buffer with expected_screen. The blend factor,
 * the transparent colour, the background and the slot contents persist between calls, so the order
 * of set_transparent_colour, set_blend_mode and the loads matters within a test.
 */
#include "runtime/pictures.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
#include "runtime/internal.h"
#include "runtime/screen_pixels.h"
#include "runtime/sprite_sizes.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/stderr_capture.h"

namespace {

using test_bmp::sprite_key;
using PixelAt = std::function<std::uint32_t(int, int)>;

class PicturesTest : public RuntimeTest {
 protected:
  // Writes sprite<slot>.bmp from the pixel function, loads it into that slot and checks the slot's
  // width. A failed check is fatal only to this helper, because an ASSERT inside a void function
  // returns from that function and not from the test.
  static void load(int slot, int width, int height, const PixelAt& pixel_at) {
    const std::string name = "sprite" + std::to_string(slot) + ".bmp";
    test_bmp::write_file(name, test_bmp::encode(width, height, pixel_at));
    load_sprite(name.c_str(), slot);
    ASSERT_EQ(sprite_width(slot), width);
  }
};

// A blend of 0 or less copies the sprite. A positive blend adds the sprite, scaled by the blend,
// to what lies under it, clamping each channel at 0xff, and a blend above 1 acts as 1. For
// example, 0x101010 plus half of 0x804020 gives 0x10+0x40, 0x10+0x20 and 0x10+0x10, which is
// 0x503020. With a blend of 1, 0xf01000 plus 0x200010 gives a red channel of 0x110, clamped to
// 0xff, so the result is 0xff1010.
TEST_F(PicturesTest, BlendsOpaqueOrAddsScaledAndSaturates) {
  struct Case {
    const char* name;
    Number blend;
    std::uint32_t under;
    std::uint32_t sprite;
    std::uint32_t result;
  };
  const Case cases[] = {
      {"0 copies", 0, 0x102030, 0x405060, 0x405060},
      {"negative copies", Number(-0.5), 0x102030, 0x405060, 0x405060},
      {"1 adds", 1, 0x102030, 0x405060, 0x507090},
      {"a half adds half", Number(0.5), 0x101010, 0x804020, 0x503020},
      {"a quarter adds a quarter", Number(0.25), 0x000000, 0x4080c0, 0x102030},
      {"sums saturate per channel", 1, 0xf01000, 0x200010, 0xff1010},
      {"sums saturate at white", 1, 0xf0f0f0, 0x202020, 0xffffff},
      {"above 1 counts as 1", Number(2.5), 0x101010, 0x202020, 0x303030},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load(0, 2, 2, [&](int, int) { return c.sprite; });
    fill_screen(c.under);
    set_blend_mode(c.blend);
    draw_sprite(0, 10, 20);
    // Scans a one-pixel ring around the 2 by 2 sprite at (10,20): only x 10..11 and y 20..21 may
    // change, so any spill past the edges also fails.
    for (int y = 19; y <= 22; ++y) {
      for (int x = 9; x <= 12; ++x) {
        const bool inside = x >= 10 && x < 12 && y >= 20 && y < 22;
        EXPECT_EQ(pixel(x, y), inside ? c.result : c.under) << x << "," << y;
      }
    }
  }
}

TEST_F(PicturesTest, KeyedPixelsAreNeverDrawn) {
  // Left half keyed, right half a colour.
  load(0, 2, 1, [](int x, int) { return x == 0 ? sprite_key : 0x336699u; });
  // The keyed left pixel must keep the screen colour under every blend. The right pixel is only
  // checked for a change, because its exact value depends on the blend.
  for (const Number blend : {Number(0), Number(0.5), Number(1)}) {
    SCOPED_TRACE(blend);
    fill_screen(0x010203);
    set_blend_mode(blend);
    draw_sprite(0, 5, 5);
    EXPECT_EQ(pixel(5, 5), 0x010203u);
    EXPECT_NE(pixel(6, 5), 0x010203u);
  }
}

// The key is taken when a picture loads. Slot 0 is loaded under the start-up key, and slot 1 after
// the key became 0x00ff00, so later key changes never alter slot 0. Under slot 1, the start-up key
// colour draws as an ordinary colour.
TEST_F(PicturesTest, ColourKeyOfTheLoadTimeDecidesWhatIsTransparent) {
  const std::uint32_t colours[] = {sprite_key, 0xff0081, 0x000000, 0x00ff00};
  const PixelAt strip = [&](int x, int) { return colours[x]; };
  load(0, 4, 1, strip);
  set_transparent_colour(0x00ff00);
  load(1, 4, 1, strip);

  struct Case {
    int slot;
    bool drawn[4];
  };
  const Case cases[] = {
      {0, {false, true, true, true}},  // loaded with the start-up key
      {1, {true, true, true, false}},  // loaded after the key changed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    fill_screen(0x123456);
    draw_sprite(c.slot, 0, 0);
    // A drawn pixel must equal the file's colour exactly, so these draws also show that the blend
    // in force at start copies rather than adds.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixel(x, 0), c.drawn[x] ? colours[x] : 0x123456u) << x;
  }
}

// Where a sprite lands, worked out pixel by pixel.
std::vector<std::uint32_t> expected_screen(std::uint32_t under, long long x, long long y, int w, int h, const PixelAt& at) {
  // Starts from a screen-sized buffer of `under` and places only the sprite pixels that fall on
  // the screen. Positions are long long so that x + sx cannot overflow when x is INT_MAX, and a
  // pixel past the right edge is skipped rather than wrapped into the next row.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(screen.width * screen.height), under);
  for (int sy = 0; sy < h; ++sy) {
    for (int sx = 0; sx < w; ++sx) {
      const long long px = x + sx;
      const long long py = y + sy;
      if (px >= 0 && px < screen.width && py >= 0 && py < screen.height)
        pixels[static_cast<std::size_t>(py * screen.width + px)] = at(sx, sy);
    }
  }
  return pixels;
}

TEST_F(PicturesTest, ClipsToTheScreenWithoutWrapping) {
  // Each colour encodes its own x + 1 and y + 1, so a pixel drawn in the wrong place, or a row
  // shifted by wrapping, shows as a different value.
  const PixelAt at = [](int x, int y) { return 0x100000u * static_cast<std::uint32_t>(x + 1) + 0x10u * static_cast<std::uint32_t>(y + 1); };
  load(0, 5, 4, at);
  struct Case {
    int x;
    int y;
  };
  // The cases cut the 5 by 4 sprite on each edge, or place it just outside, where {-5, 0} ends at
  // column -1 and {320, 0} starts past the last column of a 320-wide screen. The INT_MIN and
  // INT_MAX positions check that adding the sprite's offsets does not overflow back onto the
  // screen.
  const Case cases[] = {{-2, -1}, {317, 238}, {-3, 100}, {100, -3}, {316, 0}, {0, 236},
                        {-5, 0},  {320, 0},   {0, -4},   {0, 240},  {INT_MIN, 0}, {INT_MAX, 0},
                        {0, INT_MAX}, {INT_MAX - 2, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    // Over a black screen, adding with a blend of 1 gives the sprite's own colours, so the same
    // expected_screen serves both the copying path and the adding path.
    for (const Number blend : {Number(0), Number(1)}) {
      fill_screen(0);
      set_blend_mode(blend);
      draw_sprite(0, c.x, c.y);
      EXPECT_EQ(screen.pixels, expected_screen(0, c.x, c.y, 5, 4, at));
    }
  }
}

TEST_F(PicturesTest, EmptyAndUnknownSlotsDrawNothing) {
  // Five bytes with a BMP start, too short to hold a picture, so the load into slot 7 fails. Its
  // complaint is captured so that it stays off the test output.
  test_bmp::write_file("broken.bmp", {'B', 'M', 1, 2, 3});
  {
    const StderrCapture not_a_picture;
    load_sprite("broken.bmp", 7);
  }
  // Slot 5 was never loaded, slot 7 failed to load, and -1, 256 and INT_MIN lie outside the slot
  // range. Each of them must draw nothing and report a size of 0 by 0.
  for (const int slot : {5, 7, -1, 256, INT_MIN}) {
    SCOPED_TRACE(slot);
    fill_screen(0x445566);
    draw_sprite(slot, 0, 0);
    EXPECT_EQ(screen.pixels, std::vector<std::uint32_t>(screen.pixels.size(), 0x445566));
    EXPECT_EQ(sprite_width(slot), 0);
    EXPECT_EQ(sprite_height(slot), 0);
  }
}

TEST_F(PicturesTest, CollidesOnlyWhereBothPicturesAreOpaque) {
  load(0, 4, 4, [](int, int) { return 0xffffffu; });                                  // a full square
  // Only pixel (3,3) of slot 1 is opaque, so its collisions depend on that single pixel.
  load(1, 4, 4, [](int x, int y) { return x == 3 && y == 3 ? 0xffffffu : sprite_key; });  // one corner pixel
  struct Case {
    const char* name;
    int a, ax, ay, b, bx, by;
    int expected;
  };
  // Touching is not overlapping: a 4-wide square at 0 covers columns 0..3, and one at 4 covers
  // 4..7. In "off the screen too", columns -100..-97 and -97..-94 share -97, and rows -100..-97
  // and -103..-100 share -100, so the sprites collide even though neither is on the screen. At
  // INT_MAX - 3 the square covers INT_MAX - 3..INT_MAX and meets the other at INT_MAX. INT_MIN + 4
  // only touches INT_MIN..INT_MIN + 3.
  const Case cases[] = {
      {"one pixel overlaps", 0, 0, 0, 0, 3, 3, 1},
      {"same place", 0, 10, 10, 0, 10, 10, 1},
      {"touching at the right", 0, 0, 0, 0, 4, 0, 0},
      {"touching below", 0, 0, 0, 0, 0, 4, 0},
      {"touching at a corner", 0, 0, 0, 0, 4, 4, 0},
      {"apart", 0, 0, 0, 0, 50, 60, 0},
      {"side by side, far apart", 0, 0, 0, 0, 100, 0, 0},
      {"one above the other, far apart", 0, 0, 0, 0, 0, 100, 0},
      {"the corner pixel on the square", 1, 0, 0, 0, 3, 3, 1},
      {"only keyed pixels overlap the square", 1, 0, 0, 0, -2, -2, 0},
      {"keyed pixels over keyed pixels", 1, 0, 0, 1, 1, 1, 0},
      {"corner pixels meet", 1, 0, 0, 1, 0, 0, 1},
      {"off the screen too", 0, -100, -100, 0, -97, -103, 1},
      {"at the largest positions", 0, INT_MAX, INT_MAX, 0, INT_MAX - 3, INT_MAX, 1},
      {"at the smallest positions", 0, INT_MIN, INT_MIN, 0, INT_MIN + 4, INT_MIN, 0},
      {"an empty slot", 0, 0, 0, 2, 0, 0, 0},
      {"a slot below 0", 0, 0, 0, -1, 0, 0, 0},
      {"a slot above 255", 0, 0, 0, 256, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test_sprite_collision(c.a, c.ax, c.ay, c.b, c.bx, c.by), c.expected);
    // Each case is also checked with the two sprites swapped, so the result must not depend on
    // argument order.
    EXPECT_EQ(test_sprite_collision(c.b, c.bx, c.by, c.a, c.ax, c.ay), c.expected) << "swapped";
  }
}

TEST_F(PicturesTest, AFailedLoadEmptiesTheSlotAndNamesTheFile) {
  // The slot is filled first, so an empty slot afterwards can only come from the failed load.
  load(3, 4, 4, [](int, int) { return 0xffffffu; });
  std::filesystem::create_directory("folder.bmp");
  test_bmp::write_file("damaged.bmp", {'B', 'M', 0, 0});
  // A sparse file larger than any picture can be: refused before it is read.
  { std::ofstream("huge.bmp"); }
  // 100 << 20 is 100 MB. The file is resized, not written, so it occupies little disk space.
  std::filesystem::resize_file("huge.bmp", std::uintmax_t{100} << 20);
  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {{"missing.bmp", "No such file"},
                        {"folder.bmp", "not a regular file"},
                        {"damaged.bmp", "not a BMP file"},
                        {"huge.bmp", "larger than"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The slot is refilled before each failed load, so every case starts from a loaded slot rather
    // than from the previous failure.
    load(3, 4, 4, [](int, int) { return 0xffffffu; });
    StderrCapture capture;
    load_sprite(c.file, 3);
    const std::string said = capture.text();
    // The complaint must begin at position 0 with the fixed prefix, the file name and ": ",
    // contain the reason, and be exactly one line.
    EXPECT_EQ(said.find(std::string("orbelquist: cannot load ") + c.file + ": "), 0u) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(sprite_width(3), 0);
    // An empty slot never collides, even with itself at the same place.
    EXPECT_EQ(test_sprite_collision(3, 0, 0, 3, 0, 0), 0);
  }
}

TEST_F(PicturesTest, ALoadReplacesTheSlotsPicture) {
  load(4, 6, 2, [](int, int) { return 0x111111u; });
  load(4, 3, 5, [](int, int) { return 0x222222u; });
  EXPECT_EQ(sprite_width(4), 3);
  EXPECT_EQ(sprite_height(4), 5);
  draw_sprite(4, 0, 0);
  EXPECT_EQ(pixel(2, 4), 0x222222u);
  // The fresh screen is black here, and (3,0) lies inside the old 6-wide picture but outside the
  // new 3-wide one. A leftover old picture would therefore show 0x111111 there.
  EXPECT_EQ(pixel(3, 0), 0u);
}

TEST_F(PicturesTest, EveryPictureBeginsWithTheBackground) {
  struct Case {
    const char* name;
    int width;
    int height;
  };
  const Case cases[] = {{"screen size", 320, 240}, {"larger: clipped", 400, 300}, {"smaller: black around", 100, 50}};
  // The sprite key stands in the background too: a background has no key.
  const PixelAt at = [](int x, int y) { return x == 1 && y == 1 ? sprite_key : static_cast<std::uint32_t>(x * 0x100 + y); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_bmp::write_file("back.bmp", test_bmp::encode(c.width, c.height, at));
    load_background("back.bmp");
    fill_screen(0x777777);
    begin_picture();
    // begin_picture replaces the whole screen, not just the area the background covers: a larger
    // background is clipped, and a smaller one leaves black around it, never the earlier 0x777777.
    EXPECT_EQ(screen.pixels, expected_screen(0, 0, 0, c.width, c.height, at));
  }
  {
    StderrCapture said;
    // A failed background load names the file. The begin_picture that follows is all black, so the
    // failure also removes the background loaded before it.
    load_background("missing.bmp");
    EXPECT_NE(said.text().find("missing.bmp"), std::string::npos);
  }
  fill_screen(0x777777);
  begin_picture();
  EXPECT_EQ(screen.pixels, std::vector<std::uint32_t>(screen.pixels.size(), 0));
}

TEST_F(PicturesTest, ResetForgetsSlotsBackgroundKeysAndBlend) {
  load(0, 2, 2, [](int, int) { return 0x00ff00u; });
  test_bmp::write_file("back.bmp", test_bmp::encode(320, 240, [](int, int) { return 0x334455u; }));
  load_background("back.bmp");
  set_transparent_colour(0x00ff00);
  set_blend_mode(1);

  // reset_pictures must clear the slot, the background, the key and the blend set above.
  reset_pictures();
  EXPECT_EQ(sprite_width(0), 0);
  begin_picture();
  EXPECT_EQ(pixel(0, 0), 0u);
  // The start-up key and an opaque blend again.
  load(0, 2, 1, [](int x, int) { return x == 0 ? 0x00ff00u : sprite_key; });
  fill_screen(0x010101);
  draw_sprite(0, 0, 0);
  EXPECT_EQ(pixel(0, 0), 0x00ff00u);
  EXPECT_EQ(pixel(1, 0), 0x010101u);
}

TEST_F(PicturesTest, RecordsEachCallInTheDrawLog) {
  load(2, 2, 2, [](int, int) { return 0xffffffu; });
  // The load helper's own log entry is cleared here, so the log holds only the calls below.
  drawn.clear();
  set_blend_mode(Number(0.3));
  draw_sprite(2, 5, -6);
  draw_sprite(9, 7, 8);  // empty: recorded all the same
  {
    // Files that are not there: recorded all the same.
    const StderrCapture not_there;
    load_background("none.bmp");
    load_sprite("none.bmp", 11);
  }

  using K = DrawCall::Kind;
  // Five entries in call order: the blend, two sprites, the background and the sprite load. Calls
  // on an empty slot and on missing files are logged like any other call.
  ASSERT_EQ(drawn.size(), 5u);
  EXPECT_EQ(drawn[0].kind, K::Blend);
  EXPECT_EQ(drawn[0].blend, Number(0.3));
  const struct {
    int slot, x, y;
  } sprites[] = {{2, 5, -6}, {9, 7, 8}};
  for (int i = 0; i < 2; ++i) {
    const DrawCall& call = drawn[static_cast<std::size_t>(i + 1)];
    EXPECT_EQ(call.kind, K::Sprite);
    EXPECT_EQ(call.slot, sprites[i].slot);
    EXPECT_EQ(call.x, sprites[i].x);
    EXPECT_EQ(call.y, sprites[i].y);
    // Each sprite entry carries the blend in force when it was drawn.
    EXPECT_EQ(call.blend, Number(0.3));
  }
  EXPECT_EQ(drawn[3].kind, K::Background);
  EXPECT_EQ(drawn[3].text, "none.bmp");
  EXPECT_EQ(drawn[4].kind, K::Load);
  EXPECT_EQ(drawn[4].slot, 11);
  EXPECT_EQ(drawn[4].text, "none.bmp");
}

}  // namespace
