#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>
#include "game/game_main.h"
#include "game/profile.h"
#include "runtime/headless/headless_device.h"
#include "tests/game/game_assets.h"
#include "tests/game/game_fixture.h"
#include "tests/game/highscore_file.h"
#include "tests/game/scripted_input.h"

namespace {

using WholeGameTest = GameTest;

// The drawing calls split at each shown frame; the last entry is the frame in which the
// program ended.
std::vector<std::vector<DrawCall>> frames_of(const std::vector<DrawCall>& calls) {
  std::vector<std::vector<DrawCall>> frames(1);
  for (const DrawCall& c : calls) {
    if (c.kind == DrawCall::Kind::Frame)
      frames.emplace_back();
    else
      frames.back().push_back(c);
  }
  return frames;
}

const DrawCall* text_at(const std::vector<DrawCall>& frame, int x, int y) {
  for (const DrawCall& c : frame)
    if (c.kind == DrawCall::Kind::Text && c.x == x && c.y == y) return &c;
  return nullptr;
}

bool shows(const std::vector<DrawCall>& frame, const std::string& text) {
  for (const DrawCall& c : frame)
    if (c.kind == DrawCall::Kind::Text && c.text == text) return true;
  return false;
}

// The table as the file holds it, written the way the game-over screen writes its rows.
std::vector<std::string> rows_in_file() {
  std::vector<std::string> rows;
  for (const auto& [name, v] : highscore_file::read_rows())
    rows.push_back(std::to_string(rows.size() + 1) + "." + name + " - " +
                   (v == 0 ? zero_text() : std::to_string(v)));
  return rows;
}

// A whole game through the real frame loop: the title press, a level played until its
// time runs out, the name entered on the score screen, "OK", the table, and "No".
TEST_F(WholeGameTest, FromTheTitleToTheTableAndOut) {
  copy_game_assets_here();
  // A table of losing scores, so that whatever the level scored enters it.
  highscore_file::write_rows({{"ZED", -10}, {"YAK", -20}, {"XIA", -30}, {"WES", -40}, {"VAL", -50}});

  const int s = static_cast<int>(level_frames);  // the frame in which the time runs out
  headless::state().script = {
      input_at(0, 319, 239, true),  // the title press, off every ball of the new field
      input_at(1, 319, 239, false),
      input_at(s + 5, 105, 177, true),  // left letter up, twice
      input_at(s + 6, 105, 177, false),
      input_at(s + 7, 105, 177, true),
      input_at(s + 8, 105, 177, false),
      input_at(s + 9, 165, 192, true),  // middle letter down
      input_at(s + 10, 165, 192, false),
      input_at(s + 11, 165, 225, true),  // OK
      input_at(s + 12, 165, 225, false),
      input_at(s + 15, 277, 225, true),  // No: the program ends
  };
  headless::state().quit_after_frames = static_cast<std::uint64_t>(s + 100);

  EXPECT_EQ(exit_code_of([] { game_main(); }), 0);
  EXPECT_EQ(headless::state().frames_presented, static_cast<std::uint64_t>(s + 16));

  const auto frames = frames_of(drawn);
  ASSERT_EQ(frames.size(), static_cast<std::size_t>(s + 17));
  EXPECT_TRUE(shows(frames[0], "Start Game"));
  EXPECT_TRUE(shows(frames[1], "Start Game"));
  EXPECT_FALSE(shows(frames[2], "Start Game"));
  EXPECT_FALSE(shows(frames[s - 1], "Your Score: "));
  for (int f = s; f <= s + 12; ++f) EXPECT_TRUE(shows(frames[f], "Your Score: ")) << f;
  for (int f = s + 13; f <= s + 16; ++f) EXPECT_TRUE(shows(frames[f], "GAME OVER")) << f;

  const DrawCall* final_score = text_at(frames[s + 12], 120, 80);
  ASSERT_NE(final_score, nullptr);
  EXPECT_TRUE(shows(frames[s + 4], "K F C"));
  EXPECT_TRUE(shows(frames[s + 12], "M E C"));

  std::vector<std::string> table_shown;
  for (int i = 0; i < 5; ++i) {
    const DrawCall* row = text_at(frames[s + 16], 50, 80 + 20 * i);
    ASSERT_NE(row, nullptr) << i;
    table_shown.push_back(row->text);
  }
  EXPECT_EQ(table_shown[0], "1.MEC - " + final_score->text);
  EXPECT_EQ(table_shown[4], "5.WES - -40");
  EXPECT_EQ(rows_in_file(), table_shown);
  EXPECT_EQ(std::filesystem::file_size("Highscore.dat"), 35u);
}

}  // namespace
