#pragma once
#include <cstdint>
#include <vector>

inline constexpr int sample_rate = 22050;

// RIFF/WAVE, PCM 16-bit mono at sample_rate; samples are -1..1 and clipped beyond.
std::vector<std::uint8_t> encode_wav(const std::vector<double>& samples);
