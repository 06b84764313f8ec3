/*
 * Tests load_highscores and save_highscores against Highscore.dat in the working folder: 35 bytes
 * holding five records, each a 3-byte name and a little-endian 32-bit score. Each test dimensions
 * six name and score slots. Slots 0 to 4 hold the table, and slot 5 holds the finished game's
 * entry, which save_entry puts in the globals save reads. A result of -1 from exit_code_of means
 * the game goes on. Load keeps file order and falls back to the default table for a missing, short
 * or unreadable file. Save sorts all six slots and writes the first five. The tests check that a
 * failed save keeps the old file, that no temporary file is left, and that the old table's
 * permissions and any link are kept.
 */
#include "game/highscores.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>
#include "game/globals.h"
#include "runtime/dyn_array.h"
#include "tests/game/game_fixture.h"
#include "tests/game/highscore_file.h"
#include "tests/support/case_name.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/unreadable_file.h"

using namespace std::string_literals;

namespace {

using Bytes = std::vector<std::uint8_t>;
using highscore_file::put_record;
using highscore_file::read_bytes;
using highscore_file::write_bytes;

// Bounds of the 32-bit score field, used for the extreme-score file and the saturation check.
constexpr std::int32_t int32_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32_min = std::numeric_limits<std::int32_t>::min();

// One slot of the table: a name and its score.
struct Entry {
  std::string name;
  // A Number, so a slot can hold scores with fractions or beyond 32 bits before they are saved.
  Number score;
  // Compares name and then score, so whole tables compare with EXPECT_EQ.
  bool operator==(const Entry&) const = default;
};

// gtest prints an Entry with this on failure. Bytes outside printable ASCII, such as the zero
// bytes in odd names, print as \x escapes so they stay visible.
void PrintTo(const Entry& entry, std::ostream* out) {
  *out << '"';
  for (const unsigned char c : entry.name) {
    if (c >= 32 && c < 127) {
      *out << c;
    } else {
      *out << "\\x" << std::hex << int(c) << std::dec;
    }
  }
  *out << "\" " << entry.score;
}

// The table that load shows whenever the file cannot be used.
const std::vector<Entry> default_table = {
    {"AAA", 1000}, {"BBB", 800}, {"CCC", 600}, {"DDD", 400}, {"EEE", 200}};

// The file of the first five entries, whose names are three characters each.
Bytes file_of(const std::vector<Entry>& entries) {
  Bytes bytes;
  // Exactly five records, so a sixth entry is never written; each score is cast to int32, so
  // callers pass whole scores within range.
  for (std::size_t k = 0; k < 5; ++k) put_record(bytes, entries[k].name, std::int32_t(entries[k].score));
  return bytes;
}

class HighscoreTest : public GameTest {
 protected:
  // The table as game_main dimensions it before loading.
  void SetUp() override {
    GameTest::SetUp();
    // Six slots: the five saved entries and the new entry in slot 5.
    dimension_number_array(highscore_scores, 6, 0, 0, 0);
    dimension_string_array(highscore_names, 6, 0, 0, 0);
  }

  static void set_slots(const std::vector<Entry>& entries) {
    // Sets only as many slots as entries are given; the others keep their values.
    for (int k = 0; k < int(entries.size()); ++k) {
      element(highscore_names, k) = TextString(entries[std::size_t(k)].name);
      element(highscore_scores, k) = entries[std::size_t(k)].score;
    }
  }

  static std::vector<Entry> slots(int count) {
    std::vector<Entry> entries;
    for (int k = 0; k < count; ++k) {
      entries.push_back({element(highscore_names, k).text, element(highscore_scores, k)});
    }
    return entries;
  }

  // The game's "OK": the finished game's score under the entered name.
  static int save_entry(const Entry& added) {
    // save_highscores takes the new entry from score and entered_name.
    score = added.score;
    entered_name = TextString(added.name);
    return exit_code_of(save_highscores);
  }

