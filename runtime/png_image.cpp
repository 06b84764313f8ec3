#include "runtime/png_image.h"
#include <png.h>
#include <cstddef>
#include <string>
#include "runtime/png_chunks.h"

namespace {

Decoded fail(std::string why) {
  Decoded result;
  result.failure = std::move(why);
  return result;
}

}  // namespace

Decoded decode_png(std::span<const std::uint8_t> bytes) {
  // Any other file (a BMP, a text, nothing) is named for what it is, not for chunks it never had.
  constexpr std::size_t signature_size = 8;
  if (bytes.size() < signature_size || png_sig_cmp(bytes.data(), 0, signature_size) != 0) return fail("not a PNG file");
  // libpng sets aside as much memory as a chunk's length claims before it finds the file
  // too short for it: a damaged file of a few bytes could ask for gigabytes.
  const bool chunks_lie_within = walk_png_chunks(bytes, [](const PngChunk&) { return true; });
  if (!chunks_lie_within) return fail("a chunk runs past the end of the file");
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return fail(image.message);
  // The header is read; from here on, giving up must free what libpng holds.
  if (image.width > max_picture_side || image.height > max_picture_side) {
    png_image_free(&image);
    return fail("larger than 4096 x 4096");
  }
  image.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
  // finish_read frees the image itself, whether it succeeds or not.
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return fail(image.message);

  Picture picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.rgb.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  for (std::size_t i = 0; i < picture.rgb.size(); ++i) {
    const std::uint8_t* p = &rgba[4 * i];
    const auto over_black = [alpha = std::uint32_t{p[3]}](std::uint32_t c) { return (c * alpha + 127) / 255; };
    picture.rgb[i] = over_black(p[0]) << 16 | over_black(p[1]) << 8 | over_black(p[2]);
  }
  Decoded result;
  result.picture = std::move(picture);
  return result;
}
