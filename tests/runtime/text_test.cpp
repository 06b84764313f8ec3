/*
 * Checks loading, selecting and drawing of bitmap fonts. A font picture is split into a 16 x 16
 * grid of cells, one per character code, and draw_text copies each cell's non-transparent pixels
 * to the screen, moving a pen right by each character's advance. The expected screen is rebuilt
 * pixel by pixel by expected_text from the same picture function the PNG was written from, and the
 * drawn list records each Load, Font and Text call with its slot, position, text and blend. Failed
 * loads and unusable advance tables are checked through the single line they print to stderr.
 */
#include "runtime/font_metrics.h"
#include "runtime/text.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "runtime/builtin_font.h"
#include "runtime/internal.h"
#include "runtime/pictures.h"
#include "runtime/screen_pixels.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/png_writer.h"
#include "tests/support/stderr_capture.h"

namespace {

using PixelAt = std::function<std::uint32_t(int, int)>;

// A font picture of distinct colours, black in a quarter of its pixels.
std::uint32_t font_pixel(int x, int y) {
  // A zero pixel on every fourth diagonal gives each cell transparent holes, and the other terms
  // vary with both x and y, so a cell drawn from the wrong place shows up in the comparison.
  if ((x + y) % 4 == 0) return 0;
  return static_cast<std::uint32_t>((x % 16) << 20 | ((x * 7 + y * 13) % 200) << 8 | (0x40 + y % 64));
}

class TextTest : public RuntimeTest {
 protected:
  static void write_png(const std::string& name, int width, int height, const PixelAt& pixel_at) {
    test_bmp::write_file(name, test_png::encode(width, height, false, pixel_at));
  }
  static std::vector<std::uint32_t> filled(std::uint32_t colour) { return std::vector<std::uint32_t>(screen.pixels.size(), colour); }

  // The screen after drawing text over `under` with the given cells (glyph_at(code, x, y),
  // 0 for a transparent pixel), worked out pixel by pixel. Each character moves the pen
  // on by its advance, one cell unless advance_of says otherwise.
  static std::vector<std::uint32_t> expected_text(std::uint32_t under, const std::string& text, int x, int y, int cell_w, int cell_h,
                                                  const std::function<std::uint32_t(int, int, int)>& glyph_at,
                                                  const std::function<int(int)>& advance_of = {}) {
    std::vector<std::uint32_t> pixels = filled(under);
    // The pen is a long long so a start at INT_MAX plus a cell offset or an advance cannot
    // overflow; such pixels simply fall outside the screen.
    long long pen = x;
    for (const char character : text) {
      const int code = static_cast<unsigned char>(character);
      for (int cy = 0; cy < cell_h; ++cy) {
        for (int cx = 0; cx < cell_w; ++cx) {
          const long long px = pen + cx;
          const long long py = y + cy;
          const std::uint32_t c = glyph_at(code, cx, cy);
          // Zero means transparent, and pixels off any edge are skipped, so text partly or wholly
          // off screen leaves the rest of the screen unchanged.
          if (c && px >= 0 && px < screen.width && py >= 0 && py < screen.height)
            pixels[static_cast<std::size_t>(py * screen.width + px)] = c;
        }
      }
      pen += advance_of ? advance_of(code) : cell_w;
    }
    return pixels;
  }

  static std::uint32_t builtin_glyph(int code, int x, int y) {
    const Image& font = builtin_font();
    // The built-in picture holds 16 cells per row: code 65 ('A') sits in cell row 65 / 16 = 4 and
    // column 65 % 16 = 1. The opaque mask, not the colour, decides whether a pixel is drawn.
    const std::size_t at = static_cast<std::size_t>((code / 16 * builtin_cell_height + y) * font.width +
                                                    code % 16 * builtin_cell_width + x);
    return font.opaque[at] ? font.pixels[at] : 0;
  }
};

TEST_F(TextTest, CellsOfAFontPictureFollowTheCharacterCodes) {
  struct Case {
    int width;
    int height;
    int cell_w;
    int cell_h;
  };
  // Sizes that are not multiples of 16 leave unused pixels at the right and bottom.
  const Case cases[] = {{48, 32, 3, 2}, {50, 35, 3, 2}, {16, 16, 1, 1}, {256, 320, 16, 20}};
  // The texts include high codes, an embedded zero byte that must not end the text, and the empty
  // string, which draws nothing.
  const std::string texts[] = {"A", "Yes", std::string("\x01\x7f\x80\xff", 4), std::string("a\0b", 3), ""};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    write_png("font.png", c.width, c.height, font_pixel);
    load_font("font.png", 2);
    EXPECT_EQ(font_cell_width(2), c.cell_w);
    EXPECT_EQ(font_cell_height(2), c.cell_h);
    const auto glyph_at = [&](int code, int x, int y) {
      return font_pixel(code % 16 * c.cell_w + x, code / 16 * c.cell_h + y);
    };
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      fill_screen(0x0a0b0c);
      draw_text(TextString(text), 10, 20);
      EXPECT_EQ(screen.pixels, expected_text(0x0a0b0c, text, 10, 20, c.cell_w, c.cell_h, glyph_at));
    }
  }
}

