#pragma once
#include "game/globals.h"

// The three question screens, each drawn and answered by clicks while game_state
// holds its state.
void run_pause_question();
void run_level_completed_screen();
void run_game_over_screen();

// A click rectangle holds the pointer only strictly inside: a pointer on an edge is
// outside.
inline bool pointer_inside(Number left, Number right, Number top, Number bottom) {
  return left < pointer_x && pointer_x < right && top < pointer_y && pointer_y < bottom;
}
