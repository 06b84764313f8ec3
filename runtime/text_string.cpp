#include "runtime/text_string.h"
#include <charconv>
#include <string>

TextString string_from_cstr(const char* text) { return TextString(text); }

void string_assign_cstr(TextString& s, const char* text) { s.text.assign(text); }

void string_append_cstr(TextString& s, const char* text) { s.text.append(text); }

TextString format_number(Number value) {
  // Formatted as a double in both builds, so the handheld's float shows its own
  // digits; 0 has a text of its own per build.
  const double v = value;
  if (v == 0) {
#ifdef ORBELQUIST_HANDHELD
    return TextString(".0");
#else
    return TextString("0");
#endif
  }
  // "%.10g" without the locale: the general form already drops trailing zeros and
  // a trailing point.
  char digits[32];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, v, std::chars_format::general, 10);
  return TextString(std::string(digits, result.ptr));
}

TextString concat_string_string(const TextString& a, const TextString& b) {
  return TextString(a.text + b.text);
}

TextString concat_string_cstr(const TextString& a, const char* b) { return TextString(a.text + b); }

TextString concat_cstr_number(const char* a, Number value) {
  return TextString(a + format_number(value).text);
}

TextString concat_string_number(const TextString& a, Number value) {
  return TextString(a.text + format_number(value).text);
}

TextString concat_number_cstr(Number value, const char* b) {
  return TextString(format_number(value).text + b);
}

TextString concat_cstr_integer(const char* a, int n) { return TextString(a + std::to_string(n)); }

TextString make_char_string(int code) {
  return TextString(std::string(1, static_cast<char>(static_cast<unsigned char>(code & 0xFF))));
}

int compare_string_cstr(const TextString& s, const char* text) { return s.text == text ? 1 : 0; }
