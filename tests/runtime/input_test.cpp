/*
 * Tests how the game reads input from the headless device: each show_frame takes the input for the
 * frame it reaches from the script, that input holds until a later entry replaces it, and
 * read_mouse and read_key_state report it unchanged between frames. Pointer positions pass through
 * unclamped, key codes outside the keyboard read as up, and reset_runtime forgets all of it.
 */
#include <gtest/gtest.h>
#include <string>
#include "runtime/input.h"
#include "runtime/screen.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

using headless::state;

// One script entry taking effect from the given frame index on.
headless::ScriptedFrame pointer_at(int frame, int x, int y, bool button1 = false,
                                   bool button2 = false) {
  headless::ScriptedFrame f;
  f.frame = frame;
  f.input.pointer_x = x;
  f.input.pointer_y = y;
  f.input.button1 = button1;
  f.input.button2 = button2;
  return f;
}

struct Mouse {
  // Every field starts at -1, so a value that read_mouse leaves unset shows up as a mismatch.
  Number x = -1, y = -1, b1 = -1, b2 = -1;
  bool operator==(const Mouse&) const = default;
};

Mouse mouse() {
  Mouse m;
  read_mouse(m.x, m.y, m.b1, m.b2);
  return m;
}

void PrintTo(const Mouse& m, std::ostream* os) {
  *os << m.x << "," << m.y << " buttons " << m.b1 << m.b2;
}

using InputTest = RuntimeTest;

TEST_F(InputTest, BeforeTheFirstFrameNothingIsPressed) {
  EXPECT_EQ(mouse(), (Mouse{0, 0, 0, 0}));
  EXPECT_EQ(read_key_state(key_enter), 0);
}

// The input of frame n is what the game reads after the n-th show_frame, and it holds
// until a later entry of the script replaces it.
TEST_F(InputTest, ScriptedInputArrivesWithTheFrameShowAndHoldsFromItsFrameOn) {
  state().script = {pointer_at(1, 10, 20, true), pointer_at(3, 30, 40)};
  // The first show_frame reaches frame 0, which has no entry, so all zero; frames 1 and 2 hold the
  // first entry, frames 3 and 4 the second.
  const Mouse expected[] = {
      {0, 0, 0, 0}, {10, 20, 1, 0}, {10, 20, 1, 0}, {30, 40, 0, 0}, {30, 40, 0, 0}};
  for (const Mouse& want : expected) {
    show_frame();
    EXPECT_EQ(mouse(), want) << "after frame " << state().frames_presented;
  }
}

TEST_F(InputTest, TheInputStaysTheSameUntilTheNextFrame) {
  state().script = {pointer_at(0, 50, 60, false, true)};
  show_frame();
  // The script changes after the frame, yet both reads still give 50, 60: input is taken at
  // show_frame, not on each read.
  state().script = {pointer_at(0, 1, 2)};
  EXPECT_EQ(mouse(), (Mouse{50, 60, 0, 1}));
  EXPECT_EQ(mouse(), (Mouse{50, 60, 0, 1}));
}

struct PositionCase {
  int x, y;
};

class PointerPositionTest : public RuntimeTest, public ::testing::WithParamInterface<PositionCase> {};

// Off the picture (the black border of a scaled window, or beyond the window during a
// drag) the pointer reads as far outside the screen as it is, not on the nearest edge:
// a click beside the picture lies on none of its words.
TEST_P(PointerPositionTest, ThePointerReadsWhereItIs) {
  state().script = {pointer_at(0, GetParam().x, GetParam().y, true)};
  show_frame();
  EXPECT_EQ(mouse(), (Mouse{Number(GetParam().x), Number(GetParam().y), 1, 0}));
}

// The cases include 320, 240, one past the last pixel, and positions far beyond the screen on
// every side.
INSTANTIATE_TEST_SUITE_P(Positions, PointerPositionTest,
                         ::testing::Values(PositionCase{100, 50}, PositionCase{0, 0}, PositionCase{319, 239},
                                           PositionCase{320, 240}, PositionCase{-1, -1},
                                           PositionCase{-5, 120}, PositionCase{160, 245},
                                           PositionCase{-100000, 120}, PositionCase{160, 99999}),
                         [](const auto& c) {
                           // Test names cannot hold a minus sign, so a negative coordinate is
                           // written as "minus" and its size.
                           const auto side = [](int v) {
                             return (v < 0 ? "minus" : "") + std::to_string(v < 0 ? -v : v);
                           };
                           return "at_" + side(c.param.x) + "_" + side(c.param.y);
                         });

TEST_F(InputTest, KeysReadByTheirCode) {
  headless::ScriptedFrame f;
  f.input.keys[key_enter] = true;
  // 255 is the highest code that reads as pressed.
  f.input.keys[255] = true;
  state().script = {f};
  show_frame();
  EXPECT_EQ(read_key_state(key_enter), 1);
  EXPECT_EQ(read_key_state(255), 1);
  EXPECT_EQ(read_key_state(27), 0);
  EXPECT_EQ(read_key_state(0), 0);
}

TEST_F(InputTest, CodesOutsideTheKeyboardReadAsUp) {
  headless::ScriptedFrame f;
  // Every key is pressed, so a code that reads 0 does so because it is out of range, not because
  // its key is up.
  for (bool& key : f.input.keys) key = true;
  state().script = {f};
  show_frame();
  for (const int code : {-1, 256, -100000, 100000}) EXPECT_EQ(read_key_state(code), 0) << code;
}

TEST_F(InputTest, ThePointerIsShownOrHiddenAsAsked) {
  // 7 shows that any non-zero value shows the pointer.
  for (const int visible : {1, 0, 7}) {
    set_mouse_pointer_visible(visible);
    EXPECT_EQ(state().pointer_visible, visible != 0) << visible;
  }
}

TEST_F(InputTest, AResetForgetsTheInput) {
  headless::ScriptedFrame f = pointer_at(0, 50, 60, true, true);
  f.input.keys[key_enter] = true;
  state().script = {f};
  show_frame();
  reset_runtime();
  EXPECT_EQ(mouse(), (Mouse{0, 0, 0, 0}));
  EXPECT_EQ(read_key_state(key_enter), 0);
}

}  // namespace
