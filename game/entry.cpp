/*
 * Turns the process arguments into a command line and starts the game. The handheld path appends
 * them straight to the runtime's command_line, while the desktop path quotes them and drops the
 * program's name. program_entry then copies the text into command_line, writes the settings,
 * starts the runtime and runs game_main, in that order.
 */
#include "game/entry.h"
#include "game/game_main.h"
#include "runtime/start.h"
#include "runtime/text_string.h"

void append_arguments_to_command_line(int argc, const char* const* argv) {
  for (int i = 0; i < argc; ++i) {
    string_append_cstr(command_line, argv[i]);
    string_append_cstr(command_line, " ");
  }
}

std::string quote_arguments(int argc, const char* const* argv) {
  std::string line;
  for (int i = 0; i < argc; ++i) {
    const std::string argument = argv[i];
    if (i > 0) line += ' ';
    // An empty argument is quoted as well, so "a b", "" and c give "a b" "" c and the empty one
    // keeps its place.
    const bool quoted = argument.empty() || argument.find_first_of(" \t") != std::string::npos;
    line += quoted ? '"' + argument + '"' : argument;
  }
  return line;
}

std::string strip_program_name(const std::string& line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t i = 0;
  while (i < line.size() && blank(line[i])) ++i;
  if (i < line.size() && line[i] == '"') {
    ++i;
    while (i < line.size() && line[i] != '"') ++i;
    // For "x y.exe" -v the scan stops past this quote and the blank after it, leaving -v; with no
    // closing quote the name takes the rest of the line and the result is empty.
    if (i < line.size()) ++i;  // the closing quote
  } else {
    while (i < line.size() && !blank(line[i])) ++i;
  }
  while (i < line.size() && blank(line[i])) ++i;
  return line.substr(i);
}

void apply_project_settings() {
  project_settings.screen_width = 320;
  project_settings.screen_height = 240;
  project_settings.frame_rate = 60;
  project_settings.full_screen = 0;
  project_settings.debug_mode = 0;
  project_settings.pointer_input = 1;
  project_settings.start_up = 0;
  project_settings.graphics = 0;
}

void program_entry(int instance, int previous_instance, const char* command_text, int show_value) {
  string_assign_cstr(command_line, command_text);
  apply_project_settings();
  start_runtime(instance, previous_instance, command_line.text.c_str(), show_value, "Orbelquist");
  game_main();
}
