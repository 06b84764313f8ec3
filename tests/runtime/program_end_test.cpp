/*
 * Tests how a program run ends. exit_code_of gives the code that quit_program, end_program or
 * fatal_error ends with. set_exit_code records the code a later quit uses, and a fatal error
 * records its own code, until reset_runtime clears it. report_program_end turns a ProgramEnd into
 * a process status and at most one line on stderr, and two death tests run a main-like wrapper in
 * a child process to check the real exit status.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <functional>
#include <string>
#include "runtime/program_end.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/stderr_capture.h"

namespace {

struct EndCase {
  const char* what;
  std::function<void()> end;
  int code;
};

class ProgramEndTest : public RuntimeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProgramEndTest, EndsWithItsCode) {
  EXPECT_EQ(exit_code_of(GetParam().end), GetParam().code);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramEndTest,
    ::testing::Values(
        EndCase{"quit_without_a_code", [] { quit_program(); }, 0},
        EndCase{"quit_with_the_recorded_code", [] { set_exit_code(9); quit_program(); }, 9},
        EndCase{"the_last_code_counts", [] { set_exit_code(9); set_exit_code(3); quit_program(); }, 3},
        EndCase{"a_code_truncates_toward_zero", [] { set_exit_code(3.9f); quit_program(); }, 3},
        EndCase{"the_normal_end_is_always_zero", [] { set_exit_code(9); end_program(); }, 0},
        EndCase{"bad_index", [] { fatal_error(exit_bad_index); }, 9},
        EndCase{"bad_delete", [] { fatal_error(exit_bad_delete); }, 8},
        EndCase{"out_of_memory", [] { fatal_error(exit_out_of_memory); }, 7},
        EndCase{"file_failure", [] { fatal_error(exit_file_failure); }, 3}),
    [](const auto& c) { return std::string(c.param.what); });

using ProgramEndRecordTest = RuntimeTest;

TEST_F(ProgramEndRecordTest, AFatalErrorLeavesItsCodeRecorded) {
  // The fatal error's code becomes the recorded one, so a later quit without a code of its own
  // ends with 3.
  exit_code_of([] { fatal_error(exit_file_failure); });
  EXPECT_EQ(exit_code_of([] { quit_program(); }), 3);
}

TEST_F(ProgramEndRecordTest, AFatalErrorCarriesWhatWentWrong) {
  try {
    // fatal_error throws a ProgramEnd that carries both the code and the reason text.
    fatal_error(exit_out_of_memory, "no display: x11 not available");
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exit_code, 7);
    EXPECT_EQ(end.why, "no display: x11 not available");
  }
  EXPECT_EQ(exit_code_of([] { quit_program(); }), 7) << "the code stays recorded";
}

TEST_F(ProgramEndRecordTest, AResetForgetsTheCode) {
  set_exit_code(9);
  reset_runtime();
  EXPECT_EQ(exit_code_of([] { quit_program(); }), 0);
}

struct ReportCase {
  int code;
  const char* why;
  int status;
  const char* line;
};

class ReportTest : public ::testing::TestWithParam<ReportCase> {};

// The shell sees the low 8 bits of the status: a failure must never come out as 0.
TEST_P(ReportTest, AFatalEndNamesItsCodeAndFailsTheProcess) {
  StderrCapture said;
  // Code 0 prints nothing. Any other code prints one line, with the reason after ": " when there
  // is one. A status outside 0..255, such as 256 or -1, becomes 255 rather than a value whose low
  // 8 bits could read as success.
  EXPECT_EQ(report_program_end(ProgramEnd{GetParam().code, GetParam().why}), GetParam().status);
  EXPECT_EQ(said.text(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ReportTest,
    ::testing::Values(ReportCase{0, "", 0, ""},
                      ReportCase{9, "", 9, "orbelquist: fatal error, exit code 9\n"},
                      ReportCase{3, "", 3, "orbelquist: fatal error, exit code 3\n"},
                      ReportCase{255, "", 255, "orbelquist: fatal error, exit code 255\n"},
                      ReportCase{256, "", 255, "orbelquist: fatal error, exit code 256\n"},
                      ReportCase{-1, "", 255, "orbelquist: fatal error, exit code -1\n"},
                      ReportCase{7, "no display: x11 not available", 7,
                                 "orbelquist: fatal error, exit code 7: no display: x11 not available\n"}));

// What the program's main does with an end it caught, in a process of its own.
[[noreturn]] void run_like_main(const std::function<void()>& game) {
  try {
    game();
  } catch (const ProgramEnd& end) {
    // Exits with the status report_program_end gives for the caught end. The exit below is reached
    // only when game returns without throwing a ProgramEnd.
    std::exit(report_program_end(end));
  }
  std::exit(100);
}

TEST(ProcessStatusTest, AFatalErrorFailsTheProcessWithItsCode) {
  // Runs in a child process, and the stderr line must match the pattern.
  EXPECT_EXIT(run_like_main([] { fatal_error(exit_out_of_memory); }), ::testing::ExitedWithCode(7),
              "orbelquist: fatal error, exit code 7");
}

TEST(ProcessStatusTest, TheNormalEndSucceedsSilently) {
  // "^$" requires that the child's stderr is empty.
  EXPECT_EXIT(run_like_main([] { end_program(); }), ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
