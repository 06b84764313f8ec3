#pragma once

// The window and the renderer that scales the picture into it. Returns false, with
// one line on stderr, when no window can be opened.
bool open_video(const char* caption, int width, int height);
void close_video();
