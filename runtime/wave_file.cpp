#include "runtime/wave_file.h"
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include "runtime/little_endian.h"

namespace {

constexpr std::size_t riff_header = 12;    // "RIFF", the size of the rest, "WAVE"
constexpr std::size_t chunk_header = 8;    // the chunk's type and the length of its data
constexpr std::size_t format_fields = 16;  // format tag, channels, rate, byte rate, block align, bits
constexpr std::size_t channels_at = 2;
constexpr std::size_t rate_at = 4;
constexpr std::size_t block_align_at = 12;
constexpr std::size_t bits_at = 14;
constexpr std::size_t extension_size_at = 16;
constexpr std::size_t samples_per_block_at = 18;
constexpr std::size_t sub_format_at = 24;  // the extensible format's own tag

constexpr unsigned ms_adpcm = 0x0002;
constexpr unsigned ima_adpcm = 0x0011;
constexpr unsigned extensible = 0xfffe;

// SDL keeps the channel count in a byte, so 256 channels would be none, and it mixes
// at most 8 (7.1).
constexpr unsigned most_music_channels = 8;
// The fastest rate sounds are recorded at. SDL's resampler sets aside memory by the
// ratio of the rates, and a rate of a few MHz overflows its count.
constexpr std::uint32_t fastest_music_rate = 384000;
constexpr std::uint64_t longest_sound_seconds = 60;

const std::string not_a_wave = "not a RIFF/WAVE file";

struct WaveChunk {
  std::string_view type;
  std::span<const std::uint8_t> data;  // as much of what it claims as the file holds
  bool cut = false;                    // the RIFF chunk or the file ends before its data does
};

using Bytes = std::span<const std::uint8_t>;

bool tagged(Bytes wav, std::size_t at, std::string_view tag) {
  return std::equal(tag.begin(), tag.end(), wav.begin() + static_cast<std::ptrdiff_t>(at));
}

bool riff_wave(Bytes wav) { return wav.size() >= riff_header && tagged(wav, 0, "RIFF") && tagged(wav, 8, "WAVE"); }

// Where the chunks end: with the RIFF chunk, unless its size says nothing (0, as some
// writers leave it) or more than the file holds.
std::size_t riff_end(Bytes wav) {
  const std::size_t size = little_endian::u32(&wav[4]);
  return size == 0 || size > wav.size() - 8 ? wav.size() : 8 + size;
}

// Visits the chunks inside the RIFF chunk in order for as long as visit gives true. A
// chunk that runs past the end is the last; fewer bytes than a chunk header are left
// alone.
void walk_chunks(Bytes wav, const std::function<bool(const WaveChunk&)>& visit) {
  const std::size_t end = riff_end(wav);
  for (std::size_t at = riff_header; at <= end && end - at >= chunk_header;) {
    const std::size_t claimed = little_endian::u32(&wav[at + 4]);
    const std::size_t held = std::min(claimed, end - at - chunk_header);
    const WaveChunk chunk{std::string_view(reinterpret_cast<const char*>(&wav[at]), 4),
                          wav.subspan(at + chunk_header, held), held < claimed};
    if (!visit(chunk) || chunk.cut) break;
    // The last chunk may lack its padding byte.
    at += chunk_header + claimed + claimed % 2;
  }
}

unsigned field16(Bytes format, std::size_t at) { return little_endian::u16(&format[at]); }

// The samples the mixer gets of a data chunk: a chunk cut short keeps its whole blocks
// (frames; for ADPCM the blocks it is coded in), as SDL drops a block begun.
WaveChunk whole_blocks(const WaveChunk& samples, std::optional<Bytes> format) {
  if (!samples.cut) return samples;
  const std::size_t block = format && format->size() >= format_fields ? std::max(field16(*format, block_align_at), 1u) : 1;
  return {samples.type, samples.data.first(samples.data.size() - samples.data.size() % block), false};
}

// The format tag, or for the extensible format the tag its sub-format stands for.
unsigned format_tag(Bytes format) {
  const unsigned tag = field16(format, 0);
  return tag == extensible && format.size() >= sub_format_at + 2 ? field16(format, sub_format_at) : tag;
}

// The frames in a block of ADPCM, as SDL counts them: the samples-per-block field when
// the format extension gives one, otherwise all that the block holds after each
// channel's header (which holds two frames in MS ADPCM, one in IMA ADPCM).
std::uint64_t adpcm_frames_per_block(Bytes format, unsigned tag) {
  if (format.size() >= samples_per_block_at + 2 && field16(format, extension_size_at) >= 2) {
    if (const unsigned given = field16(format, samples_per_block_at); given != 0) return given;
  }
  const std::uint64_t channels = field16(format, channels_at);
  const std::uint64_t bits = field16(format, bits_at);
  if (channels == 0 || bits == 0) return 0;  // SDL refuses such a format
  const std::uint64_t header = (tag == ms_adpcm ? 7 : 4) * channels;
  const std::uint64_t header_frames = tag == ms_adpcm ? 2 : 1;
  const std::uint64_t block = field16(format, block_align_at);
  return header_frames + (block > header ? (block - header) * 8 / (bits * channels) : 0);
}

// The frames SDL's WAV reader decodes from so many bytes of samples: whole blocks only,
// a frame to a block except in ADPCM. A block align smaller than a frame, which SDL
// takes, counts a frame for each block: more than it plays, never less.
std::uint64_t decoded_frames(Bytes format, std::size_t sample_bytes) {
  const unsigned block = field16(format, block_align_at);
  if (block == 0) return 0;  // SDL refuses such a format
  const unsigned tag = format_tag(format);
  const std::uint64_t per_block = tag == ms_adpcm || tag == ima_adpcm ? adpcm_frames_per_block(format, tag) : 1;
  return sample_bytes / block * per_block;
}

void put_chunk(std::vector<std::uint8_t>& b, const WaveChunk& chunk) {
  b.insert(b.end(), chunk.type.begin(), chunk.type.end());
  little_endian::put_u32(b, static_cast<std::uint32_t>(chunk.data.size()));
  b.insert(b.end(), chunk.data.begin(), chunk.data.end());
  if (chunk.data.size() % 2 != 0) b.push_back(0);
}

// "RIFF", the size of the rest, then the rest: "WAVE" and the chunks.
MixerWave riff_of(const std::vector<std::uint8_t>& body) {
  MixerWave wave;
  wave.bytes = {'R', 'I', 'F', 'F'};
  little_endian::put_u32(wave.bytes, static_cast<std::uint32_t>(body.size()));
  wave.bytes.insert(wave.bytes.end(), body.begin(), body.end());
  return wave;
}

MixerWave refused(std::string why) { return {{}, std::move(why)}; }

}  // namespace

