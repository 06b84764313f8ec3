#pragma once
#include "runtime/number.h"

// Key codes are those of the keyboard's scan codes; 28 is Enter (keypad Enter too).
inline constexpr int key_enter = 28;

// 1 while the key is held (or was pressed during the last frame), else 0.
int read_key_state(int code);
// The pointer position in screen pixels, outside the screen when the pointer is off the
// picture, and the two buttons (1 pressed, 0 not).
// A press that began and ended within one frame still reads as pressed once.
void read_mouse(Number& x, Number& y, Number& button1, Number& button2);
void set_mouse_pointer_visible(int visible);
