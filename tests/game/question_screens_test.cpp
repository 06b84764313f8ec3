/*
 * Drives run_screens on the three question screens (pause, level completed and game over) and
 * checks the texts they draw, which pointer presses count as answers and what each answer resets.
 * ScreenTest gives fresh globals and the default highscore table. Each test sets game_state and
 * the pointer globals, calls run_screens, then reads the draw log, the headless device state and
 * the globals. exit_code_of gives -1 when the call returns and the exit code otherwise, so the
 * answers that end the program can be tested too.
 */
#include <string>
#include <vector>
#include "game/ball_field.h"
#include "game/game_main.h"
#include "game/profile.h"
#include "game/question_screens.h"
#include "game/record_arrays.h"
#include "game/screens.h"
#include "runtime/headless/headless_device.h"
#include "runtime/input.h"
#include "runtime/screen.h"
#include "runtime/text.h"
#include "tests/game/screen_fixture.h"
#include "tests/support/case_name.h"

using QuestionScreensTest = ScreenTest;

// Every answer rectangle of the three question screens and where its answer leads;
// `ends` marks the answers that end the program.
struct Answer {
  const char* name;
  Number screen;
  int left, right, top, bottom;
  Number leads_to;
  bool ends;
};

// leads_to is 0 for the two ending answers and is not read for them.
const Answer answers[] = {
    {"PauseNo", GameState::PauseQuestion, 210, 240, 120, 140, GameState::Playing, false},
    {"PauseYes", GameState::PauseQuestion, 80, 130, 120, 140, 0, true},
    {"LevelYes", GameState::LevelCompleted, 200, 240, 140, 160, GameState::Playing, false},
    {"LevelNo", GameState::LevelCompleted, 260, 290, 140, 160, GameState::ScoreEntry, false},
    {"GameOverYes", GameState::GameOver, 200, 245, 210, 240, GameState::Playing, false},
    {"GameOverNo", GameState::GameOver, 265, 290, 210, 240, 0, true},
};

class AnswerTest : public QuestionScreensTest, public ::testing::WithParamInterface<Answer> {
 protected:
  // -1 when the call returned, else the exit code with which it ended the program.
  int answer_with(int x, int y, int button) {
    // Each try starts from fresh globals, because an answer that does count changes game_state and
    // other globals for the next one.
    fresh_game();
    game_state = GetParam().screen;
    pointer_x = x;
    pointer_y = y;
    pointer_b1 = button;
    return exit_code_of(run_screens);
  }
};

TEST_P(AnswerTest, OnlyAHeldButtonStrictlyInsideAnswers) {
  const Answer& a = GetParam();
  // For PauseNo the midpoint is ((210+240)/2, (120+140)/2) = (225, 130).
  const int mid_x = (a.left + a.right) / 2, mid_y = (a.top + a.bottom) / 2;
  // Each side, two corners and one pixel outside two sides: every point on the border must leave
  // the screen unchanged, so the rectangles are strict on all four sides.
  const std::pair<int, int> edges[] = {{a.left, mid_y},  {a.right, mid_y},     {mid_x, a.top},
                                       {mid_x, a.bottom}, {a.left, a.top},      {a.right, a.bottom},
                                       {a.left - 1, mid_y}, {mid_x, a.bottom + 1}};
  for (const auto& [x, y] : edges) {
    EXPECT_EQ(answer_with(x, y, 1), -1) << x << "," << y;
    EXPECT_EQ(game_state, a.screen) << x << "," << y;
  }
  // With the button up, even the middle of the rectangle is no answer.
  EXPECT_EQ(answer_with(mid_x, mid_y, 0), -1);
  EXPECT_EQ(game_state, a.screen);

  // One pixel inside two opposite corners and the middle: each must answer.
  const std::pair<int, int> inside[] = {
      {a.left + 1, a.top + 1}, {a.right - 1, a.bottom - 1}, {mid_x, mid_y}};
  for (const auto& [x, y] : inside) {
    const int code = answer_with(x, y, 1);
    // Ending answers end the program with exit code 0 rather than returning.
    if (a.ends) {
      EXPECT_EQ(code, 0) << x << "," << y;
    } else {
      EXPECT_EQ(code, -1) << x << "," << y;
      EXPECT_EQ(game_state, a.leads_to) << x << "," << y;
    }
  }
}

// case_name names each instance after the `name` field of its Answer.
INSTANTIATE_TEST_SUITE_P(Rectangles, AnswerTest, ::testing::ValuesIn(answers), case_name);

