#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>
#include "runtime/input.h"
#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/screen_pixels.h"
#include "runtime/font_metrics.h"
#include "runtime/sprite_sizes.h"
#include "runtime/text.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/sdl/x_desktop.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/case_name.h"
#include "tests/support/stderr_capture.h"

namespace {

// A picture of the X server, 0xRRGGBB row by row; empty when the capture failed.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

Capture parse_ppm(const std::string& ppm) {
  std::istringstream in(ppm);
  std::string magic;
  int width = 0, height = 0, max = 0;
  in >> magic >> width >> height >> max;
  in.get();
  Capture c;
  if (magic != "P6" || max != 255 || width <= 0 || height <= 0) return c;
  const std::size_t offset = static_cast<std::size_t>(in.tellg());
  if (ppm.size() < offset + static_cast<std::size_t>(width) * height * 3) return c;
  c.width = width;
  c.height = height;
  for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
    const auto byte = [&](std::size_t k) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(ppm[offset + i * 3 + k]));
    };
    c.pixels.push_back(byte(0) << 16 | byte(1) << 8 | byte(2));
  }
  return c;
}

// In a window of 700 x 540 the picture is scaled by 2 and centred: 640 x 480 with a
// black border of 30 pixels all round.
constexpr int wide_width = 700, wide_height = 540, border = 30, scale = 2;

class SdlWindowTest : public SdlTest {
 protected:
  std::string window_id() { return window_with_caption(caption()); }

  // Starts the runtime and makes its window 700 x 540 at the screen's top-left, where
  // the pointer reaches all of it; gives the window's X id, or an empty one.
  std::string start_in_wide_window() {
    if (start() != 1) return {};
    show_frame();
    const std::string id = window_id();
    if (!id.empty()) place_window(id, 0, 0, wide_width, wide_height);
    return id;
  }

  Capture capture_window() {
    return parse_ppm(output_of("import -window " + window_id() + " -depth 8 ppm:- 2>/dev/null"));
  }

  template <class Condition>
  static bool within_frames(Condition condition) {
    return within_frames_of([] { show_frame(); }, condition);
  }

  struct Pointer {
    Number x, y, b1, b2;
  };
  static Pointer pointer() {
    Pointer p{};
    read_mouse(p.x, p.y, p.b1, p.b2);
    return p;
  }
};

constexpr std::uint32_t ball_colour = 0x20c040;

TEST_F(SdlWindowTest, TheWindowShowsTheDrawnPictureAsItWasDrawn) {
  ASSERT_EQ(start(), 1);
  // A 16 x 16 square whose top-left pixel carries the sprite key.
  test_bmp::write_file(file("ball.bmp"), test_bmp::encode(16, 16, [](int x, int y) {
                         return x == 0 && y == 0 ? test_bmp::sprite_key : ball_colour;
                       }));
  load_sprite(file("ball.bmp").c_str(), 0);
  ASSERT_EQ(sprite_width(0), 16);

  std::vector<std::uint32_t> shown;
  Capture seen;
  for (int attempt = 0; attempt < 30 && (seen.pixels.empty() || seen.pixels != shown); ++attempt) {
    draw_sprite(0, 40, 30);
    draw_text("HELLO", 100, 100);
    shown = screen.pixels;
    for (std::uint32_t& p : shown) p &= 0xffffff;
    show_frame();
    seen = capture_window();
  }

  ASSERT_EQ(seen.width, 320);
  ASSERT_EQ(seen.height, 240);
  EXPECT_TRUE(seen.pixels == shown) << "the window holds the picture pixel for pixel";
  const auto at = [&](int x, int y) { return seen.pixels[static_cast<std::size_t>(y) * 320 + x]; };
  EXPECT_EQ(at(40, 30), 0u) << "the keyed pixel lets the black through";
  EXPECT_EQ(at(41, 30), ball_colour);
  EXPECT_EQ(at(55, 45), ball_colour);
  EXPECT_EQ(at(56, 46), 0u);
  int text_pixels = 0;
  for (int y = 100; y < 100 + font_cell_height(0); ++y)
    for (int x = 100; x < 100 + 5 * font_cell_width(0); ++x) text_pixels += at(x, y) != 0;
  EXPECT_GT(text_pixels, 20) << "the text is drawn";
}

// A press held before the window opens sends it no event: the start reads it from the
// desktop, and its release, which no event of ours may report, still reaches the game.
// Held beside the window, it lies as far off the picture as it is.
struct HeldCase {
  const char* name;
  int desktop_x, desktop_y;
  Number x, y;
};

class HeldBeforeOpen : public SdlWindowTest, public ::testing::WithParamInterface<HeldCase> {};

