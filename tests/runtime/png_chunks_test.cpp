/*
 * Tests two PNG chunk readers: find_png_text, which looks for the text stored under a keyword, and
 * walk_png_chunks, which visits the chunks in order and reports whether they all lie within the
 * bytes. The inputs come from the test PNG writer and are then cut or patched at offsets taken
 * from the fixed layout: an 8-byte signature, a 25-byte header chunk (4 length, 4 type, 13 data
 * and 4 checksum bytes), and, in with_table, the text chunk straight after it. A chunk's 12 bytes
 * of framing are its length, its type and its checksum.
 */
#include "runtime/png_chunks.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/case_name.h"
#include "tests/support/png_writer.h"

namespace {

std::vector<std::uint8_t> small_png() {
  // A 4 by 4 opaque picture whose colours depend on x and y.
  return test_png::encode(4, 4, false, [](int x, int y) { return static_cast<std::uint32_t>(x * 40 + y); });
}

// The chunk with the last byte of its checksum changed.
std::vector<std::uint8_t> damaged(std::vector<std::uint8_t> chunk) {
  // Flips the lowest bit of the checksum's last byte and leaves the data as it was, so only the
  // checksum test can reject the chunk.
  chunk.back() ^= 0x01;
  return chunk;
}

struct TextCase {
  const char* name;
  std::vector<std::uint8_t> png;
  std::optional<std::string> found;  // the text found for the keyword "advances"
};
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class PngText : public ::testing::TestWithParam<TextCase> {};

TEST_P(PngText, FindsTheFirstIntactChunkWithItsKeyword) {
  // The cases expect a text chunk after the end chunk to be ignored, a chunk with a wrong checksum
  // to be passed over, and any overrun or cut to give no text.
  const TextCase& c = GetParam();
  EXPECT_EQ(find_png_text(c.png, "advances"), c.found);
}

using test_png::Place;
using test_png::text_chunk;
using test_png::with_chunk;

const std::vector<std::uint8_t> with_table = with_chunk(small_png(), text_chunk("advances", "1 2 3"));
// Ends partway into the text chunk: after the signature, the header and 15 of the text chunk's 26
// bytes, so part of its data and all of its checksum are missing.
const std::vector<std::uint8_t> cut_table(with_table.begin(), with_table.begin() + 8 + 25 + 12 + 3);

// The signature, the header and the text chunk, which ends with the file; its length
// claims `more` bytes beyond what it holds.
std::vector<std::uint8_t> ending_in_text(std::uint8_t more) {
  // The text chunk holds "advances", a zero byte and "1 2 3", which is 14 data bytes. With its 12
  // bytes of framing it ends exactly where this copy ends.
  std::vector<std::uint8_t> png(with_table.begin(), with_table.begin() + 8 + 25 + 12 + 14);
  // Byte 8 + 25 + 3 is the low byte of the text chunk's big-endian length, so adding `more` makes
  // it claim that many bytes beyond the file's end. With more = 1, the claim is 15 bytes where 14
  // remain before the checksum.
  png[8 + 25 + 3] = static_cast<std::uint8_t>(png[8 + 25 + 3] + more);
  return png;
}

INSTANTIATE_TEST_SUITE_P(
    Chunks, PngText,
    ::testing::Values(
        TextCase{"AfterTheHeader", with_table, "1 2 3"},
        TextCase{"AfterThePicture", with_chunk(small_png(), text_chunk("advances", "4 5"), Place::before_end), "4 5"},
        TextCase{"EndsWithTheFile", ending_in_text(0), "1 2 3"},
        TextCase{"EmptyText", with_chunk(small_png(), text_chunk("advances", "")), ""},
        TextCase{"NoTextChunk", small_png(), std::nullopt},
        TextCase{"OtherKeyword", with_chunk(small_png(), text_chunk("Comment", "1 2 3")), std::nullopt},
        TextCase{"LongerKeyword", with_chunk(small_png(), text_chunk("advancesX", "1 2 3")), std::nullopt},
        // No zero byte after the keyword: the byte that follows belongs to the checksum.
        TextCase{"KeywordAlone", with_chunk(small_png(), test_png::chunk("tEXt", "advances")), std::nullopt},
        TextCase{"ShorterKeyword", with_chunk(small_png(), text_chunk("advance", "s 1 2")), std::nullopt},
        TextCase{"FirstOfTwo",
                 with_chunk(with_chunk(small_png(), text_chunk("advances", "9")), text_chunk("advances", "7")), "7"},
        TextCase{"WrongChecksumPassedOver",
                 with_chunk(with_chunk(small_png(), text_chunk("advances", "9"), Place::before_end),
                            damaged(text_chunk("advances", "7"))),
                 "9"},
        TextCase{"AfterTheEnd", [] {
                   // The chunk is appended after the end chunk, and the search must not find it
                   // there.
                   std::vector<std::uint8_t> png = small_png();
                   const std::vector<std::uint8_t> chunk = text_chunk("advances", "1");
                   png.insert(png.end(), chunk.begin(), chunk.end());
                   return png;
                 }(),
                 std::nullopt},
        TextCase{"CutShort", cut_table, std::nullopt},
        TextCase{"LengthPastTheEnd", [] {
                   std::vector<std::uint8_t> png = with_table;
                   png[8 + 25] = 0x7f;  // the text chunk's length claims 2 GB
                   return png;
                 }(),
                 std::nullopt},
        TextCase{"NothingAtAll", {}, std::nullopt},
        TextCase{"SignatureOnly", std::vector<std::uint8_t>(with_table.begin(), with_table.begin() + 8), std::nullopt}),
    case_name);

struct WalkCase {
  const char* name;
  std::vector<std::uint8_t> png;
  bool lies_within;  // what the walk gives
  std::vector<std::string> visited;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class PngWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(PngWalk, VisitsTheChunksThatLieWithinTheFile) {
  const WalkCase& c = GetParam();
  std::vector<std::string> visited;
  // The callback records each chunk's type and returns true for every chunk.
  const bool lies_within = walk_png_chunks(c.png, [&](const PngChunk& chunk) {
    visited.emplace_back(chunk.type);
    return true;
  });
  // The walk reports false when a chunk overruns the bytes, and it does not visit that chunk: only
  // the header appears for the one-byte overrun.
  EXPECT_EQ(lies_within, c.lies_within);
  EXPECT_EQ(visited, c.visited);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PngWalk,
    ::testing::Values(WalkCase{"LastChunkEndsWithTheFile", ending_in_text(0), true, {"IHDR", "tEXt"}},
                      WalkCase{"LastChunkOneBytePastTheEnd", ending_in_text(1), false, {"IHDR"}}),
    case_name);

}  // namespace
