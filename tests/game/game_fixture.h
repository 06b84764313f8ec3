#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "game/globals.h"
#include "runtime/draw_log.h"
#include "runtime/headless/headless_device.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/program_end.h"
#include "runtime/start.h"
#include "tests/support/bmp_writer.h"

// Every game test starts from a fresh process state: the runtime, the headless device
// and the game's globals at their start values, a seeded random generator, an empty
// working folder of its own, and the drawing calls recorded in `drawn`.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_runtime();
    headless::reset();
    init_game_globals();
    seed_random(12345);
    folder_ = std::filesystem::temp_directory_path() /
              ("orbelquist-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    previous_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    headless::state().home_folder = folder_.string();
    draw_log = &drawn;
  }

  void TearDown() override {
    draw_log = nullptr;
    std::filesystem::current_path(previous_folder_);
    std::filesystem::remove_all(folder_);
  }

  // Ball pictures: 16 x 16 discs in slots 0..2 (red, green, blue), keyed around the disc.
  void load_ball_pictures() {
    const std::uint32_t colours[3] = {0xe02020, 0x20e020, 0x2020e0};
    for (int slot = 0; slot < 3; ++slot) {
      const std::string name = "ball" + std::to_string(slot) + ".bmp";
      test_bmp::write_file(name, test_bmp::disc(16, colours[slot]));
      load_sprite(name.c_str(), slot);
    }
  }

  // Runs f and returns the exit code with which it ended the program, or -1 when it
  // returned normally.
  static int exit_code_of(const std::function<void()>& f) {
    try {
      f();
    } catch (const ProgramEnd& end) {
      return end.exit_code;
    }
    return -1;
  }

  const std::filesystem::path& folder() const { return folder_; }

  std::vector<DrawCall> drawn;

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_folder_;
  static inline int counter_ = 0;
};
