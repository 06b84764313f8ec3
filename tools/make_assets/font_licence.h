#pragma once
#include <string>

// The text kept beside the font pictures: which face they were drawn from, then the
// face's copyright and licence as the Debian package gives them.
std::string font_licence_text(const std::string& face_file, const std::string& copyright_file);
