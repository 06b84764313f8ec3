#pragma once
#include "runtime/number.h"

// The points of a burst flying to the centre, and the new score rising from the bottom.
void add_points_number(Number x, Number y, Number direction, Number speed, Number value);
void add_score_number(Number x, Number y, Number direction, Number speed, Number value);
void update_floating_numbers();
