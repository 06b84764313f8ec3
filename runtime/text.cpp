#include "runtime/text.h"
#include <array>
#include <string>
#include <memory>
#include <optional>
#include "runtime/builtin_font.h"
#include "runtime/draw_log.h"
#include "runtime/drawing_state.h"
#include "runtime/image.h"
#include "runtime/internal.h"
#include "runtime/picture_file.h"
#include "runtime/png_image.h"

namespace {

constexpr int cells_per_side = 16;

std::array<std::unique_ptr<Image>, font_slot_count> fonts;  // null: the built-in font
int current_font = 0;

bool is_font_slot(int slot) { return slot >= 0 && slot < font_slot_count; }

const Image& font_in(int slot) {
  const std::unique_ptr<Image>& font = fonts[static_cast<std::size_t>(slot)];
  return font ? *font : builtin_font();
}

// A font picture needs at least one pixel per cell.
Decoded decode_font(std::span<const std::uint8_t> bytes) {
  Decoded decoded = decode_png(bytes);
  if (decoded.picture && (decoded.picture->width < cells_per_side || decoded.picture->height < cells_per_side)) {
    decoded.picture.reset();
    decoded.failure = "smaller than 16 x 16 cells";
  }
  return decoded;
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
  std::unique_ptr<Image>& font = fonts[static_cast<std::size_t>(slot)];
  font.reset();
  if (const std::optional<Picture> picture = load_picture_file(file.text, decode_font)) {
    font = std::make_unique<Image>(keyed_image(*picture, font_colour_key()));
  }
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
  const Image& font = font_in(current_font);
  const int width = font.width / cells_per_side;
  const int height = font.height / cells_per_side;
  long long pen = left;
  for (const unsigned char code : text.text) {
    blit(font, code % cells_per_side * width, code / cells_per_side * height, width, height, pen, top, blend);
    pen += width;
  }
}

void draw_number(Number value, Number x, Number y) { draw_text(format_number(value), x, y); }

int font_cell_width(int slot) { return is_font_slot(slot) ? font_in(slot).width / cells_per_side : 0; }

int font_cell_height(int slot) { return is_font_slot(slot) ? font_in(slot).height / cells_per_side : 0; }

void reset_fonts() {
  for (std::unique_ptr<Image>& font : fonts) font.reset();
  current_font = 0;
}
