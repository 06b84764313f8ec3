#include <gtest/gtest.h>
#include <cmath>
#include "game/ball_field.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/stderr_capture.h"

namespace {

using field_test::times_played;

class BallMotion : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    field_test::load_silent_sounds({100});
    field_test::allow_sparks();
    load_ball_pictures();
    ball_size = 16;
  }

  static void add(Number id, Number x, Number y, Number direction, Number speed, Number colour = 1) {
    append_ball(balls, Ball{id, x, y, 0, 0, Number(0.6), direction, speed, colour});
  }

  static Ball& ball(int i) { return element(balls, i); }
};

// The speed after a push: divided by 1.2 in double precision, rounded to Number.
Number pushed(Number speed) { return static_cast<Number>(static_cast<double>(speed) / 1.2); }

struct Rest {
  Number speed_handheld;
  Number speed_desktop;
  int frames_handheld;
  int frames_desktop;
};

class FramesToRest : public BallMotion, public ::testing::WithParamInterface<Rest> {};

// Friction, subtracted in double precision, leaves a small remainder after the whole
// steps, so a ball moves one frame more; the shot caps move 180 and 200 frames. The
// float nearest 0.1 lies above the double 0.1, so it takes two frames to rest.
INSTANTIATE_TEST_SUITE_P(Speeds, FramesToRest,
                         ::testing::Values(Rest{5, 5, 51, 101}, Rest{18, 10, 180, 200},
                                           Rest{Number(0.05), Number(0.05), 1, 1},
                                           Rest{Number(0.1), Number(0.1), 2, 2}));

TEST_P(FramesToRest, ABallMovesForItsBuildsNumberOfFramesThenRestsAtZero) {
  const Rest& r = GetParam();
  add(0, 160, 120, 37, handheld_build ? r.speed_handheld : r.speed_desktop);
  int frames = 0;
  while (ball(0).speed > 0 && frames < 1000) {
    move_balls();
    ++frames;
  }
  EXPECT_EQ(frames, handheld_build ? r.frames_handheld : r.frames_desktop);
  EXPECT_EQ(ball(0).speed, 0);
  const Number x = ball(0).x;
  move_balls();
  EXPECT_EQ(ball(0).x, x) << "a ball at rest stays";
}

struct Wall {
  const char* name;
  Number x, y, direction, speed;
  Number direction_after;
  int touches;
  Number x_after, y_after;
};

class Walls : public BallMotion, public ::testing::WithParamInterface<Wall> {};

INSTANTIATE_TEST_SUITE_P(
    Touches, Walls,
    ::testing::Values(
        // A centre that lands exactly on a limit line has not touched the wall.
        Wall{"onLeftLine", 9, 100, 90, 1, 90, 0, 8, 100},
        Wall{"onRightLine", 311, 100, 270, 1, 270, 0, 312, 100},
        Wall{"onTopLine", 100, 9, 180, 1, 180, 0, 100, 8},
        Wall{"onBottomLine", 100, 231, 0, 1, 0, 0, 100, 232},
        Wall{"acrossLeft", 9, 100, 90, 3, -90, 1, 8, 100},
        Wall{"acrossRight", 310, 100, 270, 5, -270, 1, 312, 100},
        Wall{"acrossTop", 100, 10, 180, 4, 0, 1, 100, 8},
        Wall{"acrossBottom", 100, 230, 0, 4, 180, 1, 100, 232},
        Wall{"corner", 9, 231, 30, 4, 210, 2, 8, 232}),
    case_name);

