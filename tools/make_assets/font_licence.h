#pragma once
#include <string>

// The text kept beside the font pictures: which faces they were drawn from, then the
// faces' copyright and licence as the Debian package gives them.
std::string font_licence_text(const std::string& text_face_file, const std::string& display_face_file,
                              const std::string& copyright_file);
