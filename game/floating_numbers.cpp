#include "game/floating_numbers.h"
#include "game/globals.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/text.h"

namespace {

// Every number fades in by this much per frame.
constexpr Number fade_in_step = Number(0.05);

FloatingNumber new_number(Number x, Number y, Number direction, Number speed, Number value) {
  return FloatingNumber{x, y, speed, 0, fade_in_step, direction, value};
}

// Moves, fades and draws every number. Once its alpha passes 1 the step is divided by
// turn (-1 fades out as fast as in, -5 five times slower); a number that has faded
// below 0 is deleted and the one that moves into its place is handled next.
void update_numbers(DynArray<FloatingNumber>& numbers, Number turn) {
  int i = 0;
  while (i < numbers.size1) {
    FloatingNumber& f = element(numbers, i);
    f.x = f.x + compute_sin_deg(f.direction) * f.speed;
    f.y = f.y - compute_cos_deg(f.direction) * f.speed;
    f.alpha = f.alpha + f.fade_step;
    if (f.alpha > 1) f.fade_step = f.fade_step / turn;
    if (f.alpha < 0) {
      delete_floating_number(numbers, i);
    } else {
      set_blend_mode(f.alpha);
      draw_number(f.value, f.x, f.y);
      ++i;
    }
  }
}

}  // namespace

void add_points_number(Number x, Number y, Number direction, Number speed, Number value) {
  append_floating_number(points_numbers, new_number(x, y, direction, speed, value));
}

void add_score_number(Number x, Number y, Number direction, Number speed, Number value) {
  append_floating_number(score_numbers, new_number(x, y, direction, speed, value));
}

// Points in the display font, the score in the text font; the text font stays current
// for whatever draws next.
void update_floating_numbers() {
  select_font(1);
  update_numbers(points_numbers, -1);
  select_font(0);
  update_numbers(score_numbers, -5);
}
