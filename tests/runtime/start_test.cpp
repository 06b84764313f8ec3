#include <gtest/gtest.h>
#include <filesystem>
#include <vector>
#include "runtime/maths.h"
#include "runtime/screen.h"
#include "runtime/sound.h"
#include "tests/runtime/runtime_fixture.h"

namespace {

using headless::state;

class StartTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    std::filesystem::create_directories(folder() / "home");
    state().home_folder = (folder() / "home").string();
    write_settings();
  }

  static void write_settings() {
    project_settings.screen_width = 320;
    project_settings.screen_height = 240;
    project_settings.frame_rate = 60;
  }

  static int start() { return start_runtime(0, 0, "-level 3", 10, "Orbelquist"); }
};

TEST_F(StartTest, OpensTheScreenOfTheSettingsWithTheCaption) {
  EXPECT_EQ(start(), 1);
  EXPECT_TRUE(state().opened);
  EXPECT_EQ(state().caption, "Orbelquist");
  EXPECT_EQ(state().width, 320);
  EXPECT_EQ(state().height, 240);
  EXPECT_EQ(command_line.text, "-level 3");
}

TEST_F(StartTest, TheEndClosesWhatTheStartOpened) {
  start();
  end_runtime();
  EXPECT_FALSE(state().opened);
}

TEST_F(StartTest, TheProgramsFolderBecomesTheWorkingFolder) {
  start();
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder() / "home"));
}

TEST_F(StartTest, FramesArePacedAtTheSettingsRate) {
  state().clock_ns = 1'000'000'000;
  start();
  show_frame();
  show_frame();
  EXPECT_EQ(state().clock_ns, 1'000'000'000u + 2 * 16'666'666u);
}

TEST_F(StartTest, AScreenSizeInTheSettingsIsTheScreens) {
  project_settings.screen_width = 200;
  project_settings.screen_height = 100;
  start();
  EXPECT_EQ(state().width, 200);
  EXPECT_EQ(screen.width, 200);
  EXPECT_EQ(screen.pixels.size(), 200u * 100u);
}

// The virtual clock starts at the same time in every run, so headless runs repeat.
TEST_F(StartTest, TheRandomSequenceFollowsTheClockAtStart) {
  const auto sequence_after_start = [](std::uint64_t clock) {
    reset_runtime();
    state().clock_ns = clock;
    write_settings();
    start();
    std::vector<int> numbers;
    for (int i = 0; i < 8; ++i) numbers.push_back(random_up_to(1'000'000));
    return numbers;
  };
  const std::vector<int> first = sequence_after_start(0);
  EXPECT_EQ(sequence_after_start(0), first);
  EXPECT_NE(sequence_after_start(123'456'789), first);
}

TEST_F(StartTest, AResetForgetsTheSettingsTheCommandLineAndThePacing) {
  start();
  limit_frame_rate(50);
  reset_runtime();
  EXPECT_EQ(project_settings.frame_rate, 0);
  EXPECT_EQ(command_line.text, "");
  const auto before = state().clock_ns;
  show_frame();
  EXPECT_EQ(state().clock_ns, before) << "no frame period after a reset";
}

}  // namespace
