#pragma once
#include <algorithm>
#include <string>
#include <vector>
#include "game/globals.h"
#include "game/highscores.h"
#include "game/profile.h"
#include "runtime/dyn_array.h"
#include "runtime/pictures.h"
#include "tests/game/game_fixture.h"

// The screens as the running game meets them: the highscore table dimensioned and
// filled with its defaults (no file in the fresh folder), the ball size set.
class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    write_black_backgrounds();
    fresh_game();
  }

  // The globals back at their start values, then what start-up gives the screens.
  static void fresh_game() {
    init_game_globals();
    dimension_number_array(highscore_scores, 6, 0, 0, 0);
    dimension_string_array(highscore_names, 6, 0, 0, 0);
    load_highscores();
    ball_size = 16;
#ifdef ORBELQUIST_HANDHELD
    spark_limit = 9999;
#endif
  }

  // Small square spark pictures in the dust and fire slots, so that fireworks draw.
  void load_spark_pictures() {
    for (int slot = 20; slot <= 23; ++slot) {
      const std::string name = "spark" + std::to_string(slot) + ".bmp";
      test_bmp::write_file(name, test_bmp::encode(4, 4, [](int, int) { return 0x806040u; }));
      load_sprite(name.c_str(), slot);
    }
  }

  static void press_at(Number x, Number y) {
    pointer_x = x;
    pointer_y = y;
    pointer_b1 = 1;
  }

  std::vector<DrawCall> texts() const { return calls_of(DrawCall::Kind::Text); }

  // One text as a screen should draw it: the words, the font slot and the top-left.
  struct ShownText {
    std::string text;
    int font, x, y;
  };

  // Every text drawn since the log was cleared, in drawing order, is exactly `expected`.
  void expect_texts(const std::vector<ShownText>& expected) const {
    const auto t = texts();
    ASSERT_EQ(t.size(), expected.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].text, expected[i].text);
      EXPECT_EQ(t[i].slot, expected[i].font) << t[i].text;
      EXPECT_EQ(t[i].x, expected[i].x) << t[i].text;
      EXPECT_EQ(t[i].y, expected[i].y) << t[i].text;
    }
  }

  std::vector<std::string> text_strings() const {
    std::vector<std::string> out;
    for (const DrawCall& c : texts()) out.push_back(c.text);
    return out;
  }

  bool drew_text(const std::string& text) const {
    const auto all = text_strings();
    return std::find(all.begin(), all.end(), text) != all.end();
  }
};
