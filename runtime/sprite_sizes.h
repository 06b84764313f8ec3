#pragma once

// The size of a loaded sprite, 0 x 0 for an empty slot. The game never asks; tests and
// the fuzz target do, to see what a load put in a slot.
int sprite_width(int slot);
int sprite_height(int slot);
