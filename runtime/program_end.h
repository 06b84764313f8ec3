#pragma once
#include <string>
#include "runtime/number.h"

// The program ends by throwing this; only main() catches it, so the stack unwinds
// and the device closes cleanly. exit_code becomes the process's exit status.
struct ProgramEnd {
  int exit_code;
  std::string why = {};  // what went wrong, where the runtime can say it; else empty
};

// Exit codes of fatal errors.
inline constexpr int exit_bad_index = 9;
inline constexpr int exit_bad_delete = 8;
inline constexpr int exit_out_of_memory = 7;
inline constexpr int exit_file_failure = 3;

// Records the code with which quit_program ends the program.
void set_exit_code(Number code);
// Ends the program with the recorded code (0 unless set_exit_code said otherwise).
[[noreturn]] void quit_program();
// The program's normal end: exit code 0.
[[noreturn]] void end_program();
// set_exit_code(code) then quit_program(): the end of every fatal error, with what went
// wrong where the runtime can say it.
[[noreturn]] void fatal_error(int code, std::string why = {});

// Prints the one stderr line for a fatal end ("orbelquist: fatal error, exit code N",
// then ": " and what went wrong when that is known) and gives the process's exit
// status; main() calls it with what it caught.
int report_program_end(const ProgramEnd& end);
