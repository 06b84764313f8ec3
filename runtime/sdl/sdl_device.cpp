#include <SDL.h>
#include "runtime/device.h"
#include "runtime/sdl/audio.h"
#include "runtime/sdl/events.h"
#include "runtime/sdl/video.h"

// The console the handheld build was made for; only that build asks.
std::string device::name() { return "WIZ"; }

std::string device::open(const char* caption, int width, int height) {
  const std::string no_screen = open_video(caption, width, height);
  if (!no_screen.empty()) return no_screen;
  open_audio();
  reset_events();
  latch_held_input();
  return {};
}

void device::close() {
  close_audio();
  close_video();
  SDL_Quit();
}
