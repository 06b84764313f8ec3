#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "tools/make_assets/picture.h"

// An 8-bit RGB PNG, with no time or text chunks, so the bytes depend on the pixels only.
std::vector<std::uint8_t> encode_png(const Picture& picture);

// The PNG with one text chunk (keyword, text) right after its header chunk.
std::vector<std::uint8_t> with_text_chunk(std::vector<std::uint8_t> png, const std::string& keyword,
                                          const std::string& text);
