#pragma once
#include <SDL.h>
#include "runtime/sdl/input_latch.h"

// The game's key code for a keyboard key, or -1 for a key the game does not use.
int key_code_of(SDL_Scancode scancode);

// Passes one SDL event on to the latch: pointer, buttons, keys and the quit request.
void feed_event(InputLatch& latch, const SDL_Event& event);

// Forgets the input of an earlier window.
void reset_events();

// Takes what is already held as the window opens: a button or key pressed before it
// sends no event of its own.
void latch_held_input();
