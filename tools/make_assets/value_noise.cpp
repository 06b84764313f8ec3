/*
 * Computes a seeded noise field in three layers. lattice hashes each integer point with the seed
 * into a value in 0..1. at blends the four lattice values around a point by smoothstep weights.
 * fractal sums calls to at over successively rotated, doubled coordinates.
 */
#include "tools/make_assets/value_noise.h"

#include <cmath>

#include "tools/make_assets/shaping.h"

double ValueNoise::lattice(std::int64_t x, std::int64_t y) const {
  std::uint64_t h = seed_ ^ (static_cast<std::uint64_t>(x) * 0x9e3779b97f4a7c15ULL) ^
                    (static_cast<std::uint64_t>(y) * 0xc2b2ae3d27d4eb4fULL);
  h = (h ^ (h >> 31)) * 0xbf58476d1ce4e5b9ULL;
  h = (h ^ (h >> 29)) * 0x94d049bb133111ebULL;
  h ^= h >> 32;
  // Keeps the low 24 bits, so the result runs from exactly 0 to exactly 1.
  return static_cast<double>(h & 0xffffff) / static_cast<double>(0xffffff);
}

double ValueNoise::at(double x, double y) const {
  // floor rather than truncation, so x = -0.5 lands in cell -1 with fraction 0.5.
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const auto ix = static_cast<std::int64_t>(fx);
  const auto iy = static_cast<std::int64_t>(fy);
  const double tx = smoothstep(0, 1, x - fx);
  const double ty = smoothstep(0, 1, y - fy);
  const double top = lattice(ix, iy) * (1 - tx) + lattice(ix + 1, iy) * tx;
  const double bottom = lattice(ix, iy + 1) * (1 - tx) + lattice(ix + 1, iy + 1) * tx;
  return top * (1 - ty) + bottom * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const {
  double sum = 0;
  double weight = 1;
  double total = 0;
  // Each octave is turned and shifted against the last, so the lattice's rows and
  // columns do not add up into a visible grid.
  const double turn_cos = std::cos(0.65);
  const double turn_sin = std::sin(0.65);
  for (int i = 0; i < octaves; ++i) {
    sum += at(x + i * 17.31, y - i * 9.73) * weight;
    total += weight;
    weight *= 0.5;
    // turned_x is held apart because the update of y must still read the old x.
    const double turned_x = 2 * (x * turn_cos - y * turn_sin);
    y = 2 * (x * turn_sin + y * turn_cos);
    x = turned_x;
  }
  // Dividing by the summed weights, 1 + 0.5 + 0.25 for three octaves, keeps the result in 0..1.
  return sum / total;
}
