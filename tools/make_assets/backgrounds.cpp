/*
 * Renders the 320 x 240 backgrounds from per-pixel colour functions. paint calls a field's colour
 * function once per pixel in row order, scales the result by vignette, adds a seeded dither and
 * stores it as Rgb. Two pictures then get stars added on top by add_stars. Every seed is a
 * constant, so each picture depends on no run-time input. play_background chooses one of four
 * private fields by variant and throws for any other value.
 */
#include "tools/make_assets/backgrounds.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "tools/make_assets/random.h"
#include "tools/make_assets/shaping.h"
#include "tools/make_assets/value_noise.h"

namespace {

constexpr int width = 320;
constexpr int height = 240;

// Darkens the corners, which keeps the eye on the middle of the field.
double vignette(int x, int y) {
  // dx and dy run from about -1 at one edge to about 1 at the other, so the distance is 0 at the
  // centre and about 1.41 in a corner, where the darkening is strongest.
  const double dx = (x + 0.5 - width / 2.0) / (width / 2.0);
  const double dy = (y + 0.5 - height / 2.0) / (height / 2.0);
  return 1 - 0.5 * smoothstep(0.5, 1.5, std::hypot(dx, dy));
}

// Every pixel from a colour function; a little noise before rounding keeps the dark
// gradients from breaking into bands.
Picture paint(std::uint64_t seed, const std::function<Colour(int x, int y)>& colour_at) {
  Random dither(seed);
  Picture picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The offset is scaled to half of one 8-bit step (0.5/255). One value is drawn per pixel in
      // row order, so the same seed always gives the same dither.
      const double d = dither.signed_unit() * (0.5 / 255);
      // The dither is added after the vignette, so it also breaks up the bands in the darkened
      // corners.
      picture.at(x, y) = to_rgb(colour_at(x, y) * vignette(x, y) + Colour{d, d, d});
    }
  }
  return picture;
}

// Adds single-pixel stars; the brightest get a faint cross around them.
void add_stars(Picture& picture, std::uint64_t seed, int count, double brightness) {
  Random random(seed);
  auto add = [&](int x, int y, double v) {
    // The cross of a star on the border reaches outside the picture, and those points are dropped
    // here.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Rgb& p = picture.at(x, y);
    const Colour tint{0.85, 0.9, 1.0};
    // The star is added to the pixel already there, so stars that overlap add up.
    p = to_rgb(Colour{p.r / 255.0, p.g / 255.0, p.b / 255.0} + tint * v);
  };
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(random.unit() * width);
    const int y = static_cast<int>(random.unit() * height);
    // The cube keeps most stars dim: u = 0.5 gives brightness * 0.344, while only u = 1 reaches
    // the full brightness.
    const double v = brightness * (0.25 + 0.75 * std::pow(random.unit(), 3));
    add(x, y, v);
    // 0.25 + 0.75 u^3 > 0.6 needs u^3 > 0.467, so u must be above about 0.78 for a star to get its
    // cross.
    if (v > brightness * 0.6) {
      add(x - 1, y, v * 0.3);
      add(x + 1, y, v * 0.3);
      add(x, y - 1, v * 0.3);
      add(x, y + 1, v * 0.3);
    }
  }
}

Colour nebula(const ValueNoise& shape, const ValueNoise& hue, int x, int y, Colour a, Colour b) {
  // The shape noise, put through smoothstep between 0.42 and 0.85, decides where there is cloud.
  // The coarser hue noise chooses between a and b there.
  const double density = smoothstep(0.42, 0.85, shape.fractal(x / 80.0, y / 80.0, 5));
  return mix(a, b, hue.fractal(x / 120.0, y / 120.0, 3)) * density;
}

Picture grid_field() {
  return paint(11, [](int x, int y) {
    // For x = 10, fmod(20, 20) is 0, so gx = 10. The lines therefore peak where x and y are 10
    // more than a multiple of 20.
    const double gx = std::abs(std::fmod(x + 10.0, 20.0) - 10.0);
    const double gy = std::abs(std::fmod(y + 10.0, 20.0) - 10.0);
    const double line = std::max(std::exp(-std::pow(10 - gx, 2) / 0.5), std::exp(-std::pow(10 - gy, 2) / 0.5));
    // The farthest pixel is hypot(160, 120) = 200 from the centre, so glow stays at about 0.23 or
    // above and never turns negative.
    const double glow = 1 - std::hypot(x - width / 2.0, y - height / 2.0) / 260.0;
    return Colour{0.02, 0.03, 0.06} + Colour{0.05, 0.08, 0.15} * (line * glow) +
           Colour{0.02, 0.03, 0.05} * glow;
  });
}

