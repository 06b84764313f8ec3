#pragma once
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include "runtime/device.h"
#include "runtime/program_end.h"
#include "runtime/start.h"

// Every test starts the runtime afresh on the real SDL device, in a window whose caption
// is the test's own, with a scratch folder for the files it writes; the device closes
// after it. Starting moves into the program's folder, so files go by full path.
class SdlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_runtime();
    folder_ =
        std::filesystem::temp_directory_path() / ("orbelquist-sdl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    previous_folder_ = std::filesystem::current_path();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    caption_ = std::string("orbelquist-") + info->name();
    project_settings.screen_width = 320;
    project_settings.screen_height = 240;
    project_settings.frame_rate = 60;
  }

  void TearDown() override {
    device::close();
    std::filesystem::current_path(previous_folder_);
    std::filesystem::remove_all(folder_);
  }

  int start() { return start_runtime(0, 0, "", 10, caption_.c_str()); }

  // The exit code with which f ended the program, or -1 when it returned.
  template <class F>
  static int exit_code_of(F f) {
    try {
      f();
    } catch (const ProgramEnd& end) {
      return end.exit_code;
    }
    return -1;
  }

  std::string file(const std::string& name) const { return (folder_ / name).string(); }
  const std::string& caption() const { return caption_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path previous_folder_;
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
