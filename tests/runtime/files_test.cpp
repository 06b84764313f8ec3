/*
 * Checks the numbered file channels. Mode 1 loads a whole file, up to 1 MiB, into memory and hands
 * out little-endian int32s and fixed-length text from it. Mode 0 collects written bytes in a file
 * beside the target, which replaces the target only when the channel is closed or reopened.
 * Failures other than a missing file print one line on stderr and leave the channel closed; a name
 * that could not be read is then refused for writing for the rest of the run. Reads past the end
 * and misuse of a channel end the program with code 3, and channels outside the valid range with
 * code 7.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "runtime/files.h"
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/file_contents.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/unreadable_file.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class FilesTest : public RuntimeTest {
 protected:
  // Only the top level of the test folder is listed, so files that a write leaves waiting beside
  // their target show up here.
  std::set<std::string> names_in_folder() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder()))
      names.insert(entry.path().filename().string());
    return names;
  }

  // Counts the entries of /proc/self/fd. The iterator's own descriptor is counted in every call
  // alike, so two counts can still be compared.
  static int open_descriptors() {
    return static_cast<int>(
        std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
  }

  // A highscore file's worth: 35 bytes of a pattern that no default would produce.
  static Bytes old_table() {
    // The bytes run 200, 199, … down to 166, so the first four read back as the int32 0xC5C6C7C8.
    Bytes bytes;
    for (int i = 0; i < 35; ++i) bytes.push_back(static_cast<std::uint8_t>(200 - i));
    return bytes;
  }
};

// Every first run meets no file: nothing is said, and the file can be made.
TEST_F(FilesTest, AMissingFileDoesNotOpenAndCannotBeRead) {
  StderrCapture said;
  // A missing file returns 0 for mode 1 without a message, and the channel stays closed.
  EXPECT_EQ(open_file_channel(1, "Highscore.dat", 1), 0);
  std::int32_t v = 0;
  // A read from that closed channel ends the program with code 3, and the size reported stays 0.
  EXPECT_EQ(exit_code_of([&] { read_file_int32(1, v); }), 3);
  EXPECT_EQ(file_channel_size(1), 0);
  EXPECT_TRUE(names_in_folder().empty()) << "reading creates nothing";

  // Mode 0 creates the missing file; the int32 5 reaches the disk as the four little-endian bytes
  // 5, 0, 0, 0.
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  write_file_int32(1, 5);
  EXPECT_EQ(close_file_channel(1), 1);
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), (Bytes{5, 0, 0, 0}));
  EXPECT_EQ(said.text(), "");
}

TEST_F(FilesTest, WhatCannotBeReadAsAFileDoesNotOpen) {
  fs::create_directory(folder() / "folder.dat");
  test_file::write_file(folder() / "largest.dat", Bytes(std::size_t{1} << 20, 7));
  struct Case {
    const char* name;
    int opened;
    const char* said;
  };
  // A folder is refused with the read message. The 1 MiB file still opens. An empty name opens
  // nothing and prints nothing, like a missing file.
  const Case cases[] = {
      {"folder.dat", 0,
       "orbelquist: cannot read folder.dat: not a regular file; it is left as it is for this run\n"},
      {"largest.dat", 1, ""},
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    StderrCapture said;
    EXPECT_EQ(open_file_channel(2, c.name, 1), c.opened) << c.name;
    EXPECT_EQ(said.text(), c.said) << c.name;
  }
}

// What such a file holds was never seen: writing it anew could only lose it.
struct UnreadableCase {
  const char* name;
  // Runs inside the test, so the file types it lays out are made fresh for each case.
  std::function<void()> lay_out;  // puts "Highscore.dat" in place, unreadable
  const char* why;
};
// Lets gtest print a case by its name rather than by its bytes and function object.
void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

class UnreadableFile : public FilesTest, public ::testing::WithParamInterface<UnreadableCase> {
 protected:
  // The kind of file at the name, and the bytes of a regular one.
  static std::pair<fs::file_type, Bytes> at_name() {
    // symlink_status does not follow links, so the looping link yields a type instead of an error.
    const fs::file_type type = fs::symlink_status("Highscore.dat").type();
    return {type, type == fs::file_type::regular ? test_file::read_file("Highscore.dat") : Bytes{}};
  }
};

TEST_P(UnreadableFile, IsNeverWrittenOverInTheSameRun) {
  const UnreadableCase& c = GetParam();
  c.lay_out();
  const auto before = at_name();

  StderrCapture said;
  // The failed read marks the name. From then on mode 0 on this name also returns 0, on any
  // channel, while other names are still written.
  EXPECT_EQ(open_file_channel(1, "Highscore.dat", 1), 0);
  EXPECT_EQ(open_file_channel(1, "Highscore.dat", 0), 0);
  EXPECT_EQ(exit_code_of([] { write_file_int32(1, 5); }), 3) << "nothing to write to";
  EXPECT_EQ(open_file_channel(2, "Highscore.dat", 1), 0) << "read again";
  EXPECT_EQ(open_file_channel(2, "Highscore.dat", 0), 0) << "on another channel";
  ASSERT_EQ(open_file_channel(3, "other.dat", 0), 1) << "other files are written";
  EXPECT_EQ(close_file_channel(3), 1);

  // Only the read prints a line; the refused writes add nothing.
  EXPECT_EQ(said.lines(), std::vector<std::string>{"orbelquist: cannot read Highscore.dat: " + std::string(c.why) +
                                                   "; it is left as it is for this run"})
      << "said once, at the read; the writes refused say nothing more";
  // The thing at the name, whatever its type and bytes, is exactly what it was before the first
  // open.
  EXPECT_EQ(at_name(), before);
  EXPECT_EQ(names_in_folder(), (std::set<std::string>{"Highscore.dat", "other.dat"}));
}

const UnreadableCase unreadable_cases[] = {
    {"NoPermission",
     [] {
       test_file::write_file("Highscore.dat", Bytes(35, 'A'));
       make_unreadable("Highscore.dat", EACCES);
     },
     "Permission denied"},
    {"InputOutputError",
     [] {
       test_file::write_file("Highscore.dat", Bytes(35, 'A'));
       make_unreadable("Highscore.dat", EIO);
     },
     "Input/output error"},
    {"Folder", [] { fs::create_directory("Highscore.dat"); }, "not a regular file"},
    {"Fifo", [] { ASSERT_EQ(::mkfifo("Highscore.dat", 0644), 0); }, "not a regular file"},
    {"LinkLoop", [] { fs::create_symlink("Highscore.dat", "Highscore.dat"); },
     "Too many levels of symbolic links"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableFile, ::testing::ValuesIn(unreadable_cases), case_name);

// A new run may read the file again, and write it once it could.
TEST_F(FilesTest, ANewRunForgetsTheFileLeftAlone) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  make_unreadable("Highscore.dat", EACCES);
  {
    const StderrCapture said;
    // The failed read prints a message; the capture keeps it out of the test output.
    ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 0);
  }
  // After restart the same file opens for reading and writing, so the refusal of the first run is
  // not carried over.
  restart();
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1) << "the file is read as ever";
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  write_file_text(1, "NEW");
  ASSERT_EQ(close_file_channel(1), 1);
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), (Bytes{'N', 'E', 'W'}));
}

// A good table with junk grown after it keeps its table, however long the junk.
TEST_F(FilesTest, AFileOverOneMebibyteIsReadUpToThere) {
  Bytes bytes = old_table();
  // 2 << 20 makes a 2 MiB file whose first 35 bytes are the old table, followed by 0xAB.
  bytes.resize(2 << 20, 0xab);
  test_file::write_file(folder() / "Highscore.dat", bytes);

  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  // Only the first 1 << 20 bytes are loaded.
  EXPECT_EQ(file_channel_size(1), 1 << 20);
  std::int32_t first = 0;
  read_file_int32(1, first);
  EXPECT_EQ(first, static_cast<std::int32_t>(0xc5c6c7c8));
  TextString skipped;
  // After the 4-byte int, skipping (1 << 20) - 4 bytes of text lands exactly on the 1 MiB end.
  // That read returns, so the next int32 has no bytes left and fails with code 3.
  EXPECT_EQ(exit_code_of([&] { read_file_text(1, skipped, (1 << 20) - 4); }), -1);
  EXPECT_EQ(exit_code_of([&] { read_file_int32(1, first); }), 3) << "the reads end at 1 MiB";
}

TEST_F(FilesTest, Int32sRoundTripAsLittleEndianIncludingNegativesAndExtremes) {
  // Covers sign bits and both ends of the int32 range, so a sign-extending or big-endian encoding
  // would differ on disk.
  const std::int32_t values[] = {0,
                                 1,
                                 -1,
                                 1000,
                                 -200,
                                 0x12345678,
                                 std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  for (const std::int32_t v : values) write_file_int32(1, v);
  ASSERT_EQ(close_file_channel(1), 1);

  const Bytes on_disk = test_file::read_file(folder() / "Highscore.dat");
  ASSERT_EQ(on_disk.size(), 4 * std::size(values));
  // -1 at offset 8 is four 0xFF bytes. -200 at offset 16 is 0xFFFFFF38, stored low byte first.
  // INT32_MIN at offset 24 has only its top byte set, 0x80.
  EXPECT_EQ(Bytes(on_disk.begin() + 8, on_disk.begin() + 12), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(on_disk.begin() + 16, on_disk.begin() + 20), (Bytes{0x38, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(on_disk.begin() + 20, on_disk.begin() + 24), (Bytes{0x78, 0x56, 0x34, 0x12}));
  EXPECT_EQ(Bytes(on_disk.begin() + 24, on_disk.begin() + 28), (Bytes{0x00, 0x00, 0x00, 0x80}));

  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  EXPECT_EQ(file_channel_size(1), static_cast<std::int64_t>(on_disk.size()));
  for (const std::int32_t expected : values) {
    // v starts at 7, so a read that left it unset would not match any of the values written.
    std::int32_t v = 7;
    read_file_int32(1, v);
    EXPECT_EQ(v, expected);
  }
  EXPECT_EQ(close_file_channel(1), 1);
}

TEST_F(FilesTest, TextIsWrittenAsItsCharactersAlone) {
  ASSERT_EQ(open_file_channel(0, "names.dat", 0), 1);
  // No length and no terminator is written: the empty text adds nothing, and bytes above 0x7F go
  // out unchanged.
  for (const char* name : {"AAA", "", "B", "\xC4\xFF"}) write_file_text(0, TextString(name));
  // A zero byte inside the text is written as well, so text is not cut at its first zero on
  // output.
  write_file_text(0, TextString(std::string("Z\0Y", 3)));
  ASSERT_EQ(close_file_channel(0), 1);
  EXPECT_EQ(test_file::read_file(folder() / "names.dat"), (Bytes{'A', 'A', 'A', 'B', 0xC4, 0xFF, 'Z', 0, 'Y'}));
}

TEST_F(FilesTest, TextReadsConsumeTheCountAndStopAtTheFirstZero) {
  test_file::write_file(folder() / "names.dat", Bytes{'A', 0, 'B', 'X', 'Y', 'Z', 0, 0, 0, 'Q', 'R'});
  ASSERT_EQ(open_file_channel(3, "names.dat", 1), 1);
  struct Step {
    int count;
    const char* expected;
  };
  // The file is A 0 B X Y Z 0 0 0 Q R. The first read takes A, 0 and B but keeps only "A"; the
  // next takes XYZ. A count of 0 still replaces "old" with "". Three zeros give "", and the last
  // two bytes give "QR".
  const Step steps[] = {{3, "A"}, {3, "XYZ"}, {0, ""}, {3, ""}, {2, "QR"}};
  for (const Step& s : steps) {
    TextString text("old");
    read_file_text(3, text, s.count);
    EXPECT_EQ(text.text, s.expected);
  }
}

// The highscore table: five names of 3 bytes, each followed by a 4-byte score.
TEST_F(FilesTest, ReadingPastTheEndEndsTheProgramWithCode3) {
  struct Case {
    std::size_t size;
    int exit_code;
  };
  // Five 3-byte names and five int32s need 35 bytes. 36 leaves one byte over; 34 ends on the last
  // score, and fewer bytes end earlier.
  const Case cases[] = {{35, -1}, {36, -1}, {34, 3}, {31, 3}, {3, 3}, {0, 3}};
  for (const Case& c : cases) {
    test_file::write_file(folder() / "Highscore.dat", Bytes(c.size, 'A'));
    ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
    const int code = exit_code_of([] {
      for (int k = 0; k < 5; ++k) {
        TextString name;
        std::int32_t score = 0;
        read_file_text(1, name, 3);
        read_file_int32(1, score);
      }
    });
    EXPECT_EQ(code, c.exit_code) << c.size << " bytes";
    // Closing between cases lets the next open start a fresh read of the rewritten file.
    close_file_channel(1);
  }
}

TEST_F(FilesTest, ReadsAndWritesNeedAChannelOpenForThem) {
  test_file::write_file(folder() / "in.dat", Bytes(8, 1));
  ASSERT_EQ(open_file_channel(4, "in.dat", 1), 1);
  ASSERT_EQ(open_file_channel(5, "out.dat", 0), 1);
  std::int32_t v = 0;
  TextString text;
  struct Case {
    const char* what;
    std::function<void()> call;
  };
  // Reading a write channel, writing a read channel, touching a closed channel and a negative text
  // count all end the program with code 3.
  const Case cases[] = {
      {"int32 from a written channel", [&] { read_file_int32(5, v); }},
      {"text from a written channel", [&] { read_file_text(5, text, 1); }},
      {"text from a closed channel", [&] { read_file_text(6, text, 0); }},
      {"negative count", [&] { read_file_text(4, text, -1); }},
      {"int32 to a read channel", [&] { write_file_int32(4, 1); }},
      {"text to a read channel", [&] { write_file_text(4, "A"); }},
      {"int32 to a closed channel", [&] { write_file_int32(6, 1); }},
      {"text to a closed channel", [&] { write_file_text(6, "A"); }},
  };
  for (const Case& c : cases) EXPECT_EQ(exit_code_of(c.call), 3) << c.what;
}

TEST_F(FilesTest, ChannelsOutsideZeroToSevenEndTheProgramWithCode7) {
  std::int32_t v = 0;
  TextString text;
  for (const int channel : {8, -1, 1000}) {
    const std::function<void()> calls[] = {
        [&] { open_file_channel(channel, "Highscore.dat", 1); },
        [&] { open_file_channel(channel, "Highscore.dat", 0); },
        [&] { close_file_channel(channel); },
        [&] { file_channel_size(channel); },
        [&] { read_file_int32(channel, v); },
        [&] { read_file_text(channel, text, 3); },
        [&] { write_file_int32(channel, 1); },
        [&] { write_file_text(channel, "A"); },
    };
    for (const auto& call : calls) EXPECT_EQ(exit_code_of(call), 7) << "channel " << channel;
  }
  // Not even the write opens created a file.
  EXPECT_TRUE(names_in_folder().empty());
}

TEST_F(FilesTest, EveryChannelWorksOnItsOwn) {
  for (int channel = 0; channel < file_channel_count; ++channel) {
    ASSERT_EQ(open_file_channel(channel, TextString("f" + std::to_string(channel)), 0), 1);
    write_file_int32(channel, channel * 100);
  }
  for (int channel = 0; channel < file_channel_count; ++channel)
    EXPECT_EQ(close_file_channel(channel), 1);
  for (int channel = 0; channel < file_channel_count; ++channel) {
    ASSERT_EQ(open_file_channel(channel, TextString("f" + std::to_string(channel)), 1), 1);
  }
  // Reading the channels in reverse order shows that each keeps its own contents and position.
  for (int channel = file_channel_count - 1; channel >= 0; --channel) {
    std::int32_t v = -1;
    read_file_int32(channel, v);
    EXPECT_EQ(v, channel * 100);
  }
}

TEST_F(FilesTest, AReadIsHeldInMemorySoNoDescriptorStaysOpen) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  const int before = open_descriptors();
  // The whole file is read at the open, and the count of descriptors is the same afterwards.
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  EXPECT_EQ(open_descriptors(), before);
  // The file is removed, yet its first three bytes, 200, 199 and 198 from old_table, are still
  // read.
  fs::remove(folder() / "Highscore.dat");
  TextString name;
  read_file_text(1, name, 3);
  EXPECT_EQ(name.text, "\xC8\xC7\xC6");
}

TEST_F(FilesTest, ReopeningAChannelReadsFromTheFirstByteAgain) {
  test_file::write_file(folder() / "Highscore.dat", Bytes{1, 0, 0, 0, 2, 0, 0, 0});
  std::int32_t v = 0;
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  read_file_int32(1, v);
  // Reopening loads the file again from the start, so v is 1 again rather than the second int, 2.
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  read_file_int32(1, v);
  EXPECT_EQ(v, 1);
}

TEST_F(FilesTest, AWrittenFileReplacesTheOldOneOnlyWhenClosed) {
  test_file::write_file(folder() / "Highscore.dat", Bytes(100, 9));
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  write_file_text(1, "KFC");
  write_file_int32(1, 700);
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), Bytes(100, 9))
      << "the old file stands until the close";
  // The new bytes wait in a second file until the close.
  EXPECT_EQ(names_in_folder().size(), 2u) << "the new bytes wait beside it";
  ASSERT_EQ(close_file_channel(1), 1);
  // 700 is 0x02BC, so the little-endian bytes BC 02 00 00 follow "KFC".
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), (Bytes{'K', 'F', 'C', 0xBC, 0x02, 0, 0}));
  EXPECT_EQ(names_in_folder(), std::set<std::string>{"Highscore.dat"});
  // Masked to the permission bits, the committed file is 0644: owner read and write, group and
  // others read.
  EXPECT_EQ(fs::status(folder() / "Highscore.dat").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_F(FilesTest, AFileWrittenWithNothingIsEmpty) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  // Opening for writing and closing with no writes replaces the old table with an empty file.
  ASSERT_EQ(close_file_channel(1), 1);
  EXPECT_TRUE(test_file::read_file(folder() / "Highscore.dat").empty());
}

TEST_F(FilesTest, ReopeningAWrittenChannelCommitsItFirst) {
  ASSERT_EQ(open_file_channel(1, "first.dat", 0), 1);
  write_file_text(1, "ONE");
  // Reopening the channel for reading first commits the written bytes, so "ONE" is read back and
  // no waiting file is left.
  ASSERT_EQ(open_file_channel(1, "first.dat", 1), 1);
  TextString text;
  read_file_text(1, text, 3);
  EXPECT_EQ(text.text, "ONE");
  EXPECT_EQ(names_in_folder(), std::set<std::string>{"first.dat"});
}

TEST_F(FilesTest, AResetDropsAWrittenFileWithoutTouchingTheOldOne) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  write_file_text(1, "NEW");
  // reset_runtime drops the uncommitted bytes and their waiting file, and leaves the channel
  // closed.
  reset_runtime();
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), old_table());
  EXPECT_EQ(names_in_folder(), std::set<std::string>{"Highscore.dat"});
  EXPECT_EQ(close_file_channel(1), 1) << "the channel is closed";
}

TEST_F(FilesTest, ClosingWhatHasNothingToCommitSucceeds) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  // Closing a channel that was never opened, one opened for reading, and the same one twice all
  // return 1 and change no file.
  EXPECT_EQ(close_file_channel(1), 1);
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  EXPECT_EQ(close_file_channel(1), 1);
  EXPECT_EQ(close_file_channel(1), 1);
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), old_table());
}

TEST_F(FilesTest, OtherModesOpenNothingAndCloseTheChannel) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  for (const int mode : {2, -1, 100}) {
    ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
    // Any mode other than 0 or 1 returns 0 and leaves the channel with nothing open, as the size
    // of 0 shows.
    EXPECT_EQ(open_file_channel(1, "Highscore.dat", mode), 0) << "mode " << mode;
    EXPECT_EQ(file_channel_size(1), 0) << "mode " << mode;
  }
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), old_table());
}

// Nor is one that cannot be looked at, through a link or not: nothing is made.
TEST_F(FilesTest, AFileThatCannotBeCreatedGivesZeroAndSaysWhy) {
  test_file::write_file(folder() / "plain", Bytes{1});
  fs::create_symlink("plain/table.dat", "through-a-file.dat");
  fs::create_symlink("loop", "loop");
  // 300 characters is longer than the usual 255-byte limit on one name, whether it is given
  // directly or reached through a link.
  const std::string too_long(300, 'n');
  fs::create_symlink(too_long, "too-long.dat");
  const std::set<std::string> before = names_in_folder();
  struct Case {
    std::string name;
    std::string why;
  };
  const Case cases[] = {
      {"missing/Highscore.dat", "No such file or directory"},
      {"plain/Highscore.dat", "Not a directory"},
      {"", "No such file or directory"},
      {"through-a-file.dat", "Not a directory"},
      {"loop/Highscore.dat", "Too many levels of symbolic links"},
      {too_long, "File name too long"},
      {"too-long.dat", "File name too long"},
  };
  for (const Case& c : cases) {
    StderrCapture said;
    // Each failed create prints a "cannot save" line and leaves channel 1 closed, so the write
    // that follows ends with code 3.
    EXPECT_EQ(open_file_channel(1, TextString(c.name), 0), 0) << c.name;
    EXPECT_EQ(exit_code_of([] { write_file_int32(1, 5); }), 3) << "nothing to write to: " << c.name;
    EXPECT_EQ(said.text(), "orbelquist: cannot save " + c.name + ": " + c.why + "\n");
  }
  // No case creates anything in the folder, not even a waiting file.
  EXPECT_EQ(names_in_folder(), before);
}

TEST_F(FilesTest, AFileInAnotherFolderIsWrittenThere) {
  fs::create_directory(folder() / "sub");
  ASSERT_EQ(open_file_channel(1, "sub/Highscore.dat", 0), 1);
  write_file_text(1, "AB");
  ASSERT_EQ(close_file_channel(1), 1);
  EXPECT_EQ(test_file::read_file(folder() / "sub" / "Highscore.dat"), (Bytes{'A', 'B'}));
}

// A write that fails half way (here: past the file size limit) must leave the old
// file whole and no temporary file behind.
TEST_F(FilesTest, AFailedCommitLeavesTheOldFileByteForByte) {
  test_file::write_file(folder() / "Highscore.dat", old_table());
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  // Five name-and-score pairs make 35 bytes waiting to be committed.
  for (int k = 0; k < 5; ++k) {
    write_file_text(1, "NEW");
    write_file_int32(1, 1000 - 200 * k);
  }
  int result = -1;
  StderrCapture said;
  {  // only the commit runs under the limit
    // Only the close runs under the limit, so the open and the writes are unaffected and the
    // failure falls in the commit itself.
    const FileSizeLimit limit(10);
    result = close_file_channel(1);
  }

  EXPECT_EQ(result, 0);
  EXPECT_EQ(said.text(), "orbelquist: cannot save Highscore.dat: File too large\n");
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), old_table());
  EXPECT_EQ(names_in_folder(), std::set<std::string>{"Highscore.dat"});
  // A failed commit still closes the channel.
  EXPECT_EQ(exit_code_of([] { write_file_int32(1, 5); }), 3) << "the channel is closed";
}

// The same through permissions, which root does not feel.
TEST_F(FilesTest, AFolderMadeReadOnlyAfterTheOpenFailsTheCommit) {
  // The process runs as root here, and the write bits would not stop the commit.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  test_file::write_file(folder() / "Highscore.dat", old_table());
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  write_file_text(1, "NEW");
  // Removing every write bit from the folder after the open lets the open succeed, so the failure
  // falls in the commit.
  fs::permissions(folder(),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  StderrCapture said;
  const int result = close_file_channel(1);
  // Owner write is given back before the checks, whatever they find.
  fs::permissions(folder(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(said.text(), "orbelquist: cannot save Highscore.dat: Permission denied\n");
  EXPECT_EQ(test_file::read_file(folder() / "Highscore.dat"), old_table());
}

// A link in the file's place stays a link: the file it leads to is replaced, beside
// itself, and read back through the link.
struct LinkCase {
  const char* name;
  std::function<void()> lay_out;  // "Highscore.dat" made a link
  const char* file;               // where the link leads
};
void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class WrittenThroughALink : public FilesTest, public ::testing::WithParamInterface<LinkCase> {
 protected:
  // Every name in the folder and below it, links not followed.
  std::set<std::string> paths_in_folder() const {
    std::set<std::string> paths;
    // recursive_directory_iterator does not follow links by default, so each link is listed once
    // and what it leads to is not entered twice.
    for (const auto& entry : fs::recursive_directory_iterator(folder()))
      paths.insert(entry.path().lexically_relative(folder()).string());
    return paths;
  }
};

TEST_P(WrittenThroughALink, ReplacesTheFileItLeadsToAndStaysALink) {
  const LinkCase& c = GetParam();
  fs::create_directories("saved/deeper");
  c.lay_out();
  // Kept to show later that the commit left the link's text as it was.
  const fs::path link_target = fs::read_symlink("Highscore.dat");
  std::set<std::string> paths = paths_in_folder();
  paths.insert(c.file);  // a dangling link's file comes into being

  const StderrCapture said;
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 0), 1);
  write_file_text(1, "NEW");
  // Beside the file it replaces, the rename stays within one folder and one disk.
  std::set<std::string> waiting;
  // Any path new since the link was laid out is a waiting file; only its folder is compared, since
  // its name is not fixed here.
  for (const std::string& path : paths_in_folder())
    if (!paths.contains(path)) waiting.insert(fs::path(path).parent_path().string());
  // The waiting file must sit in the folder of the file the link leads to, which is also where a
  // dangling link's file will appear.
  EXPECT_EQ(waiting, std::set<std::string>{fs::path(c.file).parent_path().string()}) << "where the new bytes wait";
  ASSERT_EQ(close_file_channel(1), 1);

  ASSERT_TRUE(fs::is_symlink("Highscore.dat"));
  EXPECT_EQ(fs::read_symlink("Highscore.dat"), link_target);
  EXPECT_EQ(test_file::read_file(c.file), (Bytes{'N', 'E', 'W'}));
  // After the close, the only path added is the link's target file, and no waiting file is left.
  EXPECT_EQ(paths_in_folder(), paths) << "no temporary file left";
  // Reading "Highscore.dat" again goes through the link and gets the new bytes.
  ASSERT_EQ(open_file_channel(1, "Highscore.dat", 1), 1);
  TextString read;
  read_file_text(1, read, 3);
  EXPECT_EQ(read.text, "NEW");
}

const LinkCase link_cases[] = {
    {"InTheSameFolder",
     [] {
       test_file::write_file("table.dat", Bytes(35, 'A'));
       fs::create_symlink("table.dat", "Highscore.dat");
     },
     "table.dat"},
    {"RelativeIntoAnotherFolder",
     [] {
       test_file::write_file("saved/deeper/table.dat", Bytes(35, 'A'));
       fs::create_symlink("saved/deeper/table.dat", "Highscore.dat");
     },
     "saved/deeper/table.dat"},
    {"AbsoluteIntoAnotherFolder",
     [] {
       test_file::write_file("saved/table.dat", Bytes(35, 'A'));
       fs::create_symlink(fs::absolute("saved/table.dat"), "Highscore.dat");
     },
     "saved/table.dat"},
    {"ChainWhoseSecondLinkCountsFromItsOwnFolder",
     [] {
       test_file::write_file("saved/table.dat", Bytes(35, 'A'));
       fs::create_symlink("saved/deeper/next.dat", "Highscore.dat");
       // "../table.dat" is resolved from saved/deeper, the second link's own folder, so the chain
       // ends at saved/table.dat.
       fs::create_symlink("../table.dat", "saved/deeper/next.dat");
     },
     "saved/table.dat"},
    {"Dangling", [] { fs::create_symlink("saved/table.dat", "Highscore.dat"); }, "saved/table.dat"},
};

INSTANTIATE_TEST_SUITE_P(Links, WrittenThroughALink, ::testing::ValuesIn(link_cases), case_name);

// A file reached by no end of links cannot be written; nothing changes.
TEST_F(FilesTest, ALinkLoopIsNotWrittenAndSaysSo) {
  fs::create_symlink("b.dat", "a.dat");
  // a.dat and b.dat name each other, so following either never ends at a file.
  fs::create_symlink("a.dat", "b.dat");
  StderrCapture said;
  EXPECT_EQ(open_file_channel(1, "a.dat", 0), 0);
  EXPECT_EQ(said.text(), "orbelquist: cannot save a.dat: Too many levels of symbolic links\n");
  // The refused open leaves both links and creates no waiting file.
  EXPECT_EQ(names_in_folder(), (std::set<std::string>{"a.dat", "b.dat"}));
  EXPECT_TRUE(fs::is_symlink("a.dat"));
}

}  // namespace
