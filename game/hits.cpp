#include "game/hits.h"
#include "game/floating_numbers.h"
#include "game/globals.h"
#include "game/record_arrays.h"
#include "game/sparks.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/sound.h"

// Ball i bursts for points; it is deleted last, after everything that reads it.
static void burst_ball(int i) {
  const Ball& b0 = element(balls, 0);
  const Ball& b = element(balls, i);
  const Number points = (bounces * 5) * (chain * 5);
  add_points_number(b0.x, b0.y, compute_atan2_deg(160 - b0.x, b0.y - 120), Number(1.5), points);
  score = score + points;
  // Near the right edge the score would run off the screen.
  add_score_number(b0.x > 280 ? b0.x - 40 : b0.x, 210, 0, 2, score);
  chain = chain + 1;
  shot_pending = 0;
  play_sound(102, 0, 1);
  spawn_burst_sparks(b.x, b.y, b.colour);
  delete_ball(balls, i);
}

void check_player_hits() {
  int i = 0;
  while (i < balls.size1) {
    const Ball& b0 = element(balls, 0);
    const Ball& b = element(balls, i);
    if (b.id == b0.id) {
      ++i;
      continue;
    }
    // Each ball's own picture, as draw_balls shows it.
    const bool touch = test_sprite_collision(to_int(b0.colour), to_int(b0.x), to_int(b0.y),
                                             to_int(b.colour), to_int(b.x), to_int(b.y)) != 0;
    // Nothing scores before the player's ball has touched a wall.
    if (touch && bounces > 0) {
      if (b.colour == b0.colour) {
        burst_ball(i);
        continue;  // the next ball has moved into place i
      }
      element(balls, 0).colour = b.colour;
      play_sound(101, 0, 1);
      shot_pending = 0;
    }
    ++i;
  }
}
