#include "tools/make_assets/font_sheets.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct FontStyle {
  int cell_width;
  int cell_height;
  // The em square in pixels; wider than high, so the monospaced glyphs fill the cell.
  int em_width;
  int em_height;
  int baseline;  // pixels from the cell's top
  Colour top;
  Colour bottom;
  Colour glow;
  double glow_width;  // pixels; 0 for none
};

constexpr int cells_per_row = 16;

struct FreeTypeFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  explicit FreeTypeFace(const std::string& file) {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("freetype: cannot start");
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
      FT_Done_FreeType(library);
      throw std::runtime_error("freetype: cannot open " + file);
    }
  }
  ~FreeTypeFace() {
    FT_Done_Face(face);
    FT_Done_FreeType(library);
  }
  FreeTypeFace(const FreeTypeFace&) = delete;
  FreeTypeFace& operator=(const FreeTypeFace&) = delete;
};

bool is_control(int code) { return code < 32 || (code >= 127 && code < 160); }

// Ink coverage 0..1 of one glyph in a cell, clipped to the cell; empty when the face
// has no glyph for the code.
std::vector<double> rasterise(FT_Face face, int code, const FontStyle& style) {
  std::vector<double> ink(static_cast<std::size_t>(style.cell_width * style.cell_height), 0.0);
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return ink;
  const FT_GlyphSlot glyph = face->glyph;
  const FT_Bitmap& bitmap = glyph->bitmap;
  const int advance = static_cast<int>(glyph->advance.x >> 6);
  const int left = (style.cell_width - advance) / 2 + glyph->bitmap_left;
  const int top = style.baseline - glyph->bitmap_top;
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    for (unsigned col = 0; col < bitmap.width; ++col) {
      const int x = left + static_cast<int>(col);
      const int y = top + static_cast<int>(row);
      if (x < 0 || y < 0 || x >= style.cell_width || y >= style.cell_height) continue;
      const std::uint8_t v = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + col];
      ink[static_cast<std::size_t>(y * style.cell_width + x)] = v / 255.0;
    }
  }
  return ink;
}

// The ink spread out by a small gaussian, for the glow around the strokes.
std::vector<double> spread(const std::vector<double>& ink, const FontStyle& style) {
  const int reach = static_cast<int>(std::ceil(style.glow_width * 2));
  const int side = 2 * reach + 1;
  std::vector<double> kernel(static_cast<std::size_t>(side * side));
  double total = 0;
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const double w = std::exp(-(dx * dx + dy * dy) / (2 * style.glow_width * style.glow_width));
      kernel[static_cast<std::size_t>((dy + reach) * side + dx + reach)] = w;
      total += w;
    }
  }
  std::vector<double> out(ink.size(), 0.0);
  for (int y = 0; y < style.cell_height; ++y) {
    for (int x = 0; x < style.cell_width; ++x) {
      double sum = 0;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          const int sx = x + dx;
          const int sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= style.cell_width || sy >= style.cell_height) continue;
          sum += ink[static_cast<std::size_t>(sy * style.cell_width + sx)] *
                 kernel[static_cast<std::size_t>((dy + reach) * side + dx + reach)];
        }
      }
      out[static_cast<std::size_t>(y * style.cell_width + x)] = sum / total;
    }
  }
  return out;
}

void draw_cell(Picture& sheet, int code, const std::vector<double>& ink, const FontStyle& style) {
  const std::vector<double> glow = style.glow_width > 0 ? spread(ink, style) : std::vector<double>(ink.size(), 0.0);
  const int left = code % cells_per_row * style.cell_width;
  const int top = code / cells_per_row * style.cell_height;
  for (int y = 0; y < style.cell_height; ++y) {
    const Colour fill = mix(style.top, style.bottom, (y + 0.5) / style.cell_height);
    for (int x = 0; x < style.cell_width; ++x) {
      const auto i = static_cast<std::size_t>(y * style.cell_width + x);
      // Glow only where the ink does not already cover, so strokes keep their colour.
      Rgb p = to_rgb(fill * ink[i] + style.glow * (2 * glow[i] * (1 - ink[i])));
      // Black is the key: a faint edge of a stroke must not vanish into it.
      if (p == Rgb{} && ink[i] > 0) p = {1, 1, 1};
      sheet.at(left + x, top + y) = p;
    }
  }
}

Picture font_sheet(const std::string& face_file, const FontStyle& style) {
  FreeTypeFace face(face_file);
  if (FT_Set_Pixel_Sizes(face.face, static_cast<FT_UInt>(style.em_width), static_cast<FT_UInt>(style.em_height)) != 0) {
    throw std::runtime_error("freetype: cannot size " + face_file);
  }
  Picture sheet(cells_per_row * style.cell_width, cells_per_row * style.cell_height);
  for (int code = 0; code < 256; ++code) {
    if (!is_control(code)) draw_cell(sheet, code, rasterise(face.face, code, style), style);
  }
  return sheet;
}

}  // namespace

Picture text_font_sheet(const std::string& face_file) {
  return font_sheet(face_file, {.cell_width = 16,
                                .cell_height = 20,
                                .em_width = 23,
                                .em_height = 17,
                                .baseline = 16,
                                .top = {0.95, 1.0, 1.0},
                                .bottom = {0.55, 0.8, 1.0},
                                .glow = {},
                                .glow_width = 0});
}

Picture display_font_sheet(const std::string& face_file) {
  return font_sheet(face_file, {.cell_width = 26,
                                .cell_height = 30,
                                .em_width = 37,
                                .em_height = 27,
                                .baseline = 24,
                                .top = {1.0, 0.95, 0.55},
                                .bottom = {1.0, 0.45, 0.1},
                                .glow = {0.6, 0.2, 0.05},
                                .glow_width = 1.5});
}
