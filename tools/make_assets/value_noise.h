#pragma once
#include <cstdint>

// Smooth value noise over the plane: random values on an integer lattice, blended
// with a smoothstep; the same seed always gives the same field.
class ValueNoise {
 public:
  explicit ValueNoise(std::uint64_t seed) : seed_(seed) {}

  // 0..1
  double at(double x, double y) const;
  // Octaves of halving size and weight added up, still 0..1.
  double fractal(double x, double y, int octaves) const;

 private:
  double lattice(std::int64_t x, std::int64_t y) const;
  std::uint64_t seed_;
};
