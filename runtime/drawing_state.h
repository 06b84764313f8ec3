#pragma once
#include <cstdint>
#include "runtime/number.h"

// What drawing text shares with drawing sprites; both are kept with the pictures.

// The value of the last set_blend_mode (0 at start and after every frame).
Number blend_in_force();
// The colour key (0xRRGGBB) for fonts loaded now.
std::uint32_t font_colour_key();
