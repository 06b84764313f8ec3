#include "game/question_screens.h"
#include "game/globals.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/screen_helpers.h"
#include "runtime/program_end.h"
#include "runtime/sound.h"
#include "runtime/text.h"

// The question screens answer a held button in every frame: there is no new-press
// test, so a press held across a change of screen meets the next screen's rectangles.

// Selects no font: the question is drawn with the font the frame left current.
void run_pause_question() {
  draw_pulsing_text("EXIT GAME?", 80, 100, Number(0.01));
  draw_pulsing_text("Yes  /  No", 80, 120, 0);
  if (pointer_b1 != 1) return;
  if (pointer_inside(210, 240, 120, 140)) {  // No: back to play, with the time it had
    game_state = GameState::Playing;
    time_left = saved_time;
  }
  if (pointer_inside(80, 130, 120, 140)) end_program();  // Yes
}

void run_level_completed_screen() {
  select_font(1);
  draw_pulsing_text("COMPLETED", 20, 10, Number(0.001));
  draw_pulsing_text(concat_cstr_number("LEVEL ", level), 20, 40, Number(0.001));
  select_font(0);
  draw_pulsing_text(concat_cstr_number("TIME-BONUS: ", time_bonus), 20, 80, 0);
  draw_pulsing_text(concat_cstr_number("YOUR SCORE: ", score), 20, 110, 0);
  draw_pulsing_text("CONTINUE?   Yes/No ", 20, 140, 0);
  if (pointer_b1 != 1) return;
  if (pointer_inside(200, 240, 140, 160)) {  // Yes: the next level, already prepared
    time_left = level_frames;
    bounces = 0;
    game_state = GameState::Playing;
    start_level_balls();
    load_random_play_background();
    stop_music();
  }
  if (pointer_inside(260, 290, 140, 160)) {  // No: the game ends with this score
    time_left = level_frames;
    bounces = 0;
    game_state = GameState::ScoreEntry;
    level_ball_count = 5;
    start_level_balls();
  }
}

void run_game_over_screen() {
  select_font(1);
  draw_pulsing_text("GAME OVER", 50, 0, Number(0.001));
  draw_pulsing_text("Highscore", 50, 40, 0);
  select_font(0);
  for (int i = 0; i < 5; ++i) {
    TextString row = concat_number_cstr(Number(i + 1), ".");
    row = concat_string_string(row, element(highscore_names, i));
    row = concat_string_cstr(row, " - ");
    row = concat_string_number(row, element(highscore_scores, i));
    draw_pulsing_text(row, 50, Number(80 + 20 * i), 0);
  }
  draw_pulsing_text("NEW GAME?  Yes/No ", 25, 210, 0);
  if (pointer_b1 != 1) return;
  if (pointer_inside(200, 245, 210, 240)) {  // Yes: a new game
    time_left = level_frames;
    level_ball_count = 5;
    game_state = GameState::Playing;
    bounces = 0;
    score = 0;
    start_level_balls();
    load_random_play_background();
    stop_music();
  }
  if (pointer_inside(265, 290, 210, 240)) end_program();  // No
}
