/*
 * Encodes a Picture to PNG bytes in memory with libpng's simplified API, and splices a tEXt chunk
 * into finished PNG bytes. with_text_chunk relies only on the signature and header chunk at the
 * front, which is how encode_png's output begins.
 */
#include "tools/make_assets/png_encoder.h"

#include <png.h>
#include <zlib.h>

#include <stdexcept>
#include <string>

std::vector<std::uint8_t> encode_png(const Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGB;
  static_assert(sizeof(Rgb) == 3, "rows are handed to libpng as packed RGB bytes");

  png_alloc_size_t size = 0;
  // With a null buffer the call only stores the needed byte count in size; the second call then
  // writes into a buffer of that size.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("png: ") + image.message);
  }
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("png: ") + image.message);
  }
  // Trims the vector to the count the second call stored in size.
  out.resize(size);
  return out;
}

std::vector<std::uint8_t> with_text_chunk(std::vector<std::uint8_t> png, const std::string& keyword,
                                          const std::string& text) {
  // The signature (8 bytes), then the header chunk: length, type, 13 bytes, checksum.
  constexpr std::size_t after_header = 8 + 4 + 4 + 13 + 4;
  // after_header is 33; the new chunk goes there, ahead of any chunks that follow.
  if (png.size() < after_header) throw std::runtime_error("png: no header chunk");
  std::vector<std::uint8_t> chunk;
  const auto put_u32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) chunk.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  // The length field counts only the data (keyword, zero separator, text), while the CRC covers
  // the type and the data, as PNG requires.
  put_u32(static_cast<std::uint32_t>(keyword.size() + 1 + text.size()));
  const std::string type_and_data = "tEXt" + keyword + '\0' + text;
  chunk.insert(chunk.end(), type_and_data.begin(), type_and_data.end());
  put_u32(static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()), static_cast<uInt>(type_and_data.size()))));
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(after_header), chunk.begin(), chunk.end());
  return png;
}
