#pragma once
#include "runtime/number.h"
#include "runtime/text_string.h"

// The screen machine: draws and answers the screen of game_state, once per frame.
void run_screens();
// Every screen text goes through here, with the one pulsing blend value of all screens.
void draw_pulsing_text(const TextString& text, Number x, Number y, Number step);
// One of the four play backgrounds, at random.
void load_random_play_background();
