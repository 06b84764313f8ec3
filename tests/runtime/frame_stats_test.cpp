#include "runtime/frame_stats.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include "runtime/screen.h"
#include "tests/runtime/runtime_fixture.h"

// The frame statistics asked for with ORBELQUIST_FRAME_STATS=1: the first frame's time
// since the process started, and the mean period of the frames shown, by the device's
// clock (the headless device's clock moves by exactly the frame period).
namespace {

using FrameStatsTest = RuntimeTest;

void show_frames(int count) {
  for (int i = 0; i < count; ++i) show_frame();
}

std::string mean_period_text(int frames, int fps) {
  char text[80];
  std::snprintf(text, sizeof text, "; %d frames, mean period %.3f ms", frames, 1000.0 / fps);
  return text;
}

TEST_F(FrameStatsTest, GiveTheMeanPeriodOfTheFramesShown) {
  struct Case {
    int fps;
    int frames;
  };
  for (const Case c : {Case{50, 2}, Case{50, 120}, Case{30, 7}, Case{60, 31}}) {
    SCOPED_TRACE(testing::Message() << c.frames << " frames at " << c.fps);
    reset_runtime();
    limit_frame_rate(c.fps);
    show_frames(c.frames);
    const std::string line = frame_stats_line();
    EXPECT_NE(line.find(mean_period_text(c.frames, c.fps)), std::string::npos) << line;
  }
}

// Late frames count as they were: the mean is the time from the first frame to the last
// over the periods between them.
TEST_F(FrameStatsTest, MeasureTheFramesAsTheyCame) {
  limit_frame_rate(0);  // no pacing: the clock moves only as the test moves it
  for (const int gap_ms : {0, 10, 35, 15}) {
    headless::state().clock_ns += static_cast<std::uint64_t>(gap_ms) * 1'000'000;
    show_frame();
  }
  const std::string line = frame_stats_line();
  EXPECT_NE(line.find("; 4 frames, mean period 20.000 ms"), std::string::npos) << line;
}

TEST_F(FrameStatsTest, SayWhenTheFirstFrameWasShown) {
  EXPECT_EQ(frame_stats_line(), "orbelquist: no frame shown");
  show_frame();
  // One frame has no period yet.
  const std::regex shown("orbelquist: first frame shown [0-9]+ ms after the process started");
  EXPECT_TRUE(std::regex_match(frame_stats_line(), shown)) << frame_stats_line();
}

TEST_F(FrameStatsTest, ArePrintedAtTheEndOnlyWhenAskedFor) {
  const auto run = [](const char* wanted) {
    if (wanted) {
      setenv("ORBELQUIST_FRAME_STATS", wanted, 1);
    } else {
      unsetenv("ORBELQUIST_FRAME_STATS");
    }
    limit_frame_rate(50);
    show_frames(3);
    std::exit(0);
  };
  EXPECT_EXIT(run("1"), testing::ExitedWithCode(0), mean_period_text(3, 50));
  EXPECT_EXIT(run(nullptr), testing::ExitedWithCode(0), "^$");
  EXPECT_EXIT(run("0"), testing::ExitedWithCode(0), "^$");
}

}  // namespace
