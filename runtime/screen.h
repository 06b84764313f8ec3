#pragma once
#include <cstdint>
#include <vector>
#include "runtime/number.h"

// The picture being drawn: width x height XRGB8888 pixels, row by row.
struct Screen {
  int width = 320;
  int height = 240;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(320 * 240, 0);
};
extern Screen screen;

void set_screen_size(int width, int height, int full_screen);
// The frame period becomes 1000 / int(fps) ms; 0 or less means no pacing.
void limit_frame_rate(Number fps);
// Shows the picture, starts the next one with the background (black without one),
// waits for the end of the frame period, resets the blend value to 0 and samples
// the input. Ends the program (exit code 0) on the platform's quit input.
void show_frame();
