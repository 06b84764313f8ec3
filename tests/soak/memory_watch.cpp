/*
 * Samples resident memory every so many frames, keeping the warm-up peak apart from the peak after
 * it.
 */
#include "tests/soak/memory_watch.h"
#include <fstream>
#include <string>

MemoryWatch::MemoryWatch(std::uint64_t warm_up_frames, std::uint64_t frames_between_samples)
    : warm_up_frames_(warm_up_frames), frames_between_samples_(frames_between_samples) {}

void MemoryWatch::at_frame(std::uint64_t frame) {
  // With 60 frames between samples, frames 0, 60 and 120 are sampled.
  if (frame % frames_between_samples_ != 0) return;
  last_kb_ = resident_kb();
  ++samples_;
  if (frame < warm_up_frames_) {
    if (last_kb_ > warm_level_kb_) warm_level_kb_ = last_kb_;
  } else if (last_kb_ > highest_kb_) {
    highest_kb_ = last_kb_;
  }
}

std::uint64_t resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      std::uint64_t kb = 0;
      status >> kb;
      return kb;
    }
    // Skips the rest of any line that is not VmRSS:; a missing file or line gives 0.
    status.ignore(1 << 12, '\n');
  }
  return 0;
}