  // Lists the working folder, so a leftover temporary file or a stray write shows up.
  std::vector<std::string> files_in_folder() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

// ---- load ----

struct LoadCase {
  const char* what;
  std::optional<Bytes> file;  // none: no file at all
  std::vector<Entry> expected;
};

// The scores rise through the file, which shows that load keeps file order rather than sorting.
Bytes ascending_file() {
  Bytes bytes;
  put_record(bytes, "ZED", -5);
  put_record(bytes, "LOW", 3);
  put_record(bytes, "MID", 40);
  put_record(bytes, "TOP", 500);
  put_record(bytes, "ACE", 70000);
  return bytes;
}
const std::vector<Entry> ascending_table = {
    {"ZED", -5}, {"LOW", 3}, {"MID", 40}, {"TOP", 500}, {"ACE", 70000}};

// 34 bytes: short of five whole records.
Bytes without_last_byte(Bytes bytes) {
  bytes.pop_back();
  return bytes;
}

// 36 bytes: one byte after the five records.
Bytes with_byte_after(Bytes bytes) {
  bytes.push_back('X');
  return bytes;
}

// Names with a zero byte at the start, in the middle or at the end, and bytes outside ASCII; load
// ends each name at its first zero byte.
Bytes odd_names_file() {
  Bytes bytes;
  put_record(bytes, "A\0B"s, 900);
  put_record(bytes, "\0QQ"s, 800);
  put_record(bytes, "a1~", 700);
  put_record(bytes, "\xff\x01\x7f", 600);
  put_record(bytes, "AB\0"s, 500);
  return bytes;
}

Bytes extreme_scores_file() {
  Bytes bytes;
  put_record(bytes, "MAX", int32_max);
  put_record(bytes, "ONE", 1);
  put_record(bytes, "NIL", 0);
  put_record(bytes, "NEG", -1);
  put_record(bytes, "MIN", int32_min);
  return bytes;
}

void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.what; }

class LoadHighscores : public HighscoreTest, public ::testing::WithParamInterface<LoadCase> {};

// Slot 5 holds a marker that load must leave alone, and the file bytes and folder listing show
// load never writes.
TEST_P(LoadHighscores, FillsFiveSlotsAndLeavesDiskAndSlotFiveAlone) {
  const LoadCase& c = GetParam();
  if (c.file) write_bytes(*c.file);
  set_slots({{"", 0}, {"", 0}, {"", 0}, {"", 0}, {"", 0}, {"OLD", 123}});

  EXPECT_EQ(exit_code_of(load_highscores), -1) << "the game starts";

  EXPECT_EQ(slots(5), c.expected);
  EXPECT_EQ(slots(6)[5], (Entry{"OLD", 123}));
  if (c.file) {
    EXPECT_EQ(read_bytes(), *c.file) << "the file is left as it is";
    EXPECT_EQ(files_in_folder(), std::vector<std::string>{"Highscore.dat"});
  } else {
    EXPECT_TRUE(files_in_folder().empty()) << "nothing is written at start";
  }
}

// A file one byte short falls back to the defaults, while one byte too many reads the first 35
// bytes and ignores the rest.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadHighscores,
    ::testing::Values(
        LoadCase{"no file", std::nullopt, default_table},
        LoadCase{"empty file", Bytes{}, default_table},
        LoadCase{"34 bytes", without_last_byte(ascending_file()), default_table},
        LoadCase{"35 bytes, kept in file order", ascending_file(), ascending_table},
        LoadCase{"36 bytes, the first 35 read", with_byte_after(ascending_file()), ascending_table},
        LoadCase{"names end at a zero byte, other bytes kept", odd_names_file(),
                 {{"A", 900}, {"", 800}, {"a1~", 700}, {"\xff\x01\x7f", 600}, {"AB", 500}}},
        LoadCase{"negative and extreme scores", extreme_scores_file(),
                 {{"MAX", Number(int32_max)},
                  {"ONE", 1},
                  {"NIL", 0},
                  {"NEG", -1},
                  {"MIN", Number(int32_min)}}}));

// ---- save: the sort and the file it writes ----

struct SaveCase {
  const char* what;
  std::vector<Entry> table;
  Entry added;
  std::vector<Entry> expected;  // all six slots after the save
};

void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.what; }

class SaveHighscores : public HighscoreTest, public ::testing::WithParamInterface<SaveCase> {};

// The slots are set, save sorts all six in place, and the file must hold the first five of the
// expected order.
TEST_P(SaveHighscores, SortsSixSlotsAndWritesTheFirstFive) {
  const SaveCase& c = GetParam();
  set_slots(c.table);

  EXPECT_EQ(save_entry(c.added), -1);

  EXPECT_EQ(slots(6), c.expected);
  EXPECT_EQ(read_bytes(), file_of(c.expected));
  EXPECT_EQ(files_in_folder(), std::vector<std::string>{"Highscore.dat"}) << "no temporary file left";
}

