// The font loader on any bytes: the PNG decoder, then the same bytes as a font file
// loaded into a slot, its advances checked against the picture's own table, and every
// character code drawn with it. The chunks' checksums are
// put right first, so that changed bytes reach the picture data instead of stopping
// at the first checksum.
#include <zlib.h>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>
#include "fuzz/fuzz_folder.h"
#include "runtime/builtin_font.h"
#include "runtime/glyph_advances.h"
#include "runtime/pictures.h"
#include "runtime/png_image.h"
#include "runtime/png_chunks.h"
#include "runtime/font_metrics.h"
#include "runtime/text.h"

namespace {

std::uint32_t u32_big_endian(const std::uint8_t* b) {
  return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | std::uint32_t{b[3]};
}

// The bytes with the checksum of every whole chunk after the signature made to match.
std::vector<std::uint8_t> with_checksums_right(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> png(data, data + size);
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    const std::size_t length = u32_big_endian(&png[at]);
    if (length > png.size() - at - 12) break;
    const auto crc = static_cast<std::uint32_t>(crc32(0, &png[at + 4], static_cast<uInt>(length + 4)));
    for (int k = 0; k < 4; ++k) png[at + 8 + length + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
    at += length + 12;
  }
  return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t input_size) {
  const std::vector<std::uint8_t> png = with_checksums_right(input, input_size);
  const std::uint8_t* data = png.data();
  const std::size_t size = png.size();
  const Decoded decoded = decode_png(std::span(data, size));
  bool a_font = false;
  if (decoded.picture) {
    const Picture& p = *decoded.picture;
    if (p.width < 1 || p.height < 1 || p.width > max_picture_side || p.height > max_picture_side) std::abort();
    if (p.rgb.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height)) std::abort();
    for (const std::uint32_t pixel : p.rgb) {
      if (pixel > 0xffffff) std::abort();
    }
    a_font = p.width >= 16 && p.height >= 16;
  } else if (decoded.failure.empty()) {
    std::abort();  // no picture must say why
  }

  load_font(TextString(put_file("font.png", data, size)), 1);
  // A picture too small for 16 x 16 cells, or none at all, leaves the built-in font.
  const int cell_width = a_font ? decoded.picture->width / 16 : builtin_cell_width;
  const int cell_height = a_font ? decoded.picture->height / 16 : builtin_cell_height;
  if (font_cell_width(1) != cell_width || font_cell_height(1) != cell_height) std::abort();
  // Each code advances by the table the picture carries when it is usable, else by a cell.
  std::optional<Advances> table;
  if (a_font) {
    if (const std::optional<std::string> text = find_png_text(std::span(data, size), "advances")) {
      table = read_advances(*text, cell_width).advances;
    }
  }
  for (int code = 0; code < 256; ++code) {
    const int advance = font_advance(1, code);
    if (advance != (table ? (*table)[static_cast<std::size_t>(code)] : cell_width)) std::abort();
    if (advance < 1 || advance > 2 * cell_width) std::abort();
  }

  std::string every_code(256, '\0');
  for (int code = 0; code < 256; ++code) every_code[static_cast<std::size_t>(code)] = static_cast<char>(code);
  for (const Number blend : {Number(0), Number(0.5)}) {
    set_blend_mode(blend);
    draw_text(TextString(every_code), -cell_width * 3, 5);
    draw_text(TextString(every_code.substr(48, 16)), 300, 240 - cell_height / 2);
  }
  return 0;
}
