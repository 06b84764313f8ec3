#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A WAV file is "RIFF", the size of the rest, "WAVE", then chunks: each its type, the
// length of its data, and the data, padded to an even length. Only the chunks inside
// the RIFF chunk count: an editor may append a tag after it. A RIFF size of 0, or one
// past the end of the file, stands for the whole file. A chunk that claims more than
// is left is the last one, cut short by a copy that stopped: a data chunk keeps the
// whole blocks of samples that are there, any other chunk cut short is dropped.
//
// The mixer gets each file rebuilt so that every size in it claims just the bytes that
// follow: SDL sets aside the memory a chunk claims before it reads it, so a few bytes
// claiming a 4 GB chunk would take 4 GB.
struct MixerWave {
  std::vector<std::uint8_t> bytes;  // the file as the mixer gets it
  std::string problem;              // or why it gets nothing
};

// A sound effect keeps every chunk inside its RIFF chunk, in order, side chunks and
// all. One that plays for longer than 60 s is refused: the mixer converts the whole
// sound to its own rate at load, and at a rate of 1 Hz a few bytes would take
// gigabytes.
MixerWave sound_wave(std::span<const std::uint8_t> wav);

// The music as the mixer's streaming reader gets it: its first format chunk and its
// first data chunk alone. That reader died on a format of no channels or of 256 (a
// division by zero), on a sample rate of some MHz and on a sample chunk claiming
// billions of loop points: the music loops whole, and its side chunks never reach it.
MixerWave music_wave(std::span<const std::uint8_t> wav);
