#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "runtime/headless/headless_device.h"
#include "runtime/sound.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/wav_writer.h"

// Short WAV files, so that the game's sound slots and its music have something to play
// and the headless device records every sound the game starts.
namespace test_wav {

// A mono 16-bit PCM clip of silence.
inline std::vector<std::uint8_t> silence(int samples) {
  return test_wave::of_size(44 + static_cast<std::size_t>(samples) * 2);
}

// Fills the game's sound slots 100..105 in the working folder's files.
inline void load_game_sounds() {
  test_bmp::write_file("clip.wav", silence(64));
  for (int slot = 100; slot <= 105; ++slot) load_sound("clip.wav", slot, 1);
}

// The music file the result screens play.
inline void write_music() { test_bmp::write_file("intro.wav", silence(256)); }

// The slots of the sounds played so far, in order.
inline std::vector<int> sounds_played() {
  std::vector<int> slots;
  for (const headless::SoundEvent& e : headless::state().sounds_played) slots.push_back(e.slot);
  return slots;
}

// How often the music was started.
inline int music_starts() {
  int n = 0;
  for (const headless::MusicEvent& e : headless::state().music) n += e.start ? 1 : 0;
  return n;
}

}  // namespace test_wav