TEST_P(Walls, AWallCrossedByAnyAmountReflectsSoundsPuffsAndClampsAfterThePuff) {
  const Wall& w = GetParam();
  for (bool player : {true, false}) {
    SCOPED_TRACE(player ? "player's ball" : "other ball");
    balls = {};
    hit_sparks = {};
#ifdef ORBELQUIST_HANDHELD
    spark_count = 0;
#endif
    headless::state().sounds_played.clear();
    if (!player) add(0, 160, 120, 0, 0);
    add(player ? 0 : 1, w.x, w.y, w.direction, w.speed, 2);
    Ball& b = ball(player ? 0 : 1);
    const Number moved_x = w.x - compute_sin_deg(w.direction) * w.speed;
    const Number moved_y = w.y + compute_cos_deg(w.direction) * w.speed;
    bounces = 5;

    move_balls();

    EXPECT_EQ(b.direction, w.direction_after);
    EXPECT_EQ(b.x, w.x_after);
    EXPECT_EQ(b.y, w.y_after);
    EXPECT_EQ(times_played(100), w.touches);
    EXPECT_EQ(bounces, player ? 5 + w.touches : 0) << "only the player's ball counts";
    ASSERT_EQ(hit_sparks.size1, w.touches * hit_spark_count);
    for (int i = 0; i < hit_sparks.size1; ++i) {
      const Spark& s = element(hit_sparks, i);
      EXPECT_EQ(s.x, moved_x - 8) << "from where the ball stood before the clamp";
      EXPECT_EQ(s.y, moved_y - 8);
      EXPECT_EQ(s.colour, 2);
    }
  }
}

TEST_F(BallMotion, BallsAtRestAreCountedButNeverMovedOrClamped) {
  add(0, 160, 120, 90, 2);
  add(1, 2, 300, 0, 0);  // outside the field, at rest
  add(2, 50, 50, 0, 0);
  ball_count = 7;
  move_balls();
  EXPECT_EQ(ball_count, 3);
  EXPECT_EQ(ball(1).x, 2);
  EXPECT_EQ(ball(1).y, 300);
  EXPECT_EQ(ball(2).x, 50);
  EXPECT_EQ(ball(2).y, 50);
  EXPECT_EQ(times_played(100), 0);
}

TEST_F(BallMotion, BouncesClearOnlyWhenThePlayersBallEndsAtRest) {
  struct Case {
    Number player_speed;
    Number other_speed;
    Number bounces_after;
  };
  for (const Case c : {Case{0, 3, 0}, Case{Number(0.05), 0, 0}, Case{3, 0, 4}}) {
    balls = {};
    add(0, 160, 120, 90, c.player_speed);
    add(1, 100, 60, 90, c.other_speed);
    bounces = 4;
    move_balls();
    EXPECT_EQ(bounces, c.bounces_after) << c.player_speed << " " << c.other_speed;
  }
}

// A ball at rest at an offset from a moving ball at (100, 100). The ball at rest comes
// first, so that it cannot push back in the same pass.
struct Push {
  Number dx;
  Number dy;
};

class PushAway : public BallMotion, public ::testing::WithParamInterface<Push> {};

INSTANTIATE_TEST_SUITE_P(Offsets, PushAway,
                         ::testing::Values(Push{10, 0}, Push{0, 10}, Push{-10, 0}, Push{0, -10},
                                           Push{7, -7}, Push{-3, 12}));

TEST_P(PushAway, AMovingBallPushesAnOverlappingBallStraightAwayFromItsCentre) {
  const Push& p = GetParam();
  add(0, 100 + p.dx, 100 + p.dy, 0, 0, 0);
  add(1, 100, 100, 45, 6, 2);
  collide_balls();

  const Ball& q = ball(0);
  EXPECT_EQ(q.speed, pushed(6));
  const Number length = std::hypot(p.dx, p.dy);
  EXPECT_NEAR(-compute_sin_deg(q.direction), p.dx / length, 1e-5);
  EXPECT_NEAR(compute_cos_deg(q.direction), p.dy / length, 1e-5);
  EXPECT_EQ(q.x, 100 + p.dx) << "a push does not move";
  EXPECT_EQ(ball(1).speed, 6) << "the pusher keeps its speed and direction";
  EXPECT_EQ(ball(1).direction, 45);
  EXPECT_EQ(times_played(100), 1);
  ASSERT_EQ(hit_sparks.size1, hit_spark_count);
  EXPECT_EQ(element(hit_sparks, 0).x, 92) << "the sparks come from the pusher";
  EXPECT_EQ(element(hit_sparks, 0).y, 92);
  EXPECT_EQ(element(hit_sparks, 0).colour, 2);
}

