#pragma once
#include <SDL.h>
#include <string>

// The window and the renderer that scales the picture into it. Returns why no window
// could be opened, or an empty string when it is open.
std::string open_video(const char* caption, int width, int height);
void close_video();

// Where a point of the desktop lies on the picture, in picture pixels; a point off the
// picture lies out of range, as a click on the black bars does.
SDL_Point picture_point_of(int desktop_x, int desktop_y);
