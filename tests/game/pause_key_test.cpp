/*
 * Checks how poll_pointer_and_pause reads the frame that take_input hands it: it copies the
 * pointer into globals every frame, and a fresh Enter press opens the pause question and copies
 * time_left into saved_time. pause_key_latch keeps a held key from opening the question twice
 * until the key is let go. Each test writes the globals directly, feeds one input per frame and
 * reads the globals back.
 */
#include <gtest/gtest.h>
#include "game/game_main.h"
#include "runtime/input.h"
#include "runtime/internal.h"
#include "tests/game/game_fixture.h"

namespace {

using PauseKey = GameTest;

// Only Enter is set; every other key, the pointer and the buttons keep the defaults of a fresh
// device::Input.
device::Input with_enter(bool held) {
  device::Input input;
  input.keys[key_enter] = held;
  return input;
}

TEST_F(PauseKey, AHeldKeyOpensTheQuestionOnceAndANewPressOpensItAgain) {
  struct Frame {
    bool enter;
    Number state_before;  // what the rest of the game left in game_state
    Number expected_state;
    Number expected_latch;
  } frames[] = {
      {true, GameState::Playing, GameState::PauseQuestion, 1},
      {true, GameState::Playing, GameState::Playing, 1},  // still held: no second question
      {false, GameState::Playing, GameState::Playing, 0},
      {true, GameState::Title, GameState::PauseQuestion, 1},  // from any screen
  };
  // The frames run in order over the same globals, so each one's latch carries into the next:
  // frame 1 is still held with the latch at 1 and leaves Playing alone, frame 2 lets go and clears
  // it, and frame 3 presses again and opens the question even from Title.
  int n = 0;
  for (const Frame& f : frames) {
    game_state = f.state_before;
    // A different time on each frame (1000, 999, 998, 997) proves saved_time was taken on the
    // frame that opened the question.
    time_left = static_cast<Number>(1000 - n);
    take_input(with_enter(f.enter));
    poll_pointer_and_pause();
    EXPECT_EQ(game_state, f.expected_state) << "frame " << n;
    EXPECT_EQ(pause_key_latch, f.expected_latch) << "frame " << n;
    if (f.expected_state == GameState::PauseQuestion) {
      EXPECT_EQ(saved_time, time_left);
    }
    ++n;
  }
}

// A press while the question is already showing still takes the time again: saved_time goes from
// 77 to 12.
TEST_F(PauseKey, OpeningTheQuestionOnTheQuestionOverwritesTheSavedTime) {
  game_state = GameState::PauseQuestion;
  saved_time = 77;
  time_left = 12;
  take_input(with_enter(true));
  poll_pointer_and_pause();
  EXPECT_EQ(game_state, GameState::PauseQuestion);
  EXPECT_EQ(saved_time, 12);
}

TEST_F(PauseKey, ThePointerIsReadEveryFrame) {
  device::Input input;
  // button2 is set but nothing here reads it back; only button1 reaches pointer_b1.
  input.pointer_x = 400;  // beyond the screen: read as it is
  input.pointer_y = 17;
  input.button1 = true;
  input.button2 = true;
  take_input(input);
  poll_pointer_and_pause();
  EXPECT_EQ(pointer_x, 400);
  EXPECT_EQ(pointer_y, 17);
  EXPECT_EQ(pointer_b1, 1);
  // An empty input sets pointer_b1 back to 0, so the button is read fresh each frame.
  take_input(device::Input{});
  poll_pointer_and_pause();
  EXPECT_EQ(pointer_b1, 0);
}

}  // namespace
