#include "runtime/image.h"
#include <algorithm>
#include <cstddef>
#include "runtime/screen.h"

Image keyed_image(const Picture& picture, std::uint32_t key) {
  Image image;
  image.width = picture.width;
  image.height = picture.height;
  image.pixels = picture.rgb;
  image.opaque.resize(picture.rgb.size());
  key &= 0xffffff;
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    const bool shown = picture.rgb[i] != key;
    image.opaque[i] = shown ? 1 : 0;
    if (!shown) image.pixels[i] = 0;
  }
  return image;
}

namespace {

// The scale of an additive blend in 256ths: a value above 1 counts as 1.
std::uint32_t blend_factor(Number blend) {
  const Number scale = std::min<Number>(blend, 1);
  return static_cast<std::uint32_t>(scale * 256 + Number(0.5));
}

std::uint32_t add_channel(std::uint32_t dst, std::uint32_t src, int shift, std::uint32_t factor) {
  const std::uint32_t sum = ((dst >> shift) & 0xff) + ((((src >> shift) & 0xff) * factor) >> 8);
  return std::min<std::uint32_t>(sum, 0xff) << shift;
}

void copy_row(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* opaque, long long n) {
  for (long long i = 0; i < n; ++i) {
    if (opaque[i]) dst[i] = src[i];
  }
}

// Keyed pixels hold 0, so they need no test here.
void add_row(std::uint32_t* dst, const std::uint32_t* src, long long n, std::uint32_t factor) {
  for (long long i = 0; i < n; ++i) {
    const std::uint32_t s = src[i];
    if (s == 0) continue;
    const std::uint32_t d = dst[i];
    dst[i] = add_channel(d, s, 16, factor) | add_channel(d, s, 8, factor) | add_channel(d, s, 0, factor);
  }
}

}  // namespace

void blit(const Image& image, int from_x, int from_y, int width, int height, long long x,
          long long y, Number blend) {
  // Columns and rows of the part that land on the screen; positions far outside the
  // screen must not overflow, hence the long long arithmetic.
  const long long left = std::max(0LL, -x);
  const long long right = std::min<long long>(width, screen.width - x);
  const long long top = std::max(0LL, -y);
  const long long bottom = std::min<long long>(height, screen.height - y);
  if (left >= right || top >= bottom) return;
  const long long n = right - left;
  const bool additive = blend > 0;
  const std::uint32_t factor = additive ? blend_factor(blend) : 0;
  for (long long row = top; row < bottom; ++row) {
    const long long from = (from_y + row) * image.width + from_x + left;
    std::uint32_t* dst = &screen.pixels[static_cast<std::size_t>((y + row) * screen.width + x + left)];
    const std::uint32_t* src = &image.pixels[static_cast<std::size_t>(from)];
    if (additive) {
      add_row(dst, src, n, factor);
    } else {
      copy_row(dst, src, &image.opaque[static_cast<std::size_t>(from)], n);
    }
  }
}
