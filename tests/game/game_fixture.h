#pragma once
#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "game/globals.h"
#include "runtime/draw_log.h"
#include "runtime/headless/headless_device.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "runtime/start.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/test_run.h"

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
    folder_ = std::make_unique<test_run::WorkingFolder>();
    headless::state().home_folder = folder_->path().string();
    draw_log = &drawn;
  }

  void TearDown() override {
    draw_log = nullptr;
    folder_.reset();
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

  // The exit code with which f ended the program, or -1 when it returned normally.
  static int exit_code_of(const std::function<void()>& f) { return test_run::exit_code_of(f); }

  const std::filesystem::path& folder() const { return folder_->path(); }

  std::vector<DrawCall> drawn;

 private:
  std::unique_ptr<test_run::WorkingFolder> folder_;
};
