// The sound loader on any bytes, with the real mixer on SDL's silent audio driver: the
// bytes as a sound file loaded into a slot and played, then as the music, loaded and
// started looping. Neither may crash, hang or take memory out of all proportion
// (run.sh sets the allocation limit).
#include <SDL.h>
#include <SDL_mixer.h>
#include <cstdint>
#include <cstdlib>
#include <string>
#include "fuzz/fuzz_folder.h"
#include "runtime/device.h"
#include "runtime/sdl/audio.h"
#include "runtime/sound.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  open_audio();
  if (!device::has_sound()) std::abort();  // no mixer to fuzz
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = put_file("sound.wav", data, size);
  constexpr int slot = 100;
  load_sound(file.c_str(), slot, 1);
  play_sound(slot, 0, 1);
  play_music(file.c_str(), 1);
  stop_music();
  Mix_HaltChannel(-1);
  return 0;
}
