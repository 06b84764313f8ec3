#pragma once
#include <cstdint>
#include "runtime/number.h"

// A uniform random integer in 0..n inclusive (0 when n <= 0), from one generator.
int random_up_to(int n);
// Makes the random sequence repeatable.
void seed_random(std::uint32_t seed);

// Angles in degrees; multiples of 90 give exact 0, 1 and -1.
Number compute_sin_deg(Number degrees);
Number compute_cos_deg(Number degrees);
// atan2(a, b) in degrees, -180..180: the first argument takes the place of y.
Number compute_atan2_deg(Number a, Number b);
Number compute_abs(Number v);
