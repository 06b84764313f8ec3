#pragma once
#include "game/records.h"
#include "runtime/dyn_array.h"
#include "runtime/number.h"
#include "runtime/text_string.h"

// All of the game's state. It lives for the whole run and every procedure reads and
// writes it directly.

extern Number game_state;
extern Number time_left;
extern Number saved_time;
extern Number level;
extern Number level_ball_count;
extern Number time_bonus;
extern Number score;
extern Number chain;
extern Number bounces;
extern Number shot_pending;
extern Number aiming;
extern Number pointer_latch;
extern Number ball_size;
extern Number ball_count;
extern Number next_ball_id;
extern DynArray<Ball> balls;
extern DynArray<Spark> hit_sparks;
extern DynArray<Spark> burst_sparks;
#ifdef ORBELQUIST_HANDHELD
extern Number spark_limit;
extern Number spark_count;
#endif
extern Number fireworks_timer;
extern DynArray<FloatingNumber> points_numbers;
extern DynArray<FloatingNumber> score_numbers;
extern Number text_alpha;
extern Number text_alpha_step;
extern Number pointer_x;
extern Number pointer_y;
extern Number pointer_b1;
extern Number pause_key_latch;
extern Number name_letter_left;
extern Number name_letter_middle;
extern Number name_letter_right;
extern Number name_click_latch;
extern TextString entered_name;
extern NumberArray highscore_scores;
extern StringArray highscore_names;
#ifdef ORBELQUIST_HANDHELD
extern TextString device_name;
#endif

// Gives every global its start value, as the process start does; tests call it to
// begin each case from a fresh game.
void init_game_globals();
