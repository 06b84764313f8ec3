/*
 * Builds a whole WAV file in memory. First come a 44-byte header of RIFF, fmt and data chunks,
 * then each sample clamped to -1..1, scaled to 16 bits and written through put16.
 */
#include "tools/make_assets/wav_encoder.h"
#include "tools/make_assets/little_endian.h"

#include <algorithm>
#include <cmath>

namespace {

// Writes the tag's four characters without its terminating null.
void put_tag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::vector<std::uint8_t> encode_wav(const std::vector<double>& samples) {
  constexpr std::uint32_t bytes_per_sample = 2;
  const auto data_bytes = static_cast<std::uint32_t>(samples.size()) * bytes_per_sample;

  std::vector<std::uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  // The RIFF size counts what follows this field: 36 more header bytes plus the data.
  put32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, sample_rate);
  // Byte rate: 22050 samples a second at 2 bytes each is 44100.
  put32(out, sample_rate * bytes_per_sample);
  put16(out, bytes_per_sample);
  put16(out, 16);
  put_tag(out, "data");
  put32(out, data_bytes);
  for (double s : samples) {
    // For example, 0.5 gives lround(16383.5) = 16384, and -1.0 gives -32767.
    const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
    put16(out, static_cast<std::uint16_t>(v));
  }
  return out;
}
