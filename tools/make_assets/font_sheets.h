#pragma once
#include <string>
#include <vector>
#include "tools/make_assets/picture.h"

// Font pictures: 16 x 16 equal cells for the character codes 0..255, row by row, on
// black, which the game keys out. Glyphs are added to the screen, so they are bright.
// Each code also has its advance: how far to the right the next character is drawn.
struct FontSheet {
  Picture picture;
  std::vector<int> advances;  // 256, one per code
};

// The text font: DejaVu Sans Bold at 18 px in 24 x 20 cells, pale blue-white, spaced
// by each glyph's own width.
FontSheet text_font_sheet(const std::string& face_file);
// The display font: DejaVu Sans Mono Bold in 26 x 30 cells, gold running to orange,
// with a faint glow; every glyph advances one cell, the blank a little more.
FontSheet display_font_sheet(const std::string& face_file);
