#pragma once
#include "runtime/image.h"

// The font every font slot holds until a font picture replaces it: white 5 x 7 glyphs
// for the printable ASCII codes in 6 x 8 cells, 16 x 16 cells like a font picture.
// Every other code is a blank cell.
inline constexpr int builtin_cell_width = 6;
inline constexpr int builtin_cell_height = 8;

const Image& builtin_font();
