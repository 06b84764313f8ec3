#pragma once
#include <filesystem>
#include <string>
#include "game/game_main.h"
#include "game/globals.h"
#include "tests/game/game_assets.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/sdl/x_desktop.h"

// The game started as the program starts it, on the real SDL device, its files in the
// test's folder. Its window is then made 700 x 540: the picture scaled by 2 lies at
// 30, 30 with a black border of 30 window pixels (15 picture pixels) all round.
class GameWindowTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    copy_game_assets_here();
    init_game_globals();
    ASSERT_EQ(start(), 1);
    std::filesystem::current_path(folder());  // the start moved into the program's folder
    set_up_game();
    run_frame();
    window_ = window_with_caption(caption());
    ASSERT_FALSE(window_.empty());
    place_window(window_, 0, 0, 700, 540);
  }

  // The pointer's moves and buttons, at a picture pixel: the window pixel at its top-left
  // corner. Outside 0..319 / 0..239 it is on the border.
  void click(int x, int y) const { pointer("click 1", x, y); }
  void press(int x, int y) const { pointer("mousedown 1", x, y); }
  void release(int x, int y) const { pointer("mouseup 1", x, y); }

  template <class Condition>
  static bool within_frames(Condition condition) {
    return within_frames_of(run_frame, condition);
  }

  // The frame just run read the first button pressed at this picture pixel.
  static bool pressed_at(int x, int y) { return pointer_b1 == 1 && pointer_x == x && pointer_y == y; }

 private:
  void pointer(const std::string& action, int x, int y) const {
    output_of("xdotool mousemove --window " + window_ + " " + std::to_string(30 + 2 * x) + " " +
              std::to_string(30 + 2 * y) + " " + action);
  }

  std::string window_;
};
