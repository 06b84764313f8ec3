#pragma once
#include "tools/make_assets/synth.h"

// The game's six short sounds. Each starts and ends at silence.

// A ball hits a wall or another ball: a short glassy knock.
Samples knock_sound();
// The player's ball takes over a colour: a wobbling upward sweep.
Samples colour_change_sound();
// A ball bursts: a thump, a pop of noise and a glitter of high pips.
Samples burst_sound();
// A shot: a falling "pew" with a breath of air.
Samples shot_sound();
// The player's ball is grabbed: a soft rising blip.
Samples grab_sound();
// A penalty ball arrives: a struck bell.
Samples bell_sound();