TEST_F(TextTest, EverySlotStartsWithTheBuiltInFont) {
  for (int slot = 0; slot < font_slot_count; ++slot) {
    EXPECT_EQ(font_cell_width(slot), builtin_cell_width);
    EXPECT_EQ(font_cell_height(slot), builtin_cell_height);
    // Equal cells: the blank and codes without a glyph advance as far as the letters.
    for (int code = 0; code < 256; ++code) EXPECT_EQ(font_advance(slot, code), builtin_cell_width) << code;
  }
  // Out-of-range slots, -1 and font_slot_count, report 0 for cell sizes and advances instead of
  // failing.
  for (const int slot : {-1, font_slot_count}) {
    EXPECT_EQ(font_cell_width(slot), 0);
    EXPECT_EQ(font_cell_height(slot), 0);
    EXPECT_EQ(font_advance(slot, 'A'), 0);
  }
  // Codes outside 0 to 255 also have an advance of 0.
  for (const int code : {-1, 256}) EXPECT_EQ(font_advance(0, code), 0);
  fill_screen(0);
  draw_text("Hi!", 3, 4);
  EXPECT_EQ(screen.pixels, expected_text(0, "Hi!", 3, 4, builtin_cell_width, builtin_cell_height, builtin_glyph));
}

TEST_F(TextTest, BuiltInGlyphsAreDistinctAndStayInsideTheirCells) {
  std::set<std::vector<std::uint32_t>> seen;
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    std::vector<std::uint32_t> glyph;
    int ink = 0;
    for (int y = 0; y < builtin_cell_height; ++y) {
      for (int x = 0; x < builtin_cell_width; ++x) {
        const std::uint32_t c = builtin_glyph(code, x, y);
        glyph.push_back(c);
        if (!c) continue;
        ++ink;
        EXPECT_EQ(c, 0xffffffu);
        // The last column and row stay blank: they part the letters and the lines.
        EXPECT_LT(x, builtin_cell_width - 1);
        EXPECT_LT(y, builtin_cell_height - 1);
      }
    }
    // Only codes from '!' to '~' carry ink; the blank, the control codes and the codes from 127 up
    // are empty cells.
    const bool printable = code > ' ' && code < 127;
    EXPECT_EQ(ink > 0, printable);
    if (printable) {
      // Only printable glyphs must be unique, since all the empty cells are alike; whole pixel
      // vectors are compared, so two codes sharing one drawing fail here.
      EXPECT_TRUE(seen.insert(glyph).second) << "same as another glyph";
    }
  }
}

TEST_F(TextTest, AFontThatCannotBeLoadedLeavesTheBuiltInFont) {
  const std::vector<std::uint8_t> good = test_png::encode(32, 32, false, font_pixel);
  std::vector<std::uint8_t> huge = good;
  test_png::claim_size(huge, 100000, 100000);
  struct Case {
    const char* file;
    std::vector<std::uint8_t> bytes;  // none: the file is missing
    const char* reason;
  };
  // huge claims 100000 x 100000 and its message must mention 4096; tiny, at 8 x 8, must mention 16
  // x 16; an empty reason matches any message.
  const Case cases[] = {
      {"missing.png", {}, "No such file"},
      {"garbage.png", std::vector<std::uint8_t>(100, 0x55), ""},
      {"cut.png", std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)), ""},
      {"huge.png", huge, "4096"},
      {"tiny.png", test_png::encode(8, 8, false, font_pixel), "16 x 16"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case first loads a good 32 x 32 font, whose cells are 2 wide, so the return to
    // builtin_cell_width afterwards shows that the failed load replaced it.
    write_png("good.png", 32, 32, font_pixel);
    load_font("good.png", 1);
    ASSERT_EQ(font_cell_width(1), 2);
    if (!c.bytes.empty()) test_bmp::write_file(c.file, c.bytes);
    StderrCapture capture;
    load_font(c.file, 1);
    const std::string said = capture.text();
    // The message must start with the prefix and the file name, hold the case's reason and be
    // exactly one line.
    EXPECT_EQ(said.find(std::string("orbelquist: cannot load ") + c.file + ": "), 0u) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(font_cell_width(1), builtin_cell_width);
    fill_screen(0);
    draw_text("Ok", 0, 0);  // the failed load still made slot 1 current
    EXPECT_EQ(screen.pixels, expected_text(0, "Ok", 0, 0, builtin_cell_width, builtin_cell_height, builtin_glyph));
  }
}

