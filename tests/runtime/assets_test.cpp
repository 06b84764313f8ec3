// The game's own asset files, loaded through the runtime's loaders: each loads, has
// the size the game draws it at, and the shapes and fonts fit what the game does with
// them (balls collide as discs, answer words sit on their click rectangles).

#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>
#include "runtime/font_metrics.h"
#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "runtime/text.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/case_name.h"

namespace {

using headless::state;

TextString asset(const std::string& name) { return TextString(std::string(ASSETS_DIR) + "/" + name); }

struct Box {
  int left, top, right, bottom;  // inclusive; empty when right < left
  bool empty() const { return right < left || bottom < top; }
};

// The pixels of the screen that are not black, as a bounding box.
Box lit_box() {
  Box box{screen.width, screen.height, -1, -1};
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (RuntimeTest::pixel(x, y) == 0) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

struct ChannelSums {
  std::uint64_t red = 0, green = 0, blue = 0;
};

ChannelSums channel_sums() {
  ChannelSums sums;
  for (const std::uint32_t p : screen.pixels) {
    sums.red += (p >> 16) & 0xff;
    sums.green += (p >> 8) & 0xff;
    sums.blue += p & 0xff;
  }
  return sums;
}

enum class Channel { Red, Green, Blue };

struct SpriteCase {
  const char* file;
  int slot;
  int width;  // 0: any small size up to small_side
  int height;
  Channel colour;
};
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.file; }

constexpr int small_side = 16;

// The eleven sprites in the game's slots. Balls are drawn at their centre - 8, auras
// at the centre - 22; sparks only need to be small. Zahl1 is never drawn.
const std::array<SpriteCase, 10> coloured_sprites{{
    {"Rot20.bmp", 0, 16, 16, Channel::Red},
    {"Gruen20.bmp", 1, 16, 16, Channel::Green},
    {"Blau20.bmp", 2, 16, 16, Channel::Blue},
    {"AuraRot.bmp", 10, 44, 44, Channel::Red},
    {"AuraGruen.bmp", 11, 44, 44, Channel::Green},
    {"AuraBlau.bmp", 12, 44, 44, Channel::Blue},
    {"StaubRot.bmp", 20, 0, 0, Channel::Red},
    {"StaubGruen.bmp", 21, 0, 0, Channel::Green},
    {"StaubBlau.bmp", 22, 0, 0, Channel::Blue},
    {"feuer.bmp", 23, 0, 0, Channel::Red},
}};

class AssetSprites : public RuntimeTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(AssetSprites, LoadsAtTheSizeTheGameDrawsItAt) {
  const SpriteCase& c = GetParam();
  load_sprite(asset(c.file), c.slot);
  if (c.width > 0) {
    EXPECT_EQ(sprite_width(c.slot), c.width);
    EXPECT_EQ(sprite_height(c.slot), c.height);
  } else {
    EXPECT_GE(sprite_width(c.slot), 1);
    EXPECT_LE(sprite_width(c.slot), small_side);
    EXPECT_GE(sprite_height(c.slot), 1);
    EXPECT_LE(sprite_height(c.slot), small_side);
  }
}

// A swapped or miscoloured file shows as the wrong channel leading.
TEST_P(AssetSprites, ShowsItsOwnColour) {
  const SpriteCase& c = GetParam();
  load_sprite(asset(c.file), c.slot);
  fill_screen(0);
  set_blend_mode(1);
  draw_sprite(c.slot, 10, 10);
  const ChannelSums s = channel_sums();
  switch (c.colour) {
    case Channel::Red:
      EXPECT_GT(s.red, std::max(s.green, s.blue));
      break;
    case Channel::Green:
      EXPECT_GT(s.green, std::max(s.red, s.blue));
      break;
    case Channel::Blue:
      EXPECT_GT(s.blue, std::max(s.red, s.green));
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, AssetSprites, ::testing::ValuesIn(coloured_sprites),
                         [](const auto& case_info) {
                           std::string name = case_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

class AssetPictures : public RuntimeTest {};

TEST_F(AssetPictures, NeverDrawnNumberPictureLoads) {
  load_sprite(asset("Zahl1.bmp"), 30);
  EXPECT_GT(sprite_width(30), 0);
  EXPECT_GT(sprite_height(30), 0);
}

// The opaque pixels of a ball are its collision shape (the green one is the shape of
// every push): exactly the pixels whose centres lie within 8 of the picture's centre.
TEST_F(AssetPictures, BallsAreCleanDiscsKeyedOutside) {
  constexpr int probe = 40;
  test_bmp::write_file("probe.bmp", test_bmp::encode(1, 1, [](int, int) { return 0xffffffu; }));
  load_sprite("probe.bmp", probe);
  ASSERT_EQ(sprite_width(probe), 1);
  for (const SpriteCase& ball : {coloured_sprites[0], coloured_sprites[1], coloured_sprites[2]}) {
    SCOPED_TRACE(ball.file);
    load_sprite(asset(ball.file), ball.slot);
    ASSERT_EQ(sprite_width(ball.slot), 16);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const double dx = x + 0.5 - 8;
        const double dy = y + 0.5 - 8;
        const bool inside = dx * dx + dy * dy <= 64;
        EXPECT_EQ(test_sprite_collision(ball.slot, 0, 0, probe, x, y) != 0, inside) << "pixel " << x << "," << y;
      }
    }
  }
}

struct BackgroundCase {
  const char* file;
};
void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.file; }

class AssetBackgrounds : public RuntimeTest, public ::testing::WithParamInterface<BackgroundCase> {};

// Every frame starts with the background: it fills the whole screen, and it is dark,
// because balls, sparks and texts are added onto it and must stand out.
TEST_P(AssetBackgrounds, FillTheScreenAndStayDark) {
  load_background(asset(GetParam().file));
  show_frame();
  const Box lit = lit_box();
  EXPECT_EQ(lit.left, 0);
  EXPECT_EQ(lit.top, 0);
  EXPECT_EQ(lit.right, screen.width - 1);
  EXPECT_EQ(lit.bottom, screen.height - 1);
  const ChannelSums s = channel_sums();
  const auto pixels = static_cast<std::uint64_t>(screen.pixels.size());
  constexpr std::uint64_t darkest_that_reads = 48;  // per channel, of 255
  EXPECT_LE(s.red / pixels, darkest_that_reads);
  EXPECT_LE(s.green / pixels, darkest_that_reads);
  EXPECT_LE(s.blue / pixels, darkest_that_reads);
}

INSTANTIATE_TEST_SUITE_P(Files, AssetBackgrounds,
                         ::testing::Values(BackgroundCase{"Hintergrund.bmp"}, BackgroundCase{"HintergrundRot.bmp"},
                                           BackgroundCase{"HintergrundAll0.bmp"}, BackgroundCase{"HintergrundAll1.bmp"},
                                           BackgroundCase{"HintergrundAll2.bmp"}, BackgroundCase{"HintergrundAll3.bmp"}),
                         [](const auto& case_info) {
                           std::string name = case_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

class AssetFonts : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    load_font(asset("TextFont.png"), 0);
    load_font(asset("AnzeigeFont.png"), 1);
  }
};

TEST_F(AssetFonts, CellsHaveTheWidthsTheScreensAreLaidOutFor) {
  EXPECT_EQ(font_cell_width(0), 16);
  EXPECT_GE(font_cell_height(0), 12);
  EXPECT_LE(font_cell_height(0), 20);  // the highscore rows are 20 apart

  // The widest lines of the display font still fit the screen.
  EXPECT_LE(25 + 10 * font_cell_width(1), 320);  // "ORBELQUIST" at x 25
  EXPECT_LE(5 + 12 * font_cell_width(1), 320);   // "NEW HIGSCORE" at x 5
  EXPECT_GE(font_cell_width(1), 24);
  EXPECT_GE(font_cell_height(1), 28);
  EXPECT_LE(font_cell_height(1), 32);
}

struct AnswerCase {
  const char* name;
  int font;
  const char* line;  // the whole text as the screen draws it
  int x, y;
  int first, length;  // the answer's characters in the line
  Box click;          // the click rectangle; a click is strictly inside it
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AssetAnswerWords : public AssetFonts, public ::testing::WithParamInterface<AnswerCase> {};

// The ink of the answer word alone, drawn where the whole line puts it.
Box answer_ink(const AnswerCase& c) {
  select_font(c.font);
  set_blend_mode(1);
  RuntimeTest::fill_screen(0);
  const std::string line = c.line;
  draw_text(TextString(line.substr(static_cast<std::size_t>(c.first), static_cast<std::size_t>(c.length))),
            c.x + c.first * font_cell_width(c.font), c.y);
  return lit_box();
}

// A press on the drawn word must be able to land in the answer's rectangle: the ink of
// the word and the inside of the rectangle share a patch a fingertip can find.
TEST_P(AssetAnswerWords, SitOnTheirClickRectangles) {
  constexpr int fingertip = 8;
  const AnswerCase& c = GetParam();
  const Box ink = answer_ink(c);
  ASSERT_FALSE(ink.empty());
  const int shared_width = std::min(ink.right, c.click.right - 1) - std::max(ink.left, c.click.left + 1) + 1;
  const int shared_height = std::min(ink.bottom, c.click.bottom - 1) - std::max(ink.top, c.click.top + 1) + 1;
  EXPECT_GE(shared_width, fingertip) << "ink " << ink.left << ".." << ink.right;
  EXPECT_GE(shared_height, fingertip) << "ink " << ink.top << ".." << ink.bottom;
}

// The rectangles were laid out for glyphs centred in their cells: ink pushed to one
// side moves the words off them.
TEST_P(AssetAnswerWords, AreCentredInTheirCells) {
  constexpr int slack = 3;
  const AnswerCase& c = GetParam();
  const Box ink = answer_ink(c);
  ASSERT_FALSE(ink.empty());
  const Box cells{c.x + c.first * font_cell_width(c.font), c.y,
                  c.x + (c.first + c.length) * font_cell_width(c.font) - 1, c.y + font_cell_height(c.font) - 1};
  EXPECT_GE(ink.left, cells.left);
  EXPECT_LE(ink.right, cells.right);
  EXPECT_GE(ink.top, cells.top);
  EXPECT_LE(ink.bottom, cells.bottom);
  EXPECT_LE(std::abs((ink.left - cells.left) - (cells.right - ink.right)), slack)
      << "ink " << ink.left << ".." << ink.right << " in cells " << cells.left << ".." << cells.right;
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AssetAnswerWords,
    ::testing::Values(AnswerCase{"PauseYes", 0, "Yes  /  No", 80, 120, 0, 3, {80, 120, 130, 140}},
                      AnswerCase{"PauseNo", 0, "Yes  /  No", 80, 120, 8, 2, {210, 120, 240, 140}},
                      AnswerCase{"ContinueYes", 0, "CONTINUE?   Yes/No ", 20, 140, 12, 3, {200, 140, 240, 160}},
                      AnswerCase{"ContinueNo", 0, "CONTINUE?   Yes/No ", 20, 140, 16, 2, {260, 140, 290, 160}},
                      AnswerCase{"NewGameYes", 0, "NEW GAME?  Yes/No ", 25, 210, 11, 3, {200, 210, 245, 240}},
                      AnswerCase{"NewGameNo", 0, "NEW GAME?  Yes/No ", 25, 210, 15, 2, {265, 210, 290, 240}},
                      AnswerCase{"Ok", 0, "OK", 150, 210, 0, 2, {150, 210, 180, 240}},
                      AnswerCase{"LeftLetter", 1, "K F C", 100, 170, 0, 1, {90, 170, 120, 200}},
                      AnswerCase{"MiddleLetter", 1, "K F C", 100, 170, 2, 1, {150, 170, 180, 200}},
                      AnswerCase{"RightLetter", 1, "K F C", 100, 170, 4, 1, {210, 170, 240, 200}}),
    case_name);

// The name letters step up in the upper half of their column and down in the lower
// half, so each letter's ink reaches into both.
TEST_F(AssetFonts, NameLettersSpanBothHalvesOfTheirColumn) {
  select_font(1);
  set_blend_mode(1);
  for (const char* letter : {"A", "K", "Z"}) {
    SCOPED_TRACE(letter);
    fill_screen(0);
    draw_text(letter, 100, 170);
    const Box ink = lit_box();
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.top, 185 - 4);
    EXPECT_GT(ink.bottom, 185 + 4);
  }
}

struct SoundCase {
  const char* file;
  int slot;
};

class AssetSounds : public RuntimeTest {};

TEST_F(AssetSounds, EverySoundLoadsAndPlays) {
  const std::array<SoundCase, 6> sounds{{{"BallKoll.wav", 100},
                                         {"Wechsel.wav", 101},
                                         {"Platzen.WAV", 102},
                                         {"Abschuss.wav", 103},
                                         {"Auswahl1.wav", 104},
                                         {"Glocke.wav", 105}}};
  for (const SoundCase& s : sounds) {
    SCOPED_TRACE(s.file);
    load_sound(asset(s.file), s.slot, 1);
    ASSERT_FALSE(state().sounds_loaded.empty());
    EXPECT_EQ(state().sounds_loaded.back(), s.slot);
    EXPECT_EQ(play_sound(s.slot, 0, 1), 1);
    ASSERT_FALSE(state().sounds_played.empty());
    EXPECT_EQ(state().sounds_played.back().slot, s.slot);
  }
}

TEST_F(AssetSounds, MusicStartsLooping) {
  play_music(asset("intro.wav"), 1);
  ASSERT_EQ(state().music.size(), 1u);
  EXPECT_TRUE(state().music[0].start);
  EXPECT_TRUE(state().music[0].loop);
  EXPECT_GT(state().music[0].bytes, 0u);
}

}  // namespace
