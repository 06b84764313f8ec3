#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>
#include "tests/support/little_endian.h"

// Builds WAV files for tests.
namespace test_wave {

using Bytes = std::vector<std::uint8_t>;

inline Bytes then(Bytes first, const Bytes& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// A chunk whose header claims `claimed` bytes of data, followed by `held` bytes.
inline Bytes chunk(const char* type, std::uint32_t claimed, std::size_t held) {
  Bytes b(type, type + 4);
  test_bytes::put32(b, claimed);
  b.resize(b.size() + held, 0x55);
  return b;
}

// A whole chunk of the given data, padded to an even length.
inline Bytes chunk(const char* type, const Bytes& data) {
  Bytes b = then(chunk(type, static_cast<std::uint32_t>(data.size()), 0), data);
  if (data.size() % 2 != 0) b.push_back(0);
  return b;
}

// "RIFF", its size as given or else that of the rest, "WAVE", the chunks.
inline Bytes riff(const Bytes& chunks, std::optional<std::uint32_t> size = std::nullopt) {
  Bytes b = {'R', 'I', 'F', 'F'};
  test_bytes::put32(b, size.value_or(static_cast<std::uint32_t>(4 + chunks.size())));
  b.insert(b.end(), {'W', 'A', 'V', 'E'});
  return then(b, chunks);
}

struct Format {
  std::uint16_t tag = 1;  // PCM
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t block_align = 2;
  std::uint16_t bits = 16;
  std::optional<Bytes> extension = std::nullopt;  // after its own size
};

inline Bytes format_chunk(const Format& f) {
  Bytes b;
  test_bytes::put16(b, f.tag);
  test_bytes::put16(b, f.channels);
  test_bytes::put32(b, f.rate);
  test_bytes::put32(b, f.rate * f.block_align);
  test_bytes::put16(b, f.block_align);
  test_bytes::put16(b, f.bits);
  if (f.extension) {
    test_bytes::put16(b, static_cast<std::uint32_t>(f.extension->size()));
    b = then(b, *f.extension);
  }
  return chunk("fmt ", b);
}

// A file of the format and `size` bytes of silent samples.
inline Bytes of_samples(const Format& f, std::size_t size) {
  return riff(then(format_chunk(f), chunk("data", Bytes(size, 0))));
}

// A file of exactly `size` bytes (at least 44) of mono 16-bit PCM at 22050 Hz: the
// header, then silent samples.
inline Bytes of_size(std::size_t size) { return of_samples(Format{}, size - 44); }

}  // namespace test_wave
