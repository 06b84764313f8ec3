#include "game/ball_field.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "game/sparks.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/sound.h"

namespace {

bool is_player_ball(const Ball& b) { return b.id == element(balls, 0).id; }

// A wall touch: sound and a puff from where the ball stands before the clamp; only the
// player's ball counts it.
void touch_wall(const Ball& p, Number half) {
  if (is_player_ball(p)) bounces += 1;
  play_sound(100, 0, 1);
  spawn_hit_sparks(p.x - half, p.y - half, p.colour);
}

}  // namespace

// Every moving ball pushes every other ball whose picture it overlaps straight away
// from its centre, at a sixth less speed. Both are tested with the green ball's
// picture, whatever their colours. A ball pushed by a lower index pushes in this same
// pass with its new speed.
void collide_balls() {
  const Number half = ball_size * Number(0.5);
  for (int i = 0; i < balls.size1; ++i) {
    Ball& p = element(balls, i);
    if (!(p.speed > 0)) continue;
    for (int j = 0; j < balls.size1; ++j) {
      Ball& q = element(balls, j);
      if (q.id == p.id) continue;
      if (test_sprite_collision(1, to_int(p.x), to_int(p.y), 1, to_int(q.x), to_int(q.y)) == 0)
        continue;
      q.direction = 180 - compute_atan2_deg(p.x - q.x, p.y - q.y);
      q.speed = static_cast<Number>(static_cast<double>(p.speed) / 1.2);
      play_sound(100, 0, 1);
      spawn_hit_sparks(p.x - half, p.y - half, p.colour);
    }
  }
}

// Moves every moving ball, reflects it off the walls it crossed (sides first, then top
// and bottom, so a corner turns it around), sets it back onto the field and slows it.
// A centre exactly on the limit line has not touched the wall.
void move_balls() {
  const Number half = ball_size * Number(0.5);
  const Number right = 320 - half;
  const Number bottom = 240 - half;
  ball_count = 0;
  for (int i = 0; i < balls.size1; ++i) {
    Ball& p = element(balls, i);
    if (p.speed > 0) {
      p.x = p.x - compute_sin_deg(p.direction) * p.speed;
      p.y = p.y + compute_cos_deg(p.direction) * p.speed;
      if (p.x > right || p.x < half) {
        p.direction = -p.direction;
        touch_wall(p, half);
      }
      if (p.y > bottom || p.y < half) {
        p.direction = 180 - p.direction;
        touch_wall(p, half);
      }
      if (p.x < half) p.x = half;
      if (p.x > right) p.x = right;
      if (p.y < half) p.y = half;
      if (p.y > bottom) p.y = bottom;
      // Subtracted in double precision and rounded back: the small remainder this
      // leaves after the whole steps moves the ball one frame more.
      p.speed = static_cast<Number>(static_cast<double>(p.speed) - friction);
      if (p.speed <= 0) p.speed = 0;
    }
    ball_count += 1;
  }
  if (element(balls, 0).speed <= 0) bounces = 0;
}
