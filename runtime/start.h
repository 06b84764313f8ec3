#pragma once
#include "runtime/text_string.h"

// The eight project settings, written by the game before start_runtime; the runtime
// takes the screen size and the frame rate from them.
struct ProjectSettings {
  int screen_width = 0;
  int screen_height = 0;
  int frame_rate = 0;
  int full_screen = 0;
  int debug_mode = 0;
  int pointer_input = 0;
  int start_up = 0;
  int graphics = 0;
};

extern ProjectSettings project_settings;
// The command line as the program entry handed it over; the runtime keeps it.
extern TextString command_line;

// Makes the program's own folder the working folder, opens the screen of the project
// settings (a window with the caption on the desktop), input and sound, samples the
// input once, so that the first frame reads what is already held, and sets the frame
// period to 1000 / frame_rate ms. Returns 1.
int start_runtime(int instance, int previous_instance, const char* command_text, int show_value,
                  const char* caption);

// The runtime's end: closes the screen, input and sound that start_runtime opened. Safe
// to call when nothing is open.
void end_runtime();

// Forgets every slot, the background, fonts, blend value, keys, settings and timers,
// as at process start. Tests call it between cases.
void reset_runtime();
