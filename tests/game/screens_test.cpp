#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "game/profile.h"
#include "game/screen_helpers.h"
#include "game/screens.h"
#include "runtime/maths.h"
#include "tests/game/screen_fixture.h"
#include "tests/support/case_name.h"

using ScreensTest = ScreenTest;

TEST_F(ScreensTest, PlayingDrawsAndAnswersNothing) {
  game_state = GameState::Playing;
  for (const auto& [x, y] : {std::pair{220, 130}, {100, 130}, {165, 225}, {0, 0}}) {
    press_at(x, y);
    run_screens();
  }
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(game_state, GameState::Playing);
}

// Values exact in binary, so both builds compute the same sums.
struct PulseCase {
  const char* name;
  Number alpha, stored_step, own_step;
  Number alpha_after, step_after;
};

class PulseStepTest : public ScreensTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(PulseStepTest, MovesTheSharedAlphaAndTurnsItOutsideTheBand) {
  const PulseCase& c = GetParam();
  text_alpha = c.alpha;
  text_alpha_step = c.stored_step;
  draw_pulsing_text("Hello", 12, 34, c.own_step);
  EXPECT_EQ(text_alpha, c.alpha_after);
  EXPECT_EQ(text_alpha_step, c.step_after);
  const auto drawn_texts = texts();
  ASSERT_EQ(drawn_texts.size(), 1u);
  EXPECT_EQ(drawn_texts[0].text, "Hello");
  EXPECT_EQ(drawn_texts[0].x, 12);
  EXPECT_EQ(drawn_texts[0].y, 34);
  EXPECT_EQ(drawn_texts[0].blend, c.alpha_after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PulseStepTest,
    ::testing::Values(
        PulseCase{"AtOneTakesItsOwnStep", 1, -0.25, 0.125, 1.125, -0.125},
        PulseCase{"AtOneWithStepZeroStandsStill", 1, 0.5, 0, 1, 0},
        PulseCase{"BelowOneIgnoresItsOwnStep", 0.75, -0.125, 0.5, 0.625, -0.125},
        PulseCase{"AboveOneIgnoresItsOwnStep", 1.125, -0.125, 0.5, 1, -0.125},
        PulseCase{"ReachingOneExactlyKeepsTheStep", 0.875, 0.125, 0.5, 1, 0.125},
        PulseCase{"PassingOneTurnsDown", 0.9375, 0.125, 0, 1.0625, -0.125},
        PulseCase{"FallingBelowTheFloorTurnsUp", 0.5, -0.125, 0, 0.375, 0.125},
        PulseCase{"LandingInsideTheBandKeepsGoing", 0.625, -0.125, 0, 0.5, -0.125}),
    case_name);

// Some thousand texts over every screen, in the order a player meets them, from the
// start of the program; the score is a new highscore, so that its whole screen shows.
TEST_F(ScreensTest, PulsingOverManyFramesFollowsTheNumberType) {
  pointer_b1 = 0;
  score = 500;
  const Number states[] = {GameState::Title, GameState::LevelCompleted, GameState::ScoreEntry,
                           GameState::GameOver, GameState::PauseQuestion};
  for (const Number state : states) {
    game_state = state;
    for (int frame = 0; frame < 150; ++frame) run_screens();
  }
  const auto all = texts();
  ASSERT_GT(all.size(), 2000u);

  if constexpr (handheld_build) {
    // Each step off 1 comes straight back to exactly 1: no visible pulse, and every
    // first text of a screen takes its own step.
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_GE(all[i].blend, Number(1)) << i;
      if (i > 0 && all[i - 1].blend != 1) {
        EXPECT_EQ(all[i].blend, Number(1)) << i;
      }
    }
    // Only the texts that find the alpha at 1, the first of each screen and the score
    // entry's "NEW HIGSCORE", take a step of their own.
    const std::map<std::string, Number> own_steps = {
        {"Welcome to", Number(0.001)}, {"COMPLETED", Number(0.001)},
        {"Your Score: ", Number(0.001)}, {"NEW HIGSCORE", Number(0.1)},
        {"GAME OVER", Number(0.001)},  {"EXIT GAME?", Number(0.01)}};
    for (const DrawCall& c : all) {
      const auto own = own_steps.find(c.text);
      EXPECT_EQ(c.blend, Number(1) + (own == own_steps.end() ? 0 : own->second)) << c.text;
    }
  } else {
    // After the title's first text the alpha never stands at 1 again: every text moves
    // it by the title's first step, 0.001, across the whole band and back.
    Number lowest = all[0].blend, highest = all[0].blend;
    for (std::size_t i = 1; i < all.size(); ++i) {
      EXPECT_NE(all[i].blend, 1) << i;
      EXPECT_NEAR(std::fabs(all[i].blend - all[i - 1].blend), 0.001, 1e-9) << i;
      lowest = std::min(lowest, all[i].blend);
      highest = std::max(highest, all[i].blend);
    }
    EXPECT_LT(lowest, 0.4);
    EXPECT_GT(highest, 1);
  }
}

TEST_F(ScreensTest, PlayBackgroundIsOneOfFourAtRandom) {
  const int draws = 40;
  seed_random(99);
  std::vector<std::string> expected;
  for (int i = 0; i < draws; ++i)
    expected.push_back("HintergrundAll" + std::to_string(random_up_to(3)) + ".bmp");

  seed_random(99);
  for (int i = 0; i < draws; ++i) load_random_play_background();
  std::vector<std::string> loaded;
  for (const DrawCall& c : calls_of(DrawCall::Kind::Background)) loaded.push_back(c.text);
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(std::set<std::string>(loaded.begin(), loaded.end()).size(), 4u);
}

// An answer leading to a later state is drawn and answered in the same call; one
// leading to an earlier state shows from the next call.
struct SwitchCase {
  const char* name;
  Number from;
  int x, y;
  Number to;
  const char* later_text;  // a text of the new screen
  bool later_text_drawn;
};

class ScreenSwitchTest : public ScreensTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ScreenSwitchTest, LaterScreensRunInTheSameCall) {
  const SwitchCase& c = GetParam();
  game_state = c.from;
  press_at(c.x, c.y);
  run_screens();
  EXPECT_EQ(game_state, c.to);
  EXPECT_EQ(drew_text(c.later_text), c.later_text_drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenSwitchTest,
    ::testing::Values(
        SwitchCase{"LevelNoToScoreEntry", GameState::LevelCompleted, 275, 150,
                   GameState::ScoreEntry, "Your Score: ", true},
        SwitchCase{"OkToGameOver", GameState::ScoreEntry, 165, 225, GameState::GameOver,
                   "GAME OVER", false},
        SwitchCase{"PauseNoToPlay", GameState::PauseQuestion, 225, 130, GameState::Playing,
                   "Your Score: ", false},
        SwitchCase{"LevelYesToPlay", GameState::LevelCompleted, 220, 150, GameState::Playing,
                   "Your Score: ", false},
        SwitchCase{"GameOverYesToPlay", GameState::GameOver, 220, 225, GameState::Playing,
                   "Welcome to", false},
        SwitchCase{"TitlePressToPlay", GameState::Title, 165, 225, GameState::Playing, "OK",
                   false}),
    case_name);