// Sorted by score, highest first. Ties do not keep their order: in the first case BBB and CCC swap
// and the new entry stays behind them, and five equal scores rotate so AAA ends fifth. A score
// equal to the fifth stays in slot 5 and off the file.
INSTANTIATE_TEST_SUITE_P(
    Entries, SaveHighscores,
    ::testing::Values(
        SaveCase{"equal scores change places, the new one goes behind them",
                 {{"AAA", 1000}, {"BBB", 800}, {"CCC", 800}, {"DDD", 400}, {"EEE", 200}},
                 {"NNN", 800},
                 {{"AAA", 1000}, {"CCC", 800}, {"BBB", 800}, {"NNN", 800}, {"DDD", 400}, {"EEE", 200}}},
        SaveCase{"five equal scores rotate",
                 {{"AAA", 1000}, {"BBB", 1000}, {"CCC", 1000}, {"DDD", 1000}, {"EEE", 1000}},
                 {"NNN", 500},
                 {{"BBB", 1000}, {"CCC", 1000}, {"DDD", 1000}, {"EEE", 1000}, {"AAA", 1000}, {"NNN", 500}}},
        SaveCase{"700 into the default table",
                 default_table,
                 {"NEW", 700},
                 {{"AAA", 1000}, {"BBB", 800}, {"NEW", 700}, {"CCC", 600}, {"DDD", 400}, {"EEE", 200}}},
        SaveCase{"a score equal to the fifth stays out",
                 default_table,
                 {"NEW", 200},
                 {{"AAA", 1000}, {"BBB", 800}, {"CCC", 600}, {"DDD", 400}, {"EEE", 200}, {"NEW", 200}}},
        SaveCase{"a score of 0 still writes the table",
                 default_table,
                 {"KFC", 0},
                 {{"AAA", 1000}, {"BBB", 800}, {"CCC", 600}, {"DDD", 400}, {"EEE", 200}, {"KFC", 0}}},
        SaveCase{"a score above all goes first",
                 {{"ONE", 90}, {"TWO", 70}, {"THR", 50}, {"FOU", 30}, {"FIV", 10}},
                 {"TOP", 5000},
                 {{"TOP", 5000}, {"ONE", 90}, {"TWO", 70}, {"THR", 50}, {"FOU", 30}, {"FIV", 10}}},
        SaveCase{"a table in file order gets sorted, negatives last",
                 ascending_table,
                 {"NEW", 0},
                 {{"ACE", 70000}, {"TOP", 500}, {"MID", 40}, {"LOW", 3}, {"NEW", 0}, {"ZED", -5}}}));

// 70000 is 0x011170, written 70 11 01 00; 1000 is 0x3e8, written e8 03; 256 is written 00 01; -2
// is written fe ff ff ff. The -3 entry sorts last and is not written.
TEST_F(HighscoreTest, WritesTheThirtyFiveBytesOfTheTable) {
  set_slots({{"ZQX", 70000}, {"AAA", 1000}, {"MID", 256}, {"LOW", 1}, {"NEG", -2}});

  ASSERT_EQ(save_entry({"OUT", -3}), -1);

  const Bytes expected = {
      'Z', 'Q', 'X', 0x70, 0x11, 0x01, 0x00,  //
      'A', 'A', 'A', 0xe8, 0x03, 0x00, 0x00,  //
      'M', 'I', 'D', 0x00, 0x01, 0x00, 0x00,  //
      'L', 'O', 'W', 0x01, 0x00, 0x00, 0x00,  //
      'N', 'E', 'G', 0xfe, 0xff, 0xff, 0xff,
  };
  EXPECT_EQ(read_bytes(), expected);
}

// After loading, each name is its text up to the first zero byte. Saving pads it back to 3 bytes
// with zeros, so "A\0B" returns as "A\0\0" and the byte after the zero is lost.
TEST_F(HighscoreTest, ShortAndOddNamesKeepTheirFieldsThroughLoadAndSave) {
  write_bytes(odd_names_file());
  load_highscores();

  ASSERT_EQ(save_entry({"OUT", 10}), -1);

  // Each name field stays 3 bytes wide, padded with zero bytes, so no record shifts.
  Bytes expected;
  put_record(expected, "A\0\0"s, 900);
  put_record(expected, "\0\0\0"s, 800);
  put_record(expected, "a1~", 700);
  put_record(expected, "\xff\x01\x7f", 600);
  put_record(expected, "AB\0"s, 500);
  EXPECT_EQ(read_bytes(), expected);
}

struct ScoreField {
  Number score;
  std::int32_t written;
};

