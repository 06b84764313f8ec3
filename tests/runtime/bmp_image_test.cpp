/*
 * Tests decode_bmp by building BMP files byte by byte with encode from a BmpFile description,
 * decoding them and comparing every pixel with the expected 0xRRGGBB colour. The cases cover every
 * supported depth and header size in both row orders, narrow channels widened to 0..255, damaged
 * headers, size claims above 4096 and files cut short. The damage cases overwrite fields at fixed
 * offsets, which match encode's 14-byte file header followed by a 40-byte picture header.
 */
#include "runtime/bmp_image.h"
#include <gtest/gtest.h>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "tests/support/bmp_writer.h"
#include "tests/support/little_endian.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using test_bytes::put16;
using test_bytes::put32;

// A BMP file of any supported kind; pixel values are raw: palette indexes, packed
// 16/32-bit pixels or 0xRRGGBB for 24 bits.
struct BmpFile {
  // 12 writes the core header with 16-bit width, height, planes and depth; any other value writes
  // the 40-byte fields and pads with zeros up to that length.
  std::uint32_t header = 40;  // 12, 40 or longer
  int width = 0;
  // A negative height makes encode write row y = 0 first; a positive one writes the bottom row
  // first.
  int height = 0;  // negative: stored top row first
  int depth = 24;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;
  // Written after a 40-byte header only when compression is 3; a header longer than 40 always
  // carries them inside it.
  std::array<std::uint32_t, 3> masks{};  // red, green, blue; written for compression 3
  std::function<std::uint32_t(int, int)> raw_at;
};

