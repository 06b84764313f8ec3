#include "runtime/file_bytes.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

FileBytes not_opened(int error) {
  FileBytes result;
  result.missing = error == ENOENT;
  result.failure = std::strerror(error);
  return result;
}

std::string too_large(std::size_t limit) { return "larger than " + std::to_string(limit) + " bytes"; }

// What to do with a file larger than the limit.
enum class Larger { refuse, cut };

FileBytes read_regular_file(const std::string& name, std::size_t limit, Larger larger) {
  const int fd = open_to_read(name);
  if (fd < 0) return not_opened(errno);
  FileBytes result;
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.failure = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.failure = "not a regular file";
  } else if (larger == Larger::refuse && static_cast<std::uintmax_t>(info.st_size) > limit) {
    result.failure = too_large(limit);
  } else {
    // The file may grow while it is read: read until its end, but never past the limit.
    // A file to refuse gets one byte more, to tell one that grew past it.
    const std::size_t most = larger == Larger::refuse ? limit + 1 : limit;
    result.bytes.resize(std::min(most, static_cast<std::size_t>(info.st_size)));
    std::size_t have = 0;
    for (;;) {
      if (have == result.bytes.size()) {
        if (have >= most) break;
        result.bytes.resize(std::min(most, have + 65536));
      }
      const ssize_t got = ::read(fd, result.bytes.data() + have, result.bytes.size() - have);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        result.failure = std::strerror(errno);
        break;
      }
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    if (result.failure.empty() && have > limit) result.failure = too_large(limit);
    result.bytes.resize(have);
    result.ok = result.failure.empty();
  }
  ::close(fd);
  if (!result.ok) result.bytes.clear();
  return result;
}

}  // namespace

std::function<int(const std::string& name)> open_to_read = open_to_read_for_real;

int open_to_read_for_real(const std::string& name) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come; the
  // reader then refuses whatever is not a regular file. Reads of a regular file never
  // block.
  return ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
}

FileBytes read_file_bytes(const std::string& name, std::size_t limit) {
  return read_regular_file(name, limit, Larger::refuse);
}

FileBytes read_file_start(const std::string& name, std::size_t count) {
  return read_regular_file(name, count, Larger::cut);
}
