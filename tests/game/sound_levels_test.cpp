/*
 * Runs each place in the game that starts a sound once, on its own, and checks what the headless
 * device recorded. Each SoundCase pairs a name, the expected slot and a function that sets globals
 * and calls one game step. The fixture loads the ball pictures, fills sound slots 100 to 105 and
 * allows sparks before every case, so steps that also make sparks or draw balls can run.
 */
#include <gtest/gtest.h>
#include "game/ball_field.h"
#include "game/globals.h"
#include "game/hits.h"
#include "game/levels.h"
#include "game/record_arrays.h"
#include "runtime/headless/headless_device.h"
#include "tests/game/field_test_support.h"
#include "tests/game/game_fixture.h"
#include "tests/game/sound_files.h"
#include "tests/support/case_name.h"

namespace {

// Each place in the game that plays a sound, and the sound it plays there.
struct SoundCase {
  const char* name;
  int slot;
  // The cases are lambdas without captures, which is what lets them convert to this plain pointer;
  // they work only through globals and the static put_ball.
  void (*play)();
};

// put_ball is made public here so that the lambdas, which live outside the class, can call it as
// SoundLevels::put_ball.
class SoundLevels : public GameTest, public ::testing::WithParamInterface<SoundCase> {
 public:
  using GameTest::put_ball;

 protected:
  void SetUp() override {
    GameTest::SetUp();
    load_ball_pictures();
    test_wav::load_game_sounds();
    field_test::allow_sparks();
    // With size 16, the balls that the Push, Burst and ColourTakenOver cases place 4 pixels apart
    // overlap.
    ball_size = 16;
  }
};

// Every sound is centred and at full volume, wherever the game plays it.
TEST_P(SoundLevels, EverySoundPlaysCentredAtFullVolume) {
  GetParam().play();
  const auto& played = headless::state().sounds_played;
  ASSERT_FALSE(played.empty());
  // Every recorded sound is checked, not just the first, so a step that also played another slot's
  // sound fails here.
  for (const headless::SoundEvent& sound : played) {
    EXPECT_EQ(sound.slot, GetParam().slot);
    EXPECT_EQ(sound.pan, 0.0f);
    EXPECT_EQ(sound.volume, 1.0f);
  }
}

// Burst uses two balls of one colour and ColourTakenOver two of different colours; these names
// keep that readable.
constexpr Number red = 0;
constexpr Number green = 1;

INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundLevels,
    ::testing::Values(
        SoundCase{"Grab", 104,
                  [] {
                    SoundLevels::put_ball(100, 100);
                    pointer_x = 100;
                    pointer_y = 100;
                    pointer_b1 = 1;
                    grab_player_ball();
                  }},
        SoundCase{"Shot", 103,
                  [] {
                    SoundLevels::put_ball(100, 100);
                    aiming = 1;
                    pointer_x = 130;
                    pointer_y = 100;
                    shoot_player_ball();
                  }},
        SoundCase{"Wall", 100,
                  [] {
                    SoundLevels::put_ball(10, 100, red, 5);
                    element(balls, 0).direction = 90;  // left, into the wall
                    move_balls();
                  }},
        SoundCase{"Push", 100,
                  [] {
                    SoundLevels::put_ball(100, 100, red, 5);
                    SoundLevels::put_ball(104, 100);
                    collide_balls();
                  }},
        SoundCase{"Burst", 102,
                  [] {
                    SoundLevels::put_ball(100, 100, red);
                    SoundLevels::put_ball(104, 100, red);
                    bounces = 1;
                    check_player_hits();
                  }},
        SoundCase{"ColourTakenOver", 101,
                  [] {
                    SoundLevels::put_ball(100, 100, red);
                    SoundLevels::put_ball(104, 100, green);
                    bounces = 1;
                    check_player_hits();
                  }},
        SoundCase{"PenaltyBall", 105,
                  [] {
                    SoundLevels::put_ball(100, 100);
                    chain = 1;
                    shot_pending = 1;
                    spawn_penalty_ball();
                  }}),
    case_name);

}  // namespace
