#include "runtime/wave_file.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>
#include "tests/support/case_name.h"
#include "tests/support/sound_formats.h"
#include "tests/support/wav_sizes.h"
#include "tests/support/wav_writer.h"

namespace {

using test_wave::Bytes;
using test_wave::chunk;
using test_wave::format_chunk;
using test_wave::riff;
using test_wave::then;

const std::string not_a_wave = "not a RIFF/WAVE file";
const Bytes riff_wave = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};

// 16-bit stereo: a frame is 4 bytes, so most cuts leave part of one.
const Bytes stereo = format_chunk({.channels = 2, .block_align = 4});
const Bytes whole_samples = chunk("data", 400, 400);
const Bytes whole = riff(then(stereo, whole_samples));
// The size the RIFF chunk of `whole` claims: a cut copy still claims it.
constexpr std::uint32_t whole_riff_size = 4 + 24 + 8 + 400;

// The whole file cut after `held` bytes of its samples.
Bytes cut_after(std::size_t held) { return riff(then(stereo, chunk("data", 400, held)), whole_riff_size); }
// What the mixer gets of it: the samples' whole frames.
Bytes cut_to(std::size_t kept) { return riff(then(stereo, chunk("data", static_cast<std::uint32_t>(kept), kept))); }

const Bytes tag_block = then({'T', 'A', 'G'}, Bytes(125, 0x20));
// After the RIFF chunk, bytes that read as a chunk claiming nearly 4 GB.
const Bytes chunk_header_tail = chunk("LIST", 0xfffffff0u, 16);

// IMA ADPCM of 256-byte blocks.
const Bytes ima = format_chunk({.tag = 0x11, .rate = 8000, .block_align = 256, .bits = 4,
                                .extension = test_wave::samples_per_block(505)});