// Lays out the file header, the picture header, any masks after it, the palette, then the rows,
// and returns the whole file.
Bytes encode(const BmpFile& f) {
  const bool core = f.header == 12;
  const int rows = f.height < 0 ? -f.height : f.height;
  // Rows pad to a multiple of 4 bytes: width 5 at 24 bits is 120 bits, (120 + 31) / 32 * 4 = 16
  // bytes, one of them padding.
  const std::size_t stride = (static_cast<std::size_t>(f.width) * f.depth + 31) / 32 * 4;
  const std::size_t masks_after = f.header == 40 && f.compression == 3 ? 12 : 0;
  const std::size_t palette_bytes = f.palette.size() * (core ? 3 : 4);
  // The pixels' start: a 24-bit file with a 40-byte header and no palette gives 14 + 40 = 54.
  const std::size_t offset = 14 + f.header + masks_after + palette_bytes;

  Bytes b{'B', 'M'};
  // The file size field, then a zero reserved field, then the pixel offset.
  put32(b, static_cast<std::uint32_t>(offset + stride * rows));
  put32(b, 0);
  put32(b, static_cast<std::uint32_t>(offset));
  // Kept so that the resize below pads the header out to its declared size, wherever the written
  // fields stop.
  const std::size_t header_at = b.size();
  put32(b, f.header);
  if (core) {
    put16(b, static_cast<std::uint32_t>(f.width));
    put16(b, static_cast<std::uint32_t>(f.height));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(f.depth));
  } else {
    put32(b, static_cast<std::uint32_t>(f.width));
    put32(b, static_cast<std::uint32_t>(f.height));
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(f.depth));
    put32(b, f.compression);
    put32(b, static_cast<std::uint32_t>(stride * rows));
    // Both resolutions are 2835 pixels per metre; colours used is the palette's length and
    // important colours is 0.
    put32(b, 2835);
    put32(b, 2835);
    put32(b, static_cast<std::uint32_t>(f.palette.size()));
    put32(b, 0);
    if (f.header > 40)
      for (std::uint32_t m : f.masks) put32(b, m);
  }
  // Changes nothing for headers of 12 or 40 bytes, where the written fields fill the header
  // exactly.
  b.resize(header_at + f.header, 0);
  if (masks_after)
    for (std::uint32_t m : f.masks) put32(b, m);
  // Entries are stored blue, green, red, with a fourth zero byte except in the core header.
  for (std::uint32_t c : f.palette) {
    b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(static_cast<std::uint8_t>(c >> 8));
    b.push_back(static_cast<std::uint8_t>(c >> 16));
    if (!core) b.push_back(0);
  }
  for (int r = 0; r < rows; ++r) {
    const int y = f.height < 0 ? r : rows - 1 - r;
    Bytes row(stride, 0);
    for (int x = 0; x < f.width; ++x) {
      const std::uint32_t v = f.raw_at(x, y);
      // Small depths pack from the high bit: at 4 bits, x = 0 shifts by 4 into the high nibble and
      // x = 1 by 0 into the low one.
      if (f.depth < 8) {
        const int bit = x * f.depth;
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - f.depth - bit % 8));
      } else {
        // Wider pixels go out low byte first, so a 24-bit 0xRRGGBB is stored blue, green, red.
        for (int k = 0; k < f.depth / 8; ++k) row[x * f.depth / 8 + k] = static_cast<std::uint8_t>(v >> (8 * k));
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

// Fails at once, printing the decoder's message, if there is no picture or its size is wrong; then
// checks each pixel with rows stored top row first.
void expect_picture(const Decoded& d, int width, int height, const std::function<std::uint32_t(int, int)>& rgb_at) {
  ASSERT_TRUE(d.picture) << d.failure;
  ASSERT_EQ(d.picture->width, width);
  ASSERT_EQ(d.picture->height, height);
  ASSERT_EQ(d.picture->rgb.size(), static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      EXPECT_EQ(d.picture->rgb[static_cast<std::size_t>(y * width + x)], rgb_at(x, y)) << "at " << x << "," << y;
}

// Colours that every depth holds exactly.
constexpr std::array<std::uint32_t, 7> pure = {0x000000, 0xffffff, 0xff0000, 0x00ff00,
                                               0x0000ff, 0xff00ff, 0x00ffff};

// Spreads values over 0..n-1: x = 2, y = 1, n = 5 gives 11 % 5 = 1.
int pattern(int x, int y, int n) { return (x * 3 + y * 5) % n; }

struct DepthCase {
  const char* name;
  std::uint32_t header;
  int depth;
  std::uint32_t compression;
  std::array<std::uint32_t, 3> masks;  // direct colours: the channel masks in effect
  int palette_size;                    // paletted: the entries written
};

TEST(DecodeBmp, EveryDepthInBothRowOrders) {
  const DepthCase cases[] = {
      {"1 bit", 40, 1, 0, {}, 2},
      {"4 bit, short palette", 40, 4, 0, {}, 5},
      {"8 bit, short palette", 40, 8, 0, {}, 7},
      {"8 bit, oldest header", 12, 8, 0, {}, 256},
      {"16 bit 5-5-5", 40, 16, 0, {0x7c00, 0x03e0, 0x001f}, 0},
      {"16 bit 5-6-5 fields", 40, 16, 3, {0xf800, 0x07e0, 0x001f}, 0},
      {"24 bit", 40, 24, 0, {}, 0},
      {"24 bit, oldest header", 12, 24, 0, {}, 0},
      {"32 bit, spare byte set", 40, 32, 0, {0xff0000, 0x00ff00, 0x0000ff}, 0},
      {"32 bit fields after the header", 40, 32, 3, {0x0000ff00, 0x00ff0000, 0xff000000}, 0},
      {"32 bit fields in a long header", 124, 32, 3, {0x000003ff, 0x000ffc00, 0x3ff00000}, 0},
  };
  constexpr int width = 5;  // leaves padding at the end of the rows of every depth
  constexpr int height = 3;
  for (const DepthCase& c : cases) {
    for (const bool top_down : {false, true}) {
      if (top_down && c.header == 12) continue;  // its height cannot be negative
      SCOPED_TRACE(std::string(c.name) + (top_down ? ", top-down" : ", bottom-up"));
      BmpFile f;
      f.header = c.header;
      f.width = width;
      f.height = top_down ? -height : height;
      f.depth = c.depth;
      f.compression = c.compression;
      if (c.compression == 3) f.masks = c.masks;
      std::function<std::uint32_t(int, int)> rgb_at;
      if (c.palette_size) {
        // Paletted cases write palette_size entries derived from the index, and the expected
        // colour is the entry that the same pattern selects.
        for (int i = 0; i < c.palette_size; ++i) f.palette.push_back((0x10305u * static_cast<std::uint32_t>(i + 1) ^ 0xa05000u) & 0xffffff);
        const int n = c.palette_size;
        f.raw_at = [n](int x, int y) { return static_cast<std::uint32_t>(pattern(x, y, n)); };
        rgb_at = [&f, n](int x, int y) { return f.palette[static_cast<std::size_t>(pattern(x, y, n))]; };
      } else {
        // Direct colours come from pure, so every channel is either 0 or full.
        rgb_at = [](int x, int y) { return pure[static_cast<std::size_t>(pattern(x, y, pure.size()))]; };
        // Each full channel sets its whole mask, which must decode to exactly 255; 24 bits take
        // the colour as it stands.
        f.raw_at = [&c, rgb_at](int x, int y) {
          const std::uint32_t rgb = rgb_at(x, y);
          if (c.depth == 24) return rgb;
          // Sets the spare byte of an uncompressed 32-bit pixel to 0xaa, so the expected colours
          // hold only if the decoder ignores it.
          std::uint32_t raw = c.depth == 32 && c.compression == 0 ? 0xaa000000 : 0;
          if (rgb & 0xff0000) raw |= c.masks[0];
          if (rgb & 0x00ff00) raw |= c.masks[1];
          if (rgb & 0x0000ff) raw |= c.masks[2];
          return raw;
        };
      }
      expect_picture(decode_bmp(encode(f)), width, height, rgb_at);
    }
  }
}

TEST(DecodeBmp, NarrowChannelsWidenToTheFullRange) {
  BmpFile f;
  f.width = 2;
  f.height = 1;
  f.depth = 16;
  f.compression = 3;
  f.masks = {0xf800, 0x07e0, 0x001f};
  // red 10 of 31, green 33 of 63, blue 31 of 31; then red 31, green 0, blue 1
  f.raw_at = [](int x, int) { return x == 0 ? (10u << 11 | 33u << 5 | 31u) : (31u << 11 | 1u); };
  // The expected bytes round to the nearest value: 82.3 gives 0x52, 133.6 gives 0x86 and 8.2 gives
  // 0x08.
  expect_picture(decode_bmp(encode(f)), 2, 1, [](int x, int) {
    // 10 * 255 / 31 = 82.3, 33 * 255 / 63 = 133.6, 1 * 255 / 31 = 8.2
    return x == 0 ? 0x5286ffu : 0xff0008u;
  });
}

// A small valid file of each header kind, to damage.
BmpFile paletted_file() {
  BmpFile f;
  f.width = 3;
  f.height = 2;
  f.depth = 8;
  f.palette = {0x112233, 0x445566, 0x778899};
  f.raw_at = [](int x, int y) { return static_cast<std::uint32_t>((x + y) % 3); };
  return f;
}

// A 24-bit, 40-byte-header file whose colour varies with both x and y.
BmpFile direct_file(int width, int height) {
  BmpFile f;
  f.width = width;
  f.height = height;
  f.raw_at = [](int x, int y) { return static_cast<std::uint32_t>(x) * 0x010203u + static_cast<std::uint32_t>(y) * 0x300000u; };
  return f;
}

// Overwrite a field in place, low byte first; with a 40-byte header, 10 is the pixel offset, 14
// the header size, 18 the width, 22 the height, 26 the planes, 28 the depth, 30 the compression,
// 46 the colours used and 54 the first mask after the header.
void set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (8 * k));
}
void set16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

