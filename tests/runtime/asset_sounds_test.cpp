// What is inside the game's sound files: the format they are made in, short effects
// that start and end at silence (no click), and a music loop whose end runs into its
// start without a jump.

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Wave {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<int> samples;
};

std::uint32_t little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
  return v;
}

// Walks the RIFF chunks for "fmt " and "data"; 16-bit samples only.
std::optional<Wave> read_wave(const std::string& name) {
  std::ifstream in(std::string(ASSETS_DIR) + "/" + name, std::ios::binary);
  const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), {}};
  if (b.size() < 12) return std::nullopt;
  Wave w;
  bool have_data = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string tag(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + 4));
    const std::size_t size = little(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    if (tag == "fmt " && size >= 16) {
      w.format = static_cast<int>(little(b, body, 2));
      w.channels = static_cast<int>(little(b, body + 2, 2));
      w.rate = static_cast<int>(little(b, body + 4, 4));
      w.bits = static_cast<int>(little(b, body + 14, 2));
    } else if (tag == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(little(b, body + i, 2)));
      }
      have_data = true;
    }
    at = body + size + (size & 1);
  }
  if (!have_data || w.bits != 16) return std::nullopt;
  return w;
}

constexpr int full_scale = 32767;
constexpr int near_silence = full_scale / 100;

struct SoundCase {
  const char* file;
  double shortest_seconds;
  double longest_seconds;
};
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

class AssetSoundContents : public ::testing::TestWithParam<SoundCase> {};

TEST_P(AssetSoundContents, MonoSixteenBitAtTheMixerRate) {
  const std::optional<Wave> w = read_wave(GetParam().file);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->format, 1);  // PCM
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->rate, 22050);
}

TEST_P(AssetSoundContents, LastsAsLongAsItShould) {
  const std::optional<Wave> w = read_wave(GetParam().file);
  ASSERT_TRUE(w);
  ASSERT_GT(w->rate, 0);
  const double seconds = static_cast<double>(w->samples.size()) / w->rate;
  EXPECT_GE(seconds, GetParam().shortest_seconds);
  EXPECT_LE(seconds, GetParam().longest_seconds);
}

// Starting or stopping away from zero is a click.
TEST_P(AssetSoundContents, StartsAndEndsAtSilence) {
  const std::optional<Wave> w = read_wave(GetParam().file);
  ASSERT_TRUE(w);
  ASSERT_FALSE(w->samples.empty());
  EXPECT_LE(std::abs(w->samples.front()), near_silence);
  EXPECT_LE(std::abs(w->samples.back()), near_silence);
  const int loudest = std::abs(*std::max_element(w->samples.begin(), w->samples.end(),
                                                 [](int a, int b) { return std::abs(a) < std::abs(b); }));
  EXPECT_GT(loudest, full_scale / 4) << "too quiet to hear";
}

INSTANTIATE_TEST_SUITE_P(Files, AssetSoundContents,
                         ::testing::Values(SoundCase{"BallKoll.wav", 0.02, 2}, SoundCase{"Wechsel.wav", 0.02, 2},
                                           SoundCase{"Platzen.WAV", 0.02, 2}, SoundCase{"Abschuss.wav", 0.02, 2},
                                           SoundCase{"Auswahl1.wav", 0.02, 2}, SoundCase{"Glocke.wav", 0.02, 2},
                                           SoundCase{"intro.wav", 15, 40}),
                         [](const auto& case_info) {
                           std::string name = case_info.param.file;
                           return name.substr(0, name.find('.'));
                         });

// The music repeats: the step from its last sample to its first must look like any
// other step of the wave, not stand out as a jump.
TEST(AssetMusic, LoopsWithoutAJump) {
  const std::optional<Wave> w = read_wave("intro.wav");
  ASSERT_TRUE(w);
  ASSERT_GT(w->samples.size(), 2u);
  std::vector<int> steps;
  for (std::size_t i = 1; i < w->samples.size(); ++i) steps.push_back(std::abs(w->samples[i] - w->samples[i - 1]));
  const auto percentile_99 = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100);
  std::nth_element(steps.begin(), percentile_99, steps.end());
  EXPECT_LE(std::abs(w->samples.front() - w->samples.back()), *percentile_99);
}

}  // namespace
