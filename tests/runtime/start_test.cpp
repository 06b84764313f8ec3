/*
 * Checks what starting the headless runtime does: start_runtime opens the screen from
 * project_settings with the caption, keeps the command line, moves into the home folder, paces
 * frames and seeds the random sequence, while end_runtime and reset_runtime undo it. The fixture
 * gives each test a home folder and 320 x 240 at 60 frames a second, which a test may change
 * before it calls start().
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <vector>
#include "runtime/input.h"
#include "runtime/maths.h"
#include "runtime/screen.h"
#include "runtime/screen_pixels.h"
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

  // Static so the random-sequence test can write the settings again after reset_runtime, which
  // clears them back to a frame rate of 0.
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
  // canonical resolves links and dot segments in folder(), so it can match the absolute path that
  // current_path reports.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(folder() / "home"));
}

TEST_F(StartTest, FramesArePacedAtTheSettingsRate) {
  state().clock_ns = 1'000'000'000;
  start();
  show_frame();
  show_frame();
  // At 60 frames a second one period is 1'000'000'000 / 60 = 16'666'666 ns after truncation, so
  // two shown frames move the virtual clock on by exactly 33'333'332 ns.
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

// The script's entry for frame -1 is what is held as the program starts; the entry for
// frame 0 still arrives with the first frame's show.
TEST_F(StartTest, WhatIsHeldAtStartIsReadBeforeTheFirstFrameIsShown) {
  headless::ScriptedFrame held{.frame = -1,
                               .input = {.pointer_x = 30, .pointer_y = 40, .button1 = true}};
  held.input.keys[key_enter] = true;
  state().script = {held, {.frame = 0, .input = {.pointer_x = 50, .pointer_y = 60}}};
  start();
  Number x = 0, y = 0, b1 = 0, b2 = 0;
  read_mouse(x, y, b1, b2);
  EXPECT_EQ(x, 30);
  EXPECT_EQ(y, 40);
  EXPECT_EQ(b1, 1);
  EXPECT_EQ(read_key_state(key_enter), 1);

  // The frame 0 entry sets the whole input state, not only the fields it names: button1 and Enter,
  // left unset there, read 0 again.
  show_frame();
  read_mouse(x, y, b1, b2);
  EXPECT_EQ(x, 50);
  EXPECT_EQ(y, 60);
  EXPECT_EQ(b1, 0);
  EXPECT_EQ(read_key_state(key_enter), 0);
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
  // A different clock at start must give a different sequence, so the seed follows the clock
  // rather than being fixed.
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
