#pragma once
#include <cstdint>
#include <span>
#include "runtime/image.h"

// Decodes a BMP file held in memory: 1, 4 and 8 bit paletted, 16 and 32 bit with or
// without bit-field masks, 24 bit; bottom-up or top-down. Compressed, damaged,
// truncated or oversized files (more than max_picture_side in either direction) give
// no picture. Any bytes at all are safe to pass.
Decoded decode_bmp(std::span<const std::uint8_t> bytes);