struct WaveCase {
  const char* name;
  Bytes wav;
  Bytes mixer;  // the file the mixer gets; empty: refused
  std::string problem;
};
void PrintTo(const WaveCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

namespace {

// A sound reaches the mixer as its chunks inside the RIFF chunk, each claiming just the
// bytes it holds.
class SoundFile : public ::testing::TestWithParam<WaveCase> {};

TEST_P(SoundFile, ReachesTheMixerWithItsChunksAsTheyAre) {
  const WaveCase& c = GetParam();
  const MixerWave sound = sound_wave(c.wav);
  EXPECT_EQ(sound.bytes, c.mixer);
  EXPECT_EQ(sound.problem, c.problem);
  if (!sound.bytes.empty()) {
    EXPECT_EQ(test_wave::size_past_the_bytes(sound.bytes), "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundFile,
    ::testing::Values(
        WaveCase{"Whole", whole, whole, ""},
        WaveCase{"GameSized", test_wave::of_size(1000), test_wave::of_size(1000), ""},
        WaveCase{"HeaderWithoutChunks", riff_wave, riff({}), ""},
        WaveCase{"Empty", {}, {}, not_a_wave},
        WaveCase{"ShorterThanItsHeader", Bytes(riff_wave.begin(), riff_wave.end() - 1), {}, not_a_wave},
        WaveCase{"NotRiff", then({'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, whole_samples), {}, not_a_wave},
        WaveCase{"NotWave", then({'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, whole_samples), {}, not_a_wave},
        WaveCase{"TagAfterTheRiffChunk", then(whole, tag_block), whole, ""},
        WaveCase{"ChunkHeaderAfterTheRiffChunk", then(whole, chunk_header_tail), whole, ""},
        WaveCase{"CutBetweenFrames", cut_after(200), cut_to(200), ""},
        WaveCase{"CutInAFrameAtAnEvenByte", cut_after(202), cut_to(200), ""},
        WaveCase{"CutInAFrameAtAnOddByte", cut_after(203), cut_to(200), ""},
        WaveCase{"CutInTheFirstFrame", cut_after(3), cut_to(0), ""},
        WaveCase{"CutAdpcmKeepsWholeBlocks", riff(then(ima, chunk("data", 1024, 700))),
                 riff(then(ima, chunk("data", 512, 512))), ""},
        WaveCase{"DataClaimingFourGigabytes", riff(then(stereo, chunk("data", 0xffffff00u, 100))), cut_to(100), ""},
        // A recording stopped before its writer put in the sizes.
        WaveCase{"RiffSizeZero", riff(then(stereo, chunk("data", 0xffffffffu, 400)), 0), whole, ""},
        WaveCase{"RiffSizePastTheFile", riff(then(stereo, chunk("data", 800, 400)), 0xfffffff0u), whole, ""},
        WaveCase{"RiffSizeEndingInAChunkHeader",
                 riff(then(then(stereo, whole_samples), chunk("LIST", 4, 4)), whole_riff_size + 4), whole, ""},
        WaveCase{"RiffSizeEndingInTheSamples", riff(then(stereo, whole_samples), 4 + 24 + 8 + 202), cut_to(200), ""},
        WaveCase{"SideChunksKeptWithTheirPadding",
                 riff(then(then(then(then(chunk("LIST", Bytes(5, 1)), stereo), chunk("fact", Bytes(4, 2))),
                                 chunk("junk", Bytes(3, 3))),
                            whole_samples)),
                 riff(then(then(then(then(chunk("LIST", Bytes(5, 1)), stereo), chunk("fact", Bytes(4, 2))),
                                 chunk("junk", Bytes(3, 3))),
                            whole_samples)),
                 ""},
        WaveCase{"CutSideChunkDropped", riff(then(then(stereo, whole_samples), chunk("LIST", 100, 50))), whole, ""},
        WaveCase{"CutFormatChunkDropped", riff(chunk("fmt ", 16, 10)), riff({}), ""},
        WaveCase{"OddLastChunkWithoutItsPadding", riff(then(stereo, chunk("junk", 3, 3))),
                 riff(then(stereo, chunk("junk", Bytes(3, 0x55)))), ""},
        WaveCase{"TailShorterThanAChunkHeader", riff(then(then(stereo, whole_samples), Bytes(7, 0xff))), whole, ""}),
    case_name);

}  // namespace

namespace {

// The music reader gets the format and the samples alone, whatever else the file holds.
class MusicFile : public ::testing::TestWithParam<WaveCase> {};

TEST_P(MusicFile, IsItsFormatAndItsSamplesAlone) {
  const WaveCase& c = GetParam();
  const MixerWave music = music_wave(c.wav);
  EXPECT_EQ(music.bytes, c.mixer);
  EXPECT_EQ(music.problem, c.problem);
  if (!music.bytes.empty()) {
    EXPECT_EQ(test_wave::size_past_the_bytes(music.bytes), "");
  }
}

// A format chunk of mono 16-bit PCM, with `size` bytes of data.
Bytes mono(std::uint16_t channels = 1, std::size_t size = 16, std::uint32_t rate = 22050) {
  Bytes b = format_chunk({.channels = channels, .rate = rate, .block_align = static_cast<std::uint16_t>(2 * channels)});
  b[4] = static_cast<std::uint8_t>(size);
  b.resize(8 + size, 0);
  return b;
}

const Bytes format = mono();
const Bytes samples = chunk("data", 6, 6);
const Bytes plain = riff(then(format, samples));
// 20 loop points claimed by a chunk that holds none
const Bytes sample_loops = then(chunk("smpl", 36, 28), {20, 0, 0, 0, 0, 0, 0, 0});

INSTANTIATE_TEST_SUITE_P(
    Files, MusicFile,
    ::testing::Values(
        WaveCase{"PlainFileUnchanged", plain, plain, ""},
        WaveCase{"GameSizedFileUnchanged", test_wave::of_size(1000), test_wave::of_size(1000), ""},
        WaveCase{"SideChunksLeftOut",
                 riff(then(then(then(then(chunk("LIST", 5, 6), format), sample_loops), samples), chunk("id3 ", 4, 4))),
                 plain, ""},
        WaveCase{"LongerFormatChunkKept", riff(then(mono(1, 18), samples)), riff(then(mono(1, 18), samples)), ""},
        WaveCase{"OddSamplesPadded", riff(then(format, chunk("data", 3, 3))),
                 riff(then(format, then(chunk("data", 3, 3), {0}))), ""},
        WaveCase{"FirstOfTwoFormats", riff(then(then(format, mono(2)), samples)), plain, ""},
        WaveCase{"NoChannels", riff(then(mono(0), samples)), {}, "it has no channels"},
        WaveCase{"EightChannels", riff(then(mono(8), samples)), riff(then(mono(8), samples)), ""},
        WaveCase{"NineChannels", riff(then(mono(9), samples)), {}, "it has 9 channels, more than 8"},
        WaveCase{"ChannelsOfAWholeByte", riff(then(mono(256), samples)), {}, "it has 256 channels, more than 8"},
        WaveCase{"FastestRate", riff(then(mono(1, 16, 384000), samples)), riff(then(mono(1, 16, 384000), samples)), ""},
        WaveCase{"RateAboveTheFastest", riff(then(mono(1, 16, 384001), samples)), {},
                 "its sample rate of 384001 Hz is above 384000 Hz"},
        WaveCase{"ShortFormatChunk", riff(then(mono(1, 14), samples)), {}, "its format chunk is too short"},
        WaveCase{"NoFormatChunk", riff(samples), {}, "it has no format chunk"},
        WaveCase{"NoDataChunk", riff(format), {}, "it has no data chunk"},
        WaveCase{"NotAWave", Bytes(44, 'x'), {}, not_a_wave},
        WaveCase{"TagAfterTheRiffChunk", then(plain, tag_block), plain, ""},
        WaveCase{"ChunkHeaderAfterTheRiffChunk", then(plain, chunk_header_tail), plain, ""},
        WaveCase{"CutInAFrameAtAnEvenByte", cut_after(202), cut_to(200), ""},
        WaveCase{"CutInAFrameAtAnOddByte", cut_after(203), cut_to(200), ""},
        WaveCase{"CutAfterItsSideChunks",
                 riff(then(then(then(stereo, sample_loops), chunk("LIST", 4, 4)), chunk("data", 400, 301))),
                 cut_to(300), ""},
        WaveCase{"RiffSizeZero", riff(then(stereo, chunk("data", 0xffffffffu, 400)), 0), whole, ""},
        WaveCase{"RiffSizePastTheFile", riff(then(stereo, chunk("data", 800, 400)), 0xfffffff0u), whole, ""},
        WaveCase{"RiffSizeEndingInTheDataChunkHeader", riff(then(format, samples), 4 + 24 + 4), {},
                 "it has no data chunk"},
        WaveCase{"CutFormatChunk", riff(chunk("fmt ", 16, 10)), {}, "it has no format chunk"}),
    case_name);

}  // namespace

namespace {

// A sound plays for at most 60 s, as long as SDL's reader decodes it: whole blocks, of
// as many frames as the format's blocks hold.
class SoundLength : public ::testing::TestWithParam<test_wave::SoundFormat> {
 protected:
  static constexpr std::uint32_t seconds = 60;

  // The blocks of 60 s, which the format's rate makes a whole number of.
  static std::size_t blocks_of_a_minute() {
    const test_wave::SoundFormat& f = GetParam();
    EXPECT_EQ(seconds * f.format.rate % f.frames_per_block, 0u) << "a rate that gives whole blocks";
    return seconds * f.format.rate / f.frames_per_block;
  }
  static Bytes of_bytes(std::size_t bytes) { return test_wave::of_samples(GetParam().format, bytes); }
};

const std::string too_long = "it plays for longer than 60 s";

TEST_P(SoundLength, AMinuteIsTheLongest) {
  const std::size_t block = GetParam().format.block_align;
  const std::size_t minute = blocks_of_a_minute() * block;
  EXPECT_EQ(sound_wave(of_bytes(minute)).problem, "");
  // SDL drops a block begun; for PCM that is part of a frame.
  EXPECT_EQ(sound_wave(of_bytes(minute + block - 1)).problem, "");
  EXPECT_EQ(sound_wave(of_bytes(minute + block)).problem, too_long);
}

// A cut file is as long as the whole blocks it holds.
TEST_P(SoundLength, ACutFileIsAsLongAsItsWholeBlocks) {
  const std::size_t block = GetParam().format.block_align;
  const std::size_t minute = blocks_of_a_minute() * block;
  Bytes cut = of_bytes(minute + 2 * block);
  cut.resize(cut.size() - block - 1);
  EXPECT_EQ(sound_wave(cut).problem, "");
  cut.push_back(0);
  EXPECT_EQ(sound_wave(cut).problem, too_long);
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundLength, ::testing::ValuesIn(test_wave::sound_formats()), case_name);

// A rate of 0 says nothing of the length: SDL's reader refuses it in its own words.
TEST(SoundLengthOfNoRate, IsLeftToTheMixer) {
  EXPECT_EQ(sound_wave(test_wave::of_samples({.rate = 0}, 1000)).problem, "");
}

}  // namespace
