#include <filesystem>
#include <system_error>
#include "runtime/device.h"

// The folder of the running program, found through the kernel's link to it.
std::string device::home_folder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.has_parent_path()) return ".";
  return program.parent_path().string();
}
