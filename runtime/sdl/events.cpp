#include "runtime/sdl/events.h"
#include "runtime/input.h"

namespace {
InputLatch latch;

int button_of(Uint8 sdl_button) {
  if (sdl_button == SDL_BUTTON_LEFT) return 1;
  if (sdl_button == SDL_BUTTON_RIGHT) return 2;
  return 0;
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

// The renderer's logical size makes SDL hand pointer positions in picture pixels;
// outside the picture (the black bars) they run out of range, and the runtime clamps.
void feed_event(InputLatch& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      input.move_pointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      input.move_pointer(event.button.x, event.button.y);
      input.set_button(button_of(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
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

void reset_events() { latch = InputLatch{}; }

device::Input device::poll_input() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) feed_event(latch, event);
  return latch.take();
}
