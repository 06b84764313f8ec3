/*
 * Checks channel_levels: a pan from -1 to 1 gives left and right levels to 255, and volume 0..1
 * gives mixer volume to 128. Pan 0.5 halves the left to 128; volume 0.5 gives 64.
 */
#include <gtest/gtest.h>
#include <limits>
#include "runtime/sdl/mixer_levels.h"

namespace {

struct LevelCase {
  float pan, volume;
  int left, right, mixer_volume;
};

class MixerLevelsTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(MixerLevelsTest, PanAndVolumeBecomeChannelLevels) {
  const ChannelLevels levels = channel_levels(GetParam().pan, GetParam().volume);
  EXPECT_EQ(levels.left, GetParam().left);
  EXPECT_EQ(levels.right, GetParam().right);
  EXPECT_EQ(levels.volume, GetParam().mixer_volume);
}

// Out of range values are held at the ends: a NaN pan reads as the centre and a NaN volume as
// silence.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float inf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Levels, MixerLevelsTest,
    ::testing::Values(LevelCase{0, 1, 255, 255, 128},  // what the game plays
                      LevelCase{-1, 1, 255, 0, 128}, LevelCase{1, 1, 0, 255, 128},
                      LevelCase{0.5f, 0.5f, 128, 255, 64}, LevelCase{-0.5f, 0, 255, 128, 0},
                      LevelCase{-7, 3, 255, 0, 128},  // held at the ends
                      LevelCase{inf, -2, 0, 255, 0}, LevelCase{nan, nan, 255, 255, 0}));

}  // namespace
