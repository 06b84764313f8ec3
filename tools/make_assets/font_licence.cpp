#include "tools/make_assets/font_licence.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string font_licence_text(const std::string& text_face_file, const std::string& display_face_file,
                              const std::string& copyright_file) {
  std::ifstream in(copyright_file, std::ios::binary);
  std::ostringstream copyright;
  copyright << in.rdbuf();
  // A file that cannot be opened and an empty file both throw, so the note never goes out without
  // the licence.
  if (!in || copyright.str().empty()) throw std::runtime_error("cannot read " + copyright_file);
  return "TextFont.png and AnzeigeFont.png are pictures of glyphs that tools/make_assets\n"
         "rasterised with FreeType, TextFont.png from DejaVu Sans Bold (" + text_face_file + ")\n"
         "and AnzeigeFont.png from DejaVu Sans Mono Bold (" + display_face_file + "),\n"
         "both of the Debian package fonts-dejavu-core. The faces' copyright and licence follow.\n\n" +
         copyright.str();
}