TEST_P(HeldBeforeOpen, IsReadInTheFirstFrameWhereItIs) {
  const HeldCase& c = GetParam();
  output_of("xdotool mousemove " + std::to_string(c.desktop_x) + " " + std::to_string(c.desktop_y) +
            " mousedown 1");
  struct LetGo {
    ~LetGo() { output_of("xdotool mouseup 1"); }  // whatever the test finds
  } let_go;
  ASSERT_EQ(start(), 1);
  const Pointer held = pointer();
  EXPECT_EQ(held.b1, 1);
  EXPECT_EQ(held.x, c.x);
  EXPECT_EQ(held.y, c.y);

  output_of("xdotool mouseup 1");
  EXPECT_TRUE(within_frames([] { return pointer().b1 == 0; }));
}

// The window opens in the middle of the 1024 x 768 screen, its top-left at 352, 264.
INSTANTIATE_TEST_SUITE_P(Presses, HeldBeforeOpen,
                         ::testing::Values(HeldCase{"OnThePicturesMiddle", 512, 384, 160, 120},
                                           HeldCase{"AboveAndLeftOfTheWindow", 100, 50, -252, -214},
                                           HeldCase{"BelowAndRightOfTheWindow", 1000, 700, 648, 436}),
                         case_name);

TEST_F(SdlWindowTest, TheWindowsCloseRequestEndsTheProgramWithCodeZero) {
  ASSERT_EQ(start(), 1);
  set_exit_code(9);
  show_frame();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1);
  EXPECT_EQ(exit_code_of([] { show_frame(); }), 0);
  end_runtime();
  end_runtime();
}

TEST_F(SdlWindowTest, ClosingWhatWasNeverOpenedIsHarmless) {
  end_runtime();
  end_runtime();
  ASSERT_EQ(start(), 1);
  show_frame();
}

// A test whose runtime cannot start says how the program ended, where an uncaught end
// would show up as an unknown exception.
TEST_F(SdlWindowTest, AStartThatEndsTheProgramFailsTheTestWithItsExitCode) {
  const ScopedEnv no_display("SDL_VIDEODRIVER", "no-such-display");
  const StderrCapture errors;
  ::testing::TestPartResultArray failures;
  int started = -1;
  {
    const ::testing::ScopedFakeTestPartResultReporter only_here(&failures);
    started = start();
  }
  EXPECT_EQ(started, 0);
  ASSERT_EQ(failures.size(), 1);
  const std::string message = failures.GetTestPartResult(0).message();
  EXPECT_NE(message.find("exit code " + std::to_string(exit_out_of_memory)), std::string::npos) << message;
}

// Where no display answers, the program ends at once and says why; a driver that shows
// nothing counts only when it is asked for by name.
struct DisplayCase {
  const char* name;
  const char* driver;   // SDL_VIDEODRIVER; empty: none asked for
  const char* display;  // DISPLAY; null: the test's own X server
  bool opens;
};

class DisplayTest : public SdlWindowTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayTest, WithoutADisplayTheProgramEndsWithAFailure) {
  const DisplayCase& c = GetParam();
  const ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
  const std::unique_ptr<ScopedEnv> display =
      c.display ? std::make_unique<ScopedEnv>("DISPLAY", c.display) : nullptr;
  // Other libraries may complain on stderr (libwayland does); the device itself says
  // nothing, so that the program's end gives the one line of ours.
  StderrCapture complaints;
  ProgramEnd end{-1, {}};
  try {
    start_in_window(caption());
  } catch (const ProgramEnd& e) {
    end = e;
  }
  for (const std::string& line : complaints.lines()) EXPECT_NE(line.rfind("orbelquist:", 0), 0u) << line;
  if (c.opens) {
    EXPECT_EQ(end.exit_code, -1) << end.why;
  } else {
    EXPECT_EQ(end.exit_code, exit_out_of_memory);
    EXPECT_EQ(end.why.rfind("no display: ", 0), 0u) << end.why;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, DisplayTest,
                         ::testing::Values(DisplayCase{"NoSuchDriver", "no-such-display", nullptr, false},
                                           DisplayCase{"NoXServer", "x11", "", false},
                                           DisplayCase{"NothingAnswersAndNothingAsked", "", "", false},
                                           DisplayCase{"AnInvisibleDriverAskedFor", "offscreen", "", true}),
                         case_name);

TEST_F(SdlWindowTest, InAResizedWindowThePictureIsScaledByWholeMultiplesInABlackBorder) {
  const std::string id = start_in_wide_window();
  ASSERT_FALSE(id.empty());

  // A picture with no two neighbouring pixels alike.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      screen.pixels[static_cast<std::size_t>(y * 320 + x)] = static_cast<std::uint32_t>(x << 14 ^ y << 3 ^ 0x402010);
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(wide_width) * wide_height, 0);
  for (int y = 0; y < 240 * scale; ++y)
    for (int x = 0; x < 320 * scale; ++x)
      expected[static_cast<std::size_t>((border + y) * wide_width + border + x)] =
          screen.pixels[static_cast<std::size_t>(y / scale * 320 + x / scale)] & 0xffffff;
  const std::vector<std::uint32_t> picture = screen.pixels;

