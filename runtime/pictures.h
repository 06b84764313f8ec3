#pragma once
#include "runtime/number.h"
#include "runtime/text_string.h"

inline constexpr int sprite_slot_count = 256;

// Loads a BMP into a sprite slot; pixels of the colour key in force are transparent.
// A missing, damaged or oversized file leaves the slot empty and names the file on
// stderr. An empty slot draws nothing and collides with nothing.
void load_sprite(const TextString& file, int slot);
// Draws the slot's picture with its top-left corner at (x, y) with the blend value.
void draw_sprite(int slot, int x, int y);
// Non-zero when the two pictures overlap in a pixel that is opaque in both.
int test_sprite_collision(int slot1, int x1, int y1, int slot2, int x2, int y2);
// The picture every frame starts with; a missing file leaves the frames black.
void load_background(const TextString& file);
// The colour key (0xRRGGBB) for pictures and fonts loaded from now on. Until the first
// call sprites are keyed with red 255 green 0 blue 128 and fonts with black.
void set_transparent_colour(int rgb);
// 0 draws opaque; a positive value adds the drawn colours scaled by the value
// (saturating per channel; above 1 counts as 1).
void set_blend_mode(Number value);
