#include "runtime/files.h"
#include <array>
#include <cstddef>
#include <cstdio>
#include <set>
#include <string>
#include <vector>
#include "runtime/file_bytes.h"
#include "runtime/file_replace.h"
#include "runtime/internal.h"
#include "runtime/little_endian.h"
#include "runtime/program_end.h"

namespace {

// The game's only file is 35 bytes and only its start is read: a file grown far past
// that (a good table with anything after it) still gives its table, without taking
// all of it into memory.
constexpr std::size_t largest_file_start = 1 << 20;

enum class Mode { closed, reading, writing };

// A file read is taken into memory whole and its descriptor closed at once; a file
// written is gathered in memory until its channel closes. Only the temporary file of
// a written file stays open, until then.
struct Channel {
  Mode mode = Mode::closed;
  std::string name;  // of a written file
  std::vector<std::uint8_t> bytes;
  std::size_t next = 0;
  FileReplacement replacement;

  // Drops what the channel holds without committing a written file.
  void drop() {
    replacement.abandon();
    mode = Mode::closed;
    name.clear();
    bytes.clear();
    next = 0;
  }
};

std::array<Channel, file_channel_count> channels;

// Files that exist but could not be read: what they hold was never seen, so writing
// them anew could only lose it. They stay as they are until the runtime starts again.
std::set<std::string> left_alone;

void report_left_alone(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "orbelquist: cannot read %s: %s; it is left as it is for this run\n", file.c_str(),
               why.c_str());
}

void report_not_saved(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "orbelquist: cannot save %s: %s\n", file.c_str(), why.c_str());
}

// Code 7 stands for a channel out of range as well as for a failed allocation.
Channel& channel_at(int channel) {
  if (channel < 0 || channel >= file_channel_count) fatal_error(exit_out_of_memory);
  return channels[static_cast<std::size_t>(channel)];
}

// The channel's next count bytes for reading; fewer left ends the program (code 3).
const std::uint8_t* take_bytes(Channel& c, int count) {
  if (c.mode != Mode::reading || count < 0 ||
      c.bytes.size() - c.next < static_cast<std::size_t>(count)) {
    fatal_error(exit_file_failure);
  }
  const std::uint8_t* taken = c.bytes.data() + c.next;
  c.next += static_cast<std::size_t>(count);
  return taken;
}

Channel& writing_channel(int channel) {
  Channel& c = channel_at(channel);
  if (c.mode != Mode::writing) fatal_error(exit_file_failure);
  return c;
}

}  // namespace

int open_file_channel(int channel, const TextString& file, int mode) {
  Channel& c = channel_at(channel);
  close_file_channel(channel);
  if (mode == 1) {
    FileBytes read = read_file_start(file.text, largest_file_start);
    if (!read.ok) {
      // A missing file is every first run's, and nothing to keep.
      if (!read.missing && left_alone.insert(file.text).second) report_left_alone(file.text, read.failure);
      return 0;
    }
    c.bytes = std::move(read.bytes);
    c.mode = Mode::reading;
    return 1;
  }
  if (mode == 0) {
    if (left_alone.contains(file.text)) return 0;
    if (!c.replacement.begin(file.text)) {
      report_not_saved(file.text, c.replacement.failure());
      return 0;
    }
    c.name = file.text;
    c.mode = Mode::writing;
    return 1;
  }
  return 0;
}

int close_file_channel(int channel) {
  Channel& c = channel_at(channel);
  const bool ok = c.mode != Mode::writing || c.replacement.commit(c.bytes);
  if (!ok) report_not_saved(c.name, c.replacement.failure());
  c.drop();
  return ok ? 1 : 0;
}

std::int64_t file_channel_size(int channel) {
  const Channel& c = channel_at(channel);
  return c.mode == Mode::reading ? static_cast<std::int64_t>(c.bytes.size()) : 0;
}

void read_file_int32(int channel, std::int32_t& value) {
  value = static_cast<std::int32_t>(little_endian::u32(take_bytes(channel_at(channel), 4)));
}

void read_file_text(int channel, TextString& text, int count) {
  const auto* b = reinterpret_cast<const char*>(take_bytes(channel_at(channel), count));
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(count) && b[length] != '\0') ++length;
  text.text.assign(b, length);
}

void write_file_int32(int channel, std::int32_t value) {
  little_endian::put_u32(writing_channel(channel).bytes, static_cast<std::uint32_t>(value));
}

void write_file_text(int channel, const TextString& text) {
  Channel& c = writing_channel(channel);
  c.bytes.insert(c.bytes.end(), text.text.begin(), text.text.end());
}

void reset_files() {
  for (Channel& c : channels) c.drop();
  left_alone.clear();
  open_to_read = open_to_read_for_real;
}
