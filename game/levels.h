#pragma once
#include "runtime/number.h"

// The life of a level: its balls, its time, its end.
void add_ball(Number x, Number y, Number direction);
void start_level_balls();
void spawn_penalty_ball();
void check_level_complete();
void check_time_and_ball_limit();
void show_time_left();
