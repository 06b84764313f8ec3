#pragma once
#include <cstdint>
#include <ostream>
#include <vector>
#include "tests/support/little_endian.h"
#include "tests/support/wav_writer.h"

// The sample formats a sound may come in, with the frames SDL's WAV reader decodes from
// each of their blocks.
namespace test_wave {

struct SoundFormat {
  const char* name;
  Format format;
  std::uint32_t frames_per_block;
};
inline void PrintTo(const SoundFormat& f, std::ostream* os) { *os << f.name; }

// The extension of an ADPCM format that gives its samples per block (0: not given).
inline Bytes samples_per_block(std::uint16_t frames) {
  Bytes b;
  test_bytes::put16(b, frames);
  return b;
}

// MS ADPCM's extension: samples per block and the seven standard coefficient pairs.
inline Bytes ms_adpcm_extension(std::uint16_t frames) {
  Bytes b = samples_per_block(frames);
  const int pairs[7][2] = {{256, 0}, {512, -256}, {0, 0}, {192, 64}, {240, 0}, {460, -208}, {392, -232}};
  test_bytes::put16(b, 7);
  for (const auto& pair : pairs) {
    test_bytes::put16(b, static_cast<std::uint16_t>(pair[0]));
    test_bytes::put16(b, static_cast<std::uint16_t>(pair[1]));
  }
  return b;
}

// The extensible format's extension: samples per block (or valid bits), the speaker
// mask, and the sub-format's tag in its GUID.
inline Bytes extensible_extension(std::uint16_t sub_format, std::uint16_t frames) {
  Bytes b = samples_per_block(frames);
  test_bytes::put32(b, 4);
  test_bytes::put16(b, sub_format);
  b = then(b, {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71});
  return b;
}

inline std::vector<SoundFormat> sound_formats() {
  return {
      {"Pcm16Mono", {}, 1},
      {"Pcm8Stereo", {.channels = 2, .rate = 11025, .block_align = 2, .bits = 8}, 1},
      {"Pcm24", {.rate = 8000, .block_align = 3, .bits = 24}, 1},
      {"ExtensiblePcm16Stereo",
       {.tag = 0xfffe, .channels = 2, .block_align = 4, .extension = extensible_extension(1, 16)},
       1},
      {"ImaAdpcmGivingItsBlock",
       {.tag = 0x11, .rate = 8080, .block_align = 256, .bits = 4, .extension = samples_per_block(505)},
       505},
      {"ImaAdpcmGivingFewerFrames",
       {.tag = 0x11, .rate = 8000, .block_align = 256, .bits = 4, .extension = samples_per_block(400)},
       400},
      {"ImaAdpcmWithoutExtension", {.tag = 0x11, .rate = 8080, .block_align = 256, .bits = 4}, 505},
      {"ImaAdpcmStereoOfZeroFrames",
       {.tag = 0x11, .channels = 2, .rate = 8080, .block_align = 512, .bits = 4, .extension = samples_per_block(0)},
       505},
      {"MsAdpcm", {.tag = 2, .rate = 8000, .block_align = 256, .bits = 4, .extension = ms_adpcm_extension(500)}, 500},
      {"MsAdpcmOfZeroFrames",
       {.tag = 2, .rate = 8000, .block_align = 256, .bits = 4, .extension = ms_adpcm_extension(0)},
       500},
      {"ExtensibleImaAdpcm",
       {.tag = 0xfffe, .rate = 8080, .block_align = 256, .bits = 4, .extension = extensible_extension(0x11, 0)},
       505},
  };
}

}  // namespace test_wave
