#include "game/ball_field.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "game/sparks.h"
#include "runtime/maths.h"
#include "runtime/sound.h"

// Only a new press can grab, and only inside the square of twice the ball size around
// the player's ball, its edges excluded; a press that slides onto the ball does not.
// Grabbing neither stops nor slows the ball.
void grab_player_ball() {
  if (pointer_b1 != 0 && pointer_latch == 0) {
    pointer_latch = 1;
    Ball& b0 = element(balls, 0);
    if (b0.x - ball_size < pointer_x && pointer_x < b0.x + ball_size &&
        b0.y - ball_size < pointer_y && pointer_y < b0.y + ball_size) {
      aiming = 1;
      b0.aim_x = b0.x;
      b0.aim_y = b0.y;
      play_sound(104, 0, 1);
      const Number half = ball_size * Number(0.5);
      spawn_hit_sparks(b0.x - half, b0.y - half, b0.colour);
    }
  }
  if (pointer_b1 == 0) pointer_latch = 0;
}

// The first frame that sees the button up after a grab fires: the ball runs in the
// direction of the drag from the aim point to the release point, as fast as the drag
// was long (its width plus its height), up to the cap.
void shoot_player_ball() {
  if (pointer_latch != 0 || aiming != 1) return;
  aiming = 0;
  chain = 1;
  shot_pending = 1;
  Ball& b0 = element(balls, 0);
  const Number dx = b0.aim_x - pointer_x;
  const Number dy = b0.aim_y - pointer_y;
  b0.direction = 180 - compute_atan2_deg(dx, dy);
  b0.speed = (compute_abs(dx) + compute_abs(dy)) * shot_speed_factor;
  if (b0.speed > shot_speed_cap) b0.speed = shot_speed_cap;
  play_sound(103, 0, 1);
}
