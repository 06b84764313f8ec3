#pragma once
#include "runtime/number.h"
#include "runtime/text_string.h"

inline constexpr int font_slot_count = 8;

// Loads a font picture (PNG, 16 x 16 equal cells for the character codes 0..255) into
// the slot, which also becomes the current font. A missing or unreadable file leaves
// the built-in font in the slot.
void load_font(const TextString& file, int slot);
void select_font(int slot);
// Draws with the current font and blend value, top-left corner at (int(x), int(y)).
void draw_text(const TextString& text, Number x, Number y);
void draw_number(Number value, Number x, Number y);

// Cell size of a font slot (the advance of every character).
int font_cell_width(int slot);
int font_cell_height(int slot);
