#pragma once

// The mixer behind the device's sound calls. Without an audio device the game runs
// silent: every load and play then does nothing and reports false.
void open_audio();
void close_audio();
