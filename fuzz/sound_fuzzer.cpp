// The sound loader on any bytes, with the real mixer on SDL's silent audio driver: the
// bytes as a sound file loaded into a slot and played, then as the music, loaded and
// started looping. Neither may crash, hang or take memory out of all proportion
// (run.sh sets the allocation limit), and a sound the mixer plays lasts a minute at the
// most: the runtime measures that on the file's own format, and SDL's reader decodes
// it here.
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

namespace {

// Aborts when a channel plays a sound of more than a minute. A tenth of a second over
// is the resampler's rounding to the mixer's rate.
void check_sound_lengths() {
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  const Uint32 frame_bytes = SDL_AUDIO_BITSIZE(format) / 8 * static_cast<Uint32>(channels);
  const Uint32 longest_frames = static_cast<Uint32>(rate) * 60 + static_cast<Uint32>(rate) / 10;
  for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
    const Mix_Chunk* chunk = Mix_Playing(channel) ? Mix_GetChunk(channel) : nullptr;
    if (chunk && chunk->alen / frame_bytes > longest_frames) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = put_file("sound.wav", data, size);
  constexpr int slot = 100;
  load_sound(file.c_str(), slot, 1);
  play_sound(slot, 0, 1);
  check_sound_lengths();
  play_music(file.c_str(), 1);
  stop_music();
  Mix_HaltChannel(-1);
  return 0;
}
