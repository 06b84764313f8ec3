/*
 * Writes a byte vector as a whole binary file, replacing what was there, and throws on failure.
 */
#include "tools/make_assets/output_file.h"

#include <fstream>
#include <stdexcept>

void write_output_file(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // Checked after close, so a failed flush of the last bytes is caught too.
  if (!out) throw std::runtime_error("cannot write " + path.string());
}
