/*
 * Tests check_player_hits, which, once the shot has touched a wall, compares the player's ball at
 * index 0 of balls with each other ball its picture overlaps. Each test places balls with
 * put_ball, sets bounces, chain and score, runs one pass and reads the shared state: balls, score,
 * chain, shot_pending, the floating numbers, burst_sparks and the sound ids played. A touching
 * ball of the player's colour bursts and scores 25 times bounces times chain; one of another
 * colour gives its colour instead.
 */
#include <cmath>
#include <string>
#include <vector>
#include "game/hits.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "tests/game/game_fixture.h"
#include "tests/game/sound_files.h"
#include "tests/support/case_name.h"

namespace {

constexpr Number red = 0;
constexpr Number green = 1;
constexpr Number blue = 2;

class HitsTest : public GameTest {
 protected:
  // Sounds are loaded so sounds_played can report effect ids. shot_pending starts at 1, as if a
  // shot were in flight, so a test can see a hit clear it.
  void SetUp() override {
    GameTest::SetUp();
    test_wav::load_game_sounds();
#ifdef ORBELQUIST_HANDHELD
    spark_limit = 9999;
#endif
    shot_pending = 1;
  }

  // Fully opaque rectangles as ball pictures, so that touching is plain box overlap.
  static void load_box_picture(int slot, int width, int height) {
    const std::string name = "box" + std::to_string(slot) + ".bmp";
    test_bmp::write_file(name, test_bmp::encode(width, height, [](int, int) { return 0x808080u; }));
    load_sprite(name.c_str(), slot);
  }

