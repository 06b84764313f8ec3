#pragma once
#include <SDL.h>
#include <string>

// The window and the renderer that scales the picture into it. Returns why no window
// could be opened, or an empty string when it is open.
std::string open_video(const char* caption, int width, int height);
void close_video();

// Where a point of the window, or of the desktop, lies on the picture, in picture pixels.
// A point off the picture (on the black border, or beyond the window) lies outside
// 0..width-1 / 0..height-1, as far out as it is, scaled.
SDL_Point picture_point_of_window(int window_x, int window_y);
SDL_Point picture_point_of(int desktop_x, int desktop_y);

// Puts a window that was made smaller than the picture back to the picture's size.
void keep_minimum_window_size();
