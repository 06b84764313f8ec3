#include "game/screens.h"
#include "game/globals.h"
#include "game/question_screens.h"
#include "game/score_entry.h"
#include "game/title_screen.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/text.h"

// Each test reads game_state afresh, so an answer that leads to a later screen has
// that screen drawn and answered in the same frame.
void run_screens() {
  if (game_state == GameState::PauseQuestion) run_pause_question();
  if (game_state == GameState::LevelCompleted) run_level_completed_screen();
  if (game_state == GameState::GameOver) run_game_over_screen();
  if (game_state == GameState::Title) run_title_screen();
  if (game_state == GameState::ScoreEntry) run_score_entry_screen();
}

// One alpha and one step for every text of every screen. A text's own step is taken
// only when the alpha stands at exactly 1; otherwise it goes on with the stored step.
void draw_pulsing_text(const TextString& text, Number x, Number y, Number step) {
  if (text_alpha == 1) text_alpha_step = step;
  text_alpha = text_alpha + text_alpha_step;
  if (text_alpha < Number(0.4) || text_alpha > 1) text_alpha_step = -text_alpha_step;
  set_blend_mode(text_alpha);
  draw_text(text, x, y);
}

void load_random_play_background() {
  const int n = random_up_to(3);
  load_background(concat_string_cstr(concat_cstr_integer("HintergrundAll", n), ".bmp"));
}
