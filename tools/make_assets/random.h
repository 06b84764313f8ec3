#pragma once
#include <cstdint>

// A small fixed-seed generator (SplitMix64), so every run makes the same files.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // 0 <= value < 1
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  // -1 <= value < 1
  double signed_unit() { return unit() * 2 - 1; }

 private:
  std::uint64_t state_;
};
