#include "runtime/file_bytes.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <chrono>
#include <future>
#include "runtime_fixture.h"

namespace {

using FileBytesTest = RuntimeTest;

// Opening a FIFO to read waits for a writer: a "Highscore.dat" that is one would hang
// the game at start. Such files, and devices, are refused at once.
TEST_F(FileBytesTest, AFifoOrADeviceIsRefusedWithoutWaitingForIt) {
  ASSERT_EQ(::mkfifo("pipe.dat", 0644), 0);
  for (const char* name : {"pipe.dat", "/dev/zero", "/dev/null"}) {
    auto reading = std::async(std::launch::async, [name] { return read_file_bytes(name, 1 << 20); });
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

}  // namespace
