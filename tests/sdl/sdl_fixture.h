#pragma once
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include "runtime/program_end.h"
#include "runtime/start.h"
#include "tests/support/test_run.h"

// Every test starts the runtime afresh on the real SDL device, in a window whose caption
// is the test's own, with a scratch folder for the files it writes; the runtime ends
// after it. Starting moves into the program's folder, so files go by full path.
class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_runtime();
    folder_ = std::make_unique<test_run::WorkingFolder>();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    caption_ = std::string("orbelquist-") + info->name();
    project_settings.screen_width = 320;
    project_settings.screen_height = 240;
    project_settings.frame_rate = 60;
  }

  void TearDown() override {
    end_runtime();
    folder_.reset();
  }

  // Starts the runtime in the test's window. A start that ends the program (no display,
  // say) fails the test with the exit code it ended with, and gives 0.
  int start() {
    try {
      return start_in_window(caption_);
    } catch (const ProgramEnd& end) {
      ADD_FAILURE() << "the runtime did not start: the program ended with exit code " << end.exit_code;
      return 0;
    }
  }
  static int start_in_window(const std::string& caption) { return start_runtime(0, 0, "", 10, caption.c_str()); }

  static int exit_code_of(const std::function<void()>& f) { return test_run::exit_code_of(f); }

  // Runs frames until the condition holds after one, for at most 300 of them: the X
  // server hands its events over in its own time, later on a busy machine.
  template <class Frame, class Condition>
  static bool within_frames_of(Frame frame, Condition condition) {
    for (int n = 0; n < 300; ++n) {
      frame();
      if (condition()) return true;
    }
    return false;
  }

  std::string file(const std::string& name) const { return (folder_->path() / name).string(); }
  const std::filesystem::path& folder() const { return folder_->path(); }
  const std::string& caption() const { return caption_; }

 private:
  std::unique_ptr<test_run::WorkingFolder> folder_;
  std::string caption_;
};

// Sets an environment variable for the life of a scope, then puts back the old value.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};
