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
    if (!fs::is_symlink(fs::symlink_status(path, error))) return {path.string(), {}};
    if (hops == most_hops) return {path.string(), std::strerror(ELOOP)};
    const fs::path target = fs::read_symlink(path, error);
    if (error) return {path.string(), error.message()};
    // An absolute target replaces the path; a relative one counts from the link's folder.
    path = path.parent_path() / target;
  }
}
