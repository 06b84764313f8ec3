#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>
#include "runtime/device.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "runtime/start.h"
#include "tests/sdl/alsa_library.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/case_name.h"
#include "tests/support/file_contents.h"
#include "tests/support/sound_formats.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/wav_writer.h"

namespace {

// The test runner picks SDL's dummy audio driver: a mixer without a sound card.
class SdlSoundTest : public SdlTest {
 protected:
  void SetUp() override {
    SdlTest::SetUp();
    test_bmp::write_file(file("clip.wav"), test_wave::of_size(44 + 22050 * 2));
  }
};

TEST_F(SdlSoundTest, SoundsAndMusicPlayOnTheMixer) {
  ASSERT_EQ(start(), 1);
  load_sound(file("clip.wav").c_str(), 100, 1);
  EXPECT_EQ(play_sound(100, 0, 1), 1);
  EXPECT_EQ(play_sound(100, -1, 0.5), 1) << "a second channel takes the same sound";
  EXPECT_EQ(Mix_Playing(-1), 2);

  play_music(file("clip.wav").c_str(), 1);
  EXPECT_EQ(Mix_PlayingMusic(), 1);
  stop_music();
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlSoundTest, AWaveFileTheMixerCannotDecodeLeavesTheSlotEmpty) {
  ASSERT_EQ(start(), 1);
  std::vector<std::uint8_t> broken = test_wave::of_size(200);
  broken[20] = 77;  // an unknown sample format
  test_bmp::write_file(file("broken.wav"), broken);
  StderrCapture errors;
  load_sound(file("broken.wav").c_str(), 101, 1);
  play_music(file("broken.wav").c_str(), 1);
  EXPECT_NE(errors.text().find("broken.wav"), std::string::npos) << errors.text();
  EXPECT_EQ(play_sound(101, 0, 1), 0);
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

// Damaged files, each of which once crashed the mixer's music reader or made the mixer
// take gigabytes. Loaded as a sound and as the music, on the real mixer, each either
// plays or is named, once for each load that refuses it.
TEST_F(SdlSoundTest, DamagedFilesPlayOrAreNamed) {
  ASSERT_EQ(start(), 1);
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(SOUND_REGRESSIONS_DIR)) files.push_back(entry.path());
  ASSERT_FALSE(files.empty());
  for (const std::filesystem::path& file : files) {
    StderrCapture errors;
    load_sound(file.c_str(), 100, 1);
    const bool refused_as_sound = play_sound(100, 0, 1) == 0;
    play_music(file.c_str(), 1);
    const bool refused_as_music = Mix_PlayingMusic() == 0;
    const std::vector<std::string> lines = errors.lines();
    EXPECT_EQ(lines.size(), std::size_t{refused_as_sound} + std::size_t{refused_as_music})
        << file << ":\n" << errors.text();
    for (const std::string& line : lines) EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  }
}

TEST_F(SdlSoundTest, ABadMusicFileStopsTheOldMusic) {
  ASSERT_EQ(start(), 1);
  play_music(file("clip.wav").c_str(), 1);
  ASSERT_EQ(Mix_PlayingMusic(), 1);
  {
    const StderrCapture expected_complaint;
    play_music(file("missing.wav").c_str(), 1);
  }
  EXPECT_EQ(Mix_PlayingMusic(), 0);
}

TEST_F(SdlSoundTest, WithoutAnAudioDeviceTheGameRunsSilent) {
  const ScopedEnv no_audio("SDL_AUDIODRIVER", "no-such-audio");
  StderrCapture errors;
  ASSERT_EQ(start(), 1);
  load_sound(file("clip.wav").c_str(), 100, 1);
  load_sound(file("missing.wav").c_str(), 101, 1);
  play_music(file("clip.wav").c_str(), 1);
  // The one line that says why there is no sound, and none that blames a file.
  const std::vector<std::string> lines = errors.lines();
  ASSERT_EQ(lines.size(), 1u) << errors.text();
  EXPECT_EQ(lines[0].rfind("orbelquist: no sound: ", 0), 0u) << lines[0];
  EXPECT_EQ(play_sound(100, 0, 1), 0);
  show_frame();
}

// SDL's real driver on Linux, ALSA, in a process of its own: SDL and ALSA read their
// settings from the environment, and ALSA keeps its configuration for the process.
// The process starts the runtime, ends it, and exits with whether the mixer opened.
constexpr int opened_without_sound = 0;
constexpr int opened_with_sound = 1;

[[noreturn]] void start_on_alsa(void (*after_start)()) {
  reset_runtime();
  project_settings.screen_width = 320;
  project_settings.screen_height = 240;
  project_settings.frame_rate = 60;
  start_runtime(0, 0, "", 10, "orbelquist-alsa");
  const bool sound = device::has_sound();
  after_start();
  end_runtime();
  std::exit(sound ? opened_with_sound : opened_without_sound);
}

TEST(SdlAlsaDeathTest, WithoutASoundCardThePlayerReadsOurOneLineAlone) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScopedEnv alsa("SDL_AUDIODRIVER", "alsa");
  const ScopedEnv no_card("ALSA_CARD", "7");  // a card number no machine has
  EXPECT_EXIT(start_on_alsa([] {}), ::testing::ExitedWithCode(opened_without_sound),
              "^orbelquist: no sound: [^\n]*\n$");
}

