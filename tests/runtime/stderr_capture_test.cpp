#include "tests/support/stderr_capture.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <stdexcept>

namespace {

// A test that stops inside a capture must not take the next capture, and with it the
// whole test binary, down.
TEST(StderrCaptureTest, ACaptureLeftByAThrowEndsAndTheNextOneWorks) {
  try {
    const StderrCapture first;
    std::fputs("orbelquist: first\n", stderr);
    throw std::runtime_error("the test stopped here");
  } catch (const std::runtime_error&) {
  }
  StderrCapture second;
  std::fputs("orbelquist: second\n", stderr);
  EXPECT_EQ(second.text(), "orbelquist: second\n");
  EXPECT_EQ(second.text(), "orbelquist: second\n") << "asked again, the same text";
}

}  // namespace
