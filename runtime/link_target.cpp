#include "runtime/link_target.h"
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// As many links in a row as the kernel follows before it gives up.
constexpr int most_hops = 40;

}  // namespace

LinkTarget follow_links(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path path = name;
  for (int hops = 0;; ++hops) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // A missing name comes back as an error too, yet it is only a file not made yet
    // (the first save's, or the one a dangling link leads to). Any other error leaves
    // the name unknown.
    if (error && error != std::errc::no_such_file_or_directory) return {path.string(), error.message()};
    if (!fs::is_symlink(status)) return {path.string(), {}};
    if (hops == most_hops) return {path.string(), std::strerror(ELOOP)};
    const fs::path target = fs::read_symlink(path, error);
    if (error) return {path.string(), error.message()};
    // An absolute target replaces the path; a relative one counts from the link's folder.
    path = path.parent_path() / target;
  }
}
