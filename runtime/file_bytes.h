#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A whole file read into memory, or why it could not be.
struct FileBytes {
  bool ok = false;
  bool missing = false;  // nothing of that name: the one failure that means no file
  std::vector<std::uint8_t> bytes;
  std::string failure;
};

// Reads the file whole when it is a regular file of at most `limit` bytes; a larger one
// is refused before any of it is read.
FileBytes read_file_bytes(const std::string& name, std::size_t limit);
// Reads the first `count` bytes of a regular file, or the whole file when it is shorter.
FileBytes read_file_start(const std::string& name, std::size_t count);

// The open that every read above begins with: a descriptor, or -1 with errno saying
// why. Tests put in one that fails for a name, for a file that exists but cannot be
// read (as root, permission bits stop no read); reset_files puts the real one back.
extern std::function<int(const std::string& name)> open_to_read;
int open_to_read_for_real(const std::string& name);
