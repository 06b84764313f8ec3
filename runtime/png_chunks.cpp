/*
 * Walks the chunks of a PNG held in memory, checking each big-endian length against the bytes left
 * before giving the visitor views of type, data and stored checksum. find_png_text runs that walk
 * and keeps the first intact tEXt chunk that begins with the keyword and a zero byte.
 */
#include "runtime/png_chunks.h"
#include <zlib.h>
#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t signature_size = 8;
constexpr std::size_t chunk_frame = 4 + 4 + 4;  // length, type, checksum

std::uint32_t u32_big_endian(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]};
}

bool intact(const PngChunk& chunk) {
  const auto* type = reinterpret_cast<const Bytef*>(chunk.type.data());
  const uLong crc = crc32(crc32(0, type, 4), chunk.data.data(), static_cast<uInt>(chunk.data.size()));
  return crc == chunk.checksum;
}

}  // namespace

bool walk_png_chunks(std::span<const std::uint8_t> png, const std::function<bool(const PngChunk&)>& visit) {
  // at is checked against the size first, so the subtraction after it cannot wrap.
  for (std::size_t at = signature_size; at <= png.size() && png.size() - at >= chunk_frame;) {
    const std::size_t length = u32_big_endian(&png[at]);
    // Compared with the bytes left rather than added to at, so a huge length cannot overflow.
    if (length > png.size() - at - chunk_frame) return false;
    const PngChunk chunk{std::string_view(reinterpret_cast<const char*>(&png[at + 4]), 4),
                         png.subspan(at + 8, length), u32_big_endian(&png[at + 8 + length])};
    if (chunk.type == "IEND" || !visit(chunk)) break;
    at += chunk_frame + length;
  }
  return true;
}

std::optional<std::string> find_png_text(std::span<const std::uint8_t> png, std::string_view keyword) {
  std::optional<std::string> found;
  walk_png_chunks(png, [&](const PngChunk& chunk) {
    // The data: the keyword, a zero byte, the text.
    const std::span<const std::uint8_t> data = chunk.data;
    // A size above the keyword's keeps data[keyword.size()] in range. For keyword Title and data
    // Title, a zero byte, then Hi, the text found is Hi.
    if (chunk.type != "tEXt" || data.size() <= keyword.size() || data[keyword.size()] != 0 ||
        !std::equal(keyword.begin(), keyword.end(), data.begin()) || !intact(chunk))
      return true;
    found = std::string(data.begin() + static_cast<std::ptrdiff_t>(keyword.size()) + 1, data.end());
    return false;
  });
  return found;
}
