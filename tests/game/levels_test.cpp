/*
 * Tests the level set-up steps: add_ball, start_level_balls, spawn_penalty_ball and
 * check_level_complete. Random choices are checked by seeding with a fixed number and drawing the
 * expected values with random_up_to, in the order the code draws them. The generator is then
 * reseeded so the code sees the same sequence. The fixture loads sounds, music and black
 * backgrounds, so the background load and music start on completion can be counted.
 */
#include <algorithm>
#include <string>
#include <vector>
#include "game/levels.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "tests/game/game_fixture.h"
#include "tests/game/sound_files.h"
#include "tests/support/case_name.h"

namespace {

class LevelsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    test_wav::load_game_sounds();
    test_wav::write_music();
    write_black_backgrounds();
  }
};

TEST_F(LevelsTest, AddBallAppendsAMovingBallWithTheNextIdAndARandomColour) {
  // Reseeding with 99 after drawing two colours makes the two add_ball calls draw the same
  // colours. This also pins add_ball to exactly one random draw per ball.
  seed_random(99);
  const int first_colour = random_up_to(2);
  const int second_colour = random_up_to(2);
  seed_random(99);
  next_ball_id = 7;

  // Each new ball takes next_ball_id and raises it. It starts with speed 5, alpha 0.6 and no aim
  // point, and keeps the given position and direction, including a negative one.
  add_ball(Number(12.5), 30, 45);
  add_ball(300, Number(200.25), -90);

  ASSERT_EQ(balls.size1, 2);
  const Ball& first = element(balls, 0);
  EXPECT_EQ(first.id, 7);
  EXPECT_EQ(first.x, Number(12.5));
  EXPECT_EQ(first.y, 30);
  EXPECT_EQ(first.aim_x, 0);
  EXPECT_EQ(first.aim_y, 0);
  EXPECT_EQ(first.alpha, Number(0.6));
  EXPECT_EQ(first.direction, 45);
  EXPECT_EQ(first.speed, 5);
  EXPECT_EQ(first.colour, first_colour);
  const Ball& second = element(balls, 1);
  EXPECT_EQ(second.id, 8);
  EXPECT_EQ(second.x, 300);
  EXPECT_EQ(second.y, Number(200.25));
  EXPECT_EQ(second.direction, -90);
  EXPECT_EQ(second.colour, second_colour);
  EXPECT_EQ(next_ball_id, 9);
}

// level_ball_count before the layout and the number of balls that must result: one more, for the
// player's ball, or none when the count is -1.
struct LayoutCase {
  Number level_ball_count;
  int balls;
};

class LevelLayoutTest : public LevelsTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LevelLayoutTest, ReplacesTheFieldWithNumberedBallsInRandomPlaces) {
  const LayoutCase c = GetParam();
  // A field left from earlier play, with ids that must not survive.
  next_ball_id = 40;
  for (int k = 0; k < 3; ++k) put_ball(50, 50);
  level_ball_count = c.level_ball_count;

  // Each ball draws x, y, direction, then its colour.
  struct Drawn {
    int x, y, direction, colour;
  };
  seed_random(2024);
  std::vector<Drawn> expected;
  for (int k = 0; k < c.balls; ++k) {
    Drawn d{};
    // x and y are drawn up to 300 and 200, each plus 10, which the range checks below expect as
    // 10..310 and 10..210.
    d.x = random_up_to(300) + 10;
    d.y = random_up_to(200) + 10;
    d.direction = random_up_to(360);
    d.colour = random_up_to(2);
    expected.push_back(d);
  }
  seed_random(2024);

  start_level_balls();

  ASSERT_EQ(balls.size1, c.balls);
  for (int k = 0; k < c.balls; ++k) {
    SCOPED_TRACE("ball " + std::to_string(k));
    const Ball& b = element(balls, k);
    EXPECT_EQ(b.id, k);  // the player's ball, id 0, comes first
    EXPECT_EQ(b.x, expected[k].x);
    EXPECT_EQ(b.y, expected[k].y);
    EXPECT_EQ(b.direction, expected[k].direction);
    EXPECT_EQ(b.colour, expected[k].colour);
    EXPECT_GE(b.x, 10);
    EXPECT_LE(b.x, 310);
    EXPECT_GE(b.y, 10);
    EXPECT_LE(b.y, 210);
    EXPECT_EQ(b.speed, 5);
  }
  // next_ball_id ends equal to the count, so ids were handed out from 0 and the leftover 40 was
  // dropped.
  EXPECT_EQ(next_ball_id, c.balls);
}

INSTANTIATE_TEST_SUITE_P(Counts, LevelLayoutTest,
                         ::testing::Values(LayoutCase{0, 1}, LayoutCase{5, 6}, LayoutCase{20, 21},
                                           LayoutCase{-1, 0}));

struct PenaltyCase {
  const char* name;
  Number speed;
  Number chain;
  Number shot_pending;
  bool adds;
};

class PenaltyBallTest : public LevelsTest, public ::testing::WithParamInterface<PenaltyCase> {};

