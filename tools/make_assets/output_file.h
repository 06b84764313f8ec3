#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Writes the bytes as the whole file; throws when the file cannot be written.
void write_output_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
