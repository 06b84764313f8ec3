/*
 * Decodes BMP bytes into an XRGB picture in two passes. read_layout checks the file header and the
 * core or info header, then fills a Layout with the size, row order, depth, palette place, pixel
 * offset and channel masks, or returns a reason text. decode_bmp then checks that every row fits
 * in the bytes, reads the palette and converts the picture row by row. Reader's accessors do no
 * bounds checks of their own, so each range is checked with has() before it is read.
 */
#include "runtime/bmp_image.h"
#include <bit>
#include <cstddef>
#include "runtime/little_endian.h"

namespace {

constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bit_fields = 3;
constexpr std::size_t file_header_size = 14;
constexpr std::size_t core_header_size = 12;  // the oldest header: 16-bit sizes, 3-byte palette
constexpr std::size_t info_header_size = 40;
// OS/2's long header: its compression 3 is Huffman coding, and it holds no masks.
constexpr std::size_t os2_header_size = 64;

// has() compares count with size minus offset, so offset plus count can never overflow.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool has(std::size_t offset, std::size_t count) const {
    return offset <= bytes_.size() && count <= bytes_.size() - offset;
  }
  // Returning uint32 keeps the later shifts such as << 16 unsigned.
  std::uint32_t u8(std::size_t at) const { return bytes_[at]; }
  std::uint32_t u16(std::size_t at) const { return little_endian::u16(&bytes_[at]); }
  std::uint32_t u32(std::size_t at) const { return little_endian::u32(&bytes_[at]); }
  std::int32_t i32(std::size_t at) const { return static_cast<std::int32_t>(u32(at)); }

 private:
  std::span<const std::uint8_t> bytes_;
};

Decoded fail(const char* why) {
  Decoded result;
  result.failure = why;
  return result;
}

// One colour channel of a 16 or 32 bit pixel, widened to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 0;  // the largest value the channel holds

  // Gaps in a mask make no sense; such a header is damaged.
  bool set(std::uint32_t m) {
    mask = m;
    // countr_zero of 0 is 32, so an empty mask gets shift 0 and top 0, which value() turns into 0.
    shift = m ? std::countr_zero(m) : 0;
    top = m >> shift;
    // A gapless mask shifted down is all ones, and all ones plus one shares no bit with it: 0x03e0
    // gives top 31, and 31 & 32 is 0; 0x0500 gives top 5, and 5 & 6 is 4, so it is refused.
    return (top & (top + 1)) == 0;
  }
  std::uint32_t value(std::uint32_t pixel) const {
    if (top == 0) return 0;
    const std::uint64_t v = (pixel & mask) >> shift;
    // Rounded rescale done in 64 bits, because a 32-bit field times 255 overflows: a 5-bit 16
    // gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint32_t>((v * 255 + top / 2) / top);
  }
};

struct Layout {
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool top_down = false;
  std::uint32_t depth = 0;
  std::size_t palette_at = 0;
  // Four bytes per palette entry by default; the core header sets three.
  std::size_t palette_entry = 4;
  std::size_t palette_count = 0;
  std::size_t pixels_at = 0;
  Channel red, green, blue;
};

