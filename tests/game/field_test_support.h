#pragma once
#include <initializer_list>
#include <string>
#include "game/globals.h"
#include "runtime/headless/headless_device.h"
#include "runtime/sound.h"
#include "tests/support/bmp_writer.h"
#include "tests/support/wav_writer.h"

// Helpers for the tests of the ball field, the sparks and the floating numbers.
namespace field_test {

// A silent sound in each slot, so that playing the slot is recorded.
inline void load_silent_sounds(std::initializer_list<int> slots) {
  for (int slot : slots) {
    const std::string name = "sound" + std::to_string(slot) + ".wav";
    test_bmp::write_file(name, test_wave::of_size(44));
    load_sound(name.c_str(), slot, 1);
  }
}

// How many times the slot was played.
inline int times_played(int slot) {
  int n = 0;
  for (const headless::SoundEvent& e : headless::state().sounds_played) n += e.slot == slot;
  return n;
}

// The handheld cap starts at 0 until the set-up sets it; tests that want their sparks
// give it the console's value.
inline void allow_sparks() {
#ifdef ORBELQUIST_HANDHELD
  spark_limit = 150;
#endif
}

}  // namespace field_test