Picture marble_field() {
  const ValueNoise veins(21);
  const ValueNoise cloud(22);
  return paint(23, [&](int x, int y) {
    // ridge peaks at 1 where the noise is 0.5. The tenth power narrows it to thin veins: a ridge
    // of 0.9 gives only 0.35.
    const double ridge = 1 - std::abs(2 * veins.fractal(x / 90.0, y / 90.0, 5) - 1);
    const double vein = std::pow(ridge, 10);
    return Colour{0.02, 0.04, 0.05} + Colour{0.03, 0.06, 0.06} * cloud.fractal(x / 60.0, y / 60.0, 4) +
           Colour{0.06, 0.16, 0.17} * vein;
  });
}

Picture hex_field() {
  constexpr double side = 14;
  const double column = std::sqrt(3.0) * side;
  const double row = 3 * side;
  const ValueNoise tint(32);
  return paint(33, [&](int x, int y) {
    // The nearest centre of two offset lattices is the centre of the hexagon.
    auto local = [&](double ox, double oy, double& lx, double& ly) {
      // std::fmod keeps the sign of its first argument. Adding 1000 whole periods keeps the
      // argument positive for the offset lattice, so lx always lies in [-column/2, column/2).
      lx = std::fmod(x - ox + 1000 * column, column) - column / 2;
      ly = std::fmod(y - oy + 1000 * row, row) - row / 2;
    };
    double ax, ay, bx, by;
    local(0, 0, ax, ay);
    local(column / 2, row / 2, bx, by);
    const bool first = ax * ax + ay * ay < bx * bx + by * by;
    const double lx = std::abs(first ? ax : bx);
    const double ly = std::abs(first ? ay : by);
    const double apothem = side * std::sqrt(3.0) / 2;
    // With apothem 14 * 0.866 = 12.1, inset is 0 on the hexagon's edge and grows toward its
    // centre, so edge makes a bright line of about one pixel along the border.
    const double inset = apothem - std::max(lx, lx / 2 + ly * std::sqrt(3.0) / 2);
    const double edge = std::exp(-inset * inset / 0.8);
    const double cell_light = tint.at((x - lx) / 50.0, (y - ly) / 50.0);
    return Colour{0.03, 0.02, 0.05} + Colour{0.03, 0.015, 0.05} * cell_light + Colour{0.08, 0.05, 0.13} * edge;
  });
}

Picture deep_space_field() {
  const ValueNoise shape(41);
  const ValueNoise hue(42);
  Picture picture = paint(43, [&](int x, int y) {
    return Colour{0.01, 0.02, 0.03} +
           nebula(shape, hue, x, y, Colour{0.05, 0.16, 0.12}, Colour{0.04, 0.08, 0.18}) * 0.8;
  });
  // The stars are added after paint, so they get neither the vignette nor the dither.
  add_stars(picture, 44, 120, 0.45);
  return picture;
}

}  // namespace

Picture title_background() {
  const ValueNoise shape(1);
  const ValueNoise hue(2);
  Picture picture = paint(3, [&](int x, int y) {
    // down goes from 0 on the top row to 239/240 on the bottom row, fading the sky from deep blue
    // to violet.
    const double down = static_cast<double>(y) / height;
    return mix(Colour{0.01, 0.01, 0.06}, Colour{0.07, 0.02, 0.10}, down) +
           nebula(shape, hue, x, y, Colour{0.30, 0.08, 0.40}, Colour{0.05, 0.25, 0.35}) * 0.45;
  });
  add_stars(picture, 4, 180, 0.7);
  return picture;
}

Picture result_background() {
  const ValueNoise smoke(5);
  return paint(6, [&](int x, int y) {
    // The sine term shifts the sampling point sideways as y changes, so the smoke curls.
    const double swirl = smoke.fractal(x / 70.0 + 0.3 * std::sin(y / 40.0), y / 70.0, 5);
    // At a corner, 200 pixels out, glow is 1 - 200/220, about 0.09.
    const double glow = 1 - std::hypot(x - width / 2.0, y - height / 2.0) / 220.0;
    return Colour{0.05, 0.0, 0.01} + Colour{0.08, 0.0, 0.02} * glow + Colour{0.16, 0.02, 0.04} * (swirl * swirl);
  });
}

Picture play_background(int variant) {
  switch (variant) {
    case 0: return grid_field();
    case 1: return marble_field();
    case 2: return hex_field();
    case 3: return deep_space_field();
  }
  // Reached only for a variant outside 0..3; variant 4, for example, throws "no play background
  // 4".
  throw std::invalid_argument("no play background " + std::to_string(variant));
}
