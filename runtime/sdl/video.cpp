#include "runtime/sdl/video.h"
#include <SDL.h>
#include <algorithm>
#include <cmath>
#include "runtime/device.h"

namespace {
bool video_started = false;
SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
int texture_width = 0;
int texture_height = 0;

// The window never gets smaller than the picture, so the picture is never cut.
bool fit_picture(int width, int height) {
  if (texture) SDL_DestroyTexture(texture);
  texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_STREAMING,
                              width, height);
  texture_width = texture ? width : 0;
  texture_height = texture ? height : 0;
  if (!texture) return false;
  SDL_SetWindowMinimumSize(window, width, height);
  return true;
}

// Where the picture lies in the window: scaled by the largest whole multiple that fits,
// centred, with a black border around. The device places it itself rather than leave it
// to the renderer's logical size, which also hands pointer positions over in picture
// pixels but rounds those of the border toward the picture's edge.
struct Placement {
  int x, y, scale;
};

Placement placement() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  const int scale = std::max(1, std::min(width / texture_width, height / texture_height));
  return {(width - texture_width * scale) / 2, (height - texture_height * scale) / 2, scale};
}

// Rounds down, also below zero: a window pixel half a picture pixel left of the picture
// lies in column -1, not 0.
int picture_pixel(int window_pixel, int picture_start, int scale) {
  return static_cast<int>(std::floor(static_cast<double>(window_pixel - picture_start) / scale));
}

std::string fail(const char* what) {
  const std::string why = std::string(what) + ": " + SDL_GetError();
  close_video();
  return why;
}

// Where no display answers, SDL may fall back to a driver that shows nothing: the game
// would run unseen and take no input. Such a driver counts only when it was asked for by
// name in SDL_VIDEODRIVER (a list separated by commas).
bool shows_nothing_unasked(const std::string& driver) {
  const bool shows_nothing =
      SDL_strcasecmp(driver.c_str(), "offscreen") == 0 || SDL_strcasecmp(driver.c_str(), "dummy") == 0;
  if (!shows_nothing) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  for (std::string list = asked ? asked : ""; !list.empty();) {
    const std::size_t comma = list.find(',');
    if (SDL_strcasecmp(list.substr(0, comma).c_str(), driver.c_str()) == 0) return false;
    list = comma == std::string::npos ? "" : list.substr(comma + 1);
  }
  return true;
}
}  // namespace

std::string open_video(const char* caption, int width, int height) {
  if (window) return {};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::string("no display: ") + SDL_GetError();
  video_started = true;
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  if (shows_nothing_unasked(driver)) {
    close_video();
    return "no display: SDL could start only its \"" + driver + "\" driver, which shows nothing";
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // crisp pixels, no smoothing
  window = SDL_CreateWindow(caption, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_RESIZABLE);
  if (!window) return fail("cannot open a window");
  // One small picture scaled by whole multiples is little work for the processor. The
  // software renderer draws it straight into the window; OpenGL without a graphics card
  // is a software rasteriser with a thread per core and a compiler, which took three
  // times the processor time and five times the memory (measured under Xvfb).
  // No vsync: a 60 Hz display would fight the game's own frame rate.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) return fail("cannot draw into the window");
  if (!fit_picture(width, height)) return fail("cannot make the picture");
  return {};
}

void close_video() {
  if (texture) SDL_DestroyTexture(texture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  texture = nullptr;
  renderer = nullptr;
  window = nullptr;
  texture_width = texture_height = 0;
  if (video_started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  video_started = false;
}

SDL_Point picture_point_of_window(int window_x, int window_y) {
  if (!texture) return {window_x, window_y};
  const Placement at = placement();
  return {picture_pixel(window_x, at.x, at.scale), picture_pixel(window_y, at.y, at.scale)};
}

SDL_Point picture_point_of(int desktop_x, int desktop_y) {
  if (!window) return {desktop_x, desktop_y};
  int window_x = 0, window_y = 0;
  SDL_GetWindowPosition(window, &window_x, &window_y);
  return picture_point_of_window(desktop_x - window_x, desktop_y - window_y);
}

// Without a window manager nothing holds the window to its minimum size (a resize from
// outside goes through as asked), so the device puts it back itself.
void keep_minimum_window_size() {
  if (!window) return;
  int width = 0, height = 0, least_width = 0, least_height = 0;
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowMinimumSize(window, &least_width, &least_height);
  if (width < least_width || height < least_height)
    SDL_SetWindowSize(window, std::max(width, least_width), std::max(height, least_height));
}

void device::present(const std::uint32_t* pixels, int width, int height) {
  if (!renderer) return;
  if ((width != texture_width || height != texture_height) && !fit_picture(width, height)) return;
  SDL_UpdateTexture(texture, nullptr, pixels, width * static_cast<int>(sizeof(std::uint32_t)));
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const Placement at = placement();
  const SDL_Rect area{at.x, at.y, width * at.scale, height * at.scale};
  SDL_RenderCopy(renderer, texture, nullptr, &area);
  SDL_RenderPresent(renderer);
}

void device::set_pointer_visible(bool visible) {
  if (window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
