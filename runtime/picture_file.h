#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include "runtime/image.h"

using PictureDecoder = std::function<Decoded(std::span<const std::uint8_t>)>;

// Reads a picture file whole and decodes it. A file that is missing, too large or does
// not decode gives nothing, and one line on stderr names it and says why.
std::optional<Picture> load_picture_file(const std::string& name, const PictureDecoder& decode);
