#include "game/score_entry.h"
#include "game/globals.h"
#include "game/highscores.h"
#include "game/screen_helpers.h"
#include "game/sparks.h"
#include "runtime/text.h"

static TextString letter(Number code) { return make_char_string(to_int(code)); }

// Shown with a blank between each two letters, so that each sits over its column.
static TextString shown_name() {
  TextString name = concat_string_cstr(letter(name_letter_left), " ");
  name = concat_string_string(name, letter(name_letter_middle));
  name = concat_string_cstr(name, " ");
  return concat_string_string(name, letter(name_letter_right));
}

void run_score_entry_screen() {
  select_font(0);
  draw_pulsing_text("Your Score: ", 80, 60, Number(0.001));
  select_font(1);
  draw_pulsing_text(format_number(score), 120, 80, Number(0.001));
  // A score equal to the fifth row would not enter the table.
  if (element(highscore_scores, 4) < score) {
    run_fireworks();
    select_font(1);
    draw_pulsing_text("NEW HIGSCORE", 5, 20, Number(0.1));
    select_font(0);
    draw_pulsing_text("Enter your name:", 40, 140, 0);
    select_font(1);
    draw_pulsing_text(shown_name(), 100, 170, 0);
  }
  select_font(0);
  draw_pulsing_text("OK", 150, 210, 0);
  // The letters step even while hidden, and "OK" stores them either way.
  update_name_letters();
  if (pointer_b1 != 0 && pointer_inside(150, 180, 210, 240)) {
    game_state = GameState::GameOver;
    entered_name = concat_string_string(
        concat_string_string(letter(name_letter_left), letter(name_letter_middle)),
        letter(name_letter_right));
    level = 0;
    save_highscores();
  }
}

// Above the middle row the letter rises, below it falls; both wrap within A..Z.
static void step_letter(Number& code, Number left, Number right) {
  if (pointer_inside(left, right, 170, 185)) {
    code = code + 1;
    if (code > 90) code = 65;
  }
  if (pointer_inside(left, right, 185, 200)) {
    code = code - 1;
    if (code < 65) code = 90;
  }
}

// The latch lets each press step a letter once: it is set by any press seen here,
// inside a rectangle or not, and cleared only in a frame with the pointer up.
void update_name_letters() {
  if (pointer_b1 == 1) {
    if (name_click_latch != 0) return;
    name_click_latch = 1;
    step_letter(name_letter_left, 90, 120);
    step_letter(name_letter_middle, 150, 180);
    step_letter(name_letter_right, 210, 240);
  } else if (pointer_b1 == 0) {
    name_click_latch = 0;
  }
}
