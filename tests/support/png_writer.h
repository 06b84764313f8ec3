#pragma once
#include <png.h>
#include <zlib.h>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// Writes small PNG files for tests with libpng, from a function of (x, y) giving
// 0xAARRGGBB; without alpha the top byte is ignored.
namespace test_png {

template <class PixelAt>
std::vector<std::uint8_t> encode(int width, int height, bool with_alpha, PixelAt pixel_at) {
  const int channels = with_alpha ? 4 : 3;
  std::vector<std::uint8_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t argb = pixel_at(x, y);
      pixels.push_back(static_cast<std::uint8_t>(argb >> 16));
      pixels.push_back(static_cast<std::uint8_t>(argb >> 8));
      pixels.push_back(static_cast<std::uint8_t>(argb));
      if (with_alpha) pixels.push_back(static_cast<std::uint8_t>(argb >> 24));
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = with_alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  const png_int_32 stride = width * channels;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), stride, nullptr))
    throw std::runtime_error(image.message);
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), stride, nullptr))
    throw std::runtime_error(image.message);
  bytes.resize(size);
  return bytes;
}

// Makes the header claim another size, with a correct checksum, so that only the size
// itself is wrong.
inline void claim_size(std::vector<std::uint8_t>& png, std::uint32_t width, std::uint32_t height) {
  // signature (8), chunk length (4), "IHDR" (4), then width and height big-endian
  constexpr std::size_t type_at = 12;
  constexpr std::size_t data_at = 16;
  constexpr std::size_t data_size = 13;
  for (int k = 0; k < 4; ++k) {
    png[data_at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(width >> (24 - 8 * k));
    png[data_at + 4 + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(height >> (24 - 8 * k));
  }
  const auto crc = static_cast<std::uint32_t>(crc32(0, png.data() + type_at, 4 + data_size));
  for (int k = 0; k < 4; ++k)
    png[data_at + data_size + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
}

// A chunk: length, type, data, and the checksum of type and data.
inline std::vector<std::uint8_t> chunk(const std::string& type, const std::string& data) {
  const std::string type_and_data = type + data;
  std::vector<std::uint8_t> bytes;
  const auto put_u32 = [&](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(v >> shift));
  };
  put_u32(static_cast<std::uint32_t>(data.size()));
  bytes.insert(bytes.end(), type_and_data.begin(), type_and_data.end());
  put_u32(static_cast<std::uint32_t>(
      crc32(0, reinterpret_cast<const Bytef*>(type_and_data.data()), static_cast<uInt>(type_and_data.size()))));
  return bytes;
}

// A text chunk: the keyword, a zero byte, the text.
inline std::vector<std::uint8_t> text_chunk(const std::string& keyword, const std::string& text) {
  return chunk("tEXt", keyword + std::string(1, '\0') + text);
}

// Where a chunk goes into a PNG: right after the header, or after the picture's data
// just before the closing chunk.
enum class Place { after_header, before_end };

inline std::vector<std::uint8_t> with_chunk(std::vector<std::uint8_t> png, const std::vector<std::uint8_t>& chunk,
                                            Place place = Place::after_header) {
  constexpr std::size_t after_header = 8 + 4 + 4 + 13 + 4;
  constexpr std::size_t end_chunk = 4 + 4 + 4;  // IEND holds no data
  const std::size_t at = place == Place::after_header ? after_header : png.size() - end_chunk;
  png.insert(png.begin() + static_cast<std::ptrdiff_t>(at), chunk.begin(), chunk.end());
  return png;
}

}  // namespace test_png