struct DamageCase {
  const char* name;
  BmpFile (*file)();
  std::function<void(Bytes&)> damage;
};

TEST(DecodeBmp, RefusesDamagedFiles) {
  const auto direct = [] { return direct_file(4, 3); };
  const auto fields = [] {
    BmpFile f = direct_file(2, 2);
    f.depth = 32;
    f.compression = 3;
    f.masks = {0xff0000, 0x00ff00, 0x0000ff};
    return f;
  };
  // In a 64-byte header, compression 3 stands for Huffman coding rather than bit fields, so the
  // same value has to be refused here.
  const auto os2 = [] {
    BmpFile f = direct_file(2, 2);
    f.header = 64;
    f.depth = 32;
    return f;
  };
  const DamageCase cases[] = {
      {"no bytes", direct, [](Bytes& b) { b.clear(); }},
      {"cut inside the file header", direct, [](Bytes& b) { b.resize(10); }},
      {"cut inside the picture header", direct, [](Bytes& b) { b.resize(30); }},
      {"wrong signature", direct, [](Bytes& b) { b[1] = 'A'; }},
      {"header size between the known ones", direct, [](Bytes& b) { set32(b, 14, 20); }},
      {"header size past the end", direct, [](Bytes& b) { set32(b, 14, 0xffffffff); }},
      {"no planes", direct, [](Bytes& b) { set16(b, 26, 0); }},
      {"width 0", direct, [](Bytes& b) { set32(b, 18, 0); }},
      {"negative width", direct, [](Bytes& b) { set32(b, 18, static_cast<std::uint32_t>(-4)); }},
      {"height 0", direct, [](Bytes& b) { set32(b, 22, 0); }},
      {"depth 7", direct, [](Bytes& b) { set16(b, 28, 7); }},
      {"run-length compression", paletted_file, [](Bytes& b) { set32(b, 30, 1); }},
      {"bit fields on 24 bits", direct, [](Bytes& b) { set32(b, 30, 3); }},
      {"Huffman coding in an OS/2 header", os2, [](Bytes& b) { set32(b, 30, 3); }},
      {"mask with a gap", fields, [](Bytes& b) { set32(b, 54, 0x00ff00ff); }},
      {"pixels start inside the header", direct, [](Bytes& b) { set32(b, 10, 20); }},
      {"pixels start past the end", direct, [](Bytes& b) { set32(b, 10, 0x7fffffff); }},
      {"more colours than the depth holds", paletted_file, [](Bytes& b) { set32(b, 46, 257); }},
      {"palette past the end", paletted_file, [](Bytes& b) { set32(b, 46, 200); }},
      {"index outside the palette", paletted_file, [](Bytes& b) { b[b.size() - 4] = 3; }},
  };
  // Each file must decode before its damage, so a failure afterwards comes from the damage alone;
  // the refusal must also carry a message.
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = encode(c.file());
    ASSERT_TRUE(decode_bmp(bytes).picture) << "the undamaged file must decode";
    c.damage(bytes);
    const Decoded d = decode_bmp(bytes);
    EXPECT_FALSE(d.picture);
    EXPECT_FALSE(d.failure.empty());
  }
}