TEST_F(QuestionScreensTest, PauseQuestionDrawsWithTheCurrentFont) {
  // The two font slots: whichever one is selected, both lines use it, at x 80 and at y 100 and
  // 120.
  for (const int font : {0, 1}) {
    drawn.clear();
    select_font(font);
    game_state = GameState::PauseQuestion;
    run_screens();
    const auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "EXIT GAME?");
    EXPECT_EQ(t[1].text, "Yes  /  No");
    for (const DrawCall& c : t) {
      EXPECT_EQ(c.slot, font);
      EXPECT_EQ(c.x, 80);
    }
    EXPECT_EQ(t[0].y, 100);
    EXPECT_EQ(t[1].y, 120);
  }
}

// The question opened by the key from every state; "No" then always leads to play with
// the time that stood when the key was pressed.
TEST_F(QuestionScreensTest, PauseNoReturnsToPlayWithTheSavedTime) {
  // One state per screen the key can be pressed from, including Playing and the question itself is
  // left out because opening it there is tested in the pause key tests.
  const Number opened_on[] = {GameState::Playing, GameState::LevelCompleted, GameState::GameOver,
                              GameState::Title, GameState::ScoreEntry};
  for (const Number state : opened_on) {
    fresh_game();
    game_state = state;
    time_left = 1234;
    device::Input key;
    key.keys[key_enter] = true;
    device::Input on_no;
    on_no.pointer_x = 225;
    on_no.pointer_y = 130;
    on_no.button1 = true;
    const int frame = static_cast<int>(headless::state().frames_presented);
    // The headless script hands `key` to the frame about to be presented and `on_no` to the one
    // after, so each show_frame below brings in one of them.
    headless::state().script = {{frame, key}, {frame + 1, on_no}};

    show_frame();
    poll_pointer_and_pause();
    ASSERT_EQ(game_state, GameState::PauseQuestion) << state;
    EXPECT_EQ(saved_time, 1234);
    // time_left is changed while the question shows; "No" must still return 1234, the value
    // saved_time holds.
    time_left = 5;  // whatever happened to it meanwhile, "No" brings back the saved time
    run_screens();
    // The Enter frame has no pointer press, so the question stays open.
    EXPECT_EQ(game_state, GameState::PauseQuestion) << state;

    show_frame();
    poll_pointer_and_pause();
    run_screens();
    // The second frame carries the press at (225, 130), inside PauseNo (210..240, 120..140).
    EXPECT_EQ(game_state, GameState::Playing) << state;
    EXPECT_EQ(time_left, 1234) << state;
  }
}

struct LevelTextCase {
  const char* name;
  Number level, time_bonus, score;
  std::string level_text, bonus_text, score_text;
};

class LevelCompletedTextTest : public QuestionScreensTest,
                               public ::testing::WithParamInterface<LevelTextCase> {};

TEST_P(LevelCompletedTextTest, ShowsLevelBonusAndScore) {
  const LevelTextCase& c = GetParam();
  game_state = GameState::LevelCompleted;
  level = c.level;
  time_bonus = c.time_bonus;
  score = c.score;
  run_screens();
  const std::vector<ShownText> expected = {
      {"COMPLETED", 1, 20, 10},
      {"LEVEL " + c.level_text, 1, 20, 40},
      {"TIME-BONUS: " + c.bonus_text, 0, 20, 80},
      {"YOUR SCORE: " + c.score_text, 0, 20, 110},
      {"CONTINUE?   Yes/No ", 0, 20, 140},
  };
  expect_texts(expected);
}

// zero_text() gives the text a zero score or bonus is shown as, whatever the build makes of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelCompletedTextTest,
    ::testing::Values(LevelTextCase{"FullBonus", 1, 300, 1450, "1", "300", "1450"},
                      LevelTextCase{"ZeroBonus", 14, 0, 87655, "14", zero_text(),
                                    "87655"}),
    case_name);

// The "No" press stays held into the score entry, which runs in the same call: the press
// lies outside its rectangles, so no letter moves, but the latch is taken.
TEST_F(QuestionScreensTest, LevelNoHeldReachesTheScoreEntryInTheSameFrame) {
  game_state = GameState::LevelCompleted;
  level_ball_count = 9;
  time_left = 40;
  bounces = 3;
  // (275, 150) lies inside LevelNo (260..290, 140..160).
  press_at(275, 150);
  run_screens();

  EXPECT_EQ(game_state, GameState::ScoreEntry);
  // "No" resets the level as a new game does: the timer back to level_frames, bounces 0 and the
  // ball count from 9 down to 5.
  EXPECT_EQ(time_left, level_frames);
  EXPECT_EQ(bounces, 0);
  EXPECT_EQ(level_ball_count, 5);
  // The field holds one ball more than level_ball_count, 5 + 1 = 6.
  EXPECT_EQ(balls.size1, 6);
  EXPECT_TRUE(drew_text("Your Score: "));
  EXPECT_TRUE(drew_text("OK"));
  EXPECT_EQ(name_click_latch, 1);
  // The name letters keep their start values, since the press is outside every letter rectangle.
  EXPECT_EQ(name_letter_left, 75);
  EXPECT_EQ(name_letter_middle, 70);
  EXPECT_EQ(name_letter_right, 67);
  // background and music stay those of the result screens
  EXPECT_TRUE(calls_of(DrawCall::Kind::Background).empty());
  EXPECT_TRUE(headless::state().music.empty());
}

