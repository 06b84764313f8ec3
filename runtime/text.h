#pragma once
#include "runtime/number.h"
#include "runtime/text_string.h"

inline constexpr int font_slot_count = 8;

// Loads a font picture (PNG, 16 x 16 equal cells for the character codes 0..255) into
// the slot, which also becomes the current font. A missing or unreadable file leaves
// the built-in font in the slot. Each character moves the pen on by one cell, unless
// the picture carries its own advances: a PNG text "advances" of 256 whole numbers
// parted by blanks, one per code, each from 1 to twice the cell width. A table that
// holds anything else is not used (the font keeps its equal cells) and one line on
// stderr says so. The built-in font has equal cells.
void load_font(const TextString& file, int slot);
void select_font(int slot);
// Draws with the current font and blend value, top-left corner at (int(x), int(y)).
void draw_text(const TextString& text, Number x, Number y);
void draw_number(Number value, Number x, Number y);
