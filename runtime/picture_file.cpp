#include "runtime/picture_file.h"
#include <cstdio>
#include "runtime/file_bytes.h"

namespace {

// The largest picture there can be, with room for any headers and palette.
constexpr std::size_t max_picture_file_bytes = std::size_t{max_picture_side} * max_picture_side * 4 + 65536;

void report(const std::string& name, const std::string& why) {
  std::fprintf(stderr, "orbelquist: cannot load %s: %s\n", name.c_str(), why.c_str());
}

}  // namespace

std::optional<Picture> load_picture_file(const std::string& name, PictureDecoder decode) {
  const FileBytes file = read_file_bytes(name, max_picture_file_bytes);
  if (!file.ok) {
    report(name, file.failure);
    return std::nullopt;
  }
  Decoded decoded = decode(file.bytes);
  if (!decoded.picture) report(name, decoded.failure);
  return std::move(decoded.picture);
}
