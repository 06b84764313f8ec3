#pragma once
#include "game/globals.h"
#include "runtime/number.h"
#include "runtime/text_string.h"

// What the five screens share: their texts, their click rectangles and the background
// of the play they start.

// Every screen text goes through here, with the one pulsing blend value of all screens.
void draw_pulsing_text(const TextString& text, Number x, Number y, Number step);

// A click rectangle holds the pointer only strictly inside: a pointer on an edge is
// outside.
inline bool pointer_inside(Number left, Number right, Number top, Number bottom) {
  return left < pointer_x && pointer_x < right && top < pointer_y && pointer_y < bottom;
}

// One of the four play backgrounds, at random.
void load_random_play_background();
