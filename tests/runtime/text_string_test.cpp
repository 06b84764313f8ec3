/*
 * Checks how numbers and strings become text: format_number writes up to ten significant digits
 * with no trailing zeros, the concat functions build new strings from two operands, and the
 * C-string helpers assign, append, make one-character strings and compare. Expected texts differ
 * between the desktop and handheld builds, chosen by ORBELQUIST_HANDHELD.
 */
#include <gtest/gtest.h>
#include <string>
#include "runtime/number.h"
#include "runtime/text_string.h"

namespace {

#ifdef ORBELQUIST_HANDHELD
constexpr bool handheld = true;
#else
constexpr bool handheld = false;
#endif

// Expected texts per build: the handheld's float carries fewer digits of its own.
struct FormatCase {
  Number value;
  const char* desktop;
  const char* handheld;
};

TEST(FormatNumber, WritesUpToTenSignificantDigitsWithoutTrailingZeros) {
  // On the handheld, 1234567890 held as a float becomes 1234567936 and 9999999999 rounds to 1e10,
  // so the same source values print differently; zero prints as ".0" there.
  const FormatCase cases[] = {
      {0, "0", ".0"},
      {-0.0f, "0", ".0"},
      {1, "1", "1"},
      {25, "25", "25"},
      {300, "300", "300"},
      {1000, "1000", "1000"},
      {-25, "-25", "-25"},
      {0.5f, "0.5", "0.5"},
      {0.25f, "0.25", "0.25"},
      {-1.5f, "-1.5", "-1.5"},
      {1e10f, "1e+10", "1e+10"},
      {static_cast<Number>(1234567890), "1234567890", "1234567936"},
      {static_cast<Number>(12345678901.0), "1.23456789e+10", "1.234567885e+10"},
      {static_cast<Number>(9999999999.0), "9999999999", "1e+10"},
      {static_cast<Number>(0.1), "0.1", "0.1000000015"},
      {static_cast<Number>(1e-5), "1e-05", "9.999999747e-06"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(format_number(c.value).text, handheld ? c.handheld : c.desktop)
        << "value " << c.value;
  }
}

TEST(Concat, BuildsANewStringAndLeavesTheOperandsAlone) {
  const TextString left("AB");
  const TextString right("cd");
  struct Case {
    TextString got;
    std::string expected;
  };
  // Only the Number concatenations use format_number's zero; concat_cstr_integer writes 0 as "n0"
  // on both builds.
  const std::string zero = handheld ? ".0" : "0";
  const Case cases[] = {
      {concat_cstr_number("LEVEL ", 3), "LEVEL 3"},
      {concat_cstr_number("TIME-BONUS: ", 0), "TIME-BONUS: " + zero},
      {concat_number_cstr(1, "."), "1."},
      {concat_number_cstr(0, "."), zero + "."},
      {concat_cstr_integer("HintergrundAll", 2), "HintergrundAll2"},
      {concat_cstr_integer("n", -17), "n-17"},
      {concat_cstr_integer("n", 0), "n0"},
      {concat_string_number(left, 1000), "AB1000"},
      {concat_string_number(left, -0.5f), "AB-0.5"},
      {concat_string_string(left, right), "ABcd"},
      {concat_string_string(left, left), "ABAB"},
      {concat_string_string(TextString(), right), "cd"},
      {concat_string_cstr(left, " - "), "AB - "},
      {concat_string_cstr(left, ""), "AB"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got.text, c.expected);
  // Both operands still hold their own text afterwards, left included after being concatenated
  // with itself.
  EXPECT_EQ(left.text, "AB");
  EXPECT_EQ(right.text, "cd");
}

TEST(CStringOperations, AssignAndAppendInPlace) {
  TextString s = string_from_cstr("Orbel");
  EXPECT_EQ(s.text, "Orbel");
  const TextString copy = s;
  string_append_cstr(s, "quist");
  EXPECT_EQ(s.text, "Orbelquist");
  EXPECT_EQ(copy.text, "Orbel") << "a copy keeps its own text";
  // s.text.c_str() points into the string being appended to, so the append has to read its source
  // before the target grows.
  string_append_cstr(s, s.text.c_str());
  EXPECT_EQ(s.text, "OrbelquistOrbelquist") << "appending a string to itself";
  string_assign_cstr(s, "x");
  EXPECT_EQ(s.text, "x");
  string_assign_cstr(s, "");
  EXPECT_EQ(s.text, "");
  EXPECT_EQ(string_from_cstr("").text, "");
}

TEST(MakeCharString, GivesOneCharacterOfTheCode) {
  struct Case {
    int code;
    char expected;
  };
  // Codes wrap modulo 256: 256 + 66 gives 'B', and -191 + 256 = 65 gives 'A'.
  const Case cases[] = {
      {65, 'A'}, {90, 'Z'}, {32, ' '}, {255, '\xff'}, {128, '\x80'}, {256 + 66, 'B'}, {-191, 'A'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(make_char_string(c.code).text, std::string(1, c.expected)) << "code " << c.code;
  }
}

TEST(CompareStringCstr, IsExactAndCaseSensitive) {
  struct Case {
    const char* s;
    const char* text;
    int expected;
  };
  // The result is 1 for an exact match and 0 otherwise; a trailing blank, a different case or a
  // prefix in either direction counts as different.
  const Case cases[] = {
      {"WIZ", "WIZ", 1}, {"wiz", "WIZ", 0}, {"WIZ ", "WIZ", 0}, {"WI", "WIZ", 0},
      {"WIZ", "WI", 0},  {"", "", 1},       {"", "WIZ", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(compare_string_cstr(TextString(c.s), c.text), c.expected) << c.s << " / " << c.text;
  }
}

}  // namespace