struct NewPlayCase {
  const char* name;
  Number screen;
  int x, y;
  Number level_ball_count_after;
};

class NewPlayTest : public QuestionScreensTest,
                    public ::testing::WithParamInterface<NewPlayCase> {};

// "Yes" lays out the field, changes the background, stops the music and leaves the
// press held: the first frame of play sees it as a new press and grabs the ball under it.
TEST_P(NewPlayTest, YesStartsPlayAndLeavesThePressToIt) {
  const NewPlayCase& c = GetParam();
  // Every other global is set to a value away from its reset, so the checks below tell apart what
  // "Yes" resets from what it keeps.
  game_state = c.screen;
  level_ball_count = 8;
  level = 7;
  score = 2500;
  bounces = 4;
  time_left = 12;
  chain = 3;
  shot_pending = 1;
  press_at(c.x, c.y);
  run_screens();

  EXPECT_EQ(game_state, GameState::Playing);
  EXPECT_EQ(time_left, level_frames);
  EXPECT_EQ(bounces, 0);
  EXPECT_EQ(level_ball_count, c.level_ball_count_after);
  EXPECT_EQ(balls.size1, c.level_ball_count_after + 1);
  EXPECT_EQ(element(balls, 0).id, 0);
  // Only "New game" on the game over screen clears the score; level, chain and shot_pending are
  // kept by both answers.
  EXPECT_EQ(score, c.screen == GameState::GameOver ? 0 : 2500);
  EXPECT_EQ(level, 7);
  EXPECT_EQ(chain, 3);
  EXPECT_EQ(shot_pending, 1);
  const auto backgrounds = calls_of(DrawCall::Kind::Background);
  ASSERT_EQ(backgrounds.size(), 1u);
  // rfind with position 0 only matches at the start, so this checks the file name begins with the
  // play background prefix.
  EXPECT_EQ(backgrounds[0].text.rfind("HintergrundAll", 0), 0u);
  ASSERT_FALSE(headless::state().music.empty());
  // The last music command is a stop.
  EXPECT_FALSE(headless::state().music.back().start);

  // Ball 0 is moved under the pointer; grab_player_ball sees the press still held with its latch
  // free, and so starts aiming.
  element(balls, 0).x = pointer_x;
  element(balls, 0).y = pointer_y;
  grab_player_ball();
  EXPECT_EQ(aiming, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewPlayTest,
    ::testing::Values(NewPlayCase{"NextLevel", GameState::LevelCompleted, 220, 150, 8},
                      NewPlayCase{"NewGame", GameState::GameOver, 220, 225, 5}),
    case_name);

TEST_F(QuestionScreensTest, GameOverShowsTheTable) {
  game_state = GameState::GameOver;
  run_screens();
  // The five default rows, as load_highscores leaves them with no highscore file in the fresh
  // folder.
  const std::vector<ShownText> expected = {
      {"GAME OVER", 1, 50, 0},          {"Highscore", 1, 50, 40},
      {"1.AAA - 1000", 0, 50, 80},      {"2.BBB - 800", 0, 50, 100},
      {"3.CCC - 600", 0, 50, 120},      {"4.DDD - 400", 0, 50, 140},
      {"5.EEE - 200", 0, 50, 160},      {"NEW GAME?  Yes/No ", 0, 25, 210},
  };
  expect_texts(expected);
}

TEST_F(QuestionScreensTest, GameOverRowsShowNamesAndScoresAsStored) {
  // Row 3 gets a name with a non-letter and a negative score, and row 5 a zero score: each is
  // shown unchanged.
  element(highscore_names, 2) = TextString("Q?z");
  element(highscore_scores, 2) = -17;
  element(highscore_scores, 4) = 0;
  game_state = GameState::GameOver;
  run_screens();
  EXPECT_TRUE(drew_text("3.Q?z - -17"));
  EXPECT_TRUE(drew_text("5.EEE - " + zero_text()));
}
