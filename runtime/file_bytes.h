#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A whole file read into memory, or why it could not be.
struct FileBytes {
  bool ok = false;
  std::vector<std::uint8_t> bytes;
  std::string failure;
};

// Reads the file whole when it is a regular file of at most `limit` bytes; a larger one
// is refused before any of it is read.
FileBytes read_file_bytes(const std::string& name, std::size_t limit);
// Reads the first `count` bytes of a regular file, or the whole file when it is shorter.
FileBytes read_file_start(const std::string& name, std::size_t count);
