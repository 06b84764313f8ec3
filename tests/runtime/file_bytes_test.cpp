#include "runtime/file_bytes.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <cstdint>
#include <future>
#include <string>
#include <vector>
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/file_contents.h"
#include "tests/support/unreadable_file.h"

namespace {

using FileBytesTest = RuntimeTest;

// Opening a FIFO to read waits for a writer: a "Highscore.dat" that is one would hang
// the game at start. Such files, and devices, are refused at once.
TEST_F(FileBytesTest, AFifoOrADeviceIsRefusedWithoutWaitingForIt) {
  ASSERT_EQ(::mkfifo("pipe.dat", 0644), 0);
  using Reader = FileBytes (*)(const std::string&, std::size_t);
  for (const Reader read : {read_file_bytes, read_file_start}) {
    for (const char* name : {"pipe.dat", "/dev/zero", "/dev/null"}) {
      auto reading = std::async(std::launch::async, [read, name] { return read(name, 1 << 20); });
      if (reading.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << name << ": the read waits";
        // A writer lets the stuck open go on, so the test can end.
        const int writer = ::open(name, O_WRONLY | O_NONBLOCK);
        if (writer >= 0) ::close(writer);
      }
      const FileBytes got = reading.get();
      EXPECT_FALSE(got.ok) << name;
      EXPECT_EQ(got.failure, "not a regular file") << name;
      EXPECT_TRUE(got.bytes.empty()) << name;
    }
  }
}

// Only "no such file" means no file; whatever else keeps a read from starting means a
// file is there that could not be read.
TEST_F(FileBytesTest, TellsAMissingFileFromOneThatCannotBeRead) {
  test_file::write_file("locked.dat", {1, 2, 3});
  test_file::write_file("plain.dat", {4, 5});
  make_unreadable("locked.dat", EACCES);
  std::filesystem::create_directory("folder.dat");
  std::filesystem::create_symlink("gone.dat", "dangling.dat");
  struct Case {
    const char* name;
    bool ok;
    bool missing;
    const char* failure;
  };
  const Case cases[] = {
      {"plain.dat", true, false, ""},
      {"gone.dat", false, true, "No such file or directory"},
      {"dangling.dat", false, true, "No such file or directory"},
      {"none/gone.dat", false, true, "No such file or directory"},
      {"plain.dat/gone.dat", false, false, "Not a directory"},
      {"locked.dat", false, false, "Permission denied"},
      {"folder.dat", false, false, "not a regular file"},
  };
  for (const Case& c : cases) {
    const FileBytes got = read_file_start(c.name, 100);
    EXPECT_EQ(got.ok, c.ok) << c.name;
    EXPECT_EQ(got.missing, c.missing) << c.name;
    EXPECT_EQ(got.failure, c.failure) << c.name;
  }
}

struct StartCase {
  std::size_t file_size;
  std::size_t count;
};

class FileStartTest : public RuntimeTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FileStartTest, TakesTheFirstBytesUpToTheCount) {
  std::vector<std::uint8_t> bytes(GetParam().file_size);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  test_file::write_file("file.dat", bytes);

  const FileBytes got = read_file_start("file.dat", GetParam().count);

  ASSERT_TRUE(got.ok) << got.failure;
  bytes.resize(std::min(GetParam().file_size, GetParam().count));
  EXPECT_EQ(got.bytes, bytes);
}

// Around the count, and past the 64 KiB steps in which a file is read.
INSTANTIATE_TEST_SUITE_P(Sizes, FileStartTest,
                         ::testing::Values(StartCase{0, 35}, StartCase{34, 35}, StartCase{35, 35},
                                           StartCase{36, 35}, StartCase{2 << 20, 1 << 20},
                                           StartCase{(1 << 20) - 1, 1 << 20}, StartCase{100000, 0}));

}  // namespace
