/*
 * Checks the score entry screen run through run_screens and update_name_letters: it shows the
 * score, and for a score above the table's fifth row a heading, the three name letters and
 * fireworks. Presses in six rectangles step the letters up or down. name_click_latch lets a held
 * press step only once until the pointer is let go. A press on OK stores the name and score into
 * the highscore arrays, into the file when the table changes, and moves to the game over screen.
 * The fixture loads spark pictures, clears the draw log and starts every test on ScoreEntry.
 */
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>
#include "game/profile.h"
#include "game/score_entry.h"
#include "game/screens.h"
#include "tests/game/highscore_file.h"
#include "tests/game/screen_fixture.h"
#include "tests/support/case_name.h"

class ScoreEntryTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Without pictures in the spark slots the fireworks would draw no sprites, and the order check
    // below would see none.
    load_spark_pictures();
    drawn.clear();
    game_state = GameState::ScoreEntry;
  }

  static std::string name_letters() {
    return {static_cast<char>(name_letter_left), static_cast<char>(name_letter_middle),
            static_cast<char>(name_letter_right)};
  }

  // One press at a point, then the pointer let go, each seen by one frame of the screen.
  static void click_letters_at(int x, int y) {
    press_at(x, y);
    // The second call with the button up clears the latch, so the next press steps again.
    update_name_letters();
    pointer_b1 = 0;
    update_name_letters();
  }
};

struct ScoreCase {
  const char* name;
  Number score;
  std::string score_text;
  bool new_highscore;
};

class ScoreTextTest : public ScoreEntryTest, public ::testing::WithParamInterface<ScoreCase> {};

// The fifth row of the default table holds 200: only a score above it is a new highscore.
TEST_P(ScoreTextTest, ShowsTheScoreAndOnANewHighscoreTheName) {
  const ScoreCase& c = GetParam();
  score = c.score;
  run_screens();
  std::vector<ShownText> expected = {{"Your Score: ", 0, 80, 60}, {c.score_text, 1, 120, 80}};
  if (c.new_highscore) {
    expected.push_back({"NEW HIGSCORE", 1, 5, 20});
    expected.push_back({"Enter your name:", 0, 40, 140});
    expected.push_back({"K F C", 1, 100, 170});
  }
  expected.push_back({"OK", 0, 150, 210});
  expect_texts(expected);
  // Fireworks only with a new highscore, over the score and under the name.
  std::vector<DrawCall::Kind> order;
  // Runs of the same kind are merged, so the list shows only the order in which texts and sprites
  // take turns.
  for (const DrawCall& c2 : drawn)
    if (c2.kind == DrawCall::Kind::Text || c2.kind == DrawCall::Kind::Sprite)
      if (order.empty() || order.back() != c2.kind) order.push_back(c2.kind);
  using K = DrawCall::Kind;
  if (c.new_highscore) {
    EXPECT_EQ(order, (std::vector<K>{K::Text, K::Sprite, K::Text}));
  } else {
    EXPECT_EQ(order, (std::vector<K>{K::Text}));
    // Without a new highscore no burst sparks are made at all, not just left undrawn.
    EXPECT_EQ(burst_sparks.size1, 0);
  }
  EXPECT_EQ(game_state, GameState::ScoreEntry);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreTextTest,
    ::testing::Values(ScoreCase{"Zero", 0, zero_text(), false},
                      ScoreCase{"EqualToTheFifthRow", 200, "200", false},
                      ScoreCase{"JustAboveTheFifthRow", 201, "201", true},
                      ScoreCase{"Best", 123456, "123456", true}),
    case_name);

struct StepCase {
  const char* name;
  int x, y;
  char left, middle, right;  // before
  std::string after;
};

