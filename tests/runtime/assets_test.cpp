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
#include <vector>
#include "runtime/font_metrics.h"
#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/screen_pixels.h"
#include "runtime/sound.h"
#include "runtime/sprite_sizes.h"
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

// Whether some channel of the pixel reaches `least`.
bool lit(std::uint32_t p, unsigned least) { return std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}) >= least; }

// Ink: what stands out from the dark backgrounds, 40 of 255 in some channel.
constexpr unsigned ink_level = 40;

// The pixels of the screen that are lit at least so much, as a bounding box.
Box lit_box(unsigned least = 1) {
  Box box{screen.width, screen.height, -1, -1};
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      if (!lit(RuntimeTest::pixel(x, y), least)) continue;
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

// A line of text drawn at full strength on black.
std::vector<std::uint32_t> drawn_line(int font, const std::string& line, int x, int y) {
  select_font(font);
  set_blend_mode(1);
  RuntimeTest::fill_screen(0);
  draw_text(TextString(line), x, y);
  return screen.pixels;
}

// Where a word's ink lies and how much of it falls strictly inside a click rectangle.
struct WordInk {
  int pixels = 0;
  int inside = 0;
  double middle_x = 0;
  double middle_y = 0;
  double share() const { return pixels ? double(inside) / pixels : 0; }
};

// The ink of `length` characters from `first` of the line, where the whole line puts
// them: what drawing the line up to the word's end adds to the line up to its start.
WordInk word_ink(int font, const std::string& line, int x, int y, std::size_t first, std::size_t length,
                 const Box& click) {
  const std::vector<std::uint32_t> before = drawn_line(font, line.substr(0, first), x, y);
  const std::vector<std::uint32_t> with = drawn_line(font, line.substr(0, first + length), x, y);
  WordInk ink;
  for (int py = 0; py < screen.height; ++py) {
    for (int px = 0; px < screen.width; ++px) {
      const auto i = static_cast<std::size_t>(py * screen.width + px);
      if (with[i] == before[i] || !lit(with[i], ink_level)) continue;
      ++ink.pixels;
      ink.middle_x += px;
      ink.middle_y += py;
      if (px > click.left && px < click.right && py > click.top && py < click.bottom) ++ink.inside;
    }
  }
  if (ink.pixels) {
    ink.middle_x /= ink.pixels;
    ink.middle_y /= ink.pixels;
  }
  return ink;
}

// A player clicks the middle of a drawn word: it must lie inside the word's rectangle
// (a click is strictly inside), and so must most of the word's ink.
void expect_on_rectangle(const WordInk& ink, const Box& click) {
  constexpr double least_share = 0.8;
  ASSERT_GT(ink.pixels, 0);
  EXPECT_GT(ink.middle_x, click.left);
  EXPECT_LT(ink.middle_x, click.right);
  EXPECT_GT(ink.middle_y, click.top);
  EXPECT_LT(ink.middle_y, click.bottom);
  EXPECT_GE(ink.share(), least_share) << "middle " << ink.middle_x << "," << ink.middle_y;
}

struct AnswerCase {
  const char* name;
  int font;
  const char* line;  // the whole text as the screen draws it
  int x, y;
  std::size_t first, length;  // the answer's characters in the line
  Box click;                  // the click rectangle; a click is strictly inside it
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AssetAnswerWords : public AssetFonts, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AssetAnswerWords, LieOnTheirClickRectangles) {
  const AnswerCase& c = GetParam();
  expect_on_rectangle(word_ink(c.font, c.line, c.x, c.y, c.first, c.length, c.click), c.click);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AssetAnswerWords,
    ::testing::Values(AnswerCase{"PauseYes", 0, "Yes  /  No", 80, 120, 0, 3, {80, 120, 130, 140}},
                      AnswerCase{"PauseNo", 0, "Yes  /  No", 80, 120, 8, 2, {210, 120, 240, 140}},
                      AnswerCase{"ContinueYes", 0, "CONTINUE?   Yes/No ", 20, 140, 12, 3, {200, 140, 240, 160}},
                      AnswerCase{"ContinueNo", 0, "CONTINUE?   Yes/No ", 20, 140, 16, 2, {260, 140, 290, 160}},
                      AnswerCase{"NewGameYes", 0, "NEW GAME?  Yes/No ", 25, 210, 11, 3, {200, 210, 245, 240}},
                      AnswerCase{"NewGameNo", 0, "NEW GAME?  Yes/No ", 25, 210, 15, 2, {265, 210, 290, 240}},
                      AnswerCase{"Ok", 0, "OK", 150, 210, 0, 2, {150, 210, 180, 240}}),
    case_name);

struct NameColumn {
  const char* name;
  std::size_t letter;  // 0, 1 or 2 in the shown name "L L L"
  Box click;           // the column: upper half steps up, lower half down
};
void PrintTo(const NameColumn& c, std::ostream* os) { *os << c.name; }

class AssetNameLetters : public AssetFonts, public ::testing::WithParamInterface<NameColumn> {};

// The name is drawn in the display font at 100,170 with a blank between its letters.
// Every letter lies on its column whatever the letters before it are, wide or narrow.
TEST_P(AssetNameLetters, LieOnTheirColumnsWhateverTheLetters) {
  const NameColumn& c = GetParam();
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    for (const char before : {'I', 'W'}) {
      std::string name;
      for (std::size_t k = 0; k < c.letter; ++k) name += std::string(1, before) + " ";
      name += letter;
      SCOPED_TRACE(name);
      expect_on_rectangle(word_ink(1, name, 100, 170, name.size() - 1, 1, c.click), c.click);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ScoreEntry, AssetNameLetters,
                         ::testing::Values(NameColumn{"Left", 0, {90, 170, 120, 200}},
                                           NameColumn{"Middle", 1, {150, 170, 180, 200}},
                                           NameColumn{"Right", 2, {210, 170, 240, 200}}),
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

// The seconds and the points count in the display font: its digits share one advance,
// so a number keeps its place as it changes, and so do its letters. The text font's
// cells fit the table's rows, 20 apart.
TEST_F(AssetFonts, AdvancesTheNumbersAndRowsNeed) {
  for (const char* chars : {"0123456789", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
    SCOPED_TRACE(chars);
    for (const char* c = chars; *c; ++c) EXPECT_EQ(font_advance(1, *c), font_advance(1, chars[0])) << *c;
  }
  EXPECT_GE(font_cell_height(0), 12);
  EXPECT_LE(font_cell_height(0), 20);
}

// Every glyph of the text font keeps its ink within its own advance, so neighbours never
// touch, and a code without ink moves on as far as the blank.
TEST_F(AssetFonts, TextGlyphsKeepToTheirAdvances) {
  for (int code = 0; code < 256; ++code) {
    SCOPED_TRACE(code);
    drawn_line(0, std::string(1, static_cast<char>(code)), 100, 100);
    const Box ink = lit_box();
    if (ink.empty()) {
      EXPECT_EQ(font_advance(0, code), font_advance(0, ' '));
      continue;
    }
    EXPECT_GE(ink.left, 100);
    EXPECT_LT(ink.right, 100 + font_advance(0, code));
  }
}

struct LongText {
  const char* name;
  int font;
  const char* text;
  int x, y;
};
void PrintTo(const LongText& c, std::ostream* os) { *os << c.name; }

class AssetLongTexts : public AssetFonts, public ::testing::WithParamInterface<LongText> {};

// The longest texts of every screen, with the widest letters where a name or number can
// stand, keep their ink whole on the screen (the faint edge of a glow may be cut).
TEST_P(AssetLongTexts, StayOnTheScreen) {
  const LongText& c = GetParam();
  drawn_line(c.font, c.text, c.x, c.y);
  const Box ink = lit_box(ink_level);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(ink.left, c.x);
  EXPECT_LT(ink.right, screen.width - 1) << "ink " << ink.left << ".." << ink.right;
  EXPECT_LT(ink.bottom, screen.height - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, AssetLongTexts,
    ::testing::Values(LongText{"Welcome", 0, "Welcome to", 80, 20}, LongText{"Title", 1, "ORBELQUIST", 25, 60},
                      LongText{"StartGame", 0, "Start Game", 80, 140}, LongText{"ExitGame", 0, "EXIT GAME?", 80, 100},
                      LongText{"PauseAnswers", 0, "Yes  /  No", 80, 120}, LongText{"Completed", 1, "COMPLETED", 20, 10},
                      LongText{"Level", 1, "LEVEL 888", 20, 40}, LongText{"TimeBonus", 0, "TIME-BONUS: 300", 20, 80},
                      LongText{"YourScore", 0, "YOUR SCORE: 8888888", 20, 110},
                      LongText{"Continue", 0, "CONTINUE?   Yes/No ", 20, 140}, LongText{"GameOver", 1, "GAME OVER", 50, 0},
                      LongText{"Highscore", 1, "Highscore", 50, 40}, LongText{"Row", 0, "1.WWW - 8888888", 50, 160},
                      LongText{"NewGame", 0, "NEW GAME?  Yes/No ", 25, 210},
                      LongText{"ScoreLabel", 0, "Your Score: ", 80, 60}, LongText{"Score", 1, "8888888", 120, 80},
                      LongText{"NewHighscore", 1, "NEW HIGSCORE", 5, 20},
                      LongText{"EnterName", 0, "Enter your name:", 40, 140}, LongText{"Name", 1, "W W W", 100, 170},
                      LongText{"Ok", 0, "OK", 150, 210}, LongText{"Seconds", 1, "88", 140, 0}),
    case_name);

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
