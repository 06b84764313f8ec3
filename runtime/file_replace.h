#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes a file anew without ever leaving it torn: the bytes go to a temporary file
// beside it, which is synced and then renamed over it, so the folder holds either the
// old file or the whole new one. A symbolic link in the file's place stays a link: the
// file it leads to is the one replaced, with the temporary file beside that one. The
// new file takes the permissions of the one it replaces; a file made anew gets 0644.
class FileReplacement {
 public:
  FileReplacement() = default;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  ~FileReplacement() { abandon(); }

  // Creates the temporary file beside target; false when it cannot be created.
  bool begin(const std::string& target);
  // Puts bytes in place of the target. False when any step failed: then the target
  // is untouched and the temporary file is gone.
  bool commit(const std::vector<std::uint8_t>& bytes);
  // Removes the temporary file and leaves the target alone.
  void abandon();
  // Why the last begin or commit that failed did.
  const std::string& failure() const { return failure_; }

 private:
  bool fail(std::string why);

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  std::string failure_;
};
