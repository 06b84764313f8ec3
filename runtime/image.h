#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "runtime/number.h"

// No picture file may be larger than this in either direction: the loaders check the
// header's claim before they take any memory for the pixels.
inline constexpr int max_picture_side = 4096;

// A decoded picture: width x height 0x00RRGGBB pixels, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> rgb;
};

// What a decoder gives: the picture, or why there is none.
struct Decoded {
  std::optional<Picture> picture;
  std::string failure;
};

// A picture ready to draw: its opaque mask says which pixels are drawn and collide.
// Keyed pixels also hold 0 in `pixels`, so that adding them changes nothing.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::vector<std::uint8_t> opaque;  // 1 or 0 per pixel
};

// Every pixel of the colour key (0xRRGGBB) becomes transparent.
Image keyed_image(const Picture& picture, std::uint32_t key);

// Draws the part (from_x, from_y, width, height) of the image onto the screen with its
// top-left corner at (x, y), clipped to the screen. Blend 0 (or less) copies the opaque
// pixels; a positive blend adds them scaled by min(blend, 1), saturating per channel.
void blit(const Image& image, int from_x, int from_y, int width, int height, long long x,
          long long y, Number blend);
