#pragma once
#include <string>

// The program's way in: the command line, the project settings and the runtime's start.

// The handheld's command line: appends every argument, the program's name first, each
// followed by one blank, to the runtime's command_line.
void append_arguments_to_command_line(int argc, const char* const* argv);
// The desktop's command line as the system forms it: the arguments joined by blanks,
// an argument with blanks or tabs in double quotes.
std::string quote_arguments(int argc, const char* const* argv);
// The command line without the program's name: leading blanks and tabs, the name
// (up to its closing double quote when it begins with one, else up to the next blank
// or tab), then the blanks and tabs after it.
std::string strip_program_name(const std::string& line);

// Writes the eight project settings into the runtime.
void apply_project_settings();
// Hands the command line to the runtime, starts it and runs the game; never returns.
[[noreturn]] void program_entry(int instance, int previous_instance, const char* command_text,
                                int show_value);
