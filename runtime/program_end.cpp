#include "runtime/program_end.h"
#include <cstdio>
#include "runtime/internal.h"

namespace {
int recorded_exit_code = 0;
}

void set_exit_code(Number code) { recorded_exit_code = to_int(code); }

void quit_program() { throw ProgramEnd{recorded_exit_code}; }

void end_program() { throw ProgramEnd{0}; }

void fatal_error(int code) {
  set_exit_code(static_cast<Number>(code));
  quit_program();
}

int report_program_end(const ProgramEnd& end) {
  if (end.exit_code == 0) return 0;
  std::fprintf(stderr, "orbelquist: fatal error, exit code %d\n", end.exit_code);
  // The shell sees only the low 8 bits; a code such as 256 must not pass for success.
  return end.exit_code >= 1 && end.exit_code <= 255 ? end.exit_code : 255;
}

void reset_program_end() { recorded_exit_code = 0; }
