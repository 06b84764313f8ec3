#pragma once
#include "runtime/number.h"

// The frame loop: the picture's size, the pace of the frames, and showing each one.

void set_screen_size(int width, int height, int full_screen);
// The frame period becomes 1000 / int(fps) ms; 0 or less means no pacing.
void limit_frame_rate(Number fps);
// Shows the picture, starts the next one with the background (black without one),
// waits for the end of the frame period, resets the blend value to 0 and samples
// the input. Ends the program (exit code 0) on the platform's quit input.
void show_frame();
