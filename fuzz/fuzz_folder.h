#pragma once
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// The targets that read a file work in a folder of their own, made the working folder
// once: in memory when /dev/shm is there, so each input costs no disk write.
inline void enter_fuzz_folder() {
  namespace fs = std::filesystem;
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path folder = base / ("orbelquist-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::current_path(folder);
  // The folder goes when the fuzzer ends.
  static const std::string made = folder.string();
  std::atexit([] { std::filesystem::remove_all(made); });
}

// Writes the bytes as the named file in the working folder.
inline void put_file(const char* name, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen(name, "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}
