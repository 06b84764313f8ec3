/*
 * Defines every global of the game and puts each back to its start value. init_game_globals
 * follows the declarations one for one, and includes the handheld-only pair and the device name
 * only when ORBELQUIST_HANDHELD is defined.
 */
#include "game/globals.h"

Number game_state;
Number time_left;
Number saved_time;
Number level;
Number level_ball_count;
Number time_bonus;
Number score;
Number chain;
Number bounces;
Number shot_pending;
Number aiming;
Number pointer_latch;
Number ball_size;
Number ball_count;
Number next_ball_id;
DynArray<Ball> balls;
DynArray<Spark> hit_sparks;
DynArray<Spark> burst_sparks;
#ifdef ORBELQUIST_HANDHELD
Number spark_limit;
Number spark_count;
#endif
Number fireworks_timer;
DynArray<FloatingNumber> points_numbers;
DynArray<FloatingNumber> score_numbers;
Number text_alpha;
Number text_alpha_step;
Number pointer_x;
Number pointer_y;
Number pointer_b1;
Number pause_key_latch;
Number name_letter_left;
Number name_letter_middle;
Number name_letter_right;
Number name_click_latch;
TextString entered_name;
NumberArray highscore_scores;
StringArray highscore_names;
#ifdef ORBELQUIST_HANDHELD
TextString device_name;
#endif

void init_game_globals() {
  game_state = GameState::Title;
  time_left = 0;
  saved_time = 0;
  level = 0;
  level_ball_count = 0;
  time_bonus = 0;
  score = 0;
  // Chain starts at 1: a burst scores bounces*5 times chain*5, so three bounces give 15*5 = 75,
  // and spawn_penalty_ball fires only while chain is still 1.
  chain = 1;
  bounces = 0;
  shot_pending = 0;
  aiming = 0;
  pointer_latch = 0;
  // Zero until set_up_game sets it to 16.
  ball_size = 0;
  ball_count = 0;
  next_ball_id = 0;
  balls = {};
  hit_sparks = {};
  burst_sparks = {};
#ifdef ORBELQUIST_HANDHELD
  spark_limit = 0;
  spark_count = 0;
#endif
  fireworks_timer = 0;
  points_numbers = {};
  score_numbers = {};
  text_alpha = 1;
  text_alpha_step = 0;
  pointer_x = 0;
  pointer_y = 0;
  pointer_b1 = 0;
  pause_key_latch = 0;
  // Character codes within 65 to 90, the range step_letter wraps in; OK joins the three into
  // entered_name.
  name_letter_left = 75;    // K
  name_letter_middle = 70;  // F
  name_letter_right = 67;   // C
  name_click_latch = 0;
  entered_name = {};
  highscore_scores = {};
  highscore_names = {};
#ifdef ORBELQUIST_HANDHELD
  device_name = {};
#endif
}
