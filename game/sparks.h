#pragma once
#include "runtime/number.h"

// Puffs of hit sparks, bursts of sparks, and the fireworks built on them.
void add_hit_spark(Number x, Number y, Number direction, Number speed, Number colour);
void add_burst_spark(Number x, Number y, Number direction, Number speed, Number colour);
void spawn_hit_sparks(Number x, Number y, Number colour);
void spawn_burst_sparks(Number x, Number y, Number colour);
void update_hit_sparks();
void update_burst_sparks();
void run_fireworks();
