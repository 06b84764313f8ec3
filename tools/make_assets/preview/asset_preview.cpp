// Draws the asset files the way the game draws them (through the runtime, with its
// blend values and ghost trails) into eight screens side by side, saved as one PNG to
// look at: fields in play, the title, the question screens and the name entry. The
// click rectangles of the screens are outlined, to see whether the words sit on them.

#include <png.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/text.h"

TextString make_build_stamp() { return TextString("preview"); }

namespace {

constexpr int columns = 4;
constexpr int rows = 2;

struct Rectangle {
  int left, top, right, bottom;
};

void outline(const Rectangle& r) {
  auto dot = [](int x, int y) {
    if (x >= 0 && y >= 0 && x < screen.width && y < screen.height) {
      screen.pixels[static_cast<std::size_t>(y * screen.width + x)] = 0x707070;
    }
  };
  for (int x = r.left; x <= r.right; x += 2) {
    dot(x, r.top);
    dot(x, r.bottom);
  }
  for (int y = r.top; y <= r.bottom; y += 2) {
    dot(r.left, y);
    dot(r.right, y);
  }
}

void text(int font, Number blend, const char* words, int x, int y) {
  select_font(font);
  set_blend_mode(blend);
  draw_text(words, x, y);
}

// A puff of sparks fading outwards, as a few frames after a hit.
void sparks(int slot, int x, int y, int count, double spread) {
  for (int i = 0; i < count; ++i) {
    const double angle = i * 2.399;
    const double reach = spread * (0.3 + 0.7 * ((i * 7) % count) / count);
    set_blend_mode(1.0 - 0.8 * reach / spread);
    draw_sprite(slot, x + static_cast<int>(std::sin(angle) * reach), y - static_cast<int>(std::cos(angle) * reach));
  }
}

struct Ball {
  int colour;
  double x, y, speed, direction;
};

// As the game draws the field: the player's aura and every ball, then five ghosts
// behind each ball (on the ball itself when it rests), the player's aura included.
void field(const std::vector<Ball>& balls) {
  constexpr double trail_divisor = 3;
  const Ball& player = balls.front();
  set_blend_mode(0.2);
  draw_sprite(player.colour + 10, static_cast<int>(player.x - 22), static_cast<int>(player.y - 22));
  for (const Ball& b : balls) {
    set_blend_mode(0.6);
    draw_sprite(b.colour, static_cast<int>(b.x - 8), static_cast<int>(b.y - 8));
  }
  for (const Ball& b : balls) {
    for (int k = 10; k >= 2; k -= 2) {
      set_blend_mode(0.3);
      const double t = b.speed * k / trail_divisor;
      const double dx = std::sin(b.direction * 3.14159265358979 / 180) * t;
      const double dy = -std::cos(b.direction * 3.14159265358979 / 180) * t;
      draw_sprite(b.colour, static_cast<int>(b.x - 8 + dx), static_cast<int>(b.y - 8 + dy));
      if (&b == &player) draw_sprite(b.colour + 10, static_cast<int>(b.x - 22 + dx), static_cast<int>(b.y - 22 + dy));
    }
  }
}

void play_field() {
  field({{0, 160, 150, 0, 0},
         {0, 60, 60, 0, 0},
         {1, 250, 80, 4, 60},
         {2, 90, 190, 2, 225},
         {1, 220, 200, 0, 0},
         {2, 280, 30, 0, 0}});
  sparks(20, 60 - 8, 60 - 8, 16, 18);
  sparks(21, 240, 60, 16, 14);
  sparks(22, 40, 150, 26, 30);
  text(1, 0.3, "59", 140, 0);
  text(1, 0.8, "75", 110, 110);
  text(0, 0.9, "1230", 130, 215);
}

// The player's ball in flight, to see the aura's ghosts.
void shot_field() {
  field({{1, 200, 120, 6, 250}, {0, 100, 80, 0, 0}, {2, 60, 200, 0, 0}, {0, 270, 210, 1, 30}});
  sparks(21, 280, 120, 16, 10);
  text(1, 0.3, "42", 140, 0);
}

void title() {
  sparks(23, 70, 180, 26, 36);
  sparks(21, 250, 190, 26, 30);
  sparks(20, 270, 40, 26, 22);
  text(0, 1, "Welcome to", 80, 20);
  text(1, 1, "ORBELQUIST", 25, 60);
  text(0, 1, "Start Game", 80, 140);
}

void pause_question() {
  text(0, 0.7, "EXIT GAME?", 80, 100);
  text(0, 0.7, "Yes  /  No", 80, 120);
  outline({210, 120, 240, 140});
  outline({80, 120, 130, 140});
}

void level_completed() {
  text(1, 1, "COMPLETED", 20, 10);
  text(1, 1, "LEVEL 3", 20, 40);
  text(0, 1, "TIME-BONUS: 215", 20, 80);
  text(0, 1, "YOUR SCORE: 1230", 20, 110);
  text(0, 1, "CONTINUE?   Yes/No ", 20, 140);
  outline({200, 140, 240, 160});
  outline({260, 140, 290, 160});
}

void game_over() {
  text(1, 1, "GAME OVER", 50, 0);
  text(1, 1, "Highscore", 50, 40);
  const char* table[] = {"1.AAA - 1000", "2.BBB - 800", "3.CCC - 600", "4.DDD - 400", "5.EEE - 200"};
  for (int i = 0; i < 5; ++i) text(0, 1, table[i], 50, 80 + 20 * i);
  text(0, 1, "NEW GAME?  Yes/No ", 25, 210);
  outline({200, 210, 245, 240});
  outline({265, 210, 290, 240});
}

void name_entry() {
  sparks(23, 250, 120, 26, 30);
  text(0, 1, "Your Score: ", 80, 60);
  text(1, 1, "1230", 120, 80);
  text(1, 1, "NEW HIGSCORE", 5, 20);
  text(0, 1, "Enter your name:", 40, 140);
  text(1, 1, "K F C", 100, 170);
  text(0, 1, "OK", 150, 210);
  for (int left : {90, 150, 210}) {
    outline({left, 170, left + 30, 185});
    outline({left, 185, left + 30, 200});
  }
  outline({150, 210, 180, 240});
}

struct Scene {
  const char* background;
  std::function<void()> draw;
};

bool save_png(const char* path, const std::vector<std::uint8_t>& rgb, int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path, 0, rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: asset_preview <assets folder> <picture.png>\n");
    return 2;
  }
  const std::vector<Scene> scenes{
      {"HintergrundAll0.bmp", play_field},      {"HintergrundAll3.bmp", shot_field},
      {"Hintergrund.bmp", title},               {"HintergrundAll2.bmp", pause_question},
      {"HintergrundAll1.bmp", level_completed}, {"HintergrundRot.bmp", game_over},
      {"HintergrundRot.bmp", name_entry},       {"HintergrundAll2.bmp", shot_field}};
  const std::string out_path = std::filesystem::absolute(argv[2]).string();
  // The runtime loads by plain file names, as the game does from its own folder.
  std::filesystem::current_path(argv[1]);
  load_font("TextFont.png", 0);
  load_font("AnzeigeFont.png", 1);
  const char* sprite_files[] = {"Rot20.bmp",     "Gruen20.bmp",    "Blau20.bmp",     "AuraRot.bmp",
                                "AuraGruen.bmp", "AuraBlau.bmp",   "StaubRot.bmp",   "StaubGruen.bmp",
                                "StaubBlau.bmp", "feuer.bmp"};
  const int sprite_slots[] = {0, 1, 2, 10, 11, 12, 20, 21, 22, 23};
  for (int i = 0; i < 10; ++i) load_sprite(sprite_files[i], sprite_slots[i]);

  const int width = 320 * columns;
  const int height = 240 * rows;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    load_background(scenes[s].background);
    show_frame();  // starts a picture with the background
    scenes[s].draw();
    const int left = static_cast<int>(s % columns) * 320;
    const int top = static_cast<int>(s / columns) * 240;
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        const std::uint32_t p = screen.pixels[static_cast<std::size_t>(y * 320 + x)];
        std::uint8_t* out = &rgb[static_cast<std::size_t>(((top + y) * width + left + x) * 3)];
        out[0] = static_cast<std::uint8_t>(p >> 16);
        out[1] = static_cast<std::uint8_t>(p >> 8);
        out[2] = static_cast<std::uint8_t>(p);
      }
    }
  }
  if (!save_png(out_path.c_str(), rgb, width, height)) {
    std::fprintf(stderr, "asset_preview: cannot write %s\n", out_path.c_str());
    return 1;
  }
  return 0;
}