// Fractions are cut toward zero, 1234.9 to 1234 and -0.9 to 0, and values outside the int32 range
// are written as the nearer bound. The scores are already in descending order, so the save keeps
// each in place.
TEST_F(HighscoreTest, ScoresAreTruncatedAndSaturatedToThirtyTwoBits) {
  const ScoreField fields[] = {
      {Number(1e10), int32_max}, {Number(1234.9), 1234}, {7, 7}, {Number(-0.9), 0}, {Number(-1e10), int32_min},
  };
  Bytes expected;
  for (int k = 0; k < 5; ++k) {
    const std::string name(3, char('A' + k));
    element(highscore_names, k) = TextString(name);
    element(highscore_scores, k) = fields[k].score;
    put_record(expected, name, fields[k].written);
  }

  // -2e10 sorts below all the others into slot 5, so it is not written.
  ASSERT_EQ(save_entry({"OUT", Number(-2e10)}), -1);

  EXPECT_EQ(read_bytes(), expected);
}

// ---- save: failures keep the old file and the game ----

const std::vector<Entry> sorted_with_700 = {
    {"AAA", 1000}, {"BBB", 800}, {"NEW", 700}, {"CCC", 600}, {"DDD", 400}, {"EEE", 200}};

TEST_F(HighscoreTest, AWriteThatFailsPartWayLeavesTheOldFileWhole) {
  const Bytes old_file = file_of(default_table);
  write_bytes(old_file);
  load_highscores();

  // The result is taken inside the block, so the size limit is lifted again before the file is
  // read back.
  int end = 0;
  StderrCapture said;
  {
    const FileSizeLimit limit(16);  // the new file's write stops after 16 of 35 bytes
    end = save_entry({"NEW", 700});
  }

  EXPECT_EQ(end, -1) << "the game goes on";
  // The message names the file and gives the system's text for the error that the size limit
  // caused.
  EXPECT_EQ(said.text(), "orbelquist: cannot save Highscore.dat: File too large\n");
  EXPECT_EQ(read_bytes(), old_file);
  EXPECT_EQ(files_in_folder(), std::vector<std::string>{"Highscore.dat"}) << "no temporary file left";
  // Only the disk keeps the old table; the sorted table with NEW stays in memory.
  EXPECT_EQ(slots(6), sorted_with_700);

  // The table kept in memory reaches the disk at the next save that can write.
  ASSERT_EQ(save_entry({"LOW", 1}), -1);
  EXPECT_EQ(read_bytes(), file_of(sorted_with_700));
}

// As root a read-only folder still takes files, so the working folder is removed
// from under the game instead: nothing can be created in it.
TEST_F(HighscoreTest, AFileThatCannotBeCreatedLeavesTheTableInMemory) {
  // No file exists, so the default table is loaded before the working folder itself is removed.
  load_highscores();
  std::filesystem::remove_all(folder());

  StderrCapture said;
  EXPECT_EQ(save_entry({"NEW", 700}), -1) << "the game goes on";
  EXPECT_EQ(said.text(), "orbelquist: cannot save Highscore.dat: No such file or directory\n");

  EXPECT_EQ(slots(6), sorted_with_700);
  // The failed save does not create the folder again.
  EXPECT_FALSE(std::filesystem::exists(folder()));
}

// A file that is there but cannot be read is shown as no file is, and kept: the table
// in memory never goes over it in this run.
class UnreadableHighscores : public HighscoreTest, public ::testing::WithParamInterface<int> {};

// make_unreadable makes reading fail with the parameter's errno. Load prints one line and shows
// the defaults, and the two saves after it leave the file as it was while the table in memory goes
// on sorting.
TEST_P(UnreadableHighscores, ShowsTheDefaultTableAndKeepsTheFile) {
  write_bytes(ascending_file());
  make_unreadable("Highscore.dat", GetParam());

  StderrCapture said;
  EXPECT_EQ(exit_code_of(load_highscores), -1);
  EXPECT_EQ(slots(5), default_table);
  EXPECT_EQ(save_entry({"NEW", 700}), -1) << "the game goes on";
  EXPECT_EQ(save_entry({"TOP", 5000}), -1);

  // Only the load's line appears, so neither save reported anything.
  EXPECT_EQ(said.lines(), std::vector<std::string>{"orbelquist: cannot read Highscore.dat: " +
                                                   std::string(std::strerror(GetParam())) +
                                                   "; it is left as it is for this run"});
  // The memory table holds both new entries sorted in among the defaults, while the file still
  // holds the ascending table.
  EXPECT_EQ(slots(5), (std::vector<Entry>{{"TOP", 5000}, {"AAA", 1000}, {"BBB", 800}, {"NEW", 700}, {"CCC", 600}}));
  EXPECT_EQ(read_bytes(), ascending_file());
  EXPECT_EQ(files_in_folder(), std::vector<std::string>{"Highscore.dat"});
}

