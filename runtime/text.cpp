/*
 * Keeps up to font_slot_count fonts, each a picture of 16 x 16 glyph cells plus a pen advance per
 * code, and draws text by copying one cell per byte. load_font empties the slot, decodes a PNG,
 * builds equal cells and lets the picture's "advances" text replace them. A slot left null reads
 * as the built-in font. Loading or selecting makes a slot current, and draw_text always uses
 * current_font.
 */
#include "runtime/text.h"
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include "runtime/builtin_font.h"
#include "runtime/draw_log.h"
#include "runtime/drawing_state.h"
#include "runtime/font_metrics.h"
#include "runtime/glyph_advances.h"
#include "runtime/image.h"
#include "runtime/internal.h"
#include "runtime/picture_file.h"
#include "runtime/png_image.h"
#include "runtime/png_chunks.h"

namespace {

constexpr int cells_per_side = 16;

// A font: its picture of 16 x 16 cells and how far each code moves the pen on.
struct Font {
  Image picture;
  int cell_width = 0;
  int cell_height = 0;
  Advances advances{};
};

// Every code advances by one cell.
Font equal_cells(Image picture) {
  Font font;
  // Integer division drops leftover pixels: a 100 x 50 picture gives 6 x 3 cells, and its last 4
  // columns and 2 rows are never drawn.
  font.cell_width = picture.width / cells_per_side;
  font.cell_height = picture.height / cells_per_side;
  font.advances.fill(font.cell_width);
  font.picture = std::move(picture);
  return font;
}

std::array<std::unique_ptr<Font>, font_slot_count> fonts;  // null: the built-in font
int current_font = 0;

bool is_font_slot(int slot) { return slot >= 0 && slot < font_slot_count; }

const Font& font_in(int slot) {
  // Built once on first use and shared by every empty slot.
  static const Font builtin = equal_cells(builtin_font());
  const std::unique_ptr<Font>& font = fonts[static_cast<std::size_t>(slot)];
  return font ? *font : builtin;
}

// A font picture needs at least one pixel per cell.
Decoded decode_font(std::span<const std::uint8_t> bytes) {
  Decoded decoded = decode_png(bytes);
  // Below 16 pixels on a side, the division in equal_cells would give a cell width or height of 0.
  if (decoded.picture && (decoded.picture->width < cells_per_side || decoded.picture->height < cells_per_side)) {
    decoded.picture.reset();
    decoded.failure = "smaller than 16 x 16 cells";
  }
  return decoded;
}

// The advances the picture carries replace its equal cells. A table that cannot be used
// leaves the equal cells, and one line on stderr says why.
void use_advances(Font& font, const std::string& table, const std::string& file) {
  ReadAdvances read = read_advances(table, font.cell_width);
  if (read.advances) {
    font.advances = *read.advances;
  } else {
    std::fprintf(stderr, "orbelquist: %s keeps equal cells: %s\n", file.c_str(), read.failure.c_str());
  }
}

void make_current(int slot) {
  current_font = slot;
  log_call({.kind = DrawCall::Kind::Font, .slot = slot, .text = {}});
}

}  // namespace

void load_font(const TextString& file, int slot) {
  log_call({.kind = DrawCall::Kind::Load, .slot = slot, .text = file.text});
  if (!is_font_slot(slot)) {
    report_not_loaded(file.text, "no font slot " + std::to_string(slot));
    return;
  }
  std::unique_ptr<Font>& font = fonts[static_cast<std::size_t>(slot)];
  // Emptied before reading, so a failed load leaves the built-in font in the slot, not the font it
  // held before.
  font.reset();
  std::optional<std::string> table;
  const auto decode = [&table](std::span<const std::uint8_t> bytes) {
    Decoded decoded = decode_font(bytes);
    // The text is sought only for a picture that passed decode_font. It is applied once the font
    // exists, because read_advances needs the cell width.
    if (decoded.picture) table = find_png_text(bytes, "advances");
    return decoded;
  };
  if (const std::optional<Picture> picture = load_picture_file(file.text, decode)) {
    font = std::make_unique<Font>(equal_cells(keyed_image(*picture, font_colour_key())));
    if (table) use_advances(*font, *table, file.text);
  }
  // Even a failed load makes the slot current, which then draws with the built-in font.
  make_current(slot);
}

void select_font(int slot) {
  if (is_font_slot(slot)) make_current(slot);
}

void draw_text(const TextString& text, Number x, Number y) {
  const int left = to_int(x);
  const int top = to_int(y);
  const Number blend = blend_in_force();
  log_call({.kind = DrawCall::Kind::Text, .slot = current_font, .x = left, .y = top, .blend = blend, .text = text.text});
  const Font& font = font_in(current_font);
  // A long long pen keeps the sum of the advances exact over a long text.
  long long pen = left;
  for (const unsigned char code : text.text) {
    // Cells are taken row by row: code 65 lies in row 65 / 16 = 4, column 65 % 16 = 1.
    blit(font.picture, code % cells_per_side * font.cell_width, code / cells_per_side * font.cell_height,
         font.cell_width, font.cell_height, pen, top, blend);
    pen += font.advances[code];
  }
}

void draw_number(Number value, Number x, Number y) { draw_text(format_number(value), x, y); }

int font_cell_width(int slot) { return is_font_slot(slot) ? font_in(slot).cell_width : 0; }

int font_cell_height(int slot) { return is_font_slot(slot) ? font_in(slot).cell_height : 0; }

int font_advance(int slot, int code) {
  return is_font_slot(slot) && code >= 0 && code < glyph_codes ? font_in(slot).advances[static_cast<std::size_t>(code)] : 0;
}

void reset_fonts() {
  for (std::unique_ptr<Font>& font : fonts) font.reset();
  // Slot 0 is current again, and since it is empty it draws with the built-in font.
  current_font = 0;
}
