#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "runtime/device.h"

// The headless device: the runtime's frames run without a window. Tests script the
// input frame by frame, read back what was presented and played, and let the device
// end the run after a number of frames.
namespace headless {

// Input that the poll at the end of frame n (counting from 0) delivers; frame -1 is the
// poll as the runtime starts, so its entry is what is held when the program starts.
struct ScriptedFrame {
  int frame = 0;
  device::Input input;
};

struct SoundEvent {
  std::uint64_t frame;  // frames presented before the call
  int slot;
  float pan;
  float volume;
};

struct MusicEvent {
  std::uint64_t frame;
  bool start;  // true: play_music, false: stop_music
  bool loop;
  std::size_t bytes;
};

struct State {
  // set by the test
  std::string home_folder = ".";  // what device::home_folder() answers
  std::string name = "WIZ";       // what device::name() answers: the console's own name
  bool has_sound = true;          // false: a machine without a sound device
  std::vector<ScriptedFrame> script;  // sorted by frame; input holds from its frame on
  // When set, answers each poll in place of the script with the input of frame n, so
  // a long run can react to what the game does without a script of every frame.
  std::function<device::Input(std::uint64_t frame)> live_input;
  std::uint64_t quit_after_frames = 0;  // 0: never; otherwise the poll after that many presents quits

  // recorded by the device
  bool opened = false;
  std::string caption;
  int width = 0;
  int height = 0;
  bool pointer_visible = false;
  std::uint64_t frames_presented = 0;
  std::vector<std::uint32_t> last_picture;
  std::uint64_t clock_ns = 0;  // the virtual clock, advanced by sleep_until
  std::vector<SoundEvent> sounds_played;
  std::vector<int> sounds_loaded;
  std::map<int, std::vector<std::uint8_t>> sound_files;  // the file each slot was last loaded from
  std::vector<MusicEvent> music;
};

// The device's state; reset() puts it back to its start values.
State& state();
void reset();

}  // namespace headless
