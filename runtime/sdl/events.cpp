#include "runtime/sdl/events.h"
#include "runtime/input.h"
#include "runtime/sdl/video.h"

namespace {
InputLatch latch;
// Buttons that were down before the window opened. Their release goes to the window they
// were pressed on, not to ours, so they are watched on the desktop until let go.
Uint32 held_before_open = 0;
constexpr Uint32 game_buttons = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;

int button_of(Uint8 sdl_button) {
  if (sdl_button == SDL_BUTTON_LEFT) return 1;
  if (sdl_button == SDL_BUTTON_RIGHT) return 2;
  return 0;
}

void release_buttons_let_go_elsewhere() {
  const Uint32 let_go = held_before_open & ~SDL_GetGlobalMouseState(nullptr, nullptr);
  if (let_go & SDL_BUTTON_LMASK) latch.set_button(1, false);
  if (let_go & SDL_BUTTON_RMASK) latch.set_button(2, false);
  held_before_open &= ~let_go;
}
}  // namespace

int key_code_of(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return key_enter;
    default:
      return -1;
  }
}

// Pointer positions come in window pixels and go on in picture pixels; those on the
// black border, or beyond the window while a button is held, lie off the picture.
void feed_event(InputLatch& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION: {
      const SDL_Point at = picture_point_of_window(event.motion.x, event.motion.y);
      input.move_pointer(at.x, at.y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_Point at = picture_point_of_window(event.button.x, event.button.y);
      input.move_pointer(at.x, at.y);
      input.set_button(button_of(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      input.set_key(key_code_of(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      break;
    case SDL_QUIT:
      input.request_quit();
      break;
    default:
      break;
  }
}

void reset_events() {
  latch = InputLatch{};
  held_before_open = 0;
}

void latch_held_input() {
  SDL_PumpEvents();
  int x = 0, y = 0;
  held_before_open = SDL_GetGlobalMouseState(&x, &y) & game_buttons;
  const SDL_Point at = picture_point_of(x, y);
  latch.move_pointer(at.x, at.y);
  latch.set_button(1, (held_before_open & SDL_BUTTON_LMASK) != 0);
  latch.set_button(2, (held_before_open & SDL_BUTTON_RMASK) != 0);
  const Uint8* keys = SDL_GetKeyboardState(nullptr);
  latch.set_key(key_enter, keys[SDL_SCANCODE_RETURN] || keys[SDL_SCANCODE_KP_ENTER]);
}

device::Input device::poll_input() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      keep_minimum_window_size();
    feed_event(latch, event);
  }
  if (held_before_open != 0) release_buttons_let_go_elsewhere();
  return latch.take();
}
