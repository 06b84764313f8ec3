#include "game/title_screen.h"
#include "game/globals.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "game/screen_helpers.h"
#include "game/sparks.h"
#include "runtime/sound.h"
#include "runtime/text.h"

// A new game from the title: five balls besides the player's, no score, and the
// fireworks swept away so that play begins on a clean field.
static void start_new_game() {
  time_left = level_frames;
  game_state = GameState::Playing;
  level_ball_count = 5;
  score = 0;
  bounces = 0;
  while (burst_sparks.size1 > 0) delete_spark(burst_sparks, 0);
#ifdef ORBELQUIST_HANDHELD
  spark_count = 0;  // no hit sparks exist before the first play, so this is exact
#endif
  start_level_balls();
  load_random_play_background();
  stop_music();
}

// The fireworks lie under the texts. A press anywhere starts, held or new: the title
// waits for no release, and the press goes on into the first frame of play.
void run_title_screen() {
  run_fireworks();
  select_font(0);
  draw_pulsing_text("Welcome to", 80, 20, Number(0.001));
  select_font(1);
  draw_pulsing_text("ORBELQUIST", 25, 60, 0);
  select_font(0);
  draw_pulsing_text("Start Game", 80, 140, 0);
  if (pointer_b1 == 1) start_new_game();
}
