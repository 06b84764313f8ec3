// The sprite loader on any bytes: the BMP decoder, checked against SDL's BMP loader
// wherever both take a file, then the same bytes as a sprite file loaded into a slot,
// drawn across the screen's edges and tested for collisions.
#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include "fuzz/fuzz_folder.h"
#include "runtime/bmp_image.h"
#include "runtime/pictures.h"
#include "runtime/sprite_sizes.h"

namespace {

std::uint32_t u32_at(const std::uint8_t* data, std::size_t size, std::size_t at) {
  if (at + 4 > size) return 0;
  return std::uint32_t{data[at]} | std::uint32_t{data[at + 1]} << 8 | std::uint32_t{data[at + 2]} << 16 |
         std::uint32_t{data[at + 3]} << 24;
}

// SDL takes bit fields with a red mask of 0 for no masks and uses its default layout;
// our decoder takes the masks as they stand. Nothing else sets the two apart.
bool sdl_ignores_the_masks(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint32_t bit_fields = 3;
  return u32_at(data, size, 14) >= 40 && u32_at(data, size, 30) == bit_fields && u32_at(data, size, 54) == 0;
}

int channel_distance(std::uint32_t a, std::uint32_t b, int shift) {
  return std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
}

// SDL widens channels of fewer than 8 bits by repeating their bits, our decoder by
// scaling: the two may differ by one.
void compare_with_sdl(const Picture& ours, const std::uint8_t* data, std::size_t size) {
  if (sdl_ignores_the_masks(data, size)) return;
  SDL_Surface* loaded = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, static_cast<int>(size)), 1);
  if (!loaded) return;
  SDL_Surface* theirs = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!theirs) return;
  if (theirs->w != ours.width || theirs->h != ours.height) {
    std::fprintf(stderr, "size: ours %d x %d, SDL %d x %d\n", ours.width, ours.height, theirs->w, theirs->h);
    std::abort();
  }
  for (int y = 0; y < ours.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(theirs->pixels) +
                                                             static_cast<std::ptrdiff_t>(y) * theirs->pitch);
    for (int x = 0; x < ours.width; ++x) {
      const std::uint32_t a = ours.rgb[static_cast<std::size_t>(y) * static_cast<std::size_t>(ours.width) +
                                       static_cast<std::size_t>(x)];
      const std::uint32_t b = row[x] & 0xffffff;
      if (channel_distance(a, b, 16) > 1 || channel_distance(a, b, 8) > 1 || channel_distance(a, b, 0) > 1) {
        std::fprintf(stderr, "pixel %d,%d: ours %06x, SDL %06x\n", x, y, a, b);
        std::abort();
      }
    }
  }
  SDL_FreeSurface(theirs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Decoded decoded = decode_bmp(std::span(data, size));
  int width = 0;
  int height = 0;
  if (decoded.picture) {
    const Picture& p = *decoded.picture;
    width = p.width;
    height = p.height;
    if (width < 1 || height < 1 || width > max_picture_side || height > max_picture_side) std::abort();
    if (p.rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) std::abort();
    for (const std::uint32_t pixel : p.rgb) {
      if (pixel > 0xffffff) std::abort();
    }
    compare_with_sdl(p, data, size);
  } else if (decoded.failure.empty()) {
    std::abort();  // no picture must say why
  }

  load_sprite(TextString(put_file("sprite.bmp", data, size)), 7);
  if (sprite_width(7) != width || sprite_height(7) != height) std::abort();
  if (width == 0) return 0;

  // Half off every edge, and well inside, opaque and added.
  const int xs[] = {-width / 2, 100, 320 - width / 2, -width - 5, 400};
  const int ys[] = {-height / 2, 100, 240 - height / 2};
  for (const Number blend : {Number(0), Number(0.6), Number(3)}) {
    set_blend_mode(blend);
    for (const int x : xs) {
      for (const int y : ys) draw_sprite(7, x, y);
    }
  }
  // A picture overlaps itself wherever it has an opaque pixel.
  test_sprite_collision(7, 0, 0, 7, width / 2, height / 3);
  test_sprite_collision(7, -3, 5, 7, 0, 0);
  return 0;
}
