#include "runtime/wave_file.h"
#include <algorithm>
#include <cstddef>
#include <optional>
#include "runtime/little_endian.h"

namespace {

constexpr std::size_t riff_header = 12;  // "RIFF", the size of the rest, "WAVE"
constexpr std::size_t chunk_header = 8;  // the chunk's type and the length of its data
constexpr std::size_t format_fields = 16;  // format tag, channels, rate, byte rate, block align, bits
constexpr std::size_t channels_at = 2;
constexpr std::size_t rate_at = 4;
// SDL keeps the channel count in a byte, so 256 channels would be none, and it mixes
// at most 8 (7.1).
constexpr unsigned most_music_channels = 8;
// The fastest rate sounds are recorded at. SDL's resampler sets aside memory by the
// ratio of the rates, and a rate of a few MHz overflows its count.
constexpr std::uint32_t fastest_music_rate = 384000;

bool tagged(std::span<const std::uint8_t> wav, std::size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), wav.begin() + static_cast<std::ptrdiff_t>(at));
}

std::optional<WaveChunk> first_chunk(std::span<const std::uint8_t> wav, std::string_view type) {
  std::optional<WaveChunk> found;
  walk_wave_chunks(wav, [&](const WaveChunk& chunk) {
    if (chunk.type == type) found = chunk;
    return !found;
  });
  return found;
}

void put_chunk(std::vector<std::uint8_t>& b, const WaveChunk& chunk) {
  b.insert(b.end(), chunk.type.begin(), chunk.type.end());
  little_endian::put_u32(b, static_cast<std::uint32_t>(chunk.data.size()));
  b.insert(b.end(), chunk.data.begin(), chunk.data.end());
  if (chunk.data.size() % 2 != 0) b.push_back(0);
}

}  // namespace

bool walk_wave_chunks(std::span<const std::uint8_t> wav, const std::function<bool(const WaveChunk&)>& visit) {
  for (std::size_t at = riff_header; at <= wav.size() && wav.size() - at >= chunk_header;) {
    const std::size_t length = little_endian::u32(&wav[at + 4]);
    if (length > wav.size() - at - chunk_header) return false;
    const WaveChunk chunk{std::string_view(reinterpret_cast<const char*>(&wav[at]), 4),
                          wav.subspan(at + chunk_header, length)};
    if (!visit(chunk)) break;
    // The last chunk may lack its padding byte.
    at += std::min(chunk_header + length + length % 2, wav.size() - at);
  }
  return true;
}

std::string wave_file_problem(std::span<const std::uint8_t> wav) {
  if (wav.size() < riff_header || !tagged(wav, 0, "RIFF") || !tagged(wav, 8, "WAVE")) {
    return "not a RIFF/WAVE file";
  }
  if (!walk_wave_chunks(wav, [](const WaveChunk&) { return true; })) return "a chunk runs past the end of the file";
  return {};
}

MusicWave music_wave(std::span<const std::uint8_t> wav) {
  if (std::string problem = wave_file_problem(wav); !problem.empty()) return {{}, problem};
  const std::optional<WaveChunk> format = first_chunk(wav, "fmt ");
  if (!format) return {{}, "it has no format chunk"};
  if (format->data.size() < format_fields) return {{}, "its format chunk is too short"};
  const unsigned channels = little_endian::u16(&format->data[channels_at]);
  if (channels == 0) return {{}, "it has no channels"};
  if (channels > most_music_channels) {
    return {{}, "it has " + std::to_string(channels) + " channels, more than " +
                    std::to_string(most_music_channels)};
  }
  if (const std::uint32_t rate = little_endian::u32(&format->data[rate_at]); rate > fastest_music_rate) {
    return {{}, "its sample rate of " + std::to_string(rate) + " Hz is above " + std::to_string(fastest_music_rate) + " Hz"};
  }
  const std::optional<WaveChunk> samples = first_chunk(wav, "data");
  if (!samples) return {{}, "it has no data chunk"};

  std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E'};
  put_chunk(body, *format);
  put_chunk(body, *samples);
  MusicWave music;
  music.bytes = {'R', 'I', 'F', 'F'};
  little_endian::put_u32(music.bytes, static_cast<std::uint32_t>(body.size()));
  music.bytes.insert(music.bytes.end(), body.begin(), body.end());
  return music;
}
