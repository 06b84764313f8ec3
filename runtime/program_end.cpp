/*
 * Holds the exit code that quit_program ends with. Every end throws ProgramEnd, and
 * report_program_end turns what main caught into one stderr line and the process status.
 */
#include "runtime/program_end.h"
#include <cstdio>
#include <utility>
#include "runtime/internal.h"

namespace {
int recorded_exit_code = 0;
}

// to_int saturates, so NaN records INT_MIN, which report_program_end later gives as 255.
void set_exit_code(Number code) { recorded_exit_code = to_int(code); }

void quit_program() { throw ProgramEnd{recorded_exit_code}; }

void end_program() { throw ProgramEnd{0}; }

void fatal_error(int code, std::string why) {
  set_exit_code(static_cast<Number>(code));
  throw ProgramEnd{recorded_exit_code, std::move(why)};
}

int report_program_end(const ProgramEnd& end) {
  // A zero end prints nothing.
  if (end.exit_code == 0) return 0;
  if (end.why.empty())
    std::fprintf(stderr, "orbelquist: fatal error, exit code %d\n", end.exit_code);
  else
    std::fprintf(stderr, "orbelquist: fatal error, exit code %d: %s\n", end.exit_code, end.why.c_str());
  // The shell sees only the low 8 bits; a code such as 256 must not pass for success.
  return end.exit_code >= 1 && end.exit_code <= 255 ? end.exit_code : 255;
}

void reset_program_end() { recorded_exit_code = 0; }
