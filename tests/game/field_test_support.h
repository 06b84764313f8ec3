#pragma once
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>
#include "game/globals.h"
#include "runtime/draw_log.h"
#include "runtime/headless/headless_device.h"
#include "runtime/sound.h"

// Helpers for the tests of the ball field, the sparks and the floating numbers.
namespace field_test {

// The smallest file the runtime takes for a sound, so that playing the slot is recorded.
inline void load_silent_sounds(std::initializer_list<int> slots) {
  for (int slot : slots) {
    const std::string name = "sound" + std::to_string(slot) + ".wav";
    const char riff_wave[] = "RIFF\4\0\0\0WAVE";
    std::ofstream(name, std::ios::binary).write(riff_wave, sizeof riff_wave - 1);
    load_sound(name.c_str(), slot, 1);
  }
}

// How many times the slot was played.
inline int times_played(int slot) {
  int n = 0;
  for (const headless::SoundEvent& e : headless::state().sounds_played) n += e.slot == slot;
  return n;
}

// The drawing calls of one kind, in order.
inline std::vector<DrawCall> calls_of(const std::vector<DrawCall>& calls, DrawCall::Kind kind) {
  std::vector<DrawCall> out;
  for (const DrawCall& c : calls)
    if (c.kind == kind) out.push_back(c);
  return out;
}

// The handheld cap starts at 0 until the set-up sets it; tests that want their sparks
// give it the console's value.
inline void allow_sparks() {
#ifdef ORBELQUIST_HANDHELD
  spark_limit = 150;
#endif
}

}  // namespace field_test