// Only the first row adds a ball. A rolling ball 0 prevents it, and so does shot_pending 0 in
// every other row. The new ball goes to (160, 120) with id 2, speed 5, a random direction and then
// a random colour. chain is left unchanged.
TEST_P(PenaltyBallTest, AddsOneBallAtTheCentreForAShotThatDidNothing) {
  const PenaltyCase c = GetParam();
  put_ball(40, 40, 0, c.speed);
  put_ball(200, 60);
  chain = c.chain;
  shot_pending = c.shot_pending;
  seed_random(5);
  const int direction = random_up_to(360);
  const int colour = random_up_to(2);
  seed_random(5);

  // A second frame at rest must not add another ball for the same shot.
  spawn_penalty_ball();
  spawn_penalty_ball();

  const int added = c.adds ? 1 : 0;
  ASSERT_EQ(balls.size1, 2 + added);
  const std::vector<int> sounds = test_wav::sounds_played();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 105), added);
  EXPECT_EQ(chain, c.chain);
  EXPECT_EQ(shot_pending, c.adds ? 0 : c.shot_pending);
  if (c.adds) {
    const Ball& b = element(balls, 2);
    EXPECT_EQ(b.id, 2);
    EXPECT_EQ(b.x, 160);
    EXPECT_EQ(b.y, 120);
    EXPECT_EQ(b.direction, direction);
    EXPECT_EQ(b.colour, colour);
    EXPECT_EQ(b.speed, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shots, PenaltyBallTest,
    ::testing::Values(PenaltyCase{"RestingAfterAShotThatDidNothing", 0, 1, 1, true},
                      PenaltyCase{"StillRolling", Number(0.05), 1, 1, false},
                      PenaltyCase{"ShotBurstABall", 0, 2, 0, false},
                      PenaltyCase{"ShotTookAColour", 0, 1, 0, false},
                      PenaltyCase{"NoShotSinceTheStart", 0, 1, 0, false}),
    case_name);

struct BonusCase {
  Number time_left;
  Number bonus;
};

class TimeBonusTest : public LevelsTest, public ::testing::WithParamInterface<BonusCase> {};

// The bonus is five points per whole second: level_frames gives 300, and one frame less already
// drops a second, giving 295. frames_per_second gives 5, and one frame less gives 0.
TEST_P(TimeBonusTest, PaysFivePointsPerWholeSecondLeft) {
  put_ball(100, 100);
  ball_count = 1;
  score = 1000;
  time_left = GetParam().time_left;

  check_level_complete();

  EXPECT_EQ(time_bonus, GetParam().bonus);
  EXPECT_EQ(score, 1000 + GetParam().bonus);
}

INSTANTIATE_TEST_SUITE_P(TimeLeft, TimeBonusTest,
                         ::testing::Values(BonusCase{level_frames, 300},
                                           BonusCase{level_frames - 1, 295},
                                           BonusCase{frames_per_second, 5},
                                           BonusCase{frames_per_second - 1, 0}));

TEST_F(LevelsTest, CompletedLevelPreparesTheNextOne) {
  put_ball(100, 100);
  ball_count = 1;
  level_ball_count = 5;
  level = 2;
  time_left = 700;
  game_state = GameState::Playing;

  check_level_complete();

  // Laid out before the count rises: as many balls as the completed level had.
  ASSERT_EQ(balls.size1, 6);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(element(balls, k).id, k);
  // After completion, time_left is back at level_frames, the count rises from 5 to 6, the level
  // goes from 2 to 3, and the music starts looping.
  EXPECT_EQ(time_left, level_frames);
  EXPECT_EQ(level_ball_count, 6);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(game_state, GameState::LevelCompleted);
  EXPECT_EQ(backgrounds_loaded("HintergrundRot.bmp"), 1);
  ASSERT_EQ(headless::state().music.size(), 1u);
  EXPECT_TRUE(headless::state().music[0].start);
  EXPECT_TRUE(headless::state().music[0].loop);
}

struct CapCase {
  Number level_ball_count;
  int balls_laid_out;
  Number next_count;
};

class BallCountCapTest : public LevelsTest, public ::testing::WithParamInterface<CapCase> {};

// The count after completion is capped at 20, but the layout uses the old count. So a count of 20
// lays out 21 balls and then stays at 20.
TEST_P(BallCountCapTest, RaisesTheBallCountUpToTwenty) {
  put_ball(100, 100);
  ball_count = 1;
  level_ball_count = GetParam().level_ball_count;

  check_level_complete();

  EXPECT_EQ(balls.size1, GetParam().balls_laid_out);
  EXPECT_EQ(level_ball_count, GetParam().next_count);
}

INSTANTIATE_TEST_SUITE_P(Counts, BallCountCapTest,
                         ::testing::Values(CapCase{0, 1, 1}, CapCase{19, 20, 20},
                                           CapCase{20, 21, 20}));

struct CompletionCase {
  Number ball_count;
  bool completes;
};

class CompletionTest : public LevelsTest, public ::testing::WithParamInterface<CompletionCase> {};

// ball_count is set apart from the two balls on the field, so it alone decides completion. Counts
// of 0 and 1 complete, and the score rises by the time bonus for the 900 frames left.
TEST_P(CompletionTest, CompletesOnlyWhenThePlayersBallIsAlone) {
  put_ball(100, 100);
  put_ball(200, 100);
  ball_count = GetParam().ball_count;
  level = 4;
  score = 50;
  time_left = 900;
  game_state = GameState::Playing;

  check_level_complete();

  const bool done = GetParam().completes;
  EXPECT_EQ(game_state, done ? GameState::LevelCompleted : GameState::Playing);
  EXPECT_EQ(level, done ? 5 : 4);
  EXPECT_EQ(time_left, done ? level_frames : 900);
  EXPECT_EQ(score > 50, done);
  EXPECT_EQ(backgrounds_loaded("HintergrundRot.bmp"), done ? 1 : 0);
  EXPECT_EQ(test_wav::music_starts(), done ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(BallCounts, CompletionTest,
                         ::testing::Values(CompletionCase{0, true}, CompletionCase{1, true},
                                           CompletionCase{2, false}));

}  // namespace
