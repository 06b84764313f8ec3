#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A PNG file held in memory is its signature, then chunks: each the length of its data,
// its type, the data, and a checksum of type and data.
struct PngChunk {
  std::string_view type;
  std::span<const std::uint8_t> data;
  std::uint32_t checksum;
};

// Visits the chunks in order, up to the closing "IEND" (not visited), for as long as
// visit gives true. Gives false when a chunk claims more bytes than the file has left,
// where the walk stops; true otherwise. Any bytes at all are safe to pass.
bool walk_png_chunks(std::span<const std::uint8_t> png, const std::function<bool(const PngChunk&)>& visit);

// The text of the first PNG text chunk ("tEXt") with the keyword; nothing when there is
// none. A chunk whose checksum is wrong is passed over, as PNG readers do with any
// damaged side chunk, and the search stops where the walk over the chunks stops.
std::optional<std::string> find_png_text(std::span<const std::uint8_t> png, std::string_view keyword);
