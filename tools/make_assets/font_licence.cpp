#include "tools/make_assets/font_licence.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string font_licence_text(const std::string& face_file, const std::string& copyright_file) {
  std::ifstream in(copyright_file, std::ios::binary);
  std::ostringstream copyright;
  copyright << in.rdbuf();
  if (!in || copyright.str().empty()) throw std::runtime_error("cannot read " + copyright_file);
  return "TextFont.png and AnzeigeFont.png are pictures of glyphs that tools/make_assets\n"
         "rasterised with FreeType from DejaVu Sans Mono Bold (" + face_file + ",\n"
         "Debian package fonts-dejavu-core). The face's copyright and licence follow.\n\n" +
         copyright.str();
}
