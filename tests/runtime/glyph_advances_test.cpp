/*
 * Tests read_advances, which parses a text table of 256 glyph advances for a given cell width and
 * gives back either every advance or none, with a message naming the first problem. Most cases
 * change only code 255 or the separators, so each message can be matched to its one cause.
 */
#include "runtime/glyph_advances.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include "tests/support/case_name.h"

namespace {

// 256 advances from a pattern: code c gets 1 + c % 8.
std::string pattern(int count, const std::string& between = " ") {
  std::string text;
  // A separator goes before every number but the first; pattern(3) gives "1 2 3", and code 255
  // gets 1 + 255 % 8 = 8.
  for (int code = 0; code < count; ++code) text += (code ? between : "") + std::to_string(1 + code % 8);
  return text;
}

// The first 255 pattern entries, then the given text as the entry for code 255.
std::string all_but_last(const std::string& last) { return pattern(255) + " " + last; }

struct TableCase {
  const char* name;
  std::string text;
  int last;             // the advance of code 255 when the table is read; the rest follow the pattern
  const char* failure;  // what is wrong when it is not
};
// Lets gtest name each case by its name field in its output.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class GlyphAdvances : public ::testing::TestWithParam<TableCase> {};

// Cells 4 px wide: advances from 1 to 8.
TEST_P(GlyphAdvances, AreReadOnlyFromAWholePlausibleTable) {
  const TableCase& c = GetParam();
  const ReadAdvances read = read_advances(c.text, 4);
  // A last advance of 0 marks a table meant to fail, since 0 is never a readable advance.
  if (c.last) {
    ASSERT_TRUE(read.advances) << read.failure;
    for (int code = 0; code < glyph_codes; ++code) {
      EXPECT_EQ((*read.advances)[static_cast<std::size_t>(code)], code == 255 ? c.last : 1 + code % 8) << code;
    }
  } else {
    EXPECT_FALSE(read.advances);
    EXPECT_NE(read.failure.find(c.failure), std::string::npos) << read.failure;
  }
}

// Extra spaces and leading zeros are accepted, but tabs or commas as separators fail already at
// advance 0; -3 and 2.5 fail as not whole, while 0, 9 and a number too large for any integer type
// fail the range from 1 to 8.
INSTANTIATE_TEST_SUITE_P(
    Tables, GlyphAdvances,
    ::testing::Values(TableCase{"Whole", pattern(256), 8, ""},
                      TableCase{"ExtraBlanks", "  " + pattern(256, "   ") + " ", 8, ""},
                      TableCase{"Smallest", all_but_last("1"), 1, ""},
                      TableCase{"LeadingZeros", all_but_last("0008"), 8, ""},
                      TableCase{"Empty", "", 0, "only 0 advances"},
                      TableCase{"OneShort", pattern(255), 0, "only 255 advances"},
                      TableCase{"OneMore", pattern(256) + " 1", 0, "more than 256"},
                      TableCase{"Zero", all_but_last("0"), 0, "advance 255 is not from 1 to 8"},
                      TableCase{"TooWide", all_but_last("9"), 0, "advance 255 is not from 1 to 8"},
                      TableCase{"Huge", all_but_last("99999999999999999999999"), 0, "advance 255 is not from 1 to 8"},
                      TableCase{"Negative", all_but_last("-3"), 0, "advance 255 is not a whole number"},
                      TableCase{"Fraction", all_but_last("2.5"), 0, "advance 255 is not a whole number"},
                      TableCase{"Tabs", pattern(256, "\t"), 0, "advance 0 is not a whole number"},
                      TableCase{"Commas", pattern(256, ","), 0, "advance 0 is not a whole number"}),
    case_name);

}  // namespace
