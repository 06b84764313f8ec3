/*
 * Tests the headless device's live_input callback: when it is set, show_frame calls it once per
 * frame with the frame's index counted from 0, the game reads the input it returns, and the script
 * is left unread. The device's quit_after_frames still ends the program while live input is in
 * use.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "runtime/input.h"
#include "runtime/screen.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

using LiveInputTest = RuntimeTest;
using headless::state;

// Long runs answer each frame as it ends instead of scripting every frame up front.
TEST_F(LiveInputTest, EachFrameAsksForItsOwnInputAndTheScriptIsNotRead) {
  // The script presses button 1 at frame 0, so reading b1 as 0 shows that the script was skipped.
  state().script = {{0, {.pointer_x = 1, .pointer_y = 1, .button1 = true}}};
  std::vector<std::uint64_t> asked;
  state().live_input = [&](std::uint64_t frame) {
    asked.push_back(frame);
    device::Input input;
    // Different x for each frame, so every read shows which frame's answer it came from.
    input.pointer_x = static_cast<int>(10 * frame);
    input.pointer_y = 7;
    input.keys[key_enter] = frame == 2;
    return input;
  };

  for (int frame = 0; frame < 4; ++frame) {
    show_frame();
    Number x = 0, y = 0, b1 = 0, b2 = 0;
    read_mouse(x, y, b1, b2);
    EXPECT_EQ(x, 10 * frame) << frame;
    EXPECT_EQ(y, 7) << frame;
    EXPECT_EQ(b1, 0) << "the script's press is not used";
    EXPECT_EQ(read_key_state(key_enter), frame == 2 ? 1 : 0) << frame;
  }
  EXPECT_EQ(asked, (std::vector<std::uint64_t>{0, 1, 2, 3}));
}

TEST_F(LiveInputTest, TheDeviceStillQuitsAfterItsFrames) {
  state().live_input = [](std::uint64_t) { return device::Input{}; };
  state().quit_after_frames = 3;

  const int code = exit_code_of([] {
    // This loop never returns; only the device's quit after frame 3 leaves it, with code 0.
    for (;;) show_frame();
  });

  EXPECT_EQ(code, 0);
  EXPECT_EQ(state().frames_presented, 3u);
}

}  // namespace
