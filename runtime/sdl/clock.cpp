#include <cerrno>
#include <ctime>
#include "runtime/device.h"

namespace {
timespec to_timespec(std::uint64_t ns) {
  timespec t{};
  t.tv_sec = static_cast<time_t>(ns / 1'000'000'000ULL);
  t.tv_nsec = static_cast<long>(ns % 1'000'000'000ULL);
  return t;
}
}  // namespace

std::uint64_t device::now_ns() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<std::uint64_t>(t.tv_sec) * 1'000'000'000ULL +
         static_cast<std::uint64_t>(t.tv_nsec);
}

// An absolute deadline on the monotonic clock: no drift from the time spent before the
// call, and no core burnt spinning.
void device::sleep_until(std::uint64_t deadline_ns) {
  const timespec deadline = to_timespec(deadline_ns);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
  }
}
