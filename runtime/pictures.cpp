/*
 * Holds the picture state of the game: 256 sprite slots, an optional background, the sprite and
 * font colour keys and the blend value. A sprite is keyed once, when it loads, with the key in
 * force at that moment. Drawing, size queries and collision tests reach the slots through
 * sprite_in, which turns a bad slot into null. begin_picture clears the shared screen and lays the
 * background over it, and reset_pictures restores the starting state.
 */
#include "runtime/pictures.h"
#include <algorithm>
#include <array>
#include <string>
#include <cstring>
#include <memory>
#include <optional>
#include "runtime/bmp_image.h"
#include "runtime/draw_log.h"
#include "runtime/drawing_state.h"
#include "runtime/image.h"
#include "runtime/internal.h"
#include "runtime/picture_file.h"
#include "runtime/screen_pixels.h"
#include "runtime/sprite_sizes.h"

namespace {

constexpr std::uint32_t start_sprite_key = 0xff0080;
constexpr std::uint32_t start_font_key = 0x000000;

std::array<std::unique_ptr<Image>, sprite_slot_count> sprites;
std::optional<Picture> background;
std::uint32_t sprite_key = start_sprite_key;
std::uint32_t font_key = start_font_key;
Number blend = 0;

// The picture in a slot; null for an empty slot or one outside 0..255.
const Image* sprite_in(int slot) {
  if (slot < 0 || slot >= sprite_slot_count) return nullptr;
  return sprites[static_cast<std::size_t>(slot)].get();
}

}  // namespace

Number blend_in_force() { return blend; }
std::uint32_t font_colour_key() { return font_key; }

void load_sprite(const TextString& file, int slot) {
  log_call({.kind = DrawCall::Kind::Load, .slot = slot, .text = file.text});
  if (slot < 0 || slot >= sprite_slot_count) {
    report_not_loaded(file.text, "no sprite slot " + std::to_string(slot));
    return;
  }
  std::unique_ptr<Image>& target = sprites[static_cast<std::size_t>(slot)];
  // Freed first, so a load that fails leaves the slot empty rather than holding the earlier
  // picture.
  target.reset();
  if (const std::optional<Picture> picture = load_picture_file(file.text, decode_bmp)) {
    // The key is applied here, so a later set_transparent_colour does not change sprites already
    // loaded.
    target = std::make_unique<Image>(keyed_image(*picture, sprite_key));
  }
}

void draw_sprite(int slot, int x, int y) {
  log_call({.kind = DrawCall::Kind::Sprite, .slot = slot, .x = x, .y = y, .blend = blend, .text = {}});
  if (const Image* image = sprite_in(slot)) blit(*image, 0, 0, image->width, image->height, x, y, blend);
}

int test_sprite_collision(int slot1, int x1, int y1, int slot2, int x2, int y2) {
  const Image* a = sprite_in(slot1);
  const Image* b = sprite_in(slot2);
  if (!a || !b) return 0;
  // Only the rectangle where the two pictures overlap can hold a common opaque pixel.
  const long long left = std::max<long long>(x1, x2);
  const long long right = std::min<long long>(x1 + static_cast<long long>(a->width), x2 + static_cast<long long>(b->width));
  const long long top = std::max<long long>(y1, y2);
  const long long bottom = std::min<long long>(y1 + static_cast<long long>(a->height), y2 + static_cast<long long>(b->height));
  // Side by side or one above the other: no pixel is shared, and no row may be looked up.
  if (left >= right || top >= bottom) return 0;
  for (long long y = top; y < bottom; ++y) {
    const std::uint8_t* row_a = &a->opaque[static_cast<std::size_t>((y - y1) * a->width + (left - x1))];
    const std::uint8_t* row_b = &b->opaque[static_cast<std::size_t>((y - y2) * b->width + (left - x2))];
    for (long long i = 0; i < right - left; ++i) {
      // A pixel counts as shared when the bitwise AND of the two opacity bytes is non-zero.
      if (row_a[i] & row_b[i]) return 1;
    }
  }
  return 0;
}

void load_background(const TextString& file) {
  log_call({.kind = DrawCall::Kind::Background, .text = file.text});
  // A failed load leaves no background, replacing any earlier one.
  background = load_picture_file(file.text, decode_bmp);
}

// memset and memcpy rather than std::fill and std::copy: this runs every frame, and
// under the sanitizers the latter become byte loops that cost more than the frame.
void begin_picture() {
  std::memset(screen.pixels.data(), 0, screen.pixels.size() * sizeof(std::uint32_t));
  if (!background) return;
  // Clipped to the smaller of the two sizes: a 400x300 background on a 320x240 screen copies 320
  // pixels of each of its first 240 rows, and a smaller background leaves the rest black.
  const auto columns = static_cast<std::size_t>(std::min(background->width, screen.width));
  const auto rows = static_cast<std::size_t>(std::min(background->height, screen.height));
  for (std::size_t y = 0; y < rows; ++y) {
    std::memcpy(&screen.pixels[y * static_cast<std::size_t>(screen.width)],
                &background->rgb[y * static_cast<std::size_t>(background->width)],
                columns * sizeof(std::uint32_t));
  }
}

void set_transparent_colour(int rgb) {
  // Only the low 24 bits are kept, so -1 becomes 0xffffff.
  sprite_key = font_key = static_cast<std::uint32_t>(rgb) & 0xffffff;
}

void set_blend_mode(Number value) {
  log_call({.kind = DrawCall::Kind::Blend, .blend = value, .text = {}});
  blend = value;
}

int sprite_width(int slot) {
  const Image* image = sprite_in(slot);
  return image ? image->width : 0;
}

int sprite_height(int slot) {
  const Image* image = sprite_in(slot);
  return image ? image->height : 0;
}

void reset_pictures() {
  for (std::unique_ptr<Image>& sprite : sprites) sprite.reset();
  background.reset();
  sprite_key = start_sprite_key;
  font_key = start_font_key;
  blend = 0;
}