// Where the mixer opens, ALSA reports as it always did: its messages are not kept from
// the player after the open.
TEST(SdlAlsaDeathTest, WithASoundCardAlsaStillReportsItself) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScopedEnv alsa("SDL_AUDIODRIVER", "alsa");
  const ScopedEnv null_card("ALSA_CONFIG_PATH", NULL_SOUND_CARD_CONFIG);
  EXPECT_EXIT(start_on_alsa(test_alsa::open_unknown_device), ::testing::ExitedWithCode(opened_with_sound),
              "^ALSA lib [^\n]*Unknown PCM orbelquist-no-such-device\n$");
}

// The game's own files as a player may come to have them: with a tag an editor
// appended, or cut short by a copy that stopped. The mixer plays them as before our
// check, and nothing is said.
struct CopyCase {
  const char* name;
  const char* asset;
  bool tagged;  // otherwise its last 1001 bytes are missing
  bool music;
};
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

class DamagedCopyOnTheMixer : public SdlSoundTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(DamagedCopyOnTheMixer, PlaysWithoutALine) {
  const CopyCase& c = GetParam();
  std::vector<std::uint8_t> copy = test_file::read_file(std::string(ASSETS_DIR) + "/" + c.asset);
  if (c.tagged) {
    copy = test_wave::then(copy, test_wave::then({'T', 'A', 'G'}, std::vector<std::uint8_t>(125, 'x')));
  } else {
    copy.resize(copy.size() - 1001);
  }
  test_bmp::write_file(file("copy.wav"), copy);
  ASSERT_EQ(start(), 1);
  StderrCapture errors;
  if (c.music) {
    play_music(file("copy.wav").c_str(), 1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
  } else {
    load_sound(file("copy.wav").c_str(), 100, 1);
    EXPECT_EQ(play_sound(100, 0, 1), 1);
  }
  EXPECT_EQ(errors.text(), "");
}

INSTANTIATE_TEST_SUITE_P(GameFiles, DamagedCopyOnTheMixer,
                         ::testing::Values(CopyCase{"TaggedBell", "Glocke.wav", true, false},
                                           CopyCase{"CutBell", "Glocke.wav", false, false},
                                           CopyCase{"TaggedMusic", "intro.wav", true, true},
                                           CopyCase{"CutMusic", "intro.wav", false, true}),
                         case_name);

// Our measure of a sound's length against SDL's reader: the file we take as a minute
// long decodes to a minute exactly, and one block more is ours to refuse.
class SoundLengthOnTheMixer : public SdlSoundTest, public ::testing::WithParamInterface<test_wave::SoundFormat> {};

TEST_P(SoundLengthOnTheMixer, AMinuteDecodesToAMinuteAndNoMore) {
  const test_wave::SoundFormat& f = GetParam();
  const std::size_t minute = std::size_t{60} * f.format.rate / f.frames_per_block * f.format.block_align;
  const std::vector<std::uint8_t> longest = test_wave::of_samples(f.format, minute);
  test_bmp::write_file(file("minute.wav"), longest);
  test_bmp::write_file(file("longer.wav"), test_wave::of_samples(f.format, minute + f.format.block_align));

  SDL_AudioSpec decoded{};
  Uint8* samples = nullptr;
  Uint32 length = 0;
  ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(longest.data(), static_cast<int>(longest.size())), 1, &decoded,
                             &samples, &length))
      << SDL_GetError();
  SDL_FreeWAV(samples);
  EXPECT_EQ(length / (SDL_AUDIO_BITSIZE(decoded.format) / 8 * decoded.channels), 60u * f.format.rate);

  ASSERT_EQ(start(), 1);
  StderrCapture errors;
  load_sound(file("minute.wav").c_str(), 100, 1);
  EXPECT_EQ(play_sound(100, 0, 1), 1);
  load_sound(file("longer.wav").c_str(), 101, 1);
  EXPECT_EQ(play_sound(101, 0, 1), 0);
  const std::vector<std::string> lines = errors.lines();
  ASSERT_EQ(lines.size(), 1u) << errors.text();
  EXPECT_NE(lines[0].find("longer.wav: it plays for longer than 60 s"), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Formats, SoundLengthOnTheMixer, ::testing::ValuesIn(test_wave::sound_formats()), case_name);

}  // namespace
