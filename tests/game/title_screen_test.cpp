/*
 * Tests for the title screen. Each test drives it a frame at a time through ScreenTest's
 * run_screens, which appends every draw call to `drawn`, and then checks that log and the game
 * globals. The tests check that texts are drawn above the fireworks, that the title waits when
 * nothing is pressed, and that a press anywhere resets the score and builds a fresh level in that
 * same frame. A press still starts the game when an input latch was left set before it.
 */
#include "game/profile.h"
#include "game/screens.h"
#include "game/title_screen.h"
#include "runtime/headless/headless_device.h"
#include "tests/game/screen_fixture.h"
#include "tests/support/case_name.h"

class TitleScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    load_spark_pictures();
    // Cleared after the setup steps, so each test sees only the calls its own frames make.
    drawn.clear();
  }
};

TEST_F(TitleScreenTest, TextsLieOverTheFireworks) {
  run_screens();
  expect_texts({{"Welcome to", 0, 80, 20}, {"ORBELQUIST", 1, 25, 60}, {"Start Game", 0, 80, 140}});
  // The first call bursts at once; its sparks are drawn before any text.
  bool text_seen = false;
  int sparks = 0;
  // A sprite found after any text means a spark was drawn over the texts.
  for (const DrawCall& c : drawn) {
    if (c.kind == DrawCall::Kind::Text) text_seen = true;
    if (c.kind == DrawCall::Kind::Sprite) {
      EXPECT_FALSE(text_seen) << "a spark drawn over the texts";
      ++sparks;
    }
  }
  EXPECT_GT(sparks, 0);
}

TEST_F(TitleScreenTest, WithoutAPressTheTitleStays) {
  for (int frame = 0; frame < 60; ++frame) run_screens();
  EXPECT_EQ(game_state, GameState::Title);
  EXPECT_GT(burst_sparks.size1, 0);
  EXPECT_EQ(balls.size1, 0);
  EXPECT_TRUE(calls_of(DrawCall::Kind::Background).empty());
}

// Anywhere on the screen, the very edges included.
class TitlePressTest : public TitleScreenTest,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TitlePressTest, APressAnywhereStartsANewGame) {
  for (int frame = 0; frame < 20; ++frame) run_screens();
  ASSERT_GT(burst_sparks.size1, 0);
  // Nonzero leftovers make the resets to zero visible, and a ball count of 0 shows that the 5 is
  // newly set.
  score = 1700;
  bounces = 2;
  time_left = 9;
  level_ball_count = 0;
  drawn.clear();

  press_at(GetParam().first, GetParam().second);
  run_screens();

  EXPECT_EQ(game_state, GameState::Playing);
  EXPECT_EQ(time_left, level_frames);
  EXPECT_EQ(level_ball_count, 5);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(bounces, 0);
  EXPECT_EQ(burst_sparks.size1, 0);
#ifdef ORBELQUIST_HANDHELD
  EXPECT_EQ(spark_count, 0);
#endif
  ASSERT_EQ(balls.size1, 6);
  // Ball ids must run 0, 1, 2 … in order.
  for (int i = 0; i < balls.size1; ++i) EXPECT_EQ(element(balls, i).id, i);
  const auto backgrounds = calls_of(DrawCall::Kind::Background);
  ASSERT_EQ(backgrounds.size(), 1u);
  // rfind with position 0 checks that the name starts with the prefix.
  EXPECT_EQ(backgrounds[0].text.rfind("HintergrundAll", 0), 0u);
  ASSERT_EQ(headless::state().music.size(), 1u);
  EXPECT_FALSE(headless::state().music[0].start);
  EXPECT_FALSE(drew_text("OK")) << "the score entry ran in the same call";
  EXPECT_EQ(pointer_b1, 1) << "the press goes on into play";
}

INSTANTIATE_TEST_SUITE_P(Points, TitlePressTest,
                         ::testing::Values(std::pair{0, 0}, std::pair{319, 239},
                                           std::pair{160, 120}, std::pair{100, 150}));

// The title takes a held press as it takes a new one: whatever the frames before it
// left, a press starts the game.
struct HeldCase {
  const char* name;
  void (*before)();
};

// Made public so the captureless lambdas in the case list can call press_at without an object.
class TitleHeldPressTest : public TitleScreenTest, public ::testing::WithParamInterface<HeldCase> {
 public:
  using TitleScreenTest::press_at;
};

TEST_P(TitleHeldPressTest, AHeldPressStartsANewGame) {
  GetParam().before();
  press_at(160, 120);
  run_screens();
  EXPECT_EQ(game_state, GameState::Playing);
  EXPECT_EQ(balls.size1, 6);
}

INSTANTIATE_TEST_SUITE_P(
    Latches, TitleHeldPressTest,
    ::testing::Values(HeldCase{"HeldSinceAGrab", [] { pointer_latch = 1; }},
                      HeldCase{"HeldSinceANameLetter", [] { name_click_latch = 1; }},
                      HeldCase{"WithThePauseKeyHeld", [] { pause_key_latch = 1; }},
                      HeldCase{"AlreadySeenByTheTitle",
                               [] {
                                 TitleHeldPressTest::press_at(160, 120);
                                 run_screens();
                                 // Going back to Title leaves the press already handled, so the
                                 // press under test comes after a press the title has seen.
                                 game_state = GameState::Title;
                               }}),
    case_name);