TEST_F(TextTest, TheColourKeyOfTheLoadTimeDecidesWhatIsTransparent) {
  // One-pixel cells: A black, B green, C blue.
  const PixelAt cells = [](int x, int y) {
    // Each code gets a 1 x 1 cell, so pixel (x, y) is code y * 16 + x: 'A' (65) is at (1, 4).
    const int code = y * 16 + x;
    return code == 'A' ? 0x000000u : code == 'B' ? 0x00ff00u : 0x0000ffu;
  };
  write_png("cells.png", 16, 16, cells);
  load_font("cells.png", 0);
  set_transparent_colour(0x00ff00);
  // The key is read when the font loads: slot 0, loaded under the default key, treats black as
  // transparent, while slot 1, loaded after the key became green, treats green as transparent and
  // draws black.
  load_font("cells.png", 1);

  struct Case {
    int slot;
    std::uint32_t drawn[3];
  };
  constexpr std::uint32_t under = 0x123456;
  const Case cases[] = {{0, {under, 0x00ff00, 0x0000ff}}, {1, {0x000000, under, 0x0000ff}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    select_font(c.slot);
    fill_screen(under);
    draw_text("ABC", 0, 0);
    for (int x = 0; x < 3; ++x) EXPECT_EQ(pixel(x, 0), c.drawn[x]) << x;
  }
}

TEST_F(TextTest, TextDrawsWithTheBlendInForce) {
  write_png("grey.png", 16, 16, [](int, int) { return 0x808040u; });
  load_font("grey.png", 0);
  struct Case {
    Number blend;
    std::uint32_t result;
  };
  // Blend 0 copies the glyph colour; otherwise the expected values add blend times the glyph
  // channel to the screen's: 0x10 + 0x80 * 0.5 = 0x50 and 0x10 + 0x40 * 0.5 = 0x30, with 3 drawing
  // the same as 1.
  const Case cases[] = {{0, 0x808040}, {Number(0.5), 0x505030}, {1, 0x909050}, {3, 0x909050}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    fill_screen(0x101010);
    set_blend_mode(c.blend);
    draw_text("x", 7, 9);
    EXPECT_EQ(pixel(7, 9), c.result);
    // The 16 x 16 picture gives 1 x 1 cells, so 'x' covers only (7, 9) and its neighbour keeps the
    // fill.
    EXPECT_EQ(pixel(8, 9), 0x101010u);
  }
}

TEST_F(TextTest, PositionsAreTruncatedTowardZero) {
  struct Case {
    Number x;
    Number y;
    int left;
    int top;
  };
  // Truncation goes toward zero, so -0.5 gives 0 and -1.7 gives -1, and values beyond int saturate
  // at INT_MAX or INT_MIN.
  const Case cases[] = {{Number(10.9), Number(20.2), 10, 20},
                        {Number(-0.5), Number(-1.7), 0, -1},
                        {Number(-3.99), 5, -3, 5},
                        {Number(317.5), Number(235.9), 317, 235},
                        {Number(1e10), 0, INT_MAX, 0},
                        {Number(-1e10), Number(-1e10), INT_MIN, INT_MIN}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    fill_screen(0);
    drawn.clear();
    draw_text("Wow", c.x, c.y);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, c.left);
    EXPECT_EQ(drawn[0].y, c.top);
    EXPECT_EQ(screen.pixels, expected_text(0, "Wow", c.left, c.top, builtin_cell_width, builtin_cell_height, builtin_glyph));
  }
}

