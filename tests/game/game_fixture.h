#pragma once
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include "game/globals.h"
#include "game/profile.h"
#include "game/record_arrays.h"
#include "runtime/maths.h"
#include "runtime/pictures.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/bmp_writer.h"

// Every game test starts as a runtime test does, with the game's globals at their
// start values and a seeded random generator besides.
class GameTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    start_game(12345);
  }

  // The runtime restarted and the game back at its start, with the given seed.
  void restart(std::uint32_t seed) {
    RuntimeTest::restart();
    start_game(seed);
  }

  // Appends a ball of the field, at rest unless given a speed; ids follow next_ball_id,
  // so the first one put is the player's ball.
  static void put_ball(Number x, Number y, Number colour = 0, Number speed = 0) {
    Ball b{};
    b.id = next_ball_id;
    b.x = x;
    b.y = y;
    b.alpha = Number(0.6);
    b.colour = colour;
    b.speed = speed;
    append_ball(balls, b);
    next_ball_id += 1;
  }

  // How many times the file was loaded as the background.
  int backgrounds_loaded(const std::string& file) const {
    int n = 0;
    for (const DrawCall& c : calls_of(DrawCall::Kind::Background)) n += c.text == file;
    return n;
  }

  // Black stand-ins for the backgrounds that the end of a level or a game and the start
  // of play load: a black picture of one pixel begins every frame as no background does,
  // and loading it has nothing to complain about.
  static void write_black_backgrounds() {
    const auto black = test_bmp::encode(1, 1, [](int, int) { return 0u; });
    test_bmp::write_file("HintergrundRot.bmp", black);
    for (int n = 0; n <= 3; ++n) test_bmp::write_file("HintergrundAll" + std::to_string(n) + ".bmp", black);
  }

  // Ball pictures: 16 x 16 discs in slots 0..2 (red, green, blue), keyed around the disc.
  void load_ball_pictures() {
    const std::uint32_t colours[3] = {0xe02020, 0x20e020, 0x2020e0};
    for (int slot = 0; slot < 3; ++slot) {
      const std::string name = "ball" + std::to_string(slot) + ".bmp";
      test_bmp::write_file(name, test_bmp::disc(16, colours[slot]));
      load_sprite(name.c_str(), slot);
    }
  }

 private:
  static void start_game(std::uint32_t seed) {
    init_game_globals();
    seed_random(seed);
  }
};

// What a zero looks like on screen in this build.
inline std::string zero_text() { return handheld_build ? ".0" : "0"; }