// EACCES, EIO and EPERM each produce their own strerror text in the message.
INSTANTIATE_TEST_SUITE_P(Errors, UnreadableHighscores, ::testing::Values(EACCES, EIO, EPERM));

// A table kept elsewhere through a link is read through it, and saved to the file it
// leads to; the link stays.
TEST_F(HighscoreTest, ATableBehindALinkIsSavedThroughIt) {
  std::filesystem::create_directory("saved");
  test_file::write_file("saved/table.dat", ascending_file());
  // The link's target is relative, so it resolves from the working folder, where the link lies.
  std::filesystem::create_symlink("saved/table.dat", "Highscore.dat");
  load_highscores();
  EXPECT_EQ(slots(5), ascending_table);

  ASSERT_EQ(save_entry({"NEW", 0}), -1);

  // The save writes through the link rather than replacing it.
  EXPECT_EQ(std::filesystem::read_symlink("Highscore.dat"), "saved/table.dat");
  EXPECT_EQ(test_file::read_file("saved/table.dat"),
            file_of({{"ACE", 70000}, {"TOP", 500}, {"MID", 40}, {"LOW", 3}, {"NEW", 0}}));
  std::vector<std::string> names = files_in_folder();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Highscore.dat", "saved"}));
  // saved holds only table.dat, so nothing was left beside the link's target.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("saved"), std::filesystem::directory_iterator()), 1)
      << "no temporary file left beside the table";
}

// ---- save: whom the saved table may be read by ----

struct ModeCase {
  const char* name;
  std::function<void()> lay_out;  // the table at "Highscore.dat" before the save, if any
  const char* file;               // where the saved table lies
  mode_t mode;                    // its permissions after the save
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// The default table with the given permission bits; an ASSERT failure here returns only from this
// helper.
void old_table_at(const char* file, mode_t mode) {
  test_file::write_file(file, file_of(default_table));
  ASSERT_EQ(::chmod(file, mode), 0);
}

mode_t permissions_of(const char* file) {
  struct stat st {};
  EXPECT_EQ(::stat(file, &st), 0) << file;
  // Only the permission bits, so the file-type bits do not affect the comparison.
  return st.st_mode & 0777;
}

class SavedTableMode : public HighscoreTest, public ::testing::WithParamInterface<ModeCase> {};

// A table the player made private stays so after a save: the new file takes the
// permissions of the one it replaces, through a link too; a table saved for the first
// time reads like any other file.
TEST_P(SavedTableMode, IsThatOfTheTableReplaced) {
  const ModeCase& c = GetParam();
  // saved exists in every case, so a link can point into it even where no table is laid out there.
  std::filesystem::create_directory("saved");
  c.lay_out();
  // Taken before the save, to check afterwards that the link is still there.
  const bool was_link = std::filesystem::is_symlink("Highscore.dat");
  load_highscores();

  StderrCapture said;
  ASSERT_EQ(save_entry({"NEW", 700}), -1);

  // A save that succeeds prints nothing.
  EXPECT_EQ(said.text(), "");
  EXPECT_EQ(test_file::read_file(c.file), file_of(sorted_with_700));
  // Both modes print in octal, as they are written in the cases.
  EXPECT_EQ(permissions_of(c.file), c.mode) << std::oct << permissions_of(c.file) << " for " << c.mode;
  if (was_link) {
    EXPECT_EQ(std::filesystem::read_symlink("Highscore.dat"), "saved/table.dat") << "still a link";
  }
}

// Where the table was already there, it keeps its mode, and behind a link the mode is that of the
// link's target. A first save is expected at 0644, including through a link to a table not yet
// there, where the save creates saved/table.dat.
const ModeCase mode_cases[] = {
    {"Private", [] { old_table_at("Highscore.dat", 0600); }, "Highscore.dat", 0600},
    {"ReadableByTheGroup", [] { old_table_at("Highscore.dat", 0640); }, "Highscore.dat", 0640},
    {"ReadOnlyForAll", [] { old_table_at("Highscore.dat", 0444); }, "Highscore.dat", 0444},
    {"NoTableYet", [] {}, "Highscore.dat", 0644},
    {"LinkToAPrivateTable",
     [] {
       old_table_at("saved/table.dat", 0600);
       std::filesystem::create_symlink("saved/table.dat", "Highscore.dat");
     },
     "saved/table.dat", 0600},
    {"LinkToNoTableYet", [] { std::filesystem::create_symlink("saved/table.dat", "Highscore.dat"); },
     "saved/table.dat", 0644},
};

INSTANTIATE_TEST_SUITE_P(Tables, SavedTableMode, ::testing::ValuesIn(mode_cases), case_name);

}  // namespace
