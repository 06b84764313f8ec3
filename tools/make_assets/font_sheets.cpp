#include "tools/make_assets/font_sheets.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int cells_per_row = 16;
constexpr int code_count = 256;

// One glyph as FreeType renders it: coverage 0..1 row by row, where the bitmap sits
// against the pen and the baseline, and the columns that hold any ink.
struct Glyph {
  int width = 0;
  int rows = 0;
  int left = 0;     // from the pen to the bitmap's first column
  int top = 0;      // from the bitmap's first row up to the baseline
  int advance = 0;  // the face's own advance
  std::vector<double> coverage;
  int ink_left = 0;  // ink in columns ink_left .. ink_right - 1; none when equal
  int ink_right = 0;

  bool has_ink() const { return ink_right > ink_left; }
  int ink_width() const { return ink_right - ink_left; }
};

// Where a glyph's bitmap starts in its cell, and the code's advance.
struct Placement {
  int left;
  int advance;
};
using Layout = Placement (*)(int code, const Glyph& glyph);

struct FontStyle {
  int cell_width;
  int cell_height;
  int em_width;  // the em square in pixels; wider than high stretches the glyphs
  int em_height;
  int baseline;  // pixels from the cell's top
  Colour top;
  Colour bottom;
  Colour glow;
  double glow_width;  // pixels; 0 for none
  Layout layout;
};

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

// The glyph of a code; one without ink when the code is a control code or the face has
// no glyph for it.
Glyph render(FT_Face face, int code) {
  Glyph glyph;
  if (is_control(code)) return glyph;
  const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
  if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return glyph;
  const FT_GlyphSlot slot = face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.width = static_cast<int>(bitmap.width);
  glyph.rows = static_cast<int>(bitmap.rows);
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.advance = static_cast<int>(slot->advance.x >> 6);
  glyph.coverage.resize(static_cast<std::size_t>(glyph.width * glyph.rows));
  glyph.ink_left = glyph.width;
  for (int row = 0; row < glyph.rows; ++row) {
    for (int col = 0; col < glyph.width; ++col) {
      const std::uint8_t v = bitmap.buffer[static_cast<std::ptrdiff_t>(row) * bitmap.pitch + col];
      glyph.coverage[static_cast<std::size_t>(row * glyph.width + col)] = v / 255.0;
      if (v == 0) continue;
      glyph.ink_left = std::min(glyph.ink_left, col);
      glyph.ink_right = std::max(glyph.ink_right, col + 1);
    }
  }
  if (!glyph.has_ink()) glyph.ink_left = glyph.ink_right = 0;
  return glyph;
}

// The glyph's ink laid into a cell at `left`, clipped to the cell.
std::vector<double> ink_in_cell(const Glyph& glyph, int left, const FontStyle& style) {
  std::vector<double> ink(static_cast<std::size_t>(style.cell_width * style.cell_height), 0.0);
  const int top = style.baseline - glyph.top;
  for (int row = 0; row < glyph.rows; ++row) {
    for (int col = 0; col < glyph.width; ++col) {
      const int x = left + col;
      const int y = top + row;
      if (x < 0 || y < 0 || x >= style.cell_width || y >= style.cell_height) continue;
      ink[static_cast<std::size_t>(y * style.cell_width + x)] = glyph.coverage[static_cast<std::size_t>(row * glyph.width + col)];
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

FontSheet font_sheet(const std::string& face_file, const FontStyle& style) {
  FreeTypeFace face(face_file);
  if (FT_Set_Pixel_Sizes(face.face, static_cast<FT_UInt>(style.em_width), static_cast<FT_UInt>(style.em_height)) != 0) {
    throw std::runtime_error("freetype: cannot size " + face_file);
  }
  FontSheet sheet{Picture(cells_per_row * style.cell_width, cells_per_row * style.cell_height), {}};
  for (int code = 0; code < code_count; ++code) {
    const Glyph glyph = render(face.face, code);
    const Placement place = style.layout(code, glyph);
    sheet.advances.push_back(place.advance);
    if (!glyph.has_ink()) continue;
    if (place.left + glyph.ink_left < 0 || place.left + glyph.ink_right > style.cell_width) {
      throw std::runtime_error("the glyph of code " + std::to_string(code) + " is wider than its cell");
    }
    draw_cell(sheet.picture, code, ink_in_cell(glyph, place.left, style), style);
  }
  return sheet;
}

// Text font: each glyph advances by its ink width and a little tracking, its ink in the
// middle of that; the blank and every code without ink by a word's gap. The slash
// parts the two answers of "Yes/No", which have click rectangles of their own: it stands
// in the middle of a gap a little wider than a blank, which moves "No" onto its
// rectangle.
constexpr int text_tracking = 2;
constexpr int text_word_gap = 18;
constexpr int text_answer_gap = 20;

Placement text_layout(int code, const Glyph& glyph) {
  const int gap = !glyph.has_ink() || code == ' ' ? text_word_gap : code == '/' ? text_answer_gap : 0;
  if (gap) return {(gap - glyph.ink_width()) / 2 - glyph.ink_left, gap};
  return {text_tracking / 2 - glyph.ink_left, glyph.ink_width() + text_tracking};
}

// Display font: one advance for every glyph, so that numbers do not jitter as they
// change. The glyphs stand as the monospaced face spaces them, a little left of the
// cell's middle. The name on the score entry is drawn as three letters with a blank
// between each two, and its letters' click columns are 60 px apart: a letter and a
// blank together advance that far.
constexpr int display_advance = 26;
constexpr int display_glyph_middle = 11;
constexpr int name_letter_step = 60;

Placement display_layout(int code, const Glyph& glyph) {
  return {display_glyph_middle - glyph.advance / 2 + glyph.left,
          code == ' ' ? name_letter_step - display_advance : display_advance};
}

}  // namespace

FontSheet text_font_sheet(const std::string& face_file) {
  return font_sheet(face_file, {.cell_width = 24,
                                .cell_height = 20,
                                .em_width = 18,
                                .em_height = 18,
                                .baseline = 16,
                                .top = {0.95, 1.0, 1.0},
                                .bottom = {0.55, 0.8, 1.0},
                                .glow = {},
                                .glow_width = 0,
                                .layout = text_layout});
}

FontSheet display_font_sheet(const std::string& face_file) {
  return font_sheet(face_file, {.cell_width = display_advance,
                                .cell_height = 30,
                                .em_width = 33,
                                .em_height = 27,
                                .baseline = 24,
                                .top = {1.0, 0.95, 0.55},
                                .bottom = {1.0, 0.45, 0.1},
                                .glow = {0.6, 0.2, 0.05},
                                .glow_width = 1.5,
                                .layout = display_layout});
}
