#include "runtime/input.h"
#include "runtime/internal.h"

namespace {
// What the last frame's poll saw; the game reads it until the next show_frame.
device::Input sampled;
}  // namespace

void take_input(const device::Input& input) { sampled = input; }

int read_key_state(int code) {
  if (code < 0 || code > 255) return 0;
  return sampled.keys[code] ? 1 : 0;
}

// A click beside the picture (on the window's black border) is on none of its words:
// the position stays where it is, off the screen, rather than on the nearest edge.
void read_mouse(Number& x, Number& y, Number& button1, Number& button2) {
  x = static_cast<Number>(sampled.pointer_x);
  y = static_cast<Number>(sampled.pointer_y);
  button1 = sampled.button1 ? 1 : 0;
  button2 = sampled.button2 ? 1 : 0;
}

void set_mouse_pointer_visible(int visible) { device::set_pointer_visible(visible != 0); }

void reset_input() { sampled = device::Input{}; }
