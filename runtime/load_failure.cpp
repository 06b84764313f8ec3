/*
 * Prints the one stderr line naming a file a loader left unloaded.
 */
#include <cstdio>
#include "runtime/internal.h"

void report_not_loaded(const std::string& file, const std::string& why) {
  std::fprintf(stderr, "orbelquist: cannot load %s: %s\n", file.c_str(), why.c_str());
}
