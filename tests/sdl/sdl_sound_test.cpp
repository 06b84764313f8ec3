#include <gtest/gtest.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <string>
#include <vector>
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "tests/sdl/sdl_fixture.h"
#include "tests/support/bmp_writer.h"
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
  play_music(file("clip.wav").c_str(), 1);
  EXPECT_NE(errors.text().find("no sound"), std::string::npos) << errors.text();
  EXPECT_EQ(play_sound(100, 0, 1), 0);
  show_frame();
}

}  // namespace
