#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include "runtime/text_string.h"
#include "tests/game/game_assets.h"
#include "tests/game/game_fixture.h"
#include "tests/game/highscore_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/stderr_capture.h"
#include "tests/robustness/scripted_game.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path table_file = highscore_file::name;

Bytes random_bytes(std::size_t count, std::uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

Bytes followed_by(Bytes bytes, std::size_t count) {
  const Bytes tail = random_bytes(count, 7);
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// The rows of the game-over screen that a file of five records gives.
std::vector<std::string> rows_of(const Bytes& b) {
  std::vector<std::string> rows;
  for (const auto& [field, score] : highscore_file::rows_in(b)) {
    const std::string name = field.substr(0, field.find('\0'));  // a name ends at a zero byte
    rows.push_back(std::to_string(rows.size() + 1) + "." + name + " - " + format_number(Number(score)).text);
  }
  return rows;
}

// Which table the game started the damaged run with.
enum class TableRead {
  saved,     // the table of the good file, as a run without damage reads it
  fallback,  // the default table, as with no file at all
  any,       // whatever the bytes say
};

// What lies at "Highscore.dat" once the damaged run is over.
enum class Afterwards {
  new_table,     // a whole file of the table the game-over screen showed
  good_file,     // the good file, byte for byte
  same_kind,     // what the damage put in its place, still that kind of thing
  folder,        // a folder
  through_link,  // the link to "saved/Highscore.dat", and there a whole new table
  nothing,       // the working folder itself is gone
};

// The folder that a link in the table's place leads into.
const fs::path saved_table = fs::path("saved") / highscore_file::name;

struct DamageCase {
  const char* what;
  std::function<void(const Bytes& good)> damage;  // done to the folder before the run
  bool room_for_files;                            // false: no file can grow past 16 bytes
  std::function<void()> at_ok;                    // done as "OK" is pressed
  TableRead table;
  Afterwards afterwards;
  const char* said;  // the one line said about the table, if any
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.what; }

void replace_with(const Bytes& bytes) { highscore_file::write_bytes(bytes); }

void link_to_saved_table() {
  fs::create_directories(saved_table.parent_path());
  fs::create_symlink(saved_table, table_file);
}

const char* const not_regular =
    "orbelquist: cannot read Highscore.dat: not a regular file; it is left as it is for this run";

const DamageCase cases[] = {
    {"empty", [](const Bytes&) { replace_with({}); }, true, {}, TableRead::fallback, Afterwards::new_table, ""},
    {"one byte", [](const Bytes& good) { replace_with({good[0]}); }, true, {}, TableRead::fallback,
     Afterwards::new_table, ""},
    {"34 bytes", [](const Bytes& good) { replace_with(Bytes(good.begin(), good.end() - 1)); }, true, {},
     TableRead::fallback, Afterwards::new_table, ""},
    {"36 bytes", [](const Bytes& good) { replace_with(followed_by(good, 1)); }, true, {}, TableRead::saved,
     Afterwards::new_table, ""},
    {"1000 bytes", [](const Bytes& good) { replace_with(followed_by(good, 1000 - 35)); }, true, {},
     TableRead::saved, Afterwards::new_table, ""},
    {"2 MB", [](const Bytes& good) { replace_with(followed_by(good, 2'000'000 - 35)); }, true, {},
     TableRead::saved, Afterwards::new_table, ""},
    {"35 bytes of garbage", [](const Bytes&) { replace_with(random_bytes(35, 1)); }, true, {}, TableRead::any,
     Afterwards::new_table, ""},
    {"1000 bytes of garbage", [](const Bytes&) { replace_with(random_bytes(1000, 2)); }, true, {},
     TableRead::any, Afterwards::new_table, ""},
    {"a folder of that name",
     [](const Bytes&) {
       fs::remove(table_file);
       fs::create_directory(table_file);
     },
     true, {}, TableRead::fallback, Afterwards::same_kind, not_regular},
    {"a FIFO of that name",
     [](const Bytes&) {
       fs::remove(table_file);
       ::mkfifo(table_file.c_str(), 0644);
     },
     true, {}, TableRead::fallback, Afterwards::same_kind, not_regular},
    {"a link that leads to itself",
     [](const Bytes&) {
       fs::remove(table_file);
       fs::create_symlink(table_file, table_file);
     },
     true, {}, TableRead::fallback, Afterwards::same_kind,
     "orbelquist: cannot read Highscore.dat: Too many levels of symbolic links; it is left as it is for this run"},
    {"a link to the table in another folder",
     [](const Bytes&) {
       fs::create_directory(saved_table.parent_path());
       fs::rename(table_file, saved_table);
       link_to_saved_table();
     },
     true, {}, TableRead::saved, Afterwards::through_link, ""},
    {"a link to no file yet",
     [](const Bytes&) {
       fs::remove(table_file);
       link_to_saved_table();
     },
     true, {}, TableRead::fallback, Afterwards::through_link, ""},
    {"no room for a new file", [](const Bytes&) {}, false, {}, TableRead::saved, Afterwards::good_file,
     "orbelquist: cannot save Highscore.dat: File too large"},
    {"a folder put in its place before the save", [](const Bytes&) {}, true,
     [] {
       fs::remove(table_file);
       fs::create_directory(table_file);
     },
     TableRead::saved, Afterwards::folder, "orbelquist: cannot save Highscore.dat: Is a directory"},
    {"the working folder removed before the save", [](const Bytes&) {}, true,
     [] { fs::remove_all(fs::current_path()); }, TableRead::saved, Afterwards::nothing,
     "orbelquist: cannot save Highscore.dat: No such file or directory"},
};

class DamagedHighscoreTest : public GameTest, public ::testing::WithParamInterface<DamageCase> {};

// A game saves a good table; then the file or its folder is damaged and the game runs
// again. It starts, plays through every screen and ends normally, and the good table
// is never lost: it is either left byte for byte or replaced by a whole new table.
TEST_P(DamagedHighscoreTest, TheGamePlaysAndNeverLosesAGoodTable) {
  const DamageCase& c = GetParam();
  copy_game_assets_here();
  const GameRun first = play_scripted_game();
  ASSERT_TRUE(first.finished);
  const Bytes good = highscore_file::read_bytes();
  ASSERT_EQ(good.size(), 35u);
  ASSERT_EQ(rows_of(good), first.table_shown);
  // The same game again over the good file, for the table it shows when nothing is wrong.
  const GameRun undamaged = play_scripted_game();
  highscore_file::write_bytes(good);

  c.damage(good);
  const fs::file_type damaged_kind = fs::symlink_status(table_file).type();
  GameRun run;
  StderrCapture said;
  {
    const FileSizeLimit limit(c.room_for_files ? RLIM_INFINITY : 16);
    run = play_scripted_game(0, c.at_ok);
  }
  // One line about the table when it is left alone or cannot be saved, and nothing
  // else but, with the folder removed under the game, the files it can no longer find.
  std::vector<std::string> said_about_table;
  for (const std::string& line : said.lines()) {
    if (line.find(highscore_file::name) != std::string::npos) {
      said_about_table.push_back(line);
    } else {
      EXPECT_EQ(line.rfind("orbelquist: cannot load ", 0), 0u) << line;
    }
  }
  EXPECT_EQ(said_about_table, *c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});

  EXPECT_EQ(run.exit_code, 0);
  EXPECT_TRUE(run.finished) << "the game came past every screen";
  switch (c.table) {
    case TableRead::saved:
      EXPECT_EQ(run.table_shown, undamaged.table_shown);
      break;
    case TableRead::fallback:
      EXPECT_EQ(run.table_shown, first.table_shown);
      break;
    case TableRead::any:
      EXPECT_EQ(run.table_shown.size(), 5u);
      break;
  }
  switch (c.afterwards) {
    case Afterwards::new_table:
      ASSERT_TRUE(fs::is_regular_file(table_file));
      EXPECT_EQ(fs::file_size(table_file), 35u);
      EXPECT_EQ(rows_of(highscore_file::read_bytes()), run.table_shown);
      break;
    case Afterwards::good_file:
      EXPECT_EQ(highscore_file::read_bytes(), good);
      break;
    case Afterwards::same_kind:
      EXPECT_EQ(fs::symlink_status(table_file).type(), damaged_kind);
      break;
    case Afterwards::folder:
      EXPECT_TRUE(fs::is_directory(table_file));
      break;
    case Afterwards::through_link:
      ASSERT_TRUE(fs::is_symlink(table_file));
      EXPECT_EQ(fs::read_symlink(table_file), saved_table);
      ASSERT_TRUE(fs::is_regular_file(saved_table));
      EXPECT_EQ(fs::file_size(saved_table), 35u);
      EXPECT_EQ(rows_of(test_file::read_file(saved_table)), run.table_shown);
      break;
    case Afterwards::nothing:
      EXPECT_FALSE(fs::exists(folder()));
      break;
  }
  if (fs::exists(folder())) {
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
      if (entry.symlink_status().type() == fs::file_type::directory) continue;
      const fs::path name = entry.path().filename();
      EXPECT_TRUE(name == table_file || fs::exists(fs::path(ASSETS_DIR) / name))
          << entry.path() << ": no file is left behind";
    }
  }
}

std::string case_name(const ::testing::TestParamInfo<DamageCase>& info) {
  std::string name;
  bool capital = true;
  for (const char ch : std::string(info.param.what)) {
    if (std::isalnum(static_cast<unsigned char>(ch))) {
      name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
      capital = false;
    } else {
      capital = true;
    }
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedHighscoreTest, ::testing::ValuesIn(cases), case_name);

}  // namespace
