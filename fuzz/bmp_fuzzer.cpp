// The sprite loader on any bytes: the BMP decoder, then the same bytes as a sprite file
// loaded into a slot, drawn across the screen's edges and tested for collisions.
#include <cstdint>
#include <cstdlib>
#include <span>
#include "fuzz/fuzz_folder.h"
#include "runtime/bmp_image.h"
#include "runtime/pictures.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  enter_fuzz_folder();
  return 0;
}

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
  } else if (decoded.failure.empty()) {
    std::abort();  // no picture must say why
  }

  put_file("sprite.bmp", data, size);
  load_sprite("sprite.bmp", 7);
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
