#include "bench/heavy_scenes.h"
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "game/floating_numbers.h"
#include "game/game_main.h"
#include "game/globals.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "game/sparks.h"
#include "runtime/headless/headless_device.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/start.h"

namespace {

// A burst spark lives for dozens of frames; adding a few bursts a frame, rather than all
// the sparks at once, spreads their ages so that some fade out in every frame.
constexpr int bursts_per_frame = 3;
constexpr int numbers_of_each_kind = 8;
// What a burst in the middle of a game scores, and a score by then.
constexpr Number typical_points = 250;
constexpr Number typical_score = 12345;

int wanted_balls = 0;
int wanted_sparks = 0;

Number random_number(int n) { return static_cast<Number>(random_up_to(n)); }

void refill_balls() {
  while (balls.size1 < wanted_balls)
    add_ball(random_number(300) + 10, random_number(200) + 10, random_number(360));
  // A ball at rest is sent off again, as a push or a shot would.
  for (int i = 0; i < balls.size1; ++i) {
    Ball& b = element(balls, i);
    if (b.speed == 0) {
      b.direction = random_number(360);
      b.speed = 5;
    }
  }
}

void refill_sparks() {
  int target = wanted_sparks;
#ifdef ORBELQUIST_HANDHELD
  target = std::min(target, static_cast<int>(spark_limit));
#endif
  for (int n = 0; n < bursts_per_frame && live_sparks() < target; ++n)
    spawn_burst_sparks(random_number(320), random_number(240), random_number(3));
}

void refill_numbers() {
  while (points_numbers.size1 < numbers_of_each_kind)
    add_points_number(random_number(320), random_number(240), random_number(360), Number(1.5), typical_points);
  while (score_numbers.size1 < numbers_of_each_kind) add_score_number(random_number(280), 210, 0, 2, typical_score);
}

}  // namespace

void load_game_for_bench() {
  if (::chdir(ASSETS_DIR) != 0) {
    std::perror(ASSETS_DIR);
    std::exit(1);
  }
  reset_runtime();
  headless::reset();
  init_game_globals();
  seed_random(2024);
  set_up_game();  // there is no table in the asset folder: the default one
}

void start_play_scene(int balls_on_field, int sparks) {
  wanted_balls = balls_on_field;
  wanted_sparks = sparks;
  game_state = GameState::Playing;
  level_ball_count = balls_on_field - 1;
  start_level_balls();
  load_background("HintergrundAll0.bmp");
  keep_play_scene_heavy();
}

void keep_play_scene_heavy() {
  // The level never runs out of time.
  time_left = level_frames;
  refill_balls();
  refill_sparks();
  refill_numbers();
}

void start_score_screen_scene() {
  game_state = GameState::ScoreEntry;
  score = element(highscore_scores, 0) + 1000;
  load_background("HintergrundRot.bmp");
}

void forget_played_sounds() { headless::state().sounds_played.clear(); }

int live_sparks() { return hit_sparks.size1 + burst_sparks.size1; }
