#include <gtest/gtest.h>
#include <algorithm>
#include "game/globals.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "tests/sdl/game/game_window.h"
#include "tests/support/case_name.h"

// A drag that leaves the picture still shoots when let go on the border or beyond the
// window: toward where the pointer was let go, as fast as the drag was long, up to the
// cap.

namespace {

struct BorderShot {
  const char* name;
  int ball_x, ball_y;        // the player's ball, grabbed at its centre
  int release_x, release_y;  // picture pixels on the border
  double direction;          // of the shot, in degrees: along the drag
  int drag;                  // the drag's width plus its height
};

class BorderShots : public GameWindowTest, public ::testing::WithParamInterface<BorderShot> {};

TEST_P(BorderShots, ADragLetGoOnTheBorderShootsTowardWhereItWasLetGo) {
  const BorderShot& c = GetParam();
  game_state = GameState::Playing;
  time_left = level_frames;
  while (balls.size1 > 0) delete_ball(balls, 0);
  add_ball(Number(c.ball_x), Number(c.ball_y), 0);
  add_ball(280, 40, 0);  // far off, so that the level goes on
  for (int i = 0; i < balls.size1; ++i) element(balls, i).speed = 0;

  struct LetGo {
    ~LetGo() { output_of("xdotool mouseup 1"); }  // whatever the test finds
  } let_go;
  press(c.ball_x, c.ball_y);
  ASSERT_TRUE(within_frames([] { return aiming == 1; })) << "the ball was not grabbed";
  release(c.release_x, c.release_y);
  ASSERT_TRUE(within_frames([] { return aiming == 0; })) << "the ball was not shot";

  EXPECT_EQ(pointer_x, c.release_x);
  EXPECT_EQ(pointer_y, c.release_y);
  const Ball& ball = element(balls, 0);
  EXPECT_NEAR(ball.direction, c.direction, 1e-3);
  // The frame of the shot has moved the ball once, which took one step of friction off.
  const double speed = std::min(c.drag * double(shot_speed_factor), double(shot_speed_cap));
  EXPECT_NEAR(ball.speed, speed - friction, 1e-4);
}

// Let go in the border's bottom-left corner, 14 picture pixels left of the picture and
// 14 below it, or beyond the window's right side, where a held button still reports the
// pointer.
INSTANTIATE_TEST_SUITE_P(
    Drags, BorderShots,
    ::testing::Values(BorderShot{"BelowTheCap", 30, 200, -14, 253, 39.699073, 44 + 53},
                      BorderShot{"OverTheCap", 150, 100, -14, 253, 46.987384, 164 + 153},
                      BorderShot{"BeyondTheWindow", 200, 120, 400, 250, 303.023868, 200 + 130}),
    case_name);

}  // namespace
