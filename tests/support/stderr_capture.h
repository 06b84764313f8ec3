#pragma once
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

// Takes what is written on stderr while it lives. The capture ends with the scope, also
// when a failed assertion or an exception leaves it early: gtest allows one capture at a
// time and aborts the whole binary on a second one begun while the first is open.
class StderrCapture {
 public:
  StderrCapture() { ::testing::internal::CaptureStderr(); }
  ~StderrCapture() { text(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture at the first call; gives what was written until then.
  const std::string& text() {
    if (open_) {
      text_ = ::testing::internal::GetCapturedStderr();
      open_ = false;
    }
    return text_;
  }

  // The text line by line, without the line ends.
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    std::istringstream in(text());
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  bool open_ = true;
  std::string text_;
};
