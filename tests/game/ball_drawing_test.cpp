/*
 * Tests how balls and their trails are drawn, through the log of Sprite draw calls. draw_balls
 * draws a single aura first, at blend 0.2, 22 up and left of ball 0's centre, in the slot ten past
 * that ball's colour. It then draws each ball 8 up and left of its centre, in its colour's slot
 * and with its own alpha. draw_ball_trails draws five ghosts per ball at blend 0.3, farthest first
 * and behind the motion, with an aura ghost after each ghost of ball 0. run_playing_block draws
 * the balls, then the trails, then moves them.
 */
#include <gtest/gtest.h>
#include <array>
#include <vector>
#include "game/ball_field.h"
#include "game/game_main.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/pictures.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"

namespace {

using Kind = DrawCall::Kind;

class BallDrawing : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ball_size = 16;
  }

  static void add(Number id, Number x, Number y, Number direction, Number speed, Number colour,
                  Number alpha = Number(0.6)) {
    append_ball(balls, Ball{id, x, y, 0, 0, alpha, direction, speed, colour});
  }

  // Only Sprite calls are kept; any other kind of logged draw call is left out.
  std::vector<DrawCall> sprites() const { return calls_of(Kind::Sprite); }
};

// The aura's corner is 22 from the centre, the ball's 8; both truncated toward zero.
TEST_F(BallDrawing, TheAuraAndTheBallAreDrawnAtTruncatedCorners) {
  struct Case {
    Number x, y;
    int aura_x, aura_y, ball_x, ball_y;
  };
  // 10.5 - 22 = -11.5 truncates to -11, where floor would give -12; 10.5 - 8 = 2.5 gives 2.
  for (const Case c : {Case{Number(10.5), 30, -11, 8, 2, 22}, Case{Number(100.9), Number(100.2), 78, 78, 92, 92},
                       Case{8, 8, -14, -14, 0, 0}}) {
    // balls and drawn are cleared for each case, so only this ball's two sprites are seen.
    balls = {};
    drawn.clear();
    add(0, c.x, c.y, 0, 0, 1);
    draw_balls();
    const std::vector<DrawCall> s = sprites();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].slot, 11);
    EXPECT_EQ(s[0].x, c.aura_x) << c.x;
    EXPECT_EQ(s[0].y, c.aura_y) << c.y;
    EXPECT_EQ(s[1].slot, 1);
    EXPECT_EQ(s[1].x, c.ball_x) << c.x;
    EXPECT_EQ(s[1].y, c.ball_y) << c.y;
  }
}

TEST_F(BallDrawing, TheAuraGoesUnderEveryBallAndEachBallHasItsOwnAlpha) {
  add(0, 100, 100, 0, 0, 2);
  add(1, 50, 50, 0, 0, 0, Number(0.4));
  add(2, 200, 50, 0, 0, 1);
  draw_balls();
  struct Drawn {
    int slot;
    Number blend;
  };
  // Only one aura is drawn: ball 0's, in slot 12 for its colour 2, before any ball. Then each ball
  // follows in index order, in its colour's slot and at its own alpha, 0.4 for ball 1.
  const std::array<Drawn, 4> expected = {
      Drawn{12, Number(0.2)}, Drawn{2, Number(0.6)}, Drawn{0, Number(0.4)}, Drawn{1, Number(0.6)}};
  const std::vector<DrawCall> s = sprites();
  ASSERT_EQ(s.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s[i].slot, expected[i].slot) << i;
    EXPECT_EQ(s[i].blend, expected[i].blend) << i;
  }
}

// Ghost offsets of a ball running right at speed 15: k * 15 / trail_divisor for
// k = 10, 8, 6, 4, 2.
constexpr std::array<int, 5> ghost_offsets =
    handheld_build ? std::array<int, 5>{30, 24, 18, 12, 6} : std::array<int, 5>{50, 40, 30, 20, 10};

