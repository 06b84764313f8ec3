/*
 * Tests the frame countdown in time_left, the checks that end the game on time or on too many
 * balls, and the order in which run_playing_block applies level completion, the penalty ball and
 * the time test within one frame. The fixture writes music and black backgrounds and starts in
 * GameState::Playing. A game end is then seen as a switch to ScoreEntry together with a load of
 * HintergrundRot.bmp and a music start.
 */
#include <string>
#include <vector>
#include "game/game_main.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/screen.h"
#include "runtime/text.h"
#include "tests/game/game_fixture.h"
#include "tests/game/sound_files.h"
#include "tests/support/case_name.h"

namespace {

class LevelTimeTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    test_wav::write_music();
    write_black_backgrounds();
    game_state = GameState::Playing;
  }
};

// The loop stops once the state leaves Playing and is capped at 5000 calls so it cannot run
// forever. The end comes on the call that brings time_left down to 1: 2999 calls on the desktop
// build and 1799 on the handheld.
TEST_F(LevelTimeTest, TimeRunsOutInTheFrameBeforeTheLastOne) {
  time_left = level_frames;
  ball_count = 6;
  const int last_frame = handheld_build ? 1799 : 2999;

  int frames = 0;
  while (game_state == GameState::Playing && frames < 5000) {
    check_time_and_ball_limit();
    ++frames;
  }

  EXPECT_EQ(frames, last_frame);
  EXPECT_EQ(time_left, 1);
  EXPECT_EQ(game_state, GameState::ScoreEntry);
}

struct LimitCase {
  const char* name;
  Number time_left;
  Number ball_count;
  int ends;  // how many of the two tests fire
};

class TimeAndBallLimitTest : public LevelTimeTest,
                public ::testing::WithParamInterface<LimitCase> {};

// The time test and the ball test each run the end-of-game steps, so with both firing the
// background loads twice and the music starts twice. The rows mark the thresholds: time_left 2
// ends the game but 3 does not, and 21 balls end it while 20 do not.
TEST_P(TimeAndBallLimitTest, EndsTheGameForEachTestThatFires) {
  const LimitCase c = GetParam();
  time_left = c.time_left;
  ball_count = c.ball_count;

  check_time_and_ball_limit();

  EXPECT_EQ(time_left, c.time_left - 1);
  EXPECT_EQ(game_state, c.ends > 0 ? GameState::ScoreEntry : GameState::Playing);
  EXPECT_EQ(backgrounds_loaded("HintergrundRot.bmp"), c.ends);
  EXPECT_EQ(test_wav::music_starts(), c.ends);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, TimeAndBallLimitTest,
    ::testing::Values(LimitCase{"TimeAndBallsLeft", 3, 20, 0}, LimitCase{"TimeRunsOut", 2, 20, 1},
                      LimitCase{"TimeLongGone", -10, 1, 1}, LimitCase{"TooManyBalls", 500, 21, 1},
                      LimitCase{"BothAtOnce", 2, 21, 2}),
    case_name);

struct DisplayCase {
  const char* name;
  Number time_left;
  std::string shown;
};

class TimeDisplayTest : public LevelTimeTest, public ::testing::WithParamInterface<DisplayCase> {};

// Font 0 and blend 0.3 are set first, so the test sees show_time_left switch to font slot 1 itself
// while leaving the blend in force for its text at (140, 0).
TEST_P(TimeDisplayTest, ShowsWholeSecondsInTheDisplayFontWithTheBlendInForce) {
  time_left = GetParam().time_left;
  select_font(0);
  set_blend_mode(Number(0.3));
  drawn.clear();

  show_time_left();

  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, DrawCall::Kind::Font);
  EXPECT_EQ(drawn[0].slot, 1);
  EXPECT_EQ(drawn[1].kind, DrawCall::Kind::Text);
  EXPECT_EQ(drawn[1].slot, 1);
  EXPECT_EQ(drawn[1].x, 140);
  EXPECT_EQ(drawn[1].y, 0);
  EXPECT_EQ(drawn[1].blend, Number(0.3));
  EXPECT_EQ(drawn[1].text, GetParam().shown);
}

