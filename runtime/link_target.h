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
// stands for itself, so a dangling link gives the file it points to. A name that
// cannot be looked at (a folder on the way that is a file or cannot be searched, a
// name too long, a loop among the folders) gives the failure, with the reason.
LinkTarget follow_links(const std::string& name);
