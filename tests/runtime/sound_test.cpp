/*
 * Tests sound slots and music against the recorded state of the headless device. load_sound and
 * play_sound work on numbered slots, play_music and stop_music add music events, and the device's
 * state lists the loaded slots, the sounds played with their frame, pan and volume, the music
 * events, and the bytes each slot received. The file checks cover the RIFF and WAVE markers and a
 * 16 MB limit. The tests also cover a device without sound, reset, and rewritten damaged files
 * whose sizes must never claim more than the bytes present.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/case_name.h"
#include "tests/support/file_contents.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/wav_sizes.h"
#include "tests/support/wav_writer.h"

namespace {

using headless::state;
using Bytes = std::vector<std::uint8_t>;

// The size limit: a file of exactly this many bytes loads, and one more byte is refused.
constexpr std::size_t sixteen_mb = 16u * 1024u * 1024u;

// A file of `size` bytes that plays for less than a minute even at 16 MB: 16-bit
// stereo at 96 kHz.
Bytes of_size_in_stereo(std::size_t size) {
  // The 44 header bytes are subtracted so that the whole file is `size` bytes long. At 96000
  // frames of 4 bytes a second, 16 MB lasts about 43.7 seconds.
  return test_wave::of_samples({.channels = 2, .rate = 96000, .block_align = 4}, size - 44);
}

Bytes with_bytes(Bytes b, std::size_t at, const char* text) {
  // Overwrites bytes in place from `at` without writing a terminator, so only the marker changes
  // and the file keeps its length.
  for (std::size_t i = 0; text[i]; ++i) b[at + i] = static_cast<std::uint8_t>(text[i]);
  return b;
}

struct FileCase {
  const char* name;
  Bytes bytes;  // empty: no file at all
  bool loads;
};

std::vector<FileCase> file_cases() {
  return {
      {"good", test_wave::of_size(100), true},
      {"sixteen_mb", of_size_in_stereo(sixteen_mb), true},
      {"missing", {}, false},
      {"too_large", of_size_in_stereo(sixteen_mb + 1), false},
      {"not_riff", with_bytes(test_wave::of_size(100), 0, "RIFX"), false},
      {"not_wave", with_bytes(test_wave::of_size(100), 8, "AVI "), false},
      {"header_only", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V'}, false},
      {"bitmap", test_bmp::encode(4, 4, [](int, int) { return 0u; }), false},
  };
}

class SoundFileTest : public RuntimeTest, public ::testing::WithParamInterface<FileCase> {
 protected:
  std::string write_case() const {
    const std::string file = std::string(GetParam().name) + ".wav";
    // An empty byte list writes nothing, which is how the "missing" case gets a file that is not
    // there.
    if (!GetParam().bytes.empty()) test_bmp::write_file(file, GetParam().bytes);
    return file;
  }
};

TEST_P(SoundFileTest, OnlyASaneWaveFileFillsTheSlot) {
  const std::string file = write_case();
  StderrCapture capture;
  load_sound(file.c_str(), 100, 1);
  const std::string errors = capture.text();

  // A refused file leaves the slot empty, so playing it returns 0, and its complaint names the
  // file in exactly one line.
  EXPECT_EQ(state().sounds_loaded, GetParam().loads ? std::vector<int>{100} : std::vector<int>{});
  EXPECT_EQ(play_sound(100, 0, 1), GetParam().loads ? 1 : 0);
  if (GetParam().loads) {
    EXPECT_EQ(errors, "");
  } else {
    EXPECT_NE(errors.find(file), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  }
}

TEST_P(SoundFileTest, OnlyASaneWaveFilePlaysAsMusic) {
  const std::string file = write_case();
  StderrCapture capture;
  play_music(file.c_str(), 1);
  const std::string errors = capture.text();

  ASSERT_EQ(state().music.size(), 1u);
  const headless::MusicEvent& event = state().music[0];
  // Even a refused file adds a music event, with start false, so the music already playing stops.
  EXPECT_EQ(event.start, GetParam().loads) << "a bad file stops the old music and plays nothing";
  if (GetParam().loads) {
    EXPECT_EQ(event.bytes, GetParam().bytes.size());
    EXPECT_EQ(errors, "");
  } else {
    EXPECT_NE(errors.find(file), std::string::npos) << errors;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, SoundFileTest, ::testing::ValuesIn(file_cases()), case_name);

using SoundTest = RuntimeTest;

TEST_F(SoundTest, ASlotReloadedFromABadFileIsEmpty) {
  test_bmp::write_file("good.wav", test_wave::of_size(100));
  test_bmp::write_file("bad.wav", Bytes(100, 'x'));
  load_sound("good.wav", 101, 1);
  ASSERT_EQ(play_sound(101, 0, 1), 1);
  {
    const StderrCapture expected_complaint;
    // The good sound loaded earlier must not survive a failed reload into the same slot.
    load_sound("bad.wav", 101, 1);
  }
  EXPECT_EQ(play_sound(101, 0, 1), 0);
}

TEST_F(SoundTest, PlayedSoundsAreTheirSlotsAtTheirFramesAndLevels) {
  test_bmp::write_file("a.wav", test_wave::of_size(100));
  load_sound("a.wav", 0, 1);
  load_sound("a.wav", 255, 1);
  EXPECT_EQ(play_sound(255, 0, 1), 1);
  // Advances the frame counter: the first sound is recorded at frame 0, and the one after
  // show_frame at frame 1.
  show_frame();
  EXPECT_EQ(play_sound(0, -1, 0.5), 1);
  EXPECT_EQ(play_sound(1, 0, 1), 0) << "an empty slot plays nothing";

  ASSERT_EQ(state().sounds_played.size(), 2u);
  EXPECT_EQ(state().sounds_played[0].slot, 255);
  EXPECT_EQ(state().sounds_played[0].frame, 0u);
  EXPECT_EQ(state().sounds_played[0].pan, 0.0f);
  EXPECT_EQ(state().sounds_played[0].volume, 1.0f);
  EXPECT_EQ(state().sounds_played[1].slot, 0);
  EXPECT_EQ(state().sounds_played[1].frame, 1u);
  EXPECT_EQ(state().sounds_played[1].pan, -1.0f);
  EXPECT_EQ(state().sounds_played[1].volume, 0.5f);
}

TEST_F(SoundTest, SlotsOutsideTheTableHoldNothing) {
  test_bmp::write_file("a.wav", test_wave::of_size(100));
  // sound_slot_count is the first slot past the table. Each of these slots gets a complaint naming
  // the file, and nothing reaches the device.
  for (const int slot : {-1, sound_slot_count, 100000}) {
    StderrCapture capture;
    load_sound("a.wav", slot, 1);
    const std::string errors = capture.text();
    EXPECT_NE(errors.find("a.wav"), std::string::npos) << slot;
    EXPECT_EQ(play_sound(slot, 0, 1), 0) << slot;
  }
  EXPECT_TRUE(state().sounds_loaded.empty());
  EXPECT_TRUE(state().sounds_played.empty());
}

TEST_F(SoundTest, MusicLoopsOnlyWhenAsked) {
  test_bmp::write_file("intro.wav", test_wave::of_size(300));
  play_music("intro.wav", 1);
  play_music("intro.wav", 0);
  stop_music();
  ASSERT_EQ(state().music.size(), 3u);
  EXPECT_TRUE(state().music[0].start && state().music[0].loop);
  EXPECT_TRUE(state().music[1].start && !state().music[1].loop);
  EXPECT_FALSE(state().music[2].start);
}

// The device said once that there is no sound; a file is never blamed for it, good or
// bad, and nothing reaches the device.
TEST_F(SoundTest, WithoutASoundDeviceNoFileIsLoadedOrNamed) {
  test_bmp::write_file("good.wav", test_wave::of_size(100));
  test_bmp::write_file("bad.wav", Bytes(100, 'x'));
  // With has_sound false, good, bad and missing files must all pass silently, and nothing is
  // recorded.
  state().has_sound = false;
  StderrCapture capture;
  for (const char* file : {"good.wav", "bad.wav", "missing.wav"}) {
    load_sound(file, 100, 1);
    EXPECT_EQ(play_sound(100, 0, 1), 0) << file;
    play_music(file, 1);
  }
  EXPECT_EQ(capture.text(), "");
  EXPECT_TRUE(state().sounds_loaded.empty());
  EXPECT_TRUE(state().sounds_played.empty());
  EXPECT_TRUE(state().music.empty());
}

TEST_F(SoundTest, ResetEmptiesTheSlotsAndStopsTheMusic) {
  test_bmp::write_file("a.wav", test_wave::of_size(100));
  load_sound("a.wav", 5, 1);
  play_music("a.wav", 1);
  // The reset must empty slot 5 and add a stop event after the music that was playing.
  reset_runtime();
  EXPECT_EQ(play_sound(5, 0, 1), 0);
  ASSERT_FALSE(state().music.empty());
  EXPECT_FALSE(state().music.back().start);
}

// Damaged files that once crashed the mixer or made it take gigabytes. Our own check
// rebuilds them before the device sees them: the mixer reads no size claiming more
// than the bytes present, whatever it would have made of one.
TEST_F(SoundTest, DamagedFilesReachTheDeviceWithHonestSizesOrNotAtAll) {
  std::vector<std::string> loaded;
  for (const auto& entry : std::filesystem::directory_iterator(SOUND_REGRESSIONS_DIR)) {
    const std::string file = entry.path().string();
    // The record is cleared for each file, so slot 100 is present only if this file loaded.
    state().sound_files.clear();
    {
      const StderrCapture refusals_named;
      load_sound(file.c_str(), 100, 1);
    }
    if (!state().sound_files.contains(100)) continue;
    loaded.push_back(entry.path().filename().string());
    // An empty result means that no size in the bytes the device received reaches past those
    // bytes.
    EXPECT_EQ(test_wave::size_past_the_bytes(state().sound_files[100]), "") << file;
  }
  // These two claim gigabytes of samples and hold a few hundred bytes: they play cut.
  for (const char* cut : {"data_chunk_claiming_4_gb.wav", "adpcm_data_chunk_claiming_3_gb.wav"}) {
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), cut), loaded.end()) << cut;
  }
}

// The game's own files as a player may come to have them: with a tag an editor
// appended, or cut short by a copy that stopped.
struct CopyCase {
  const char* name;
  const char* asset;
  bool tagged;  // otherwise its last 1001 bytes are missing
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class DamagedCopy : public RuntimeTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(DamagedCopy, PlaysAsFarAsItGoesWithoutALine) {
  const CopyCase& c = GetParam();
  // The expected bytes keep the original's format part, bytes 12 to 35, and a data chunk of the
  // samples that survive. The appended tag is dropped, and a cut copy is trimmed to whole 16-bit
  // samples.
  const Bytes original = test_file::read_file(std::string(ASSETS_DIR) + "/" + c.asset);
  Bytes copy = original;
  if (c.tagged) {
    // Appends "TAG" and 125 more bytes, 128 in all, after the end of the file.
    copy = test_wave::then(copy, test_wave::then({'T', 'A', 'G'}, Bytes(125, 'x')));
  } else {
    copy.resize(copy.size() - 1001);
  }
  test_bmp::write_file("copy.wav", copy);
  // The game's files are a 36-byte header of mono 16-bit PCM and the samples.
  constexpr std::size_t samples_at = 44;
  std::size_t kept = std::min(original.size(), copy.size()) - samples_at;
  // Cutting 1001 bytes from an even run of sample bytes leaves an odd count, so the trailing half
  // sample is dropped.
  kept -= kept % 2;
  const Bytes expected = test_wave::riff(test_wave::then(
      Bytes(original.begin() + 12, original.begin() + 36),
      test_wave::chunk("data", Bytes(original.begin() + samples_at, original.begin() + samples_at + kept))));

  StderrCapture capture;
  load_sound("copy.wav", 100, 1);
  play_music("copy.wav", 1);
  // A tagged or cut copy must load and play without any complaint on stderr.
  EXPECT_EQ(capture.text(), "");
  EXPECT_TRUE(state().sound_files[100] == expected) << "the device got other bytes";
  ASSERT_EQ(state().music.size(), 1u);
  EXPECT_TRUE(state().music[0].start);
  EXPECT_EQ(state().music[0].bytes, expected.size());
}

INSTANTIATE_TEST_SUITE_P(GameFiles, DamagedCopy,
                         ::testing::Values(CopyCase{"TaggedBell", "Glocke.wav", true},
                                           CopyCase{"CutBell", "Glocke.wav", false},
                                           CopyCase{"TaggedMusic", "intro.wav", true},
                                           CopyCase{"CutMusic", "intro.wav", false}),
                         case_name);

}  // namespace
