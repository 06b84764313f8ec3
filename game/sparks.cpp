#include "game/sparks.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"

namespace {

// The handheld cannot draw more live sparks than spark_limit at its frame rate; a
// spark over the cap is simply not added.
bool spark_room_left() {
#ifdef ORBELQUIST_HANDHELD
  return spark_count < spark_limit;
#else
  return true;
#endif
}

void add_spark(DynArray<Spark>& sparks, Number x, Number y, Number direction, Number speed,
               Number colour, Number fade) {
  if (!spark_room_left()) return;
  append_spark(sparks, Spark{x, y, speed, 1, fade, colour, direction});
#ifdef ORBELQUIST_HANDHELD
  spark_count += 1;
#endif
}

// Moves, fades and draws every spark; one that has faded below 0 is deleted, and the
// spark that moves into its place is handled next.
void update_sparks(DynArray<Spark>& sparks) {
  int i = 0;
  while (i < sparks.size1) {
    Spark& s = element(sparks, i);
    s.x = s.x + compute_sin_deg(s.direction) * s.speed;
    s.y = s.y - compute_cos_deg(s.direction) * s.speed;
    s.alpha = s.alpha - s.fade;
    if (s.alpha < 0) {
#ifdef ORBELQUIST_HANDHELD
      spark_count -= 1;
#endif
      delete_spark(sparks, i);
    } else {
      set_blend_mode(s.alpha);
      draw_sprite(to_int(s.colour + 20), to_int(s.x), to_int(s.y));
      ++i;
    }
  }
}

}  // namespace

void add_hit_spark(Number x, Number y, Number direction, Number speed, Number colour) {
  add_spark(hit_sparks, x, y, direction, speed, colour, hit_spark_fade);
}

void add_burst_spark(Number x, Number y, Number direction, Number speed, Number colour) {
  add_spark(burst_sparks, x, y, direction, speed, colour, burst_spark_fade);
}

// Both random numbers are drawn for every spark, also for one the cap refuses, so the
// random sequence does not depend on the cap.
void spawn_hit_sparks(Number x, Number y, Number colour) {
  for (int n = 0; n < hit_spark_count; ++n) {
    const Number direction = static_cast<Number>(random_up_to(360));
    const Number speed = static_cast<Number>(random_up_to(2));
    add_hit_spark(x, y, direction, speed, colour);
  }
}

void spawn_burst_sparks(Number x, Number y, Number colour) {
  for (int n = 0; n < burst_spark_count; ++n) {
    const Number direction = static_cast<Number>(random_up_to(360));
    const Number speed = static_cast<Number>(random_up_to(1)) + burst_spark_speed_offset;
    add_burst_spark(x, y, direction, speed, colour);
  }
}

void update_hit_sparks() { update_sparks(hit_sparks); }

void update_burst_sparks() { update_sparks(burst_sparks); }

// One burst at a random place every 1 to 31 calls; colour 3 is fire.
void run_fireworks() {
  fireworks_timer -= 1;
  if (fireworks_timer < 0) {
    fireworks_timer = static_cast<Number>(random_up_to(30));
    const Number x = static_cast<Number>(random_up_to(320));
    const Number y = static_cast<Number>(random_up_to(240));
    const Number colour = static_cast<Number>(random_up_to(3));
    spawn_burst_sparks(x, y, colour);
  }
  update_burst_sparks();
}