TEST_F(BallMotion, ABallPushedFromItsOwnCentreRunsUp) {
  add(0, 100, 100, 0, 0);
  add(1, 100, 100, 45, 6);
  collide_balls();
  EXPECT_EQ(ball(0).direction, 180);
}

// Two overlapping balls 10 apart: the speeds before and after one pass.
struct PushPair {
  Number speed0, speed1;
  Number after0, after1;
  int sounds;
};

class PushPairs : public BallMotion, public ::testing::WithParamInterface<PushPair> {};

INSTANTIATE_TEST_SUITE_P(
    Speeds, PushPairs,
    ::testing::Values(
        // the lower index pushes first; the pushed ball pushes back with its new speed
        PushPair{6, 6, pushed(pushed(6)), pushed(6), 2},
        PushPair{6, 0, pushed(pushed(6)), pushed(6), 2},
        // a push from a higher index is answered only in the next frame
        PushPair{0, 6, pushed(6), 6, 1},
        // a ball at rest pushes nothing
        PushPair{0, 0, 0, 0, 0}));

TEST_P(PushPairs, EachMovingBallPushesInIndexOrder) {
  const PushPair& p = GetParam();
  add(0, 100, 100, 90, p.speed0);
  add(1, 110, 100, 90, p.speed1);
  collide_balls();
  EXPECT_EQ(ball(0).speed, p.after0);
  EXPECT_EQ(ball(1).speed, p.after1);
  EXPECT_EQ(times_played(100), p.sounds);
}

// Divided in double precision: a float divided by the float nearest 1.2 would give
// 7.4999995 on the handheld.
TEST_F(BallMotion, ASpeedOfNineIsPushedToSevenAndAHalfAndBackToSixAndAQuarter) {
  add(0, 100, 100, 90, 9);
  add(1, 110, 100, 90, 9);
  collide_balls();
  EXPECT_EQ(ball(1).speed, Number(7.5));
  EXPECT_EQ(ball(0).speed, Number(6.25));
}

// Overlap of the green ball's opaque pixels at the truncated centres.
struct Overlap {
  Number px, qx, qy;
  bool pushes;
};

class Overlaps : public BallMotion, public ::testing::WithParamInterface<Overlap> {};

INSTANTIATE_TEST_SUITE_P(
    Positions, Overlaps,
    ::testing::Values(Overlap{100, 115, 100, true}, Overlap{100, 116, 100, false},
                      Overlap{100, Number(115.9), 100, true},
                      Overlap{Number(100.9), Number(116.4), 100, false},  // 15.5 apart, 16 drawn
                      Overlap{100, 100, 115, true},
                      Overlap{100, 112, 112, false}));  // the pictures' keyed corners meet

TEST_P(Overlaps, PicturesMustShareAnOpaquePixel) {
  const Overlap& o = GetParam();
  add(0, o.px, 100, 90, 2);
  add(1, o.qx, o.qy, 0, 0);
  collide_balls();
  EXPECT_EQ(ball(1).speed > 0, o.pushes);
}

TEST_F(BallMotion, EveryBallIsTestedWithTheGreenBallsPictureWhateverItsColour) {
  {
    StderrCapture said;
    load_sprite("none.bmp", 0);  // the red ball's picture missing
    EXPECT_NE(said.text().find("none.bmp"), std::string::npos) << said.text();
  }
  add(0, 100, 100, 90, 2, 0);
  add(1, 110, 100, 0, 0, 0);
  collide_balls();
  EXPECT_GT(ball(1).speed, 0);
}

}  // namespace