  static std::vector<Number> values_of(DynArray<FloatingNumber>& numbers) {
    std::vector<Number> values;
    for (int i = 0; i < numbers.size1; ++i) values.push_back(element(numbers, i).value);
    return values;
  }
};

// One scoring row: bounces and chain before the burst and the points it adds, e.g. 3 bounces at
// chain 4 give 25 * 3 * 4 = 300.
struct PointsCase {
  Number bounces;
  Number chain;
  Number points;
};

class BurstPointsTest : public HitsTest, public ::testing::WithParamInterface<PointsCase> {};

// The red ball 8 right and 4 below touches the player. The burst adds the points, raises chain by
// one, leaves bounces alone, removes the other ball and plays sound 102.
TEST_P(BurstPointsTest, BurstScoresBouncesTimesChainAndFliesBothNumbers) {
  const PointsCase c = GetParam();
  load_ball_pictures();
  put_ball(100, 60, red);
  put_ball(108, 64, red);
  bounces = c.bounces;
  chain = c.chain;
  score = 1000;

  check_player_hits();

  EXPECT_EQ(score, 1000 + c.points);
  EXPECT_EQ(chain, c.chain + 1);
  EXPECT_EQ(shot_pending, 0);
  EXPECT_EQ(bounces, c.bounces);
  ASSERT_EQ(balls.size1, 1);
  EXPECT_EQ(element(balls, 0).id, 0);
  EXPECT_EQ(test_wav::sounds_played(), std::vector<int>{102});

  // The points number starts at the player's position (100, 60), not the burst ball's. The score
  // number shows the new total at the player's x and y 210.
  ASSERT_EQ(points_numbers.size1, 1);
  const FloatingNumber& points = element(points_numbers, 0);
  EXPECT_EQ(points.value, c.points);
  EXPECT_EQ(points.x, 100);
  EXPECT_EQ(points.y, 60);
  EXPECT_EQ(points.speed, Number(1.5));
  EXPECT_EQ(points.alpha, 0);
  EXPECT_EQ(points.fade_step, Number(0.05));

  ASSERT_EQ(score_numbers.size1, 1);
  const FloatingNumber& new_score = element(score_numbers, 0);
  EXPECT_EQ(new_score.value, 1000 + c.points);
  EXPECT_EQ(new_score.x, 100);
  EXPECT_EQ(new_score.y, 210);
  EXPECT_EQ(new_score.direction, 0);
  EXPECT_EQ(new_score.speed, 2);
}

INSTANTIATE_TEST_SUITE_P(Table, BurstPointsTest,
                         ::testing::Values(PointsCase{1, 1, 25}, PointsCase{2, 1, 50},
                                           PointsCase{1, 2, 50}, PointsCase{3, 4, 300}));

// No shot has set the chain yet: the player's ball of the first level moves from its
// start, and a ball it bursts after a wall touch scores with the chain the game starts with.
TEST_F(HitsTest, BeforeAnyShotABurstScoresWithTheStartingChain) {
  load_ball_pictures();
  put_ball(100, 60, red);
  put_ball(108, 64, red);
  bounces = 1;

  check_player_hits();

  // 25 points from one bounce means the starting chain is 1, which the burst raises to 2.
  EXPECT_EQ(score, 25);
  EXPECT_EQ(chain, 2);
}

// Sparks take the burst ball's unrounded position (108.5, 100.25) and its colour, unlike the
// floating numbers, which use the player's ball.
TEST_F(HitsTest, BurstSparksStartAtTheBurstBallInItsColour) {
  load_ball_pictures();
  put_ball(100, 100, blue);
  put_ball(Number(108.5), Number(100.25), blue);
  bounces = 1;

  check_player_hits();

  ASSERT_EQ(burst_sparks.size1, burst_spark_count);
  for (int i = 0; i < burst_sparks.size1; ++i) {
    const Spark& s = element(burst_sparks, i);
    EXPECT_EQ(s.x, Number(108.5));
    EXPECT_EQ(s.y, Number(100.25));
    EXPECT_EQ(s.colour, blue);
  }
}

// After ball 1 bursts, the pass still checks whatever now sits at its index, so one call makes two
// bursts: 25 at chain 1, then 50 at chain 2. The score numbers record the running totals, and the
// far ball, id 3, survives.
TEST_F(HitsTest, TwoTouchingBallsOfThePlayersColourBurstInOnePass) {
  load_ball_pictures();
  put_ball(100, 100, green);
  put_ball(108, 100, green);
  put_ball(92, 100, green);   // moves into place 1 when the ball before it bursts
  put_ball(250, 200, green);  // touches nothing
  bounces = 1;

  check_player_hits();

  EXPECT_EQ(values_of(points_numbers), (std::vector<Number>{25, 50}));
  EXPECT_EQ(values_of(score_numbers), (std::vector<Number>{25, 75}));
  EXPECT_EQ(score, 75);
  EXPECT_EQ(chain, 3);
  ASSERT_EQ(balls.size1, 2);
  EXPECT_EQ(element(balls, 0).id, 0);
  EXPECT_EQ(element(balls, 1).id, 3);
  EXPECT_EQ(test_wav::sounds_played(), (std::vector<int>{102, 102}));
}

// The player meets green ball 1 first and takes its colour (sound 101), which clears shot_pending.
// The green ball at 92 is checked after that and bursts for 25 (sound 102).
TEST_F(HitsTest, TakenColourBurstsLaterBallsAtOnceAndEarlierOnesNextPass) {
  load_ball_pictures();
  put_ball(100, 100, red);
  put_ball(108, 100, green);  // gives its colour
  put_ball(92, 100, green);   // later in the array: bursts in the same pass
  bounces = 1;

  check_player_hits();

  EXPECT_EQ(element(balls, 0).colour, green);
  ASSERT_EQ(balls.size1, 2);
  EXPECT_EQ(element(balls, 1).id, 1);
  EXPECT_EQ(score, 25);
  EXPECT_EQ(shot_pending, 0);
  EXPECT_EQ(test_wav::sounds_played(), (std::vector<int>{101, 102}));

  // On the next pass ball id 1 now matches and bursts. It scores 50 because the earlier burst left
  // the chain at 2.
  check_player_hits();

  EXPECT_EQ(balls.size1, 1);
  EXPECT_EQ(score, 25 + 50);
}

// A take recolours only ball 0: the blue ball stays blue and in place, and score and chain stay
// the same. shot_pending still clears, so the shot counts as having done something.
TEST_F(HitsTest, TakeOverChangesOnlyThePlayersColour) {
  load_ball_pictures();
  put_ball(100, 100, red);
  put_ball(108, 100, blue);
  bounces = 2;
  chain = 3;
  score = 40;

  check_player_hits();

  EXPECT_EQ(element(balls, 0).colour, blue);
  EXPECT_EQ(element(balls, 1).colour, blue);
  EXPECT_EQ(balls.size1, 2);
  EXPECT_EQ(score, 40);
  EXPECT_EQ(chain, 3);
  EXPECT_EQ(shot_pending, 0);
  EXPECT_EQ(points_numbers.size1, 0);
  EXPECT_EQ(test_wav::sounds_played(), std::vector<int>{101});
}

TEST_F(HitsTest, NothingHappensBeforeTheFirstWallTouch) {
  load_ball_pictures();
  put_ball(100, 100, red);
  put_ball(108, 100, green);
  put_ball(92, 100, red);
  bounces = 0;
  chain = 2;

  check_player_hits();

  EXPECT_EQ(balls.size1, 3);
  EXPECT_EQ(element(balls, 0).colour, red);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(chain, 2);
  EXPECT_EQ(shot_pending, 1);
  EXPECT_EQ(points_numbers.size1, 0);
  EXPECT_TRUE(test_wav::sounds_played().empty());
}

TEST_F(HitsTest, BallsThatDoNotTouchAreLeftAlone) {
  load_ball_pictures();
  put_ball(100, 100, red);
  put_ball(117, 100, red);
  put_ball(100, 117, blue);
  bounces = 1;

  check_player_hits();

  EXPECT_EQ(balls.size1, 3);
  EXPECT_EQ(element(balls, 0).colour, red);
  EXPECT_EQ(shot_pending, 1);
  EXPECT_TRUE(test_wav::sounds_played().empty());
}

struct PictureCase {
  const char* name;
  Number player_colour;
  Number player_x;
  Number other_colour;
  Number other_x;
  Number colour_after;
  int balls_after;
};

class OwnPictureTest : public HitsTest, public ::testing::WithParamInterface<PictureCase> {};

// The red picture is a wide bar; the others are small squares. Only each ball's own
// picture makes these pairs touch.
TEST_P(OwnPictureTest, EachBallTouchesWithItsOwnPicture) {
  const PictureCase c = GetParam();
  // Slot 0 is a 40 by 16 bar and slots 1 and 2 are 16 by 16 squares. Whether a pair 30 apart
  // touches therefore depends on the colours, and so the pictures, of both balls.
  load_box_picture(0, 40, 16);
  load_box_picture(1, 16, 16);
  load_box_picture(2, 16, 16);
  put_ball(c.player_x, 100, c.player_colour);
  put_ball(c.other_x, 100, c.other_colour);
  bounces = 1;

  check_player_hits();

  EXPECT_EQ(element(balls, 0).colour, c.colour_after);
  EXPECT_EQ(balls.size1, c.balls_after);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, OwnPictureTest,
    ::testing::Values(PictureCase{"RedBarsBurst", red, 100, red, 130, red, 1},
                      PictureCase{"PlayersBarReachesGreen", red, 100, green, 130, green, 2},
                      PictureCase{"OthersBarReachesPlayer", green, 130, red, 100, red, 2},
                      PictureCase{"SquaresApart", green, 130, blue, 100, green, 2}),
    case_name);

struct TruncationCase {
  const char* name;
  Number other_x;
  bool touches;
};

class TruncatedCentreTest : public HitsTest,
                public ::testing::WithParamInterface<TruncationCase> {};

// The player's 100.9 is truncated to 100, so a 16-wide square at 116 just misses, while one at
// 115.9, truncated to 115, touches.
TEST_P(TruncatedCentreTest, PicturesArePlacedAtTruncatedCentres) {
  for (int slot = 0; slot < 3; ++slot) load_box_picture(slot, 16, 16);
  put_ball(Number(100.9), 100, red);  // placed at 100, not 101
  put_ball(GetParam().other_x, 100, red);
  bounces = 1;

  check_player_hits();

  EXPECT_EQ(balls.size1, GetParam().touches ? 1 : 2);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TruncatedCentreTest,
    ::testing::Values(TruncationCase{"JustApart", 116, false},
                      TruncationCase{"JustTouching", Number(115.9), true}),
    case_name);

struct ScoreNumberCase {
  const char* name;
  Number player_x;
  Number number_x;
};

class ScoreNumberTest : public HitsTest, public ::testing::WithParamInterface<ScoreNumberCase> {};

// The score number keeps the player's x up to 280. Beyond that it moves 40 left with its fraction
// kept, so 280.5 gives 240.5; y is 210 in every row.
TEST_P(ScoreNumberTest, ScoreNumberStaysOnTheScreen) {
  load_ball_pictures();
  put_ball(GetParam().player_x, 150, red);
  put_ball(GetParam().player_x + 8, 150, red);
  bounces = 1;

  check_player_hits();

  ASSERT_EQ(score_numbers.size1, 1);
  EXPECT_EQ(element(score_numbers, 0).x, GetParam().number_x);
  EXPECT_EQ(element(score_numbers, 0).y, 210);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, ScoreNumberTest,
    ::testing::Values(ScoreNumberCase{"Left", 20, 20}, ScoreNumberCase{"AtTheLimit", 280, 280},
                      ScoreNumberCase{"PastTheLimit", Number(280.5), Number(240.5)}),
    case_name);

struct Point {
  Number x;
  Number y;
};

class PointsDirectionTest : public HitsTest, public ::testing::WithParamInterface<Point> {};

TEST_P(PointsDirectionTest, PointsFlyTowardTheScreenCentre) {
  const Point p = GetParam();
  load_ball_pictures();
  put_ball(p.x, p.y, green);
  put_ball(p.x, p.y + 8, green);
  bounces = 1;

  check_player_hits();

  ASSERT_EQ(points_numbers.size1, 1);
  const Number d = element(points_numbers, 0).direction;
  // A number moves by (sin d, -cos d); that must point from the ball to (160, 120).
  const double step_x = compute_sin_deg(d);
  const double step_y = -compute_cos_deg(d);
  const double to_x = 160 - p.x;
  const double to_y = 120 - p.y;
  // A cross product near zero, with a tolerance scaled by the distance, shows the step lies along
  // the line to the centre. A positive dot product shows it points toward the centre and not away.
  EXPECT_NEAR(step_x * to_y - step_y * to_x, 0, 1e-3 * (std::abs(to_x) + std::abs(to_y)));
  EXPECT_GT(step_x * to_x + step_y * to_y, 0);
}

INSTANTIATE_TEST_SUITE_P(Positions, PointsDirectionTest,
                         ::testing::Values(Point{100, 60}, Point{250, 200}, Point{160, 30},
                                           Point{40, 120}, Point{300, 10}));

// With no balls at all, and then with ball 0 alone after three bounces, the pass must return with
// exit code -1 and change neither the balls nor the score.
TEST_F(HitsTest, PlayersBallAloneOrNoBallsAtAllIsFine) {
  EXPECT_EQ(exit_code_of(check_player_hits), -1);
  load_ball_pictures();
  put_ball(100, 100, red);
  bounces = 3;
  EXPECT_EQ(exit_code_of(check_player_hits), -1);
  EXPECT_EQ(balls.size1, 1);
  EXPECT_EQ(score, 0);
}

}  // namespace
