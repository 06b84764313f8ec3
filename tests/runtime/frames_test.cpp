/*
 * Tests of show_frame on the headless device: a frame hands the drawn pixels to the device as its
 * last picture, then starts the next picture black or from the loaded background, and logs a frame
 * call followed by a blend reset. The pacing tests drive the device's virtual clock:
 * limit_frame_rate gives a period from a whole number of frames per second, frames end on a grid
 * of such periods, and a frame late by more than one period starts a new grid. The platform's quit
 * after a set count of frames and screen resizing are checked too.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>
#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/screen_pixels.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"

namespace {

using FramesTest = RuntimeTest;
using headless::state;

// Nanoseconds in a millisecond, the unit of the headless clock_ns.
constexpr std::uint64_t ms = 1'000'000;

// The virtual clock after each of `frames` frames; before each one the game works for
// `work_ns`.
std::vector<std::uint64_t> frame_ends(int frames, std::uint64_t work_ns = 0) {
  std::vector<std::uint64_t> ends;
  for (int i = 0; i < frames; ++i) {
    // The work is added before show_frame, so any wait show_frame adds is counted from the end of
    // that work.
    state().clock_ns += work_ns;
    show_frame();
    // The clock after show_frame, including whatever wait the pacing added.
    ends.push_back(state().clock_ns);
  }
  return ends;
}

TEST_F(FramesTest, AFrameShowsThePictureThenStartsTheNextOneBlack) {
  screen.pixels[5] = 0xabcdef;
  screen.pixels[320 * 240 - 1] = 0x123456;
  // A copy taken before the frame, since show_frame clears screen.pixels.
  const std::vector<std::uint32_t> drawn_picture = screen.pixels;

  show_frame();

  EXPECT_EQ(state().frames_presented, 1u);
  EXPECT_EQ(state().last_picture, drawn_picture);
  // With no background loaded, the next picture starts all zero.
  EXPECT_TRUE(std::all_of(screen.pixels.begin(), screen.pixels.end(),
                          [](std::uint32_t p) { return p == 0; }));
}

TEST_F(FramesTest, TheNextPictureStartsWithTheBackground) {
  test_bmp::write_file("back.bmp", test_bmp::encode(320, 240, [](int x, int) {
                         return x < 160 ? 0x102030u : 0x405060u;
                       }));
  load_background("back.bmp");
  // White everywhere, so the background visibly replaces the picture drawn.
  screen.pixels.assign(screen.pixels.size(), 0xffffff);

  show_frame();

  EXPECT_EQ(state().last_picture[0], 0xffffffu) << "the shown picture is the one drawn";
  // Only the low 24 bits are compared; the top byte of a pixel is not pinned down here.
  EXPECT_EQ(screen.pixels[0] & 0xffffff, 0x102030u);
  EXPECT_EQ(screen.pixels[319] & 0xffffff, 0x405060u);
}

TEST_F(FramesTest, AFrameEndsWithTheBlendValueBackAtZero) {
  set_blend_mode(0.5);
  // Emptied after set_blend_mode so that only the calls made by show_frame itself are counted.
  drawn.clear();

  show_frame();

  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].kind, DrawCall::Kind::Frame);
  EXPECT_EQ(drawn[1].kind, DrawCall::Kind::Blend);
  EXPECT_EQ(drawn[1].blend, 0);
}

TEST_F(FramesTest, ThePlatformsQuitEndsTheProgramWithCodeZeroAtThatFrame) {
  set_exit_code(9);  // a quit from the platform is a normal end whatever was recorded
  state().quit_after_frames = 3;

  // The first two frames return normally, which exit_code_of reports as -1; the third is the
  // platform's quit, and it ends with 0 although 9 was set.
  EXPECT_EQ(exit_code_of([] { show_frame(); }), -1);
  EXPECT_EQ(exit_code_of([] { show_frame(); }), -1);
  EXPECT_EQ(exit_code_of([] { show_frame(); }), 0);
  EXPECT_EQ(state().frames_presented, 3u) << "the last picture is still shown";
}

struct RateCase {
  Number fps;
  std::uint64_t period_ns;  // 0: no waiting
};

class FrameRateTest : public RuntimeTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FrameRateTest, FramesEndOnAGridOfWholePeriodsFromTheLimit) {
  // The clock starts at 5 ms, not 0, so the grid is shown to count from when the limit is set; at
  // 30 fps the ends are 5 ms plus 33,333,333 ns, then plus twice that, and so on.
  state().clock_ns = 5 * ms;
  limit_frame_rate(GetParam().fps);
  const std::uint64_t p = GetParam().period_ns;
  const std::vector<std::uint64_t> expected = {5 * ms + p, 5 * ms + 2 * p, 5 * ms + 3 * p,
                                               5 * ms + 4 * p};
  EXPECT_EQ(frame_ends(4), expected);
}

// 50.9 gives the same period as 50, so the rate is taken as a whole number; 0.5, 0 and -50 give no
// waiting at all; the periods are 1,000,000,000 ns divided by the rate and truncated, such as
// 16,666,666 for 60.
INSTANTIATE_TEST_SUITE_P(Rates, FrameRateTest,
                         ::testing::Values(RateCase{50, 20'000'000}, RateCase{30, 33'333'333},
                                           RateCase{60, 16'666'666}, RateCase{50.9f, 20'000'000},
                                           RateCase{0.5f, 0}, RateCase{0, 0}, RateCase{-50, 0}),
                         [](const auto& c) {
                           // The index keeps the names apart, since several cases share a period
                           // of 0 or of 20,000,000 ns.
                           return "case" + std::to_string(c.index) + "_period_" +
                                  std::to_string(c.param.period_ns) + "_ns";
                         });

TEST_F(FramesTest, WorkWithinAFrameDoesNotShiftTheDeadlines) {
  limit_frame_rate(50);
  const std::vector<std::uint64_t> expected = {20 * ms, 40 * ms, 60 * ms, 80 * ms};
  // 7 ms of work in each 20 ms period only shortens the wait, so the ends stay at whole multiples
  // of 20 ms.
  EXPECT_EQ(frame_ends(4, 7 * ms), expected);
}

TEST_F(FramesTest, WithoutALimitFramesDoNotWait) {
  // No limit set: the clock moves only by the 4 ms of work before each frame.
  EXPECT_EQ(frame_ends(3, 4 * ms), (std::vector<std::uint64_t>{4 * ms, 8 * ms, 12 * ms}));
}

struct LateCase {
  std::uint64_t stall_ns;              // extra work in the third frame, at 50 fps
  std::vector<std::uint64_t> ends_ms;  // the ends of frames three to six
};

class LateFrameTest : public RuntimeTest, public ::testing::WithParamInterface<LateCase> {};

// A frame a little late is made up on the grid; one late by more than a period starts
// a new grid instead of a burst of short frames.
TEST_P(LateFrameTest, ALateFrameCatchesUpOnlyWithinOnePeriod) {
  limit_frame_rate(50);
  frame_ends(2);
  // The stall lands after frame two, which ended at 40 ms, so frame three's deadline is 60 ms; a
  // 45 ms stall puts the clock at 85 ms, 25 ms past the deadline and more than the 20 ms period,
  // so the grid restarts there: 105, 125, 145.
  state().clock_ns += GetParam().stall_ns;
  std::vector<std::uint64_t> ends_ms;
  for (const std::uint64_t end : frame_ends(4)) ends_ms.push_back(end / ms);
  EXPECT_EQ(ends_ms, GetParam().ends_ms);
}

INSTANTIATE_TEST_SUITE_P(
    Stalls, LateFrameTest,
    ::testing::Values(LateCase{10 * ms, {60, 80, 100, 120}},   // still within its period
                      LateCase{30 * ms, {70, 80, 100, 120}},   // late by half a period
                      LateCase{40 * ms, {80, 80, 100, 120}},   // late by one period: the grid holds
                      LateCase{45 * ms, {85, 105, 125, 145}},  // late by more: a new grid
                      LateCase{500 * ms, {540, 560, 580, 600}}),
    [](const auto& c) { return "stall_" + std::to_string(c.param.stall_ns / ms) + "_ms"; });

TEST_F(FramesTest, ANewLimitCountsFromWhenItIsSet) {
  limit_frame_rate(60);
  frame_ends(2);
  state().clock_ns = 1000 * ms;
  // After the jump to 1000 ms the new 50 fps grid counts from this call, giving 1020 and 1040 ms.
  limit_frame_rate(50);
  EXPECT_EQ(frame_ends(2), (std::vector<std::uint64_t>{1020 * ms, 1040 * ms}));
}

TEST_F(FramesTest, TheScreenTakesANewSizeAndShowsIt) {
  set_screen_size(160, 100, 0);
  ASSERT_EQ(screen.width, 160);
  ASSERT_EQ(screen.height, 100);
  // The pixel buffer is rebuilt to exactly width times height.
  ASSERT_EQ(screen.pixels.size(), 160u * 100u);
  screen.pixels.back() = 0x00ff00;
  show_frame();
  ASSERT_EQ(state().last_picture.size(), 160u * 100u);
  EXPECT_EQ(state().last_picture.back(), 0x00ff00u);
}

struct SizeCase {
  int width;
  int height;
};

class KeptSizeTest : public RuntimeTest, public ::testing::WithParamInterface<SizeCase> {};

// An impossible size, or the size it already has.
TEST_P(KeptSizeTest, LeavesTheScreenAsItWas) {
  screen.pixels[7] = 0x777777;
  // Each case leaves size and pixels as they were, including 320 by 240 itself, whose drawing is
  // not cleared either; 320 times 2^30 pixels is more than an int can hold.
  set_screen_size(GetParam().width, GetParam().height, 0);
  EXPECT_EQ(screen.width, 320);
  EXPECT_EQ(screen.height, 240);
  ASSERT_EQ(screen.pixels.size(), 320u * 240u);
  EXPECT_EQ(screen.pixels[7], 0x777777u) << "the picture being drawn is kept";
}

INSTANTIATE_TEST_SUITE_P(Sizes, KeptSizeTest,
                         ::testing::Values(SizeCase{0, 240}, SizeCase{320, 0}, SizeCase{-320, 240},
                                           SizeCase{320, -1}, SizeCase{5000, 240},
                                           SizeCase{320, 1 << 30}, SizeCase{320, 240}));

}  // namespace
