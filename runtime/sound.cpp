#include "runtime/sound.h"
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "runtime/device.h"
#include "runtime/draw_log.h"
#include "runtime/file_bytes.h"
#include "runtime/internal.h"
#include "runtime/wave_file.h"

namespace {
// A sound effect or a music loop is far smaller; anything bigger is not ours.
constexpr std::size_t largest_wave_file = 16u * 1024u * 1024u;

std::bitset<sound_slot_count> filled_slots;

// The file's bytes when it can be read and is of sane size; otherwise nothing, and one
// line on stderr names the file and says why.
std::optional<std::vector<std::uint8_t>> read_sound_file(const TextString& file) {
  FileBytes read = read_file_bytes(file.text, largest_wave_file);
  if (!read.ok) {
    report_not_loaded(file.text, read.failure);
    return std::nullopt;
  }
  return std::move(read.bytes);
}

bool valid_slot(int slot) { return slot >= 0 && slot < sound_slot_count; }

void empty_slot(int slot) {
  if (!filled_slots[static_cast<std::size_t>(slot)]) return;
  device::free_sound(slot);
  filled_slots[static_cast<std::size_t>(slot)] = false;
}
}  // namespace

// One buffer per slot is all the device needs: it mixes a sound on a free channel.
// Without a sound device nothing is loaded: the device's one line at start says why,
// and no file is blamed for it.
void load_sound(const TextString& file, int slot, int /*buffers*/) {
  log_call({.kind = DrawCall::Kind::Load, .slot = slot, .text = file.text});
  if (!valid_slot(slot)) {
    report_not_loaded(file.text, "no sound slot " + std::to_string(slot));
    return;
  }
  empty_slot(slot);
  if (!device::has_sound()) return;
  const auto bytes = read_sound_file(file);
  if (!bytes) return;
  const MixerWave sound = sound_wave(*bytes);
  const std::string why = sound.problem.empty() ? device::load_sound(slot, sound.bytes) : sound.problem;
  if (!why.empty()) {
    report_not_loaded(file.text, why);
    return;
  }
  filled_slots[static_cast<std::size_t>(slot)] = true;
}

int play_sound(int slot, Number pan, Number volume) {
  if (!valid_slot(slot) || !filled_slots[static_cast<std::size_t>(slot)]) return 0;
  return device::play_sound(slot, static_cast<float>(pan), static_cast<float>(volume)) ? 1 : 0;
}

void play_music(const TextString& file, int loop) {
  log_call({.kind = DrawCall::Kind::Load, .slot = -1, .text = file.text});
  if (!device::has_sound()) return;
  const auto bytes = read_sound_file(file);
  if (!bytes) {
    device::stop_music();
    return;
  }
  const MixerWave music = music_wave(*bytes);
  if (!music.problem.empty()) device::stop_music();
  const std::string why = music.problem.empty() ? device::play_music(music.bytes, loop != 0) : music.problem;
  if (!why.empty()) report_not_loaded(file.text, why);
}

void stop_music() { device::stop_music(); }

void reset_sound() {
  for (int slot = 0; slot < sound_slot_count; ++slot) empty_slot(slot);
  device::stop_music();
}
