// Writes every file the game loads into one folder. The output depends on this code,
// the font face and the FreeType, libpng and zlib versions, and on nothing that
// changes from run to run, so running it again gives the same bytes.

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/make_assets/backgrounds.h"
#include "tools/make_assets/ball_sprites.h"
#include "tools/make_assets/bmp_encoder.h"
#include "tools/make_assets/font_licence.h"
#include "tools/make_assets/font_sheets.h"
#include "tools/make_assets/music.h"
#include "tools/make_assets/number_sprite.h"
#include "tools/make_assets/output_file.h"
#include "tools/make_assets/png_encoder.h"
#include "tools/make_assets/sound_effects.h"
#include "tools/make_assets/spark_sprites.h"
#include "tools/make_assets/wav_encoder.h"

namespace {

// These are fixed absolute paths. If a face is missing, FreeTypeFace throws and main reports the
// error and returns 1.
const std::string text_face_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string display_face_file = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
const std::string face_copyright_file = "/usr/share/doc/fonts-dejavu-core/copyright";

constexpr Colour red{1.0, 0.16, 0.1};
constexpr Colour green{0.2, 1.0, 0.25};
constexpr Colour blue{0.2, 0.45, 1.0};

void make_assets(const std::filesystem::path& folder) {
  // This does nothing when the folder already exists. If it fails, it throws, and main catches
  // that.
  std::filesystem::create_directories(folder);
  auto bmp = [&](const char* name, const Picture& p) { write_output_file(folder / name, encode_bmp(p)); };
  auto wav = [&](const char* name, const Samples& s) { write_output_file(folder / name, encode_wav(s)); };

  // The advances go with the picture as the text "advances": 256 numbers, one per
  // code, parted by blanks.
  auto font = [&](const char* name, const FontSheet& f) {
    std::string advances;
    // The blank goes only between numbers: advances of 18, 9 and 18 give "18 9 18", with no
    // leading or trailing blank.
    for (const int advance : f.advances) advances += (advances.empty() ? "" : " ") + std::to_string(advance);
    // The advances travel inside the PNG as a text chunk named "advances", so each picture and its
    // spacing stay in one file.
    write_output_file(folder / name, with_text_chunk(encode_png(f.picture), "advances", advances));
  };

  font("TextFont.png", text_font_sheet(text_face_file));
  font("AnzeigeFont.png", display_font_sheet(display_face_file));
  const std::string licence = font_licence_text(text_face_file, display_face_file, face_copyright_file);
  write_output_file(folder / "FONT-LICENSE.txt", {licence.begin(), licence.end()});

  bmp("Rot20.bmp", ball_sprite(red));
  bmp("Gruen20.bmp", ball_sprite(green));
  bmp("Blau20.bmp", ball_sprite(blue));
  bmp("AuraRot.bmp", aura_sprite(red));
  bmp("AuraGruen.bmp", aura_sprite(green));
  bmp("AuraBlau.bmp", aura_sprite(blue));
  bmp("StaubRot.bmp", dust_sprite(red));
  bmp("StaubGruen.bmp", dust_sprite(green));
  bmp("StaubBlau.bmp", dust_sprite(blue));
  bmp("feuer.bmp", fire_sprite());
  bmp("Zahl1.bmp", number_one_sprite());

  bmp("Hintergrund.bmp", title_background());
  bmp("HintergrundRot.bmp", result_background());
  const char* play_fields[] = {"HintergrundAll0.bmp", "HintergrundAll1.bmp", "HintergrundAll2.bmp",
                               "HintergrundAll3.bmp"};
  // The indices 0..3 are exactly the cases play_background accepts; any other index would throw.
  for (int i = 0; i < 4; ++i) bmp(play_fields[i], play_background(i));

  wav("BallKoll.wav", knock_sound());
  wav("Wechsel.wav", colour_change_sound());
  wav("Platzen.WAV", burst_sound());
  wav("Abschuss.wav", shot_sound());
  wav("Auswahl1.wav", grab_sound());
  wav("Glocke.wav", bell_sound());
  wav("intro.wav", music_loop());
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means a wrong argument count, 1 means any std::exception during the build, and 0
  // means success.
  if (argc != 2) {
    std::cerr << "usage: make_assets <output folder>\n";
    return 2;
  }
  try {
    // argv[1] converts implicitly to std::filesystem::path.
    make_assets(argv[1]);
  } catch (const std::exception& e) {
    std::cerr << "make_assets: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
