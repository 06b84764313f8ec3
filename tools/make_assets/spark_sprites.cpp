/*
 * Makes the 8 x 8 spark sprites through glow_sprite, whose callback gives a pixel's colour from
 * its offset to the centre. Each colour is a sum of Gaussian bumps, multiplied by a fade that
 * reaches zero at the sprite's edge.
 */
#include "tools/make_assets/spark_sprites.h"

#include <cmath>

#include "tools/make_assets/glow_sprite.h"
#include "tools/make_assets/shaping.h"

namespace {

constexpr int spark_size = 8;
constexpr double spark_radius = spark_size / 2.0;

// width is the standard deviation, so at distance equal to width the value is e^-0.5, about 0.61.
double bell(double distance, double width) { return std::exp(-(distance * distance) / (2 * width * width)); }

// Fades everything out before the picture's edge, so no spark shows a square.
double edge_fade(double r) { return 1 - smoothstep(spark_radius - 1, spark_radius, r); }

}  // namespace

Picture dust_sprite(Colour base) {
  return glow_sprite(spark_size, [base](double dx, double dy) {
    const double r = std::hypot(dx, dy);
    const double core = bell(r, 1.0);
    const double halo = 0.4 * bell(r, 2.2);
    return (base * (1.2 * (core + halo)) + Colour{1, 1, 1} * (0.7 * core * core)) * edge_fade(r);
  });
}

Picture fire_sprite() {
  return glow_sprite(spark_size, [](double dx, double dy) {
    const double r = std::hypot(dx, dy);
    // These axes are turned 45 degrees, so the second term draws diagonal rays at half strength;
    // each min picks the nearer of two axes.
    const double diagonal_u = (dx + dy) / std::sqrt(2.0);
    const double diagonal_v = (dx - dy) / std::sqrt(2.0);
    const double rays = (bell(std::min(std::abs(dx), std::abs(dy)), 0.35) +
                         0.5 * bell(std::min(std::abs(diagonal_u), std::abs(diagonal_v)), 0.35)) *
                        std::exp(-r / 1.8);
    const double core = bell(r, 1.1);
    const double halo = 0.5 * bell(r, 2.2);
    const Colour hot{1, 0.95, 0.7};
    const Colour flame{1, 0.55, 0.12};
    return (hot * (1.5 * core) + flame * (1.4 * rays + halo)) * edge_fade(r);
  });
}