TEST(DecodeBmp, RefusesSizeClaimsAbove4096BeforeReadingPixels) {
  struct Claim {
    std::int32_t width;
    std::int32_t height;
  };
  // INT_MIN as a height cannot be negated in an int, and 100000 by 100000 overflows a 32-bit pixel
  // count.
  const Claim claims[] = {{4097, 1}, {1, 4097}, {1, -4097}, {INT_MAX, 1}, {1, INT_MIN}, {100000, 100000}};
  for (const Claim& c : claims) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // The claim stands in a tiny file: honouring it would read far past the end.
    Bytes bytes = encode(direct_file(2, 2));
    set32(bytes, 18, static_cast<std::uint32_t>(c.width));
    set32(bytes, 22, static_cast<std::uint32_t>(c.height));
    const Decoded d = decode_bmp(bytes);
    EXPECT_FALSE(d.picture);
    EXPECT_NE(d.failure.find("4096"), std::string::npos) << d.failure;
  }
}

TEST(DecodeBmp, TakesTheLargestSidesAllowed) {
  // 4096 is the boundary itself and must still decode.
  for (const auto& [w, h] : {std::pair{4096, 1}, std::pair{1, 4096}}) {
    BmpFile f = direct_file(w, h);
    const Decoded d = decode_bmp(encode(f));
    ASSERT_TRUE(d.picture) << d.failure;
    EXPECT_EQ(d.picture->width, w);
    EXPECT_EQ(d.picture->height, h);
  }
}

TEST(DecodeBmp, TruncatedPixelsAreRefusedButAMissingLastPaddingIsNot) {
  // 54 header bytes plus 3 rows of 16 bytes make 102 bytes; the last byte is padding of the top
  // row, which is stored last.
  const Bytes whole = encode(direct_file(5, 3));  // rows of 15 bytes padded to 16
  const Decoded full = decode_bmp(whole);
  ASSERT_TRUE(full.picture);

  // Dropping only that padding byte must give the same pixels.
  Bytes no_padding(whole.begin(), whole.end() - 1);
  const Decoded d = decode_bmp(no_padding);
  ASSERT_TRUE(d.picture) << d.failure;
  EXPECT_EQ(d.picture->rgb, full.picture->rgb);

  // Every shorter prefix lacks pixel bytes or headers.
  for (std::size_t n = 0; n + 1 < whole.size(); ++n) {
    SCOPED_TRACE(n);
    // Prefixes run from 0 bytes to two short of the whole, each missing at least one pixel byte or
    // header field.
    EXPECT_FALSE(decode_bmp(std::span(whole.data(), n)).picture);
  }
}

}  // namespace
