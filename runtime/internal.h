#pragma once
#include <string>
#include "runtime/device.h"

// What the runtime's modules need of each other, and nothing the game calls.

// pictures: starts a new picture with the background, or black without one.
void begin_picture();
// input: the input that read_mouse and read_key_state answer until the next frame.
void take_input(const device::Input& input);
// Every loader: the one stderr line that names a file left unloaded and says why.
void report_not_loaded(const std::string& file, const std::string& why);

// Each module puts back its own start state (reset_runtime calls them all).
void reset_pictures();    // sprite slots, background, colour keys, blend value
void reset_fonts();       // every font slot back to the built-in font, slot 0 current
void reset_sound();       // sound slots emptied, music stopped
void reset_input();       // pointer at 0,0, buttons and keys up
void reset_screen();      // 320 x 240 black, frame period back to none
void reset_files();       // channels closed, written files discarded, no file left alone
void reset_random();      // the generator's start seed
void reset_program_end(); // exit code 0
void reset_frame_stats(); // no frame counted
