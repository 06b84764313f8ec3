#pragma once
#include <cstdint>
#include <vector>
#include "tools/make_assets/picture.h"

// A 24-bit uncompressed bottom-up BMP with a BITMAPINFOHEADER.
std::vector<std::uint8_t> encode_bmp(const Picture& picture);
