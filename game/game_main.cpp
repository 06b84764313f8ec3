#include "game/game_main.h"
#include "game/ball_field.h"
#include "game/floating_numbers.h"
#include "game/globals.h"
#include "game/highscores.h"
#include "game/hits.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/screens.h"
#include "game/sparks.h"
#include "runtime/device_info.h"
#include "runtime/input.h"
#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "runtime/text.h"

namespace {

void load_assets() {
  load_sprite("Rot20.bmp", 0);
  load_sprite("Gruen20.bmp", 1);
  load_sprite("Blau20.bmp", 2);
  load_sprite("AuraRot.bmp", 10);
  load_sprite("AuraGruen.bmp", 11);
  load_sprite("AuraBlau.bmp", 12);
  load_sprite("StaubRot.bmp", 20);
  load_sprite("StaubGruen.bmp", 21);
  load_sprite("StaubBlau.bmp", 22);
  load_sprite("feuer.bmp", 23);
  load_sprite("Zahl1.bmp", 30);

  load_sound("BallKoll.wav", 100, 1);
  load_sound("Wechsel.wav", 101, 1);
  load_sound("Platzen.WAV", 102, 1);
  load_sound("Abschuss.wav", 103, 1);
  load_sound("Auswahl1.wav", 104, 1);
  load_sound("Glocke.wav", 105, 1);
}

}  // namespace

void set_up_game() {
  load_font("TextFont.png", 0);
  load_font("AnzeigeFont.png", 1);
#ifdef ORBELQUIST_HANDHELD
  device_name = query_device_info("DEVICE");
#endif
  set_screen_size(320, 240, 0);
#ifdef ORBELQUIST_HANDHELD
  // The console itself cannot draw more live sparks than this at its frame rate.
  spark_limit = 9999;
  if (compare_string_cstr(device_name, "WIZ") == 1) spark_limit = 150;
#endif
  dimension_number_array(highscore_scores, 6, 0, 0, 0);
  dimension_string_array(highscore_names, 6, 0, 0, 0);
  ball_size = 16;
  load_assets();
  play_music("intro.wav", 1);
  load_background("Hintergrund.bmp");
  // Everything is loaded by now, with the start-up keys: the sprites keyed on
  // red 255 green 0 blue 128, the fonts on black.
  set_transparent_colour(0);
  start_level_balls();  // level_ball_count is still 0: the title's single ball
  load_highscores();
  set_mouse_pointer_visible(1);
  limit_frame_rate(frames_per_second);
  time_left = level_frames;
}

void run_playing_block() {
  grab_player_ball();
  shoot_player_ball();
  collide_balls();
  check_player_hits();
  draw_balls();
  draw_ball_trails();
  move_balls();
  spawn_penalty_ball();
  check_level_complete();
  check_time_and_ball_limit();
  show_time_left();
  update_burst_sparks();
  update_hit_sparks();
  update_floating_numbers();
}

void poll_pointer_and_pause() {
  Number button2 = 0;  // read with the rest; the game has no use for it
  read_mouse(pointer_x, pointer_y, pointer_b1, button2);
  if (read_key_state(key_enter) == 1 && pause_key_latch == 0) {
    game_state = GameState::PauseQuestion;
    saved_time = time_left;
    pause_key_latch = 1;
  }
  if (read_key_state(key_enter) == 0) pause_key_latch = 0;
}

void run_frame() {
  // The state is tested once: a step that ends play still lets the rest of the block
  // run in this frame.
  if (game_state == GameState::Playing) run_playing_block();
  poll_pointer_and_pause();
  run_screens();
  show_frame();
}

void game_main() {
  set_up_game();
  for (;;) run_frame();
}
