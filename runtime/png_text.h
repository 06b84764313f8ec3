#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The text of the first PNG text chunk ("tEXt") with the keyword, in a PNG file held in
// memory; nothing when there is none. A chunk whose checksum is wrong is passed over,
// as PNG readers do with any damaged side chunk, and the search stops at the end of
// the file or at a chunk that runs past it. Any bytes at all are safe to pass.
std::optional<std::string> find_png_text(std::span<const std::uint8_t> png, std::string_view keyword);
