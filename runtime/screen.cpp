#include "runtime/screen.h"
#include <cstdint>
#include "runtime/device.h"
#include "runtime/draw_log.h"
#include "runtime/frame_stats.h"
#include "runtime/internal.h"
#include "runtime/pictures.h"
#include "runtime/program_end.h"
#include "runtime/screen_pixels.h"

namespace {
constexpr int largest_side = 4096;

std::uint64_t frame_period_ns = 0;  // 0: frames are not paced
std::uint64_t frame_start_ns = 0;   // the deadline the current frame began at

// Absolute deadlines keep the average rate exact however long each frame's work took.
void wait_for_frame_end() {
  if (frame_period_ns == 0) return;
  const std::uint64_t now = device::now_ns();
  std::uint64_t deadline = frame_start_ns + frame_period_ns;
  // After a stall, start afresh rather than rush a burst of short frames to catch up.
  if (now > deadline + frame_period_ns) deadline = now;
  device::sleep_until(deadline);
  frame_start_ns = deadline;
}
}  // namespace

// The game always asks for a window (full screen 0), and a window is all there is.
void set_screen_size(int width, int height, int /*full_screen*/) {
  if (width < 1 || height < 1 || width > largest_side || height > largest_side) return;
  if (width == screen.width && height == screen.height) return;
  screen.width = width;
  screen.height = height;
  screen.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  begin_picture();
}

void limit_frame_rate(Number fps) {
  const int rate = to_int(fps);
  frame_period_ns = rate < 1 ? 0 : 1'000'000'000ULL / static_cast<std::uint64_t>(rate);
  frame_start_ns = device::now_ns();
}

void show_frame() {
  log_call({.kind = DrawCall::Kind::Frame, .text = {}});
  device::present(screen.pixels.data(), screen.width, screen.height);
  count_shown_frame();
  begin_picture();
  wait_for_frame_end();
  set_blend_mode(0);
  const device::Input input = device::poll_input();
  take_input(input);
  if (input.quit) end_program();
}

void reset_screen() {
  screen = Screen{};
  frame_period_ns = 0;
  frame_start_ns = 0;
}
