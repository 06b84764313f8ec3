#pragma once
#include <string>
#include <vector>
#include "runtime/number.h"

// A record of every drawing and loading call, for tests that check what a frame drew,
// or the set-up loaded, and in which order. Nothing is recorded while draw_log is null,
// which it is unless a test sets it.
struct DrawCall {
  enum class Kind { Sprite, Text, Blend, Font, Background, Frame, Load };
  Kind kind;
  int slot = 0;         // sprite slot; font slot for Text and Font; the slot a Load fills
  int x = 0;            // integer position as drawn
  int y = 0;
  Number blend = 0;     // blend value in force (the new one for Blend)
  std::string text;     // Text: the characters; Background and Load: the file name
};

extern std::vector<DrawCall>* draw_log;

// Adds the call to draw_log when a test has set one.
void log_call(DrawCall call);
