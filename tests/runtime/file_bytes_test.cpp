#include "runtime/file_bytes.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <vector>
#include "tests/runtime/runtime_fixture.h"
#include "tests/support/file_contents.h"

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
