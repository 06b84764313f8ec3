#pragma once
#include "runtime/number.h"
#include "runtime/text_string.h"

inline constexpr int sound_slot_count = 256;

// Loads a WAV into a sound slot. A missing file, one larger than 16 MB, one that is not
// RIFF/WAVE or plays for longer than 60 s, and one the sound device cannot play leave
// the slot empty (named on stderr); an empty slot plays nothing. A file cut short plays
// as far as it goes; bytes after its RIFF chunk are no part of it. Without a sound
// device every slot stays empty and no file is named.
void load_sound(const TextString& file, int slot, int buffers);
// Plays the slot once; pan -1..1, volume 0..1. Returns 1 when it started, else 0.
int play_sound(int slot, Number pan, Number volume);
// Stops any music and plays the file, repeating it when loop is non-zero. A file that
// cannot be played is named on stderr and leaves the music off.
void play_music(const TextString& file, int loop);
void stop_music();
