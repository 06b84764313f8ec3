/*
 * Finds a tEXt chunk's text in a PNG held in memory by stepping through the chunk frames directly.
 * Each length is checked against the bytes left, and a chunk is taken only when its type,
 * checksum, keyword and zero separator all match.
 */
#include "runtime/png_text.h"
#include <zlib.h>
#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t signature_size = 8;
// A chunk: its data's length, its type, the data, a checksum of type and data.
constexpr std::size_t chunk_frame = 4 + 4 + 4;

std::uint32_t u32_big_endian(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]};
}

bool is_type(const std::uint8_t* type, std::string_view name) { return std::equal(name.begin(), name.end(), type); }

}  // namespace

std::optional<std::string> find_png_text(std::span<const std::uint8_t> png, std::string_view keyword) {
  std::size_t at = signature_size;
  while (at <= png.size() && png.size() - at >= chunk_frame) {
    const std::size_t length = u32_big_endian(&png[at]);
    // A chunk that claims more than is left ends the search with nothing found.
    if (length > png.size() - at - chunk_frame) break;
    const std::uint8_t* type = &png[at + 4];
    const std::uint8_t* data = &png[at + 8];
    if (is_type(type, "IEND")) break;
    // Type and data lie next to each other, so one crc32 over 4 + length bytes covers both.
    const bool intact = crc32(0, type, static_cast<uInt>(4 + length)) == u32_big_endian(data + length);
    // The data: the keyword, a zero byte, the text.
    if (is_type(type, "tEXt") && intact && length > keyword.size() && data[keyword.size()] == 0 &&
        std::equal(keyword.begin(), keyword.end(), data)) {
      return std::string(data + keyword.size() + 1, data + length);
    }
    at += chunk_frame + length;
  }
  return std::nullopt;
}
