#pragma once
#include <cstdint>
#include <span>
#include "runtime/image.h"

// Decodes a PNG file held in memory with libpng. An alpha channel is laid over black,
// so fully transparent pixels come out black. Damaged files and pictures larger than
// max_picture_side in either direction give no picture. Any bytes at all are safe to pass.
Decoded decode_png(std::span<const std::uint8_t> bytes);
