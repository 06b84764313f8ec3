#include "runtime/file_replace.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>
#include "runtime/link_target.h"

namespace {

bool write_all(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;  // a write that takes nothing finds no room
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool sync_to_disk(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// The rename is only durable once the folder that holds the name is synced too.
void sync_folder_of(const std::string& file) {
  const std::filesystem::path parent = std::filesystem::path(file).parent_path();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  sync_to_disk(fd);
  ::close(fd);
}

// The new file keeps the permissions of the one it replaces, so a table the player made
// private stays private; a file made anew reads like any other. When the old file's
// mode cannot be told, the new one stays as private as mkstemp made it.
mode_t mode_for(const std::string& file) {
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0) return old.st_mode & 0777;
  return errno == ENOENT ? 0644 : 0600;
}

}  // namespace

bool FileReplacement::begin(const std::string& target) {
  abandon();
  failure_.clear();
  if (target.empty()) return fail(std::strerror(ENOENT));
  const LinkTarget file = follow_links(target);
  if (!file.failure.empty()) return fail(file.failure);
  std::string pattern = file.path + ".XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) return fail(std::strerror(errno));
  if (::fchmod(fd, mode_for(file.path)) != 0) {
    const std::string why = std::strerror(errno);
    ::close(fd);
    ::unlink(pattern.c_str());
    return fail(why);
  }
  target_ = file.path;
  temporary_ = pattern;
  fd_ = fd;
  return true;
}

bool FileReplacement::commit(const std::vector<std::uint8_t>& bytes) {
  if (fd_ < 0) return fail(std::strerror(EBADF));
  std::string why;
  if (!write_all(fd_, bytes) || !sync_to_disk(fd_)) why = std::strerror(errno);
  if (::close(fd_) != 0 && why.empty()) why = std::strerror(errno);
  fd_ = -1;
  if (why.empty() && std::rename(temporary_.c_str(), target_.c_str()) != 0) why = std::strerror(errno);
  if (!why.empty()) {
    abandon();
    return fail(why);
  }
  temporary_.clear();
  // The new file is in place now and cannot be taken back: a failing folder sync
  // only leaves the rename less sure to outlive a power cut.
  sync_folder_of(target_);
  target_.clear();
  return true;
}

void FileReplacement::abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  target_.clear();
}

bool FileReplacement::fail(std::string why) {
  failure_ = std::move(why);
  return false;
}
