/*
 * Checks the three calls that hold ALSA's messages while the mixer opens, against the library SDL
 * loads. Each parameter makes ALSA report once; run first with ALSA's own handler, it gives the
 * exact text ALSA prints, which the held runs are then measured against. Messages held print
 * nothing, and after that they are either dropped or given back as that same text. In every test,
 * ALSA's handler afterwards is the one it had before. A threaded test checks that reports from
 * several threads come back whole and each thread's in order.
 */
#include "runtime/sdl/alsa_messages.h"
#include <gtest/gtest.h>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "tests/sdl/alsa_library.h"
#include "tests/support/case_name.h"
#include "tests/support/stderr_capture.h"

namespace {

// One way of making ALSA report; PrintTo makes its name show in test output.
struct AlsaSaying {
  const char* name;
  std::function<void()> say;
};
void PrintTo(const AlsaSaying& saying, std::ostream* out) { *out << saying.name; }

class AlsaMessagesTest : public ::testing::TestWithParam<AlsaSaying> {
 protected:
  // Every case stops here when the library cannot be loaded, before any saying calls into it.
  void SetUp() override { ASSERT_NE(test_alsa::library(), nullptr) << "SDL's ALSA library is not on this machine"; }

  // What ALSA prints of the saying by itself.
  static std::string said_by_alsa() {
    // The capture spans only the saying, so its text is ALSA's own printing, the reference for the
    // held runs.
    StderrCapture printed;
    GetParam().say();
    return printed.text();
  }
};

TEST_P(AlsaMessagesTest, HeldMessagesAreDroppedWhenTheMixerCannotOpen) {
  // Taken before holding, so the test can check that dropping puts ALSA's handler back.
  const test_alsa::ErrorHandler alsa_default = test_alsa::current_handler();
  const std::string alsa_text = said_by_alsa();
  ASSERT_NE(alsa_text, "");
  {
    StderrCapture printed;
    hold_alsa_messages();
    GetParam().say();
    drop_alsa_messages();
    EXPECT_EQ(printed.text(), "");
  }
  EXPECT_EQ(test_alsa::current_handler(), alsa_default);
  EXPECT_EQ(said_by_alsa(), alsa_text) << "ALSA prints by itself again";
}

TEST_P(AlsaMessagesTest, HeldMessagesAreGivenBackAsAlsaPrintsThemWhenTheMixerOpens) {
  const test_alsa::ErrorHandler alsa_default = test_alsa::current_handler();
  const std::string alsa_text = said_by_alsa();
  ASSERT_NE(alsa_text, "");
  {
    StderrCapture while_held;
    hold_alsa_messages();
    GetParam().say();
    // Said twice so that given back, the two must come out one after the other, in order, with
    // neither lost.
    GetParam().say();
    EXPECT_EQ(while_held.text(), "");
  }
  {
    StderrCapture given_back;
    give_back_alsa_messages();
    EXPECT_EQ(given_back.text(), alsa_text + alsa_text);
  }
  EXPECT_EQ(test_alsa::current_handler(), alsa_default);
  EXPECT_EQ(said_by_alsa(), alsa_text) << "ALSA prints by itself again";
}

INSTANTIATE_TEST_SUITE_P(
    Sayings, AlsaMessagesTest,
    ::testing::Values(
        // What ALSA says when a device cannot be found, through its own code.
        AlsaSaying{"UnknownDevice", test_alsa::open_unknown_device},
        // ALSA adds the text of an error number, whichever its sign.
        AlsaSaying{"WithErrorNumber",
                   [] { test_alsa::current_handler()("pcm_hw.c", 1722, "snd_pcm_hw_open", ENOENT, "card %d, %s", 7, "hw"); }},
        AlsaSaying{"WithNegativeErrorNumber",
                   [] { test_alsa::current_handler()("pcm.c", 8, "snd_pcm_writei", -EPIPE, "underrun of %u frames", 512u); }},
        AlsaSaying{"LongerThanALine", [] {
                     // 5000 characters, then "|end": the whole text must come back, the end
                     // included.
                     const std::string long_text(5000, 'x');
                     test_alsa::current_handler()("conf.c", 5180, "evaluate", 0, "%s|%s", long_text.c_str(), "end");
                   }}),
    case_name);

// SDL's threads report through ALSA while the mixer opens: every message comes back whole,
// and each thread's in its order.
TEST(AlsaMessagesFromThreadsTest, AreAllGivenBackWhole) {
  ASSERT_NE(test_alsa::library(), nullptr);
  const test_alsa::ErrorHandler alsa_default = test_alsa::current_handler();
  // 4 threads of 300 messages each, all said before anything is given back.
  constexpr int threads = 4;
  constexpr int messages = 300;
  std::string given;
  {
    StderrCapture printed;
    hold_alsa_messages();
    std::vector<std::thread> reporters;
    for (int t = 0; t < threads; ++t)
      reporters.emplace_back([t] {
        // The thread's number goes in as the line, so every printed line tells which thread sent
        // it.
        for (int m = 0; m < messages; ++m) test_alsa::current_handler()("thread.c", t, "report", 0, "%d", m);
      });
    for (std::thread& reporter : reporters) reporter.join();
    give_back_alsa_messages();
    given = printed.text();
  }
  EXPECT_EQ(test_alsa::current_handler(), alsa_default);
  // next[t] is the message number expected next from thread t; one missing, doubled or out of
  // order breaks the count.
  std::vector<int> next(threads, 0);
  std::istringstream lines(given);
  for (std::string line; std::getline(lines, line);) {
    int t = -1, m = -1;
    // Both numbers must be read: a line split or run into another's fails here.
    ASSERT_EQ(std::sscanf(line.c_str(), "ALSA lib thread.c:%d:(report) %d", &t, &m), 2) << line;
    ASSERT_TRUE(t >= 0 && t < threads) << line;
    EXPECT_EQ(m, next[static_cast<std::size_t>(t)]++) << line;
  }
  // Each thread must have been counted up to 300.
  for (int t = 0; t < threads; ++t) EXPECT_EQ(next[static_cast<std::size_t>(t)], messages) << "thread " << t;
}

}  // namespace
