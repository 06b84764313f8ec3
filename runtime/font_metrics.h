#pragma once

// What the tests measure of the fonts; the game never asks. Each is 0 for a slot or a
// code that does not exist.
int font_cell_width(int slot);
int font_cell_height(int slot);
// How far the pen moves on after drawing the code with the font.
int font_advance(int slot, int code);
