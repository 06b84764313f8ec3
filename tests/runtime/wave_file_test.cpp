#include "runtime/wave_file.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/case_name.h"
#include "tests/support/little_endian.h"
#include "tests/support/wav_writer.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A chunk whose header claims `claimed` bytes of data, followed by `held` bytes.
Bytes chunk(const char* type, std::uint32_t claimed, std::size_t held) {
  Bytes b(type, type + 4);
  test_bytes::put32(b, claimed);
  b.resize(b.size() + held, 0x55);
  return b;
}

Bytes then(Bytes file, const Bytes& more) {
  file.insert(file.end(), more.begin(), more.end());
  return file;
}

const Bytes riff_wave = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};

struct WaveCase {
  const char* name;
  Bytes wav;
  std::string problem;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

const std::string not_a_wave = "not a RIFF/WAVE file";
const std::string past_the_end = "a chunk runs past the end of the file";

class WaveFile : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveFile, SaysWhatIsWrongWithItsFrame) { EXPECT_EQ(wave_file_problem(GetParam().wav), GetParam().problem); }

INSTANTIATE_TEST_SUITE_P(
    Files, WaveFile,
    ::testing::Values(
        WaveCase{"Good", test_wave::of_size(100), ""},
        WaveCase{"HeaderWithoutChunks", riff_wave, ""},
        WaveCase{"Empty", {}, not_a_wave},
        WaveCase{"ShorterThanItsHeader", Bytes(riff_wave.begin(), riff_wave.end() - 1), not_a_wave},
        WaveCase{"NotRiff", then({'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, chunk("data", 2, 2)),
                 not_a_wave},
        WaveCase{"NotWave", then({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, chunk("data", 2, 2)),
                 not_a_wave},
        WaveCase{"ChunkEndingAtTheEnd", then(riff_wave, chunk("data", 10, 10)), ""},
        WaveCase{"ChunkOneByteLongerThanTheFile", then(riff_wave, chunk("data", 11, 10)), past_the_end},
        WaveCase{"ChunkClaimingFourGigabytes", then(riff_wave, chunk("data", 0xffffff00u, 100)), past_the_end},
        WaveCase{"SecondChunkPastTheEnd", then(then(riff_wave, chunk("LIST", 4, 4)), chunk("data", 9, 8)),
                 past_the_end},
        WaveCase{"OddChunkAndItsPaddingByte", then(then(riff_wave, chunk("junk", 3, 4)), chunk("data", 6, 6)), ""},
        WaveCase{"OddLastChunkWithoutPadding", then(riff_wave, chunk("data", 3, 3)), ""},
        WaveCase{"TailShorterThanAChunkHeader", then(then(riff_wave, chunk("data", 2, 2)), Bytes(7, 0xff)), ""},
        WaveCase{"TailOfAWholeChunkHeader", then(then(riff_wave, chunk("data", 2, 2)), chunk("junk", 1, 0)),
                 past_the_end}),
    case_name);

}  // namespace

namespace {

// The music reader gets the format and the samples alone, whatever else the file holds.
struct MusicCase {
  const char* name;
  Bytes wav;
  Bytes music;  // the file the reader gets; empty: refused
  std::string problem;
};
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.name; }

Bytes riff_of(const Bytes& chunks) {
  Bytes b = {'R', 'I', 'F', 'F'};
  test_bytes::put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  return then(b, chunks);
}

// A format chunk of 16-bit PCM.
Bytes format_chunk(std::uint16_t channels, std::size_t size = 16, std::uint32_t rate = 22050) {
  Bytes b = {'f', 'm', 't', ' '};
  test_bytes::put32(b, static_cast<std::uint32_t>(size));
  test_bytes::put16(b, 1);
  test_bytes::put16(b, channels);
  test_bytes::put32(b, rate);
  test_bytes::put32(b, rate * 2u * channels);
  test_bytes::put16(b, 2 * channels);
  test_bytes::put16(b, 16);
  b.resize(8 + size, 0);
  return b;
}

const Bytes format = format_chunk(1);
const Bytes samples = chunk("data", 6, 6);
const Bytes plain = riff_of(then(format, samples));
// 20 loop points claimed by a chunk that holds none
const Bytes sample_loops = then(chunk("smpl", 36, 28), {20, 0, 0, 0, 0, 0, 0, 0});

class MusicFile : public ::testing::TestWithParam<MusicCase> {};

TEST_P(MusicFile, IsItsFormatAndItsSamplesAlone) {
  const MusicCase& c = GetParam();
  const MusicWave music = music_wave(c.wav);
  EXPECT_EQ(music.bytes, c.music);
  EXPECT_EQ(music.problem, c.problem);
}

INSTANTIATE_TEST_SUITE_P(
    Files, MusicFile,
    ::testing::Values(
        MusicCase{"PlainFileUnchanged", plain, plain, ""},
        MusicCase{"GameSizedFileUnchanged", test_wave::of_size(1000), test_wave::of_size(1000), ""},
        MusicCase{"SideChunksLeftOut",
                  riff_of(then(then(then(then(chunk("LIST", 5, 6), format), sample_loops), samples), chunk("id3 ", 4, 4))),
                  plain, ""},
        MusicCase{"LongerFormatChunkKept", riff_of(then(format_chunk(1, 18), samples)),
                  riff_of(then(format_chunk(1, 18), samples)), ""},
        MusicCase{"OddSamplesPadded", riff_of(then(format, chunk("data", 3, 3))),
                  riff_of(then(format, then(chunk("data", 3, 3), {0}))), ""},
        MusicCase{"FirstOfTwoFormats", riff_of(then(then(format, format_chunk(2)), samples)), plain, ""},
        MusicCase{"NoChannels", riff_of(then(format_chunk(0), samples)), {}, "it has no channels"},
        MusicCase{"EightChannels", riff_of(then(format_chunk(8), samples)), riff_of(then(format_chunk(8), samples)), ""},
        MusicCase{"NineChannels", riff_of(then(format_chunk(9), samples)), {}, "it has 9 channels, more than 8"},
        MusicCase{"ChannelsOfAWholeByte", riff_of(then(format_chunk(256), samples)), {},
                  "it has 256 channels, more than 8"},
        MusicCase{"FastestRate", riff_of(then(format_chunk(1, 16, 384000), samples)),
                  riff_of(then(format_chunk(1, 16, 384000), samples)), ""},
        MusicCase{"RateAboveTheFastest", riff_of(then(format_chunk(1, 16, 384001), samples)), {},
                  "its sample rate of 384001 Hz is above 384000 Hz"},
        MusicCase{"ShortFormatChunk", riff_of(then(format_chunk(1, 14), samples)), {}, "its format chunk is too short"},
        MusicCase{"NoFormatChunk", riff_of(samples), {}, "it has no format chunk"},
        MusicCase{"NoDataChunk", riff_of(format), {}, "it has no data chunk"},
        MusicCase{"NotAWave", Bytes(44, 'x'), {}, not_a_wave},
        MusicCase{"ChunkPastTheEnd", riff_of(then(format, chunk("data", 7, 6))), {}, past_the_end}),
    case_name);

}  // namespace
