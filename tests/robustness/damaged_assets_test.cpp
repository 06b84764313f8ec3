#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>
#include "runtime/builtin_font.h"
#include "runtime/headless/headless_device.h"
#include "runtime/pictures.h"
#include "runtime/font_metrics.h"
#include "runtime/sprite_sizes.h"
#include "runtime/text.h"
#include "tests/game/game_assets.h"
#include "tests/game/game_fixture.h"
#include "tests/game/sound_files.h"
#include "tests/robustness/scripted_game.h"
#include "tests/support/stderr_capture.h"

namespace {

namespace fs = std::filesystem;

enum class Kind { font, sprite, sound, music, background };

struct Asset {
  const char* file;
  Kind kind;
  int slot;
};

// Every file the game loads, with the slot it goes into.
const Asset assets[] = {
    {"TextFont.png", Kind::font, 0},        {"AnzeigeFont.png", Kind::font, 1},
    {"Rot20.bmp", Kind::sprite, 0},         {"Gruen20.bmp", Kind::sprite, 1},
    {"Blau20.bmp", Kind::sprite, 2},        {"AuraRot.bmp", Kind::sprite, 10},
    {"AuraGruen.bmp", Kind::sprite, 11},    {"AuraBlau.bmp", Kind::sprite, 12},
    {"StaubRot.bmp", Kind::sprite, 20},     {"StaubGruen.bmp", Kind::sprite, 21},
    {"StaubBlau.bmp", Kind::sprite, 22},    {"feuer.bmp", Kind::sprite, 23},
    {"Zahl1.bmp", Kind::sprite, 30},        {"BallKoll.wav", Kind::sound, 100},
    {"Wechsel.wav", Kind::sound, 101},      {"Platzen.WAV", Kind::sound, 102},
    {"Abschuss.wav", Kind::sound, 103},     {"Auswahl1.wav", Kind::sound, 104},
    {"Glocke.wav", Kind::sound, 105},       {"intro.wav", Kind::music, -1},
    {"Hintergrund.bmp", Kind::background, -1},     {"HintergrundRot.bmp", Kind::background, -1},
    {"HintergrundAll0.bmp", Kind::background, -1}, {"HintergrundAll1.bmp", Kind::background, -1},
    {"HintergrundAll2.bmp", Kind::background, -1}, {"HintergrundAll3.bmp", Kind::background, -1},
};

enum class Damage { missing, empty, truncated, garbage };

const char* name_of(Damage damage) {
  switch (damage) {
    case Damage::missing:
      return "Missing";
    case Damage::empty:
      return "Empty";
    case Damage::truncated:
      return "Truncated";
    case Damage::garbage:
      return "Garbage";
  }
  return "";
}

void damage_file(const fs::path& file, Damage damage) {
  const auto size = fs::file_size(file);
  switch (damage) {
    case Damage::missing:
      fs::remove(file);
      break;
    case Damage::empty:
      fs::resize_file(file, 0);
      break;
    case Damage::truncated:
      fs::resize_file(file, size / 2);
      break;
    case Damage::garbage: {
      std::mt19937 random(static_cast<std::uint32_t>(size));
      std::vector<char> bytes(size);
      for (char& b : bytes) b = static_cast<char>(random());
      std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      break;
    }
  }
}

bool contains(const std::vector<int>& slots, int slot) {
  return std::find(slots.begin(), slots.end(), slot) != slots.end();
}

bool shown_over(const GameRun& run, const std::string& background) {
  return std::any_of(run.pauses.begin(), run.pauses.end(),
                     [&](const PauseView& view) { return view.background == background; });
}

// Whether the file took its place as it does when it is whole.
bool loaded_as_usual(const Asset& asset) {
  switch (asset.kind) {
    case Kind::font:
      return font_cell_width(asset.slot) != builtin_cell_width;
    case Kind::sprite:
      return sprite_width(asset.slot) > 0;
    case Kind::sound:
      return contains(headless::state().sounds_loaded, asset.slot);
    case Kind::music:
      return test_wav::music_starts() > 0;
    case Kind::background:
      return true;  // the pause question's views show it
  }
  return false;
}

class DamagedAssetTest : public GameTest, public ::testing::WithParamInterface<std::tuple<Asset, Damage>> {};

// One file at a time is missing, empty, cut in half or garbage: the game starts, plays
// a short game through every screen and ends normally, and the damaged file's slot
// stays empty: a picture draws nothing, a sound is silent, a font is the built-in one,
// a background leaves the frames black.
TEST_P(DamagedAssetTest, TheGameStartsAndPlaysWithoutIt) {
  const auto& [asset, damage] = GetParam();
  copy_game_assets_here();
  damage_file(asset.file, damage);

  // The play backgrounds are picked at random: start the game at other clock times
  // until one shows the damaged one.
  GameRun run;
  StderrCapture complaints;
  for (std::uint64_t clock = 0;; ++clock) {
    run = play_scripted_game(clock);
    if (asset.kind != Kind::background || shown_over(run, asset.file)) break;
    ASSERT_LT(clock, 40u) << "no game picked " << asset.file;
  }
  // The damaged file is named on stderr, and no other. Half a sound file still begins
  // like one and may load.
  const std::vector<std::string> lines = complaints.lines();
  const std::string complaint = std::string("orbelquist: cannot load ") + asset.file + ": ";
  for (const std::string& line : lines) EXPECT_EQ(line.rfind(complaint, 0), 0u) << line;
  const bool may_load = damage == Damage::truncated && (asset.kind == Kind::sound || asset.kind == Kind::music);
  if (!may_load) {
    EXPECT_FALSE(lines.empty()) << asset.file << " is named";
  }

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.finished) << "the game came past every screen";
  EXPECT_TRUE(run.grabbed) << "the shot took hold of the player's ball";
  EXPECT_EQ(run.table_shown.size(), 5u);
  EXPECT_EQ(run.pauses.size(), 4u);
  for (const PauseView& view : run.pauses) {
    EXPECT_EQ(view.black_above_texts, view.background == asset.file) << "over " << view.background;
  }
  for (const Asset& other : assets) {
    if (other.file != std::string(asset.file)) {
      EXPECT_TRUE(loaded_as_usual(other)) << other.file;
    }
  }

