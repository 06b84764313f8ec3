#include "runtime/picture_file.h"
#include "runtime/file_bytes.h"
#include "runtime/internal.h"

namespace {

// The largest picture there can be, with room for any headers and palette.
constexpr std::size_t max_picture_file_bytes = std::size_t{max_picture_side} * max_picture_side * 4 + 65536;

}  // namespace

std::optional<Picture> load_picture_file(const std::string& name, const PictureDecoder& decode) {
  const FileBytes file = read_file_bytes(name, max_picture_file_bytes);
  if (!file.ok) {
    report_not_loaded(name, file.failure);
    return std::nullopt;
  }
  Decoded decoded = decode(file.bytes);
  if (!decoded.picture) report_not_loaded(name, decoded.failure);
  return std::move(decoded.picture);
}
