#pragma once
#include <string>

// The file that a name stands for once every symbolic link in its place is followed,
// or why it cannot be told.
struct LinkTarget {
  std::string path;
  std::string failure;  // empty when path is the file
};

// Follows links as far as the kernel would (at most 40); a link's relative target
// counts from the link's own folder. A name that is no link, or nothing at all,
// stands for itself, so a dangling link gives the file it points to.
LinkTarget follow_links(const std::string& name);
