#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The narrow interface between the runtime and the machine. Two implementations are
// chosen at link time: runtime/sdl (a real window, sound and events) and
// runtime/headless (scripted input, recorded sound, a virtual clock).
namespace device {

// Input as sampled at one poll.
struct Input {
  int pointer_x = 0;  // in screen pixels; off the picture they lie outside the screen
  int pointer_y = 0;
  bool button1 = false;  // held now, or pressed at any moment since the last poll
  bool button2 = false;
  bool keys[256] = {};  // by key code (28 = Enter), same rule as the buttons
  bool quit = false;    // the platform asked the program to end
};

// The folder the program's plain file names resolve in: the program's own folder.
std::string home_folder();
// The machine's name, as the runtime's device information gives it to the handheld build.
std::string name();

// Opens the screen (a window with the caption on the desktop), input and sound.
// Returns why no screen could be opened, or an empty string when it is open; without
// sound the device stays silent.
std::string open(const char* caption, int width, int height);
// Closes whatever open() opened; safe to call when nothing is open.
void close();

// Hands a finished picture (width x height XRGB8888) to the screen.
void present(const std::uint32_t* pixels, int width, int height);
// Samples the input; called once per frame by show_frame.
Input poll_input();
void set_pointer_visible(bool visible);

// A monotonic clock in nanoseconds, and a sleep until an absolute point of it.
std::uint64_t now_ns();
void sleep_until(std::uint64_t deadline_ns);

// Sound: the runtime hands over RIFF/WAVE files it has rebuilt, in which no size claims
// more bytes than follow it, and sounds no longer than 60 s.
// Whether the machine gave the game a sound device: without one the game is silent, and
// the loads below refuse everything.
bool has_sound();
// Each load returns why the device cannot play the bytes, or an empty text when it can.
std::string load_sound(int slot, const std::vector<std::uint8_t>& wav);
void free_sound(int slot);
bool play_sound(int slot, float pan, float volume);
// Stops any music and starts this one, a file of a format chunk and a data chunk alone,
// of 1 to 8 channels at up to 384 kHz.
std::string play_music(const std::vector<std::uint8_t>& wav, bool loop);
void stop_music();

}  // namespace device
