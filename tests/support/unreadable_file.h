#pragma once
#include <cerrno>
#include <string>
#include "runtime/file_bytes.h"

// Makes the runtime's reads of one file fail as for a file that exists but cannot be
// read, with the given errno; every other file opens as ever. As root no permission
// bit stops a read, so the tests meet such a file this way. reset_runtime ends it.
inline void make_unreadable(const std::string& name, int error) {
  open_to_read = [name, error](const std::string& opened) {
    if (opened != name) return open_to_read_for_real(opened);
    errno = error;
    return -1;
  };
}