// Reads the headers into layout; returns why not, or nullptr.
const char* read_layout(const Reader& in, Layout& out) {
  // Eighteen bytes make the header-size field at offset 14 readable.
  if (!in.has(0, file_header_size + 4) || in.u8(0) != 'B' || in.u8(1) != 'M') return "not a BMP file";
  const std::size_t header = in.u32(file_header_size);
  // Only 12 or at least 40 is a header size this reader knows.
  if (header != core_header_size && header < info_header_size) return "damaged header";
  if (!in.has(file_header_size, header)) return "truncated header";
  std::uint32_t planes = 0;
  std::uint32_t compression = uncompressed;
  std::uint32_t colours_used = 0;
  if (header == core_header_size) {
    // The core header's sizes are unsigned, so its rows are always bottom-up.
    out.width = in.u16(18);
    out.height = in.u16(20);
    planes = in.u16(22);
    out.depth = in.u16(24);
    out.palette_entry = 3;
  } else {
    out.width = in.i32(18);
    out.height = in.i32(22);
    planes = in.u16(26);
    out.depth = in.u16(28);
    compression = in.u32(30);
    colours_used = in.u32(46);
  }
  if (planes != 1 || out.width <= 0 || out.height == 0) return "damaged header";
  // A negative height marks rows stored top-down.
  out.top_down = out.height < 0;
  if (out.top_down) out.height = -out.height;
  if (out.width > max_picture_side || out.height > max_picture_side) return "larger than 4096 x 4096";

  // The palette, or the 12 mask bytes, start where the header ends.
  std::size_t after_header = file_header_size + header;
  switch (out.depth) {
    case 1:
    case 4:
    case 8:
    case 24:
      if (compression != uncompressed) return "compressed pixel data";
      break;
    case 16:
    case 32:
      // An OS/2 header with compression 3 fails this test and is refused in the next branch.
      if (compression == bit_fields && header != os2_header_size) {
        // Masks follow a plain info header, or are part of the longer ones.
        const std::size_t masks_at = file_header_size + info_header_size;
        // Masks after a 40-byte header lie outside it and push the palette start on by 12 bytes.
        if (header == info_header_size) after_header += 12;
        if (!in.has(masks_at, 12)) return "truncated header";
        if (!out.red.set(in.u32(masks_at)) || !out.green.set(in.u32(masks_at + 4)) ||
            !out.blue.set(in.u32(masks_at + 8)))
          return "damaged header";
      } else if (compression != uncompressed) {
        return "compressed pixel data";
      } else if (out.depth == 16) {
        // Without masks, 16 bits are 5-5-5 and 32 bits are 8-8-8 with the top byte unused.
        out.red.set(0x7c00);
        out.green.set(0x03e0);
        out.blue.set(0x001f);
      } else {
        out.red.set(0xff0000);
        out.green.set(0x00ff00);
        out.blue.set(0x0000ff);
      }
      break;
    default:
      return "unsupported colour depth";
  }

  if (out.depth <= 8) {
    const std::size_t full = std::size_t{1} << out.depth;
    if (colours_used > full) return "damaged header";
    // A colours-used count of 0 means a full palette: 2, 16 or 256 entries.
    out.palette_count = colours_used ? colours_used : full;
    out.palette_at = after_header;
    if (!in.has(out.palette_at, out.palette_count * out.palette_entry)) return "truncated palette";
  }

  out.pixels_at = in.u32(10);
  // Pixel data may not start inside the headers.
  if (out.pixels_at < after_header) return "damaged header";
  return nullptr;
}

}  // namespace

Decoded decode_bmp(std::span<const std::uint8_t> bytes) {
  const Reader in(bytes);
  Layout layout;
  if (const char* why = read_layout(in, layout)) return fail(why);

  // Rows are padded to 4 bytes; the last row's padding may be missing.
  const std::size_t width = static_cast<std::size_t>(layout.width);
  const std::size_t height = static_cast<std::size_t>(layout.height);
  const std::size_t row_bits = width * layout.depth;
  // Example: width 3 at 24 bits gives 72 row bits and a stride of 12 bytes, but only 9 bytes are
  // needed for the last row. Height is at least 1 here, so height - 1 cannot wrap.
  const std::size_t stride = (row_bits + 31) / 32 * 4;
  if (!in.has(layout.pixels_at, stride * (height - 1) + (row_bits + 7) / 8)) return fail("truncated pixel data");

  std::vector<std::uint32_t> palette(layout.palette_count);
  for (std::size_t i = 0; i < palette.size(); ++i) {
    const std::size_t at = layout.palette_at + i * layout.palette_entry;
    // Palette entries are stored blue, green, red.
    palette[i] = in.u8(at + 2) << 16 | in.u8(at + 1) << 8 | in.u8(at);
  }

  Picture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.rgb.resize(width * height);
  for (std::size_t y = 0; y < height; ++y) {
    // A bottom-up file stores the picture's last row first.
    const std::size_t row = layout.pixels_at + stride * (layout.top_down ? y : height - 1 - y);
    std::uint32_t* out = &picture.rgb[y * width];
    for (std::size_t x = 0; x < width; ++x) {
      switch (layout.depth) {
        case 24:
          out[x] = in.u8(row + 3 * x + 2) << 16 | in.u8(row + 3 * x + 1) << 8 | in.u8(row + 3 * x);
          break;
        case 16:
        case 32: {
          const std::uint32_t p = layout.depth == 16 ? in.u16(row + 2 * x) : in.u32(row + 4 * x);
          out[x] = layout.red.value(p) << 16 | layout.green.value(p) << 8 | layout.blue.value(p);
          break;
        }
        default: {
          // Paletted: the leftmost pixel sits in the highest bits of its byte.
          const std::size_t bit = x * layout.depth;
          // Example at 4 bits: x 0 shifts by 4, so it takes the high nibble; x 1 shifts by 0.
          const std::uint32_t shift = 8 - layout.depth - bit % 8;
          const std::uint32_t index = in.u8(row + bit / 8) >> shift & ((1u << layout.depth) - 1);
          // An index past a short palette fails the whole picture.
          if (index >= palette.size()) return fail("colour index outside the palette");
          out[x] = palette[index];
        }
      }
    }
  }
  Decoded result;
  result.picture = std::move(picture);
  return result;
}
