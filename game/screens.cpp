#include "game/screens.h"
#include "game/globals.h"
#include "game/question_screens.h"
#include "game/score_entry.h"
#include "game/title_screen.h"

// Each test reads game_state afresh, so an answer that leads to a later screen has
// that screen drawn and answered in the same frame.
void run_screens() {
  if (game_state == GameState::PauseQuestion) run_pause_question();
  if (game_state == GameState::LevelCompleted) run_level_completed_screen();
  if (game_state == GameState::GameOver) run_game_over_screen();
  if (game_state == GameState::Title) run_title_screen();
  if (game_state == GameState::ScoreEntry) run_score_entry_screen();
}
