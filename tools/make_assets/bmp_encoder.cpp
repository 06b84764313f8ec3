/*
 * Writes a Picture as a 14-byte file header and a 40-byte info header, then its rows of blue,
 * green and red bytes, from the bottom row up. Each row is zero-padded to a multiple of four
 * bytes.
 */
#include "tools/make_assets/bmp_encoder.h"
#include "tools/make_assets/little_endian.h"

std::vector<std::uint8_t> encode_bmp(const Picture& picture) {
  constexpr std::uint32_t headers = 14 + 40;
  constexpr std::uint32_t pixels_per_metre = 2835;  // 72 dpi
  // Rounds up to a multiple of four: a width of 5 gives 15 bytes, stored as 16; a width of 320
  // gives 960, which needs no padding.
  const auto row_bytes = static_cast<std::uint32_t>((picture.width * 3 + 3) / 4 * 4);
  const auto data_bytes = row_bytes * static_cast<std::uint32_t>(picture.height);

  std::vector<std::uint8_t> out;
  out.reserve(headers + data_bytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, headers + data_bytes);
  put32(out, 0);
  put32(out, headers);
  put32(out, 40);
  put32(out, static_cast<std::uint32_t>(picture.width));
  put32(out, static_cast<std::uint32_t>(picture.height));  // positive: bottom row first
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);  // no compression
  put32(out, data_bytes);
  put32(out, pixels_per_metre);
  put32(out, pixels_per_metre);
  put32(out, 0);
  put32(out, 0);
  for (int y = picture.height - 1; y >= 0; --y) {
    const std::size_t row_start = out.size();
    for (int x = 0; x < picture.width; ++x) {
      const Rgb p = picture.at(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    // This pads the row just written with zero bytes up to row_bytes.
    out.resize(row_start + row_bytes, 0);
  }
  return out;
}
