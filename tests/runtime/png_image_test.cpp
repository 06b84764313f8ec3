/*
 * Tests decode_png on whole, flattened, oversized, cut, damaged and foreign input. A Decoded holds
 * either a picture, with a width, a height and row-major rgb values, or a failure text. The
 * parameterised refusals check the exact failure text, and the final test checks, through the
 * process's peak memory, that a huge length claim is refused without reserving memory for it.
 */
#include "runtime/png_image.h"
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/bmp_writer.h"
#include "tests/support/case_name.h"
#include "tests/support/png_writer.h"

namespace {

std::uint32_t some_colour(int x, int y) {
  // Multiplies x and y by unrelated constants and keeps 24 bits, so neighbouring pixels differ in
  // every channel.
  return (static_cast<std::uint32_t>(x) * 0x2b1a09u + static_cast<std::uint32_t>(y) * 0x0d3f71u) & 0xffffff;
}

TEST(DecodePng, KeepsEveryColourOfAnOpaquePicture) {
  const Decoded d = decode_png(test_png::encode(7, 5, false, some_colour));
  ASSERT_TRUE(d.picture) << d.failure;
  ASSERT_EQ(d.picture->width, 7);
  ASSERT_EQ(d.picture->height, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(d.picture->rgb[static_cast<std::size_t>(y * 7 + x)], some_colour(x, y));
}

TEST(DecodePng, LaysAlphaOverBlack) {
  struct Case {
    std::uint32_t argb;
    std::uint32_t rgb;
  };
  const Case cases[] = {
      {0xff123456, 0x123456},  // opaque: unchanged
      {0x00ff0080, 0x000000},  // fully transparent: black, whatever its colour
      {0x80ffffff, 0x808080},  // half: 255 * 128 / 255
      {0x40804020, 0x201008},  // a quarter: 128 * 64 / 255 = 32.1, 16.1, 8.0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.argb);
    // Encoded with alpha, a single pixel is flattened over black and then compared with the
    // expected rgb value.
    const Decoded d = decode_png(test_png::encode(1, 1, true, [&](int, int) { return c.argb; }));
    ASSERT_TRUE(d.picture) << d.failure;
    EXPECT_EQ(d.picture->rgb[0], c.rgb);
  }
}

TEST(DecodePng, RefusesSizeClaimsAbove4096) {
  struct Claim {
    std::uint32_t width;
    std::uint32_t height;
  };
  for (const Claim c : {Claim{4097, 16}, Claim{16, 4097}, Claim{100000, 100000}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    // A tiny file claiming a huge picture: honouring the claim would take gigabytes.
    std::vector<std::uint8_t> png = test_png::encode(16, 16, false, some_colour);
    // Patches the header of a 16 by 16 file to claim the larger size. The failure must mention the
    // limit, 4096.
    test_png::claim_size(png, c.width, c.height);
    const Decoded d = decode_png(png);
    EXPECT_FALSE(d.picture);
    EXPECT_NE(d.failure.find("4096"), std::string::npos) << d.failure;
  }
}

TEST(DecodePng, TakesTheLargestSideAllowed) {
  // 4096 itself is accepted, so the limit is inclusive.
  const Decoded d = decode_png(test_png::encode(4096, 1, false, some_colour));
  ASSERT_TRUE(d.picture) << d.failure;
  EXPECT_EQ(d.picture->width, 4096);
}

TEST(DecodePng, RefusesDamagedFiles) {
  const std::vector<std::uint8_t> whole = test_png::encode(16, 16, false, some_colour);
  ASSERT_TRUE(decode_png(whole).picture);

  // Cut anywhere before the end of the picture data.
  constexpr std::size_t end_chunk = 12;
  // The last 12 bytes form the closing chunk: a zero length, its type and its checksum. Every
  // prefix that stops before them, from 0 bytes upward, must be refused.
  for (std::size_t n = 0; n + end_chunk < whole.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(decode_png(std::span(whole.data(), n)).picture);
  }

  std::vector<std::uint8_t> bad_sum = whole;
  // The byte just before the closing chunk is the last byte of the picture data's checksum.
  bad_sum[whole.size() - end_chunk - 1] ^= 0xff;  // the checksum of the picture data
  EXPECT_FALSE(decode_png(bad_sum).picture);

  const std::vector<std::uint8_t> not_png(200, 0x42);
  const Decoded d = decode_png(not_png);
  EXPECT_FALSE(d.picture);
  EXPECT_FALSE(d.failure.empty());
}

// A damaged font file is named for what is wrong with it.
struct Refusal {
  const char* name;
  std::vector<std::uint8_t> bytes;
  const char* reason;
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class DecodePngRefusal : public ::testing::TestWithParam<Refusal> {};

// The failure must match the expected text exactly, not merely be non-empty.
TEST_P(DecodePngRefusal, SaysWhy) {
  const Decoded d = decode_png(GetParam().bytes);
  EXPECT_FALSE(d.picture);
  EXPECT_EQ(d.failure, GetParam().reason);
}

const std::vector<std::uint8_t> whole_png = test_png::encode(16, 16, false, some_colour);
constexpr const char* not_png = "not a PNG file";
constexpr const char* past_the_end = "a chunk runs past the end of the file";

INSTANTIATE_TEST_SUITE_P(
    Files, DecodePngRefusal,
    ::testing::Values(
        Refusal{"Bmp", test_bmp::encode(16, 16, [](int x, int y) { return some_colour(x, y); }), not_png},
        Refusal{"Text", [] {
                  const std::string text = "0 1 2 3 4 5 6 7\n";
                  return std::vector<std::uint8_t>(text.begin(), text.end());
                }(),
                not_png},
        Refusal{"Empty", {}, not_png},
        Refusal{"SevenBytesOfTheSignature", std::vector<std::uint8_t>(whole_png.begin(), whole_png.begin() + 7),
                not_png},
        Refusal{"LastSignatureByteChanged", [] {
                  std::vector<std::uint8_t> png = whole_png;
                  png[7] = 0;
                  return png;
                }(),
                not_png},
        Refusal{"CutInThePictureData", std::vector<std::uint8_t>(whole_png.begin(), whole_png.end() - 12 - 10),
                past_the_end},
        Refusal{"LastChunkOneBytePastTheEnd", [] {
                  std::vector<std::uint8_t> png = whole_png;
                  // The closing chunk's length begins 12 bytes from the end; its low byte set to 1
                  // claims one data byte that the file does not hold.
                  png[png.size() - 12 + 3] = 1;  // the closing chunk claims one byte of data
                  return png;
                }(),
                past_the_end}),
    case_name);

// A chunk that claims to hold 1.8 GB in a file of a few hundred bytes: refused before any
// memory is set aside for it.
TEST(DecodePng, RefusesAChunkThatClaimsMoreThanTheFileHolds) {
  std::vector<std::uint8_t> chunk = test_png::text_chunk("advances", "1 2 3");
  // Sets the big-endian length bytes to 0x6c000008, about 1.8 billion bytes, in a file a few
  // hundred bytes long.
  chunk[0] = 0x6c;
  chunk[1] = 0;
  chunk[2] = 0;
  chunk[3] = 8;
  const std::vector<std::uint8_t> png =
      test_png::with_chunk(test_png::encode(16, 16, false, some_colour), chunk);
  // ru_maxrss is the process's peak memory in kilobytes on Linux, so the difference shows how far
  // the peak rose during the decode, which must stay below 64 MB.
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  const Decoded d = decode_png(png);
  rusage after{};
  getrusage(RUSAGE_SELF, &after);
  EXPECT_FALSE(d.picture);
  EXPECT_FALSE(d.failure.empty());
  EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << "kilobytes more at the peak";
}

}  // namespace