  const headless::State& device = headless::state();
  switch (asset.kind) {
    case Kind::font:
      EXPECT_EQ(font_cell_width(asset.slot), builtin_cell_width);
      EXPECT_EQ(font_cell_height(asset.slot), builtin_cell_height);
      break;
    case Kind::sprite:
      EXPECT_EQ(sprite_width(asset.slot), 0);
      EXPECT_EQ(sprite_height(asset.slot), 0);
      break;
    case Kind::sound: {
      // Half a sound file still begins like one; the device decides whether it plays.
      const bool loaded = contains(device.sounds_loaded, asset.slot);
      if (damage != Damage::truncated) {
        EXPECT_FALSE(loaded);
      }
      for (const headless::SoundEvent& played : device.sounds_played) {
        if (!loaded) {
          EXPECT_NE(played.slot, asset.slot) << "frame " << played.frame;
        }
      }
      break;
    }
    case Kind::music:
      if (damage != Damage::truncated) {
        EXPECT_FALSE(test_wav::music_starts() > 0);
      }
      break;
    case Kind::background:
      break;  // the views above
  }
}

std::string case_name(const ::testing::TestParamInfo<std::tuple<Asset, Damage>>& info) {
  std::string file = std::get<0>(info.param).file;
  std::replace(file.begin(), file.end(), '.', '_');
  return file + name_of(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedAssetTest,
                         ::testing::Combine(::testing::ValuesIn(assets),
                                            ::testing::Values(Damage::missing, Damage::empty,
                                                              Damage::truncated, Damage::garbage)),
                         case_name);

// The table above names every file the game comes with.
TEST(AssetTable, NamesEveryAssetFile) {
  std::vector<std::string> in_folder;
  for (const auto& entry : fs::directory_iterator(ASSETS_DIR)) {
    const std::string name = entry.path().filename().string();
    if (name != "FONT-LICENSE.txt") in_folder.push_back(name);
  }
  std::vector<std::string> in_table;
  for (const Asset& asset : assets) in_table.emplace_back(asset.file);
  std::sort(in_folder.begin(), in_folder.end());
  std::sort(in_table.begin(), in_table.end());
  EXPECT_EQ(in_table, in_folder);
}

}  // namespace
