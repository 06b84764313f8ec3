// Frame pacing of the real SDL device: 500 frames at 50 fps, each drawing a little text.
// Prints the mean frame period, its spread, and the share of one core the process used.
// Run it in a virtual X server: tests/with_x_server.sh build/bench/frame_pacing
#include <sys/resource.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>
#include "runtime/device.h"
#include "runtime/program_end.h"
#include "runtime/screen.h"
#include "runtime/start.h"
#include "runtime/text.h"

namespace {

constexpr int frames = 500;
constexpr int fps = 50;

double cpu_seconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Run {
  std::vector<double> periods_ms;
  double wall_s = 0;
  double cpu_s = 0;
};

Run run_frames() {
  project_settings.screen_width = 320;
  project_settings.screen_height = 240;
  project_settings.frame_rate = 60;
  start_runtime(0, 0, "", 10, "orbelquist frame pacing");
  limit_frame_rate(fps);
  show_frame();  // the first frame after the limit sets the grid

  Run run;
  const double cpu_start = cpu_seconds();
  const std::uint64_t start = device::now_ns();
  std::uint64_t last = start;
  for (int frame = 0; frame < frames; ++frame) {
    draw_text("ORBELQUIST FRAME PACING", 20, 100);
    show_frame();
    const std::uint64_t now = device::now_ns();
    run.periods_ms.push_back(static_cast<double>(now - last) / 1e6);
    last = now;
  }
  run.wall_s = static_cast<double>(last - start) / 1e9;
  run.cpu_s = cpu_seconds() - cpu_start;
  return run;
}

void report(const Run& run) {
  const std::vector<double>& p = run.periods_ms;
  double sum = 0;
  for (const double v : p) sum += v;
  const double mean = sum / static_cast<double>(p.size());
  double squares = 0;
  for (const double v : p) squares += (v - mean) * (v - mean);
  std::vector<double> sorted = p;
  std::sort(sorted.begin(), sorted.end());
  std::printf("frames: %zu at %d fps (period %.3f ms)\n", p.size(), fps, 1000.0 / fps);
  std::printf("mean frame period: %.3f ms (%.2f fps)\n", mean, 1000.0 / mean);
  std::printf("spread: sd %.3f ms, min %.3f ms, median %.3f ms, max %.3f ms\n",
              std::sqrt(squares / static_cast<double>(p.size())), sorted.front(),
              sorted[sorted.size() / 2], sorted.back());
  std::printf("cpu share: %.1f%% of one core (%.3f s cpu in %.3f s)\n",
              100.0 * run.cpu_s / run.wall_s, run.cpu_s, run.wall_s);
}

}  // namespace

int main() {
  try {
    const Run run = run_frames();
    end_runtime();
    report(run);
    return 0;
  } catch (const ProgramEnd& end) {
    end_runtime();
    return report_program_end(end);
  }
}