TEST_F(BallDrawing, GhostsTrailBehindEveryBallAndTheAuraOfThePlayersBall) {
  add(0, 100, 100, 270, 15, 1);  // the player's ball, running right
  add(1, 200, 50, 0, 0, 2);      // at rest
  draw_ball_trails();

  struct Drawn {
    int slot, x, y;
  };
  std::vector<Drawn> expected;
  for (int offset : ghost_offsets) {
    // Each ghost of ball 0 is followed by its aura ghost, both shifted left by the same offset
    // because the ball runs right. 92 and 78 are 100 - 8 and 100 - 22.
    expected.push_back({1, 92 - offset, 92});
    expected.push_back({11, 78 - offset, 78});
  }
  // Ball 1 is at rest, so its offset is 0 for every k: its five ghosts stack on its corner (192,
  // 42), with no aura ghost.
  for (int k = 0; k < 5; ++k) expected.push_back({2, 192, 42});  // on itself

  const std::vector<DrawCall> s = sprites();
  ASSERT_EQ(s.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(s[i].slot, expected[i].slot) << i;
    EXPECT_EQ(s[i].x, expected[i].x) << i;
    EXPECT_EQ(s[i].y, expected[i].y) << i;
    EXPECT_EQ(s[i].blend, Number(0.3)) << i;
  }
}

TEST_F(BallDrawing, GhostsLieBehindTheMotionInEveryDirection) {
  struct Case {
    Number direction;
    int dx, dy;  // the sign of a ghost's offset from the ball
  };
  // Motion is x -= sin(d) * speed, y += cos(d) * speed. So direction 0 runs down with its ghosts
  // above, and 90 runs left with its ghosts to the right.
  for (const Case c : {Case{0, 0, -1}, Case{90, 1, 0}, Case{180, 0, 1}, Case{270, -1, 0}}) {
    balls = {};
    drawn.clear();
    add(0, 160, 120, c.direction, 15, 0);
    draw_ball_trails();
    // The first sprite is the ghost for k = 10, the farthest back.
    const DrawCall farthest = sprites().front();
    EXPECT_EQ(farthest.x, 152 + c.dx * ghost_offsets[0]) << c.direction;
    EXPECT_EQ(farthest.y, 112 + c.dy * ghost_offsets[0]) << c.direction;
  }
}

TEST_F(BallDrawing, TheTrailsLeaveBlendPointThreeInForce) {
  add(0, 100, 100, 0, 0, 0);
  draw_ball_trails();
  // A sprite drawn after the trails still carries blend 0.3, so a later draw that needs another
  // blend has to set it.
  draw_sprite(30, 0, 0);
  EXPECT_EQ(sprites().back().blend, Number(0.3));
}

// The picture shows each ball, and its ghosts, where it stood before this frame's move.
TEST_F(BallDrawing, AFrameOfPlayDrawsEveryBallBeforeAnyGhostAndBeforeTheMove) {
  game_state = GameState::Playing;
  time_left = level_frames;
  add(0, 100, 100, 0, 0, 0);
  add(1, 200, 50, 90, 3, 1);
  add(2, 60, 180, 0, 0, 2);
  run_playing_block();

  std::vector<std::size_t> ball_draws, ghost_draws;
  const std::vector<DrawCall> s = sprites();
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Slots 0 to 2 are the balls' own pictures; among them, ghosts are told from balls by their
    // blend of 0.3.
    if (s[i].slot > 2) continue;  // auras and sparks
    (s[i].blend == Number(0.3) ? ghost_draws : ball_draws).push_back(i);
  }
  ASSERT_EQ(ball_draws.size(), 3u);
  // Five ghosts for each of the three balls; aura ghosts sit above slot 2 and are skipped.
  ASSERT_EQ(ghost_draws.size(), 15u);
  EXPECT_LT(ball_draws.back(), ghost_draws.front());

  // Ball 1 ran 3 pixels to the left in this frame, after it was drawn.
  EXPECT_EQ(element(balls, 1).x, 197);
  // Ball 1 was drawn at 200 - 8 = 192, its place before the move to 197.
  EXPECT_EQ(s[ball_draws[1]].x, 192);
  EXPECT_EQ(s[ball_draws[1]].y, 42);
  // Entries 0 to 4 are ball 0's ghosts, so entry 5 is ball 1's farthest ghost. It lies to the
  // right, opposite its leftward run, by 10 * 3 / trail_divisor: 6 with divisor 5 on the handheld,
  // 10 with divisor 3 on the desktop.
  const DrawCall& farthest_ghost = s[ghost_draws[5]];
  EXPECT_EQ(farthest_ghost.x, handheld_build ? 192 + 6 : 192 + 10)
      << "10 / trail_divisor frames of its motion back";
  EXPECT_EQ(farthest_ghost.y, 42);
}

}  // namespace
