#include "runtime/headless/headless_device.h"
#include <algorithm>
#include <cstring>

namespace headless {

State& state() {
  static State the_state;
  return the_state;
}

void reset() { state() = State{}; }

}  // namespace headless

namespace device {

using headless::state;

std::string home_folder() { return state().home_folder; }

std::string name() { return state().name; }

std::string open(const char* caption, int width, int height) {
  state().opened = true;
  state().caption = caption;
  state().width = width;
  state().height = height;
  return {};
}

void close() { state().opened = false; }

// memcpy: under the sanitizers std::copy is a byte loop, and this runs every frame.
void present(const std::uint32_t* pixels, int width, int height) {
  const std::size_t count = static_cast<std::size_t>(width) * height;
  state().last_picture.resize(count);
  std::memcpy(state().last_picture.data(), pixels, count * sizeof(std::uint32_t));
  ++state().frames_presented;
}

// The input of frame n is what the game reads after the n-th show_frame: the poll after
// n + 1 presents delivers the last script entry whose frame is n or earlier. The poll as
// the runtime starts is frame -1's: what is held before the first frame.
Input poll_input() {
  const headless::State& s = state();
  const auto frame = static_cast<long long>(s.frames_presented) - 1;
  Input input;
  if (frame >= 0 && s.live_input) {
    input = s.live_input(s.frames_presented - 1);
  } else {
    const headless::ScriptedFrame* latest = nullptr;
    for (const headless::ScriptedFrame& entry : s.script) {
      if (entry.frame <= frame && (!latest || entry.frame >= latest->frame)) latest = &entry;
    }
    if (latest) input = latest->input;
  }
  if (s.quit_after_frames != 0 && s.frames_presented >= s.quit_after_frames) input.quit = true;
  return input;
}

void set_pointer_visible(bool visible) { state().pointer_visible = visible; }

std::uint64_t now_ns() { return state().clock_ns; }

void sleep_until(std::uint64_t deadline_ns) {
  state().clock_ns = std::max(state().clock_ns, deadline_ns);
}

bool has_sound() { return state().has_sound; }

std::string load_sound(int slot, const std::vector<std::uint8_t>& wav) {
  state().sounds_loaded.push_back(slot);
  state().sound_files[slot] = wav;
  return {};
}

void free_sound(int /*slot*/) {}

bool play_sound(int slot, float pan, float volume) {
  state().sounds_played.push_back({state().frames_presented, slot, pan, volume});
  return true;
}

std::string play_music(const std::vector<std::uint8_t>& wav, bool loop) {
  state().music.push_back({state().frames_presented, true, loop, wav.size()});
  return {};
}

void stop_music() { state().music.push_back({state().frames_presented, false, false, 0}); }

}  // namespace device
