#pragma once
#include "runtime/headless/headless_device.h"
#include "runtime/input.h"

// Scripted input for runs of the real frame loop: it holds from the given frame on.
// The device samples it as that frame ends, so the game reads it in the next frame;
// frame -1's is sampled as the runtime starts, so the first frame reads what was held.
inline headless::ScriptedFrame input_at(int frame, int x, int y, bool button, bool enter = false) {
  headless::ScriptedFrame f;
  f.frame = frame;
  f.input.pointer_x = x;
  f.input.pointer_y = y;
  f.input.button1 = button;
  f.input.keys[key_enter] = enter;
  return f;
}
