#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include "runtime/draw_log.h"
#include "runtime/headless/headless_device.h"
#include "runtime/program_end.h"
#include "runtime/start.h"

// Every runtime test starts from a fresh runtime and headless device, in an empty
// working folder of its own, with the drawing calls recorded in `drawn`.
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_runtime();
    headless::reset();
    folder_ = std::filesystem::temp_directory_path() /
              ("orbelquist-rt-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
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

  // The exit code with which f ended the program, or -1 when it returned.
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
