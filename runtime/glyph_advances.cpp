/*
 * Parses 256 advances from blank-separated digits, each from 1 to twice the cell width, and fails
 * with a reason on any other character, any value out of range, or too many or too few numbers.
 */
#include "runtime/glyph_advances.h"

namespace {

ReadAdvances fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

ReadAdvances read_advances(std::string_view text, int cell_width) {
  const int widest = 2 * cell_width;
  Advances advances{};
  int count = 0;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at == text.size()) break;
    if (count == glyph_codes) return fail("more than 256 advances");
    int value = 0;
    // Digits beyond the widest advance's are not summed up, so no number overflows.
    for (; at < text.size() && text[at] != ' '; ++at) {
      if (text[at] < '0' || text[at] > '9') return fail("advance " + std::to_string(count) + " is not a whole number");
      // With cell width 8 (widest 16), "170" reaches 17, skips the 0, and fails the range check.
      if (value <= widest) value = value * 10 + (text[at] - '0');
    }
    if (value < 1 || value > widest) {
      return fail("advance " + std::to_string(count) + " is not from 1 to " + std::to_string(widest));
    }
    advances[static_cast<std::size_t>(count++)] = value;
  }
  if (count < glyph_codes) return fail("only " + std::to_string(count) + " advances");
  return {advances, {}};
}
