#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <SDL.h>
#include <algorithm>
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

// The window as SDL has it; the test's window is the only one.
SDL_Window* sdl_window() {
  for (Uint32 id = 1; id < 100; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

// The window's size as SDL has it, "WIDTHxHEIGHT".
std::string sdl_window_size() {
  int width = 0, height = 0;
  SDL_GetWindowSize(sdl_window(), &width, &height);
  return std::to_string(width) + "x" + std::to_string(height);
}

constexpr int wide_width = 700, wide_height = 540;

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

// Where the picture lies in a window of each size: scaled by the largest whole multiple
// that fits both ways, centred in a black border. Unequal borders tell the two axes
// apart, and a window wide enough for a larger scale than its height allows (or the
// other way round) tells whether both are minded.
struct PlacementCase {
  const char* name;
  int window_width, window_height;
  int left, top, scale;  // the picture's top-left corner in the window, and its scale
  Number far_x, far_y;   // where the window's bottom-left pixel lies off the picture
};

class Placement : public SdlWindowTest, public ::testing::WithParamInterface<PlacementCase> {
 protected:
  // Starts the runtime in a window of the case's size at the screen's top-left, where the
  // pointer reaches all of it, once SDL has the new size too; gives its X id, or an empty one.
  std::string start_in_placed_window() {
    const PlacementCase& c = GetParam();
    if (start() != 1) return {};
    show_frame();
    const std::string id = window_id();
    if (id.empty()) return {};
    place_window(id, 0, 0, c.window_width, c.window_height);
    const std::string size = std::to_string(c.window_width) + "x" + std::to_string(c.window_height);
    const bool placed = x_window_position(id) == "0,0" && x_window_size(id) == size;
    if (!placed || !within_frames([&] { return sdl_window_size() == size; })) {
      ADD_FAILURE() << "the window lies at " << x_window_position(id) << ", " << x_window_size(id)
                    << " (for SDL " << sdl_window_size() << "), not at 0,0, " << size;
      return {};
    }
    return id;
  }
};

TEST_P(Placement, ThePictureIsShownScaledInABlackBorder) {
  const PlacementCase& c = GetParam();
  ASSERT_FALSE(start_in_placed_window().empty());

  // A picture with no two neighbouring pixels alike.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x)
      screen.pixels[static_cast<std::size_t>(y * 320 + x)] = static_cast<std::uint32_t>(x << 14 ^ y << 3 ^ 0x402010);
  std::vector<std::uint32_t> expected(static_cast<std::size_t>(c.window_width) * c.window_height, 0);
  for (int y = 0; y < 240 * c.scale; ++y)
    for (int x = 0; x < 320 * c.scale; ++x)
      expected[static_cast<std::size_t>((c.top + y) * c.window_width + c.left + x)] =
          screen.pixels[static_cast<std::size_t>(y / c.scale * 320 + x / c.scale)] & 0xffffff;
  const std::vector<std::uint32_t> picture = screen.pixels;

  Capture seen;
  for (int attempt = 0; attempt < 30 && (seen.pixels.empty() || seen.pixels != expected); ++attempt) {
    screen.pixels = picture;
    show_frame();
    seen = capture_window();
  }
  ASSERT_EQ(seen.width, c.window_width);
  ASSERT_EQ(seen.height, c.window_height);
  const auto mismatch = std::mismatch(expected.begin(), expected.end(), seen.pixels.begin());
  if (mismatch.first != expected.end()) {
    const auto at = mismatch.first - expected.begin();
    ADD_FAILURE() << "each picture pixel a " << c.scale << " x " << c.scale << " block from " << c.left << ","
                  << c.top << ", the border black; window pixel " << at % c.window_width << ","
                  << at / c.window_width << " is " << std::hex << *mismatch.second << ", not " << *mismatch.first;
  }
}

// Positions come back in picture pixels, rounded down; those on the border lie off the
// picture, as far out as they are: a click there is on nothing the picture shows. At
// each corner: the window's outermost pixel on the picture, and the one beside it
// across each edge.
TEST_P(Placement, ThePointerMapsBackOntoThePictureOrBesideIt) {
  const PlacementCase& c = GetParam();
  const std::string id = start_in_placed_window();
  ASSERT_FALSE(id.empty());

  struct Point {
    int window_x, window_y;
    Number x, y;
  };
  std::vector<Point> points;
  for (const int corner_x : {0, 319})
    for (const int corner_y : {0, 239}) {
      const int out_x = corner_x == 0 ? -1 : 1, out_y = corner_y == 0 ? -1 : 1;
      const int window_x = c.left + corner_x * c.scale + (corner_x == 0 ? 0 : c.scale - 1);
      const int window_y = c.top + corner_y * c.scale + (corner_y == 0 ? 0 : c.scale - 1);
      points.push_back({window_x, window_y, Number(corner_x), Number(corner_y)});
      points.push_back({window_x + out_x, window_y, Number(corner_x + out_x), Number(corner_y)});
      points.push_back({window_x, window_y + out_y, Number(corner_x), Number(corner_y + out_y)});
    }
  // Inside a picture pixel's block, and far out on the border.
  points.push_back({c.left + 100 * c.scale + c.scale / 2, c.top + 50 * c.scale + c.scale / 2, 100, 50});
  points.push_back({0, c.window_height - 1, c.far_x, c.far_y});

  for (const Point& p : points) {
    output_of("xdotool mousemove --window " + id + " " + std::to_string(p.window_x) + " " +
              std::to_string(p.window_y));
    EXPECT_TRUE(within_frames([&] { return pointer().x == p.x && pointer().y == p.y; }))
        << "window " << p.window_x << "," << p.window_y << " read as " << pointer().x << "," << pointer().y
        << ", not " << p.x << "," << p.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, Placement,
                         ::testing::Values(PlacementCase{"EqualBordersScale2", 700, 540, 30, 30, 2, -15, 254},
                                           PlacementCase{"WiderBorderLeftAndRightScale1", 340, 250, 10, 5, 1, -10, 244},
                                           PlacementCase{"WideEnoughFor3HighEnoughFor2", 1000, 540, 180, 30, 2, -90, 254},
                                           PlacementCase{"HighEnoughFor3WideEnoughFor2", 660, 740, 10, 130, 2, -5, 304},
                                           PlacementCase{"Scale3", 1000, 750, 20, 15, 3, -7, 244}),
                         case_name);

// The window keeps at least the picture's size, whether the program asks for less or
// something outside it does (without a window manager nothing else holds it there).
struct ShrinkCase {
  const char* name;
  void (*shrink)(const std::string& id, int width, int height);
};

class WindowShrink : public SdlWindowTest, public ::testing::WithParamInterface<ShrinkCase> {};

TEST_P(WindowShrink, TheWindowIsNeverSmallerThanThePicture) {
  const std::string id = start_in_wide_window();
  ASSERT_FALSE(id.empty());
  ASSERT_TRUE(within_frames([&] { return sdl_window_size() == "700x540"; }));

  GetParam().shrink(id, 200, 150);
  EXPECT_TRUE(within_frames([&] { return sdl_window_size() == "320x240" && x_window_size(id) == "320x240"; }))
      << "the window is " << x_window_size(id) << ", for SDL " << sdl_window_size();

  // Too low only: the width stays as asked.
  GetParam().shrink(id, 500, 100);
  EXPECT_TRUE(within_frames([&] { return sdl_window_size() == "500x240" && x_window_size(id) == "500x240"; }))
      << "the window is " << x_window_size(id) << ", for SDL " << sdl_window_size();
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
