// Draws the asset files with the game's own code (its set-up, frames of play and its
// screens, on the headless device) into eight screens side by side, saved as one PNG
// to look at: fields in play, the title, the question screens and the name entry. The
// click rectangles of the screens are outlined, to see whether the words sit on them.

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/ball_field.h"
#include "game/floating_numbers.h"
#include "game/game_main.h"
#include "game/globals.h"
#include "game/levels.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "game/screens.h"
#include "game/sparks.h"
#include "runtime/pictures.h"
#include "runtime/screen.h"
#include "runtime/screen_pixels.h"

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

// Balls at (x, y) with their colour, heading and speed; the first is the player's.
struct BallPlace {
  Number colour, x, y, direction, speed;
};

void place_balls(std::initializer_list<BallPlace> places) {
  while (balls.size1 > 0) delete_ball(balls, 0);
  for (const BallPlace& p : places) {
    add_ball(p.x, p.y, p.direction);
    Ball& b = element(balls, balls.size1 - 1);
    b.colour = p.colour;
    b.speed = p.speed;
  }
}

// Each scene starts without the sparks and numbers of the one before.
void clear_effects() {
  hit_sparks = {};
  burst_sparks = {};
  points_numbers = {};
  score_numbers = {};
}

// Frames of play as the frame loop runs them; the last one stays on the screen.
void play_frames(int frames) {
  game_state = GameState::Playing;
  time_left = level_frames;
  for (int i = 0; i < frames; ++i) {
    if (i > 0) show_frame();
    run_playing_block();
  }
}

// Frames of the screen of `state`, with no button held.
void screen_frames(Number state, int frames) {
  game_state = state;
  for (int i = 0; i < frames; ++i) {
    if (i > 0) show_frame();
    run_screens();
  }
}

void play_field() {
  place_balls({{0, 160, 150, 0, 0}, {0, 60, 60, 0, 0}, {1, 250, 80, 60, 4}, {2, 90, 190, 225, 2},
               {1, 220, 200, 0, 0}, {2, 280, 30, 0, 0}});
  spawn_hit_sparks(52, 52, 0);
  spawn_hit_sparks(240, 60, 1);
  spawn_burst_sparks(40, 150, 2);
  add_points_number(110, 110, 0, 0, 75);
  add_score_number(130, 210, 0, 0, 1230);
  play_frames(8);
}

// The player's ball in flight, to see the aura's ghosts.
void shot_field() {
  place_balls({{1, 200, 120, 250, 6}, {0, 100, 80, 0, 0}, {2, 60, 200, 0, 0}, {0, 270, 210, 30, 1}});
  play_frames(1);
}

void title() { screen_frames(GameState::Title, 30); }

void pause_question() {
  screen_frames(GameState::PauseQuestion, 1);
  outline({210, 120, 240, 140});
  outline({80, 120, 130, 140});
}

void level_completed() {
  level = 3;
  time_bonus = 215;
  score = 1230;
  screen_frames(GameState::LevelCompleted, 1);
  outline({200, 140, 240, 160});
  outline({260, 140, 290, 160});
}

void game_over() {
  screen_frames(GameState::GameOver, 1);
  outline({200, 210, 245, 240});
  outline({265, 210, 290, 240});
}

void name_entry() {
  score = 1230;
  screen_frames(GameState::ScoreEntry, 30);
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
  init_game_globals();
  set_up_game();

  const int width = 320 * columns;
  const int height = 240 * rows;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
  for (std::size_t s = 0; s < scenes.size(); ++s) {
    load_background(scenes[s].background);
    show_frame();  // starts a picture with the background
    clear_effects();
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
