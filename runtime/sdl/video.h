#pragma once
#include <SDL.h>

// The window and the renderer that scales the picture into it. Returns false, with
// one line on stderr, when no window can be opened.
bool open_video(const char* caption, int width, int height);
void close_video();

// Where a point of the desktop lies on the picture, in picture pixels; a point off the
// picture lies out of range, as a click on the black bars does.
SDL_Point picture_point_of(int desktop_x, int desktop_y);
