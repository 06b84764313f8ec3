#include "runtime/sound.h"
#include <algorithm>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "runtime/device.h"
#include "runtime/draw_log.h"
#include "runtime/file_bytes.h"
#include "runtime/internal.h"

namespace {
// A sound effect or a music loop is far smaller; anything bigger is not ours.
constexpr std::size_t largest_wave_file = 16u * 1024u * 1024u;

std::bitset<sound_slot_count> filled_slots;

bool is_wave(const std::vector<std::uint8_t>& bytes) {
  static constexpr std::uint8_t riff[] = {'R', 'I', 'F', 'F'};
  static constexpr std::uint8_t wave[] = {'W', 'A', 'V', 'E'};
  return bytes.size() >= 12 && std::equal(riff, riff + 4, bytes.begin()) &&
         std::equal(wave, wave + 4, bytes.begin() + 8);
}

// The file's bytes when it is a RIFF/WAVE file of sane size; otherwise nothing, and
// one line on stderr names the file and says why.
std::optional<std::vector<std::uint8_t>> read_wave_file(const TextString& file) {
  FileBytes read = read_file_bytes(file.text, largest_wave_file);
  if (read.ok && !is_wave(read.bytes)) read.failure = "not a RIFF/WAVE file";
  if (!read.failure.empty()) {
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
void load_sound(const TextString& file, int slot, int /*buffers*/) {
  log_call({.kind = DrawCall::Kind::Load, .slot = slot, .text = file.text});
  if (!valid_slot(slot)) {
    report_not_loaded(file.text, "no sound slot " + std::to_string(slot));
    return;
  }
  empty_slot(slot);
  const auto bytes = read_wave_file(file);
  if (!bytes) return;
  if (!device::load_sound(slot, *bytes)) {
    report_not_loaded(file.text, "the sound device did not take it");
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
  const auto bytes = read_wave_file(file);
  if (!bytes) {
    device::stop_music();
    return;
  }
  if (!device::play_music(*bytes, loop != 0))
    report_not_loaded(file.text, "the sound device did not take it");
}

void stop_music() { device::stop_music(); }

void reset_sound() {
  for (int slot = 0; slot < sound_slot_count; ++slot) empty_slot(slot);
  device::stop_music();
}
