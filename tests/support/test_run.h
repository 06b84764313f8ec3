#pragma once
#include <unistd.h>
#include <filesystem>
#include <functional>
#include <string>
#include "runtime/program_end.h"

// What every test of the runtime or the game needs around a run.
namespace test_run {

// A fresh, empty folder made the working folder for the test's lifetime, then removed.
class WorkingFolder {
 public:
  WorkingFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("orbelquist-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkingFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The exit code with which f ended the program, or -1 when it returned normally.
inline int exit_code_of(const std::function<void()>& f) {
  try {
    f();
  } catch (const ProgramEnd& end) {
    return end.exit_code;
  }
  return -1;
}

}  // namespace test_run
