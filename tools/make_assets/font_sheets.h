#pragma once
#include <string>
#include "tools/make_assets/picture.h"

// Font pictures: 16 x 16 equal cells for the character codes 0..255, row by row, on
// black, which the game keys out. Glyphs are added to the screen, so they are bright.

// The text font: 16 x 20 cells, pale blue-white.
Picture text_font_sheet(const std::string& face_file);
// The display font: 26 x 30 cells, gold running to orange, with a faint glow.
Picture display_font_sheet(const std::string& face_file);
