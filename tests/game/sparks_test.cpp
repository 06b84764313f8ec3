/*
 * Tests the two kinds of sparks, hit and burst: how they are added and spawned, how each update
 * moves, fades, draws and deletes them, the handheld build's shared cap, and the fireworks.
 * SparkKind bundles a kind's functions, array and tuning, so one parameterised suite runs each
 * check on both kinds. Tuning pins each build's constants to fixed figures. The Sparks fixture
 * clears the recorded draw calls before an update and returns only that update's sprites;
 * handheld-only tests are compiled under ORBELQUIST_HANDHELD.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <vector>
#include "game/game_main.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "game/sparks.h"
#include "runtime/maths.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"
#include "tests/support/case_name.h"

namespace {

using Kind = DrawCall::Kind;

class Sparks : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    field_test::allow_sparks();
  }

  // The sprites one update drew.
  std::vector<DrawCall> sprites_of_update(void (*update)()) {
    // Cleared first so that sprites from earlier setup or updates are not counted.
    drawn.clear();
    update();
    return calls_of(Kind::Sprite);
  }
};

// The two kinds of spark: how they are added, updated and kept.
struct SparkKind {
  const char* name;
  // The call sites pass x, y, direction, speed and then colour, which picks the sprite slot 20 +
  // colour.
  void (*add)(Number, Number, Number, Number, Number);
  // Takes x, y and colour; direction and speed come from the random draws checked below.
  void (*spawn)(Number, Number, Number);
  void (*update)();
  DynArray<Spark>* sparks;
  // Taken off a spark's alpha in each update, before it is drawn.
  Number fade;
  int per_spawn;
  int speed_range;      // the speed is random_up_to(speed_range) ...
  Number speed_offset;  // ... plus this
  // Alpha falls by the fade per update and a spark is drawn while above zero: hit on handheld
  // fades 0.08, so 1 - 0.08k > 0 for k up to 12; desktop 0.05 gives 19, burst 0.04 gives 24 and
  // 0.025 gives 39.
  int frames_drawn_handheld;
  int frames_drawn_desktop;
};

// Hit sparks draw speed from random_up_to(2) with no offset; burst sparks from random_up_to(1)
// plus their offset.
const SparkKind hit_kind{"hit", add_hit_spark, spawn_hit_sparks, update_hit_sparks, &hit_sparks,
                         hit_spark_fade, hit_spark_count, 2, 0, 12, 19};
const SparkKind burst_kind{"burst", add_burst_spark, spawn_burst_sparks, update_burst_sparks,
                           &burst_sparks, burst_spark_fade, burst_spark_count, 1,
                           burst_spark_speed_offset, 24, 39};

// The spark tuning of each build, as the figures the game was tuned with.
struct Tuning {
  const char* name;
  Number value;
  Number figure;
};

#ifdef ORBELQUIST_HANDHELD
const Tuning spark_tuning[] = {
    {"hit_spark_count", hit_spark_count, 16},
    {"burst_spark_count", burst_spark_count, 26},
    {"burst_spark_speed_offset", burst_spark_speed_offset, Number(0.5)},
    {"hit_spark_fade", hit_spark_fade, Number(0.08)},
    {"burst_spark_fade", burst_spark_fade, Number(0.04)},
};
#else
const Tuning spark_tuning[] = {
    {"hit_spark_count", hit_spark_count, 31},
    {"burst_spark_count", burst_spark_count, 41},
    {"burst_spark_speed_offset", burst_spark_speed_offset, Number(0.25)},
    {"hit_spark_fade", hit_spark_fade, Number(0.05)},
    {"burst_spark_fade", burst_spark_fade, Number(0.025)},
};
#endif

TEST(SparkTuning, IsTheBuildsOwn) {
  // The name is streamed so a failure says which constant drifted.
  for (const Tuning& t : spark_tuning) EXPECT_EQ(t.value, t.figure) << t.name;
}

class EachSparkKind : public Sparks, public ::testing::WithParamInterface<SparkKind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, EachSparkKind, ::testing::Values(hit_kind, burst_kind), case_name);

TEST_P(EachSparkKind, IsDrawnForItsBuildsNumberOfFramesNeverAtAlphaOneOrZero) {
  const SparkKind& kind = GetParam();
  kind.add(100, 100, 0, 0, 1);
  std::vector<Number> alphas;
  // Runs until the array empties; 100 frames bounds the loop if a spark never fades out.
  for (int frame = 0; frame < 100 && kind.sparks->size1 > 0; ++frame) {
    const std::vector<DrawCall> sprites = sprites_of_update(kind.update);
    ASSERT_LE(sprites.size(), 1u);
    for (const DrawCall& s : sprites) alphas.push_back(s.blend);
  }
  EXPECT_EQ(kind.sparks->size1, 0) << "deleted once faded out";
  EXPECT_EQ(static_cast<int>(alphas.size()),
            handheld_build ? kind.frames_drawn_handheld : kind.frames_drawn_desktop);
  ASSERT_FALSE(alphas.empty());
  // Equal to 1 - fade because the update fades a spark before drawing it, so alpha 1 is never
  // drawn.
  EXPECT_EQ(alphas.front(), Number(1) - kind.fade) << "first drawn already faded once";
  for (Number a : alphas) {
    EXPECT_GT(a, 0);
    EXPECT_LT(a, 1);
  }
}

TEST_P(EachSparkKind, ASpawnDrawsDirectionThenSpeedForEverySparkFromOnePoint) {
  const SparkKind& kind = GetParam();
  // Seeded twice with the same value: the first pass records direction then speed per spark, so
  // the spawn must draw in exactly that order for the values to match.
  seed_random(7);
  std::vector<int> directions, speeds;
  for (int n = 0; n < kind.per_spawn; ++n) {
    directions.push_back(random_up_to(360));
    speeds.push_back(random_up_to(kind.speed_range));
  }
  seed_random(7);
  kind.spawn(40, 30, 2);
  ASSERT_EQ(kind.sparks->size1, kind.per_spawn);
  for (int i = 0; i < kind.per_spawn; ++i) {
    SCOPED_TRACE(i);
    const Spark& s = element(*kind.sparks, i);
    EXPECT_EQ(s.x, 40);
    EXPECT_EQ(s.y, 30);
    EXPECT_EQ(s.colour, 2);
    EXPECT_EQ(s.alpha, 1);
    EXPECT_EQ(s.fade, kind.fade);
    EXPECT_EQ(s.direction, directions[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.speed, static_cast<Number>(speeds[static_cast<std::size_t>(i)]) + kind.speed_offset);
  }
}

// Covers deletion at the front, two in a row, the first two, and the last, so a loop that skips
// the spark moved into a deleted slot, or handles it twice, shows up.
TEST_P(EachSparkKind, DeletingASparkInAPassHandlesTheOneThatMovedIntoItsPlace) {
  const SparkKind& kind = GetParam();
  // Which sparks fade out in this pass; x tells them apart.
  const std::vector<std::vector<bool>> patterns = {
      {true, false, false}, {false, true, true}, {true, true, false}, {false, false, true}};
  for (const std::vector<bool>& fading : patterns) {
    *kind.sparks = {};
    int survivors = 0;
    for (std::size_t n = 0; n < fading.size(); ++n) {
      // Half a fade means one update takes these below zero, so they are deleted in this very
      // pass.
      const Number alpha = fading[n] ? kind.fade / 2 : 1;
      append_spark(*kind.sparks, Spark{static_cast<Number>(10 * n), 50, 1, alpha, kind.fade, 0, 90});
      survivors += fading[n] ? 0 : 1;
    }
#ifdef ORBELQUIST_HANDHELD
    // On handheld the count must match the array so the test can see deletions give their room
    // back.
    spark_count = static_cast<Number>(fading.size());
#endif
    const std::vector<DrawCall> sprites = sprites_of_update(kind.update);

    ASSERT_EQ(kind.sparks->size1, survivors);
    ASSERT_EQ(static_cast<int>(sprites.size()), survivors);
    int i = 0;
    for (std::size_t n = 0; n < fading.size(); ++n) {
      if (fading[n]) continue;
      const Spark& s = element(*kind.sparks, i);
      // x tells the survivors apart: spark n started at 10n, so a survivor moved once sits at 10n
      // + 1, in its original order.
      EXPECT_EQ(s.x, static_cast<Number>(10 * n) + 1) << "moved once";
      EXPECT_EQ(s.alpha, Number(1) - kind.fade) << "faded once";
      EXPECT_EQ(sprites[static_cast<std::size_t>(i)].x, static_cast<int>(10 * n) + 1) << "drawn once";
      ++i;
    }
#ifdef ORBELQUIST_HANDHELD
    EXPECT_EQ(spark_count, survivors) << "a deleted spark gives its room back";
#endif
  }
}

// Direction 0 runs up the screen, 90 right; directions past a turn work the same.
struct Heading {
  // The expected move per frame at speed 2; 450 and -90 check that directions past a full turn
  // wrap to 90 and 270.
  Number direction;
  int dx;
  int dy;
};

class SparkHeading : public Sparks, public ::testing::WithParamInterface<Heading> {};

INSTANTIATE_TEST_SUITE_P(Headings, SparkHeading,
                         ::testing::Values(Heading{0, 0, -2}, Heading{90, 2, 0}, Heading{180, 0, 2},
                                           Heading{270, -2, 0}, Heading{450, 2, 0},
                                           Heading{-90, -2, 0}));

TEST_P(SparkHeading, MovesItsSpeedEachFrameAndIsDrawnWhereItHasMoved) {
  const Heading& h = GetParam();
  for (const SparkKind& kind : {hit_kind, burst_kind}) {
    SCOPED_TRACE(kind.name);
    kind.add(100, 50, h.direction, 2, 0);
    for (int frame = 1; frame <= 2; ++frame) {
      const std::vector<DrawCall> sprites = sprites_of_update(kind.update);
      ASSERT_EQ(sprites.size(), 1u);
      // Already moved in frame 1: an update moves a spark before drawing it.
      EXPECT_EQ(sprites[0].x, 100 + frame * h.dx);
      EXPECT_EQ(sprites[0].y, 50 + frame * h.dy);
    }
  }
}

// A frame of play moves and draws the burst sparks first, then the hit sparks.
TEST_F(Sparks, AFrameOfPlayDrawsTheBurstSparksBeforeTheHitSparks) {
  // Playing state with a full clock so that run_playing_block runs its play steps; the two balls
  // are far apart and at rest.
  game_state = GameState::Playing;
  time_left = level_frames;
  ball_size = 16;
  put_ball(100, 100);  // both at rest: nothing else adds sparks
  put_ball(250, 200);
  add_hit_spark(10, 10, 0, 0, 0);    // red dust
  add_burst_spark(20, 20, 0, 0, 3);  // fire
  drawn.clear();

  run_playing_block();

  std::vector<int> spark_slots;
  for (const DrawCall& s : calls_of(Kind::Sprite))
    if (s.slot >= 20) spark_slots.push_back(s.slot);
  EXPECT_EQ(spark_slots, (std::vector<int>{23, 20}));
}

TEST_F(Sparks, PositionsAreTruncatedTowardZeroAndSparksOffTheScreenStay) {
  struct Case {
    Number x;
    int column;
  };
  // Truncation toward zero, not flooring: -0.7 goes to column 0 and -1.2 to -1, where floor would
  // give -1 and -2; at -40 the spark is off the screen yet still drawn and kept.
  for (const Case c : {Case{Number(-0.7), 0}, Case{Number(-1.2), -1}, Case{Number(2.9), 2},
                       Case{-40, -40}}) {
    hit_sparks = {};
    add_hit_spark(c.x, c.x, 0, 0, 0);
    const std::vector<DrawCall> sprites = sprites_of_update(update_hit_sparks);
    ASSERT_EQ(sprites.size(), 1u) << c.x;
    EXPECT_EQ(sprites[0].x, c.column) << c.x;
    EXPECT_EQ(sprites[0].y, c.column) << c.x;
  }
}

TEST_F(Sparks, TheColourPicksDustOrFire) {
  for (int colour = 0; colour <= 3; ++colour) {
    burst_sparks = {};
#ifdef ORBELQUIST_HANDHELD
    // Reset so the handheld cap cannot cut the spawn short.
    spark_count = 0;
#endif
    spawn_burst_sparks(160, 120, static_cast<Number>(colour));
    const std::vector<DrawCall> sprites = sprites_of_update(update_burst_sparks);
    ASSERT_EQ(static_cast<int>(sprites.size()), burst_spark_count);
    for (const DrawCall& s : sprites) EXPECT_EQ(s.slot, 20 + colour);
  }
}

#ifdef ORBELQUIST_HANDHELD

// The next random number after a puff, which tells how many the puff drew.
int random_after_puff(Number limit, Number count_before) {
  // Reseeding to 99 each time makes the next random number show how many draws the puff used.
  hit_sparks = {};
  spark_limit = limit;
  spark_count = count_before;
  seed_random(99);
  spawn_hit_sparks(10, 10, 0);
  return random_up_to(1000000);
}

TEST_F(Sparks, APuffAtTheCapAddsNothingButDrawsAllItsRandomNumbers) {
  const int after_free_puff = random_after_puff(9999, 0);
  // A puff at 150 of 150 leaves the same next number as a free puff, so it still used all its
  // draws while adding none.
  EXPECT_EQ(random_after_puff(150, 150), after_free_puff);
  EXPECT_EQ(hit_sparks.size1, 0);
  EXPECT_EQ(spark_count, 150);
}

// At 149 of 150 only the first spark fits, and it is the free puff's first spark, with its
// direction and speed.
TEST_F(Sparks, APuffOneBelowTheCapAddsItsFirstSparkOnly) {
  const int after_free_puff = random_after_puff(9999, 0);
  const Spark first = element(hit_sparks, 0);
  EXPECT_EQ(random_after_puff(150, 149), after_free_puff);
  ASSERT_EQ(hit_sparks.size1, 1);
  EXPECT_EQ(element(hit_sparks, 0).direction, first.direction);
  EXPECT_EQ(element(hit_sparks, 0).speed, first.speed);
  EXPECT_EQ(spark_count, 150);
}

TEST_F(Sparks, TheCapCountsBothArraysAndFadedSparksGiveRoomBack) {
  // With a limit of 30, the handheld burst's 26 sparks leave 4 for the 16-spark puff; once the
  // burst fades, the count falls to those 4 and a new puff adds all 16, giving 20.
  spark_limit = 30;
  spawn_burst_sparks(0, 0, 1);
  spawn_hit_sparks(0, 0, 1);
  EXPECT_EQ(burst_sparks.size1, 26);
  EXPECT_EQ(hit_sparks.size1, 4) << "only the room the burst left";
  EXPECT_EQ(spark_count, 30);

  while (burst_sparks.size1 > 0) update_burst_sparks();
  EXPECT_EQ(spark_count, 4);
  spawn_hit_sparks(0, 0, 1);
  EXPECT_EQ(hit_sparks.size1, 20);
  EXPECT_EQ(spark_count, 20);
}

#else

TEST_F(Sparks, TheDesktopHasNoCap) {
  // Ten puffs of 31 and five bursts of 41 are all kept.
  for (int puff = 0; puff < 10; ++puff) spawn_hit_sparks(0, 0, 1);
  for (int burst = 0; burst < 5; ++burst) spawn_burst_sparks(0, 0, 1);
  EXPECT_EQ(hit_sparks.size1, 10 * hit_spark_count);
  EXPECT_EQ(burst_sparks.size1, 5 * burst_spark_count);
}

#endif

TEST_F(Sparks, TheFirstFireworksCallBurstsAtOnceAtARandomPlaceAndColour) {
  // The first call draws in this order: the timer, x, y and then the colour.
  seed_random(5);
  const int timer = random_up_to(30);
  const int x = random_up_to(320);
  const int y = random_up_to(240);
  const int colour = random_up_to(3);

  seed_random(5);
  drawn.clear();
  run_fireworks();
  EXPECT_EQ(fireworks_timer, timer);
  ASSERT_EQ(burst_sparks.size1, burst_spark_count);
  const std::vector<DrawCall> sprites = calls_of(Kind::Sprite);
  ASSERT_EQ(static_cast<int>(sprites.size()), burst_spark_count) << "updated in the same call";
  for (const DrawCall& s : sprites) {
    EXPECT_EQ(s.slot, 20 + colour);
    // Within 2 pixels because the sparks are moved once at burst speed before being drawn.
    EXPECT_LE(std::abs(s.x - x), 2);
    EXPECT_LE(std::abs(s.y - y), 2);
  }
}

TEST_F(Sparks, AFireworksTimerOfTBurstsInCallTPlusOne) {
  // A timer of 0 bursts in the first call and 4 in the fifth; 50 calls bound the loop.
  for (int timer : {0, 1, 4}) {
    burst_sparks = {};
#ifdef ORBELQUIST_HANDHELD
    spark_count = 0;
#endif
    fireworks_timer = static_cast<Number>(timer);
    int call = 0;
    while (burst_sparks.size1 == 0 && call < 50) {
      run_fireworks();
      ++call;
    }
    EXPECT_EQ(call, timer + 1) << timer;
  }
}

TEST_F(Sparks, FireworksMoveTheBurstSparksInEveryCall) {
  fireworks_timer = 10;
  // Direction 180 runs down the screen at speed 1, so one call moves it from y 50 to 51 and fades
  // it once, while the timer of 10 holds the burst back.
  add_burst_spark(50, 50, 180, 1, 0);
  const std::vector<DrawCall> sprites = sprites_of_update(run_fireworks);
  ASSERT_EQ(burst_sparks.size1, 1) << "no burst yet";
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].y, 51);
  EXPECT_EQ(element(burst_sparks, 0).alpha, Number(1) - burst_spark_fade);
}

}  // namespace