// Seconds are truncated, so level_frames - 1 shows 59, and anything under frames_per_second shows
// zero_text().
INSTANTIATE_TEST_SUITE_P(
    TimeLeft, TimeDisplayTest,
    ::testing::Values(DisplayCase{"FirstFrame", level_frames - 1, "59"},
                      DisplayCase{"OneSecond", frames_per_second, "1"},
                      DisplayCase{"UnderASecond", frames_per_second - 1, zero_text()},
                      DisplayCase{"LastFrame", 1, zero_text()}),
    case_name);

// The frame loop's play steps, in their order, with the frame shown after them.
void play_frame() {
  run_playing_block();
  show_frame();
}

struct LastBallCase {
  const char* name;
  Number time_left;
  Number bonus;
};

class LastBallFrameTest : public LevelTimeTest,
                public ::testing::WithParamInterface<LastBallCase> {};

// The completion runs before the time test and resets the time, so a level can still
// be won in the frame its time would run out.
TEST_P(LastBallFrameTest, CompletesTheLevelBeforeTheTimeIsCounted) {
  // A single ball on the field completes the level in this frame. time_left ends at level_frames -
  // 1, which shows that the reset happens before the frame's time step takes one off.
  put_ball(100, 100);
  time_left = GetParam().time_left;

  play_frame();

  EXPECT_EQ(game_state, GameState::LevelCompleted);
  EXPECT_EQ(time_bonus, GetParam().bonus);
  EXPECT_EQ(score, GetParam().bonus);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(time_left, level_frames - 1);
  EXPECT_EQ(backgrounds_loaded("HintergrundRot.bmp"), 1);
  EXPECT_EQ(test_wav::music_starts(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, LastBallFrameTest,
    ::testing::Values(LastBallCase{"FirstFrameOfTheLevel", level_frames, 300},
                      LastBallCase{"FrameTheTimeRunsOut", 2, 0}),
    case_name);

TEST_F(LevelTimeTest, PenaltyBallMakingTwentyOneEndsTheGameOneFrameLater) {
  test_wav::load_game_sounds();
  put_ball(20, 20);
  for (const int y : {20, 60, 180, 220}) {
    for (const int x : {40, 80, 120, 200, 240}) {
      if (balls.size1 < 20) put_ball(x, y);
    }
  }
  ASSERT_EQ(balls.size1, 20);
  time_left = level_frames;
  chain = 1;
  shot_pending = 1;

  // The first frame adds the penalty ball (sound 105), making 21. The ball test of that frame has
  // already run, so the game ends only in the second frame.
  play_frame();
  EXPECT_EQ(balls.size1, 21);
  EXPECT_EQ(game_state, GameState::Playing);
  EXPECT_EQ(test_wav::sounds_played(), std::vector<int>{105});

  play_frame();
  EXPECT_EQ(game_state, GameState::ScoreEntry);
  EXPECT_EQ(backgrounds_loaded("HintergrundRot.bmp"), 1);
}

// The player's ball, the last of its level, comes to rest after a shot that hit nothing:
// the penalty ball comes before the level completes, and the shot is settled with it.
TEST_F(LevelTimeTest, APenaltyBallDueAsTheLevelCompletesIsAddedFirst) {
  test_wav::load_game_sounds();
  put_ball(100, 100);
  time_left = level_frames;
  chain = 1;
  shot_pending = 1;

  play_frame();

  EXPECT_EQ(game_state, GameState::LevelCompleted);
  EXPECT_EQ(shot_pending, 0);
  EXPECT_EQ(test_wav::sounds_played(), std::vector<int>{105});
}

TEST_F(LevelTimeTest, ShotOfSpeedZeroAddsThePenaltyBallInItsOwnFrame) {
  test_wav::load_game_sounds();
  put_ball(100, 100);
  put_ball(250, 60);
  time_left = level_frames;
  // Grabbed at its centre and let go at the very same point.
  aiming = 1;
  element(balls, 0).aim_x = 100;
  element(balls, 0).aim_y = 100;
  pointer_x = 100;
  pointer_y = 100;

  // Letting go at the grab point gives speed 0 (sound 103). With chain still 1, the penalty ball
  // at x 160 follows in the same frame and clears shot_pending.
  play_frame();

  EXPECT_EQ(element(balls, 0).speed, 0);
  EXPECT_EQ(chain, 1);
  EXPECT_EQ(shot_pending, 0);
  ASSERT_EQ(balls.size1, 3);
  EXPECT_EQ(element(balls, 2).x, 160);
  EXPECT_EQ(test_wav::sounds_played(), (std::vector<int>{103, 105}));
}

}  // namespace
