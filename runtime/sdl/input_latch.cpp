/*
 * Keeps two records of the input: held_ follows every event as it comes, while pressed_ only ever
 * gains presses. take merges them, so a button or key pressed and released between two takes still
 * reads as down at the next take.
 */
#include "runtime/sdl/input_latch.h"

void InputLatch::move_pointer(int x, int y) {
  held_.pointer_x = x;
  held_.pointer_y = y;
}

void InputLatch::set_button(int button, bool down) {
  if (button != 1 && button != 2) return;
  (button == 1 ? held_.button1 : held_.button2) = down;
  if (down) (button == 1 ? pressed_.button1 : pressed_.button2) = true;
}

void InputLatch::set_key(int code, bool down) {
  if (code < 0 || code > 255) return;
  held_.keys[code] = down;
  if (down) pressed_.keys[code] = true;
}

// The request stands: the program ends at the next frame whatever follows.
void InputLatch::request_quit() { held_.quit = true; }

device::Input InputLatch::take() {
  device::Input input = held_;
  input.button1 = held_.button1 || pressed_.button1;
  input.button2 = held_.button2 || pressed_.button2;
  for (int code = 0; code < 256; ++code) input.keys[code] = held_.keys[code] || pressed_.keys[code];
  // pressed_ is cleared only here, so each press counts at exactly one take.
  pressed_ = device::Input{};
  return input;
}
