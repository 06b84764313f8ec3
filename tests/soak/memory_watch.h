#pragma once
#include <cstdint>

// Watches the process's resident memory over a long run. Samples taken during the
// warm-up set the level; after it, the memory must stay within a bound above that level.
class MemoryWatch {
 public:
  MemoryWatch(std::uint64_t warm_up_frames, std::uint64_t frames_between_samples);

  // Called once per frame with the frames shown so far in the whole run.
  void at_frame(std::uint64_t frame);

  std::uint64_t warm_level_kb() const { return warm_level_kb_; }
  std::uint64_t highest_kb() const { return highest_kb_; }
  std::uint64_t last_kb() const { return last_kb_; }
  std::uint64_t samples() const { return samples_; }
  // Growth after the warm-up, 0 when the memory stayed at or below the warm level.
  std::uint64_t growth_kb() const { return highest_kb_ > warm_level_kb_ ? highest_kb_ - warm_level_kb_ : 0; }

 private:
  std::uint64_t warm_up_frames_;
  std::uint64_t frames_between_samples_;
  std::uint64_t warm_level_kb_ = 0;
  std::uint64_t highest_kb_ = 0;
  std::uint64_t last_kb_ = 0;
  std::uint64_t samples_ = 0;
};

// The process's resident set (VmRSS) in kB, or 0 when it cannot be read.
std::uint64_t resident_kb();
