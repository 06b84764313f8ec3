#pragma once
#include "runtime/device.h"

// Gathers the input events that arrive between two polls. A button or key pressed and
// released again before the poll still reads as pressed at that poll, so a quick click
// or tap is never lost.
class InputLatch {
 public:
  void move_pointer(int x, int y);
  void set_button(int button, bool down);  // 1 left, 2 right; others are ignored
  void set_key(int code, bool down);       // key codes 0..255; others are ignored
  void request_quit();

  // What is held now, plus what was pressed since the last take.
  device::Input take();

 private:
  device::Input held_;
  device::Input pressed_;
};