TEST_F(TextTest, NumbersAreDrawnAsTheirNumberText) {
  for (const Number value : {Number(0), Number(12), Number(-3.5), Number(1234567)}) {
    const TextString text = format_number(value);
    SCOPED_TRACE(text.text);
    fill_screen(0);
    drawn.clear();
    // draw_number is recorded as a Text call carrying format_number's text, with 140.7 truncated
    // to 140.
    draw_number(value, Number(140.7), 0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, DrawCall::Kind::Text);
    EXPECT_EQ(drawn[0].text, text.text);
    EXPECT_EQ(screen.pixels, expected_text(0, text.text, 140, 0, builtin_cell_width, builtin_cell_height, builtin_glyph));
  }
}

TEST_F(TextTest, LoadingOrSelectingMakesAFontCurrent) {
  write_png("font.png", 32, 48, font_pixel);
  set_blend_mode(Number(0.5));
  drawn.clear();
  load_font("font.png", 3);
  draw_text("a", 1, 2);
  select_font(5);
  draw_text("b", 3, 4);
  select_font(-1);  // no such slot: slot 5 stays current
  select_font(font_slot_count);
  draw_text("c", 5, 6);

  using K = DrawCall::Kind;
  struct Expected {
    K kind;
    int slot;
    int x;
    int y;
    const char* text;
  };
  // Loading adds a Load record and then a Font record for the slot it filled; the selects of -1
  // and font_slot_count add none.
  const Expected expected[] = {{K::Load, 3, 0, 0, "font.png"}, {K::Font, 3, 0, 0, ""}, {K::Text, 3, 1, 2, "a"},
                               {K::Font, 5, 0, 0, ""},         {K::Text, 5, 3, 4, "b"}, {K::Text, 5, 5, 6, "c"}};
  ASSERT_EQ(drawn.size(), std::size(expected));
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].kind, expected[i].kind);
    EXPECT_EQ(drawn[i].slot, expected[i].slot);
    EXPECT_EQ(drawn[i].x, expected[i].x);
    EXPECT_EQ(drawn[i].y, expected[i].y);
    EXPECT_EQ(drawn[i].text, expected[i].text);
    if (expected[i].kind == K::Text) {
      EXPECT_EQ(drawn[i].blend, Number(0.5));
    }
  }
  // 32 x 48 divided by 16 gives 2 x 3 cells.
  EXPECT_EQ(font_cell_width(3), 2);
  EXPECT_EQ(font_cell_height(3), 3);
}

TEST_F(TextTest, ResetPutsTheBuiltInFontBackInEverySlot) {
  write_png("font.png", 32, 32, font_pixel);
  load_font("font.png", 4);
  reset_fonts();
  EXPECT_EQ(font_cell_width(4), builtin_cell_width);
  drawn.clear();
  draw_text("z", 0, 0);
  ASSERT_EQ(drawn.size(), 1u);
  // After reset_fonts the current slot is 0 again, although the load made slot 4 current.
  EXPECT_EQ(drawn[0].slot, 0);
}

// A font picture of 4 x 3 cells that carries its own advances: code c moves the pen on
// by 1 + c % 8 (up to two cells), the blank by 7; the cell of 'x' holds no ink at all.
constexpr int table_cell_w = 4;
constexpr int table_cell_h = 3;

// Advances run from 1 to 8 pixels, up to two 4-pixel cells: 'A' (65) gets 1 + 65 % 8 = 2, the
// blank 7 and 'x' 5.
int table_advance(int code) { return code == ' ' ? 7 : code == 'x' ? 5 : 1 + code % 8; }

std::string advances_text(const std::function<int(int)>& advance_of) {
  std::string text;
  // The table text is 256 whole numbers parted by single blanks, code 0 first.
  for (int code = 0; code < 256; ++code) text += (code ? " " : "") + std::to_string(advance_of(code));
  return text;
}

std::uint32_t table_font_pixel(int x, int y) {
  // Pixel (x, y) belongs to cell row y / 3 and column x / 4; the cell of 'x' is all zero, so its
  // advance moves the pen over blank space.
  const int code = y / table_cell_h * 16 + x / table_cell_w;
  return code == 'x' ? 0 : font_pixel(x, y);
}

std::vector<std::uint8_t> table_font(const std::string& table, test_png::Place place = test_png::Place::after_header) {
  // The advances travel in a text chunk keyed "advances", placed after the header or before the
  // end as place says.
  return test_png::with_chunk(test_png::encode(16 * table_cell_w, 16 * table_cell_h, false, table_font_pixel),
                              test_png::text_chunk("advances", table), place);
}

