#include <gtest/gtest.h>
#include "game/globals.h"
#include "tests/sdl/game/game_window.h"
#include "tests/support/case_name.h"

// A click on the window's black border is beside the picture: it answers none of the
// screen's words, however near it lies to one. The title, which takes a press anywhere,
// starts from there too.

namespace {

struct BorderClick {
  const char* name;
  Number screen;  // the game state it is on
  int x, y;       // picture pixels; outside 0..319 / 0..239 they lie on the border
  int exit_code;  // -1: the program goes on
  Number after;   // the game state after the click
};

class BorderClicks : public GameWindowTest, public ::testing::WithParamInterface<BorderClick> {};

TEST_P(BorderClicks, OnlyClicksOnThePictureAnswerItsWords) {
  const BorderClick& c = GetParam();
  game_state = c.screen;
  run_frame();
  click(c.x, c.y);
  bool read = false;
  EXPECT_EQ(exit_code_of([&] { read = within_frames([&] { return pressed_at(c.x, c.y); }); }), c.exit_code);
  if (c.exit_code != -1) return;
  EXPECT_TRUE(read) << "the press never reached the game at " << c.x << "," << c.y << "; it is at "
                    << pointer_x << "," << pointer_y;
  EXPECT_EQ(game_state, c.after);
}

// "Yes" of the game-over table is x 200..245, "No" 265..290, both y 210..240; "OK" of the
// score entry x 150..180, y 210..240. The picture's last row is 239, the border below
// it 240..254, the border on the right 320..334 and on the left -15..-1.
INSTANTIATE_TEST_SUITE_P(
    Screens, BorderClicks,
    ::testing::Values(BorderClick{"NoOnTheGameOverTable", GameState::GameOver, 277, 225, 0, GameState::GameOver},
                      BorderClick{"BelowNo", GameState::GameOver, 277, 247, -1, GameState::GameOver},
                      BorderClick{"RightOfNo", GameState::GameOver, 330, 225, -1, GameState::GameOver},
                      BorderClick{"YesOnTheGameOverTable", GameState::GameOver, 222, 225, -1, GameState::Playing},
                      BorderClick{"BelowYes", GameState::GameOver, 222, 247, -1, GameState::GameOver},
                      BorderClick{"OkOnTheScoreEntry", GameState::ScoreEntry, 165, 225, -1, GameState::GameOver},
                      BorderClick{"BelowOk", GameState::ScoreEntry, 165, 247, -1, GameState::ScoreEntry},
                      BorderClick{"TitleOnThePicture", GameState::Title, 160, 200, -1, GameState::Playing},
                      BorderClick{"TitleBelowThePicture", GameState::Title, 160, 247, -1, GameState::Playing},
                      BorderClick{"TitleLeftOfThePicture", GameState::Title, -10, 120, -1, GameState::Playing}),
    case_name);

}  // namespace
