// The game's own work for one frame in heavy scenes: everything the frame loop does
// between two presents (the picture begun with its background, the play steps, the
// pointer and the pause key, the screen machine), without the present and the wait.
// Each benchmark reports its median frame and the share of the frame period it takes.
//   build/bench/frame_work_desktop --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <vector>
#include "bench/heavy_scenes.h"
#include "game/game_main.h"
#include "game/globals.h"
#include "game/profile.h"
#include "game/screens.h"
#include "runtime/internal.h"
#include "runtime/pictures.h"

namespace {

// Enough frames for the sparks' ages to spread over their whole life.
constexpr int warm_up_frames = 200;
// The most balls a level keeps in play: one more ends the game by the ball limit.
constexpr int heavy_balls = 20;
constexpr int heavy_sparks = 1500;

// What show_frame does for the next frame besides the present and the wait, then the
// frame loop's own steps.
void run_frame_work() {
  begin_picture();
  set_blend_mode(0);
  if (game_state == GameState::Playing) run_playing_block();
  poll_pointer_and_pause();
  run_screens();
}

double median_of(std::vector<double> values) {
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Times every frame alone; `between` runs before each frame, outside the timing.
template <class Between>
void time_frames(benchmark::State& state, Between between) {
  for (int i = 0; i < warm_up_frames; ++i) {
    between();
    run_frame_work();
  }
  std::vector<double> seconds;
  double sparks = 0;
  double numbers = 0;
  for (auto _ : state) {
    between();
    sparks += live_sparks();
    numbers += points_numbers.size1 + score_numbers.size1;
    const auto start = std::chrono::steady_clock::now();
    run_frame_work();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    seconds.push_back(took.count());
  }
  const double frames = static_cast<double>(seconds.size());
  const double median = median_of(seconds);
  state.counters["median_us"] = median * 1e6;
  state.counters["period_pct"] = 100 * median * static_cast<double>(frames_per_second);
  state.counters["sparks"] = sparks / frames;
  state.counters["numbers"] = numbers / frames;
  state.counters["balls"] = balls.size1;
}

// Play: balls moving, pushing and bursting, sparks of every kind, floating numbers.
// The handheld is measured with its device's spark cap and with the cap raised.
void play_frame(benchmark::State& state) {
  load_game_for_bench();
#ifdef ORBELQUIST_HANDHELD
  spark_limit = static_cast<Number>(state.range(0));
#endif
  start_play_scene(heavy_balls, heavy_sparks);
  time_frames(state, [] {
    keep_play_scene_heavy();
    forget_played_sounds();
  });
}

// The score screen of a new highscore: its texts over the fireworks.
void score_screen_frame(benchmark::State& state) {
  load_game_for_bench();
  start_score_screen_scene();
  time_frames(state, forget_played_sounds);
}

}  // namespace

#ifdef ORBELQUIST_HANDHELD
BENCHMARK(play_frame)->ArgName("spark_limit")->Arg(150)->Arg(9999)->UseManualTime()->Unit(benchmark::kMicrosecond);
#else
BENCHMARK(play_frame)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif
BENCHMARK(score_screen_frame)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
