#include <gtest/gtest.h>
#include <cstdint>
#include <vector>
#include "game/game_main.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/headless/headless_device.h"
#include "runtime/internal.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"
#include "tests/game/scripted_input.h"
#include "tests/game/sound_files.h"
#include "tests/support/case_name.h"

// A grab still held when play stops stays pending through the screens: the first release
// that play sees again shoots the player's ball from the aim point stored in it.

namespace {

struct HeldGrabCase {
  const char* name;
  void (*field)();  // the play that the frames below begin in
  std::vector<headless::ScriptedFrame> script;
  int shot_frame;  // the frame whose play steps see the release
  Number aim_x, aim_y;
};

class HeldGrab : public GameTest, public ::testing::WithParamInterface<HeldGrabCase> {
 public:
  using GameTest::put_ball;

  // A press that the frame before read and that is still held as this frame reads it.
  static void held_since_the_frame_before(int x, int y) {
    pointer_x = static_cast<Number>(x);
    pointer_y = static_cast<Number>(y);
    pointer_b1 = 1;
    take_input(input_at(0, x, y, true).input);
  }

 protected:
  void SetUp() override {
    GameTest::SetUp();
    field_test::load_silent_sounds({100, 103, 104, 105});
    field_test::allow_sparks();
    test_wav::write_music();
    write_black_backgrounds();
    ball_size = 16;
    game_state = GameState::Playing;
    time_left = level_frames;
  }
};

TEST_P(HeldGrab, ShootsFromItsStoredAimPointWhenPlayResumes) {
  const HeldGrabCase& c = GetParam();
  c.field();
  headless::state().script = c.script;
  for (int frame = 0; frame <= c.shot_frame; ++frame) run_frame();

  EXPECT_EQ(game_state, GameState::Playing);
  EXPECT_EQ(aiming, 0);
  EXPECT_EQ(shot_pending, 1);
  std::vector<std::uint64_t> shots;
  for (const headless::SoundEvent& e : headless::state().sounds_played)
    if (e.slot == 103) shots.push_back(e.frame);
  EXPECT_EQ(shots, std::vector<std::uint64_t>{static_cast<std::uint64_t>(c.shot_frame)});
  EXPECT_EQ(element(balls, 0).aim_x, c.aim_x);
  EXPECT_EQ(element(balls, 0).aim_y, c.aim_y);
}

INSTANTIATE_TEST_SUITE_P(
    Stops, HeldGrab,
    ::testing::Values(
        // A press on the player's ball, the pause key while it is held, "No" with the same
        // press, and the release.
        HeldGrabCase{"PauseQuestionAnsweredNo",
                     [] {
                       HeldGrab::put_ball(100, 100);
                       HeldGrab::put_ball(250, 200);
                     },
                     {input_at(0, 100, 100, true), input_at(1, 100, 100, true, true),
                      input_at(2, 225, 130, true), input_at(3, 225, 130, false)},
                     5, 100, 100},
        // A press held on the player's ball grabs it in the frame its level completes and
        // moves on to "Yes": the next level's player's ball has the aim point every new
        // ball has.
        HeldGrabCase{"LevelCompletedAnsweredYes",
                     [] {
                       HeldGrab::put_ball(100, 100);
                       level_ball_count = 1;
                       HeldGrab::held_since_the_frame_before(100, 100);
                     },
                     {input_at(0, 220, 150, true), input_at(1, 220, 150, false)},
                     3, 0, 0}),
    case_name);

}  // namespace