class LetterStepTest : public ScoreEntryTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LetterStepTest, APressStepsTheLetterUnderIt) {
  const StepCase& c = GetParam();
  name_letter_left = c.left;
  name_letter_middle = c.middle;
  name_letter_right = c.right;
  press_at(c.x, c.y);
  update_name_letters();
  EXPECT_EQ(name_letters(), c.after);
  EXPECT_EQ(name_click_latch, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LetterStepTest,
    ::testing::Values(StepCase{"LeftUp", 105, 177, 'K', 'F', 'C', "LFC"},
                      StepCase{"LeftDown", 105, 192, 'K', 'F', 'C', "JFC"},
                      StepCase{"MiddleUp", 165, 171, 'K', 'F', 'C', "KGC"},
                      StepCase{"MiddleDown", 165, 199, 'K', 'F', 'C', "KEC"},
                      StepCase{"RightUp", 211, 184, 'K', 'F', 'C', "KFD"},
                      StepCase{"RightDown", 239, 186, 'K', 'F', 'C', "KFB"},
                      StepCase{"ZUpWrapsToA", 105, 177, 'Z', 'Z', 'Z', "AZZ"},
                      StepCase{"ADownWrapsToZ", 225, 192, 'A', 'A', 'A', "AAZ"},
                      StepCase{"YUpIsZ", 165, 177, 'Y', 'Y', 'Y', "YZY"},
                      StepCase{"BDownIsA", 105, 192, 'B', 'B', 'B', "ABB"}),
    case_name);

// Every bound of the columns and rows, each with the other coordinate well inside.
TEST_F(ScoreEntryTest, PressesOnABoundChangeNoLetter) {
  std::vector<std::pair<int, int>> bounds;
  // Each column border with y well inside a row, then each row border at each column's middle:
  // none may step a letter.
  for (const int x : {90, 120, 150, 180, 210, 240}) {
    bounds.push_back({x, 177});
    bounds.push_back({x, 192});
  }
  for (const int y : {170, 185, 200})
    for (const int x : {105, 165, 225}) bounds.push_back({x, y});
  for (const auto& [x, y] : bounds) {
    name_click_latch = 0;
    press_at(x, y);
    update_name_letters();
    EXPECT_EQ(name_letters(), "KFC") << x << "," << y;
    // Even a press that hits no letter takes the latch.
    EXPECT_EQ(name_click_latch, 1) << "any press takes the latch";
  }
}

TEST_F(ScoreEntryTest, AHeldPressStepsOnce) {
  press_at(105, 177);
  // Five frames with the press held give one step, K to L.
  for (int frame = 0; frame < 5; ++frame) update_name_letters();
  EXPECT_EQ(name_letters(), "LFC");

  pointer_x = 165;  // slides into another rectangle, still held
  pointer_y = 192;
  update_name_letters();
  EXPECT_EQ(name_letters(), "LFC");

  pointer_b1 = 0;
  update_name_letters();
  // Letting go clears the latch; the next press at (165, 192) steps the middle letter down, F to
  // E.
  EXPECT_EQ(name_click_latch, 0);
  press_at(165, 192);
  update_name_letters();
  EXPECT_EQ(name_letters(), "LEC");
}

TEST_F(ScoreEntryTest, LettersStepThroughTheScreenEveryFrame) {
  score = 0;  // no new highscore: the letters are hidden and still step
  for (int i = 0; i < 3; ++i) {
    // (225, 177) is the right column's up row: three clicks step C through D and E to F.
    press_at(225, 177);
    run_screens();
    pointer_b1 = 0;
    run_screens();
  }
  EXPECT_EQ(name_letters(), "KFF");
  EXPECT_FALSE(drew_text("K F F"));
}

TEST_F(ScoreEntryTest, OkEdgesAndAnUpPointerDoNothing) {
  // The four sides of OK (150..180, 210..240) and its middle with the button up: none of them
  // confirms.
  for (const auto& [x, y, button] : {std::tuple{150, 225, 1}, {180, 225, 1}, {165, 210, 1},
                                     {165, 240, 1}, {165, 225, 0}}) {
    pointer_x = x;
    pointer_y = y;
    pointer_b1 = button;
    run_screens();
    EXPECT_EQ(game_state, GameState::ScoreEntry) << x << "," << y;
  }
  EXPECT_TRUE(entered_name.text.empty());
}

// 150 is below the fifth row of 200, so the table shows no name entry, yet OK still stores the
// letters.
TEST_F(ScoreEntryTest, OkWithoutANewHighscoreStoresTheHiddenLetters) {
  score = 150;
  level = 4;
  click_letters_at(105, 177);  // K -> L, though nothing shows it
  press_at(165, 225);
  run_screens();

  EXPECT_EQ(game_state, GameState::GameOver);
  EXPECT_EQ(entered_name.text, "LFC");
  // Confirming sets level back to 0.
  EXPECT_EQ(level, 0);
  EXPECT_FALSE(drew_text("GAME OVER")) << "the table shows from the next frame";
  // The name and score go into row 5, past the five shown rows; the file keeps the default table.
  EXPECT_EQ(element(highscore_names, 5).text, "LFC");
  EXPECT_EQ(element(highscore_scores, 5), 150);
  const std::vector<std::pair<std::string, std::int32_t>> unchanged = {
      {"AAA", 1000}, {"BBB", 800}, {"CCC", 600}, {"DDD", 400}, {"EEE", 200}};
  EXPECT_EQ(highscore_file::read_rows(), unchanged);
}

TEST_F(ScoreEntryTest, ConfirmingTheStartLettersStoresKfc) {
  score = 1500;
  press_at(165, 225);
  run_screens();
  EXPECT_TRUE(drew_text("K F C"));
  EXPECT_EQ(entered_name.text, "KFC");
  // 1500 is above every row, so it goes into row 0; in the file the old rows shift down and EEE
  // falls off, leaving DDD last.
  EXPECT_EQ(element(highscore_names, 0).text, "KFC");
  EXPECT_EQ(element(highscore_scores, 0), 1500);
  const auto rows = highscore_file::read_rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], (std::pair<std::string, std::int32_t>{"KFC", 1500}));
  EXPECT_EQ(rows[4], (std::pair<std::string, std::int32_t>{"DDD", 400}));
}
