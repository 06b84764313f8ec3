#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Takes what is written on stderr while it lives. The capture ends with the scope, also
// when a failed assertion or an exception leaves it early. It reads through a pipe, not
// a file: a test that lowers the largest file size the process may write, to make a
// save fail, still gets the whole line that says so.
class StderrCapture {
 public:
  StderrCapture() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
      ADD_FAILURE() << "no pipe to capture stderr";
      return;
    }
    std::fflush(stderr);
    saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    ::dup2(ends[1], 2);
    ::close(ends[1]);
    reader_ = std::thread([this, from = ends[0]] {
      char buffer[4096];
      for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got > 0) {
          text_.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
          break;
        }
      }
      ::close(from);
    });
    open_ = true;
  }
  ~StderrCapture() { text(); }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  // Ends the capture at the first call; gives what was written until then.
  const std::string& text() {
    if (open_) {
      std::fflush(stderr);
      // Putting the old stderr back closes the pipe's last writer: the reader meets
      // its end once it has taken everything.
      ::dup2(saved_, 2);
      ::close(saved_);
      reader_.join();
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
  bool open_ = false;
  int saved_ = -1;
  std::thread reader_;
  std::string text_;
};
