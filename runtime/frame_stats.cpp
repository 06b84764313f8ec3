/*
 * Counts the frames shown and keeps the device clock at the first and the latest, plus the boot
 * clock at the first, so frame_stats_line can give the delay to the first frame and the mean frame
 * period. The first counted frame reads ORBELQUIST_FRAME_STATS; when it is "1", an exit handler is
 * registered that prints the line. reset_frame_stats clears the counts but leaves printing_at_exit
 * set, so the handler is never registered twice.
 */
#include "runtime/frame_stats.h"
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <sstream>
#include <string_view>
#include "runtime/device.h"
#include "runtime/internal.h"

namespace {

std::uint64_t frames = 0;
std::uint64_t first_frame_ns = 0;  // the device clock at the first and the last frame
std::uint64_t last_frame_ns = 0;
timespec first_frame_since_boot{};
bool printing_at_exit = false;

// The process's start in seconds since boot: field 22 of /proc/self/stat, in clock
// ticks. The name in field 2 may hold blanks and brackets, so the count starts after
// its closing bracket. Negative when it cannot be read.
double process_start_since_boot() {
  std::ifstream file("/proc/self/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return -1;
  std::istringstream fields(stat.substr(name_end + 1));
  std::string skipped;
  // After the closing bracket the first token is field 3, so skipping 19 tokens leaves field 22
  // next.
  for (int field = 3; field < 22; ++field) fields >> skipped;
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  // Ticks over ticks per second: 250 ticks at 100 per second give 2.5 s.
  return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void print_frame_stats() { std::fprintf(stderr, "%s\n", frame_stats_line().c_str()); }

}  // namespace

void count_shown_frame() {
  const std::uint64_t now = device::now_ns();
  if (frames == 0) {
    first_frame_ns = now;
    // The boot clock is used here because the process start from /proc is also counted from boot,
    // so the two can be subtracted.
    clock_gettime(CLOCK_BOOTTIME, &first_frame_since_boot);
    const char* wanted = std::getenv("ORBELQUIST_FRAME_STATS");
    if (!printing_at_exit && wanted && std::string_view(wanted) == "1") {
      printing_at_exit = true;
      std::atexit(print_frame_stats);
    }
  }
  last_frame_ns = now;
  ++frames;
}

std::string frame_stats_line() {
  if (frames == 0) return "orbelquist: no frame shown";
  std::ostringstream line;
  line << std::fixed << "orbelquist: first frame shown";
  // When /proc cannot be read, only the delay part of the line is left out.
  if (const double start = process_start_since_boot(); start >= 0) {
    const double first = static_cast<double>(first_frame_since_boot.tv_sec) +
                         static_cast<double>(first_frame_since_boot.tv_nsec) / 1e9;
    line << std::setprecision(0) << ' ' << (first - start) * 1000 << " ms after the process started";
  }
  if (frames > 1) {
    // Frames bound frames - 1 periods: three frames with the last 33.4 ms after the first give
    // 16.7 ms.
    const double period_ms = static_cast<double>(last_frame_ns - first_frame_ns) / 1e6 / static_cast<double>(frames - 1);
    line << std::setprecision(3) << "; " << frames << " frames, mean period " << period_ms << " ms";
  }
  return line.str();
}

void reset_frame_stats() {
  frames = 0;
  first_frame_ns = 0;
  last_frame_ns = 0;
  first_frame_since_boot = {};
}
