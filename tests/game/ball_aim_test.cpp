/*
 * Tests grabbing and shooting the player's ball. Each frame sets the pointer globals, then calls
 * grab_player_ball and shoot_player_ball in that order. A grab needs a new press inside the square
 * around the ball: it sets aiming, records the ball's centre as the aim point, plays sound 104 and
 * throws sparks. The release that follows plays sound 103 and sets speed and direction from the
 * drag, without moving the ball. pointer_latch is set by any press and cleared by a release, so a
 * press held from elsewhere never grabs.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "game/ball_field.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"

namespace {

using field_test::times_played;

// The player's ball alone, green, at rest at (100, 100).
class BallAim : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Plays are counted with times_played: 104 on a grab, 103 on a shot.
    field_test::load_silent_sounds({100, 103, 104});
    field_test::allow_sparks();
    ball_size = 16;
    // Index 0 is the player's ball, here at rest with colour 1; the spark checks expect that
    // colour.
    append_ball(balls, Ball{0, 100, 100, 0, 0, Number(0.6), 0, 0, 1});
  }

  // One frame's grab and shot with the pointer as the previous frame read it.
  static void frame(bool button, Number x, Number y) {
    pointer_b1 = button ? 1 : 0;
    pointer_x = x;
    pointer_y = y;
    grab_player_ball();
    shoot_player_ball();
  }

  static Ball& player() { return element(balls, 0); }
};

struct Press {
  Number dx;
  Number dy;
  bool grabs;
};

class GrabSquare : public BallAim, public ::testing::WithParamInterface<Press> {};

// The square reaches ball_size from the centre, its edges excluded.
INSTANTIATE_TEST_SUITE_P(
    Presses, GrabSquare,
    ::testing::Values(Press{0, 0, true}, Press{Number(15.9), Number(15.9), true},
                      Press{Number(-15.9), Number(-15.9), true}, Press{16, 0, false},
                      Press{-16, 0, false}, Press{0, 16, false}, Press{0, -16, false},
                      Press{Number(15.9), 16, false}, Press{30, 30, false}));

TEST_P(GrabSquare, ANewPressInsideGrabsWithSoundAndAPuff) {
  const Press& p = GetParam();
  pointer_b1 = 1;
  pointer_x = 100 + p.dx;
  pointer_y = 100 + p.dy;
  grab_player_ball();

  EXPECT_EQ(pointer_latch, 1) << "latched wherever the press is";
  EXPECT_EQ(aiming, p.grabs ? 1 : 0);
  EXPECT_EQ(times_played(104), p.grabs ? 1 : 0);
  // A grab throws hit_spark_count sparks, and a press outside the square throws none.
  ASSERT_EQ(hit_sparks.size1, p.grabs ? hit_spark_count : 0);
  if (p.grabs) {
    // The aim point is the ball's centre, not the press point.
    EXPECT_EQ(player().aim_x, 100);
    EXPECT_EQ(player().aim_y, 100);
    const Spark& s = element(hit_sparks, 0);
    // The spark starts at 100 - ball_size / 2 = 92, the ball's corner.
    EXPECT_EQ(s.x, 92);
    EXPECT_EQ(s.y, 92);
    EXPECT_EQ(s.colour, 1);
  }
}

TEST_F(BallAim, APressThatSlidesOntoTheBallDoesNotGrab) {
  frame(true, 140, 100);
  frame(true, 120, 100);
  // The press began at 140, outside the square, so the latch stays set while it slides onto the
  // ball, and no frame grabs.
  frame(true, 100, 100);
  EXPECT_EQ(aiming, 0);
  EXPECT_EQ(times_played(104), 0);

  frame(false, 100, 100);
  EXPECT_EQ(pointer_latch, 0);
  frame(true, 100, 100);
  EXPECT_EQ(aiming, 1) << "a new press grabs";
}

TEST_F(BallAim, OneGrabGivesExactlyOneShotOnTheFirstRelease) {
  chain = 4;
  frame(true, 100, 100);
  frame(true, 120, 100);
  EXPECT_EQ(times_played(103), 0) << "no shot while held";
  // The shot comes only on the release frame, from the drag that ends at (140, 100).
  frame(false, 140, 100);
  EXPECT_EQ(times_played(103), 1);
  EXPECT_EQ(aiming, 0);
  EXPECT_GT(player().speed, 0);

  player().speed = 0;
  chain = 4;
  // This release clears the latch. The later press at (200, 200) is outside the square, so its
  // release shoots nothing and leaves chain at 4, where a shot would have set it to 1.
  frame(false, 140, 100);
  frame(true, 200, 200);  // a press outside the grab square
  frame(false, 100, 60);
  EXPECT_EQ(times_played(103), 1);
  EXPECT_EQ(player().speed, 0);
  EXPECT_EQ(chain, 4);
}

// A drag from the ball's centre, and the speeds it gives on the handheld and the desktop.
struct Drag {
  Number dx;
  Number dy;
  Number speed_handheld;
  Number speed_desktop;
};

class Shot : public BallAim, public ::testing::WithParamInterface<Drag> {};

INSTANTIATE_TEST_SUITE_P(
    Drags, Shot,
    ::testing::Values(Drag{200, 0, 18, 10}, Drag{40, 40, 10, 6}, Drag{-30, 10, 5, 3},
                      Drag{0, -144, 18, 10}, Drag{-100, 0, Number(12.5), Number(7.5)},
                      Drag{0, 0, 0, 0}));

TEST_P(Shot, RunsInTheDragsDirectionAsFastAsTheDragIsLongUpToTheCap) {
  const Drag& d = GetParam();
  // These start away from their after-shot values, so the checks show that a shot sets chain to 1
  // and shot_pending to 1 and leaves bounces alone.
  chain = 3;
  shot_pending = 0;
  bounces = 2;
  frame(true, 100, 100);
  frame(true, 100 + d.dx, 100 + d.dy);
  frame(false, 100 + d.dx, 100 + d.dy);

  const Ball& b = player();
  EXPECT_NEAR(b.speed, handheld_build ? d.speed_handheld : d.speed_desktop, 1e-5);
  EXPECT_EQ(chain, 1);
  EXPECT_EQ(shot_pending, 1);
  EXPECT_EQ(times_played(103), 1);
  EXPECT_EQ(b.x, 100) << "the shot does not move the ball";
  EXPECT_EQ(b.y, 100);
  EXPECT_EQ(bounces, 2);
  const Number length = std::hypot(d.dx, d.dy);
  // A drag of length zero gives speed 0 and leaves no direction to check.
  if (length > 0) {
    // One frame of motion is x -= sin(direction) * speed, y += cos(direction) * speed.
    EXPECT_NEAR(-compute_sin_deg(b.direction), d.dx / length, 1e-5);
    EXPECT_NEAR(compute_cos_deg(b.direction), d.dy / length, 1e-5);
  }
}

TEST_F(BallAim, AMovingBallGrabbedRunsOnAndIsShotFromItsAimPoint) {
  // Direction 270 runs right, because x -= sin(270) * speed increases x.
  player().direction = 270;  // right
  player().speed = 4;
  // (105, 100) is 5 from the centre, inside the square, so this press grabs.
  frame(true, 105, 100);
  EXPECT_EQ(aiming, 1);
  EXPECT_EQ(player().speed, 4) << "the grab does not slow the ball";
  EXPECT_EQ(player().direction, 270);

  // Moving the ball off the aim point shows that the shot is measured from the aim point, not from
  // where the ball now is.
  player().x = 130;  // where it has run meanwhile
  frame(true, 100, 80);
  frame(false, 100, 60);
  EXPECT_EQ(player().direction, 180) << "up: from the aim point (100, 100) to (100, 60)";
  EXPECT_NEAR(player().speed, 40 * shot_speed_factor, 1e-5);
  EXPECT_EQ(player().x, 130);
}

}  // namespace
