#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include "game/entry.h"
#include "game/globals.h"
#include "runtime/headless/headless_device.h"
#include "runtime/start.h"
#include "tests/support/test_run.h"

// The whole program run as from a fresh process start (runtime, device and globals
// anew) on the headless device, its files in `home`, with a player that answers each
// frame's input. It ends as the program does, or after `most_frames` frames.
struct HeadlessRun {
  int exit_code = -1;
  std::uint64_t frames = 0;  // frames presented
  std::uint64_t clock_ns = 0;  // the virtual clock at the end
};

inline HeadlessRun run_program_headless(const std::string& home, std::uint64_t start_clock_ns,
                                        std::uint64_t most_frames,
                                        const std::function<device::Input(std::uint64_t frame)>& input) {
  reset_runtime();
  headless::reset();
  init_game_globals();
  headless::State& device = headless::state();
  device.home_folder = home;
  device.clock_ns = start_clock_ns;
  device.quit_after_frames = most_frames;
  device.live_input = input;
  HeadlessRun run;
  run.exit_code = test_run::exit_code_of([] { program_entry(0, 0, "", 0); });
  device.live_input = nullptr;
  run.frames = device.frames_presented;
  run.clock_ns = device.clock_ns;
  return run;
}
