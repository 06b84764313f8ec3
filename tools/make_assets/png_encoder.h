#pragma once
#include <cstdint>
#include <vector>
#include "tools/make_assets/picture.h"

// An 8-bit RGB PNG, with no time or text chunks, so the bytes depend on the pixels only.
std::vector<std::uint8_t> encode_png(const Picture& picture);
