#pragma once
#include <cstdint>
#include "runtime/text_string.h"

inline constexpr int file_channel_count = 8;

// Channels 0..7; a channel outside that range ends the program with exit code 7.
// Closes the channel if open (committing a written file), then opens the file: mode 1
// reads from the first byte, mode 0 writes the file anew. Returns 1 when opened, else 0
// (also for any other mode). A file to read is taken into memory and closed at once:
// the whole file, or the first 1 MiB of a larger one, whose reads then end there. One
// that is not a regular file counts as one that cannot be opened.
//
// A file that exists but cannot be read (anything but no file of that name) is left
// as it is for the rest of the run: it says so in one stderr line, and writing it anew
// gives 0 without touching it, since what it holds was never seen.
//
// A file written anew replaces the old one only when its channel is closed: the bytes
// go to a temporary file in the same folder, which is synced and renamed over the old
// one, so a crash or a full disk leaves either the old file or the new one whole. The
// new file keeps the old one's permissions (a file made anew: 0644). A symbolic link
// stays in place and the file it leads to is replaced, keeping its permissions. A file
// that cannot be created or replaced says so in one stderr line that names it.
int open_file_channel(int channel, const TextString& file, int mode);
// Closes the channel; for a written file commits it as above. Returns 1 on success
// (also for a channel that was not open) and 0 when the commit failed, in which case
// the old file is untouched and the temporary file is gone.
int close_file_channel(int channel);

// Bytes taken from the file open for reading on the channel (0 when none is open).
std::int64_t file_channel_size(int channel);

// Reads on a channel not open for reading end the program with exit code 3, as do
// writes on one not open for writing.

// Reads the next 4 bytes as a signed 32-bit little-endian integer; fewer than 4 bytes
// left ends the program with exit code 3.
void read_file_int32(int channel, std::int32_t& value);
// Reads exactly count bytes into the string, whose length becomes the number of bytes
// before the first zero byte; fewer than count bytes left, or a negative count, ends
// the program with code 3.
void read_file_text(int channel, TextString& text, int count);
// Writes 4 bytes, signed 32-bit little-endian.
void write_file_int32(int channel, std::int32_t value);
// Writes exactly the string's characters, no length and no terminator.
void write_file_text(int channel, const TextString& text);
