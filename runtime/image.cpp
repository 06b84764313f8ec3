#include "runtime/image.h"
#include <algorithm>
#include <cstddef>
#include <cstring>
#include "runtime/screen_pixels.h"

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

// Four pixels side by side, and the same pixels as channels in 16-bit lanes: blue and
// red of each pixel in one register, green in another.
using FourPixels = std::uint32_t __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));

// dst + src * factor / 256 for each channel, saturating at 255. A channel times a
// factor up to 256 still fits in its lane, and so does the sum before the saturation.
inline Channels add_channels(Channels dst, Channels src, std::uint16_t factor) {
  const Channels sum = dst + ((src * factor) >> 8);
  return (sum | (0 - (sum >> 8))) & 0xff;
}

inline FourPixels add_pixels(FourPixels dst, FourPixels src, std::uint32_t factor) {
  const auto f = static_cast<std::uint16_t>(factor);
  const auto as_channels = [](FourPixels p) { return reinterpret_cast<Channels>(p); };
  const auto blue_red = add_channels(as_channels(dst & 0xff00ffu), as_channels(src & 0xff00ffu), f);
  const auto green = add_channels(as_channels((dst >> 8) & 0xffu), as_channels((src >> 8) & 0xffu), f);
  return reinterpret_cast<FourPixels>(blue_red) | (reinterpret_cast<FourPixels>(green) << 8);
}

void copy_row(std::uint32_t* dst, const std::uint32_t* src, const std::uint8_t* opaque, long long n) {
  for (long long i = 0; i < n; ++i) {
    if (opaque[i]) dst[i] = src[i];
  }
}

// Keyed pixels hold 0 and add nothing, so every pixel goes through the same sums, four
// at a time; the unused top byte of a screen pixel stays 0. The rest after the last
// four is read and written alone, never past the row's end.
void add_row(std::uint32_t* dst, const std::uint32_t* src, long long n, std::uint32_t factor) {
  long long i = 0;
  for (; i + 4 <= n; i += 4) {
    FourPixels d;
    FourPixels s;
    std::memcpy(&d, dst + i, sizeof d);
    std::memcpy(&s, src + i, sizeof s);
    d = add_pixels(d, s, factor);
    std::memcpy(dst + i, &d, sizeof d);
  }
  if (i < n) {
    const auto rest = static_cast<std::size_t>(n - i) * sizeof(std::uint32_t);
    FourPixels d{};
    FourPixels s{};
    std::memcpy(&d, dst + i, rest);
    std::memcpy(&s, src + i, rest);
    d = add_pixels(d, s, factor);
    std::memcpy(dst + i, &d, rest);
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
