#include "game/ball_field.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"

namespace {

// The aura picture is 44 pixels wide: its top-left corner lies 22 from the centre.
constexpr Number aura_offset = 22;

}  // namespace

// The aura of the player's ball first, under every ball.
void draw_balls() {
  const Number half = ball_size * Number(0.5);
  set_blend_mode(Number(0.2));
  const Ball& b0 = element(balls, 0);
  draw_sprite(to_int(b0.colour + 10), to_int(b0.x - aura_offset), to_int(b0.y - aura_offset));
  for (int i = 0; i < balls.size1; ++i) {
    const Ball& b = element(balls, i);
    set_blend_mode(b.alpha);
    draw_sprite(to_int(b.colour), to_int(b.x - half), to_int(b.y - half));
  }
}

// Five ghosts behind every ball, the farthest first, each k / trail_divisor frames of
// its motion back; the player's ball leaves ghosts of its aura too. The blend value
// 0.3 stays in force for what draws next.
void draw_ball_trails() {
  const Number half = ball_size * Number(0.5);
  for (int i = 0; i < balls.size1; ++i) {
    for (int k = 10; k >= 2; k -= 2) {
      set_blend_mode(Number(0.3));
      const Ball& b = element(balls, i);
      const Number t = (b.speed * static_cast<Number>(k)) / trail_divisor;
      const Number back_x = compute_sin_deg(b.direction) * t;
      const Number back_y = compute_cos_deg(b.direction) * t;
      draw_sprite(to_int(b.colour), to_int((b.x - half) + back_x), to_int((b.y - half) - back_y));
      const Ball& b0 = element(balls, 0);
      if (b.id == b0.id) {
        draw_sprite(to_int(b0.colour + 10), to_int((b.x - aura_offset) + back_x),
                    to_int((b.y - aura_offset) - back_y));
      }
    }
  }
}