  Capture seen;
  for (int attempt = 0; attempt < 30 && (seen.pixels.empty() || seen.pixels != expected); ++attempt) {
    screen.pixels = picture;
    show_frame();
    seen = capture_window();
  }
  ASSERT_EQ(seen.width, wide_width);
  ASSERT_EQ(seen.height, wide_height);
  EXPECT_TRUE(seen.pixels == expected) << "each picture pixel a 2 x 2 block, the border black";
}

// Positions come back in picture pixels, rounded down; those on the border lie off the
// picture, as far out as they are: a click there is on nothing the picture shows.
TEST_F(SdlWindowTest, InAResizedWindowThePointerMapsBackOntoThePictureOrBesideIt) {
  const std::string id = start_in_wide_window();
  ASSERT_FALSE(id.empty());

  struct Case {
    int window_x, window_y;
    Number x, y;
  };
  for (const Case c :
       {Case{border + 2 * 100 + 1, border + 2 * 50 + 1, 100, 50}, Case{30, 30, 0, 0},
        Case{669, 509, 319, 239}, Case{29, 29, -1, -1}, Case{670, 510, 320, 240},
        Case{5, 5, -13, -13}, Case{695, 535, 332, 252}, Case{0, 539, -15, 254}}) {
    output_of("xdotool mousemove --window " + id + " " + std::to_string(c.window_x) + " " +
              std::to_string(c.window_y));
    EXPECT_TRUE(within_frames([&] { return pointer().x == c.x && pointer().y == c.y; }))
        << "window " << c.window_x << "," << c.window_y << " read as " << pointer().x << ","
        << pointer().y;
  }
}

// The window keeps at least the picture's size, whether the program asks for less or
// something outside it does (without a window manager nothing else holds it there).
struct ShrinkCase {
  const char* name;
  void (*shrink)(const std::string& id, int width, int height);
};

class WindowShrink : public SdlWindowTest, public ::testing::WithParamInterface<ShrinkCase> {};

// The window as SDL has it; the test's window is the only one.
SDL_Window* sdl_window() {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

TEST_P(WindowShrink, TheWindowIsNeverSmallerThanThePicture) {
  const auto sdl_size = [] {
    int width = 0, height = 0;
    SDL_GetWindowSize(sdl_window(), &width, &height);
    return std::to_string(width) + "x" + std::to_string(height);
  };
  const std::string id = start_in_wide_window();
  ASSERT_FALSE(id.empty());
  ASSERT_TRUE(within_frames([&] { return sdl_size() == "700x540"; }));

  GetParam().shrink(id, 200, 150);
  EXPECT_TRUE(within_frames([&] { return sdl_size() == "320x240" && x_window_size(id) == "320x240"; }))
      << "the window is " << x_window_size(id) << ", for SDL " << sdl_size();

  // Too low only: the width stays as asked.
  GetParam().shrink(id, 500, 100);
  EXPECT_TRUE(within_frames([&] { return sdl_size() == "500x240" && x_window_size(id) == "500x240"; }))
      << "the window is " << x_window_size(id) << ", for SDL " << sdl_size();
}

INSTANTIATE_TEST_SUITE_P(
    Asked, WindowShrink,
    ::testing::Values(ShrinkCase{"ByTheProgram",
                                 [](const std::string&, int width, int height) {
                                   SDL_SetWindowSize(sdl_window(), width, height);
                                 }},
                      ShrinkCase{"FromOutside",
                                 [](const std::string& id, int width, int height) {
                                   output_of("xdotool windowsize --sync " + id + " " + std::to_string(width) +
                                             " " + std::to_string(height));
                                 }}),
    case_name);

TEST_F(SdlWindowTest, AClickAndTheEnterKeysReachTheGame) {
  ASSERT_EQ(start(), 1);
  show_frame();
  const std::string id = window_id();
  ASSERT_FALSE(id.empty());
  output_of("xdotool mousemove --window " + id + " 160 120");
  ASSERT_TRUE(within_frames([] { return pointer().x == 160; }));

  output_of("xdotool click 1");
  EXPECT_TRUE(within_frames([] { return pointer().b1 == 1; }));
  EXPECT_TRUE(within_frames([] { return pointer().b1 == 0; }));

  for (const char* key : {"Return", "KP_Enter"}) {
    output_of("xdotool windowfocus --sync " + id + " key " + key);
    EXPECT_TRUE(within_frames([] { return read_key_state(key_enter) == 1; })) << key;
    EXPECT_TRUE(within_frames([] { return read_key_state(key_enter) == 0; })) << key;
  }
}

}  // namespace
