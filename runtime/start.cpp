#include "runtime/start.h"
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include "runtime/device.h"
#include "runtime/internal.h"
#include "runtime/maths.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/screen_pixels.h"

ProjectSettings project_settings;
TextString command_line;

int start_runtime(int /*instance*/, int /*previous_instance*/, const char* command_text,
                  int /*show_value*/, const char* caption) {
  // The game names its files without a folder; they lie beside the program.
  const std::string home = device::home_folder();
  if (::chdir(home.c_str()) != 0)
    std::fprintf(stderr, "orbelquist: cannot enter the folder \"%s\"\n", home.c_str());
  string_assign_cstr(command_line, command_text ? command_text : "");

  set_screen_size(project_settings.screen_width, project_settings.screen_height, 0);
  const std::string no_screen = device::open(caption ? caption : "", screen.width, screen.height);
  if (!no_screen.empty()) fatal_error(exit_out_of_memory, no_screen);
  // A button or key already held as the program starts counts in its first frame.
  take_input(device::poll_input());
  limit_frame_rate(static_cast<Number>(project_settings.frame_rate));
  const std::uint64_t now = device::now_ns();
  seed_random(static_cast<std::uint32_t>(now ^ (now >> 32)));
  begin_picture();
  return 1;
}

void end_runtime() { device::close(); }

void reset_runtime() {
  reset_pictures();
  reset_fonts();
  reset_sound();
  reset_input();
  reset_screen();
  reset_files();
  reset_random();
  reset_program_end();
  reset_frame_stats();
  project_settings = ProjectSettings{};
  command_line = TextString{};
}
