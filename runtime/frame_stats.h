#pragma once
#include <string>

// A measurement of the frame loop for the performance figures, off unless asked for:
// with the environment variable ORBELQUIST_FRAME_STATS=1 the program prints one line
// on stderr when it ends, saying how long after the process started it showed its
// first frame and the mean period of the frames it showed.

// show_frame calls it once the picture has gone to the screen.
void count_shown_frame();
// The line, from the frames counted so far.
std::string frame_stats_line();
