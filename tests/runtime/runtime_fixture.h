#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>
#include "runtime/draw_log.h"
#include "runtime/headless/headless_device.h"
#include "runtime/screen_pixels.h"
#include "runtime/start.h"
#include "tests/support/test_run.h"

// Every runtime test starts from a fresh runtime and headless device, in an empty
// working folder of its own, with the drawing calls recorded in `drawn`.
class RuntimeTest : public ::testing::Test {
 public:
  // The screen being drawn; public, so that a test's free helpers can look at it too.
  static void fill_screen(std::uint32_t colour) {
    std::fill(screen.pixels.begin(), screen.pixels.end(), colour);
  }
  static std::uint32_t pixel(int x, int y) {
    return screen.pixels[static_cast<std::size_t>(y * screen.width + x)];
  }

 protected:
  void SetUp() override {
    folder_ = std::make_unique<test_run::WorkingFolder>();
    restart();
    draw_log = &drawn;
  }

  // A fresh runtime and device with nothing drawn, in the same folder; tests that play
  // several runs call it again between them.
  void restart() {
    reset_runtime();
    headless::reset();
    headless::state().home_folder = folder().string();
    drawn.clear();
  }

  void TearDown() override {
    draw_log = nullptr;
    folder_.reset();
  }

  static int exit_code_of(const std::function<void()>& f) { return test_run::exit_code_of(f); }

  const std::filesystem::path& folder() const { return folder_->path(); }

  // The drawing calls of one kind, in order.
  std::vector<DrawCall> calls_of(DrawCall::Kind kind) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : drawn)
      if (c.kind == kind) out.push_back(c);
    return out;
  }

  std::vector<DrawCall> drawn;

 private:
  std::unique_ptr<test_run::WorkingFolder> folder_;
};
