#include "runtime/input.h"
#include <algorithm>
#include "runtime/internal.h"
#include "runtime/screen.h"

namespace {
// What the last frame's poll saw; the game reads it until the next show_frame.
device::Input sampled;
}  // namespace

void take_input(const device::Input& input) { sampled = input; }

int read_key_state(int code) {
  if (code < 0 || code > 255) return 0;
  return sampled.keys[code] ? 1 : 0;
}

void read_mouse(Number& x, Number& y, Number& button1, Number& button2) {
  // Clicks on the black bars of a scaled window lie outside the picture.
  x = static_cast<Number>(std::clamp(sampled.pointer_x, 0, screen.width - 1));
  y = static_cast<Number>(std::clamp(sampled.pointer_y, 0, screen.height - 1));
  button1 = sampled.button1 ? 1 : 0;
  button2 = sampled.button2 ? 1 : 0;
}

void set_mouse_pointer_visible(int visible) { device::set_pointer_visible(visible != 0); }

void reset_input() { sampled = device::Input{}; }