MixerWave sound_wave(std::span<const std::uint8_t> wav) {
  if (!riff_wave(wav)) return refused(not_a_wave);
  std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E'};
  // SDL reads the first of each.
  std::optional<Bytes> format;
  std::optional<std::size_t> sample_bytes;
  walk_chunks(wav, [&](const WaveChunk& chunk) {
    if (chunk.cut && chunk.type != "data") return false;
    const WaveChunk held = chunk.type == "data" ? whole_blocks(chunk, format) : chunk;
    put_chunk(body, held);
    if (held.type == "fmt " && !format) format = held.data;
    if (held.type == "data" && !sample_bytes) sample_bytes = held.data.size();
    return true;
  });
  // SDL refuses a format too short to say its sample size, and a rate of 0, itself.
  if (format && format->size() >= format_fields && sample_bytes) {
    const std::uint64_t rate = little_endian::u32(&(*format)[rate_at]);
    if (rate != 0 && decoded_frames(*format, *sample_bytes) > longest_sound_seconds * rate) {
      return refused("it plays for longer than " + std::to_string(longest_sound_seconds) + " s");
    }
  }
  return riff_of(body);
}

MixerWave music_wave(std::span<const std::uint8_t> wav) {
  if (!riff_wave(wav)) return refused(not_a_wave);
  std::optional<Bytes> format;
  std::optional<WaveChunk> samples;
  walk_chunks(wav, [&](const WaveChunk& chunk) {
    if (chunk.type == "fmt " && !format && !chunk.cut) format = chunk.data;
    if (chunk.type == "data" && !samples) samples = chunk;
    return !format || !samples;
  });
  if (!format) return refused("it has no format chunk");
  if (format->size() < format_fields) return refused("its format chunk is too short");
  const unsigned channels = field16(*format, channels_at);
  if (channels == 0) return refused("it has no channels");
  if (channels > most_music_channels) {
    return refused("it has " + std::to_string(channels) + " channels, more than " + std::to_string(most_music_channels));
  }
  if (const std::uint32_t rate = little_endian::u32(&(*format)[rate_at]); rate > fastest_music_rate) {
    return refused("its sample rate of " + std::to_string(rate) + " Hz is above " + std::to_string(fastest_music_rate) + " Hz");
  }
  if (!samples) return refused("it has no data chunk");

  std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E'};
  put_chunk(body, {"fmt ", *format});
  put_chunk(body, whole_blocks(*samples, format));
  return riff_of(body);
}
