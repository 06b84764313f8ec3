#include "runtime/sdl/audio.h"
#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <cstdio>
#include <string>
#include "runtime/device.h"
#include "runtime/sdl/alsa_messages.h"
#include "runtime/sdl/mixer_levels.h"
#include "runtime/sound.h"

namespace {
// Enough for a burst of sounds in one frame; a sound finding no free channel is dropped.
constexpr int mixer_channels = 16;

bool audio_open = false;
std::array<Mix_Chunk*, sound_slot_count> chunks{};
Mix_Music* music = nullptr;
std::vector<std::uint8_t> music_bytes;  // the mixer streams the music from these

bool known_slot(int slot) { return audio_open && slot >= 0 && slot < sound_slot_count; }
}  // namespace

void open_audio() {
  if (audio_open) return;
  // Without a sound card the player reads our one line, not ALSA's account of the search.
  hold_alsa_messages();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    drop_alsa_messages();
    std::fprintf(stderr, "orbelquist: no sound: %s\n", SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    const std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    drop_alsa_messages();  // only now: closing the audio may still complain
    std::fprintf(stderr, "orbelquist: no sound: %s\n", why.c_str());
    return;
  }
  give_back_alsa_messages();
  Mix_AllocateChannels(mixer_channels);
  audio_open = true;
}

void close_audio() {
  if (!audio_open) return;
  device::stop_music();
  Mix_HaltChannel(-1);
  for (int slot = 0; slot < sound_slot_count; ++slot) device::free_sound(slot);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audio_open = false;
}

bool device::has_sound() { return audio_open; }

std::string device::load_sound(int slot, const std::vector<std::uint8_t>& wav) {
  if (!known_slot(slot)) return "no sound device";
  free_sound(slot);
  // The mixer decodes into a buffer of its own, so the bytes may go afterwards.
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
  if (!chunk) return Mix_GetError();
  chunks[static_cast<std::size_t>(slot)] = chunk;
  return {};
}

void device::free_sound(int slot) {
  if (!known_slot(slot)) return;
  Mix_Chunk*& chunk = chunks[static_cast<std::size_t>(slot)];
  if (chunk) Mix_FreeChunk(chunk);
  chunk = nullptr;
}

bool device::play_sound(int slot, float pan, float volume) {
  if (!known_slot(slot) || !chunks[static_cast<std::size_t>(slot)]) return false;
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return false;
  // Levels first, so the sound never starts at the previous sound's levels.
  const ChannelLevels levels = channel_levels(pan, volume);
  Mix_Volume(channel, levels.volume);
  Mix_SetPanning(channel, levels.left, levels.right);
  return Mix_PlayChannel(channel, chunks[static_cast<std::size_t>(slot)], 0) >= 0;
}

std::string device::play_music(const std::vector<std::uint8_t>& wav, bool loop) {
  stop_music();
  if (!audio_open) return "no sound device";
  music_bytes = wav;
  music = Mix_LoadMUS_RW(
      SDL_RWFromConstMem(music_bytes.data(), static_cast<int>(music_bytes.size())), 1);
  if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
    const std::string why = Mix_GetError();
    stop_music();
    return why;
  }
  return {};
}

void device::stop_music() {
  if (!audio_open) return;
  Mix_HaltMusic();
  if (music) Mix_FreeMusic(music);
  music = nullptr;
  music_bytes.clear();
  music_bytes.shrink_to_fit();
}