TEST_F(TextTest, AFontsOwnAdvancesMoveThePenCharacterByCharacter) {
  const auto glyph_at = [](int code, int x, int y) {
    return table_font_pixel(code % 16 * table_cell_w + x, code / 16 * table_cell_h + y);
  };
  std::string every_code;
  for (int code = 0; code < 256; ++code) every_code += static_cast<char>(code);
  // Both placements must give the same advances, so the table may come before or after the picture
  // data.
  for (const test_png::Place place : {test_png::Place::after_header, test_png::Place::before_end}) {
    SCOPED_TRACE(place == test_png::Place::after_header ? "table before the picture" : "table after the picture");
    test_bmp::write_file("font.png", table_font(advances_text(table_advance), place));
    load_font("font.png", 2);
    EXPECT_EQ(font_cell_width(2), table_cell_w);
    for (int code = 0; code < 256; ++code) EXPECT_EQ(font_advance(2, code), table_advance(code)) << code;
    // Narrow advances let the next cell overlap this one; wide ones leave a gap.
    for (const std::string& text : {std::string("Yes/No"), std::string("a  b"), std::string("axa"), every_code}) {
      SCOPED_TRACE(text.size() < 10 ? text : "every code");
      // -6 starts partly off the left edge, and expected_text clips any pixel beyond the screen
      // the same way the drawing must.
      for (const int x : {10, -6, 300}) {
        fill_screen(0x0a0b0c);
        draw_text(TextString(text), x, 20);
        EXPECT_EQ(screen.pixels, expected_text(0x0a0b0c, text, x, 20, table_cell_w, table_cell_h, glyph_at, table_advance));
      }
    }
  }
  // The same slot loaded again with a picture without a table has equal cells again.
  write_png("plain.png", 64, 48, font_pixel);
  load_font("plain.png", 2);
  for (int code = 0; code < 256; ++code) EXPECT_EQ(font_advance(2, code), table_cell_w) << code;
}

// A table that is whole but wrong is not used: the picture is drawn in equal cells, and
// one line says why. A table whose checksum does not match its bytes was damaged on the
// way and is passed over without a word, as PNG readers do with such chunks.
TEST_F(TextTest, ATableThatCannotBeUsedLeavesEqualCells) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> png;
    const char* said;  // after "orbelquist: font.png keeps equal cells: "; none when nothing is said
  };
  const std::string whole = advances_text(table_advance);
  std::vector<std::uint8_t> damaged_chunk = test_png::text_chunk("advances", whole);
  // Flipping one bit of the built chunk leaves its stored checksum wrong for its bytes.
  damaged_chunk[20] ^= 0x01;
  // Dropping the last number leaves 255 advances, appending one gives 257, a 9 in last place is
  // outside 1 to 8, and "wide" in first place is not a whole number.
  const Case cases[] = {
      {"one short", table_font(whole.substr(0, whole.rfind(' '))), "only 255 advances"},
      {"one more", table_font(whole + " 3"), "more than 256 advances"},
      {"wider than two cells", table_font(whole.substr(0, whole.rfind(' ')) + " 9"), "advance 255 is not from 1 to 8"},
      {"not numbers", table_font("wide " + whole), "advance 0 is not a whole number"},
      {"wrong checksum",
       test_png::with_chunk(test_png::encode(64, 48, false, table_font_pixel), damaged_chunk), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_bmp::write_file("font.png", c.png);
    StderrCapture capture;
    load_font("font.png", 1);
    const std::string said = capture.text();
    // A damaged checksum must print nothing at all; each other case prints exactly this one line.
    EXPECT_EQ(said, c.said ? std::string("orbelquist: font.png keeps equal cells: ") + c.said + "\n" : "");
    EXPECT_EQ(font_cell_width(1), table_cell_w);
    // Whatever the failure, the slot keeps the picture's 4 x 3 cells and an advance of one cell
    // for all 256 codes.
    for (int code = 0; code < 256; ++code) EXPECT_EQ(font_advance(1, code), table_cell_w) << code;
    fill_screen(0);
    draw_text("Yes No", 3, 4);
    EXPECT_EQ(screen.pixels, expected_text(0, "Yes No", 3, 4, table_cell_w, table_cell_h, [](int code, int x, int y) {
                return table_font_pixel(code % 16 * table_cell_w + x, code / 16 * table_cell_h + y);
              }));
  }
}

}  // namespace
