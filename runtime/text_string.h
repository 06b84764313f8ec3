#pragma once
#include <string>
#include "runtime/number.h"

// The runtime's text string: a value type. Copying copies the text; every
// concatenation builds a new string and leaves its operands alone.
struct TextString {
  std::string text;

  TextString() = default;
  TextString(const char* c) : text(c) {}  // NOLINT: literals stand for strings everywhere
  explicit TextString(std::string s) : text(std::move(s)) {}
  bool operator==(const TextString&) const = default;
};

TextString string_from_cstr(const char* text);
void string_assign_cstr(TextString& s, const char* text);
void string_append_cstr(TextString& s, const char* text);

// The number text: up to 10 significant digits, trailing zeros and a trailing point
// removed; 0 is ".0" in the handheld build and "0" in the desktop build.
TextString format_number(Number value);

TextString concat_string_string(const TextString& a, const TextString& b);
TextString concat_string_cstr(const TextString& a, const char* b);
TextString concat_cstr_number(const char* a, Number value);
TextString concat_string_number(const TextString& a, Number value);
TextString concat_number_cstr(Number value, const char* b);
TextString concat_cstr_integer(const char* a, int n);

// A one-character string of the given character code (0..255); a code outside that
// range keeps its low byte.
TextString make_char_string(int code);
// 1 when the texts are equal (exact, case-sensitive), else 0.
int compare_string_cstr(const TextString& s, const char* text);
