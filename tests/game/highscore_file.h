#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "tests/support/file_contents.h"

// "Highscore.dat" in the working folder: five records of a 3-byte name field and a
// 32-bit score, least significant byte first.
namespace highscore_file {

inline constexpr const char* name = "Highscore.dat";

using Row = std::pair<std::string, std::int32_t>;

// One record as the file holds it.
inline void put_record(std::vector<std::uint8_t>& bytes, const std::string& field, std::int32_t value) {
  EXPECT_EQ(field.size(), 3u) << "a name field is 3 bytes";
  bytes.insert(bytes.end(), field.begin(), field.end());
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

inline std::vector<std::uint8_t> read_bytes() { return test_file::read_file(name); }

inline void write_bytes(const std::vector<std::uint8_t>& bytes) { test_file::write_file(name, bytes); }

inline void write_rows(const std::vector<Row>& rows) {
  std::vector<std::uint8_t> bytes;
  for (const auto& [field, value] : rows) put_record(bytes, field, value);
  write_bytes(bytes);
}

// The whole records in the bytes, and in the file.
inline std::vector<Row> rows_in(const std::vector<std::uint8_t>& b) {
  std::vector<Row> out;
  for (std::size_t at = 0; at + 7 <= b.size(); at += 7) {
    const std::uint32_t v = b[at + 3] | b[at + 4] << 8 | b[at + 5] << 16 |
                            static_cast<std::uint32_t>(b[at + 6]) << 24;
    out.push_back({std::string(b.begin() + at, b.begin() + at + 3), static_cast<std::int32_t>(v)});
  }
  return out;
}

inline std::vector<Row> read_rows() { return rows_in(read_bytes()); }

}  // namespace highscore_file
