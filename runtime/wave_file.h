#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A WAV file held in memory is "RIFF", a size, "WAVE", then chunks: each its type, the
// length of its data, and the data, padded to an even length.
struct WaveChunk {
  std::string_view type;
  std::span<const std::uint8_t> data;
};

// Visits the chunks in order for as long as visit gives true. Gives false when a chunk
// claims more bytes than the file has left, where the walk stops; true otherwise. Fewer
// bytes than a chunk header after the last chunk are left alone. Any bytes at all are
// safe to pass, once the file starts with its RIFF/WAVE header.
bool walk_wave_chunks(std::span<const std::uint8_t> wav, const std::function<bool(const WaveChunk&)>& visit);

// What is wrong with a WAV file's frame, or an empty text when it is a RIFF/WAVE file
// whose every chunk fits in it. Checked before the sound device sees the bytes: SDL sets
// aside the memory a chunk claims before it reads it, so a few bytes claiming a 4 GB
// chunk would take 4 GB.
std::string wave_file_problem(std::span<const std::uint8_t> wav);

// The music as the mixer's streaming reader gets it: the file rebuilt from its first
// format chunk and its first data chunk alone, or why it cannot be. That reader died
// on a format of no channels or of 256 (a division by zero), on a sample rate of some
// MHz and on a sample chunk claiming billions of loop points: the music loops whole,
// and its side chunks never reach it.
struct MusicWave {
  std::vector<std::uint8_t> bytes;
  std::string problem;
};
MusicWave music_wave(std::span<const std::uint8_t> wav);
