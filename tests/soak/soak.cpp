// A long headless run of the whole game under AddressSanitizer and
// UndefinedBehaviorSanitizer. A random player presses, drags, releases, taps the pause
// key and answers every screen; whenever the program ends normally it starts again with
// fresh globals and a fresh runtime, in the same folder, so "Highscore.dat" is read and
// written again and again. It fails on any fatal end, on a highscore file that is not a
// whole table or a file left beside it, on memory that keeps growing after the warm-up,
// on a screen never reached, and (LeakSanitizer, at exit) on a leak.
//
//   soak_<profile> [frames [seed [allowed growth in kB]]]
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include "tests/game/game_assets.h"
#include "tests/game/headless_program.h"
#include "tests/soak/memory_watch.h"
#include "tests/soak/soak_player.h"
#include "tests/support/test_run.h"

// A small quarantine fills during the warm-up; the default one (256 MB) would keep
// the resident memory rising for most of the run and hide a real leak's growth.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }

namespace {

const char* const screen_names[SoakPlayer::screen_count] = {
    "play", "pause question", "level completed", "game over", "title", "score entry"};

std::size_t file_count(const std::filesystem::path& folder) {
  const auto entries = std::filesystem::directory_iterator(folder);
  return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

// What a run left wrong in the game's folder: a highscore file that is not a whole
// table, or a file left behind besides it.
const char* damage_in(const std::filesystem::path& folder, std::size_t files_at_start) {
  const std::filesystem::path table = folder / "Highscore.dat";
  const bool has_table = std::filesystem::exists(table);
  if (has_table && std::filesystem::file_size(table) != 35) return "\"Highscore.dat\" is not 35 bytes";
  if (file_count(folder) != files_at_start + (has_table ? 1 : 0)) return "a file was left in the game's folder";
  return nullptr;
}

std::uint64_t argument(int argc, char** argv, int index, std::uint64_t otherwise) {
  return argc > index ? std::strtoull(argv[index], nullptr, 10) : otherwise;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t frames = argument(argc, argv, 1, 1'000'000);
  const auto seed = static_cast<std::uint32_t>(argument(argc, argv, 2, 1));
  const std::uint64_t allowed_growth_kb = argument(argc, argv, 3, 8 * 1024);

  const test_run::WorkingFolder folder;
  copy_game_assets_here();
  const std::size_t files_at_start = file_count(folder.path());

  SoakPlayer player(seed);
  MemoryWatch memory(frames / 10, 5000);
  std::uint64_t done = 0;
  std::uint64_t runs = 0;
  std::uint64_t clock_ns = 0;
  const auto started = std::chrono::steady_clock::now();

  while (done < frames) {
    player.begin_run();
    // The clock runs on across restarts, so each run seeds its random numbers afresh.
    const HeadlessRun run = run_program_headless(folder.path().string(), clock_ns, frames - done,
                                                 [&](std::uint64_t frame) {
                                                   memory.at_frame(done + frame);
                                                   return player.next();
                                                 });
    const int exit_code = run.exit_code;
    ++runs;
    done += run.frames;
    clock_ns = run.clock_ns;
    if (exit_code != 0) {
      std::fprintf(stderr, "soak: run %" PRIu64 " ended with exit code %d after %" PRIu64 " frames (seed %u)\n",
                   runs, exit_code, done, seed);
      return 1;
    }
    if (const char* why = damage_in(folder.path(), files_at_start)) {
      std::fprintf(stderr, "soak: after run %" PRIu64 ", %s (seed %u)\n", runs, why, seed);
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  std::printf("soak: %" PRIu64 " frames in %" PRIu64 " runs, %.1f s, %.0f frames/s, seed %u\n", done, runs,
              seconds, done / seconds, seed);
  std::printf("soak: resident memory %" PRIu64 " kB after the warm-up, highest %" PRIu64 " kB later, %" PRIu64
              " kB at the end (%" PRIu64 " samples)\n",
              memory.warm_level_kb(), memory.highest_kb(), memory.last_kb(), memory.samples());
  std::printf("soak: %" PRIu64 " drags at the player's ball\n", player.drags());
  bool every_screen = true;
  for (int s = 0; s < SoakPlayer::screen_count; ++s) {
    const auto i = static_cast<std::size_t>(s);
    std::printf("soak: %-16s %8" PRIu64 " visits %9" PRIu64 " frames\n", screen_names[i], player.visits_to()[i],
                player.frames_on()[i]);
    every_screen = every_screen && player.visits_to()[i] > 0;
  }

  if (!every_screen) {
    std::fprintf(stderr, "soak: a screen never came up\n");
    return 1;
  }
  if (memory.growth_kb() > allowed_growth_kb) {
    std::fprintf(stderr, "soak: resident memory grew by %" PRIu64 " kB after the warm-up (allowed %" PRIu64 ")\n",
                 memory.growth_kb(), allowed_growth_kb);
    return 1;
  }
  return 0;
}
